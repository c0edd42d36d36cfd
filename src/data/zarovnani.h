#pragma once

#include <QString>

#include <functional>

// Padding of texts in tables and reports, and the one-decimal numbers of grids and tables.
namespace data {

// Right-aligns a text to a width in pixels, a space counting as 3 pixels; at most 15 spaces.
// sirkaTextu gives the pixel width of a text in the canvas font.
QString zarovnejVpravo(const QString &text, int sirka, const std::function<int(const QString &)> &sirkaTextu);

// Right-aligns a text to n characters with at most 15 leading spaces.
QString doplnNaDelku(const QString &text, int n);
// The same appended to radek, for the lines of long files: nothing is allocated per cell.
void pridejDoplnene(QString &radek, QStringView text, int n);

// A value with one decimal ("12.3"); one that shows as zero is "0.0", without a minus sign.
QString jednoMisto(double v);

} // namespace data
