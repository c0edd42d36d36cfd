// The program's analysis windows and derived tables. A new window adds its row here (and its
// header above); main/ never includes the window folders, which build on main/.
#include "main/sestava.h"

#include "astro/motylek.h"
#include "data/zmenyzaznamu.h"
#include "graphs/tform5.h"

namespace app {

Sestava sestavaProgramu()
{
    Sestava s;
    s.okna.push_back({QStringLiteral("Form5"), {QStringLiteral("motylek1")}, {},
                      [](StavBehu &stav, const QString &) { return new graphs::Tform5(stav); }});
    s.tabulky = [](data::ZmenyZaznamu &z) { z.pridejTabulku<astro::Motylek>(&astro::pripravMotylek); };
    return s;
}

} // namespace app
