#pragma once

#include "main/startup.h"

#include "astro/pruchod.h"

#include "data/recordstore.h"
#include "data/zmenyzaznamu.h"

// What lives for the whole run: the main window owns it and hands it to every window.
namespace app {

struct StavBehu {
    data::RecordStore store;
    Start start;      // settings, instrument lines, reference series read at start
    int skala = 100;  // interface scale in percent
    // Tell it whenever records change; it keeps the tables derived from the records.
    data::ZmenyZaznamu zmeny {store};
};

// The shared pass over the records as the run keeps it; a window made without the program's
// tables (on its own in a test) has one built into vlastni.
inline const astro::PolohyVsech &polohyBehu(const StavBehu &stav, astro::PolohyVsech &vlastni)
{
    if (const auto *p = stav.zmeny.tabulka<astro::PolohyVsech>())
        return *p;
    vlastni = astro::polohyVsech(stav.store);
    return vlastni;
}

} // namespace app
