#pragma once

#include "statistika.h"

#include "astro/motylek.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// Groups and observers over the whole series: the evolution of the groups of one Carrington
// rotation (view 3), drawings per observer and year (view 4), McIntosh types per year (view 7),
// the counts of the synoptic map per rotation (view 8) and the largest groups of a year (view 10).
namespace astro { struct PolohyVsech; }

namespace results {

// The drawings of rotation R together with the end of R − 1 and the start of R + 1: records
// od .. po (0-based, in store order), the 41-day limit applied.
struct OknoRotace {
    int prvni = 0;  // the first record with rotace R
    int od = 0;
    int po = -1;
};
std::optional<OknoRotace> oknoRotace(Zaznamy zaznamy, int R);
// The window of R whose first record is F.
OknoRotace oknoOd(Zaznamy zaznamy, int R, int F);

// A group at Carrington longitude L, seen when the central meridian stood at L0 on a drawing
// of rotation Rj, belongs to rotation R when an odd number of the four conditions hold.
bool patriDoRotace(double L, double L0, int Rj, int R);

inline constexpr int maxCislaRotace = 70;

// View 3: column 0 the dates of the window, column n the group numbered n in the rotation.
// polohy is the shared pass over the same records (record j + 1 is zaznamy[j]). Records out
// of date order give the table of the sorted records.
Tabulka vyvojSkupin(Zaznamy zaznamy, const astro::PolohyVsech &polohy, int R);
// A cell of view 3: pocet, typ and the area corrected for foreshortening.
QString bunkaVyvoje(const data::TSkupina &s);

// View 4: drawings per listed observer and year, the years from the earliest to the latest.
struct PoctyPozorovatelu {
    QStringList jmena;
    int rok0 = 0;
    int roku = 0;
    std::vector<int> pocty;     // jmena.size() × roku
    std::vector<int> neuvedenych;  // per year, observers not in the list
    int zaznamu = 0;            // all records
    int pocet(int o, int y) const { return pocty[size_t(o) * size_t(roku) + size_t(y)]; }
};
PoctyPozorovatelu poctyPozorovatelu(Zaznamy zaznamy, const QStringList &pozorovatele);
// Rows: header, the observers, an empty row, "Suma"; columns: name, the years, "Suma".
Tabulka tabulkaPozorovatelu(const PoctyPozorovatelu &p);
// "2001   -  2003": the first and last year with drawings; empty without drawings.
QString obdobiPozorovatele(const PoctyPozorovatelu &p, int o);
int sumaPozorovatele(const PoctyPozorovatelu &p, int o);

// View 7: the 60 types by year, counts of group entries.
Tabulka tabulkaTypu(Zaznamy zaznamy);

// View 8: per rotation from the first to the last record's with a rotation, the northern and southern numbers
// of groups 1..70 and the group observations of the Zürich classes A, B, C, D, E, F, H.
struct MapaRotace {
    int sever = 0;
    int jih = 0;
    std::array<int, 7> typy {};
};
struct DataMapy {
    int rotace0 = 0;
    std::vector<MapaRotace> rotace;
};
// The map counts from the earliest to the latest record of a known rotation; records out of
// date order give those of the sorted records.
DataMapy dataMapy(Zaznamy zaznamy, const astro::PolohyVsech &polohy);
// The grid StringGrid5: one row per rotation, the latitudes from the butterfly tables.
Tabulka tabulkaMapy(const DataMapy &d, const astro::Motylek &m);

// View 10: the 50 largest groups of year Y, largest first, equal areas in the order met.
struct VelkaSkupina {
    QString datum;
    QString typ;
    int rotace = 0;
    int cislorot = 0;
    int plocha = 0;
};
inline constexpr int maxVelkych = 50;
std::vector<VelkaSkupina> nejvetsiSkupiny(Zaznamy zaznamy, int rok);
Tabulka tabulkaVelkych(const std::vector<VelkaSkupina> &v);

// The years of the records, for the spin fields: nothing without a readable date.
struct RokyDat {
    int prvni = 0;
    int posledni = 0;
};
std::optional<RokyDat> rokyDat(Zaznamy zaznamy);
// The year of view 10 within the data's years and 1900..2070.
int rokVelkych(int rok, const RokyDat &r);

} // namespace results
