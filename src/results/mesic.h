#pragma once

#include "zadanimesice.h"

#include "data/recordstore.h"

#include <array>
#include <optional>
#include <vector>

// The month a report or page is made for, and its records day by day.
namespace results {

// The month as the month prompt gives it.
using Mesic = ZvolenyMesic;

// Days of the month by the calendar (February 1900 has 28, February 2000 29).
int pocetDni(Mesic m);

// The records of one month, found in one pass over the store.
struct ZaznamyMesice {
    Mesic mesic;
    int pocetDni = 0;
    // dne[d] for d = 1..31: the first record of day d in store order, 0 for a day without one.
    // A second record of a day is left out and the walk goes on with the next day.
    std::array<int, 32> dne {};
    // Every record of the month in date order (a day's records in store order), days entered
    // twice included.
    std::vector<int> vsechny;
    // zaznamuDne[d]: how many records day d has.
    std::array<int, 32> zaznamuDne {};
    // The store's latest record (of the latest date, the last of them), 0 in an empty store.
    int posledniZaznam = 0;
    // The day of that record when it lies in this month, else 0: the days after it have no
    // record yet.
    int denPoslednihoZaznamu = 0;

    bool prazdny() const { return vsechny.empty(); }
    int prvni() const { return vsechny.empty() ? 0 : vsechny.front(); }
    int pocetDnuSeZaznamem() const;
    // The days with more than one record; every view and file of the month takes the first.
    std::vector<int> dnyVicekrat() const;
};

// The notice when a month is opened that has days entered twice, naming them; nothing
// when every day has one record.
std::optional<QString> zpravaDnuVicekrat(const ZaznamyMesice &z);

// A time word (hours × 100 + minutes) as hours and minutes of two digits each, "10:35".
QString textCasu(quint16 cas, const QString &oddelovac = QStringLiteral(":"));

// Records whose date cannot be read belong to no month.
ZaznamyMesice zaznamyMesice(const data::RecordStore &store, Mesic m);

} // namespace results
