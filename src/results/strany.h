#pragma once

#include "cvzprava.h"
#include "pristroj.h"
#include "sidczprava.h"
#include "vlastni.h"

#include <QSize>

class QPainter;

// The result pages of the own results, the SIDC certificate and the CV report, painted on
// any painter at the positions the observatory's printed forms have: one routine each for
// the window, a picture and the printer. They only draw.
namespace results {

// Column positions 0..31 of the protocol page for a client width in pixels.
std::array<int, 32> sloupce(int sirka);

// The protocol page at zoom lupa (positions x × lupa div 8 pixels), its columns spread over
// the width sirka.
void kresliProtokol(QPainter &p, const StranaProtokolu &s, const Pristroj &pristroj, int lupa, int sirka);

// The certificate at V pixels per unit, scrolled down by posun units (0 on paper).
void kresliCertifikat(QPainter &p, const Certifikat &c, const Pristroj &pristroj, int V, int posun);

// The printed table on a page of the given size in pixels; the page holds both halves.
void kresliTiskProtokolu(QPainter &p, const Protokol &t, Mesic m, QSize stranka);

// The printed CV page.
void kresliTiskCv(QPainter &p, const RadkyCv &r, const Popis &popis, Mesic m, QSize stranka);

} // namespace results
