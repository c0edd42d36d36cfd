#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// Where the drawing window puts its boxes (orientation, series, print, merge).
namespace drawing {

// Top-left corners for boxes of the given sizes, in the order they were opened, inside a
// window of size okno: stacked upwards from the bottom right corner, okraj pixels apart and from
// the edges, a new column to the left when a box would reach the top or the area zabrano (the
// group-distance panel, empty when hidden). Boxes never overlap one another or zabrano while
// the window has room for them.
std::vector<QPoint> rozmistiBoxy(QSize okno, QRect zabrano, const std::vector<QSize> &boxy, int okraj);

} // namespace drawing
