#pragma once

#include "statistika.h"

#include "main/stranky.h"

#include <QSize>
#include <QString>

class QPainter;

// The printed pages of the view "Koeficient k": its table in boxed cells under a title, the
// header row on every page.
namespace results {

// Rows of the table (the header not counted) on pages of that size.
app::RozvrhTisku rozvrhTiskuK(const Tabulka &t, QSize strana);

// Page n (from 0) of the table; titul heads the first line.
void kresliStranuK(QPainter &p, const Tabulka &t, const QString &titul, QSize strana, int n);

} // namespace results
