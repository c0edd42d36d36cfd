/*
 * Pairs the two computations for a record; L0 is cut to whole degrees, not rounded, so 359.9
 * becomes 359.
 */
#include "vypocty.h"

#include "efemeridy.h"
#include "indexy.h"

#include <cmath>

namespace astro {

namespace {

void nastavEfemeridy(data::TZaznam &z)
{
    if (const auto e = efemeridyZaznamu(z)) {
        z.rotace = quint16(e->rotaceC);
        z.l0 = quint16(std::trunc(e->L0));
    }
}

} // namespace

data::Vypocty vypoctyZaznamu()
{
    return {nastavEfemeridy, indexyZaznamu};
}

} // namespace astro
