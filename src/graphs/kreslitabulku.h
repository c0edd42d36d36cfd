#pragma once

#include "rocnitabulka.h"

#include "main/stranky.h"

#include <QPainter>

// The yearly table painted on any device: every table position (x, y) at (x k / 16, y k / 16).
namespace graphs {

// a: vertical shift in table units (−10 × scroll position; 0 when printing).
void kresliTabulku(QPainter &p, const StranaTabulky &s, int k, int a);

// k of a printed page: page width × 16 / 900, at least 1.
inline int meritkoStranky(int sirka) { return app::meritkoStranky(sirka * 16, 900); }

} // namespace graphs
