/*
 * Works out the scale, the rows per page and the page range of printed tables in integers.
 */
#include "stranky.h"

#include <algorithm>

namespace app {

int meritkoStranky(int sirkaStranky, int sirkaRozvrhu)
{
    return std::max(1, sirkaStranky / std::max(1, sirkaRozvrhu));
}

int radkuNaStranu(int vyskaStranky, int okraje, int vyskaRadku)
{
    return std::max(1, (vyskaStranky - okraje) / std::max(1, vyskaRadku));
}

RozvrhTisku rozvrhTisku(RozsahTisku rozsah, int radku, int kurzor, int naStranu)
{
    naStranu = std::max(1, naStranu);
    RozvrhTisku r;
    r.naStranu = naStranu;
    r.prvni = rozsah == RozsahTisku::Vse ? 1 : std::clamp(kurzor, 1, std::max(1, radku));
    r.posledni = rozsah == RozsahTisku::JednaStrana ? std::min(radku, r.prvni + naStranu - 1) : radku;
    // Rows 5 to 24 at 10 a page give 19 / 10 + 1 = 2 pages. An empty table has posledni 0 and
    // keeps stran 0.
    if (r.posledni >= r.prvni)
        r.stran = (r.posledni - r.prvni) / naStranu + 1;
    return r;
}

} // namespace app
