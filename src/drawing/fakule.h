#pragma once

#include "polygon.h"

#include "data/zaznam.h"

#include <QImage>

#include <vector>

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

// The facular measurement of the pass over all records, on a raster of its own (one per
// thread): one bit a pixel, so that filling, counting and clearing move an eighth of the
// bytes. The part of each row the polygons can have touched (their vertices' boxes, in words
// of 64 pixels) is remembered, so that counting and clearing visit only that instead of the
// whole measured square.
class MereniFakuli
{
public:
    MereniFakuli();
    // The facular area of z measured in rows and columns 30..530 (kresliFakule on the raster,
    // then spoctiBodyFakuli up to 530 gives the same), 0 without facular fields.
    int zmer(const data::TZaznam &z, const KresbaFakuli &k);

private:
    std::vector<quint64> bity_;  // row after row, 9 words of 64 pixels each; pixel x is bit x % 64 of word x / 64
    std::vector<int> od_, do_;   // per row: first and last word to count, od_ > do_ when none
    int prvniRadek_, posledniRadek_;
    PametPolygonu pamet_;
    std::vector<QPoint> body_;
};

} // namespace drawing
