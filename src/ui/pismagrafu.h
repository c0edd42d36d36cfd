#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include <vector>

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

// A text placed on a graph: its box (top-left where it is written, the size its font gives)
// and the font's pixel size. Paint routines write the texts their placing routine returns, so
// a test can check on the same boxes that nothing overprints and nothing leaves the page.
struct StitekGrafu {
    QString text;
    QRect ram;
    int pismo = 12;
    int odsazeni = 0;   // pixels of leading blanks written before the box
};
// The text at (x, y) measured in pismoGrafu(pixelu).
StitekGrafu stitekGrafu(int x, int y, const QString &text, int pixelu);
// A number right-aligned by leading spaces to sirka pixels from x (as zarovnany); the box is
// the number's own.
StitekGrafu stitekZarovnany(int x, int y, const QString &cislo, int sirka, int pixelu);
// The text ending at x.
StitekGrafu stitekVpravo(int x, int y, const QString &text, int pixelu);
void napis(QPainter &p, const StitekGrafu &s);
// Whether any two boxes overlap.
bool prekryvaji(const std::vector<StitekGrafu> &stitky);

} // namespace ui
