#pragma once

#include <QDate>

#include <vector>

namespace data { class RecordStore; }

// The latitude tables of the butterfly diagram, per Carrington rotation and per calendar
// year, which the diagram and the further statistics read. Rebuilt whenever the records change.
namespace astro {

struct PolohyVsech;

// Rotation index k = rotace − rotace1 + 1, rotace1 that of the earliest record with a known
// rotace. Latitudes in degrees, north positive; the extremes in tenths of a degree.
struct SirkaRotace {
    float sumN = 0;   // mean latitude of the northern groups (0 when none)
    float sumS = 0;   // mean latitude of the southern groups (b <= 0)
    qint32 countN = 0;
    qint32 countS = 0;
    qint16 maxN = 0;  // highest northern latitude × 10
    qint16 minN = 0;  // lowest northern latitude × 10
    qint16 minS = 0;  // most southern latitude × 10
    qint16 maxS = 0;  // southern latitude nearest the equator × 10
};

// Year index y = year − year of the first record + 1.
struct SirkaRoku {
    float maxN = 0;  // highest northern latitude
    float minN = 0;  // lowest northern latitude
    float minS = 0;  // most southern latitude
    float maxS = 0;  // southern latitude nearest the equator
};

struct VyhlazenaSirka {
    float sever = 0;
    float jih = 0;
};

struct Motylek {
    int rotace1 = 0;  // rotation of index 1; 0 when no record has a rotation
    int kmax = 0;     // index of the last rotation of the store
    QDate prvniDatum; // date of the first record used
    std::vector<SirkaRotace> rotace;       // indices −1 … kmax + 1
    std::vector<VyhlazenaSirka> vyhlazene; // indices −1 … kmax + 1, 0 where not smoothed
    std::vector<SirkaRoku> roky;           // indices 0 … last year index + 1

    // Entry k, an empty one outside the table.
    SirkaRotace sirkyRotaci(int k) const;
    VyhlazenaSirka vyhlazeneSirky(int k) const;
    SirkaRoku sirkyRoku(int y) const;
    int pocetRoku() const { return int(roky.size()) - 2; }
};

// Builds the tables from every ordinary record whose date can be read, whose rotace is known
// and lies from rotace1 to the latest record's, and from each of its groups with a known
// position; the dates and positions are those of the shared pass over the store.
Motylek pripravMotylek(const data::RecordStore &store, const PolohyVsech &polohy);
// The same range and dates with no group counted, for a picture that draws no latitude curve.
Motylek prazdnyMotylek(const data::RecordStore &store, const PolohyVsech &polohy);

// The steps of pripravMotylek. Empty tables of indices −1 … kmax + 1 and of the years from
// that of prvniDatum to posledniRok; one group's latitude b (degrees) added to rotation index k
// and year index y; then the means, the smoothed means and the unused extremes set to 0.
Motylek prazdneTabulky(int rotace1, int kmax, QDate prvniDatum, int posledniRok);
void zapoctiSkupinu(Motylek &m, int k, int y, double b);
void dokonciTabulky(Motylek &m);

// The rotation a group belongs to, of its central-meridian passage: k, or k + 1 / k − 1 near 0°.
int rotaceSkupiny(int k, double Lhel, double L0);

// The records that give the diagram its rotations, ordinary or special, with a readable date
// and a known rotation (znamaRotace): the one of the earliest date (the first of them in the
// store) and the one of the latest date (the last of them); 0 when there is none. Both from
// the dates and orientations of the shared pass over the store.
struct KrajniZaznamy {
    int prvni = 0;
    int posledni = 0;
};
KrajniZaznamy krajniPlatneZaznamy(const data::RecordStore &store, const PolohyVsech &polohy);

} // namespace astro
