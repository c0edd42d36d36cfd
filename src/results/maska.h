#pragma once

#include <QString>
#include <QStringView>

// Numbers written with the fixed masks of the reports and tables.
namespace results::maska {

// x written with a mask of '0' and '#' placeholders and at most one '.':
// - before the point, each '0' is a digit always written ("000" writes 7 as 007), '#' writes
//   only significant digits ("##" writes 7 as 7, "###.##" writes 0.25 as .25); a larger
//   number takes more digits;
// - after the point, as many decimals as placeholders, rounded half away from zero on the
//   value's 15 significant digits; trailing zeros are dropped up to the last '0' ("###.##"
//   writes 12.50 as 12.5 and 12.00 as 12, "##.00" writes 12 as 12.00); the point goes with
//   the last decimal.
// A value that rounds to zero has no minus sign; a result without any digit is written "0"
// (zero through "##"). Non-finite values are written "?".
QString cislo(double x, QStringView maska);

// text with leading spaces up to sirka characters; a longer text is kept whole.
QString vpravo(const QString &text, int sirka);

// Both at once: the number right-aligned in at least sirka characters.
inline QString cislo(double x, QStringView maska, int sirka) { return vpravo(cislo(x, maska), sirka); }

} // namespace results::maska
