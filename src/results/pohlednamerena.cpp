#include "pohlednamerena.h"

#include "main/stavbehu.h"

namespace results {

QString PohledNamerena::titulek(Oblast oblast) const
{
    return QStringLiteral("Výsledky    statistika - naměřené - ") + nazevOblasti(oblast);
}

std::optional<Statistika> PohledNamerena::spocti(const KontextPohledu &k) const
{
    return namerenaStatistika(zaznamyStore(k.stav.store), k.oblast);
}

} // namespace results
