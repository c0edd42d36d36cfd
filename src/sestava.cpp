// The program's analysis windows and derived tables. A new window adds its row here (and its
// header above); main/ never includes the window folders, which build on main/.
#include "main/sestava.h"

#include "data/zmenyzaznamu.h"

namespace app {

Sestava sestavaProgramu()
{
    Sestava s;
    s.tabulky = [](data::ZmenyZaznamu &) {};
    return s;
}

} // namespace app
