#pragma once

#include <QString>

#include <algorithm>

// Which rows of the statistics grid (views 5 and 6) a print puts on which page.
namespace results {

// The choices of "Výběr typu tisku", in the order of the radio group.
enum class RozsahTisku { VsechnyHodnoty, VseOdKurzoru, StranaOdKurzoru };

struct PlanTisku {
    int od = 1;     // first printed row
    int po = 0;     // last printed row (the grid's last row included)
    int naStranu = 1;
    int stran = 0;

    // Rows of page 1..stran.
    int odNaStrane(int strana) const { return od + (strana - 1) * naStranu; }
    int poNaStrane(int strana) const { return std::min(po, odNaStrane(strana) + naStranu - 1); }
};

// radku: the data rows of the grid (its header not counted); kurzor: the grid's current
// row, 1..radku; naStranu: rows per page, at least 1. Every page holds at least one row.
PlanTisku planTisku(RozsahTisku rozsah, int radku, int kurzor, int naStranu);

// Label6: "Počet hodnot je = " + grid rows + "   ( " + pages "##.#" + "  str.)".
QString popisTisku(int radkuMrizky, double odhadStran);

} // namespace results
