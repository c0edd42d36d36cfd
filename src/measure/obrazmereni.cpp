/*
 * Prepares the pictures and pixel rasters that measuring works on. pripravObrazek settles the size
 * on which every later pixel position depends, upravObrazek makes a recoloured copy of the same
 * size, and kresliViditelne and vyrez take out parts for showing. The area raster is a separate
 * path: tahni blackens squares in it and spoctiPlochu counts the result, so overlapping strokes
 * count once.
 */
#include "obrazmereni.h"

#include <QPainter>

#include <cmath>

namespace measure {

Pripraveny pripravObrazek(const QImage &nacteny, int sirkaKlienta)
{
    Pripraveny p;
    QImage o = nacteny.convertToFormat(QImage::Format_RGB888);
    if (o.isNull())
        return p;
    if (o.width() > nejvetsiSirka) {
        const int vyska = std::max(1, data::zaokrouhli(o.height() * double(nejvetsiSirka) / o.width()));
        o = o.scaled(nejvetsiSirka, vyska, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    p.sirkaPoZmenseni = o.width();
    // With sirkaKlienta 1000 a picture 979 pixels wide is enlarged and one of 980 is kept.
    if (sirkaKlienta > 0 && o.width() < sirkaKlienta - 20) {
        const qint64 vyska = std::max<qint64>(1, qint64(o.height()) * sirkaKlienta / o.width());
        if (vyska * sirkaKlienta <= nejviceBoduZvetseni)
            o = o.scaled(sirkaKlienta, int(vyska), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    p.obrazek = o.convertToFormat(QImage::Format_RGB888);
    return p;
}

QImage upravObrazek(const QImage &puvodni, const Tabulka256 &tabulka)
{
    QImage u(puvodni.size(), QImage::Format_RGB888);
    // The loop below takes three bytes per pixel, so any other format gives a null image.
    if (u.isNull() || puvodni.format() != QImage::Format_RGB888)
        return {};
    const int bajtu = puvodni.width() * 3;
    for (int y = 0; y < puvodni.height(); ++y) {
        const uchar *z = puvodni.constScanLine(y);
        uchar *d = u.scanLine(y);
        for (int i = 0; i < bajtu; ++i)
            d[i] = tabulka[z[i]];
    }
    return u;
}

void kresliViditelne(QPainter &p, const QImage &obrazek, double faktor, QPointF posun, QSize velikost)
{
    // Dividing by the zoom gives picture pixels: faktor 2 and posun.x() 100 start the source at
    // column 50, drawn at view position 0.
    const QRectF zdroj = QRectF(posun / faktor, QSizeF(velikost) / faktor).intersected(QRectF(obrazek.rect()));
    if (!zdroj.isEmpty())
        p.drawImage(QRectF(zdroj.topLeft() * faktor - posun, zdroj.size() * faktor), obrazek, zdroj);
}

QImage vyrez(const QImage &obrazek, QPointF stred, QPoint posun)
{
    QImage v(velikostVyrezu, QImage::Format_RGB888);
    v.fill(Qt::white);
    const QPoint roh(int(std::lround(stred.x())) - posun.x() - 200, int(std::lround(stred.y())) - posun.y() - 171);
    QPainter p(&v);
    p.drawImage(QPoint(0, 0), obrazek, QRect(roh, velikostVyrezu));
    return v;
}

QImage rastrPlochy()
{
    QImage r(stranaRastru, stranaRastru, QImage::Format_Grayscale8);
    r.fill(255);
    return r;
}

QRect stopaStetce(QPoint bod, int strana)
{
    return {bod.x() - strana / 2, bod.y() - strana / 2, strana, strana};
}

void tahni(QImage &rastr, QPoint bod, int strana)
{
    // Clipping keeps the writes inside the raster; a stroke wholly outside gives an empty
    // rectangle and no loop pass.
    const QRect r = stopaStetce(bod, strana).intersected(QRect(QPoint(0, 0), vyrezNaOkne));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar *radek = rastr.scanLine(y);
        for (int x = r.left(); x <= r.right(); ++x)
            radek[x] = 0;
    }
}

qint64 spoctiPlochu(const QImage &rastr)
{
    qint64 n = 0;
    for (int y = 1; y < std::min(rastr.height(), stranaRastru); ++y) {
        const uchar *radek = rastr.constScanLine(y);
        for (int x = 1; x < std::min(rastr.width(), stranaRastru); ++x)
            n += radek[x] != 255;
    }
    return n;
}

} // namespace measure
