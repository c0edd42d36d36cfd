#pragma once

#include "astro/obdobi.h"

#include <QString>

#include <array>
#include <vector>

// The measured and smoothed monthly statistics (results views 5 and 6) as tables of cell
// texts: row 0 the header, row r the r-th calendar month from the earliest record's month.
namespace results {

using astro::maxMesicu;
using astro::MesicniSoucty;
using astro::Oblast;
using astro::Obdobi;
using astro::pocetVelicin;
using astro::Rozsah;
using astro::rozsahZaznamu;
using astro::Velicina;
using astro::Zaznamy;
using astro::zaznamyStore;

struct Tabulka {
    int sloupcu = 0;
    int radku = 0;  // the header row included
    std::vector<QString> bunky;

    Tabulka() = default;
    Tabulka(int radku, int sloupcu) : sloupcu(sloupcu), radku(radku), bunky(size_t(radku) * size_t(sloupcu)) {}
    QString &bunka(int r, int s) { return bunky[size_t(r) * size_t(sloupcu) + size_t(s)]; }
    const QString &bunka(int r, int s) const { return bunky[size_t(r) * size_t(sloupcu) + size_t(s)]; }
};

struct Statistika {
    Tabulka tabulka;
    int vynechano = 0;  // records left out: date unreadable or beyond the table
};

// View 5: 16 columns (labels, g .. plochak with 2 decimals, then gc, fc, rc, F, p, O, Q with
// 1 decimal, the last seven for the whole disk only).
Statistika namerenaStatistika(Zaznamy zaznamy, Oblast oblast);

// The smoothed view needs more than 400 days between the earliest and the latest record.
bool dostatekProVyhlazeni(const Rozsah &r);
inline constexpr int minimumProVyhlazeni = 14;  // records needed before the grid is filled

// Monthly means in tenths (g, f, r, cv, sn) or quarters (rb, plocha, plochak), truncated,
// one row per month of the span; months without records hold zeros.
using MesicniPrumer = std::array<qint32, pocetVelicin>;
std::vector<MesicniPrumer> mesicniPrumery(Zaznamy zaznamy, const Rozsah &r, Oblast oblast);

// The 13-month running mean of quantity j = 0..7 at month m (1-based), the two end months
// weighted one half, as an exact fraction.
struct Vyhlazeni {
    qint64 citatel = 0;
    qint64 jmenovatel = 1;
    double hodnota() const { return double(citatel) / double(jmenovatel); }
};
Vyhlazeni vyhlazeni13(const std::vector<MesicniPrumer> &prumery, int m, int j);

// View 6: 9 columns, rows 7 .. L − 7 filled (L the last month).
Statistika vyhlazenaStatistika(Zaznamy zaznamy, Oblast oblast);

// The header of the grid: an empty cell and "   g  " .. "   Q  ".
QString hlavickaSloupce(int sloupec);
// The codes of the stored index columns, as the protocol page and the grids head them:
// "g  ", "f  ", …, "Q  ".
extern const std::array<QString, 15> kodySloupcu;

// The table as lines of text, each cell right-aligned to its column's widest cell and
// cells separated by one space, no spaces at the end of a line.
QString textTabulky(const Tabulka &t);

} // namespace results
