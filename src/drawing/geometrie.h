#pragma once

#include "astro/efemeridy.h"
#include "data/zaznam.h"

#include <QPoint>

#include <array>
#include <vector>

// Geometry of the disk drawing in its logical frame: 800 units wide, the disk centred at
// (280, 280) with a radius of 250 units (2 units per millimetre of a 125-mm drawing).
namespace drawing {

inline constexpr int stredDisku = 280;
inline constexpr int polomerDisku = 250;

// The scale S of a window ClientWidth pixels wide: 14/800 after creation and resizes,
// 16/800 after the enlarge/shrink switch (then one logical unit is one pixel at width 800).
quint16 meritko(int sirkaKlienta, bool zvetseno);

// A logical coordinate or length in pixels: floor(a × S / 16).
int naPixely(int a, quint16 S);
QPoint naPixely(QPoint a, quint16 S);

// The point size set for a nominal font size n: floor(n × (S + 1) / 16).
int velikostPisma(int n, quint16 S);

// Logical position of a packed vertex or auxiliary spot (degrees × 128 + millimetres).
QPoint polohaVrcholu(quint16 slovo, int orientaceZV, int orientaceSJ);

// The polygon of a facular field in logical units: vertices 1 and 2 always, 3..6 up to the
// last one with a non-zero distance. An empty vertex between non-empty ones is left out, so
// the previous vertex stands in its place.
std::vector<QPoint> vrcholyFakule(const data::TFakule &f, int orientaceZV, int orientaceSJ);
// The same into body, whose memory is reused.
void vrcholyFakule(const data::TFakule &f, int orientaceZV, int orientaceSJ, std::vector<QPoint> &body);

// Polylines of the heliographic grid in logical units for the day's B0 and P: the parallel
// of latitude beta (degrees) from −90° to +90° of central-meridian distance, rounded.
std::vector<QPoint> rovnobezka(int beta, const astro::Efemeridy &e, int orientaceZV, int orientaceSJ);
// The Carrington 0° meridian, latitudes −83°..+83°, truncated; empty when cos L0 ≤ 0
// (the meridian is on the far side).
std::vector<QPoint> nultyPolednik(const astro::Efemeridy &e, int orientaceZV, int orientaceSJ);

// The group oval: 13 points of an oval 100 units long and 42 wide, last point = first.
inline constexpr std::array<QPoint, 13> sablonaOvalu = {{
    {0, 0}, {5, 10}, {22, 16}, {50, 21}, {78, 16}, {90, 10}, {100, 0},
    {90, -10}, {78, -16}, {50, -21}, {22, -16}, {5, -10}, {0, 0},
}};
using Oval = std::array<QPoint, 13>;
// The template stretched from the start point a to the end point b, in pixels.
Oval ovalSkupiny(QPoint a, QPoint b);

// Facular area of a raster pixel count: round(count × 4.533), one pixel being 0.25 mm² of
// a 125-mm drawing.
int plochaZBodu(int pocet);
// Stores a facular area as decimal digits into plochaFakuli of a record.
void zapisPlochuFakuli(data::TZaznam &z, int plocha);

} // namespace drawing
