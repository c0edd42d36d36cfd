/*
 * Adds one drawing record's stored indices to the 31 running sums of a month, and decides which
 * records count for the hemispheres and the areas.
 */
#include "soucty.h"

namespace results {

namespace {

// The eight index fields of a hemisphere in the accumulator's order.
std::array<int, 8> hodnoty(const data::TPolokoule &h)
{
    return {h.g, h.f, h.r, h.cv, h.sn, h.rb, h.plocha, h.plochak};
}

} // namespace

bool znamaPolokoule(const data::TZaznam &z)
{
    // The group count is tested first, so a special record without groups never has its group 1
    // read.
    return !data::jeZvlastni(z) ||
           (z.pocskupin >= 1 && data::jenPolokoule(z.skupiny(1)) != data::Polokoule::Neznama);
}

void pricistZaznam(MesicniSoucty &m, const data::TZaznam &z)
{
    const auto sever = hodnoty(z.souhrn.sever);
    const auto jih = hodnoty(z.souhrn.jih);
    const bool polokoule = znamaPolokoule(z);
    const bool plochy = !data::jeZvlastni(z);
    for (int q = 0; q < 8; ++q) {
        const bool plocha = q >= 6;
        if (plocha && !plochy)
            continue;
        // Quantity q owns three neighbouring slots: q = 6 (plocha) adds to 19 for the disk, 20
        // north and 21 south.
        m.s[size_t(3 * q + 1)] += sever[size_t(q)] + jih[size_t(q)];
        if (polokoule) {
            m.s[size_t(3 * q + 2)] += sever[size_t(q)];
            m.s[size_t(3 * q + 3)] += jih[size_t(q)];
        }
    }
    const int hlavicka[7] = {z.gc, z.fc, z.rc, z.fpole, z.pp, z.obr, z.q};
    for (int i = 0; i < 7; ++i)
        m.s[size_t(25 + i)] += hlavicka[i];
}

} // namespace results
