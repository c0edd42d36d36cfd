/*
 * Converts between picture points and polar positions on the solar disk, and packs drawn outlines
 * into the vertex words of a record. A calibration from the centre and one edge point of known
 * angle comes first, since the conversions depend on its centre, radius and rotation. Separate
 * helpers give a brightness table and an area from a pixel count.
 */
#include "mereni.h"

#include <algorithm>
#include <cmath>

namespace measure {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double naStupne = 180 / pi;

double doKruhu(double uhel)
{
    double u = std::fmod(uhel, 360);
    if (u < 0)
        u += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which would leave the range.
    return u >= 360 ? 0 : u;
}

} // namespace

std::optional<Kalibrace> kalibruj(QPointF stred, QPointF okraj, double uhelBodu)
{
    const double r = std::hypot(okraj.x() - stred.x(), okraj.y() - stred.y());
    // Written as a negation so that a radius that is not a number is refused too.
    if (!(r >= nejmensiPolomer))
        return std::nullopt;
    // The small offset keeps a point straight above the centre off the arctangent's pole.
    const double dx = okraj.x() + 0.01 - stred.x();
    const double dy = stred.y() - (okraj.y() + 0.01);
    Kalibrace k;
    k.stred = stred;
    k.Rp = data::zaokrouhli(r);
    k.natoceni = doKruhu(std::atan2(dx, dy) * naStupne - uhelBodu);
    return k;
}

Polarni naPolarni(const Kalibrace &k, QPointF bod)
{
    const double dx = bod.x() - k.stred.x();
    double dy = k.stred.y() - bod.y();
    // Keeps the division below defined for a point level with the centre.
    if (dy == 0)
        dy = 0.2;
    double theta = std::atan(dx / dy) * naStupne - k.natoceni;
    // The arctangent covers half a circle, so the quadrant is restored here: without rotation, dx
    // = −10 and dy = 10 give −45 + 360 = 315.
    if (dy < 0)
        theta += 180;
    else if (dx < 0)
        theta += 360;
    Polarni p;
    p.r = std::hypot(dx, dy);
    p.uhel = doKruhu(theta);
    p.mm = k.Rp > 0 ? p.r * polomerStupnice / k.Rp : 0;
    return p;
}

QPointF zPolarni(const Kalibrace &k, double uhel, double mm)
{
    const double a = (uhel + k.natoceni) / naStupne;
    const double r = mm * k.Rp / polomerStupnice;
    return {k.stred.x() + std::sin(a) * r, k.stred.y() - std::cos(a) * r};
}

bool vrcholUvnitr(const Kalibrace &k, QPointF bod)
{
    return k.platna() && std::trunc(naPolarni(k, bod).mm) < polomerStupnice;
}

quint16 zabalVrchol(const Kalibrace &k, QPointF bod)
{
    const Polarni p = naPolarni(k, bod);
    // Rounding can reach 360, which must become 0: 359.6 is stored as 0.
    const int stupne = data::zaokrouhli(p.uhel) % 360;
    const int mm = std::clamp(int(std::trunc(p.mm)), 0, 127);
    return data::zakodujVrchol(stupne, mm);
}

// Vertices beyond the fixed number are dropped, and unused ones stay zero.
data::TFakule zabalObrys(const Kalibrace &k, const Obrys &obrys)
{
    data::TFakule f {};
    const int n = std::min<int>(int(obrys.size()), vrcholuFakule);
    for (int i = 0; i < n; ++i)
        f.vrcholy[i] = zabalVrchol(k, obrys[size_t(i)]);
    return f;
}

// A drawn outline wins over the removal mark. A removal is passed on as a field of zeros, which
// prenesFakule recognises, and an untouched field stays without a value.
std::optional<Fakule> zabalFakule(const Kalibrace &k, const std::array<Obrys, poliFakuli> &obrysy,
                                  const std::array<bool, poliFakuli> &odstranit)
{
    Fakule f;
    bool neco = false;
    for (size_t i = 0; i < size_t(poliFakuli); ++i) {
        if (!obrysy[i].empty())
            f.pole[i] = zabalObrys(k, obrysy[i]);
        else if (odstranit[i])
            f.pole[i] = data::TFakule {};
        neco = neco || f.pole[i].has_value();
    }
    if (!neco)
        return std::nullopt;
    return f;
}

// Only fields with a value overwrite the record. The count grows to the highest outline written
// and then shrinks over removed fields at its end.
void prenesFakule(const Fakule &f, data::TZaznam &z)
{
    const auto odstranene = [&f](int k) {
        const std::optional<data::TFakule> &p = f.pole[size_t(k - 1)];
        return p && std::all_of(std::begin(p->vrcholy), std::end(p->vrcholy), [](quint16 v) { return v == 0; });
    };
    int pocet = z.pocfakuli;
    for (int k = 1; k <= poliFakuli; ++k) {
        if (!f.pole[size_t(k - 1)])
            continue;
        z.fakule(k) = *f.pole[size_t(k - 1)];
        if (!odstranene(k))
            pocet = std::max(pocet, k);
    }
    // A removed field at the end leaves the count; one in the middle stays an empty field.
    while (pocet > 0 && odstranene(pocet))
        --pocet;
    z.pocfakuli = pocet;
}

JasKontrast vychoziJasKontrast(int sirka)
{
    if (sirka >= 1451 && sirka <= 1699)
        return {-70, 450};
    return {};
}

Tabulka256 jaskon(int jas, int kont)
{
    Tabulka256 t {};
    // With −70 and 450, value 80 becomes 10 × 450 / 80 = 56, values up to 70 become 0 and those
    // from 116 up become 255.
    for (int v = 0; v < 256; ++v)
        t[size_t(v)] = quint8(std::clamp((v + jas) * kont / 80, 0, 255));
    return t;
}

double plochaZPixelu(qint64 pocet, int Rp)
{
    // Without a radius there is no scale, so the area is 0 and the division is avoided.
    if (Rp <= 0)
        return 0;
    const double strana = polomerStupnice / (2.0 * Rp);
    return double(pocet) * strana * strana;
}

} // namespace measure
