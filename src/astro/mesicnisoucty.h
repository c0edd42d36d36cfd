#pragma once

#include "data/dny.h"
#include "data/zaznam.h"

#include <array>
#include <span>

// The monthly accumulator of the statistics and reports and the rule that decides which
// records count for the hemispheres. Here, below the results and graph windows, because both
// read the sums and the asymmetry tables built on them.
namespace astro {

using Zaznamy = data::Zaznamy;

// Which part of the Sun a statistic shows.
enum class Oblast { Celkova = 1, Sever = 2, Jih = 3 };

// The eight quantities of a hemisphere block, q = 1..8, in the order of TPolokoule.
inline constexpr int pocetVelicin = 8;
enum Velicina { g = 1, f, r, cv, sn, rb, plocha, plochak };

// 31 sums, indexed 1..31: for quantity q the whole disk at 3q − 2, north 3q − 1, south 3q;
// 25..28 the header fields gc, fc, rc, fpole; 29..31 the header bytes pp, obr, q.
struct MesicniSoucty {
    std::array<qint32, 32> hodnoty {};

    qint32 &operator[](int i) { return hodnoty[size_t(i)]; }
    qint32 operator[](int i) const { return hodnoty[size_t(i)]; }
    qint32 soucet(int q, Oblast o) const { return hodnoty[size_t(3 * q - 3 + int(o))]; }
    void vymaz() { hodnoty.fill(0); }
};

// Group 1 of the record is typed "s" or "j": the hemisphere is known, the position not.
bool oznacenaSkupina1(const data::TZaznam &z);

// The record counts for the northern and southern sums: an ordinary record, or a special
// one whose group 1 is a hemisphere mark.
bool znamaPolokoule(const data::TZaznam &z);

// Adds the stored indices and header values of z to the sums. Areas of special records are
// never added; hemisphere sums only when znamaPolokoule holds.
void pricistZaznam(MesicniSoucty &s, const data::TZaznam &z);

} // namespace astro
