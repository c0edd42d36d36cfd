#include "mesicnisoucty.h"

namespace astro {

namespace {

// Quantity q = 1..8 of a hemisphere block, read as an unsigned word.
qint32 hodnota(const data::TPolokoule &h, int q)
{
    const quint16_le *slova[] = {&h.g, &h.f, &h.r, &h.cv, &h.sn, &h.rb, &h.plocha, &h.plochak};
    return qint32(quint16(*slova[q - 1]));
}

void pricistVelicinu(MesicniSoucty &s, const data::TSouhrn &souhrn, int q, bool polokoule)
{
    const qint32 n = hodnota(souhrn.sever, q);
    const qint32 j = hodnota(souhrn.jih, q);
    s[3 * q - 2] += n + j;
    if (polokoule) {
        s[3 * q - 1] += n;
        s[3 * q] += j;
    }
}

} // namespace

bool oznacenaSkupina1(const data::TZaznam &z)
{
    // Slot 1 of a record without groups holds no group, whatever its bytes say.
    return z.pocskupin >= 1 && data::jenPolokoule(z.skupiny(1)) != data::Polokoule::Neznama;
}

bool znamaPolokoule(const data::TZaznam &z)
{
    return !data::jeZvlastni(z) || oznacenaSkupina1(z);
}

void pricistZaznam(MesicniSoucty &s, const data::TZaznam &z)
{
    const bool polokoule = znamaPolokoule(z);
    for (int q = Velicina::g; q <= Velicina::rb; ++q)
        pricistVelicinu(s, z.souhrn, q, polokoule);
    if (!data::jeZvlastni(z)) {
        pricistVelicinu(s, z.souhrn, Velicina::plocha, true);
        pricistVelicinu(s, z.souhrn, Velicina::plochak, true);
    }
    s[25] += z.gc;
    s[26] += z.fc;
    s[27] += z.rc;
    s[28] += z.fpole;
    s[29] += z.pp;
    s[30] += z.obr;
    s[31] += z.q;
}

} // namespace astro
