#include "pohledvelikost.h"

#include "skupiny.h"

#include "astro/obdobi.h"
#include "main/stavbehu.h"

#include <QSignalBlocker>
#include <QSpinBox>

namespace results {

std::optional<Tabulka> PohledVelikost::sestav(const KontextPohledu &k)
{
    if (rok_ == 0) {
        const std::optional<astro::RozpetiDat> d = astro::rozpetiDat(zaznamyStore(k.stav.store));
        rok_ = d ? d->posledni.year() : 1900;  // the latest date's year
    }
    return tabulkaRoku(rok_);
}

// The year is brought once into the data's years (within the field's 1900..2070) and the list
// built for exactly the records dated in it.
Tabulka PohledVelikost::tabulkaRoku(int rok)
{
    const Zaznamy z = zaznamyStore(stav()->store);
    const std::optional<RokyDat> r = rokyDat(z);
    rok_ = r ? rokVelkych(rok, *r) : std::clamp(rok, 1900, 2070);
    if (SpinEdit2_) {
        const QSignalBlocker b(SpinEdit2_);
        SpinEdit2_->setValue(rok_);
    }
    return tabulkaVelkych(nejvetsiSkupiny(z, rok_));
}

void PohledVelikost::pridejOvladani(QWidget *panel, QVBoxLayout *l)
{
    SpinEdit2_ = spin(panel, l, QStringLiteral("GroupBox2"), QStringLiteral("SpinEdit2"), QCoreApplication::translate("results::TForm9", "Zadej rok"));
    SpinEdit2_->setRange(1900, 2070);
    SpinEdit2_->setValue(rok_ > 0 ? rok_ : 1900);
    QObject::connect(SpinEdit2_, &QSpinBox::valueChanged, SpinEdit2_, [this](int rok) { zmena(rok); });
}

void PohledVelikost::zmena(int rok)
{
    if (stav())
        nastavTabulku(tabulkaRoku(rok));
}

} // namespace results
