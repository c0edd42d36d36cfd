#pragma once

#include "data/zaznam.h"

#include <QImage>

class QPainter;

// The facular fields: pink polygons on the drawing and black ones on the 8-bit raster whose
// pixels give the measured facular area.
namespace drawing {

// 532 × 532 pixels, 8 bits, all white (255 = empty). One pixel is one logical unit.
QImage rastrFakuli();

struct KresbaFakuli {
    quint16 meritko = 14;
    int orientaceZV = 1;
    int orientaceSJ = 1;
    int posunH = 0;  // horizontal scroll position of the window, logical units
};

// Draws the facular polygons of z unscaled in black on the raster and, when obrazovka is
// given, scaled in pink on it (then leaves it with a white brush and a black pen).
void kresliFakule(QPainter *obrazovka, QImage &rastr, const data::TZaznam &z, const KresbaFakuli &k);

// Counts the pixels of the raster that are not white in rows and columns 30..posledni and
// makes them white again. The drawing counts up to 529, the pass over all records up to 530.
int spoctiBodyFakuli(QImage &rastr, int posledni);

// The facular area of z as the pass over all records measures it (rows and columns 30..530),
// 0 without facular fields. Pixels outside that square may stay black; they are never counted.
int zmerFakuleZaznamu(QImage &rastr, const data::TZaznam &z, const KresbaFakuli &k);

} // namespace drawing
