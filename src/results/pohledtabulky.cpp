/*
 * Fills a table model from the derived view's sestav and shows it in a grid, with optional
 * controls above. naplnit stores the settings, then the table; ovladani builds the widgets once,
 * and kresli paints the model even without them. Derived views can also replace the table between
 * fills through nastavTabulku.
 */
#include "pohledtabulky.h"

#include "ui/skala.h"
#include "main/stavbehu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace results {

bool PohledTabulky::naplnit()
{
    const KontextPohledu &k = kontext();
    // Set before sestav, because a derived view may already use stav() there, as PohledVelikost
    // does in tabulkaRoku.
    stav_ = &k.stav;
    skala_ = k.stav.skala;
    std::optional<Tabulka> t = sestav(k);
    if (!t)
        return false;
    nastavTabulku(std::move(*t));
    return true;
}

void PohledTabulky::nastavTabulku(Tabulka t)
{
    model_.nastav(std::move(t));
    // Column sizes depend on the texts, so they are set again for each new table.
    if (mrizka_)
        nastavVelikost(mrizka_, model_.zobrazena(), velikost(), skala_);
}

QWidget *PohledTabulky::ovladani(QWidget *plocha)
{
    if (ovladani_)
        return ovladani_;
    ovladani_ = new QWidget(plocha);
    ovladani_->setObjectName(nazevMrizky() + QStringLiteral("Ovladani"));
    auto *l = new QVBoxLayout(ovladani_);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    // Runs before the grid is created, which puts the controls above it; mrizka() is still null
    // inside this call.
    pridejOvladani(ovladani_, l);
    mrizka_ = novaMrizka(nazevMrizky(), &model_, ovladani_, zarovnaniHlavicky());
    // The cast relies on novaMrizka having installed a HlavickaMrizky as the vertical header.
    static_cast<HlavickaMrizky *>(mrizka_->verticalHeader())->nastavZarovnani(zarovnaniPopisku());
    mrizka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mrizka_->setSelectionMode(QAbstractItemView::SingleSelection);
    nastavVelikost(mrizka_, model_.zobrazena(), velikost(), skala_);
    l->addWidget(mrizka_, 1);
    return ovladani_;
}

QSpinBox *PohledTabulky::spin(QWidget *rodic, QVBoxLayout *l, const QString &panel, const QString &nazev, const QString &popis)
{
    auto *p = new QWidget(rodic);
    p->setObjectName(panel);
    auto *r = new QHBoxLayout(p);
    r->setContentsMargins(ui::skaluj(4, skala_), ui::skaluj(2, skala_), 0, ui::skaluj(2, skala_));
    auto *s = new QSpinBox(p);
    s->setObjectName(nazev);
    // valueChanged then waits until typing is finished, so entering 1985 does not trigger a change
    // for 1, 19 and 198.
    s->setKeyboardTracking(false);
    auto *t = new QLabel(popis, p);
    t->setBuddy(s);
    r->addWidget(t);
    r->addWidget(s);
    r->addStretch(1);
    l->addWidget(p);
    return s;
}

void PohledTabulky::kresli(QPainter &p, const app::Platno &platno) const
{
    // Nothing is printed here; a view that prints overrides this method.
    if (platno.tisk)
        return;
    const VelikostMrizky v = velikost();
    const RozmeryMrizky r {ui::skaluj(v.sirkaSloupce, skala_), ui::skaluj(v.vyskaRadku, skala_),
                           pismoMrizky(ui::skaluj(v.vyskaPisma, skala_))};
    // Counts from 1 because row 0 of the table is the heading; rowAt's -1 for no row also ends as
    // 1.
    const int prvni = mrizka_ ? std::max(0, mrizka_->rowAt(0)) + 1 : 1;
    kresliMrizku(p, model_.zobrazena(), r, prvni, platno.velikost.height() / std::max(1, r.vyskaRadku));
}

} // namespace results
