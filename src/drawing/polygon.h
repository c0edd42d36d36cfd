#pragma once

#include <QPoint>

#include <algorithm>
#include <cmath>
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
    std::vector<double> x;
    std::vector<int> pocet;
};

namespace detail {

inline void serad(double &a, double &b)
{
    const double mensi = std::min(a, b);
    b = std::max(a, b);
    a = mensi;
}

// Sorts the k crossings of a row. Most rows of a facular field have two or four, a field
// has at most six: for those a fixed network without branches, as branches on the crossings'
// order are mispredicted half of the time.
inline void seradPrusecicky(double *x, int k)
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

// The smallest whole number not below x and the largest not above it, for x well inside the
// range of int.
inline int horniCele(double x)
{
    const int t = int(x);
    return t + (x > t);
}

inline int dolniCele(double x)
{
    const int t = int(x);
    return t - (x < t);
}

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

} // namespace detail

// Calls usek(y, x1, x2, obrys) for the runs of pixels of the closed polygon through body,
// clipped to sirka × vyska: first its interior (obrys false; odd–even rule, pixel (x, y) taken
// as the point (x, y), each edge's lower end left out), then its one-pixel outline with the
// vertices (obrys true, one pixel a call). A polygon of two vertices is the line between them.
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
        double *const x = pamet.x.data();
        pamet.pocet.assign(radku, 0);
        int *const pocet = pamet.pocet.data();
        for (size_t i = 0; i < n; ++i) {
            const QPoint a = body[i];
            const QPoint b = body[(i + 1) % n];
            const int yOd = std::max(std::min(a.y(), b.y()), od);
            const int yDo = std::min(std::max(a.y(), b.y()) - 1, po);
            for (int y = yOd; y <= yDo; ++y) {
                const size_t r = size_t(y - od);
                x[r * n + size_t(pocet[r]++)] = a.x() + double(y - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            }
        }
        for (size_t r = 0; r < radku; ++r) {
            double *xr = x + r * n;
            const int k = pocet[r];
            detail::seradPrusecicky(xr, k);
            for (int i = 0; i + 1 < k; i += 2) {
                const int x1 = std::max(0, detail::horniCele(xr[i]));
                const int x2 = std::min(sirka - 1, detail::dolniCele(xr[i + 1]));
                if (x1 <= x2)
                    usek(od + int(r), x1, x2, false);
            }
        }
    }
    const auto uvnitr = [sirka, vyska](QPoint b) { return b.x() >= 0 && b.x() < sirka && b.y() >= 0 && b.y() < vyska; };
    // Every edge drawn from its upper (then left) end, so that it gives the same pixels in
    // both directions; an edge with both ends on the raster needs no test per pixel.
    for (size_t i = 0; i < n; ++i) {
        QPoint a = body[i], b = body[(i + 1) % n];
        if (std::pair(b.y(), b.x()) < std::pair(a.y(), a.x()))
            std::swap(a, b);
        if (uvnitr(a) && uvnitr(b))
            detail::usecka(a, b, [&](int x, int y) { usek(y, x, x, true); });
        else
            detail::usecka(a, b, [&](int x, int y) {
                if (x >= 0 && x < sirka && y >= 0 && y < vyska)
                    usek(y, x, x, true);
            });
    }
}

template <typename Usek>
void rastrujPolygon(std::span<const QPoint> body, int sirka, int vyska, Usek &&usek)
{
    PametPolygonu pamet;
    rastrujPolygon(body, sirka, vyska, pamet, std::forward<Usek>(usek));
}

} // namespace drawing
