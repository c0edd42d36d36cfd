/*
 * Shows one month's CV results as a grid, prints them on a page of their own and writes a report
 * file. spocti prepares the grid's table and the printed rows together from the same records and
 * copies the scale and the description, so that kresli needs no context. prikaz instead reads the
 * month's records from the store again.
 */
#include "pohledcv.h"

#include "mrizka.h"
#include "strany.h"

#include "ui/skala.h"
#include "ui/tform14.h"
#include "main/stavbehu.h"

#include <QLabel>
#include <QTableView>

namespace results {

namespace {

constexpr int sirkaSloupce = 40;
constexpr int vyskaRadku = 16;
constexpr int vyskaPisma = 12;

Tabulka tabulkaCv(const MrizkaCv &m)
{
    Tabulka t(radkuCv, sloupcuCv);
    for (int r = 0; r < radkuCv; ++r)
        for (int s = 0; s < sloupcuCv; ++s)
            t.bunka(r, s) = m[size_t(r)][size_t(s)];
    return t;
}

} // namespace

void PohledCv::spocti(const KontextPohledu &k)
{
    skala_ = k.stav.skala;
    popis_ = k.popis;
    model_.nastav(tabulkaCv(mrizkaCv(k.stav.store, zaznamy())));
    radky_ = radkyCv(k.stav.store, zaznamy());
    upravMrizku();
}

void PohledCv::upravMrizku()
{
    // The first spocti may run before there is a grid; ovladani repeats this call once it has made
    // one.
    if (!mrizka_)
        return;
    nastavVelikost(mrizka_, model_.zobrazena(), {sirkaSloupce, vyskaRadku, vyskaPisma}, skala_);
}

QString PohledCv::titulek(Oblast, JazykTitulku jazyk) const
{
    return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    CV výsledky   %1. %2"), jazyk).arg(mesic().mesic).arg(mesic().rok);
}

QWidget *PohledCv::ovladani(QWidget *plocha)
{
    if (mrizka_)
        return mrizka_;
    // Every cell of this grid, its header row and corner ("Date") too, is right-aligned.
    mrizka_ = novaMrizka(QStringLiteral("StringGrid6"), &model_, plocha, Zarovnani::Vpravo);
    upravMrizku();
    return mrizka_;
}

void PohledCv::kresli(QPainter &p, const app::Platno &platno) const
{
    // Paper takes the separate CV layout, which does not use skala_; otherwise the grid is drawn
    // with the same base sizes as in upravMrizku, scaled.
    if (platno.tisk) {
        kresliTiskCv(p, radky_, popis_, mesic(), platno.velikost);
        return;
    }
    const RozmeryMrizky r {ui::skaluj(sirkaSloupce, skala_), ui::skaluj(vyskaRadku, skala_),
                           pismoMrizky(ui::skaluj(vyskaPisma, skala_))};
    kresliMrizku(p, model_.zobrazena(), r, 1, radkuCv - 1);
}

void PohledCv::prikaz(app::Prikaz prikaz, const KontextPohledu &k)
{
    if (prikaz != app::Prikaz::dosouboru)
        return;
    if (!k.stavPopisu) {
        ui::zprava(k.stavPopisu.zprava);
        return;
    }
    // The message comes before the writing, and also for a month without records, for which zapis
    // is not called.
    ui::zprava(zpravaPredZapisem(k.popis, true));
    const ZaznamyMesice z = zaznamyMesice(k.stav.store, mesic());
    if (!z.prazdny())
        zapis(souboryZpravy(Zprava::Cv, k.stav.store, z, k.popis));
}

} // namespace results
