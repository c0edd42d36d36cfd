#pragma once

#include <QByteArray>

#include <array>
#include <vector>

namespace astro { struct PolohyVsech; }
namespace data {
class KoronaData;
class RecordStore;
}

// What the butterfly diagram draws, computed once when the window opens and whenever the
// records change, so that a paint only walks the columns in view and converts nothing.
namespace graphs {

inline constexpr int maxVyskaStupne = 9;
inline constexpr int maxCislaRotace = 70;

// One group (cislorot 1..70) of rotation index k over all its days: the number of days and,
// for each vertical scale v = 1..9, its height: the sum of trunc(v × b) over the days divided
// by their number (within ±810, as every term is).
struct SkupinaRotace {
    qint32 k = 0;
    qint32 pocet = 0;
    std::array<qint16, maxVyskaStupne + 1> vyska {};
};

// One facular field: the rotation of its column and trunc(2 b) of its highest and lowest vertex.
struct FakulaMotylku {
    int rotace = 0;
    int hi = 0;
    int lo = 0;
};

// Supplementary data of Motfakul.dat: a group (b1 = b2) or a facular field between two
// latitudes, whole degrees, in the column of its rotation.
struct DoplnkovaZnacka {
    int rotace = 0;
    int b1 = 0;
    int b2 = 0;
};

// The corona under one rotation: the grey of the 36 latitude bands from the north pole.
struct KoronaRotace {
    int rotace = 0;
    std::array<quint8, 36> seda {};
};

struct PodkladMotylku {
    int rotaceC1 = 0;       // Carrington rotation of the first record by its ephemeris; 0 without records
    int posledniRotace = 0; // of the last record used
    std::vector<SkupinaRotace> skupiny;  // by k, then cislorot
    std::vector<FakulaMotylku> fakule;   // by rotation; overlapping ranges of a column as one
    bool doplnkovaData = false;          // Motfakul.dat is present (its first byte is not 0)
    std::vector<DoplnkovaZnacka> doplnkoveSkupiny;  // by rotation
    std::vector<DoplnkovaZnacka> doplnkoveFakule;   // by rotation
    std::vector<KoronaRotace> korona;               // by rotation; empty without corona data
};

// The records' part: groups of every ordinary record in the rotations of the tables (and
// with a known position), facular fields whose first vertex converts. The dates and group
// positions are those of the shared pass over the same records.
// A picture that draws no facular field leaves them out (sFakulemi false).
PodkladMotylku pripravPodklad(const data::RecordStore &store, const astro::PolohyVsech &polohy, bool sFakulemi = true);

// Motfakul.dat's groups and facular fields, each walk kept inside its own part of the data.
void nactiDoplnkovaData(PodkladMotylku &podklad, const QByteArray &doplnkovaData);

// The corona under the diagram: for each Carrington rotation of the corona days the mean of
// each of the 72 values over the days of that rotation, as the grey of its latitude bands.
std::vector<KoronaRotace> koronaPodMotylek(const data::KoronaData &korona);

// The first rotation of the supplementary data; the group and facular parts: where they begin
// in the file and how long each is.
inline constexpr int prvniDoplnkovaRotace = 1266;
inline constexpr int zacatekDoplnkovychFakuli = 15000;
inline constexpr int posunDruheSirky = 5000;
inline constexpr int konecDoplnkovychDat = 25000;

} // namespace graphs
