/*
 * Divides the main window's client area between two windows side by side, never giving a negative
 * size.
 */
#include "rozvrhoken.h"

#include "ui/skala.h"

#include <algorithm>

namespace app {

RozvrhOken rozvrhOken(QSize plocha, int sirkaObrazovky, int sirkaSeznamu, int vyska, int skala)
{
    const int mezera = 2;
    const int vlevo = sirkaObrazovky > 1024 ? ui::skaluj(804, skala) : sirkaObrazovky - 220;
    // Client width 1000, list 220, vlevo 804: min(804, 778) = 778, so the list starts at 780.
    const int sirkaZakresu = std::max(0, std::min(vlevo, plocha.width() - sirkaSeznamu - mezera));
    const int nahore = ui::skaluj(1, skala);
    const int vyskaOken = std::max(0, std::min(vyska, plocha.height() - nahore));
    return {QRect(0, 0, sirkaZakresu, vyskaOken), QRect(sirkaZakresu + mezera, nahore, sirkaSeznamu, vyskaOken)};
}

} // namespace app
