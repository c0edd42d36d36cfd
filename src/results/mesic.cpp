/*
 * Turns the store's records into a day-by-day index of one month, from which the day counts and
 * the notice of repeated days are then taken. Records are numbered from 1 here, which leaves 0
 * free to mean "none". zaznamyMesice has to set pocetDni, because the counting methods loop only
 * up to it.
 */
#include "mesic.h"

#include "maska.h"

#include "astro/obdobi.h"
#include "data/dny.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>

namespace results {

int pocetDni(Mesic m)
{
    return QDate(m.rok, m.mesic, 1).daysInMonth();
}

int ZaznamyMesice::pocetDnuSeZaznamem() const
{
    int n = 0;
    for (int d = 1; d <= pocetDni; ++d)
        n += dne[size_t(d)] != 0 ? 1 : 0;
    return n;
}

std::vector<int> ZaznamyMesice::dnyVicekrat() const
{
    std::vector<int> d;
    for (int den = 1; den <= pocetDni; ++den)
        if (zaznamuDne[size_t(den)] > 1)
            d.push_back(den);
    return d;
}

std::optional<QString> zpravaDnuVicekrat(const ZaznamyMesice &z)
{
    const std::vector<int> dny = z.dnyVicekrat();
    if (dny.empty())
        return std::nullopt;
    QStringList datumy;
    for (const int d : dny)
        datumy << QDate(z.mesic.rok, z.mesic.mesic, d).toString(QStringLiteral("dd.MM.yyyy"));
    const QString ktere = dny.size() == 1 ? QCoreApplication::translate("results::TForm9", "Den %1 je zadán") : QCoreApplication::translate("results::TForm9", "Dny %1 jsou zadány");
    return ktere.arg(datumy.join(QStringLiteral(", "))) +
           QCoreApplication::translate("results::TForm9",
                                      " vícekrát. Všechny výsledky, tabulky a soubory měsíce berou první záznam dne; "
                                      "dvakrát zadané dny vypíše klávesa k v okně zákresu.");
}

ZaznamyMesice zaznamyMesice(const data::RecordStore &store, Mesic m)
{
    ZaznamyMesice z;
    z.mesic = m;
    z.pocetDni = pocetDni(m);
    // One pass over the day numbers beside the records: the month's days and the latest
    // record in date order (the last in store order of the latest date).
    const astro::Zaznamy zaznamy = astro::zaznamyStore(store);
    // Day numbers make the month a plain range: for the 5th, den - prvniDen is 4, which gives day
    // 5.
    const qint64 prvniDen = QDate(m.rok, m.mesic, 1).toJulianDay();
    std::vector<std::pair<int, int>> dny;  // (day, record)
    qint32 nejpozdeji = data::bezData;
    for (size_t i = 0; i < zaznamy.size(); ++i) {
        const qint32 den = zaznamy.den(i);
        if (den == data::bezData)
            continue;
        // Runs before the month is tested, so it covers the whole store; >= lets a later record of
        // the same date take over from an earlier one.
        if (z.posledniZaznam == 0 || den >= nejpozdeji) {
            z.posledniZaznam = int(i) + 1;
            nejpozdeji = den;
        }
        if (den >= prvniDen && den < prvniDen + z.pocetDni)
            dny.emplace_back(int(den - prvniDen) + 1, int(i) + 1);
    }
    // In date order, whatever the order of the store.
    std::stable_sort(dny.begin(), dny.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // Within a day the store order is kept, so the first k met is the one dne holds: records 4 and
    // 9 on day 3 give dne[3] = 4 and zaznamuDne[3] = 2.
    for (const auto &[den, k] : dny) {
        z.vsechny.push_back(k);
        ++z.zaznamuDne[size_t(den)];
        if (z.dne[size_t(den)] == 0)
            z.dne[size_t(den)] = k;
        if (k == z.posledniZaznam)
            z.denPoslednihoZaznamu = den;
    }
    return z;
}

QString textCasu(quint16 cas, const QString &oddelovac)
{
    // 905 splits into 9 and 5, which the mask pads to 09:05.
    return maska::cislo(cas / 100, u"00") + oddelovac + maska::cislo(cas % 100, u"00");
}

} // namespace results
