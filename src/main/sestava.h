#pragma once

#include "main/prikaz.h"

#include <QString>

#include <functional>
#include <vector>

namespace data { class ZmenyZaznamu; }

namespace app {

class OknoAnalyzy;
struct StavBehu;

// An analysis window the main window opens: one instance at a time.
struct PopisOkna {
    QString nazev;                // the window's objectName
    std::vector<Prikaz> prikazy;  // commands that open it (or bring it forward)
    std::vector<Prikaz> zakazane; // commands whose menu items are disabled while it is open
    // Creates the window for the command that opened it.
    std::function<OknoAnalyzy *(StavBehu &stav, Prikaz prikaz)> vytvor;
};

// What the program is made of beside the main window: its analysis windows and the tables
// derived from the records that the run state keeps (each added by pridejTabulku).
struct Sestava {
    std::vector<PopisOkna> okna;
    std::function<void(data::ZmenyZaznamu &zmeny)> tabulky;
};

// The program's own, given in src/sestava.cpp, the one file that knows every window folder.
Sestava sestavaProgramu();

} // namespace app
