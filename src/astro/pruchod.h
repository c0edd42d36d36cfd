#pragma once

#include "efemeridy.h"
#include "prevody.h"

#include "data/recordstore.h"

#include <optional>
#include <span>
#include <vector>

// The pass that maps, graphs and statistics make over all records: every record's date read
// once, its orientation, and the heliographic position of each of its groups.
namespace astro {

struct PolohyVsech {
    // Record k's date and orientation at entry k − 1; nothing when its date cannot be read.
    std::vector<std::optional<DenZaznamu>> dny;
    // Entries prvni[k − 1] .. prvni[k] − 1 of helio belong to record k's groups.
    std::vector<int> prvni;
    std::vector<Helio> helio;

    // The positions of groups 1..pocskupin of record k; none when its date cannot be read.
    std::span<const Helio> skupiny(int k) const
    {
        if (!dny[size_t(k - 1)])
            return {};
        return std::span(helio).subspan(size_t(prvni[size_t(k - 1)]), size_t(prvni[size_t(k)] - prvni[size_t(k - 1)]));
    }
};

// The Carrington rotation of a point seen at h on a day of ephemeris e: that of its
// central-meridian passage, the rotation whose map shows it.
int rotacePruchodu(const Efemeridy &e, const Helio &h);

// The pass over the store's records, spread over the machine's cores for a large store;
// the same as efemeridyZaznamu and polarnahelio record by record.
PolohyVsech polohyVsech(const data::RecordStore &store);
// The same over records in an array, record k being zaznamy[k − 1].
PolohyVsech polohyZaznamu(data::Zaznamy zaznamy);

} // namespace astro
