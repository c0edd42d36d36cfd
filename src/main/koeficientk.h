#pragma once

#include "data/dny.h"
#include "data/zaznam.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <span>
#include <vector>


// The observer's reduction coefficient k against the reference series of the SIDC folder:
// k = Σ R_reference / Σ R_own over the common days, the days with an ordinary record of a
// known time and a reference value (a day entered twice counts its first record).
namespace app {

struct SidcData;

inline constexpr int nejmeneDnuK = 5;  // common days below which no k is given

// 0 the whole disk, 1 north, 2 south: the reference's column and the record's hemisphere.
enum class SlozkaK { Celek = 0, Sever = 1, Jih = 2 };

// An inclusive span of days; an invalid bound is open.
struct ObdobiK {
    QDate od;
    QDate doDne;
};

struct MesicK {
    int rok = 0;
    int mesic = 0;
    int dnu = 0;                  // common days
    double vlastni = 0;           // mean own R over the common days
    double reference = 0;         // mean reference R over the same days
    std::optional<double> k;      // from nejmeneDnuK common days with some own R
    bool predbezny = false;       // the reference calls a day of the month provisional
};

struct KoeficientK {
    bool reference = false;       // a reference year file was read at all
    int dnu = 0;                  // common days of the span
    std::optional<double> k;
    std::optional<double> median; // of the daily ratios over the days with own R > 0
    std::vector<MesicK> mesice;   // the months with a common day, in date order
    int mesicuSK = 0;             // months with a k
    std::optional<double> prumerMesicu;
    std::optional<double> sdMesicu;  // sample standard deviation, from two months on
    QString duvod;                // why there is no k, for the user
};

// A record counts when it is ordinary, its date reads, its time is a time of day and it is
// the observer's own (not a day made from a NOAA region summary).
bool pocitaSeDoK(const data::TZaznam &z);

KoeficientK spocitejK(data::Zaznamy zaznamy, const app::SidcData &sidc, ObdobiK obdobi = {},
                      SlozkaK slozka = SlozkaK::Celek);

// A month "mm.yyyy" and a value with its decimals, "-" for none, as every output writes them.
QString textMesiceK(const MesicK &m);
QString textCislaK(std::optional<double> x, int desetin = 3);

// "k=0.832 days=213 median=0.829 months=12 sd=0.041"; "-" for a value there is none of.
QString radekK(const KoeficientK &v);
// "month=01.2024 days=18 own=45.3 ref=38.1 k=0.841 provisional=0" a month.
QString radekMesiceK(const MesicK &m);
// What helvarek-export kfactor prints as text: a line per month (mesicne), then radekK.
QString textK(const KoeficientK &v, bool mesicne);

} // namespace app
