/*
 * Computes the measured statistics of the chosen part of the Sun from the store's records and puts
 * that part's name into the caption.
 */
#include "pohlednamerena.h"

#include "main/stavbehu.h"

namespace results {

QString PohledNamerena::titulek(Oblast oblast, JazykTitulku jazyk) const
{
    return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    statistika - naměřené - %1"), jazyk).arg(nazevOblasti(oblast, jazyk));
}

std::optional<Statistika> PohledNamerena::spocti(const KontextPohledu &k) const
{
    return namerenaStatistika(zaznamyStore(k.stav.store), k.oblast);
}

} // namespace results
