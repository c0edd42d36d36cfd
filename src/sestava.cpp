// The program's analysis windows and derived tables. A new window adds its row here (and its
// header above); main/ never includes the window folders, which build on main/.
#include "main/sestava.h"

#include "data/zmenyzaznamu.h"
#include "results/sestavavysledku.h"

namespace app {

Sestava sestavaProgramu()
{
    Sestava s;
    s.okna.push_back(results::oknoVysledku());
    s.tabulky = [](data::ZmenyZaznamu &zmeny) { results::pridejAsymetrii(zmeny); };
    return s;
}

} // namespace app
