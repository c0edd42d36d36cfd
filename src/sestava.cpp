// The program's analysis windows and derived tables. A new window adds its row here (and its
// header above); main/ never includes the window folders, which build on main/.
#include "main/sestava.h"

#include "data/zmenyzaznamu.h"
#include "maps/tform7.h"

namespace app {

Sestava sestavaProgramu()
{
    Sestava s;
    s.okna.push_back({QStringLiteral("Form7"), {QStringLiteral("map")}, {QStringLiteral("map")},
                      [](StavBehu &stav, const QString &) { return new maps::TForm7(stav); }});
    s.tabulky = [](data::ZmenyZaznamu &) {};
    return s;
}

} // namespace app
