#include "pohlednamerena.h"

#include "main/stavbehu.h"

namespace results {

QString PohledNamerena::titulek(Oblast oblast) const
{
    return QCoreApplication::translate("results::TForm9", "Výsledky    statistika - naměřené - %1").arg(nazevOblasti(oblast));
}

std::optional<Statistika> PohledNamerena::spocti(const KontextPohledu &k) const
{
    return namerenaStatistika(zaznamyStore(k.stav.store), k.oblast);
}

} // namespace results
