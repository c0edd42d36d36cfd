/*
 * Draws a calendar of one year's days without activity, with a spin box to choose the year.
 * naplnit takes the days and the range of years from the records, the spin box changes rok_, and
 * the calendar widget paints by calling back into kresli. naplnit and ovladani may come in either
 * order: nastavMeze does nothing until the box exists, and ovladani calls it after creating the
 * box.
 */
#include "pohledbezaktivity.h"

#include "aktivita.h"
#include "kalendar.h"
#include "skupiny.h"

#include "main/stavbehu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace results {

namespace {

// Holds only a reference to the view, which must therefore stay alive as long as the widget can
// paint.
class Kalendar : public QWidget
{
public:
    Kalendar(const PohledBezAktivity &pohled, QWidget *rodic) : QWidget(rodic), pohled_(pohled)
    {
        setObjectName(QStringLiteral("kalendar"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        pohled_.kresli(p, {size(), false, 0});
    }

private:
    const PohledBezAktivity &pohled_;
};

} // namespace

bool PohledBezAktivity::naplnit()
{
    const KontextPohledu &k = kontext();
    // The hidden button of the asymmetry group: neither "M" nor "R" stays down with this view.
    if (!k.obnova)
        k.stiskni(app::Prikaz::vysasimet);
    const Zaznamy z = zaznamyStore(k.stav.store);
    skala_ = k.stav.skala;
    dny_ = bezAktivity(z);
    const std::optional<RokyDat> r = rokyDat(z);
    prvni_ = r ? r->prvni : 0;
    posledni_ = r ? r->posledni : 0;
    // A year still inside the range is kept, otherwise the last one is taken: with 2000 to 2010,
    // 2005 stays and 1998 becomes 2010. Without a range all three are 0.
    if (rok_ == 0 || rok_ < prvni_ || rok_ > posledni_)
        rok_ = posledni_;
    nastavMeze();
    if (kalendar_)
        kalendar_->update();
    return true;
}

QWidget *PohledBezAktivity::ovladani(QWidget *plocha)
{
    if (ovladani_)
        return ovladani_;
    ovladani_ = new QWidget(plocha);
    auto *l = new QVBoxLayout(ovladani_);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto *panel = new QWidget(ovladani_);
    panel->setObjectName(QStringLiteral("Panel10"));
    auto *r = new QHBoxLayout(panel);
    SpinEdit3_ = new QSpinBox(panel);
    SpinEdit3_->setObjectName(QStringLiteral("SpinEdit3"));
    auto *popis = new QLabel(QCoreApplication::translate("results::TForm9", "Zadej rok"), panel);
    popis->setBuddy(SpinEdit3_);
    r->addWidget(popis);
    r->addWidget(SpinEdit3_);
    r->addStretch(1);
    l->addWidget(panel);
    kalendar_ = new Kalendar(*this, ovladani_);
    l->addWidget(kalendar_, 1);
    nastavMeze();
    QObject::connect(SpinEdit3_, &QSpinBox::valueChanged, SpinEdit3_, [this](int rok) {
        rok_ = rok;
        kalendar_->update();
    });
    return ovladani_;
}

void PohledBezAktivity::nastavMeze()
{
    if (!SpinEdit3_)
        return;
    // setRange may clamp the old value and signal it, and the handler would then overwrite rok_
    // before setValue reads it: a box at 1998 given 2000 to 2010 would end at 2000, not at the
    // 2010 chosen by naplnit.
    const QSignalBlocker b(SpinEdit3_);
    SpinEdit3_->setRange(prvni_, posledni_);
    SpinEdit3_->setValue(rok_);
}

void PohledBezAktivity::kresli(QPainter &p, const app::Platno &platno) const
{
    kresliKalendar(p, platno.velikost, skala_, rok_, dny_);
}

} // namespace results
