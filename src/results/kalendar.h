#pragma once

#include <QDate>
#include <QSize>

#include <vector>

class QPainter;

// The calendar of view 11: months across, days down, each day without activity of the year
// filled red.
namespace results {

void kresliKalendar(QPainter &p, QSize plocha, int skala, int rok, const std::vector<QDate> &bezAktivity);

} // namespace results
