#pragma once

#include "main/prikaz.h"
#include "main/startup.h"

#include "astro/pruchod.h"

#include "data/recordstore.h"
#include "data/zmenyzaznamu.h"

#include <QString>

class QToolButton;

// What lives for the whole run: the main window owns it and hands it to every window.
namespace app {

// What an analysis window asks of the main window, typed: the buttons of its tool panel and
// the entry form. The main window hands itself out through the run state.
class HlavniOkno
{
public:
    // The button of that tool panel that gives the command, or nullptr.
    virtual QToolButton *tlacitko(const QString &panel, Prikaz prikaz) = 0;
    // The group class chosen in the box of the panel provysledky: "A" … "J", or empty for
    // every class.
    virtual QString typSkupin() = 0;
    // "Nový zákres" of the measurement window: the entry form for a new record, marked as
    // opened from the photographed drawing.
    virtual void novyZFotografie() = 0;

protected:
    ~HlavniOkno() = default;
};

struct StavBehu {
    data::RecordStore store;
    Start start;      // settings, instrument lines, reference series read at start
    int skala = 100;  // interface scale in percent
    // Tell it whenever records change; it keeps the tables derived from the records.
    data::ZmenyZaznamu zmeny {store};
    // The main window while there is one (a window made on its own in a test has none).
    HlavniOkno *hlavni = nullptr;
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
