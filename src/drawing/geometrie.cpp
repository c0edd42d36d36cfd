#include "geometrie.h"

#include <cmath>

namespace drawing {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double naRadiany = pi / 180;
// Degrees of packed vertices to radians, truncated as the stored drawings were made with it.
constexpr double stupenVrcholu = 0.0174532;

int podlahaDeleni(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// A point at central-meridian distance theta (positive towards the west limb) and latitude
// beta, both in radians, on the disk turned by B0 and P: its logical x, y before rounding.
struct Bod {
    double x;
    double y;
};
Bod bodMrizky(double beta, double theta, const astro::Efemeridy &e, int orientaceZV, int orientaceSJ)
{
    const double b0 = e.B0 * naRadiany;
    const double xw = polomerDisku * std::cos(beta) * std::sin(theta);
    const double yn = polomerDisku * (std::sin(beta) * std::cos(b0) - std::cos(beta) * std::cos(theta) * std::sin(b0));
    const double rho = std::sqrt(xw * xw + yn * yn);
    // Position angle from north towards east of (east = −xw, north = yn), turned by P.
    const double chi = std::atan2(-xw, yn) + e.P * naRadiany;
    return {orientaceZV * rho * std::sin(chi), -orientaceSJ * rho * std::cos(chi)};
}

} // namespace

quint16 meritko(int sirkaKlienta, bool zvetseno)
{
    return quint16(std::max(0, sirkaKlienta) * (zvetseno ? 16 : 14) / 800);
}

int naPixely(int a, quint16 S)
{
    return podlahaDeleni(a * int(S), 16);
}

QPoint naPixely(QPoint a, quint16 S)
{
    return {naPixely(a.x(), S), naPixely(a.y(), S)};
}

int velikostPisma(int n, quint16 S)
{
    return podlahaDeleni(n * (int(S) + 1), 16);
}

QPoint polohaVrcholu(quint16 slovo, int orientaceZV, int orientaceSJ)
{
    const data::Vrchol v = data::dekodujVrchol(slovo);
    const double a = v.stupne * stupenVrcholu;
    return {int(std::trunc(stredDisku + orientaceZV * 2.0 * v.mm * std::sin(a))),
            int(std::trunc(stredDisku - orientaceSJ * 2.0 * v.mm * std::cos(a)))};
}

std::vector<QPoint> vrcholyFakule(const data::TFakule &f, int orientaceZV, int orientaceSJ)
{
    const auto prazdny = [&](int i) { return data::dekodujVrchol(f.vrchol(i)).mm == 0; };
    int posledni = 2;
    for (int i = 3; i <= 6; ++i)
        if (!prazdny(i))
            posledni = i;

    std::vector<QPoint> body;
    body.reserve(6);
    for (int i = 1; i <= posledni; ++i) {
        const bool mezera = i > 1 && i < posledni && prazdny(i);
        if (!mezera)
            body.push_back(polohaVrcholu(f.vrchol(i), orientaceZV, orientaceSJ));
    }
    return body;
}

std::vector<QPoint> rovnobezka(int beta, const astro::Efemeridy &e, int orientaceZV, int orientaceSJ)
{
    std::vector<QPoint> body;
    body.reserve(181);
    for (int theta = -90; theta <= 90; ++theta) {
        const Bod b = bodMrizky(beta * naRadiany, theta * naRadiany, e, orientaceZV, orientaceSJ);
        body.emplace_back(stredDisku + data::zaokrouhli(b.x), stredDisku + data::zaokrouhli(b.y));
    }
    return body;
}

std::vector<QPoint> nultyPolednik(const astro::Efemeridy &e, int orientaceZV, int orientaceSJ)
{
    std::vector<QPoint> body;
    if (!(std::cos(e.L0 * naRadiany) > 0))
        return body;
    body.reserve(167);
    for (int beta = -83; beta <= 83; ++beta) {
        const Bod b = bodMrizky(beta * naRadiany, -e.L0 * naRadiany, e, orientaceZV, orientaceSJ);
        body.emplace_back(int(std::trunc(stredDisku + b.x)), int(std::trunc(stredDisku + b.y)));
    }
    return body;
}

Oval ovalSkupiny(QPoint a, QPoint b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    const double g = std::sqrt(dx * dx + dy * dy) / 100;
    // Direction from a to b: sin e = (xb − xa) / D, cos e = (yb − ya) / D.
    double e = std::atan(dx / (dy == 0 ? 0.00001 : dy));
    if (dy >= 0)
        e += pi;
    const double se = std::sin(e);
    const double ce = std::cos(e);

    Oval oval;
    for (size_t i = 0; i < sablonaOvalu.size(); ++i) {
        const double h = sablonaOvalu[i].x();
        const double l = sablonaOvalu[i].y();
        const double s = g * std::sqrt(h * h + l * l);
        oval[i] = {a.x() + data::zaokrouhli(s * se + g * l * ce), a.y() + data::zaokrouhli(s * ce - g * l * se)};
    }
    return oval;
}

int plochaZBodu(int pocet)
{
    return data::zaokrouhli(pocet * 4.533);
}

void zapisPlochuFakuli(data::TZaznam &z, int plocha)
{
    z.plochaFakuli.setBytes(QByteArray::number(plocha));
}

} // namespace drawing
