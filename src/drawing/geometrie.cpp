#include "geometrie.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace drawing {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double naRadiany = pi / 180;
// Degrees of packed vertices to radians, truncated as the stored drawings were made with it.
constexpr double stupenVrcholu = 0.0174532;

// a / b rounded down, in 64 bits so that no scale overflows; the result is kept in int range.
int podlahaDeleni(qint64 a, qint64 b)
{
    const qint64 q = a / b - ((a % b != 0 && a < 0) ? 1 : 0);
    return int(std::clamp<qint64>(q, INT_MIN, INT_MAX));
}

// Sine and cosine of the whole degrees −180..180.
struct SinCos {
    double s;
    double c;
};
const SinCos &stupen(int d)
{
    static const auto tabulka = [] {
        std::array<SinCos, 361> t {};
        for (int i = -180; i <= 180; ++i)
            t[size_t(i + 180)] = {std::sin(i * naRadiany), std::cos(i * naRadiany)};
        return t;
    }();
    return tabulka[size_t(d + 180)];
}

// The day's turn of the grid: B0 tilts it towards the observer, P turns it on the drawing.
struct Otoceni {
    double sinB0, cosB0, sinP, cosP;
    int zv, sj;
};
Otoceni otoceni(const astro::Efemeridy &e, int orientaceZV, int orientaceSJ)
{
    return {std::sin(e.B0 * naRadiany), std::cos(e.B0 * naRadiany), std::sin(e.P * naRadiany),
            std::cos(e.P * naRadiany), orientaceZV, orientaceSJ};
}

// The point of latitude beta and central-meridian distance theta (positive towards the west
// limb): its logical offset from the centre before rounding. With the point's position angle
// chi from north towards east and its distance rho, rho sin(chi + P) and rho cos(chi + P) are
// the east and north components turned by P.
struct Bod {
    double x;
    double y;
};
Bod bodMrizky(SinCos beta, SinCos theta, const Otoceni &o)
{
    const double xw = polomerDisku * beta.c * theta.s;
    const double yn = polomerDisku * (beta.s * o.cosB0 - beta.c * theta.c * o.sinB0);
    const double vychod = -xw;
    return {o.zv * (vychod * o.cosP + yn * o.sinP), -o.sj * (yn * o.cosP - vychod * o.sinP)};
}

} // namespace

quint16 meritko(int sirkaKlienta, bool zvetseno)
{
    return quint16(std::max(0, sirkaKlienta) * (zvetseno ? 16 : 14) / 800);
}

int naPixely(int a, quint16 S)
{
    return podlahaDeleni(qint64(a) * S, 16);
}

QPoint naPixely(QPoint a, quint16 S)
{
    return {naPixely(a.x(), S), naPixely(a.y(), S)};
}

int velikostPisma(int n, quint16 S)
{
    return podlahaDeleni(qint64(n) * (S + 1), 16);
}

QPoint polohaVrcholu(quint16 slovo, int orientaceZV, int orientaceSJ)
{
    // The sine and cosine of each of the 512 angles a vertex can store, computed once: key P
    // places some 50 vertices a record.
    static const auto uhly = [] {
        std::array<SinCos, 512> t {};
        for (int i = 0; i < 512; ++i)
            t[size_t(i)] = {std::sin(i * stupenVrcholu), std::cos(i * stupenVrcholu)};
        return t;
    }();
    const data::Vrchol v = data::dekodujVrchol(slovo);
    const SinCos &a = uhly[size_t(v.stupne) % uhly.size()];
    return {int(std::trunc(stredDisku + orientaceZV * 2.0 * v.mm * a.s)),
            int(std::trunc(stredDisku - orientaceSJ * 2.0 * v.mm * a.c))};
}

std::vector<QPoint> vrcholyFakule(const data::TFakule &f, int orientaceZV, int orientaceSJ)
{
    std::vector<QPoint> body;
    body.reserve(6);
    vrcholyFakule(f, orientaceZV, orientaceSJ, body);
    return body;
}

void vrcholyFakule(const data::TFakule &f, int orientaceZV, int orientaceSJ, std::vector<QPoint> &body)
{
    const auto prazdny = [&](int i) { return data::dekodujVrchol(f.vrchol(i)).mm == 0; };
    int posledni = 2;
    for (int i = 3; i <= 6; ++i)
        if (!prazdny(i))
            posledni = i;

    body.clear();
    for (int i = 1; i <= posledni; ++i) {
        const bool mezera = i > 1 && i < posledni && prazdny(i);
        if (!mezera)
            body.push_back(polohaVrcholu(f.vrchol(i), orientaceZV, orientaceSJ));
    }
}

std::vector<QPoint> rovnobezka(int beta, const astro::Efemeridy &e, int orientaceZV, int orientaceSJ)
{
    const Otoceni o = otoceni(e, orientaceZV, orientaceSJ);
    const SinCos b = stupen(beta);
    std::vector<QPoint> body;
    body.reserve(181);
    for (int theta = -90; theta <= 90; ++theta) {
        const Bod p = bodMrizky(b, stupen(theta), o);
        body.emplace_back(stredDisku + data::zaokrouhli(p.x), stredDisku + data::zaokrouhli(p.y));
    }
    return body;
}

std::vector<QPoint> nultyPolednik(const astro::Efemeridy &e, int orientaceZV, int orientaceSJ)
{
    std::vector<QPoint> body;
    const SinCos theta {std::sin(-e.L0 * naRadiany), std::cos(-e.L0 * naRadiany)};
    if (!(theta.c > 0))
        return body;
    const Otoceni o = otoceni(e, orientaceZV, orientaceSJ);
    body.reserve(167);
    for (int beta = -83; beta <= 83; ++beta) {
        const Bod p = bodMrizky(stupen(beta), theta, o);
        body.emplace_back(int(std::trunc(stredDisku + p.x)), int(std::trunc(stredDisku + p.y)));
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
