#pragma once

#include <QString>

#include <optional>
#include <vector>

// The yearly table of the Sun's orientation at 0 h UT: L0, B0 and P for every day of four
// months, and the days on which a Carrington rotation begins.
namespace graphs {

struct RadekTabulky {
    int den = 0;
    QString L, B, P;   // "0.0"
};

struct ZacatekRotace {
    QString text;      // day + "- " + rotation number
    int x = 0;         // table units within the page column: 200 j − 130 or 200 j − 50
    int y = 0;         // 880 or 900
};

struct MesicTabulky {
    int mesic = 1;
    QString nazev;     // the long month name, Czech (painted translated, graphs::TForm10)
    std::vector<RadekTabulky> dny;
    std::vector<ZacatekRotace> rotace;
};

// The page of year rok whose first month is offset + 1 (offset 0, 4 or 8).
struct StranaTabulky {
    int rok = 0;
    int offset = 0;
    std::vector<MesicTabulky> mesice;  // four, page columns j = 1..4
};
StranaTabulky stranaTabulky(int rok, int offset);

// The year typed: a whole number 1..9999; nothing otherwise.
std::optional<int> rokTabulky(const QString &text);
// The scale k typed for "zve": a whole number 1..160; nothing otherwise.
std::optional<int> meritkoTabulky(const QString &text);

// "Souřadnice " + year + " " + first month + " - " + last month + ".bmp".
QString nazevObrazkuTabulky(int rok, int offset);

} // namespace graphs
