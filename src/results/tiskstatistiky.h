#pragma once

#include <QString>

// The print panel's count of the statistics grid.
namespace results {

// Label6: "Počet hodnot je = " + grid rows + "   ( " + pages "##.#" + "  str.)".
QString popisTisku(int radkuMrizky, double odhadStran);

} // namespace results
