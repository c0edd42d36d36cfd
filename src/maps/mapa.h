#pragma once

#include "data/recordstore.h"

#include <QDate>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace astro { struct Efemeridy; struct Helio; struct PolohyVsech; }

// Synoptic maps: the groups and facular fields of a Carrington rotation at their Carrington
// longitude L and latitude b, prepared from the records once per rotation and painted later.
namespace maps {

// Group numbers (cislorot) that enter a map; 0 and anything above are left out.
inline constexpr int nejvicSkupin = 70;

// The first and last day of rotation R as the caption shows them, and the number of its
// start day counted from 1 January 1940 (for the corona layers).
struct DatyRotace {
    QDate prvni;
    QDate posledni;
    qint64 denOd1940 = 0;
};
DatyRotace datyRotace(int R);
// Days of rotation R's start after 0 h on 1 January 1989 (may be negative).
double dnyRotace(int R);
// "Mapa   " + the first date + " - " + the last date.
QString titulekMapy(int R);

// An entry of the rotation list: in date order, a record whose known rotace is greater than
// that of the record before it starts an entry. The earliest record's own rotation has none.
struct PolozkaRotace {
    int rotace = 0;
    int zaznam = 0;  // record number 1..
};
std::vector<PolozkaRotace> seznamRotaci(const data::RecordStore &store);
// Index of the entry of rotation R, or nothing.
std::optional<int> polozkaRotace(const std::vector<PolozkaRotace> &seznam, int R);

// Records of a rotation: od..po (1..) in date order, empty when po < od.
struct Rozsah {
    int od = 1;
    int po = 0;
    bool prazdny() const { return po < od; }
};

// Where each rotation's records begin, found in one pass over the readable records in date
// order (astro::poradiPodleData), a rotation out of what a date gives counting as none
// (astro::znamaRotace): from the first record whose rotace is R, or R − 1 with l0 < 90, up
// to the last record before the first one whose rotace is R + 1 with l0 ≤ 269 or greater
// than R + 1. The dates and orientations are those of the shared pass over the store.
class IndexRotaci
{
public:
    IndexRotaci(const data::RecordStore &store, const astro::PolohyVsech &polohy);
    Rozsah rozsah(int R) const;
    // The record number of place i = 1.. in date order.
    int zaznam(int i) const { return poradi_[size_t(i - 1)]; }
    int prvniRotace() const { return prvni_; }
    int posledniRotace() const { return posledni_; }  // the latest known rotation, 0 when none
    const data::RecordStore &store() const { return store_; }

private:
    const data::RecordStore &store_;
    std::vector<int> poradi_;   // record numbers in date order
    std::vector<int> rotace_;   // their known rotations, 0 when unknown
    int prvni_ = 0;
    int posledni_ = 0;
    std::vector<int> zacatky_;  // by rotation − prvni_: first place in date order, 0 when none
};

// One group number of a rotation: the mean of its appearances. L lies in 0..360; each
// appearance was unwrapped against the first one, so a group seen at 359° and 1° lies at 0°.
struct Pomocna {
    bool je = false;
    double L = 0;  // near the group's L, maybe below 0 or above 360
    double b = 0;
    std::vector<double> odmocniny;  // √ of the spot's area, per appearance
};
struct SkupinaMapy {
    int cislorot = 0;
    double L = 0;
    double b = 0;
    std::vector<double> odmocniny;  // √ of celkovaPlocha, per appearance
    std::array<Pomocna, 2> pomocne;
};

// A facular field: its vertices (L adjusted by the 360° moves, b) and their mean.
struct FakuleMapy {
    std::vector<QPointF> vrcholy;  // x = L, y = b, degrees
    QPointF stred;
    bool polygon = true;           // drawn as a polygon (the record's rotation is near R)
};

// The rotation's first record (that of its list entry): the two-map layout places its day
// ticks by it, the corona under the map starts at its date.
struct PrvniZaznam {
    QDate datum;
    int cas = 0;
    int l0 = 0;
};

struct ModelMapy {
    int R = 0;
    std::vector<SkupinaMapy> skupiny;  // by cislorot 1..70
    std::vector<FakuleMapy> fakule;
    std::optional<PrvniZaznam> prvni;
};

// The map of rotation R from the index's store, its dates and group positions from polohy, the
// shared pass over the same store. Special records are left out, so are positions that do not
// convert to a finite L and b (distances past the limb).
ModelMapy pripravMapu(const IndexRotaci &index, const astro::PolohyVsech &polohy, int R, bool sFakulemi = true);

// Means of the groups sorted by decreasing L, as the table under the map lists them.
std::vector<const SkupinaMapy *> podleDelky(const ModelMapy &m);

// Radius in pixels of a group (rotation map): the mean of Round(√(A × 0.36) × a) div 64, at
// least 1 so that a small group the table lists is drawn.
int polomerMapy(const std::vector<double> &odmocniny, int a);
// Radius of a group on the long and tall maps: the mean of Round(3s × √A) div 16, at least 1.
int polomerPrehledu(const std::vector<double> &odmocniny, int s);

// Longitude histogram "q": for rotations 1933..2032 each group's mean L (rounded, 360
// counted as 0) in one of 360 bins.
inline constexpr int prvniRotaceHistogramu = 1933;
inline constexpr int posledniRotaceHistogramu = 2032;
std::array<int, 360> histogramDelek(const IndexRotaci &index, const astro::PolohyVsech &polohy);

// The longitude of a facular vertex or centre moved by 360° so that it lies on map R next to
// the other vertices: rec is the record's rotace, l0 its stored l0, L rounded to degrees.
int posunDelky(int L, int R, int rec, int l0);

} // namespace maps
