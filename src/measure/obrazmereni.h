#pragma once

#include "mereni.h"

#include <QImage>
#include <QPointF>
#include <QRect>

class QPainter;

// The pictures of the measurement windows: the opened drawing brought to the measured size,
// its brightness and contrast, the excerpt of the area window and the area raster.
namespace measure {

inline constexpr int nejvetsiSirka = 2800;
// A narrow picture is enlarged only while it stays within this many pixels: a tall strip
// widened to the window would take gigabytes.
inline constexpr qint64 nejviceBoduZvetseni = qint64(16) << 20;

// The decoded picture as the window measures it: 24-bit colour (grey expanded), reduced
// proportionally to nejvetsiSirka when wider, enlarged to sirkaKlienta when narrower than
// sirkaKlienta − 20 (within nejviceBoduZvetseni). Also gives the width after the reduction (for the starting brightness).
struct Pripraveny {
    QImage obrazek;
    int sirkaPoZmenseni = 0;
};
Pripraveny pripravObrazek(const QImage &nacteny, int sirkaKlienta);

// The picture with every colour byte passed through the table.
QImage upravObrazek(const QImage &puvodni, const Tabulka256 &tabulka);

// The part of obrazek that a view of size velikost shows at the zoom faktor, scrolled by
// posun (view pixels), drawn without scaling anything outside it.
void kresliViditelne(QPainter &p, const QImage &obrazek, double faktor, QPointF posun, QSize velikost);

// The area window's excerpt: 400 × 400 picture pixels from (X0 − 200, Y0 − 171), white
// outside the picture; shown 800 × 800 (vyrezNaOkne), so that every window pixel is the same
// quarter of a picture pixel that the area counts it as.
inline constexpr QSize velikostVyrezu {400, 400};
inline constexpr QSize vyrezNaOkne {800, 800};
QImage vyrez(const QImage &obrazek, QPointF stred, QPoint posun = {});

// The area raster: 800 × 800, 8 bits, white. A stroke is a square of the brush's side centred
// on the pointer, the same square that is shown on the window.
inline constexpr int stranaRastru = 800;
QImage rastrPlochy();
QRect stopaStetce(QPoint bod, int strana);
void tahni(QImage &rastr, QPoint bod, int strana);
// Pixels that are not white in rows and columns 1..799.
qint64 spoctiPlochu(const QImage &rastr);

} // namespace measure
