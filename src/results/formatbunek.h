#pragma once

#include <QString>

// The cell texts of the statistics grids, always with "." as the decimal separator.
namespace results {

// citatel / jmenovatel with the given number of decimals, rounded to the nearest (halves
// away from zero), right-aligned in at least sirka characters: (7, 2, 2, 5) gives " 3.50".
// The quotient is exact, so a printed half never depends on binary rounding.
QString podil(qint64 citatel, qint64 jmenovatel, int desetin, int sirka = 0);

// The row label of a month: a space, the month as two digits, ".", the year: " 03.2001".
QString popisMesice(int rok, int mesic);

// A number as the mask "##.#": one decimal at most, no leading or trailing zero ("12.3",
// ".5", "3"; 0 gives an empty text).
QString maskaStran(double x);

} // namespace results
