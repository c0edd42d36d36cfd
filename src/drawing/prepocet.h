#pragma once

#include "fakule.h"

#include "data/recordstore.h"

#include <functional>

// Recomputing the stored indices and facular areas of all records at once.
namespace drawing {

// Called after each record with the number done and the number of records.
using Prubeh = std::function<void(int hotovo, int celkem)>;

// For every record in store order: souhrn from its ephemeris and groups with the header
// copies (its cas as it was), cas 0 made 1200, and plochaFakuli measured ("0" without
// facular fields) with the orientation and scroll of kresba. Then the working record is
// the selected stored record again. One edit of the store, not saved.
void prepocitejZaznamy(data::RecordStore &store, const KresbaFakuli &kresba, const Prubeh &prubeh = {});

} // namespace drawing
