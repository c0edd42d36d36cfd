/*
 * Draws small tool-bar pictures and a larger icon with QPainter instead of loading image files.
 * obrazek and obrazek4 start from a white image, turn antialiasing on and hand the painter to
 * kresli or kresli4, which pick a drawing by index and compose it from the shape helpers. Later
 * shapes cover earlier ones and helpers leave their pen and brush set in the painter, so the order
 * of calls within a picture matters. Coordinates are those of one 20 x 20 cell; obrazek4 moves the
 * origin for each of its four cells.
 */
#include "obrazky.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace app {

namespace {

const QColor tmava(30, 40, 60);
const QColor slunce(250, 200, 60);
const QColor skvrna(70, 40, 20);
const QColor fakule(240, 150, 20);
const QColor modra(40, 90, 200);
const QColor cervena(200, 40, 40);
const QColor zelena(30, 150, 60);

// With the default r the outline runs on half pixels, so a pen of width 1 ends exactly at 2 and
// 18, around the centre (10, 10).
void disk(QPainter &p, QRectF r = {2.5, 2.5, 15, 15})
{
    p.setPen(QPen(tmava, 1));
    p.setBrush(slunce);
    p.drawEllipse(r);
}

// The points are the centres of the dots. The pen is off, since an outline would enlarge dots this
// small.
void tecky(QPainter &p, std::initializer_list<QPointF> body, double polomer = 1.5, QColor barva = skvrna)
{
    p.setPen(Qt::NoPen);
    p.setBrush(barva);
    for (const QPointF &b : body)
        p.drawEllipse(b, polomer, polomer);
}

void cara(QPainter &p, std::initializer_list<QPointF> body, QColor barva = tmava, double sirka = 1.5)
{
    p.setPen(QPen(barva, sirka, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(std::data(body), int(body.size()));
}

void sipka(QPainter &p, QPointF od, QPointF kam, QColor barva = tmava)
{
    cara(p, {od, kam}, barva, 2);
    // smer has unit length for arrows of length 1 or more; the lower bound of 1 keeps a
    // zero-length arrow from dividing by zero.
    const QPointF smer = (kam - od) / std::max(1.0, QLineF(od, kam).length());
    const QPointF kolmo(-smer.y(), smer.x());
    p.setPen(Qt::NoPen);
    p.setBrush(barva);
    // The tip lies 2 beyond kam and the base corners 3 behind it, 3 to each side: for {3, 10} to
    // {13, 10} they are (15, 10), (10, 13) and (10, 7). Leave room for the tip when choosing kam.
    const QPointF hrot[3] = {kam + smer * 2, kam - smer * 3 + kolmo * 3, kam - smer * 3 - kolmo * 3};
    p.drawPolygon(hrot, 3);
}

void text(QPainter &p, const QRectF &r, const QString &t, QColor barva = tmava, int pixely = 9)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the letters equally high whatever the resolution of the image or
    // screen.
    f.setPixelSize(pixely);
    f.setBold(true);
    p.setFont(f);
    p.setPen(barva);
    p.drawText(r, Qt::AlignCenter, t);
}

void sloupky(QPainter &p, std::initializer_list<int> vysky, QColor barva = modra)
{
    p.setPen(Qt::NoPen);
    p.setBrush(barva);
    double x = 3;
    for (const int v : vysky) {
        p.drawRect(QRectF(x, 17 - v, 2.5, v));
        x += 3.5;
    }
    cara(p, {{2, 17.5}, {18, 17.5}}, tmava, 1);
}

// A positive posun moves the whole curve down, since y grows downwards; different offsets keep
// several curves in one picture apart.
void krivka(QPainter &p, QColor barva, double posun = 0)
{
    QPainterPath c(QPointF(2, 14 + posun));
    c.cubicTo(QPointF(7, 2 + posun), QPointF(12, 18 + posun), QPointF(18, 5 + posun));
    p.setPen(QPen(barva, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(c);
}

// Replaces the painter's pen and brush through tecky and cara, so a frame or background in another
// colour has to be drawn before the call, as cases 22 and 24 of kresli do.
void motyl(QPainter &p)
{
    tecky(p, {{4, 7}, {6, 6}, {8, 8}, {10, 7}, {13, 9}, {15, 9}, {4, 13}, {7, 14}, {9, 12}, {12, 12}, {14, 11}, {16, 11}},
          1.1);
    cara(p, {{2, 10}, {18, 10}}, tmava, 0.8);
}

void mapa(QPainter &p, QRectF r)
{
    p.setPen(QPen(tmava, 1));
    p.setBrush(QColor(230, 240, 250));
    p.drawRect(r);
    p.setPen(QPen(QColor(150, 160, 180), 0.6));
    // Inner lines fall at the quarters: with left 2.5 and width 15 at 6.25, 10 and 13.75. The next
    // value, 17.5, fails the test because the frame is already there.
    for (double x = r.left() + r.width() / 4; x < r.right(); x += r.width() / 4)
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

void polokoule(QPainter &p, int ktera)
{
    p.setPen(QPen(tmava, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
    p.setBrush(slunce);
    // Qt counts chord angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 0 fills the upper half, for ktera 1; starting at 180 degrees fills the lower half, for
    // other values except 0.
    if (ktera == 0)
        p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
    else
        p.drawChord(QRectF(2.5, 2.5, 15, 15), ktera == 1 ? 0 : 180 * 16, 180 * 16);
}

void tabulka(QPainter &p)
{
    p.setPen(QPen(tmava, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 3.5, 15, 13));
    // Row lines fall at 7.5, 10.5 and 13.5; the next, 16.5, is the bottom edge of the frame.
    for (double y = 7.5; y < 16; y += 3)
        p.drawLine(QPointF(2.5, y), QPointF(17.5, y));
    p.drawLine(QPointF(8.5, 3.5), QPointF(8.5, 16.5));
}

// Cases 0 to 47 match pocetObrazku = 48, so a new picture needs both changed. An index outside
// them, such as the default -1 of Tlacitko::obrazek, draws nothing and leaves the image white.
void kresli(QPainter &p, int i)
{
    switch (i) {
    case 0: disk(p); cara(p, {{10, 6}, {10, 14}}); cara(p, {{6, 10}, {14, 10}}); break;
    case 1: disk(p); text(p, {0, 0, 20, 20}, QStringLiteral("!"), cervena, 12); break;
    case 2:
        p.setPen(QPen(tmava, 1)); p.setBrush(modra); p.drawRect(QRectF(3.5, 3.5, 13, 13));
        p.setBrush(Qt::white); p.drawRect(QRectF(6.5, 3.5, 7, 5)); p.drawRect(QRectF(5.5, 11.5, 9, 5));
        break;
    case 3: sipka(p, {3, 10}, {13, 10}); cara(p, {{16, 4}, {16, 16}}, tmava, 2); break;
    case 4: motyl(p); break;
    case 5: sloupky(p, {6, 11, 8, 13}); break;
    case 6: krivka(p, modra); break;
    case 7: krivka(p, modra, -2); krivka(p, cervena, 2); break;
    case 8: mapa(p, {2.5, 4.5, 15, 11}); tecky(p, {{7, 8}, {12, 12}}, 1.2); break;
    case 9: tabulka(p); break;
    case 10: cara(p, {{10, 2}, {10, 18}}); cara(p, {{2, 10}, {18, 10}}); text(p, {10, 0, 10, 10}, QStringLiteral("N"), cervena, 8); break;
    case 11: disk(p); tecky(p, {{7, 8}, {13, 12}}); cara(p, {{7, 8}, {13, 12}}, cervena, 1); break;
    case 12: sipka(p, {2, 10}, {7, 10}); sipka(p, {18, 10}, {13, 10}); break;
    case 13: sipka(p, {8, 10}, {3, 10}); sipka(p, {12, 10}, {17, 10}); break;
    case 14: sipka(p, {10, 17}, {10, 5}); break;
    case 15: sipka(p, {10, 3}, {10, 15}); break;
    case 16:
        p.setPen(QPen(tmava, 0.8)); p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 4.5, 7, 6)); p.drawRect(QRectF(10.5, 9.5, 7, 6));
        tecky(p, {{5, 7}, {7, 8}, {13, 12}, {15, 13}}, 1.2);
        break;
    case 17: tecky(p, {{5, 7}, {9, 6}, {13, 8}, {6, 13}, {10, 14}, {14, 12}}, 1.8, fakule); break;
    case 18: tecky(p, {{5, 7}, {13, 8}, {10, 14}}, 1.8, fakule); tecky(p, {{9, 6}, {6, 13}, {14, 12}}, 1.3); break;
    case 19: tecky(p, {{7, 10}, {13, 10}}, 2, fakule); cara(p, {{3, 5}, {3, 15}}); cara(p, {{17, 5}, {17, 15}}); break;
    case 20: sloupky(p, {4, 9, 13, 7}, skvrna); break;
    case 21: sloupky(p, {4, 9, 13, 7}, skvrna); krivka(p, cervena); break;
    case 22: p.setPen(QPen(cervena, 1.5)); p.setBrush(Qt::NoBrush); p.drawEllipse(QRectF(4, 5, 12, 10)); motyl(p); break;
    case 23:
        p.setPen(QPen(cervena, 1.2)); p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 3, 8, 6)); p.drawEllipse(QRectF(10, 11, 8, 6)); p.drawEllipse(QRectF(10, 3, 8, 6));
        break;
    case 24: p.setPen(Qt::NoPen); p.setBrush(QColor(120, 210, 120)); p.drawRect(QRectF(2, 4, 16, 12)); motyl(p); break;
    case 25: text(p, {0, 0, 20, 20}, QStringLiteral("gs"), tmava, 9); break;
    case 26: krivka(p, modra, -3); krivka(p, cervena, 0); krivka(p, zelena, 3); break;
    case 27: polokoule(p, 0); break;
    case 28: polokoule(p, 1); break;
    case 29: polokoule(p, 2); break;
    case 30:
        cara(p, {{4, 2}, {4, 18}});
        // Ticks at y 4, 8, 12 and 16. The casts are needed because a braced int would be a
        // narrowing conversion to the double of QPointF.
        for (int y = 4; y <= 16; y += 4)
            cara(p, {{4, double(y)}, {8, double(y)}}, tmava, 1);
        krivka(p, modra);
        break;
    case 31: {
        p.setPen(QPen(modra, 2)); p.setBrush(Qt::NoBrush);
        // The arc runs anticlockwise from 60 degrees over 280 to 340, leaving a gap of 80 degrees
        // on the right. The arrow sits near its start and points clockwise into that gap.
        p.drawArc(QRectF(4, 4, 12, 12), 60 * 16, 280 * 16);
        sipka(p, {13, 4}, {15, 6}, modra);
        break;
    }
    case 32: mapa(p, {1.5, 6.5, 17, 7}); break;
    case 33: mapa(p, {5.5, 1.5, 9, 17}); break;
    case 34: mapa(p, {2.5, 2.5, 15, 7}); mapa(p, {2.5, 10.5, 15, 7}); break;
    case 35: p.setPen(Qt::NoPen); p.setBrush(QColor(120, 210, 120)); p.drawRect(QRectF(2, 9, 16, 8)); krivka(p, zelena, -2); break;
    case 36:
        p.setPen(QPen(modra, 1)); p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 5, 16, 10)); p.drawEllipse(QRectF(5, 7, 10, 6));
        tecky(p, {{10, 10}}, 2, slunce);
        break;
    case 37: mapa(p, {1.5, 1.5, 11, 11}); mapa(p, {7.5, 7.5, 11, 11}); break;
    case 38: sloupky(p, {5, 12, 8, 10}); polokoule(p, 0); break;
    case 39: sloupky(p, {5, 12, 8, 10}); break;
    case 40: sloupky(p, {10, 6, 12, 4}); break;
    case 41: krivka(p, modra); tecky(p, {{10, 10}}, 3, slunce); break;
    case 42: krivka(p, modra); text(p, {0, 0, 10, 10}, QStringLiteral("N"), cervena, 8); break;
    case 43: krivka(p, modra); text(p, {0, 10, 10, 10}, QStringLiteral("S"), cervena, 8); break;
    case 44:
        p.setPen(Qt::NoPen); p.setBrush(modra);
        // The chord takes the upper half of a 14 x 14 circle, y 10 to 17; the lower half would run
        // past the bottom of the cell.
        p.drawEllipse(QRectF(7, 2, 6, 6)); p.drawChord(QRectF(3, 10, 14, 14), 0, 180 * 16);
        break;
    case 45: sloupky(p, {3, 7, 12, 7}, skvrna); break;
    case 46: tecky(p, {{4, 14}, {9, 10}}, 1.2); tecky(p, {{15, 5}}, 2.5); sipka(p, {4, 14}, {12, 7}, cervena); break;
    case 47: tecky(p, {{5, 14}}, 1.2); tecky(p, {{9, 11}}, 2.2); tecky(p, {{14, 7}}, 3.5); break;
    default: break;
    }
}

// The pictures of the four-state buttons: reduce / enlarge, underlay, corona underlay.
void kresli4(QPainter &p, int i)
{
    // Draws a single cell without regard to the state; obrazek4 calls this once per state and adds
    // the differences itself.
    switch (i) {
    case 0: disk(p, {6, 6, 8, 8}); sipka(p, {6, 14}, {4, 16}); sipka(p, {14, 6}, {16, 4}); break;
    case 1: p.setPen(Qt::NoPen); p.setBrush(QColor(180, 200, 230)); p.drawRect(QRectF(2, 4, 16, 12)); motyl(p); break;
    case 2: p.setPen(Qt::NoPen); p.setBrush(QColor(120, 210, 120)); p.drawRect(QRectF(2, 4, 16, 12)); mapa(p, {5.5, 6.5, 9, 7}); break;
    default: break;
    }
}

QImage bilyObrazek(QSize velikost)
{
    // A new QImage has undefined pixels, so it must be filled before anything is drawn on it.
    QImage o(velikost, QImage::Format_RGB32);
    o.fill(Qt::white);
    return o;
}

} // namespace

QImage obrazek(int i)
{
    QImage o = bilyObrazek({20, 20});
    QPainter p(&o);
    p.setRenderHint(QPainter::Antialiasing);
    kresli(p, i);
    return o;
}

QImage obrazek4(int i)
{
    QImage o = bilyObrazek({80, 20});
    QPainter p(&o);
    p.setRenderHint(QPainter::Antialiasing);
    for (int stav = 0; stav < 4; ++stav) {
        // save and restore keep the shifts from adding up: stav 2 must start at x = 40, not at 20
        // + 40 = 60. They also reset pen and brush between cells.
        p.save();
        p.translate(20 * stav, 0);
        // The tint of the pressed and down states is laid first so that the drawing stays on top
        // of it.
        if (stav == 2 || stav == 3)
            p.fillRect(QRectF(0, 0, 20, 20), QColor(215, 225, 235));
        kresli4(p, i);
        p.restore();
    }
    // The first painter has to finish here, because an image takes one active painter at a time
    // and another is opened below.
    p.end();
    // The disabled state is the up state in grey.
    QImage sede = o.copy(20, 0, 20, 20).convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    // The temporary painter ends with this statement, so the image is complete when it is
    // returned.
    QPainter(&o).drawImage(20, 0, sede);
    return o;
}

QImage zvetsenyObrazek(const QImage &obrazek, int skala)
{
    // Multiplying first keeps the integer division useful: skala 125 gives 2500 / 100 = 25, while
    // 125 / 100 would already be 1. Fractions are dropped, so 112 gives 22.
    const int strana = 20 * skala / 100;
    return obrazek.scaled(strana, strana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage zvetsenyObrazek4(const QImage &obrazek, int skala)
{
    // Width and height are cut to whole pixels separately. A multiple of 5 keeps the four cells
    // exactly square, as 150 gives 120 x 30; 112 gives 89 x 22.
    return obrazek.scaled(80 * skala / 100, 20 * skala / 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ikonaProgramu(int strana)
{
    QImage o(strana, strana, QImage::Format_ARGB32_Premultiplied);
    o.fill(Qt::transparent);
    QPainter p(&o);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on a 64 x 64 square and pen widths scale with it; strana 32 gives a
    // factor of 0.5. The divisor 64.0 avoids integer division, which would give 0 there.
    p.scale(strana / 64.0, strana / 64.0);
    QRadialGradient zar(QPointF(32, 32), 30);
    zar.setColorAt(0, QColor(255, 230, 120));
    zar.setColorAt(1, QColor(240, 150, 30));
    p.setPen(QPen(QColor(150, 80, 10), 2));
    p.setBrush(zar);
    // Radius 29 plus half the pen width of 2 reaches 30, which leaves a margin of 2 to the edge of
    // the square.
    p.drawEllipse(QPointF(32, 32), 29, 29);
    p.setPen(QPen(QColor(150, 80, 10, 140), 1.2));
    p.setBrush(Qt::NoBrush);
    // The ellipse spans y 3 to 61 like the disc, so it touches the rim at top and bottom.
    p.drawEllipse(QRectF(20, 3, 24, 58));
    p.drawLine(QPointF(3, 32), QPointF(61, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 10));
    p.drawEllipse(QPointF(22, 22), 4, 3);
    p.drawEllipse(QPointF(28, 24), 2, 2);
    p.drawEllipse(QPointF(40, 42), 3.5, 3);
    return o;
}

} // namespace app
