#pragma once

#include "denniserie.h"

#include "astro/asymetrie.h"
#include "astro/obdobi.h"

#include <QDate>

#include <array>
#include <functional>
#include <vector>

// The north–south asymmetry graph: per record, per month (bars from the monthly table) or
// per year (bars from the yearly table), as the difference N − S or the ratio in percent.
namespace graphs {

enum class TypAsymetrie { Zaznamovy = 1, Mesicni, Rocni };
enum class FormaAsymetrie { Rozdilova, Podilova };

// Days to pixels at the compression Z (1, 2, 4, 8, 16).
inline qint64 dnynabody(qint64 dny, int Z) { return dny * 4 / std::max(1, Z); }

// "><" and "<>"; the wider step never makes the graph of spanDni days wider than 32 000 pixels.
int zmensitZ(int Z);
int rozsiritZ(int Z, qint64 spanDni);

// N − S, or 100 (N − S) / (N + S) truncated towards zero (0 when N + S = 0).
int hodnotaAsymetrie(qint64 N, qint64 S, FormaAsymetrie forma);

// One line per non-special record with a readable date but the earliest (in any order of the
// records): x in days from the day before the earliest one's month began, value by the form.
struct CaraAsymetrie {
    qint64 den = 0;
    int hodnota = 0;
};
std::vector<CaraAsymetrie> caryAsymetrie(Zaznamy zaznamy, int rada, FormaAsymetrie forma);

// A value of a row of an asymmetry table: (row 1.., column 0..16), 0 outside the table.
using CtiTabulku = std::function<float(int radek, int sloupec)>;

// Row radek (1 for the first month or year of the data) of a monthly or yearly asymmetry
// table. The table must outlive the reader.
CtiTabulku ctiTabulku(const std::vector<astro::RadekAsymetrie> &radky);

// The calendar months of the time axis from the earliest record's month to December of the
// latest record's year: start in days after the first month began, month and year.
struct MesicOsy {
    qint64 zacatek = 0;
    int mesic = 1;
    int rok = 0;
};
std::vector<MesicOsy> mesiceOsy(QDate prvni, QDate posledni);

using astro::RozpetiDat;
using astro::rozpetiDat;

// A bar of the monthly or yearly graph: from day od to day do_ (days after the first month
// began), height in value units.
struct Sloupec {
    qint64 od = 0;
    qint64 do_ = 0;
    float hodnota = 0;
};
// Column 2j (ratio, percent) or 2j + 1 (difference) of the rows of the period, j = series − 1.
std::vector<Sloupec> sloupceAsymetrie(const std::vector<MesicOsy> &osa, TypAsymetrie typ, int rada,
                                      FormaAsymetrie forma, const CtiTabulku &tabulka);

// The picture name of "Uložit všechny grafy": "Asy_g_" + Z|M|R + "_R"|"_P".
QString nazevObrazkuAsymetrie(int rada, TypAsymetrie typ, FormaAsymetrie forma);

} // namespace graphs
