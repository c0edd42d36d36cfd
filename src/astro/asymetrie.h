#pragma once

#include "astro/obdobi.h"

#include <array>
#include <vector>

// The north–south asymmetry of every month and year of the data, read by the asymmetry
// graph and the asymmetry data view.
namespace astro {

// For quantity j = 0..7: column 2j the asymmetry in per cent, (N − S + 0.0001) × 100 / T,
// column 2j + 1 the mean daily difference (N − S + 0.0001) / n; column 16 the number n of
// ordinary records. 0.0001 in both columns marks equal hemispheres; n = 0 means no data.
inline constexpr int sloupcuAsymetrie = 17;
using RadekAsymetrie = std::array<float, sloupcuAsymetrie>;

struct TabulkyAsymetrie {
    // Row m − 1 is the m-th calendar month from the month of the earliest record, row y − 1
    // the y-th calendar year.
    std::vector<RadekAsymetrie> asymetrieMesicni = std::vector<RadekAsymetrie>(maxMesicu, RadekAsymetrie {});
    std::vector<RadekAsymetrie> asymetrieRocni = std::vector<RadekAsymetrie>(maxRoku, RadekAsymetrie {});
    int rok0 = 0;
    int mesic0 = 0;
};

// Rebuilds both tables from all records; special records are left out. The period of the
// latest ordinary record stays open (zero) in the monthly table; its year is closed.
TabulkyAsymetrie spoctiAsymetrii(Zaznamy zaznamy);

} // namespace astro
