#include "mesicnisoucty.h"

#include <cstring>

namespace astro {

namespace {

// The eight quantities of a hemisphere block in the order of TPolokoule, as unsigned words.
std::array<qint32, pocetVelicin> hodnoty(const data::TPolokoule &h)
{
    std::array<quint16, pocetVelicin> slova;
    static_assert(sizeof slova == sizeof h);
    std::memcpy(slova.data(), &h, sizeof h);
    std::array<qint32, pocetVelicin> v;
    for (size_t i = 0; i < slova.size(); ++i)
        v[i] = qFromLittleEndian(slova[i]);
    return v;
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
    const bool plochy = !data::jeZvlastni(z);
    const std::array<qint32, pocetVelicin> n = hodnoty(z.souhrn.sever);
    const std::array<qint32, pocetVelicin> j = hodnoty(z.souhrn.jih);
    for (int q = Velicina::g; q <= Velicina::plochak; ++q) {
        // Areas of special records are never added; the areas of an ordinary one count for
        // the hemispheres too.
        if (q >= Velicina::plocha && !plochy)
            continue;
        const size_t i = size_t(q - 1);
        s[3 * q - 2] += n[i] + j[i];
        if (polokoule || q >= Velicina::plocha) {
            s[3 * q - 1] += n[i];
            s[3 * q] += j[i];
        }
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
