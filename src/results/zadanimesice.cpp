/*
 * Parses the typed month and looks whether it has records. rozeberMesic trims the answer and
 * returns one of three states, with the month filled in only for Mesic. maZaznamyVMesici passes
 * over records without a date and stops at the first match.
 */
#include "zadanimesice.h"

#include "data/recordstore.h"

namespace results {

namespace {

std::optional<int> celeCislo(QStringView text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

OdpovedMesice rozeberMesic(const QString &odpoved)
{
    const QString text = odpoved.trimmed();
    if (text.isEmpty())
        return {};
    qsizetype oddelovac = text.indexOf(u'.');
    if (oddelovac < 0)
        oddelovac = text.indexOf(u',');
    if (oddelovac < 0)
        return {OdpovedMesice::Chyba, {}};
    const auto mesic = celeCislo(QStringView(text).left(oddelovac));
    // Characters after the fourth are ignored, so "2.20001" gives 2000; an empty part fails in
    // celeCislo.
    const auto rok = celeCislo(QStringView(text).mid(oddelovac + 1, 4));
    if (!mesic || !rok || *mesic < 1 || *mesic > 12 || *rok < 0)
        return {OdpovedMesice::Chyba, {}};
    return {OdpovedMesice::Mesic, {*rok, *mesic}};
}

bool maZaznamyVMesici(Zaznamy zaznamy, ZvolenyMesic m)
{
    for (size_t i = 0; i < zaznamy.size(); ++i)
        if (const auto d = zaznamy.datum(i); d && d->year() == m.rok && d->month() == m.mesic)
            return true;
    return false;
}

} // namespace results
