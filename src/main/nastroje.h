#pragma once

#include "main/prikaz.h"

#include <QString>
#include <QStringList>

#include <vector>

// The menu bar and the six tool panels of the main window: names, captions, hints and where
// each item's command goes.
namespace app {

// Panel names in tool-bar order; zakladni is the one of the drawing window.
inline const QString panelZakladni = QStringLiteral("zakladni");
const QStringList &nazvyPanelu();

enum class Cil {
    Hlavni,  // a command of the main window
    Okno,    // the handler of the window that shows the panel
    Zavrit,  // closes the window that shows the panel
};

struct Tlacitko {
    QString nazev;
    QString panel;
    QString popis;       // text on the button; empty when it shows a picture
    QString napoveda;    // hint
    int obrazek = -1;    // index in the 20 x 20 picture list
    int obrazek4 = -1;   // index in the 80 x 20 list of four-state pictures
    Cil cil = Cil::Hlavni;
    Prikaz prikaz = Prikaz::zadny;  // the command a click gives
    int skupina = 0;     // radio group within the panel, 0 for none
    bool skryte = false; // hidden until its window shows it
};
const std::vector<Tlacitko> &tlacitkaPanelu();

// Pictures in the 20 x 20 list and in the 80 x 20 list.
inline constexpr int pocetObrazku = 48;
inline constexpr int pocetObrazku4 = 3;

enum class DruhPolozky { Prikaz, Podmenu, Volba };

struct PolozkaMenu {
    QString nazev;
    Prikaz prikaz = Prikaz::zadny;  // zadny for a submenu
    QString popis;
    QString rodic;   // submenu holding the item, empty for the menu bar
    DruhPolozky druh = DruhPolozky::Prikaz;
    bool skryta = false;
    QString zkratka;  // the key of the item ("Ctrl+Z"), empty for none
};
const std::vector<PolozkaMenu> &polozkyMenu();

// The tables hold the Czech texts; a window shows a caption or hint in the program's language.
QString prelozeny(const QString &text);

} // namespace app
