#pragma once

#include "cvzprava.h"
#include "pristroj.h"
#include "sidczprava.h"
#include "vlastni.h"

#include <QFont>
#include <QRect>
#include <QSize>

#include <vector>

class QPaintDevice;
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

// A text placed on a page: it stands at the rectangle's top left in the font, narrowed to the
// rectangle's width when it is longer; the rectangle is as high as the font's line.
struct Popisek {
    QRect obdelnik;
    QString text;
    QFont pismo;
};
void kresliPopisky(QPainter &p, const std::vector<Popisek> &popisky);

// The certificate's texts at V pixels per unit, scrolled down by posun units, measured for
// the device: each within its cell or before the next label, so none runs into another.
std::vector<Popisek> rozvrhCertifikatu(const Certifikat &c, const Pristroj &pristroj, int V, int posun,
                                       const QPaintDevice *zarizeni);
// The certificate at V pixels per unit, scrolled down by posun units (0 on paper).
void kresliCertifikat(QPainter &p, const Certifikat &c, const Pristroj &pristroj, int V, int posun);

// The printed table on a page of the given size in pixels; the page holds both halves.
void kresliTiskProtokolu(QPainter &p, const Protokol &t, Mesic m, QSize stranka);

// The printed CV page.
void kresliTiskCv(QPainter &p, const RadkyCv &r, const Popis &popis, Mesic m, QSize stranka);

} // namespace results
