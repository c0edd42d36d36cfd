#pragma once

#include <QRect>
#include <QSize>

// Where the main window puts the drawing window and the date list at start.
namespace app {

struct RozvrhOken {
    QRect zakres;
    QRect seznam;
};

// The drawing window at the left, the date list 2 pixels to its right, both vyska high, in the
// client area plocha of the main window: the list's left edge is skaluj(804) on screens wider
// than 1024 pixels, else the screen width − 220, moved left as far as needed for the list of
// width sirkaSeznamu to fit whole; neither window is higher than the client area.
RozvrhOken rozvrhOken(QSize plocha, int sirkaObrazovky, int sirkaSeznamu, int vyska, int skala);

} // namespace app
