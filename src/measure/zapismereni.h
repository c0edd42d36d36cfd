#pragma once

#include "mereni.h"
#include "tabulkaskupin.h"

#include "data/recordstore.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

// Writing what was measured into the day's record. The record is the one that was current
// when the mode started, found again by its date; the measurement is built in a copy, and
// only the part the mode owns is assigned, then the data file is saved at once.
namespace measure {

// The record a mode writes into: its number and date when the mode started.
struct Cil {
    int index = 0;
    QByteArray datum;
};
Cil cilMereni(const data::RecordStore &store);

// The message when the record of cil is no longer the current one (another record selected,
// the store re-sorted, the record removed), naming both dates; nothing when it still is.
std::optional<QString> zmenenyCil(const data::RecordStore &store, const Cil &cil);

struct Zapis {
    bool zapsano = false;  // the record in memory changed
    QStringList zpravy;    // what went wrong, for the user
};

// The facular fields the measurement outlined or removed, and pocfakuli, of the target record
// (and of the working record); its other fields keep their bytes.
Zapis zapisFakule(data::RecordStore &store, const Cil &cil, const Fakule &fakule);
// The groups, pocskupin and the index block, the indices computed for the record's own date
// and time; an unreadable date writes nothing.
Zapis zapisSkupiny(data::RecordStore &store, const Cil &cil, const TabulkaSkupin &tabulka);

} // namespace measure
