/*
 * Supplies the caption and the figures of a statistics view, computing them from the store's
 * records only after their date span has passed a check.
 */
#include "pohledvyhlazena.h"

#include "preklad.h"

#include "main/stavbehu.h"
#include "ui/tform14.h"

namespace results {

QString PohledVyhlazena::titulek(Oblast oblast, JazykTitulku jazyk) const
{
    return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    statistika - vyhlazené - %1"), jazyk).arg(nazevOblasti(oblast, jazyk));
}

std::optional<Statistika> PohledVyhlazena::spocti(const KontextPohledu &k) const
{
    const Zaznamy zaznamy = zaznamyStore(k.stav.store);
    if (!dostatekProVyhlazeni(rozsahZaznamu(zaznamy))) {
        // zpravaMaloDat holds the Czech source text, so it is translated here, when it is shown.
        ui::zprava(vJazyce(zpravaMaloDat));
        return std::nullopt;
    }
    return vyhlazenaStatistika(zaznamy, k.oblast);
}

} // namespace results
