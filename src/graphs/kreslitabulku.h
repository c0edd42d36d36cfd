#pragma once

#include "rocnitabulka.h"

#include "main/stranky.h"

#include <QPainter>
#include <QSize>

#include <algorithm>

// The yearly table painted on any device: every table position (x, y) at (x k / 16, y k / 16).
namespace graphs {

// a: vertical shift in table units (−10 × scroll position; 0 when printing).
void kresliTabulku(QPainter &p, const StranaTabulky &s, int k, int a);

// k of a picture sirka pixels wide: sirka × 16 / 900, at least 1.
inline int meritkoStranky(int sirka) { return app::meritkoStranky(sirka * 16, 900); }
// k of a printed page: the table's 900 × 960 units fit its width and its height, in either
// orientation.
inline int meritkoTisku(QSize stranka)
{
    return std::min(meritkoStranky(stranka.width()), app::meritkoStranky(stranka.height() * 16, 960));
}

} // namespace graphs
