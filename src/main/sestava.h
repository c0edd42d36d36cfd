#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace data { class ZmenyZaznamu; }

namespace app {

class OknoAnalyzy;
struct StavBehu;

// An analysis window the main window opens: one instance at a time.
struct PopisOkna {
    QString nazev;          // the window's objectName
    QStringList prikazy;    // menu items and panel commands that open it (or bring it forward)
    QStringList zakazane;   // menu items disabled while it is open
    // Creates the window for the command that opened it.
    std::function<OknoAnalyzy *(StavBehu &stav, const QString &prikaz)> vytvor;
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
