#include "odecty.h"

#include "geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drawing {

namespace {

constexpr double naRadiany = std::numbers::pi / 180;
constexpr double naStupne = 57.2957;
// Disk radius in millimetres of the drawing the auxiliary spots are packed in.
constexpr double polomerMm = 125;

// arcsin of a ratio that a point just off the disk or a damaged record may push past ±1.
double arcsin(double pomer)
{
    return std::asin(std::clamp(pomer, -1.0, 1.0));
}

// The angle on a sphere of radius r between two points given by their projections on the
// disk plane (x to the right or west, y upwards), in degrees; 0 from a radius apart on.
double vzdalenostNaKouli(double x1, double y1, double x2, double y2, double r)
{
    const double dy = r * std::sin(arcsin(y1 / r) - arcsin(y2 / r));
    const double dx = r * std::sin(arcsin(x1 / r) - arcsin(x2 / r));
    const double u = std::sqrt(dx * dx + dy * dy);
    return u < r ? std::asin(u / r) * naStupne : 0;
}

} // namespace

std::optional<OdectenaPoloha> odectiPolohu(QPoint mys, quint16 S, int orientaceZV, int orientaceSJ,
                                           const astro::Efemeridy &e)
{
    const int c = naPixely(stredDisku, S);
    const int x = (mys.x() - c) * orientaceZV;
    const int y = (c - mys.y()) * orientaceSJ;
    const double d = std::sqrt(double(x) * x + double(y) * y);
    if (d >= naPixely(polomerDisku, S) || S == 0)
        return std::nullopt;
    double a = d > 0 ? std::acos(y / d) / naRadiany : 0;
    if (x < 0)
        a = 360 - a;
    OdectenaPoloha o;
    o.helio = astro::polarnahelio(d * 80 / S, 10 * a, e);
    o.text = QString::asprintf("%3.1f", o.helio.Lhel).left(5) + QStringLiteral(" , ")
             + QString::asprintf("%2.1f", o.helio.bhel).left(5);
    return o;
}

QPoint odStredu(QPoint mys, quint16 S)
{
    const int c = naPixely(stredDisku, S);
    return {mys.x() - c, c - mys.y()};
}

bool naDisku(QPoint mys, quint16 S)
{
    const QPoint b = odStredu(mys, S);
    return std::sqrt(double(b.x()) * b.x() + double(b.y()) * b.y()) < naPixely(polomerDisku, S);
}

double uhlovaVzdalenost(QPoint od, QPoint k, quint16 S)
{
    if (S == 0)
        return 0;
    return vzdalenostNaKouli(od.x(), od.y(), k.x(), k.y(), S * 15.625);
}

QString textVzdalenosti(double stupne)
{
    return QString::number(stupne, 'f', 2);
}

std::optional<double> vzdalenostPomocne(const data::TSkupina &s)
{
    if (s.pomocna1 == 0)
        return std::nullopt;
    const double u = s.uhel / 10.0 * naRadiany;
    const double x1 = 0.1 * s.vzd * std::sin(u);
    const double y1 = 0.1 * s.vzd * std::cos(u);
    const data::Vrchol v = data::dekodujVrchol(s.pomocna1);
    const double x2 = v.mm * std::sin(v.stupne * naRadiany);
    const double y2 = v.mm * std::cos(v.stupne * naRadiany);
    return vzdalenostNaKouli(x1, y1, x2, y2, polomerMm);
}

} // namespace drawing
