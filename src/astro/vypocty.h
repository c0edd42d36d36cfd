#pragma once

#include "data/recordstore.h"

namespace astro {

// What storing an entered record computes (RecordStore::ulozZadany): rotace and l0 of its
// datum and cas, and its block of indices. A record whose datum cannot be read keeps its
// rotace and l0, and its indices are split into hemispheres as if B0 = P = 0.
data::Vypocty vypoctyZaznamu();

} // namespace astro
