#pragma once

#include "zaznam.h"

#include <QFlags>

namespace data {

// The parts of the records an edit can change. The edits say which parts they changed, found
// by comparing the bytes, and each table derived from the records says which parts it reads,
// so that a table none of whose parts changed is kept as it is.
enum class Cast : quint16 {
    Datum = 1 << 0,
    Cas = 1 << 1,
    Hlavicka = 1 << 2,      // pp, obr, q, gc, fc, rc, fpole, rotace, l0 and the reserved bytes
    Texty = 1 << 3,         // pozorovatel, stanice, zvlastni
    PlochaFakuli = 1 << 4,  // the stored facular area text
    Polomer = 1 << 5,
    Skupiny = 1 << 6,       // pocskupin and the groups of the slots
    Fakule = 1 << 7,        // pocfakuli, the facular fields and the reserved bytes of the slots
    Souhrn = 1 << 8,
    Zaznamy = 1 << 9,       // records added, removed or in another order: every table reads it
    Pracovni = 1 << 10,     // the working copy or the current record; no table reads it
};
Q_DECLARE_FLAGS(Casti, Cast)

// Every part of a record and the records themselves, what a table reads unless it says less.
inline constexpr Casti zaznamyCele = Casti::fromInt(0x3FF);
inline constexpr Casti vsechnyCasti = zaznamyCele | Cast::Pracovni;

// The parts of a record in which a and b differ; every byte belongs to one.
Casti rozdil(const TZaznam &a, const TZaznam &b);

} // namespace data

Q_DECLARE_OPERATORS_FOR_FLAGS(data::Casti)
