#pragma once

#include "efemeridy.h"

#include "data/zaznam.h"

#include <array>

// Between positions on the drawing and heliographic coordinates for one day's orientation.
namespace astro {

struct Helio {
    double lhel = 0;  // longitude from the central meridian, degrees, −90..90
    double bhel = 0;  // heliographic latitude, degrees, positive north
    double Lhel = 0;  // Carrington longitude, degrees, 0..360
};

// The day's orientation as polarnahelio uses it, prepared once for all groups of a day.
// Converts implicitly, so that a single position can be converted with the ephemeris itself.
struct Orientace {
    Orientace(const Efemeridy &e) : Orientace(e.B0, e.P, e.L0) {}
    Orientace(double B0, double P, double L0);
    double sinB0;
    double cosB0;
    double P;
    double L0;
};

// A stored group position (vzd in 1/1250 of the radius, at most 1250; uhel in tenths of a
// degree) in heliographic coordinates.
Helio polarnahelio(double vzd, double uhel, const Orientace &o);
// polarnahelio's Carrington longitude from the central meridian's L0 and the point's lhel, to
// the last bit: tables keep lhel and bhel only.
inline double delkaCarrington(double L0, double lhel)
{
    double L = L0 - lhel;
    if (L > 360)
        L -= 360;
    if (L < 0)
        L += 360;
    return L;
}

// The latitude of a stored position in two steps, for readers that need only the latitude or
// only the highest and lowest of several: its sine, which grows with the latitude, then the
// latitude in degrees. Together they give polarnahelio's bhel to the last bit.
double sinusSirky(double vzd, double uhel, const Orientace &o);
double sirkaZeSinu(double s);
// polarnahelio's lhel and the sine of its latitude (sinusSirky's) in one step, for readers that
// need the longitude of one point and the latitudes of several.
struct DelkaASinus {
    double lhel = 0;
    double sinus = 0;
};
DelkaASinus delkaASinus(double vzd, double uhel, const Orientace &o);

// The six 30° bands of longitude from the central meridian: band p (0..5) holds the lhel with
// −90 + 30p < lhel < −60 + 30p; a limit (0, ±30, ±60, ±90) and a non-finite lhel are in none (−1).
int pasmoDelky(double lhel);

// pasmoDelky of polarnahelio's lhel for the groups of one day, to the last bit, mostly without
// the arctangent: a point clearly inside a band is placed by the tangent of its longitude, from
// tables of the stored angles and distances; one near a limit or the limb, or outside the
// stored ranges, takes polarnahelio's own computation.
class PasmaDelky
{
public:
    explicit PasmaDelky(const Orientace &o);
    // The axis alone orients every lhel (L0 moves only the Carrington longitude).
    explicit PasmaDelky(const OsaSlunce &osa) : PasmaDelky(Orientace(osa.B0, osa.P, 0)) {}
    int pasmo(int vzd, int uhel) const;

private:
    Orientace o_;
    double sinP_;
    double cosP_;
};

struct Polarni {
    double uhelPol = 0;  // position angle on the drawing, degrees, may exceed 360
    double vzdPol = 0;   // distance from the centre, millimetres on a drawing of radius R
};

// Latitude b and Carrington longitude L, in degrees, as a position on a drawing of radius R mm.
Polarni heliopolarni(float b, float L, double R, const Efemeridy &e);

// A group's mark on the 560-pixel drawing: top-left corner of the square around the mark
// and the mark's radius, in pixels.
struct Znacka {
    qint32 x = 0;
    qint32 y = 0;
    qint32 c = 0;
};
using PolohySkupin = std::array<Znacka, data::maxSlotu>;

// Marks of groups 1..pocskupin (entry k − 1); the orientation signs are +1 or −1 and mirror
// the drawing east–west and north–south. Entries past pocskupin stay zero.
PolohySkupin polohySkupin(const data::TZaznam &z, int orientaceZV, int orientaceSJ);

} // namespace astro
