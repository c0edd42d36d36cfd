#pragma once

#include "astro/efemeridy.h"
#include "data/zaznam.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// The texts of the disk drawing: the block right of the disk and the headings of the group
// table, at logical positions.
namespace drawing {

struct Napis {
    QPoint poloha;    // logical top-left corner of the text
    QString text;
    int zarovnani = 0;  // field width in pixels the text is right-aligned to, 0 = as it is
};

// What the block shows for a record.
enum class DruhZaznamu {
    Obycejny,          // all eight index rows split by hemisphere, and the facular area
    ZvlastniPolokoule, // special, first group hemisphere-only: g … RB split, facular area
    Zvlastni,          // any other special record: g … RB as whole-day sums, no facular area
};
DruhZaznamu druhZaznamu(const data::TZaznam &z);

struct TextyZakresu {
    std::vector<Napis> hlavicka;  // date, observer, station (the larger sans-serif font)
    std::vector<Napis> blok;      // labels, table headings, values and index rows
};

// All texts of the block for record z with its ephemeris e, its computed indices and the
// facular area of this paint.
TextyZakresu textyZakresu(const data::TZaznam &z, const astro::Efemeridy &e,
                          const data::TSouhrn &souhrn, int plochaFakuli);

// The UT time hhmm as a time of day "H:mm:ss"; 2400 stays "24:00:00", the end of the day,
// and later minutes wrap to the next day.
QString casUT(quint16 cas);

} // namespace drawing
