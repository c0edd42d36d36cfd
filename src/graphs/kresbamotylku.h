#pragma once

#include "graphs/podkladmotylku.h"

#include "astro/motylek.h"

#include <QPainter>
#include <QSize>

// The butterfly diagram painted on any device: the window, its picture, the printed page
// and helvarek-export all go through kresliMotylek.
namespace graphs {

enum class Zobrazeni { Skvrny = 1, Fakule = 2, SkvrnyAFakule = 3 };

struct VolbyMotylku {
    int vyskaStupne = 3;   // pixels per degree of latitude, 1..9
    int sirkaRotace = 1;   // pixels per rotation: 1, 2, 4, 8, 16
    Zobrazeni zobrazeni = Zobrazeni::Skvrny;
    bool sloupceFakuli = false;  // facular fields as bars instead of lines
    int posunRovniku = 0;        // the equator below the middle of the canvas, pixels
    int H = 0;                   // horizontal scroll position
    bool podkreslit = true;      // the groups and faculae themselves
    bool doplnkova = false;      // the supplementary data (drawn only when present)
    bool korona = false;         // the corona underlay
    bool vysky = false;          // mean latitudes per rotation
    bool vyhlazene = false;      // their smoothed course
    bool hranice = false;        // the yearly envelopes
    bool vse = false;            // all three of them
    int pismo = 11;              // font height of the labels, pixels
};

struct DataMotylku {
    const astro::Motylek &tabulky;
    const PodkladMotylku &podklad;
};

// The rotation drawn at x = 50: 1100 under the corona, 1200 with the supplementary data,
// otherwise the first record's rotation rounded down to a hundred.
int zakladniRotace(const PodkladMotylku &p, const VolbyMotylku &v);

// Width of the scrolled area in pixels: sirkaRotace × 1000 + 1000, and far enough for the
// last rotation of the data (and of the corona under it).
int rozsahPosuvu(const PodkladMotylku &p, const VolbyMotylku &v);

// The whole diagram on a canvas of that size, white below; only the columns in view are drawn.
void kresliMotylek(QPainter &p, QSize platno, const DataMotylku &m, const VolbyMotylku &v);

// The latitude labels "90" … "-90" at x = 30 of the canvas, whatever the scroll position.
void kresliStupnici(QPainter &p, QSize platno, const VolbyMotylku &v);

// Font height of the canvas labels at the interface scale, pixels.
int pismoMotylku(int skala);

} // namespace graphs
