#include "pohledmapa.h"

#include "skupiny.h"
#include "tiskmapy.h"
#include "tiskstatistiky.h"

#include "astro/motylek.h"
#include "main/stavbehu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace results {

std::optional<Tabulka> PohledMapa::sestav(const KontextPohledu &k)
{
    const astro::Motylek *m = k.stav.zmeny.tabulka<astro::Motylek>();
    const astro::Motylek prazdny;
    astro::PolohyVsech vlastni;
    return tabulkaMapy(dataMapy(zaznamyStore(k.stav.store), app::polohyBehu(k.stav, vlastni)), m ? *m : prazdny);
}

void PohledMapa::pridejOvladani(QWidget *panel, QVBoxLayout *l)
{
    auto *p = new QWidget(panel);
    p->setObjectName(QStringLiteral("Panel3"));
    auto *r = new QHBoxLayout(p);
    r->setContentsMargins(0, 0, 0, 0);
    for (const char *t : {" Počet \n skupin ", "  Výška prům.  \n napozorovaná", "Výška prům. \n vyhlazená ", "Okraj", "Asym",
                          "Počet skupin v jednom typu "})
        r->addWidget(new QLabel(QString::fromUtf8(t), p));
    r->addStretch(1);
    l->addWidget(p);
}

int PohledMapa::kurzor() const
{
    return mrizka() && mrizka()->currentIndex().isValid() ? mrizka()->currentIndex().row() + 1 : 1;
}

int PohledMapa::pocetStran(QSize strana) const
{
    return rozvrhMapy(strana, rozsah_, tabulka(), kurzor()).stran;
}

QString PohledMapa::popisTisku(QSize strana) const
{
    return results::popisTisku(tabulka().radku, double(tabulka().radku) / radkuMapyNaStranu(strana));
}

void PohledMapa::kresli(QPainter &p, const app::Platno &platno) const
{
    if (platno.tisk)
        kresliStranuMapy(p, tabulka(), platno.velikost, rozvrhMapy(platno.velikost, rozsah_, tabulka(), kurzor()), platno.strana);
    else
        PohledTabulky::kresli(p, platno);
}

} // namespace results
