#pragma once

#include <QPoint>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

// Filling polygons pixel by pixel, without antialiasing, the same on every device: the
// facular raster is measured with it, so stored areas do not depend on a paint engine.
namespace drawing {

// Working memory of rastrujPolygon, kept by a caller that fills many polygons so that none
// is allocated per polygon.
struct PametPolygonu {
    std::vector<qint64> x;
    std::vector<int> pocet;
};

namespace detail {

inline void serad(qint64 &a, qint64 &b)
{
    const qint64 mensi = std::min(a, b);
    b = std::max(a, b);
    a = mensi;
}

// Sorts the k crossings of a row. Most rows of a facular field have two or four, a field
// has at most six: for those a fixed network without branches, as branches on the crossings'
// order are mispredicted half of the time.
Q_ALWAYS_INLINE void seradPrusecicky(qint64 *x, int k)
{
    switch (k) {
    case 0:
        return;
    case 2:
        serad(x[0], x[1]);
        return;
    case 4:
        serad(x[0], x[1]); serad(x[2], x[3]); serad(x[0], x[2]); serad(x[1], x[3]); serad(x[1], x[2]);
        return;
    case 6:
        serad(x[1], x[2]); serad(x[4], x[5]); serad(x[0], x[2]); serad(x[3], x[5]); serad(x[0], x[1]);
        serad(x[3], x[4]); serad(x[1], x[4]); serad(x[0], x[3]); serad(x[2], x[5]); serad(x[1], x[3]);
        serad(x[2], x[4]); serad(x[2], x[3]);
        return;
    default:
        for (int i = 1; i < k; ++i)
            for (int j = i; j > 0 && x[j - 1] > x[j]; --j)
                std::swap(x[j - 1], x[j]);
    }
}

// Where an edge crosses the rows, as a key: 2·floor(x) for a whole x, 2·floor(x) + 1 between
// floor(x) and floor(x) + 1. The fill needs of a crossing only its ceiling and floor, and the
// keys sort as the exact crossings do except among crossings that share both, so pairing the
// sorted keys gives the runs pairing the exact crossings gives. In whole numbers, row after
// row adding the quotient and remainder of the edge's slope: no division per row.
class Prusecik
{
public:
    // The edge from horni to dolni (horni.y() < dolni.y()) from row y on.
    Prusecik(QPoint horni, QPoint dolni, int y)
        : dy_(qint64(dolni.y()) - horni.y())
    {
        const qint64 dx = qint64(dolni.x()) - horni.x();
        krokPodil_ = podil(dx, dy_);
        krokZbytek_ = dx - krokPodil_ * dy_;
        const qint64 citatel = (qint64(y) - horni.y()) * dx;
        podil_ = podil(citatel, dy_);
        zbytek_ = citatel - podil_ * dy_;
        podil_ += horni.x();
    }

    qint64 klic() const { return 2 * podil_ + (zbytek_ != 0); }

    void dalsi()
    {
        podil_ += krokPodil_;
        zbytek_ += krokZbytek_;
        const bool prenos = zbytek_ >= dy_;
        podil_ += prenos;
        zbytek_ -= prenos ? dy_ : 0;
    }

private:
    // floor(n / d) for d > 0.
    static qint64 podil(qint64 n, qint64 d)
    {
        const qint64 q = n / d;
        return q - (n % d < 0);
    }

    qint64 dy_, krokPodil_ = 0, krokZbytek_ = 0, podil_ = 0, zbytek_ = 0;  // zbytek_ in 0..dy_ − 1
};

// The ceiling and floor of a crossing from its key.
inline qint64 horniCele(qint64 klic) { return (klic + 1) >> 1; }
inline qint64 dolniCele(qint64 klic) { return klic >> 1; }

// Bresenham's line from a to b, the step written without branches (which pixel comes next
// depends on the slope and is unpredictable); bod(x, y) is called for every pixel.
template <typename Bod>
void usecka(QPoint a, QPoint b, Bod &&bod)
{
    int x = a.x(), y = a.y();
    const int x2 = b.x(), y2 = b.y();
    const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
    const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
    int chyba = dx + dy;
    for (;;) {
        bod(x, y);
        if (x == x2 && y == y2)
            break;
        const int e2 = 2 * chyba;
        const bool vodorovne = e2 >= dy, svisle = e2 <= dx;
        chyba += (vodorovne ? dy : 0) + (svisle ? dx : 0);
        x += vodorovne ? sx : 0;
        y += svisle ? sy : 0;
    }
}

// The pixels of usecka(a, b) for a line steeper than 45° from a down to b, neither side
// over 1023: on row j the column floor((2·dx·j + dy) / 2dy) from a's (dx = |b.x − a.x|,
// dy = b.y − a.y). Bresenham's error term makes each pixel wait a few cycles for the one
// before; here the rows are independent, the division a multiplication by 2^40 / 2dy rounded
// up, exact while numerator times divisor stays under 2^40 (under 2^21 times 2^11 here).
template <typename Bod>
void strmaUsecka(QPoint a, QPoint b, Bod &&bod)
{
    const quint64 dx = quint64(std::abs(b.x() - a.x())), dy = quint64(b.y() - a.y());
    const quint64 nasobek = ((quint64(1) << 40) + 2 * dy - 1) / (2 * dy);
    const int sx = b.x() < a.x() ? -1 : 1;
    quint64 citatel = dy;
    for (int y = a.y(); y <= b.y(); ++y, citatel += 2 * dx)
        bod(a.x() + sx * int((citatel * nasobek) >> 40), y);
}

// The same for a line at most 45° steep from a to b below it, row by row: radek(y, x1, x2)
// for the run x1 ≤ x2 of each row. On row j < dy the run ends at column
// ceil(dx·(2j + 1) / 2dy) − 1 from a's, the next starts one column on, the last ends at b.
template <typename Radek>
void mirnaUsecka(QPoint a, QPoint b, Radek &&radek)
{
    const quint64 dx = quint64(std::abs(b.x() - a.x())), dy = quint64(b.y() - a.y());
    const quint64 nasobek = ((quint64(1) << 40) + 2 * dy - 1) / (2 * dy);
    const bool vlevo = b.x() < a.x();
    int zacatek = 0;
    quint64 citatel = dx + 2 * dy - 1;
    for (int y = a.y(); y < b.y(); ++y, citatel += 2 * dx) {
        const int konec = int((citatel * nasobek) >> 40) - 1;
        if (vlevo)
            radek(y, a.x() - konec, a.x() - zacatek);
        else
            radek(y, a.x() + zacatek, a.x() + konec);
        zacatek = konec + 1;
    }
    if (vlevo)
        radek(b.y(), b.x(), a.x() - zacatek);
    else
        radek(b.y(), a.x() + zacatek, b.x());
}

} // namespace detail

// Calls usek(y, x1, x2, obrys) for the runs of pixels of the closed polygon through body,
// clipped to sirka × vyska: first its interior (obrys false; odd–even rule, pixel (x, y) taken
// as the point (x, y), each edge's lower end left out), then its one-pixel outline with the
// vertices (obrys true, edge by edge, at most one run of a row a call). A polygon of two
// vertices is the line between them.
template <typename Usek>
void rastrujPolygon(std::span<const QPoint> body, int sirka, int vyska, PametPolygonu &pamet, Usek &&usek)
{
    const size_t n = body.size();
    if (n == 0)
        return;
    int yMin = body[0].y(), yMax = body[0].y();
    for (const QPoint &b : body) {
        yMin = std::min(yMin, b.y());
        yMax = std::max(yMax, b.y());
    }
    const int od = std::max(yMin, 0);
    const int po = std::min(yMax, vyska - 1);
    if (od <= po) {
        // Each edge crosses the rows from its upper end up to, not including, its lower end;
        // the crossings of a row are gathered first, then sorted and paired.
        const size_t radku = size_t(po - od + 1);
        if (pamet.x.size() < radku * n)
            pamet.x.resize(radku * n);
        qint64 *const x = pamet.x.data();
        pamet.pocet.assign(radku, 0);
        int *const pocet = pamet.pocet.data();
        for (size_t i = 0; i < n; ++i) {
            const QPoint a = body[i];
            const QPoint b = body[(i + 1) % n];
            const int yOd = std::max(std::min(a.y(), b.y()), od);
            const int yDo = std::min(std::max(a.y(), b.y()) - 1, po);
            if (yOd > yDo)
                continue;
            detail::Prusecik p(a.y() < b.y() ? a : b, a.y() < b.y() ? b : a, yOd);
            for (int y = yOd; y <= yDo; ++y, p.dalsi()) {
                const size_t r = size_t(y - od);
                x[r * n + size_t(pocet[r]++)] = p.klic();
            }
        }
        for (size_t r = 0; r < radku; ++r) {
            qint64 *xr = x + r * n;
            const int k = pocet[r];
            detail::seradPrusecicky(xr, k);
            for (int i = 0; i + 1 < k; i += 2) {
                const qint64 x1 = std::max<qint64>(0, detail::horniCele(xr[i]));
                const qint64 x2 = std::min<qint64>(sirka - 1, detail::dolniCele(xr[i + 1]));
                if (x1 <= x2)
                    usek(od + int(r), int(x1), int(x2), false);
            }
        }
    }
    const auto uvnitr = [sirka, vyska](QPoint b) { return b.x() >= 0 && b.x() < sirka && b.y() >= 0 && b.y() < vyska; };
    // Every edge drawn from its upper (then left) end, so that it gives the same pixels in
    // both directions; an edge with both ends on the raster needs no test per pixel, and
    // there, unless it is a row or longer than 1023 pixels, is drawn row by row.
    for (size_t i = 0; i < n; ++i) {
        QPoint a = body[i], b = body[(i + 1) % n];
        if (std::pair(b.y(), b.x()) < std::pair(a.y(), a.x()))
            std::swap(a, b);
        const int dx = std::abs(b.x() - a.x()), dy = b.y() - a.y();
        const bool naRastru = uvnitr(a) && uvnitr(b);
        if (naRastru && dy > 0 && std::max(dx, dy) <= 1023) {
            if (dx < dy)
                detail::strmaUsecka(a, b, [&](int x, int y) { usek(y, x, x, true); });
            else
                detail::mirnaUsecka(a, b, [&](int y, int x1, int x2) { usek(y, x1, x2, true); });
        } else if (naRastru) {
            detail::usecka(a, b, [&](int x, int y) { usek(y, x, x, true); });
        } else {
            detail::usecka(a, b, [&](int x, int y) {
                if (x >= 0 && x < sirka && y >= 0 && y < vyska)
                    usek(y, x, x, true);
            });
        }
    }
}

template <typename Usek>
void rastrujPolygon(std::span<const QPoint> body, int sirka, int vyska, Usek &&usek)
{
    PametPolygonu pamet;
    rastrujPolygon(body, sirka, vyska, pamet, std::forward<Usek>(usek));
}

} // namespace drawing
