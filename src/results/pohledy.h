#pragma once

#include "pohled.h"

#include "main/prikaz.h"

#include <QString>

#include <memory>
#include <vector>

// The views of the results window that exist so far. A view is added by its file pair and
// one line in the table of pohledy.cpp; the window itself does not change.
namespace results {

inline constexpr int pocetPohledu = 14;

// A new view number cislo (1..14), or nullptr for a number out of that range.
std::unique_ptr<PohledVysledku> vytvorPohled(int cislo);

// The window's commands that views carry out: by the view shown at the time (pohled 0) or by
// view pohled.
struct PrikazPohledu {
    app::Prikaz prikaz;
    int pohled = 0;
};
const std::vector<PrikazPohledu> &prikazyPohledu();

} // namespace results
