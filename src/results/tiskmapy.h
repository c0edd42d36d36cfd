#pragma once

#include "statistika.h"

#include "main/stranky.h"

#include <QSize>

class QPainter;

// The printed pages of view 8, the data for the synoptic map per rotation.
namespace results {

// Rows per page and the pages of a range, on a page of the given size in device pixels.
int radkuMapyNaStranu(QSize strana);
app::RozvrhTisku rozvrhMapy(QSize strana, app::RozsahTisku rozsah, const Tabulka &t, int kurzor);
// Page cislo (from 0) of the range.
void kresliStranuMapy(QPainter &p, const Tabulka &t, QSize strana, const app::RozvrhTisku &r, int cislo);

} // namespace results
