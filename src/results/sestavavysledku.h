#pragma once

#include "main/sestava.h"

namespace data { class ZmenyZaznamu; }

// What the results folder adds to the program: the results window and the asymmetry tables.
namespace results {

// The results window, opened by "&Výsledky" and the basic panel's button; the menu item is
// disabled while it is open.
app::PopisOkna oknoVysledku();

// The monthly and yearly asymmetry tables, kept for the run and rebuilt on every change of
// the records (read by the asymmetry graph and the asymmetry data view).
void pridejAsymetrii(data::ZmenyZaznamu &zmeny);

} // namespace results
