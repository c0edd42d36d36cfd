/*
 * Turns faults into a list of record numbers and English messages, leaving the store as it is. One
 * function translates the report of loading; the other walks the records once, checking dates
 * against those already passed, then the groups, then the computed values. The last check runs the
 * functions that astro::vypoctyZaznamu returns, so a change to them makes records stored earlier
 * show up here.
 */
#include "kontrola.h"

#include "astro/vypocty.h"

#include <QHash>

#include <cstring>

namespace cli {

namespace {

QString datumText(const data::TZaznam &z)
{
    return z.datum.text();
}

void kontrolaSkupin(const data::TZaznam &z, int k, std::vector<Problem> &p)
{
    for (int s = 1; s <= z.pocskupin; ++s) {
        const data::TSkupina &g = z.skupiny(s);
        // An empty type and "***" both count as no type given and are not reported.
        const bool prazdny = g.typ.bytes() == QByteArrayView("***") || g.typ.isEmpty();
        if (!prazdny && data::poradiTypu(g.typ.bytes()) == 0)
            p.push_back({k, QStringLiteral("%1: group %2 has type \"%3\", not a McIntosh type")
                                .arg(datumText(z))
                                .arg(s)
                                .arg(g.typ.text())});
        // 1250 is the limb itself and passes; 1251 is the first value reported.
        if (g.vzd > 1250)
            p.push_back({k, QStringLiteral("%1: group %2 lies beyond the limb (vzd %3)")
                                .arg(datumText(z))
                                .arg(s)
                                .arg(int(g.vzd))});
    }
}

void kontrolaVypoctu(const data::TZaznam &z, int k, const data::Vypocty &v, std::vector<Problem> &p)
{
    // The computation writes into its argument, hence the copy. For an unreadable date it changes
    // nothing, so such a record shows no difference here.
    data::TZaznam znovu = z;
    v.efemeridy(znovu);
    if (znovu.rotace != z.rotace || znovu.l0 != z.l0)
        p.push_back({k, QStringLiteral("%1: stored rotation %2 and L0 %3 differ from the computed %4 and %5 "
                                       "(recompute --rotation repairs them)")
                            .arg(datumText(z))
                            .arg(int(z.rotace))
                            .arg(int(z.l0))
                            .arg(int(znovu.rotace))
                            .arg(int(znovu.l0))});
    const data::TSouhrn souhrn = data::souhrnSHlavickou(v.indexy(z), z);
    // The blocks are compared as bytes, so a difference of a single bit is reported.
    if (std::memcmp(&souhrn, &z.souhrn, sizeof souhrn) != 0)
        p.push_back({k, QStringLiteral("%1: stored indices differ from a recomputation").arg(datumText(z))});
}

} // namespace

QString bezpecnyText(const QString &text)
{
    QString t;
    for (const QChar c : text) {
        // An escape character becomes \x1b and a line feed \x0a. The backslash becomes \x5c, so a
        // text that already contains the characters \x1b cannot be mistaken for an escaped one.
        // Control characters end at U+009F, so two digits are enough.
        if (c == u'\\' || c.category() == QChar::Other_Control)
            t += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            t += c;
    }
    return t;
}

std::vector<Problem> problemyNacteni(const data::RecordStore &store, const data::ZpravaNacteni &n)
{
    std::vector<Problem> p;
    if (!n.status)
        p.push_back({0, n.status.zprava});
    if (n.prebytecneBajty > 0)
        p.push_back({0, QStringLiteral("datax.dat ends with a partial record: %1 trailing bytes ignored")
                            .arg(n.prebytecneBajty)});
    // With 8 records at the start and the empty date in record 5, the message counts 8 − 5 = 3
    // records after it.
    if (n.prvniPrazdne > 0)
        p.push_back({n.prvniPrazdne, QStringLiteral("record %1 has an empty date: it and the %2 records after it are ignored")
                                         .arg(n.prvniPrazdne)
                                         .arg(store.pocetNaStartu() - n.prvniPrazdne)});
    for (const int k : n.nadLimit)
        p.push_back({k, QStringLiteral("%1: group or facular count above 40, read as 40")
                            .arg(datumText(store.zaznam(k)))});
    for (int k = 1; k <= store.pocetZaznamu(); ++k)
        if (!store.datumZaznamu(k))
            p.push_back({k, QStringLiteral("record %1: unreadable date \"%2\"").arg(k).arg(datumText(store.zaznam(k)))});
    return p;
}

std::vector<Problem> problemyDat(const data::RecordStore &store)
{
    std::vector<Problem> p;
    const data::Vypocty v = astro::vypoctyZaznamu();
    QHash<qint64, int> prvniDne;
    std::optional<QDate> predchozi;
    for (int k = 1; k <= store.pocetZaznamu(); ++k) {
        const data::TZaznam &z = store.zaznam(k);
        if (const auto d = store.datumZaznamu(k)) {
            // value() gives 0 for a day not met yet, which no record has as its number. Only the
            // first record of a day is inserted, so a third one also refers to the first.
            if (const int j = prvniDne.value(d->toJulianDay()))
                p.push_back({k, QStringLiteral("record %1 has the same date %2 as record %3")
                                    .arg(k)
                                    .arg(datumText(z))
                                    .arg(j)});
            else
                prvniDne.insert(d->toJulianDay(), k);
            // The comparison is with the last readable date, not the latest so far: days 1, 5, 3,
            // 4 report only the 3. Equal dates are left to the duplicate check.
            if (predchozi && *d < *predchozi)
                p.push_back({k, QStringLiteral("record %1 (%2) is out of date order").arg(k).arg(datumText(z))});
            predchozi = d;
        }
        kontrolaSkupin(z, k, p);
        kontrolaVypoctu(z, k, v, p);
    }
    return p;
}

} // namespace cli
