/*
 * Fills the translated label with the row count and with the page estimate as maskaStran formats
 * it.
 */
#include "tiskstatistiky.h"

#include "formatbunek.h"

#include <QCoreApplication>

namespace results {

QString popisTisku(int radkuMrizky, double odhadStran)
{
    return QCoreApplication::translate("results::TForm9", "Počet hodnot je = %1   ( %2  str.)").arg(radkuMrizky).arg(maskaStran(odhadStran));
}

} // namespace results
