#include "pohledasymetrie.h"

#include "aktivita.h"
#include "skupiny.h"
#include "ulozeni.h"

#include "entry/tform14.h"
#include "main/stavbehu.h"

#include <QTableView>

namespace results {

std::optional<Tabulka> PohledAsymetrie::sestav(const KontextPohledu &k)
{
    const astro::TabulkyAsymetrie *a = k.stav.zmeny.tabulka<astro::TabulkyAsymetrie>();
    const std::optional<RokyDat> r = rokyDat(zaznamyStore(k.stav.store));
    mesicni_ = k.stisknuto(QStringLiteral("asme"));
    vyplneno_ = a && r;
    if (!vyplneno_)
        return Tabulka(1, 18);
    Tabulka t = tabulkaAsymetrie(*a, r->posledni, mesicni_);
    if (mrizka())
        mrizka()->setToolTip(QStringLiteral("Počet zákresů "));
    return t;
}

void PohledAsymetrie::prikaz(const QString &obsluha, const KontextPohledu &k)
{
    if (obsluha != QLatin1String("asimtxt"))
        return;
    if (!vyplneno_ || tabulka().radku <= 1) {
        entry::zprava(QStringLiteral("Data asymetrie nejsou k dispozici, nic se neuložilo."));
        return;
    }
    if (!entry::dotaz(QStringLiteral("Uložení dat asymetrie do textového souboru ?")))
        return;
    const QString cesta = k.stav.store.adresar() + u'/' + slozkaPoloh + u'/' + souborAsymetrie(mesicni_);
    if (const data::Status st = ulozSoubor(cesta, textAsymetrie(tabulka())); !st)
        entry::zprava(st.zprava);
}

} // namespace results
