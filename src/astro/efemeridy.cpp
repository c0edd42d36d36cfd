#include "efemeridy.h"

#include "data/recordstore.h"

#include <cmath>

namespace astro {

namespace {

// A truncated 1/360 and the degree factor, kept as written: stored rotation numbers and
// longitudes were computed with exactly these.
constexpr double naOtacky = 0.0027777777777777;
constexpr double naStupne = 57.2957795;
constexpr double naRadiany = 0.017453292;

qint32 rotaceLinearne(double D)
{
    return qint32(std::trunc((13.1985 * D - 107.6) * naOtacky + 1811));
}

} // namespace

float mjdatum(quint16 rok, quint16 mesic, quint16 den)
{
    int y = rok;
    int m = mesic;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const double A = std::trunc(y * 365.25);
    const double B = std::trunc((m + 1) * 30.6001);
    double T = A + B + den - 679003.5;
    const double C = std::trunc(y / 100.0);
    T = T - C + std::trunc(C / 4);
    return float(T);
}

namespace {

// The day number, the sine and cosine of the Sun's longitude from the node of its equator
// (each computed once: B0, P and L0 read the same values), and the axis.
struct Osa {
    double D;
    double sinLO;
    double cosLO;
    OsaSlunce osa;
};

Osa osa(quint16 rok, quint16 mesic, quint16 den, quint16 cas)
{
    const double h = (cas / 100 + (cas % 100) * 0.016666666) / 24;
    const double D = double(mjdatum(rok, mesic, den)) - 47527.5 + h;
    const double lambda = (2.1 * std::sin(0.017202785 * D) + 0.985647 * D - 79.447) * naRadiany;
    const double omega = (D / 365.25 * 0.013958 + 75.58717) * naRadiany;
    const double sinLO = std::sin(lambda - omega);
    const double cosLO = std::cos(lambda - omega);
    const double B0 = std::asin(sinLO * 0.126198) * naStupne;
    const double P = (std::atan(-0.4335677 * std::cos(lambda)) + std::atan(-0.127216 * cosLO)) * naStupne;
    return {D, sinLO, cosLO, {B0, P}};
}

Osa osa(QDate datum, quint16 cas)
{
    int rok = 0, mesic = 0, den = 0;
    datum.getDate(&rok, &mesic, &den);
    return osa(quint16(rok), quint16(mesic), quint16(den), cas);
}

} // namespace

OsaSlunce osaSlunce(QDate datum, quint16 cas)
{
    return osa(datum, cas).osa;
}

Efemeridy efemeridy(quint16 rok, quint16 mesic, quint16 den, quint16 cas)
{
    const Osa o = osa(rok, mesic, den, cas);
    Efemeridy e;
    e.D = o.D;
    e.B0 = o.osa.B0;
    e.P = o.osa.P;
    const double D = o.D;
    const double c = o.cosLO;
    double a = std::atan(0.992004949 * o.sinLO / c) * naStupne;
    if (c > 0)
        a += 180;
    const double Lcarr = (82.81 + a - 14.184397 * D) * naOtacky;
    e.L0 = (Lcarr - std::trunc(Lcarr)) * 360;
    if (e.L0 < 0)
        e.L0 += 360;

    // The linear count is off near a rotation's boundary: close to its end (L0 near 0) the
    // count of the day before holds, close to its start (L0 near 360) that of the day after.
    if (e.L0 < 15)
        e.rotaceC = rotaceLinearne(D - 1);
    else if (e.L0 > 345)
        e.rotaceC = rotaceLinearne(D + 1);
    else
        e.rotaceC = rotaceLinearne(D);
    return e;
}

Efemeridy efemeridy(QDate datum, quint16 cas)
{
    int rok = 0, mesic = 0, den = 0;
    datum.getDate(&rok, &mesic, &den);
    return efemeridy(quint16(rok), quint16(mesic), quint16(den), cas);
}

std::optional<DenZaznamu> denZaznamu(const data::TZaznam &z)
{
    return denZaznamu(z, data::ctiDatum(z.datum.bytes()));
}

std::optional<DenZaznamu> denZaznamu(const data::TZaznam &z, std::optional<QDate> datum)
{
    if (!datum)
        return std::nullopt;
    return DenZaznamu {*datum, efemeridy(*datum, z.cas)};
}

std::optional<Efemeridy> efemeridyZaznamu(const data::TZaznam &z)
{
    const auto den = denZaznamu(z);
    if (!den)
        return std::nullopt;
    return den->e;
}

int znamaRotace(const data::TZaznam &z, const Efemeridy &e)
{
    const int r = z.rotace;
    return std::abs(r - e.rotaceC) <= 2 ? r : 0;
}

int znamaRotace(const data::TZaznam &z)
{
    const auto e = efemeridyZaznamu(z);
    return e ? znamaRotace(z, *e) : 0;
}

} // namespace astro
