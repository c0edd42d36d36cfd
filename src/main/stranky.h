#pragma once

#include <algorithm>
#include <utility>

// Page arithmetic of printed tables. Every result is at least 1 where it divides later, so a
// narrow page or a low resolution never divides by zero.
namespace app {

// The page's scale for a layout sirkaRozvrhu units wide: page width div sirkaRozvrhu, at least 1.
int meritkoStranky(int sirkaStranky, int sirkaRozvrhu);

// Rows of vyskaRadku pixels on a page of vyskaStranky less okraje pixels, at least 1.
int radkuNaStranu(int vyskaStranky, int okraje, int vyskaRadku);

// "Všechny hodnoty", "Vše od kurzoru", "1 strana od kurzoru".
enum class RozsahTisku { Vse, OdKurzoru, JednaStrana };

// Table rows prvni..posledni (numbered from 1) on stran pages; stran is 0 when there is no row.
struct RozvrhTisku {
    int prvni = 1;
    int posledni = 0;
    int stran = 0;
    int naStranu = 1;

    // The rows od..po of page n (from 0).
    std::pair<int, int> radkyStrany(int n) const
    {
        const int od = prvni + n * naStranu;
        return {od, std::min(posledni, od + naStranu - 1)};
    }
};

// A table of radku rows whose current row is kurzor, naStranu rows a page. Every row of the
// range is printed, the last one included.
RozvrhTisku rozvrhTisku(RozsahTisku rozsah, int radku, int kurzor, int naStranu);

} // namespace app
