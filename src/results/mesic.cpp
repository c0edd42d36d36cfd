#include "mesic.h"

#include "maska.h"

#include "astro/obdobi.h"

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

namespace {

// False for a record written "dd.mm.yyyy" in another month, so that the one pass over the
// store reads a date only where it may belong to the month.
bool mozna(QByteArrayView datum, QByteArrayView mesicRok)
{
    const bool obvykle = datum.size() == 10 && datum[2] == '.' && datum[5] == '.';
    return !obvykle || datum.sliced(3) == mesicRok;
}

} // namespace

ZaznamyMesice zaznamyMesice(const data::RecordStore &store, Mesic m)
{
    ZaznamyMesice z;
    z.mesic = m;
    z.pocetDni = pocetDni(m);
    const QByteArray mesicRok = QByteArray::number(m.mesic).rightJustified(2, '0') + '.' +
                                QByteArray::number(m.rok).rightJustified(4, '0');
    std::vector<std::pair<int, int>> dny;  // (day, record)
    for (int k = 1; k <= store.pocetZaznamu(); ++k) {
        if (!mozna(store.zaznam(k).datum.bytes(), mesicRok))
            continue;
        const auto datum = store.datumZaznamu(k);
        if (datum && datum->year() == m.rok && datum->month() == m.mesic)
            dny.emplace_back(datum->day(), k);
    }
    // In date order, whatever the order of the store.
    std::stable_sort(dny.begin(), dny.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[den, k] : dny) {
        z.vsechny.push_back(k);
        ++z.zaznamuDne[size_t(den)];
        if (z.dne[size_t(den)] == 0)
            z.dne[size_t(den)] = k;
    }
    const std::vector<int> poradi = astro::poradiPodleData(astro::zaznamyStore(store));
    z.posledniZaznam = poradi.empty() ? 0 : poradi.back() + 1;
    for (const auto &[den, k] : dny)
        if (k == z.posledniZaznam)
            z.denPoslednihoZaznamu = den;
    return z;
}

QString textCasu(quint16 cas, const QString &oddelovac)
{
    return maska::cislo(cas / 100, u"00") + oddelovac + maska::cislo(cas % 100, u"00");
}

} // namespace results
