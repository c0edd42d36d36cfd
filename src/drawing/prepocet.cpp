#include "prepocet.h"

#include "geometrie.h"

#include "astro/indexy.h"

namespace drawing {

namespace {

data::TSouhrn souhrnZaznamu(const data::TZaznam &z)
{
    const astro::Efemeridy e = astro::efemeridyZaznamu(z).value_or(astro::Efemeridy {});
    data::TSouhrn s = astro::vypoctiIndexy(z, e);
    s.cas = z.cas;
    s.gc = z.gc;
    s.fc = z.fc;
    s.rc = z.rc;
    s.fpole = z.fpole;
    s.pp = z.pp;
    s.obr = z.obr;
    s.q = z.q;
    s.nula = 0;
    return s;
}

} // namespace

void prepocitejZaznamy(data::RecordStore &store, const KresbaFakuli &kresba, const Prubeh &prubeh)
{
    QImage rastr = rastrFakuli();
    const int n = store.pocetZaznamu();
    for (int k = 1; k <= n; ++k) {
        data::TZaznam &z = store.zaznam(k);
        z.souhrn = souhrnZaznamu(z);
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
