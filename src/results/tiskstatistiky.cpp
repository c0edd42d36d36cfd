#include "tiskstatistiky.h"

#include "formatbunek.h"

namespace results {

QString popisTisku(int radkuMrizky, double odhadStran)
{
    return QStringLiteral("Počet hodnot je = %1   ( %2  str.)").arg(radkuMrizky).arg(maskaStran(odhadStran));
}

} // namespace results
