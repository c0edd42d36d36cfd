/*
 * Builds the table of group types from the store's records.
 */
#include "pohledtypy.h"

#include "skupiny.h"

#include "main/stavbehu.h"

namespace results {

std::optional<Tabulka> PohledTypy::sestav(const KontextPohledu &k)
{
    return tabulkaTypu(zaznamyStore(k.stav.store));
}

} // namespace results
