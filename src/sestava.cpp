// The program's analysis windows and derived tables. A new window adds its row here (and its
// header above); main/ never includes the window folders, which build on main/.
#include "main/sestava.h"

#include "data/zmenyzaznamu.h"
#include "measure/tform11.h"

namespace app {

Sestava sestavaProgramu()
{
    Sestava s;
    s.tabulky = [](data::ZmenyZaznamu &) {};
    s.okna.push_back({QStringLiteral("Form11"), {QStringLiteral("zfota")}, {},
                      [](app::StavBehu &stav, const QString &) { return new measure::TForm11(stav); }});
    return s;
}

} // namespace app
