/*
 * Turns the records into monthly tables of cell texts, either measured means or their 13-month
 * smoothing. Both views take the span and the order of records from rozsahZaznamu, add up each
 * month's records with sectiMesic and start from the same labelled empty table. The measured view
 * divides the sums straight into texts, while the smoothed one first reduces them to scaled
 * integer means. Any table can then be written out as aligned plain text.
 */
#include "statistika.h"

#include "formatbunek.h"

#include <QStringList>

#include <algorithm>

namespace results {

using astro::pricistZaznam;
using astro::znamaPolokoule;

namespace {

// The label column plus the 15 codes of kodySloupcu; the smoothed grid keeps the label and the
// first eight.
constexpr int sloupcuNamerene = 16;
constexpr int sloupcuVyhlazene = 9;
constexpr int okrajVyhlazeni = 6;

// Means in tenths for g .. sn, in quarters for rb, plocha, plochak.
constexpr std::array<int, pocetVelicin> nasobekPrumeru = {10, 10, 10, 10, 10, 4, 4, 4};

Tabulka prazdnaTabulka(const Rozsah &r, int sloupcu)
{
    Tabulka t(r.mesicu + 1, sloupcu);
    for (int s = 1; s < sloupcu; ++s)
        t.bunka(0, s) = hlavickaSloupce(s);
    for (int m = 1; m <= r.mesicu; ++m) {
        // Months are counted from zero here so that the year carries over: mesic0 = 11, rok0 =
        // 2001 and m = 3 give i = 12, which is month 1 of 2002.
        const int i = r.mesic0 - 1 + m - 1;
        t.bunka(m, 0) = popisMesice(r.rok0 + i / 12, i % 12 + 1);
    }
    return t;
}

struct Mesic {
    MesicniSoucty soucty;
    int zaznamu = 0;     // D
    int zvlastnich = 0;  // S
    int sPolokoulemi = 0;  // records for which znamaPolokoule holds
};

Mesic sectiMesic(Zaznamy zaznamy, const Rozsah &r, const Obdobi &o)
{
    Mesic m;
    for (int i = o.od; i < o.od + o.pocet; ++i) {
        // o.od and o.pocet are positions in r.poradi, not in zaznamy; the store index has to be
        // looked up through it.
        const data::TZaznam &z = zaznamy[size_t(r.poradi[size_t(i)].index)];
        pricistZaznam(m.soucty, z);
        ++m.zaznamu;
        m.zvlastnich += data::jeZvlastni(z) ? 1 : 0;
        m.sPolokoulemi += znamaPolokoule(z) ? 1 : 0;
    }
    return m;
}

void zapisNamereny(Tabulka &t, int radek, const Mesic &m, Oblast oblast)
{
    // The hemisphere means divide by the records that count for the hemispheres, so an
    // ordinary record with a marked group 1 is counted once.
    const int d = std::max(1, oblast == Oblast::Celkova ? m.zaznamu : m.sPolokoulemi);
    // Special records are taken out of the divisor for the areas; the lower bound of 1 avoids a
    // division by zero in a month of special records only.
    const int a = std::max(1, m.zaznamu - m.zvlastnich);
    for (int q = Velicina::g; q <= Velicina::plochak; ++q)
        t.bunka(radek, q) = podil(m.soucty.soucet(q, oblast), q <= Velicina::rb ? d : a, 2, 5);
    if (oblast != Oblast::Celkova)
        return;
    // Column 9 takes sum 25 and column 15 sum 31.
    for (int s = 9; s <= 15; ++s)
        t.bunka(radek, s) = podil(m.soucty[s + 16], m.zaznamu, 1, 5);
}

} // namespace

const std::array<QString, 15> kodySloupcu = {
    QStringLiteral("g  "), QStringLiteral("f  "), QStringLiteral("r  "), QStringLiteral("Cv "),
    QStringLiteral("SN "), QStringLiteral("RB "), QStringLiteral("plo"), QStringLiteral("pol"),
    QStringLiteral("gc "), QStringLiteral("fc "), QStringLiteral("rc "), QStringLiteral("F  "),
    QStringLiteral("p  "), QStringLiteral("O  "), QStringLiteral("Q  "),
};

QString hlavickaSloupce(int sloupec)
{
    // Column 0 holds the month labels and gets no heading.
    if (sloupec < 1 || sloupec > 15)
        return {};
    return QStringLiteral("   ") + kodySloupcu[size_t(sloupec - 1)];
}

Statistika namerenaStatistika(Zaznamy zaznamy, Oblast oblast)
{
    const Rozsah r = rozsahZaznamu(zaznamy);
    Statistika v {prazdnaTabulka(r, sloupcuNamerene), r.vynechano};
    for (const Obdobi &o : r.mesice())
        zapisNamereny(v.tabulka, o.radek, sectiMesic(zaznamy, r, o), oblast);
    return v;
}

bool dostatekProVyhlazeni(const Rozsah &r)
{
    return r.dnu > 400;
}

std::vector<MesicniPrumer> mesicniPrumery(Zaznamy zaznamy, const Rozsah &r, Oblast oblast)
{
    std::vector<MesicniPrumer> prumery(size_t(r.mesicu), MesicniPrumer {});
    // The record count divides unguarded below, so a period must hold at least one record. A g sum
    // of 37 over 4 records is stored as 370 / 4 = 92 tenths.
    for (const Obdobi &o : r.mesice()) {
        const Mesic m = sectiMesic(zaznamy, r, o);
        for (int j = 0; j < pocetVelicin; ++j)
            prumery[size_t(o.radek - 1)][size_t(j)] =
                qint32(qint64(nasobekPrumeru[size_t(j)]) * m.soucty.soucet(j + 1, oblast) / m.zaznamu);
    }
    return prumery;
}

Vyhlazeni vyhlazeni13(const std::vector<MesicniPrumer> &prumery, int m, int j)
{
    // Months outside the span read as zero, so vyhlazeni13 accepts any m, but near the ends the
    // result is pulled down.
    const auto M = [&](int i) -> qint64 {
        return i >= 1 && i <= int(prumery.size()) ? prumery[size_t(i - 1)][size_t(j)] : 0;
    };
    qint64 soucet = M(m - okrajVyhlazeni) + M(m + okrajVyhlazeni);
    for (int i = m - okrajVyhlazeni + 1; i <= m + okrajVyhlazeni - 1; ++i)
        soucet += 2 * M(i);
    // The weights add up to 1 + 1 + 11 · 2 = 24, and the scale of the means is divided out too: a
    // constant 92 tenths gives 24 · 92 / 240 = 9.2.
    return {soucet, 24 * qint64(nasobekPrumeru[size_t(j)])};
}

Statistika vyhlazenaStatistika(Zaznamy zaznamy, Oblast oblast)
{
    const Rozsah r = rozsahZaznamu(zaznamy);
    Statistika v {prazdnaTabulka(r, sloupcuVyhlazene), r.vynechano};
    // With too few records the labelled grid is returned with its value cells empty.
    if (int(r.poradi.size()) < minimumProVyhlazeni)
        return v;
    const std::vector<MesicniPrumer> prumery = mesicniPrumery(zaznamy, r, oblast);
    // Row 7 draws on months 1..13 and the last row on months up to L − 1; a span shorter than 14
    // months fills no row.
    for (int m = okrajVyhlazeni + 1; m <= r.mesicu - okrajVyhlazeni - 1; ++m)
        for (int j = 0; j < pocetVelicin; ++j) {
            const Vyhlazeni V = vyhlazeni13(prumery, m, j);
            v.tabulka.bunka(m, j + 1) = podil(V.citatel, V.jmenovatel, 2);
        }
    return v;
}

QString textTabulky(const Tabulka &t)
{
    // The widths need a full pass of their own, header included, before the first line can be
    // padded.
    std::vector<qsizetype> sirky(size_t(t.sloupcu), 0);
    for (int r = 0; r < t.radku; ++r)
        for (int s = 0; s < t.sloupcu; ++s)
            sirky[size_t(s)] = std::max(sirky[size_t(s)], t.bunka(r, s).size());
    QString text;
    for (int r = 0; r < t.radku; ++r) {
        QStringList radek;
        for (int s = 0; s < t.sloupcu; ++s)
            radek << t.bunka(r, s).rightJustified(sirky[size_t(s)], u' ');
        QString radekText = radek.join(u' ');
        // Empty cells at the right end were padded to the column width, so they would leave
        // trailing spaces.
        while (radekText.endsWith(u' '))
            radekText.chop(1);
        text += radekText + u'\n';
    }
    return text;
}

} // namespace results
