#pragma once

#include "efemeridy.h"

#include "data/zaznam.h"

// The daily activity indices of a record's groups, per hemisphere.
namespace astro {

// Area A of a group at distance vzd (1/1250 of the radius) corrected for foreshortening, in
// millionths of the hemisphere.
int korekcePlochy(int A, int vzd);

// g, f, R, CV, SN, RB and both areas of the record's groups into sever and jih, the
// hemisphere taken from each group's latitude for the day's orientation e. All other
// fields are zero. Sums wrap at 16 bits, as in the stored block.
data::TSouhrn vypoctiIndexy(const data::TZaznam &z, const Efemeridy &e);

// The indices for the orientation of the record's own date and time; a record whose date
// cannot be read is split into hemispheres as if B0 = P = 0.
data::TSouhrn indexyZaznamu(const data::TZaznam &z);

} // namespace astro
