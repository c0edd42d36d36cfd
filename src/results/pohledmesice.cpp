/*
 * Settles the month, gathers its records and has the derived view compute its tables from them,
 * and writes report files to disk one by one.
 */
#include "pohledmesice.h"

#include "ui/tform14.h"
#include "main/stavbehu.h"

namespace results {

bool PohledMesice::naplnit()
{
    const KontextPohledu &k = kontext();
    // A refresh keeps the stored month; with none stored it asks even then, and cancelling leaves
    // the members here unchanged.
    if (!k.obnova || !zvoleny_) {
        const std::optional<ZvolenyMesic> m = k.zadejMesic();
        if (!m)
            return false;
        zvoleny_ = Mesic {m->rok, m->mesic};
    }
    zaznamy_ = zaznamyMesice(k.stav.store, *zvoleny_);
    if (zaznamy_.prazdny())
        return false;
    if (const std::optional<QString> z = zpravaDnuVicekrat(zaznamy_); z && !k.obnova)
        ui::zprava(*z);
    pristroj_ = k.stav.start.pristroj;
    // spocti reads zaznamy(), which is set and not empty by now.
    spocti(k);
    if (!k.obnova)
        k.vyberZaznam(k.stav.store.pocetZaznamu());
    return true;
}

bool PohledMesice::zapis(const std::vector<SouborZpravy> &soubory)
{
    for (const SouborZpravy &s : soubory) {
        if (const data::Status st = ulozSoubor(s.cesta, s.obsah); !st) {
            ui::zprava(st.zprava);
            return false;
        }
    }
    return true;
}

} // namespace results
