#include "prevody.h"

#include <array>
#include <cmath>

namespace astro {

namespace {

constexpr double pi = 3.14159265358979323846;
// The degree factor of the conversions, shorter than that of the ephemeris.
constexpr double naStupne = 57.295779;
// Tenths of a degree to radians, truncated.
constexpr double desetinyNaRadiany = 0.00174532;

constexpr double stredKresby = 280;
constexpr double pixeluNaVzd = 0.2;  // vzd 1250 is the 250-pixel radius

} // namespace

Orientace::Orientace(double B0, double P_, double L0_)
    : sinB0(std::sin(pi * B0 / 180))
    , cosB0(std::cos(pi * B0 / 180))
    , P(P_)
    , L0(L0_)
{
}

namespace {

double theta(double uhel, const Orientace &o)
{
    return (0.1 * uhel - o.P) * pi / 180;
}

double hloubka(double vzd)
{
    return std::sqrt(15625 - (0.1 * vzd) * (0.1 * vzd));
}

double sinus(double x, double z, const Orientace &o)
{
    return (o.sinB0 * z + o.cosB0 * x) * 0.008;
}

} // namespace

double sinusSirky(double vzd, double uhel, const Orientace &o)
{
    return sinus(std::cos(theta(uhel, o)) * vzd * 0.1, hloubka(vzd), o);
}

double sirkaZeSinu(double s)
{
    return std::atan(s / std::sqrt(1 - s * s)) * naStupne;
}

DelkaASinus delkaASinus(double vzd, double uhel, const Orientace &o)
{
    const double t = theta(uhel, o);
    const double x = std::cos(t) * vzd * 0.1;
    const double y = std::sin(t) * vzd * 0.1;
    const double z = hloubka(vzd);
    // Plain arctangent of the quotient, no quadrant correction: a point more than 90° from
    // the central meridian (possible near the poles) folds back to the near side.
    return {std::atan(y / (o.cosB0 * z - o.sinB0 * x)) * naStupne, sinus(x, z, o)};
}

Helio polarnahelio(double vzd, double uhel, const Orientace &o)
{
    const DelkaASinus d = delkaASinus(vzd, uhel, o);
    Helio h;
    h.lhel = d.lhel;
    h.bhel = sirkaZeSinu(d.sinus);
    h.Lhel = delkaCarrington(o.L0, h.lhel);
    return h;
}

int pasmoDelky(double lhel)
{
    // Within ±90° the multiples of 30 (where fmod(lhel, 30) is 0) are the five limits.
    if (!std::isfinite(lhel) || lhel <= -90 || lhel >= 90 || lhel == 0 || lhel == 30 || lhel == -30 || lhel == 60 ||
        lhel == -60)
        return -1;
    return int(std::floor(lhel / 30.0)) + 3;
}

namespace {

constexpr int uhlu = 3600;      // stored angles 0..3599 tenths of a degree
constexpr int vzdalenosti = 1251;  // stored distances 0..1250

// sin and cos of every stored angle, the depth of every stored distance, and the tangents of
// the four band limits off the central meridian (lhel = atan(q) · naStupne).
struct TabulkyPasem {
    std::array<double, uhlu> sin {};
    std::array<double, uhlu> cos {};
    std::array<double, vzdalenosti> hloubka {};
    std::array<double, 5> meze {};
};

const TabulkyPasem &tabulkyPasem()
{
    static const TabulkyPasem t = [] {
        TabulkyPasem t;
        for (int u = 0; u < uhlu; ++u) {
            t.sin[size_t(u)] = std::sin(0.1 * u * pi / 180);
            t.cos[size_t(u)] = std::cos(0.1 * u * pi / 180);
        }
        for (int v = 0; v < vzdalenosti; ++v)
            t.hloubka[size_t(v)] = hloubka(v);
        t.meze = {std::tan(-60 / naStupne), std::tan(-30 / naStupne), 0, std::tan(30 / naStupne), std::tan(60 / naStupne)};
        return t;
    }();
    return t;
}

// The tangent computed from the tables differs from polarnahelio's by some 1e-10 of 1 + |q|
// at most once the denominator is 1e-3 or more (its terms are within 125 and carry errors of
// a few units in their last place); within a thousand times that of a limit, or closer to the
// limb, the exact computation decides.
constexpr double nejmensiJmenovatel = 1e-3;
constexpr double okoliMeze = 1e-7;

} // namespace

PasmaDelky::PasmaDelky(const Orientace &o)
    : o_(o)
    , sinP_(std::sin(pi * o.P / 180))
    , cosP_(std::cos(pi * o.P / 180))
{
}

int PasmaDelky::pasmo(int vzd, int uhel) const
{
    const TabulkyPasem &t = tabulkyPasem();
    if (uhel >= 0 && uhel < uhlu && vzd >= 0 && vzd < vzdalenosti) {
        // theta is the stored angle less P: its sine and cosine from those of both.
        const double su = t.sin[size_t(uhel)];
        const double cu = t.cos[size_t(uhel)];
        const double r = vzd * 0.1;
        const double x = (cu * cosP_ + su * sinP_) * r;
        const double y = (su * cosP_ - cu * sinP_) * r;
        const double jmenovatel = o_.cosB0 * t.hloubka[size_t(vzd)] - o_.sinB0 * x;
        if (std::abs(jmenovatel) >= nejmensiJmenovatel) {
            const double q = y / jmenovatel;
            const double okoli = okoliMeze * (1 + std::abs(q));
            int p = 0;
            bool jiste = true;
            for (const double m : t.meze) {
                jiste = jiste && std::abs(q - m) > okoli;
                p += q > m;
            }
            if (jiste)
                return p;
        }
    }
    return pasmoDelky(delkaASinus(vzd, uhel, o_).lhel);
}

Polarni heliopolarni(float b, float L, double R, const Efemeridy &e)
{
    // Both angles pass through single precision, as the stored conversions did.
    const double beta = float(pi * b / 180);
    const double lambda = float((360 - e.L0 + L) * pi / 180);
    const double beta0 = pi * e.B0 / 180;
    const double y = std::sin(lambda) * (std::cos(beta) * R);
    const double x = std::cos(beta0) * (std::sin(beta) * R)
                     - std::cos(lambda) * (std::sin(beta0) * (std::cos(beta) * R));

    Polarni p;
    p.vzdPol = std::sqrt(y * y + x * x);
    double a = std::atan(y / x);
    if (!(x > 0))
        a += pi;
    p.uhelPol = 360 - a * 180 / pi + e.P;
    return p;
}

PolohySkupin polohySkupin(const data::TZaznam &z, int orientaceZV, int orientaceSJ)
{
    PolohySkupin polohy {};
    for (int k = 1; k <= z.pocskupin; ++k) {
        const data::TSkupina &s = z.skupiny(k);
        const int A = data::celkovaPlocha(s);
        const auto c = qint32(std::sqrt(A * 0.3565) * 0.5);
        const double uhel = s.uhel * desetinyNaRadiany;
        const double vzd = s.vzd;
        polohy[size_t(k - 1)] = {
            qint32(std::sin(uhel) * orientaceZV * vzd * pixeluNaVzd + stredKresby - c),
            qint32(-std::cos(uhel) * orientaceSJ * vzd * pixeluNaVzd + stredKresby - c),
            c,
        };
    }
    return polohy;
}

} // namespace astro
