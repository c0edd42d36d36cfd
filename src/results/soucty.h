#pragma once

#include "data/zaznam.h"

#include <array>

// The monthly accumulator of the result pages and files.
namespace results {

// Sums 1..31: 1..24 are g, f, r, cv, sn, rb, plocha, plochak as triples (whole disk, north,
// south), 25..28 the header's gc, fc, rc, fpole, 29..31 its pp, obr, q.
struct MesicniSoucty {
    std::array<qint64, 32> s {};
    qint64 operator[](int i) const { return s[size_t(i)]; }
};

// The record counts for the hemispheres: an ordinary record, or a special one whose group 1
// is a hemisphere-only mark.
bool znamaPolokoule(const data::TZaznam &z);

// Adds a record's stored indices: the whole disk always; the hemispheres when
// znamaPolokoule; the areas only for an ordinary record.
void pricistZaznam(MesicniSoucty &m, const data::TZaznam &z);

} // namespace results
