/*
 * Turns latitude tables kept per solar rotation into a raster picture with rotations running to
 * the right and north up. kresliMotylek builds one Geometrie from the canvas, options and data,
 * and the layers take their positions from it, so base rotation, scroll offset and equator agree
 * between them. Layers go on in a fixed order, later ones covering earlier: corona, grid and axes,
 * marks, then curves. The mark layers find the first visible rotation by binary search and stop
 * past the last, which needs sorted input. zakladniRotace and rozsahPosuvu give callers the same
 * base and width for the scroll range.
 */
#include "kresbamotylku.h"

#include "data/zaznam.h"

#include <QFont>

#include <algorithm>
#include <cmath>

namespace graphs {

namespace {

constexpr int osaX = 50;                // x of the base rotation before scrolling
// Counted from the base rotation, so the last rotation let through moves with the base: 2019 over
// 1200, 1919 over 1100.
constexpr int posledniDoplnkovySloupec = 819;
const QColor mrizkaDeseti(180, 180, 180);
const QColor mrizkaRotaci(220, 220, 220);
const QColor osaBezMrizky(200, 200, 200);
const QColor popisky(150, 150, 150);
const QColor cerna(0, 0, 0);

// A filled rectangle between two corners, the second corner's row and column left out, as
// the program's rectangles have always been drawn.
void obdelnik(QPainter &p, int x1, int y1, int x2, int y2, const QColor &barva)
{
    // The corners may come in either order; the corona passes its lower edge first. Equal rows or
    // columns paint nothing.
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    if (r > l && b > t)
        p.fillRect(QRect(l, t, r - l, b - t), barva);
}

void cara(QPainter &p, int x1, int y1, int x2, int y2)
{
    p.drawLine(x1, y1, x2, y2);
}

// Pixel positions for one painting. v is a reference, so the options must outlive the object, and
// kresliMotylek fills the members by position, so their order matters.
struct Geometrie {
    QSize platno;
    int zaklad;
    int rozsah;
    int rovnik;
    const VolbyMotylku &v;

    // With base 1200, 4 pixels per rotation and H = 100, rotation 1250 lands at 50 × 4 + 50 − 100
    // = 150.
    int x(int rotace) const { return (rotace - zaklad) * v.sirkaRotace + osaX - v.H; }
    // The fraction is cut after the subtraction: equator 300, 3 pixels per degree and b = 10.5
    // give 268.5, so row 268.
    int y(double b) const { return int(std::trunc(rovnik - b * v.vyskaStupne)); }
    // Rotations whose columns can be seen, with one to spare on either side.
    int prvniVidena() const { return zaklad + (v.H - osaX) / v.sirkaRotace - 2; }
    int posledniVidena() const { return zaklad + (v.H - osaX + platno.width()) / v.sirkaRotace + 2; }
    bool vidi(int x1) const { return x1 >= -2 * v.sirkaRotace && x1 <= platno.width() + 2 * v.sirkaRotace; }
};

// The first element at or after rotace, or end(). The search is binary, so radu has to ascend by
// rotace.
template <class T>
auto odRotace(const std::vector<T> &radu, int rotace)
{
    return std::lower_bound(radu.begin(), radu.end(), rotace, [](const T &a, int r) { return a.rotace < r; });
}

// Band i (1..36 from the north pole) of a corona column: from Y − 5v up to Y.
int spodekPasma(const Geometrie &g, int i)
{
    // At 3 pixels per degree band 1 ends at rovnik + 1 − 255 and band 36 at rovnik + 1 + 270. The
    // product is even for any v, so halving loses nothing and the bands meet without gaps.
    const int v = g.v.vyskaStupne;
    return g.rovnik + v / 2 + (v * (10 * i - 180)) / 2;
}

void kresliKoronu(QPainter &p, const Geometrie &g, const PodkladMotylku &pod)
{
    const int s = g.v.sirkaRotace, v = g.v.vyskaStupne;
    auto od = odRotace(pod.korona, g.prvniVidena());
    auto po = od;
    while (po != pod.korona.end() && po->rotace <= g.posledniVidena())
        ++po;
    if (od == po)
        return;
    // Up to 2 pixels per rotation each column reaches the next one, which covers it: the
    // columns tile the strip, drawn as one picture of a pixel per rotation and band.
    if (s <= 2 && po - od > 1 && (po - 1)->rotace - od->rotace == po - od - 1) {
        // Stretching gives each pixel s columns and 5v rows. This is right only for unbroken
        // rotations, hence the span test above; a series with a gap goes to the loop below, which
        // leaves the absent rotation unpainted.
        QImage pas(int(po - od), 36, QImage::Format_RGB32);
        for (auto it = od; it != po; ++it)
            for (int i = 0; i < 36; ++i) {
                const int sed = it->seda[size_t(i)];
                pas.setPixel(int(it - od), i, qRgb(sed, sed, sed));
            }
        p.drawImage(QRect(g.x(od->rotace), spodekPasma(g, 1) - 5 * v, pas.width() * s, 36 * 5 * v), pas);
        od = po - 1;  // the last column is wider than its step
    }
    for (auto it = od; it != po; ++it) {
        const int x = g.x(it->rotace);
        for (int i = 1; i <= 36; ++i) {
            const int sed = it->seda[size_t(i - 1)];
            const int Y = spodekPasma(g, i);
            // The width s − s / 2 + 1 is 2 pixels at s = 1 or 2, 3 at 4, 5 at 8 and 9 at 16, so
            // from 4 up a strip stays free between columns.
            obdelnik(p, x, Y, x + s - s / 2 + 1, Y - 5 * v, QColor(sed, sed, sed));
        }
    }
}

// The vertical lines of the rotations from x = 50 to the end of the scrolled area.
void kresliMrizku(QPainter &p, const Geometrie &g, int krok, int pocet, bool kazdaDesata)
{
    const int E = 90 * g.v.vyskaStupne;
    const int posledni = std::max(pocet, (g.rozsah - osaX) / krok);
    const int od = std::max(1, (g.v.H - osaX) / krok - 1);
    const int po = std::min(posledni, (g.v.H - osaX + g.platno.width()) / krok + 1);
    for (int c = od; c <= po; ++c) {
        p.setPen(!kazdaDesata || c % 10 == 0 ? mrizkaDeseti : mrizkaRotaci);
        const int x = c * krok + osaX - g.v.H;
        cara(p, x, g.rovnik - E, x, g.rovnik + E);
    }
}

void kresliOsy(QPainter &p, const Geometrie &g, const PodkladMotylku &pod)
{
    const VolbyMotylku &v = g.v;
    const int s = v.sirkaRotace;
    const int E = 90 * v.vyskaStupne;
    // The corona has to come first: its opaque columns would cover the grid, axes and labels.
    if (v.korona)
        kresliKoronu(p, g, pod);

    QColor osa = osaBezMrizky;
    if (s == 4) {
        // 40 pixels are ten rotations at this width, so all lines take the darker colour. Widths 1
        // and 2 get no grid and a paler axis.
        kresliMrizku(p, g, 40, 80, false);
        osa = mrizkaDeseti;
    } else if (s >= 8) {
        kresliMrizku(p, g, s, 200 * s, true);
        osa = mrizkaDeseti;
    }
    p.setPen(osa);
    cara(p, osaX - v.H, g.rovnik - E, osaX - v.H, g.rovnik + E);

    // A store without rotations has no rotation numbers to label.
    const int pocetStovek = pod.posledniRotace > 0 ? std::max(20, g.rozsah / (100 * s)) : 0;
    for (int i = 1; i <= pocetStovek; ++i) {
        const int x = 100 * i * s + osaX - v.H;
        if (x < -100 || x > g.platno.width() + 100)
            continue;
        p.setPen(popisky);
        cara(p, x, g.rovnik - E, x, g.rovnik + E);
        p.setPen(Qt::black);
        p.drawText(QRect(x, g.rovnik + E + 10, 200, v.pismo * 2), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(g.zaklad + 100 * i));
    }
    for (int i = 0; i <= 18; ++i) {
        // i = 0 is latitude 90, i = 9 the equator and i = 18 latitude −90. These labels scroll
        // with H, unlike those of kresliStupnici.
        const int y = g.rovnik + (i - 9) * 10 * v.vyskaStupne;
        p.setPen(popisky);
        cara(p, osaX - v.H, y, g.rozsah - v.H, y);
        p.setPen(Qt::black);
        p.drawText(QRect(30 - v.H, y - 5, 200, v.pismo * 2), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(90 - 10 * i));
    }
}

// The supplementary data: column i = rotation − base, up to the last column the data may fill.
void kresliDoplnkova(QPainter &p, const Geometrie &g, const PodkladMotylku &pod)
{
    const VolbyMotylku &v = g.v;
    const int s = v.sirkaRotace;
    const auto sloupec = [&](const DoplnkovaZnacka &d) { return d.rotace - g.zaklad; };
    // Walks the visible marks and hands kresli each one with its left and right edge. x1 is one
    // pixel left of g.x and x2 lies s / 2 + 1 further: 49 and 52 for column 0 at s = 4 without
    // scrolling.
    const auto viditelne = [&](const std::vector<DoplnkovaZnacka> &radu, auto &&kresli) {
        for (auto it = odRotace(radu, g.prvniVidena()); it != radu.end() && it->rotace <= g.posledniVidena(); ++it)
            if (sloupec(*it) <= posledniDoplnkovySloupec)
                kresli(*it, sloupec(*it) * s + 49 - v.H, sloupec(*it) * s + s / 2 + 50 - v.H);
    };
    if (v.zobrazeni != Zobrazeni::Skvrny) {
        const QColor barva(255, 100, 100);
        p.setPen(barva);
        viditelne(pod.doplnkoveFakule, [&](const DoplnkovaZnacka &d, int x1, int x2) {
            if (v.sloupceFakuli)
                obdelnik(p, x1, g.y(d.b1) + 2, x2, g.y(d.b2) - 2, barva);
            else
                cara(p, x1, g.y(d.b1), x1, g.y(d.b2));
        });
    }
    if (v.zobrazeni != Zobrazeni::Fakule) {
        const QColor barva(60, 60, 60);
        // Only b1 counts for a group, so its mark is 4 rows high at any scale.
        viditelne(pod.doplnkoveSkupiny, [&](const DoplnkovaZnacka &d, int x1, int x2) {
            obdelnik(p, x1, g.y(d.b1) + 2, x2, g.y(d.b1) - 2, barva);
        });
    }
}

void kresliFakule(QPainter &p, const Geometrie &g, const PodkladMotylku &pod)
{
    const VolbyMotylku &v = g.v;
    const int s = v.sirkaRotace;
    const QColor barva(255, 10, 10);
    p.setPen(barva);
    for (auto it = odRotace(pod.fakule, g.prvniVidena()); it != pod.fakule.end() && it->rotace <= g.posledniVidena();
         ++it) {
        const int x = (it->rotace - g.zaklad) * s + osaX;
        // hi and lo count half degrees: equator 300, 3 pixels per degree and hi = 41 give (600 −
        // 123) / 2 = 238, the row of latitude 20.5.
        const int y1 = (2 * g.rovnik - it->hi * v.vyskaStupne) / 2;
        const int y2 = (2 * g.rovnik - it->lo * v.vyskaStupne) / 2;
        // A bar takes the rows of the line, so a field of one vertex stays a row high.
        if (v.sloupceFakuli)
            obdelnik(p, x - v.H, y1, x + s - s / 2 - v.H + 1, y2 + 1, barva);
        else
            cara(p, x - v.H - 1, y1, x - v.H - 1, y2);
    }
}

void kresliSkupiny(QPainter &p, const Geometrie &g, const DataMotylku &m)
{
    const VolbyMotylku &v = g.v;
    const int s = v.sirkaRotace;
    // k counts rotations from 1 at rotace1, so the visible rotation becomes an index before the
    // search. The groups must ascend by k.
    const int prvniK = g.prvniVidena() - m.tabulky.rotace1 + 1;
    const auto &sk = m.podklad.skupiny;
    auto it = std::lower_bound(sk.begin(), sk.end(), prvniK, [](const SkupinaRotace &a, int k) { return a.k < k; });
    for (; it != sk.end() && it->k + m.tabulky.rotace1 - 1 <= g.posledniVidena(); ++it) {
        const int x = g.x(it->k + m.tabulky.rotace1 - 1);
        // The height is looked up by scale, so vyskaStupne must be a valid index of vyska. The
        // mark is v / 2 + 2 rows high: 2 at scale 1, 3 at 3, 6 at 9.
        const int h = it->vyska[size_t(v.vyskaStupne)];
        obdelnik(p, x, g.rovnik + v.vyskaStupne / 2 - h, x + s - s / 2 + 1, g.rovnik - h - 2, cerna);
    }
}

// Rotation indices whose points can be seen, within 1..kmax.
std::pair<int, int> videneIndexy(const Geometrie &g, const astro::Motylek &t)
{
    return {std::max(1, g.prvniVidena() - t.rotace1 + 1), std::min(t.kmax, g.posledniVidena() - t.rotace1 + 1)};
}

void kresliKrivku(QPainter &p, const std::vector<QPoint> &body)
{
    if (body.size() >= 2)
        p.drawPolyline(body.data(), int(body.size()));
}

void kresliVysky(QPainter &p, const Geometrie &g, const astro::Motylek &t)
{
    p.setPen(QPen(QColor(255, 0, 255), 2));
    const auto [od, po] = videneIndexy(g, t);
    // Cuts the fraction before subtracting, unlike Geometrie::y, so north and south mirror each
    // other: at 3 pixels per degree, 10.5 and −10.5 both lie 31 rows from the equator.
    const auto ty = [&](float b) { return g.rovnik - int(std::trunc(g.v.vyskaStupne * b)); };
    for (float astro::SirkaRotace::*prumer : {&astro::SirkaRotace::sumN, &astro::SirkaRotace::sumS}) {
        std::vector<QPoint> body;
        // While the first rotation is in view, the curve starts level from the vertical axis at
        // that rotation's latitude.
        if (od == 1)
            body.emplace_back(osaX - g.v.H, ty(t.sirkyRotaci(1).*prumer));
        for (int k = od; k <= po; ++k)
            body.emplace_back(g.x(t.rotace1 + k - 1), ty(t.sirkyRotaci(k).*prumer));
        kresliKrivku(p, body);
    }
}

void kresliVyhlazene(QPainter &p, const Geometrie &g, const astro::Motylek &t)
{
    p.setPen(QPen(QColor(255, 0, 0), 2));
    const auto [od, po] = videneIndexy(g, t);
    const auto ty = [&](float b) { return g.rovnik - int(std::trunc(g.v.vyskaStupne * b)); };
    for (float astro::VyhlazenaSirka::*prumer : {&astro::VyhlazenaSirka::sever, &astro::VyhlazenaSirka::jih}) {
        std::vector<QPoint> body;
        if (od <= 2)
            body.emplace_back(g.x(t.rotace1) + 1, ty(t.vyhlazeneSirky(2).*prumer));
        // Only indices 2 to kmax − 3 are read as smoothed points. The extra point above extends
        // the value of index 2 back to the first rotation.
        for (int k = std::max(2, od); k <= std::min(po, t.kmax - 3); ++k)
            body.emplace_back(g.x(t.rotace1 + k - 1), ty(t.vyhlazeneSirky(k).*prumer));
        kresliKrivku(p, body);
    }
}

void kresliOhraniceni(QPainter &p, const Geometrie &g, const astro::Motylek &t)
{
    if (!t.prvniDatum.isValid())
        return;
    p.setPen(QPen(QColor(0, 0, 255), 1));
    const int s = g.v.sirkaRotace;
    // Rotations from 1 January to the first date, less one. Data starting on 1 January give v0 =
    // −1, so year 1 begins at x0 + s, exactly the column of rotace1, and at s = 1 ends 13 pixels
    // later.
    const int v0 = data::zaokrouhli(QDate(t.prvniDatum.year(), 1, 1).daysTo(t.prvniDatum) / 27.276) - 1;
    const int x0 = g.x(t.rotace1) - s;
    for (int y = 1; y <= t.pocetRoku(); ++y) {
        const int xa = x0 + int(std::trunc(((y - 1) * 13.4 - v0) * s));
        const int xb = x0 + int(std::trunc((y * 13.4 - v0) * s));
        if (xb < 0 || xa > g.platno.width())
            continue;
        const astro::SirkaRoku a = t.sirkyRoku(y - 1), b = t.sirkyRoku(y);
        for (float astro::SirkaRoku::*okraj :
             {&astro::SirkaRoku::maxN, &astro::SirkaRoku::minS, &astro::SirkaRoku::minN, &astro::SirkaRoku::maxS}) {
            // A step: up or down at the start of the year from last year's value to this one's,
            // then level to its end. Year 1 therefore reads sirkyRoku(0).
            const QPoint body[] = {{xa, g.y(a.*okraj)}, {xa, g.y(b.*okraj)}, {xb, g.y(b.*okraj)}};
            p.drawPolyline(body, 3);
        }
    }
}

} // namespace

int zakladniRotace(const PodkladMotylku &p, const VolbyMotylku &v)
{
    // The corona option wins over the supplementary data, even when there are no corona columns.
    // Otherwise 1234 gives 1200.
    if (v.korona)
        return 1100;
    if (p.doplnkovaData && v.doplnkova)
        return 1200;
    return p.rotaceC1 - p.rotaceC1 % 100;
}

int rozsahPosuvu(const PodkladMotylku &p, const VolbyMotylku &v)
{
    const int s = v.sirkaRotace;
    int posledni = p.posledniRotace;
    if (v.korona && !p.korona.empty())
        posledni = std::max(posledni, p.korona.back().rotace);
    // With base 1200, last rotation 2300 and s = 16 this is 1102 × 16 + 150 = 17782, which beats
    // the minimum of 17000; at s = 4 it is 4558 and the minimum of 5000 holds.
    const int dat = (posledni + 2 - zakladniRotace(p, v)) * s + osaX + 100;
    return std::max(s * 1000 + 1000, dat);
}

void kresliMotylek(QPainter &p, QSize platno, const DataMotylku &m, const VolbyMotylku &v)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.fillRect(QRect(QPoint(0, 0), platno), Qt::white);
    QFont pismo(QStringLiteral("DejaVu Sans"));
    pismo.setPixelSize(v.pismo);
    p.setFont(pismo);

    const Geometrie g {platno, zakladniRotace(m.podklad, v), rozsahPosuvu(m.podklad, v),
                       platno.height() / 2 + v.posunRovniku, v};
    kresliOsy(p, g, m.podklad);
    if (v.podkreslit) {
        if (m.podklad.doplnkovaData && v.doplnkova)
            kresliDoplnkova(p, g, m.podklad);
        if (v.zobrazeni != Zobrazeni::Skvrny)
            kresliFakule(p, g, m.podklad);
        if (v.zobrazeni != Zobrazeni::Fakule)
            kresliSkupiny(p, g, m);
    }
    if (v.vysky || v.vse)
        kresliVysky(p, g, m.tabulky);
    if (v.vyhlazene || v.vse)
        kresliVyhlazene(p, g, m.tabulky);
    if (v.hranice || v.vse)
        kresliOhraniceni(p, g, m.tabulky);
    p.restore();
}

void kresliStupnici(QPainter &p, QSize platno, const VolbyMotylku &v)
{
    // Must stay the same formula as in kresliMotylek, or the fixed labels drift from the latitude
    // lines. Font and pen stay changed on the painter afterwards.
    const int rovnik = platno.height() / 2 + v.posunRovniku;
    QFont pismo(QStringLiteral("DejaVu Sans"));
    pismo.setPixelSize(v.pismo);
    p.setFont(pismo);
    p.setPen(Qt::black);
    for (int i = 0; i <= 18; ++i)
        p.drawText(QRect(30, rovnik + (i - 9) * 10 * v.vyskaStupne - 5, 200, v.pismo * 2),
                   Qt::AlignLeft | Qt::AlignTop, QString::number(90 - 10 * i));
}

// Rounds twice, to whole points and then to pixels: scale 100 gives 8 points and 11 pixels, scale
// 130 gives 10.4, so 10 points and 13 pixels, where a single rounding would give 14.
int pismoMotylku(int skala)
{
    // round(8 × skala / 100) points at 96 dots per inch.
    return std::max(1, int(std::lround(std::lround(8.0 * skala / 100) * 96.0 / 72)));
}

} // namespace graphs
