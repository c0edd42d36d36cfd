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

// Calls usek(y, x1, x2, obrys) for the runs of pixels of the closed polygon through body,
// clipped to sirka × vyska: first its interior (obrys false; odd–even rule, pixel (x, y) taken
// as the point (x, y), each edge's lower end left out), then its one-pixel outline with the
// vertices (obrys true). A polygon of two vertices is the line between them.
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
            for (int i = 1; i < k; ++i)  // insertion sort: a few crossings per row
                for (int j = i; j > 0 && xr[j - 1] > xr[j]; --j)
                    std::swap(xr[j - 1], xr[j]);
            for (int i = 0; i + 1 < k; i += 2) {
                const int x1 = std::max(0, int(std::ceil(xr[i])));
                const int x2 = std::min(sirka - 1, int(std::floor(xr[i + 1])));
                if (x1 <= x2)
                    usek(od + int(r), x1, x2, false);
            }
        }
    }
    const auto bod = [&](int x, int y) {
        if (x >= 0 && x < sirka && y >= 0 && y < vyska)
            usek(y, x, x, true);
    };
    // Bresenham's line along every edge, drawn from its upper (then left) end so that an edge
    // gives the same pixels in both directions.
    for (size_t i = 0; i < n; ++i) {
        QPoint a = body[i], b = body[(i + 1) % n];
        if (std::pair(b.y(), b.x()) < std::pair(a.y(), a.x()))
            std::swap(a, b);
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
            if (e2 >= dy) {
                chyba += dy;
                x += sx;
            }
            if (e2 <= dx) {
                chyba += dx;
                y += sy;
            }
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
