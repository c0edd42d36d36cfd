/*
 * Shows the group table of one chosen rotation and lets a spin box pick another. sestav finds the
 * range of rotations and settles the choice, nastavMeze carries both into the spin box, and a
 * change by the user goes through zmena, which rebuilds the table alone. Range and choice are kept
 * as members, so the spin box may be created before or after the first fill.
 */
#include "pohledvyvoj.h"

#include "skupiny.h"

#include "astro/motylek.h"
#include "main/stavbehu.h"

#include <QSignalBlocker>
#include <QSpinBox>

namespace results {

std::vector<data::ZmenyZaznamu::Drzeni> PohledVyvoj::drzeneTabulky(const data::ZmenyZaznamu &zmeny) const
{
    std::vector<data::ZmenyZaznamu::Drzeni> d;
    d.push_back(zmeny.drz<astro::PolohyVsech>());
    return d;
}

std::optional<Tabulka> PohledVyvoj::sestav(const KontextPohledu &k)
{
    const data::RecordStore &s = k.stav.store;
    astro::PolohyVsech vlastni;
    const astro::PolohyVsech &polohy = app::polohyBehu(k.stav, vlastni);
    const astro::KrajniZaznamy krajni = astro::krajniPlatneZaznamy(s, polohy);
    const int a = krajni.prvni, b = krajni.posledni;
    prvni_ = a > 0 ? s.zaznam(a).rotace : 0;
    posledni_ = b > 0 ? s.zaznam(b).rotace : 0;
    // The rotations of the two end records may come in descending order, but the range checks need
    // the smaller first.
    if (prvni_ > posledni_)
        std::swap(prvni_, posledni_);
    // A choice still inside the range survives a refill; otherwise the last record's rotation is
    // taken.
    if (otocka_ == 0 || otocka_ < prvni_ || otocka_ > posledni_)
        otocka_ = b > 0 ? s.zaznam(b).rotace : 0;
    nastavMeze();
    return vyvojSkupin(zaznamyStore(s), polohy, otocka_);
}

void PohledVyvoj::pridejOvladani(QWidget *panel, QVBoxLayout *l)
{
    SpinEdit1_ = spin(panel, l, QStringLiteral("Panel2"), QStringLiteral("SpinEdit1"), QCoreApplication::translate("results::TForm9", "Číslo otočky"));
    nastavMeze();
    QObject::connect(SpinEdit1_, &QSpinBox::valueChanged, SpinEdit1_, [this](int R) { zmena(R); });
}

void PohledVyvoj::nastavMeze()
{
    if (!SpinEdit1_)
        return;
    // Without the blocker, setRange and setValue could emit valueChanged and make zmena build the
    // table again.
    const QSignalBlocker b(SpinEdit1_);
    SpinEdit1_->setRange(prvni_, posledni_);
    SpinEdit1_->setValue(otocka_);
}

void PohledVyvoj::zmena(int R)
{
    if (!stav() || R < prvni_ || R > posledni_)
        return;
    otocka_ = R;
    astro::PolohyVsech vlastni;
    nastavTabulku(vyvojSkupin(zaznamyStore(stav()->store), app::polohyBehu(*stav(), vlastni), R));
}

} // namespace results
