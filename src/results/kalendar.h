#pragma once

#include "ui/pismagrafu.h"

#include <QDate>
#include <QSize>

#include <vector>

class QPainter;

// The calendar of view 11: months across, days down, each day without activity of the year
// filled red.
namespace results {

// The month names over the columns, in the program's language, with their boxes: each name
// inside its own column, the text in bold Arial of the label's pismo pixels. kresliKalendar
// writes exactly these.
std::vector<ui::StitekGrafu> nazvyKalendare(QSize plocha, int skala);
void kresliKalendar(QPainter &p, QSize plocha, int skala, int rok, const std::vector<QDate> &bezAktivity);

} // namespace results
