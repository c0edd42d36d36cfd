#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

// Fonts and texts of the graphs and tables. "Ms sans Serif" is a Windows bitmap font; DejaVu
// Sans stands in for it. Sizes are in pixels so that every device gets the same picture.
namespace ui {

QFont pismoGrafu(int pixelu);

// The text with its top-left corner at (x, y) in the painter's font, on a transparent background.
void napis(QPainter &p, int x, int y, const QString &text);
// The text ending at x (its right edge), top at y.
void napisVpravo(QPainter &p, int x, int y, const QString &text);
// The text right-aligned to a width in pixels by leading spaces, as the tables align labels.
QString zarovnany(const QPainter &p, const QString &text, int sirka);

} // namespace ui
