#pragma once

#include "astro/mesicnisoucty.h"

#include "data/recordstore.h"

#include <QDate>

#include <optional>
#include <vector>

// The records of the statistics in date order, grouped into calendar months or years.
namespace astro {

// The positions (0-based) of the records with a readable date in date order, equal dates in
// store order. The store is not always sorted (a file is loaded as it is), so every analysis
// walks the records in this order and takes its spans from the earliest and latest dates.
std::vector<int> poradiPodleData(Zaznamy zaznamy);
// How many records have a readable date earlier than that of the readable record before them.
int mimoPoradi(Zaznamy zaznamy);

// The earliest and latest readable dates of the records; nothing when there is none.
struct RozpetiDat {
    QDate prvni;
    QDate posledni;
    qint64 dnu() const { return prvni.daysTo(posledni); }
};
std::optional<RozpetiDat> rozpetiDat(Zaznamy zaznamy);

// The monthly tables hold at most 200 years.
inline constexpr int maxMesicu = 2400;
inline constexpr int maxRoku = 200;

inline Zaznamy zaznamyStore(const data::RecordStore &s)
{
    return s.zaznamy();
}

struct DatovanyZaznam {
    int index;  // 0-based position in the record array
    int rok;
    int mesic;
    qint64 den;  // Julian day
};

// One calendar month or year: the records poradi[od .. od + pocet − 1].
struct Obdobi {
    int radek;  // 1 for the first month (year) of the data
    int od;
    int pocet;
};

// The readable records in date order (equal dates in store order), with the span of their
// months counted from the earliest one. A record whose date cannot be read is left out, and
// so is one whose month lies beyond maxMesicu months after the earliest.
struct Rozsah {
    std::vector<DatovanyZaznam> poradi;
    int rok0 = 0;
    int mesic0 = 0;
    int mesicu = 0;       // rows from the earliest to the latest month
    qint64 dnu = 0;       // latest minus earliest date
    int vynechano = 0;    // records left out

    int radekMesice(int rok, int mesic) const { return (rok - rok0) * 12 + mesic - mesic0 + 1; }
    std::vector<Obdobi> mesice() const;
    std::vector<Obdobi> roky() const;  // rows from the earliest year, at most maxRoku
};

Rozsah rozsahZaznamu(Zaznamy zaznamy);

} // namespace astro
