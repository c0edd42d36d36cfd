#pragma once

#include "mapa.h"

#include "data/korona.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// What lies under or beside the synoptic maps: the corona store's views and the
// magnetosphere day files projected onto the map, the summary magn.dat, the comparison.
namespace maps {


// Value i (1..72) of day den of the store.
inline int hodnotaKorony(const data::KoronaData &k, qint64 den, int i) { return k.bajt(den, 5 + i); }

// At least 27 days of data follow the day den.
bool koronaPoDni(const data::KoronaData &k, qint64 den);

// The last year the corona store holds days of; 0 for an empty store.
int posledniRokKorony(const data::KoronaData &k);
// Why the corona cannot lie under the map of rotation R: the store holds too few days after
// the rotation's start (the years it holds and what loading met); empty when it can.
QString chybiKoronaOtocky(const data::KoronaData &k, int R);

// Corona under the map: for days i = 1..36 after the rotation's first record and rows
// j = 1..36 the green component c of RGB(255, c, 255). Nothing when fewer than 27 days of
// data follow the rotation's start day.
using BunkyKorony = std::array<std::array<quint8, 36>, 36>;  // [i − 1][j − 1]
std::optional<BunkyKorony> koronaPodMapu(const data::KoronaData &k, QDate prvniDen, qint64 denZacatku);

// Corona graph: scroll positions 1..pocetRotaciKorony; position p stands for rotation 1327 + p.
inline constexpr int zakladRotaceKorony = 1327;
inline constexpr double delkaRotaceKorony = 27.2758;
int pocetRotaciKorony(const data::KoronaData &k);
// Corona butterfly: the number of columns (rotations).
int sloupcuMotylaKorony(const data::KoronaData &k);
// Column q of the corona butterfly: the mean of each row over the rotation's days, divided by 27.
std::array<int, 72> sloupecMotylaKorony(const data::KoronaData &k, int q);

// Real corona: a group of the day's first non-special record, relative to the disk centre.
struct KruhSkupiny {
    int x = 0;  // top-left corner relative to the disk centre
    int y = 0;
    int r = 1;
};
std::vector<KruhSkupiny> skupinyDne(const data::RecordStore &store, QDate den);
// Position angle of the solar axis (radians) for the real corona view, approximately.
double osaSlunce(QDate den);


// A point of a day file: column c, row h (from 1 at the top), level v 0..63, its word.
struct BodSnimku {
    int c = 0;
    int h = 0;
    int v = 0;
    quint16 slovo = 0;
};
// The walk over a day file's words from index 1: a word 64 ends a row, the word after it is
// passed over, a word 0 ends the data; a file without a 0 word ends at its last word.
std::vector<BodSnimku> bodySnimku(const QByteArray &data);

// A kept point in heliographic coordinates.
struct BodMagnetosfery {
    float L = 0;
    float b = 0;
    quint8 v = 0;
};
struct VrstvaMagnetosfery {
    bool slozka = false;  // the folder "Magneto" exists
    std::vector<BodMagnetosfery> body;
};
// The 39 days from 6 days before rotation R's first date, centre column 250, kept when the
// point belongs to rotation R and lies within 40° of the central meridian.
VrstvaMagnetosfery vrstvaMagnetosfery(const QString &adresar, int R);
// Colour of level v: RGB(32v, 32v, 255) below 8, else RGB(255, 255 − k, 255 − k), k = (32v + 16) mod 256.
std::array<int, 3> barvaMagnetosfery(int v);

// The summary magn.dat: one block of 10 890 bytes per rotation from 1718.
inline constexpr int velikostBlokuSouhrnu = 10890;
inline constexpr int prvniRotaceSouhrnu = 1718;
QString cestaSouhrnu(const QString &adresar);
// Built from the day files of 1.1.1982 .. posledniDen; pokracuj(hotovo, celkem) is asked
// after every day and ends the build (nothing written) when it says no.
struct Souhrn {
    QByteArray bajty;  // the blocks written: max(0, posledniRotace − 1718) of them
    bool preruseno = false;
};
Souhrn sestavSouhrn(const QString &adresar, QDate posledniDen, int posledniRotace,
                    const std::function<bool(int, int)> &pokracuj);

// "Porovnání magnetosféry": the typed fields checked.
struct ZadaniPorovnani {
    int od = 20;
    int po = 10;
    int cykly = 3;
    int otocka = 1958;
    int meritko = 2;  // 2 "Větší", 1 "Menší"
};
inline constexpr int nejvicCyklu = 20;
struct OvereniPorovnani {
    std::optional<ZadaniPorovnani> zadani;
    QString zprava;
};
OvereniPorovnani overPorovnani(const QString &od, const QString &po, const QString &cykly, const QString &otocka,
                               bool vetsi, int prvniRotace, int posledniRotace);
struct BodPorovnani {
    int cyklus = 0;
    int posunRotace = 0;  // the point's rotation − (otocka + cyklus)
    float L = 0;
    float b = 0;
    quint8 v = 0;
};
// The points of every cycle's 70 days; pokracuj(hotovo, celkem) is asked after every day and
// ends the reading (nothing is returned) when it says no.
std::optional<std::vector<BodPorovnani>> porovnaniMagnetosfery(const QString &adresar, const ZadaniPorovnani &z,
                                                               const std::function<bool(int, int)> &pokracuj = {});

} // namespace maps
