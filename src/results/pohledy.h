#pragma once

#include "pohled.h"

#include <QString>

#include <memory>
#include <vector>

// The views of the results window that exist so far. A view is added by its file pair and
// one line in the table of pohledy.cpp; the window itself does not change.
namespace results {

inline constexpr int pocetPohledu = 13;

// A new view number cislo (1..13), or nullptr for a view that is not part of the program yet.
std::unique_ptr<PohledVysledku> vytvorPohled(int cislo);
bool pohledExistuje(int cislo);

// The window's commands that views carry out: by the view shown at the time (pohled 0) or by
// view pohled. A command listed here is enabled in the menu and on the panel.
struct PrikazPohledu {
    QString obsluha;
    int pohled = 0;
};
const std::vector<PrikazPohledu> &prikazyPohledu();

} // namespace results
