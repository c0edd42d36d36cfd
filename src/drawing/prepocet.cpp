#include "prepocet.h"

#include "geometrie.h"

#include "astro/vypocty.h"

namespace drawing {

void prepocitejZaznamy(data::RecordStore &store, const KresbaFakuli &kresba, const Prubeh &prubeh)
{
    QImage rastr = rastrFakuli();
    const auto indexy = astro::vypoctyZaznamu().indexy;
    const int n = store.pocetZaznamu();
    for (int k = 1; k <= n; ++k) {
        data::TZaznam &z = store.zaznam(k);
        z.souhrn = data::souhrnSHlavickou(indexy(z), z);
        if (z.cas == 0)
            z.cas = 1200;
        zapisPlochuFakuli(z, zmerFakuleZaznamu(rastr, z, kresba));
        if (prubeh)
            prubeh(k, n);
    }
    if (store.aktualni >= 1 && store.aktualni <= n)
        store.pracovni = store.zaznam(store.aktualni);
}

} // namespace drawing
