/*
 * Paints the rotation maps, the overviews of many rotations, the corona graphs and the
 * magnetosphere pictures with a QPainter, from models that are already computed. The meritko
 * functions turn a window size into an integer scale, which the painting functions then use to
 * convert map units to pixels. Layers are painted from the bottom up, so the order of calls
 * decides what stays visible. The helpers leave their pen, brush and font set in the painter, and
 * each later step sets what it needs again.
 */
#include "kresbamapy.h"

#include "data/atomicfile.h"
#include "drawing/geometrie.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace maps {

namespace {

constexpr double pi = 3.14159265358979323846;
// A rotation picture is a bitmap of a few hundred pixels each way.
constexpr qint64 nejvetsiObrazek = qint64(64) << 20;
// Map units across the rotation map: the frame to 740 and the last longitude label after it.
constexpr int sirkaMapy = 760;

// "Serifa BT" and "Ms sans Serif" with the stand-ins the drawing uses on Debian.
QFont pismo(bool serifa, int pixelu)
{
    // The families are tried in order, so the later names serve where the first is not installed.
    QFont f;
    if (serifa)
        f.setFamilies({QStringLiteral("Serifa BT"), QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("DejaVu Serif")});
    else
        f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    // Qt wants a pixel size above zero, and small scales round down to it: 11 * 1 / 16 is 0 and
    // becomes 1.
    f.setPixelSize(std::max(1, pixelu));
    f.setKerning(false);
    return f;
}

// Text with its top-left corner at (x, y).
void text(QPainter &p, int x, int y, const QString &t)
{
    // drawText takes the baseline, so the ascent of the painter's current font is added; the font
    // has to be set before the call.
    p.drawText(x, y + p.fontMetrics().ascent(), t);
}

// Circle of radius r around s. The pen and brush stay set afterwards, so a caller that goes on to
// draw a rectangle has to set its own again.
void kruh(QPainter &p, QPoint s, int r, QColor vypln, QColor obrys)
{
    p.setPen(obrys);
    p.setBrush(vypln);
    p.drawEllipse(QRect(s.x() - r, s.y() - r, 2 * r, 2 * r));
}

// The outline takes the colour of the fill, so no separate rim shows.
void plnyKruh(QPainter &p, QPoint s, int r, QColor barva)
{
    kruh(p, s, r, barva, barva);
}

// Map units of the rotation map to pixels.
struct Mapa {
    // Scale in sixteenths of a pixel per map unit: at 16 one unit is one pixel, at 24 one and a
    // half.
    int a;
    // Cuts the fraction off instead of rounding. Whatever must line up with the map has to go
    // through the same conversion.
    int px(double v) const { return int(v * a / 16); }
    // Longitude grows to the left, two units a degree: L = 360 falls on unit 20 and L = 0 on 740.
    // Latitude 90 falls on unit 40 and -90 on 400, which are the edges of the frame.
    QPoint bod(double L, double b) const { return {px(740 - 2 * L), px(220 - 2 * b)}; }
};

// 3 is a minimum width, so "-12.5" is not shortened.
QString jednoMisto(double v)
{
    return QStringLiteral("%1").arg(v, 3, 'f', 1);
}

// Fills the frame with 36 by 36 cells, each 20 units wide. Rows start 10 units apart but are 20
// high, so each row is half painted over by the next. The last one reaches from 390 to 410, past
// the frame's edge at 400, and kresliRam covers that.
void kresliKoronuPodMapou(QPainter &p, const Mapa &m, const BunkyKorony &b)
{
    p.setPen(Qt::NoPen);
    for (int i = 1; i <= 36; ++i)
        for (int j = 1; j <= 36; ++j) {
            // The cell value is the green part of the colour: 255 gives white and 0 full magenta.
            p.setBrush(QColor(255, b[size_t(i - 1)][size_t(j - 1)], 255));
            // Width and height are taken as differences of converted edges, so neighbouring cells
            // meet without gaps when the scale does not divide evenly.
            const int x = m.px(20 * i), y = m.px(10 * j + 30);
            p.drawRect(QRect(x, y, m.px(20 * i + 20) - x, m.px(10 * j + 50) - y));
        }
}

// Pixel of a magnetosphere point: x = (760a − 2aL − 20a) div 16, y = (220a − 2ab) div 16.
QPoint bodMagnetosfery(const BodMagnetosfery &b, int a)
{
    // 760 - 20 is 740, so this is the projection of Mapa::bod and the points fit the grid. At a =
    // 16, L = 90 and b = 10 give x = 560 and y = 200.
    return {int((760 * a - 2 * a * double(b.L) - 20 * a) / 16), int((220 * a - 2 * a * double(b.b)) / 16)};
}

// Lines every 20 units, that is every 10 degrees: 19 parallels from 90 to -90 and 37 meridians
// from 360 to 0.
void kresliSit(QPainter &p, const Mapa &m)
{
    p.setPen(QColor(200, 200, 200));
    for (int i = 2; i <= 20; ++i)
        p.drawLine(m.px(20), m.px(20 * i), m.px(740), m.px(20 * i));
    for (int i = 1; i <= 37; ++i)
        p.drawLine(m.px(20 * i), m.px(40), m.px(20 * i), m.px(400));
}

void popisSite(QPainter &p, const Mapa &m)
{
    p.setPen(Qt::black);
    p.setFont(pismo(false, 11 * m.a / 16));
    // i = 2 labels 90 and i = 20 labels -90; the 5 units taken off bring the middle of the text
    // near its line.
    for (int i = 2; i <= 20; ++i)
        text(p, m.px(4), m.px(20 * i - 5), QString::number(110 - 10 * i));
    const char *delky[] = {"270", "180", "90", "0"};
    // Each label starts 8 units left of its meridian: for 270 at unit 192, with the line at 200.
    for (int i = 1; i <= 4; ++i)
        text(p, m.px(180 * i + 12), m.px(401), QString::fromLatin1(delky[i - 1]));
    // 360 at the frame's left edge, right of the latitude label -90 beside it.
    text(p, m.px(24), m.px(401), QStringLiteral("360"));
}

// Areas and centres are switched separately, and a facula without a polygon can still show its
// centre. The centres come in a second step so that no area covers them; their radius is 5 pixels
// at any scale.
void kresliFakule(QPainter &p, const Mapa &m, const ModelMapy &model, const VolbyMapy &v)
{
    if (v.fakule) {
        p.setPen(QColor(255, 200, 200));
        p.setBrush(QColor(255, 200, 200));
        for (const FakuleMapy &f : model.fakule) {
            if (!f.polygon)
                continue;
            QPolygon poly;
            for (const QPointF &b : f.vrcholy)
                poly << m.bod(b.x(), b.y());
            p.drawPolygon(poly);
        }
    }
    if (v.stredyFakuli)
        for (const FakuleMapy &f : model.fakule)
            plnyKruh(p, m.bod(f.stred.x(), f.stred.y()), 5, QColor(255, 20, 20));
}

// Paints each group from the bottom up: oval, the two auxiliary spots, then the group's own spot,
// which would otherwise vanish under the oval.
void kresliSkupiny(QPainter &p, const Mapa &m, const ModelMapy &model, const VolbyMapy &v)
{
    for (const SkupinaMapy &s : model.skupiny) {
        const QPoint c = m.bod(s.L, s.b);
        if (v.ovaly) {
            const Pomocna &p1 = s.pomocne[0];
            if (p1.je) {
                const QPoint b = m.bod(p1.L, p1.b);
                // Two points on either side of the 0/360 edge lie almost a map's width apart, and
                // an oval between them would cross the whole picture: at a = 16, L = 1 and L = 359
                // are 716 pixels apart. Beyond 100 pixels both the oval and this spot are left
                // out; the second spot does not depend on it.
                if (std::abs(b.x() - c.x()) <= 100) {
                    const drawing::Oval o = drawing::ovalSkupiny(c, b);
                    p.setPen(QColor(130, 130, 130));
                    p.setBrush(QColor(130, 130, 130));
                    p.drawPolygon(o.data(), int(o.size()));
                    plnyKruh(p, b, polomerMapy(p1.odmocniny, m.a) * v.nasobek, QColor(150, 150, 255));
                }
            }
            const Pomocna &p2 = s.pomocne[1];
            if (p2.je)
                plnyKruh(p, m.bod(p2.L, p2.b), polomerMapy(p2.odmocniny, m.a) * v.nasobek, QColor(0, 230, 150));
        }
        plnyKruh(p, c, polomerMapy(s.odmocniny, m.a) * v.nasobek, Qt::black);
    }
}

// Writes latitude and, 12 units lower, longitude of each group below the map, in the order given
// by podleDelky.
void kresliTabulku(QPainter &p, const Mapa &m, const ModelMapy &model, QSize velikost)
{
    p.setPen(Qt::black);
    p.setFont(pismo(velikost.width() < 1000, 8 * m.a / 16));
    const std::vector<const SkupinaMapy *> poradi = podleDelky(model);
    for (size_t n = 0; n < poradi.size(); ++n) {
        // 24 groups to a row: the 25th has n = 24, which gives row 2 and column 1, at unit 451
        // instead of 421. Column 1 also brings the row's letters.
        const int c = int(n / 24) + 1;
        const int q = int(n % 24) + 1;
        if (q == 1) {
            text(p, m.px(10), m.px(391 + 30 * c), QStringLiteral("b"));
            text(p, m.px(10), m.px(391 + 30 * c + 12), QStringLiteral("l"));
        }
        text(p, m.px(30 * q - 5), m.px(391 + 30 * c), jednoMisto(poradi[n]->b));
        text(p, m.px(30 * q - 5), m.px(391 + 30 * c + 12), jednoMisto(poradi[n]->L));
    }
}

// White bands over what runs past the frame, then the frame's texts.
void kresliRam(QPainter &p, const Mapa &m, const ModelMapy &model, QSize velikost)
{
    // Has to run after the map layers, since the bands cut off what they paint outside the frame,
    // and before its own texts, which stand on the bands.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(0, 0, velikost.width(), m.px(40));
    p.drawRect(0, 0, m.px(20), m.px(415));
    // One pixel further, here and in the bottom band, keeps the frame's lines at 740 and 400
    // uncovered. The excess width runs off the picture and is clipped.
    p.drawRect(m.px(740) + 1, 0, velikost.width(), m.px(415));
    p.drawRect(0, m.px(400) + 1, velikost.width(), m.px(415) - m.px(400));
    p.setPen(Qt::black);
    p.setFont(pismo(false, 15 * m.a / 16));
    // The picture names its rotation and dates itself, not only the window's caption.
    const DatyRotace d = datyRotace(model.R);
    text(p, 10, 10,
         QCoreApplication::translate("maps::TForm7", "Číslo rotace  %1     %2 - %3").arg(model.R).arg(data::textData(d.prvni), data::textData(d.posledni)));
    popisSite(p, m);
}

} // namespace

// One opaque pixel for each point on a transparent ground, so what lies below shows between them.
// Where several points fall on one pixel, the last one stays.
QImage obrazekMagnetosfery(const VrstvaMagnetosfery &v, int a, QSize velikost)
{
    QImage obr(velikost, QImage::Format_ARGB32);
    obr.fill(Qt::transparent);
    for (const BodMagnetosfery &b : v.body) {
        const QPoint x = bodMagnetosfery(b, a);
        // The pixel is written straight into the image memory below, so a point outside has to be
        // dropped here. An empty size makes a null image, whose rectangle contains no point.
        if (!obr.rect().contains(x))
            continue;
        const auto c = barvaMagnetosfery(b.v);
        // Format_ARGB32 stores a pixel as one QRgb, which this cast relies on; another format
        // would need another way of writing.
        reinterpret_cast<QRgb *>(obr.scanLine(x.y()))[x.x()] = qRgb(c[0], c[1], c[2]);
    }
    return obr;
}

// Gives a null image when the file cannot be read, is empty or does not decode; kresliMapuOtocky
// passes over such a picture.
QImage nactiObrazekMagnetosfery(const QString &adresar, int R)
{
    // Through the regular-file reader: a pipe or a device at the name is refused, not waited on.
    const data::Obsah o = data::nactiCelySoubor(adresar + QStringLiteral("/magnetOBR/On%1.bmp").arg(R), nejvetsiObrazek);
    if (!o.status || o.bajty.isEmpty())
        return {};
    QBuffer b;
    b.setData(o.bajty);
    QImageReader r(&b);
    r.setAllocationLimit(64);  // megabytes; the pictures are a few hundred pixels wide
    return r.read();
}

// Largest scale at which 510 units fit the height and 760 the width. For 1024 by 768 the height
// allows 24 and the width 21, so the result is 21. At least 1 is returned, even when the map does
// not fit.
int meritkoMapy(QSize plocha)
{
    return std::max(1, std::min(plocha.height() * 16 / 510, plocha.width() * 16 / sirkaMapy));
}

int meritkoPasu(int sirkaHlavnihoOkna, QSize plocha)
{
    // The lower strip's frame ends 50a pixels down, its longitude labels a little below; the
    // panel stands at 680/1024 of the width.
    const int vlevo = plocha.width() * 680 / 1024;
    // The smallest of three limits holds. With a main window 1920 wide and an area of 1900 by 900
    // they are 27, 17 and 26, so the height decides and the scale is 17.
    return std::max(1, std::min({sirkaHlavnihoOkna / 64 - 3, plocha.height() / 52, vlevo * 16 / sirkaMapy}));
}

RozvrhZvlast rozvrhZvlast(QSize plocha)
{
    // The layer starts below the map's frame and first table row and is 400 units high.
    constexpr int posunJednotek = 450;
    // Map and layer together need 450 + 400 = 850 units of height. For 1000 by 850 the map alone
    // would allow 21, the pair only 16, and the layer then starts 450 pixels down.
    const int a = std::max(1, std::min(meritkoMapy(plocha), plocha.height() * 16 / (posunJednotek + 400)));
    return {a, posunJednotek * a / 16};
}

// One step of scale for each 960 pixels of width, so 1920 gives 2; narrow windows still get 1.
int meritkoPrehledu(int sirka)
{
    return std::max(1, data::zaokrouhli(sirka / 960.0));
}

// Keeps the last picture and paints a new one only when the layer, scale or size differs. The key
// holds the layer's address and not its content, so points changed in place do not renew the
// picture. The returned reference shows the new picture after such a renewal.
const QImage &ObrazekVrstvy::pro(const VrstvaMagnetosfery &v, int a, QSize velikost)
{
    if (klic_ != std::tuple(&v, a, velikost)) {
        obrazek_ = obrazekMagnetosfery(v, a, velikost);
        klic_ = {&v, a, velikost};
    }
    return obrazek_;
}

// Order matters: backgrounds, grid, faculae, groups, then the frame that trims them, and the table
// below it last.
void kresliMapuOtocky(QPainter &p, QSize velikost, const ModelMapy &model, const VolbyMapy &v)
{
    if (velikost.isEmpty())
        return;
    // A positive scale from the options wins; otherwise the map is fitted to the picture.
    const Mapa m {v.meritko > 0 ? v.meritko : meritkoMapy(velikost)};
    // A comparison map leaves out the three backgrounds here and the table at the end, whatever
    // the other options say.
    if (!v.srovnani) {
        // Stretched to the frame whatever its own size; the layer further down is drawn pixel for
        // pixel at its offset.
        if (v.obrazekMagnetosfery && !v.obrazekMagnetosfery->isNull())
            p.drawImage(QRect(QPoint(m.px(20), m.px(40)), QPoint(m.px(740), m.px(400))), *v.obrazekMagnetosfery);
        if (v.korona)
            kresliKoronuPodMapou(p, m, *v.korona);
        if (v.obrazekVrstvy)
            p.drawImage(0, v.posunPasu, *v.obrazekVrstvy);
    }
    if (v.sit)
        kresliSit(p, m);
    kresliFakule(p, m, model, v);
    if (v.skupiny)
        kresliSkupiny(p, m, model, v);
    if (v.ram)
        kresliRam(p, m, model, velikost);
    if (!v.srovnani && v.tabulka)
        kresliTabulku(p, m, model, velikost);
}

// Sets rotations side by side, 60 * s pixels each, on one latitude grid; those after the sixteenth
// are not drawn.
void kresliDlouhouMapu(QPainter &p, QSize velikost, const std::vector<ModelMapy> &rotace, int s)
{
    if (velikost.isEmpty())
        return;
    p.setPen(QColor(200, 200, 200));
    for (int j = -5; j <= 5; ++j)
        p.drawLine(0, 350 - 60 * j, velikost.width(), 350 - 60 * j);
    p.setFont(pismo(false, 11 * s));
    for (size_t k = 0; k < rotace.size() && k < 16; ++k) {
        const int t = 60 * int(k) * s;
        p.setPen(Qt::black);
        p.drawLine(t, 10, t, 650);
        text(p, t + 5 * s, 325 * s, QStringLiteral("%1").arg(rotace[k].R, 4));
        for (const SkupinaMapy &g : rotace[k].skupiny) {
            // At s = 2 a degree of latitude is 6 pixels, so b = 10 lies 60 pixels above the
            // middle, on the next grid line.
            const QPoint c(t + data::zaokrouhli(60 * s - g.L * 0.166666 * s / 2),
                           350 - data::zaokrouhli(6 * g.b) * s / 2);
            kruh(p, c, polomerPrehledu(g.odmocniny, s), QColor(125, 125, 125), Qt::black);
        }
    }
}

// How many strips of kresliVysokouMapu fit: each takes 40 * s pixels and 30 are kept aside. A
// height of 900 at s = 2 gives 870 / 80 = 10. A scale below 1 counts as 1, which also keeps the
// division from zero.
int radkuVysokeMapy(int vyska, int s)
{
    return std::max(0, (vyska - 30) / (40 * std::max(1, s)));
}

// Stacks the rotations as strips 35 * s pixels high, 40 * s apart, with one row of longitude
// labels under the last. Printing moves everything 200 pixels down and enlarges the type.
void kresliVysokouMapu(QPainter &p, QSize velikost, std::span<const ModelMapy> rotace, int s, bool tisk)
{
    if (velikost.isEmpty() || rotace.empty())
        return;
    const int t = data::zaokrouhli(17.5 * s);
    const int x0 = 20 * s + t;
    const int pul = data::zaokrouhli(17.5 * s);
    p.setFont(pismo(false, (tisk ? 9 : 4) * s));
    // Declared outside the loop because the longitude labels after it hang on the centre of the
    // last strip.
    int stred = 0;
    for (size_t k = 0; k < rotace.size(); ++k) {
        // At s = 2 the centres fall on 60, 140, 220 and so on.
        stred = s * (80 * int(k) + 60) / 2 + (tisk ? 200 : 0);
        // The spots of the previous strip leave a grey brush, which would fill this strip's frame.
        p.setBrush(Qt::NoBrush);
        p.setPen(QColor(200, 200, 200));
        for (int i = 0; i <= 12; ++i)
            p.drawLine(x0 + 40 * s * i, stred - pul, x0 + 40 * s * i, stred + pul);
        p.setPen(Qt::black);
        p.drawRect(x0, stred - pul, 480 * s, 2 * pul);
        p.drawLine(x0, stred, x0 + 480 * s, stred);
        text(p, 5 * s, 25 * s + 40 * int(k) * s + (tisk ? 200 : 0), QString::number(rotace[k].R));
        for (const SkupinaMapy &g : rotace[k].skupiny) {
            // 2.666666 / 2 * 360 is 480, so L = 360 falls on the strip's left edge and L = 0 on
            // its right.
            const QPoint c(x0 + data::zaokrouhli(480 * s - g.L * 2.666666 * s / 2),
                           stred - data::zaokrouhli(g.b / 2) * s / 2);
            kruh(p, c, polomerPrehledu(g.odmocniny, s), QColor(125, 125, 125), Qt::black);
        }
    }
    p.setPen(Qt::black);
    for (int i = 0; i <= 12; ++i)
        text(p, x0 + 40 * s * i - 4 * s, stred + pul + 2, QString::number(360 - 30 * i));
}

void kresliDveMapy(QPainter &p, QSize velikost, const ModelMapy &horni, const ModelMapy &dolni)
{
    const int H = velikost.height();
    // The height is a divisor further down, so zero must not get past this point.
    if (velikost.isEmpty() || H < 12)
        return;
    // The height alone sets the layout. H = 768 gives W = 78 and d = 21, so a map spans x 78 to
    // 1014, is 210 pixels high, and the second starts 252 below the first.
    const int W = std::max(1, data::zaokrouhli(H * 1.333) / 13);
    const int d = std::max(1, (H / 2 - H / 6) / 12);
    const int y1 = d * 4083 / H + H / 10;
    const int a = std::max(1, H * 16 / 510);  // the groups' scale of a rotation map as high as the window
    // 360 / 13.009 is 27.673, the days a rotation takes at the daily motion used below; the two
    // numbers have to agree, or the ticks drift along the map.
    const double krok = 12 * W / 27.673;  // one day
    const QFont popisy = pismo(false, std::max(6, d * 3 / 5));
    const QFont dny = pismo(true, std::max(5, int(krok / 4)));
    for (int n = 0; n < 2; ++n) {
        const ModelMapy &m = n == 0 ? horni : dolni;
        const int y = y1 + 12 * d * n;
        const int stred = y + 5 * d;
        p.setFont(popisy);
        // Needed on the second pass, where the spots of the first map have left a black brush that
        // drawRect would fill the frame with.
        p.setBrush(Qt::NoBrush);
        for (int b = -50; b <= 50; b += 10) {
            // The frame is 10 * d high for 100 degrees, so 50 falls on its upper edge and -50 on
            // its lower.
            const int yb = stred - 10 * d * b / 100;
            p.setPen(QColor(200, 200, 200));
            p.drawLine(W, yb, 13 * W, yb);
            p.setPen(Qt::black);
            const QString t = QString::number(b);
            text(p, W - 3 - p.fontMetrics().horizontalAdvance(t), yb - p.fontMetrics().height() / 2, t);
        }
        p.setPen(Qt::black);
        p.drawRect(W, y, 12 * W, 10 * d);
        for (int L = 330; L >= 30; L -= 30) {
            const QString t = QString::number(L);
            text(p, 13 * W - 12 * W * L / 360 - p.fontMetrics().horizontalAdvance(t) / 2, y + 10 * d + 1, t);
        }
        text(p, 2, stred - 2 * d, QCoreApplication::translate("maps::TForm7", "Rotace"));
        text(p, 2, stred - d, QString::number(m.R));
        // Without a first record the day scale and the year are left out, and the groups are still
        // drawn.
        if (m.prvni) {
            // The rotation began when the central meridian stood at 360°.
            const double f = (m.prvni->cas / 100 + (m.prvni->cas % 100) / 60.0) / 24;
            const double zacatek = (360 - m.prvni->l0 - 13.009 * f) / 13.009;
            const double den = QDate(1940, 1, 1).daysTo(m.prvni->datum) + f - zacatek;
            // The start is split into a whole day and the part of it already gone. floor, unlike a
            // cast, keeps that part from being negative for days before 1940.
            const double zlomek = den - std::floor(den);
            const QDate prvniDen = QDate(1940, 1, 1).addDays(qint64(std::floor(den)));
            text(p, 2, y - p.fontMetrics().height() - 1, QCoreApplication::translate("maps::TForm7", "Rok %1").arg(prvniDen.year()));
            p.setFont(dny);
            const int tiku = zlomek <= 0.673 ? 30 : 29;
            for (int k = 1; k <= tiku; ++k) {
                // Tick k is the midnight k days after the first day. With a quarter of that day
                // gone, the first tick stands 0.75 of a day from the left edge. The break at the
                // right edge normally ends the row before tiku does.
                const int x = W + int((k - zlomek) * krok);
                if (x > 13 * W)
                    break;
                const QDate dt = prvniDen.addDays(k);
                const QString t = QStringLiteral("%1.%2").arg(dt.day()).arg(dt.month());
                p.drawLine(x, y, x, y - d / 3);
                text(p, x - p.fontMetrics().horizontalAdvance(t) / 2, y - d / 3 - p.fontMetrics().height(), t);
            }
        }
        for (const SkupinaMapy &g : m.skupiny) {
            const auto bod = [&](double L, double b) {
                // Same linear scale as the grid and labels above: L = 360 at W, L = 0 at 13 * W,
                // and a tenth of d for a degree of latitude.
                return QPoint(13 * W - int(12 * W * L / 360), stred - int(10 * d * b / 100));
            };
            const QPoint c = bod(g.L, g.b);
            if (g.pomocne[0].je) {
                const QPoint s = bod(g.pomocne[0].L, g.pomocne[0].b);
                const drawing::Oval o = drawing::ovalSkupiny(s, c);
                p.setPen(QColor(130, 130, 130));
                p.setBrush(QColor(130, 130, 130));
                p.drawPolygon(o.data(), int(o.size()));
            }
            plnyKruh(p, c, polomerMapy(g.odmocniny, a), Qt::black);
        }
    }
}

void kresliHistogram(QPainter &p, const std::array<int, 360> &h, int a)
{
    QPolygon cara;
    // Bin i stands where Mapa::bod puts longitude 360 - i, so the curve runs under the map at the
    // same scale. The height is 30 pixels for each count, whatever the scale.
    for (int i = 0; i < 360; ++i)
        cara << QPoint((20 * a + 2 * a * i) / 16, 900 - 30 * h[size_t(i)]);
    p.setPen(QPen(Qt::blue, 3));
    p.drawPolyline(cara);
    p.setPen(Qt::black);
}

// Draws 100 days from the chosen rotation, 10 pixels a day, as a stack of profiles. Each has its
// base 5 pixels lower than the previous one, and its white fill hides what lies behind, so they
// have to be drawn from the top down.
void kresliGrafKorony(QPainter &p, const data::KoronaData &k, int pozice)
{
    const qint64 zacatek = data::zaokrouhli((pozice - 1) * delkaRotaceKorony);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    const auto profil = [&](int i, int zaklad, qint64 posun) {
        QPolygon poly;
        for (int j = 0; j < 100; ++j)
            poly << QPoint(20 + 10 * j, zaklad - hodnotaKorony(k, zacatek + j + posun, i) / 2);
        // Two points on the base close the shape, so the fill ends at the profile's base line.
        poly << QPoint(10 + 10 * 100, zaklad) << QPoint(20, zaklad);
        p.drawPolygon(poly);
    };
    for (int i = 1; i <= 36; ++i)
        profil(i, 100 + 5 * i, 1);
    // The second half of the positions is read 14 days later than the first, about half a
    // rotation, and set in a block of its own below.
    for (int i = 37; i <= 72; ++i)
        profil(i, 200 + 5 * i, 15);
    for (int r = 0; r <= 3; ++r) {
        // The first line is at x = 120, ten days after the left edge at 20; the date written
        // beside it is zacatek + 10 as well.
        const int x = 10 * data::zaokrouhli(r * delkaRotaceKorony) + 120;
        p.drawLine(x, 10, x, 600);
    }
    p.setFont(pismo(false, 12));
    text(p, 100, 50, QString::number(zakladRotaceKorony + pozice));
    text(p, 100, 70, data::textData(data::KoronaData::prvniDen().addDays(zacatek + 10)));
    text(p, 80, 30, QCoreApplication::translate("maps::TForm7", "Východní"));
    text(p, 100, 350, QCoreApplication::translate("maps::TForm7", "Západní"));
}

void kresliMotylKorony(QPainter &p, QSize velikost, const data::KoronaData &k, int posun)
{
    const int sloupcu = sloupcuMotylaKorony(k);
    // Only the columns in view are computed. Column posun stands at x = 20: with posun = 100
    // drawing starts at column 80 and x = 0, with posun = 5 at column 0 and x = 15.
    for (int q = std::max(0, posun - 20); q < sloupcu && q - posun + 20 < velikost.width(); ++q) {
        const std::array<int, 72> a = sloupecMotylaKorony(k, q);
        const int x = q - posun + 20;
        for (int i = 1; i <= 72; ++i) {
            // Zero is white and the colour deepens to full magenta at 128, from where the limit
            // keeps the green part at 0.
            p.setPen(QColor(255, std::max(0, 255 - 2 * a[size_t(i - 1)]), 255));
            p.drawLine(x, 7 * i + 50, x, 7 * i + 57);
        }
    }
}

void kresliSkutecnouKoronu(QPainter &p, QSize velikost, const data::KoronaData &k, qint64 den,
                           const std::vector<KruhSkupiny> &skupiny)
{
    const QPoint c(velikost.width() / 2, velikost.height() / 2);
    constexpr int r = 125;
    kruh(p, c, r, QColor(255, 255, 180), Qt::black);
    const QDate datum(1900 + k.bajt(den, 1), k.bajt(den, 2), k.bajt(den, 3));
    // An invalid date in the record leaves the axis upright and the date unwritten; the profile is
    // drawn all the same.
    const double osa = datum.isValid() ? osaSlunce(datum) : 0;
    // Angles in radians, from straight up and growing clockwise; y is subtracted because it grows
    // downwards on the screen.
    const auto smer = [&](double uhel, double polomer) {
        return QPoint(c.x() + int(std::round(polomer * std::sin(uhel))), c.y() - int(std::round(polomer * std::cos(uhel))));
    };
    p.setPen(Qt::black);
    p.drawLine(c, smer(osa, r));
    QPolygon profil;
    profil << smer(osa, r) - QPoint(0, hodnotaKorony(k, den, 72));
    for (int i = 1; i <= 72; ++i)
        profil << smer((5 * i - 2.5) * pi / 180 + osa, r + hodnotaKorony(k, den, i));
    p.drawPolyline(profil);
    p.setFont(pismo(false, 12));
    if (datum.isValid())
        text(p, 120, 50, data::textData(datum));
    for (const KruhSkupiny &s : skupiny)
        kruh(p, c + QPoint(s.x + s.r, s.y + s.r), s.r, QColor(125, 125, 125), Qt::black);
}

void kresliPorovnaniMagnetosfery(QPainter &p, const std::vector<BodPorovnani> &body, const ZadaniPorovnani &z, int a)
{
    const int s = z.meritko;
    for (const BodPorovnani &b : body) {
        // Counted in 64ths of a pixel. At a = 16 a rotation is 180 pixels wide, and L = 90 with no
        // shift gives 8320 / 64 = 130, so x = 330. A shift of one rotation moves the point 180
        // pixels to the right.
        const qint64 K = qint64(720.0 * a + b.posunRotace * 720.0 * a - (2.0 * a * double(b.L) + 20.0 * a));
        // Counted in 16ths of a pixel: latitude z.od is the top of a cycle's band, and each
        // further cycle starts a fixed step lower.
        const qint64 F = qint64((z.od - z.po) * 22.0 * s * (b.cyklus - 1) + (z.od - double(b.b)) * s * a);
        const auto c = barvaMagnetosfery(b.v);
        p.fillRect(int(K / 64 + 200), int(F / 16 + 150), 1, 1, QColor(c[0], c[1], c[2]));
    }
    p.setPen(Qt::black);
    for (int i = 0; i <= 2; ++i)
        p.drawLine(720 * s * i / 64 + 200, 150, 720 * s * i / 64 + 200, 500);
}

} // namespace maps
