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

} // namespace astro
