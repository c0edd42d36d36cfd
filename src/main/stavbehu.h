#pragma once

#include "main/startup.h"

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

} // namespace app
