#include "rozmisteni.h"

#include <algorithm>

namespace drawing {

std::vector<QPoint> rozmistiBoxy(QSize okno, QRect zabrano, const std::vector<QSize> &boxy, int okraj)
{
    std::vector<QPoint> mista;
    mista.reserve(boxy.size());
    int pravy = okno.width() - okraj;   // right edge of the current column
    int spodek = okno.height() - okraj; // bottom of the next box in it
    int levy = pravy;                    // left edge of the widest box of the column
    bool prazdny = true;                 // no box in the column yet
    const auto koliduje = [&](const QRect &r) {
        return r.top() < okraj || (zabrano.isValid() && r.intersects(zabrano.adjusted(-okraj, -okraj, okraj, okraj)));
    };
    for (const QSize &b : boxy) {
        QRect r(QPoint(pravy - b.width(), spodek - b.height()), b);
        // Move left column by column until the box finds room; give up at the window's left edge.
        while (koliduje(r) && r.left() > 0) {
            if (prazdny && r.top() < okraj)
                break;
            pravy = (prazdny ? r.left() : levy) - okraj;
            spodek = okno.height() - okraj;
            levy = pravy;
            prazdny = true;
            r = QRect(QPoint(pravy - b.width(), spodek - b.height()), b);
        }
        r.moveTo(std::max(0, r.left()), std::max(0, r.top()));
        mista.push_back(r.topLeft());
        levy = std::min(levy, r.left());
        spodek = r.top() - okraj;
        prazdny = false;
    }
    return mista;
}

} // namespace drawing
