#pragma once

#include "astro/efemeridy.h"
#include "astro/prevody.h"
#include "data/zaznam.h"

#include <QByteArray>
#include <QColor>

class QPainter;

// The disk drawing of one daily record: text block, solar disk with the day's grid,
// facular fields, sunspot groups and the group table. One routine serves the window, the
// pictures and the printer; it paints in the pixels of the painter's coordinate system.
namespace drawing {

struct VolbyKresby {
    quint16 meritko = 14;        // S: a logical unit is S / 16 pixels
    int orientaceZV = 1;         // −1 mirrors left–right
    int orientaceSJ = 1;         // −1 mirrors top–bottom
    bool ovaly = true;           // the ovals joining groups to their first auxiliary spot
    bool tisk = false;           // printing mark: a white disk for print and bitmaps
    bool fakuleJenDoRastru = false;  // facular screen suppression mark: polygons measured, not shown
    int posunH = 0;              // horizontal scroll position; it shifts the facular polygons only
    const QByteArray *magneto = nullptr;  // a magnetosphere day file to overlay once, or none
};

struct VysledekKresby {
    // True when the record has facular fields: plochaFakuli is then the measured area the
    // window stores with zapisPlochuFakuli into the selected stored record (never into the
    // shown working copy). Pictures and prints leave it unused.
    bool zmereno = false;
    int plochaFakuli = 0;
};

// Paints record z. The background is the caller's (white in the window and the pictures).
// Changes nothing but the painter's target.
VysledekKresby kresliZakres(QPainter &p, const data::TZaznam &z, const VolbyKresby &v);

// The paint steps, in the order kresliZakres runs them.
void kresliDisk(QPainter &p, const data::TZaznam &z, const astro::Efemeridy &e,
                const data::TSouhrn &souhrn, int plochaFakuli, const VolbyKresby &v);
void kresliMagneto(QPainter &p, const QByteArray &data, const data::TZaznam &z,
                   const astro::Efemeridy &e, const VolbyKresby &v);
void kresliSkupiny(QPainter &p, const data::TZaznam &z, const astro::PolohySkupin &polohy,
                   const astro::Efemeridy &e, const VolbyKresby &v);

// Colour of a group by the Zürich class, the first letter of its type (case-sensitive):
// A..H as the observers' table; J teal RGB(0, 160, 160); anything else, an empty type
// included, dark grey RGB(90, 90, 90).
QColor barvyTypu(QByteArrayView typ);

} // namespace drawing
