#pragma once

#include "denniserie.h"

#include <QString>

#include <array>
#include <vector>

namespace app {
struct SidcData;
}

// The smoothed graph's series: monthly means × 8 of one index (total, north, south), the
// gaps between observed months filled in, and the 13-month running sums with half weight at
// both ends, all in integers; the Brussels reference series smoothed the same way.
namespace graphs {

// The eight series of the smoothed and asymmetry graphs, 1..8 (g .. plochak).
struct PopisVyhlazene {
    QString polozka;     // menu item
    int krok;            // value of one scale step
    QString titul;       // title over the graph, Czech (context graphs::TForm8)
    QString obrazek;     // picture name part of "Uložit všechny grafy" ("g", "CV", "Plo", ...)
    QString export_;     // KIND of helvarek-export graph
};
inline constexpr int pocetRadVyhlazene = 8;
const PopisVyhlazene &popisVyhlazene(int rada);
// Colour of series 1..8 in the comparison, as r, g, b.
std::array<int, 3> barvaPorovnani(int rada);

// Word of series 1..8 in a hemisphere block.
quint16 slovoRady(const data::TPolokoule &p, int rada);

enum Slozka { Celek = 0, Sever = 1, Jih = 2 };
using Trojice = std::array<qint64, 3>;
// A month of the reference without a value in that component, and its smoothed value.
inline constexpr qint64 bezHodnoty = -1;

struct MesicDat {
    int m = 0;        // (year − Y0) × 12 + month number
    Trojice prumer8;  // (sum × 8) div records of the month
};

struct MesicniRady {
    int Y0 = 0;                    // year of the earliest readable date
    std::vector<MesicDat> mesice;  // completed months in date order; the latest month of the data never
    std::vector<Trojice> A;        // per month index 0..last m: values × 8 after gap filling
    int posledni() const { return mesice.empty() ? 0 : mesice.back().m; }
};
// Records in any order; those with unreadable dates are skipped.
MesicniRady mesicniRady(Zaznamy zaznamy, int rada);

// S(i) = A(i−6) + 2 (A(i−5) + … + A(i+5)) + A(i+6): 24 × the smoothed value × 8. Index i of
// the result is the month index; filled for i = 6 … last − 6 when last ≥ 12, else empty.
// Months without a value (bezHodnoty) have none; their neighbours are scaled up to weight 24.
struct Vyhlazena {
    int od = 6;
    std::vector<Trojice> S;  // S[i − od]
    bool prazdna() const { return S.empty(); }
};
Vyhlazena vyhlaz13(const std::vector<Trojice> &A);

// Brussels relative numbers: the daily values of the loaded years as monthly means and their
// running sums; month j = 0 is January of the first Brussels year.
struct BruselRady {
    int prvniRok = 0;
    std::vector<Trojice> M;       // monthly means (sum div days with a value), bezHodnoty for none
    std::vector<bool> predbezny;  // per month: it holds provisional days
    Vyhlazena T;                  // running sums, j = 6 … months − 6
};
BruselRady bruselRady(const app::SidcData &s);

// A file of monthly lines of three values (areas, flux) smoothed line by line, n = 6 … lines − 7.
Vyhlazena vyhlazRadky(const std::vector<quint16> &hodnoty, int pocetRadku);

// The Brussels coefficient c = 1 + position × 0.01 of the scroll positions −70..200 (c from
// 0.30 to 3.00), the position nearest to a coefficient, and the caption text 1/c, "#0.000".
inline constexpr int poziceKoeficientuOd = -70;
inline constexpr int poziceKoeficientuDo = 200;
double koeficientBruselu(int pozice);
int poziceKoeficientu(double c);
QString textKoeficientu(double c);

// Width factor from the "Zvětšovat" box: 0, below 1 or not a number gives 3, above 9 gives 9.
int faktorSirky(const QString &text);

} // namespace graphs
