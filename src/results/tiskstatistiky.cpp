#include "tiskstatistiky.h"

#include "formatbunek.h"

#include <algorithm>

namespace results {

PlanTisku planTisku(RozsahTisku rozsah, int radku, int kurzor, int naStranu)
{
    PlanTisku p;
    p.naStranu = std::max(1, naStranu);
    p.od = rozsah == RozsahTisku::VsechnyHodnoty ? 1 : std::clamp(kurzor, 1, std::max(1, radku));
    p.po = rozsah == RozsahTisku::StranaOdKurzoru ? std::min(radku, p.od + p.naStranu - 1) : radku;
    p.stran = p.po >= p.od ? (p.po - p.od) / p.naStranu + 1 : 0;
    return p;
}

QString popisTisku(int radkuMrizky, double odhadStran)
{
    return QStringLiteral("Počet hodnot je = %1   ( %2  str.)").arg(radkuMrizky).arg(maskaStran(odhadStran));
}

} // namespace results
