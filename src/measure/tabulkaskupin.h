#pragma once

#include "data/zaznam.h"

#include <QString>
#include <QStringList>

#include <array>
#include <variant>

// The measurement window's group table: the record's groups as entries 1..40 kept in the
// record's own units, so that loading and storing a record's groups again changes nothing,
// and the texts of the window's one-row editing grid.
namespace measure {

inline constexpr int skupinTabulky = 40;
inline constexpr int sloupcuMrizky = 15;  // columns 1..15 of the grid; column 0 holds nothing

using TabulkaSkupin = std::array<data::TSkupina, skupinTabulky>;  // entry k at [k − 1]

inline bool prazdna(const data::TSkupina &s) { return s.typ.isEmpty(); }

// Entries 1..pocskupin from the record's slots, the rest empty.
TabulkaSkupin nactiSkupiny(const data::TZaznam &z);

// Texts of grid columns 1..15 for an entry (all empty for an empty one): angle and distance
// in degrees and mm of the 125-mm drawing, areas in mm² of a drawing of radius R.
QStringList bunkySkupiny(const data::TSkupina &s, double R);

struct ChybaBunky {
    int sloupec = 0;  // 1..15
    QString zprava;
};

// The entry typed into the grid. A cell whose text is still the text of puvodni keeps the
// stored value exactly; every other cell is checked against the entry form's limits and the
// record's byte and word ranges. The type takes the spelling of the McIntosh table.
std::variant<data::TSkupina, ChybaBunky> ctiBunky(const QStringList &bunky, const data::TSkupina &puvodni,
                                                  double R);

// The cell texts of a position measured on the picture: main position "0.0", auxiliary spots
// as the grid shows them.
QString textUhlu(double uhel);
QString textVzdalenosti(double mm);

// Puts the non-empty entries, in entry order, into slots 1, 2, … of z and sets pocskupin;
// the group part of the slots that held groups before and hold none now is cleared. Nothing
// else of z changes.
void zapisDoZaznamu(const TabulkaSkupin &t, data::TZaznam &z);

} // namespace measure
