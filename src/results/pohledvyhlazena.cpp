#include "pohledvyhlazena.h"

#include "main/stavbehu.h"
#include "ui/tform14.h"

namespace results {

QString PohledVyhlazena::titulek(Oblast oblast) const
{
    return QStringLiteral("Výsledky    statistika - vyhlazené - ") + nazevOblasti(oblast);
}

std::optional<Statistika> PohledVyhlazena::spocti(const KontextPohledu &k) const
{
    const Zaznamy zaznamy = zaznamyStore(k.stav.store);
    if (!dostatekProVyhlazeni(rozsahZaznamu(zaznamy))) {
        ui::zprava(zpravaMaloDat);
        return std::nullopt;
    }
    return vyhlazenaStatistika(zaznamy, k.oblast);
}

} // namespace results
