#include "pohledcv.h"

#include "mrizka.h"
#include "strany.h"

#include "entry/skala.h"
#include "entry/tform14.h"
#include "main/stavbehu.h"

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

QString PohledCv::titulek(Oblast) const
{
    return QStringLiteral("Výsledky    CV výsledky   %1. %2").arg(mesic().mesic).arg(mesic().rok);
}

QWidget *PohledCv::ovladani(QWidget *plocha)
{
    if (mrizka_)
        return mrizka_;
    mrizka_ = new QTableView(plocha);
    mrizka_->setObjectName(QStringLiteral("StringGrid6"));
    mrizka_->setHorizontalHeader(new HlavickaMrizky(Qt::Horizontal, mrizka_));
    mrizka_->setVerticalHeader(new HlavickaMrizky(Qt::Vertical, mrizka_));
    mrizka_->setItemDelegate(new DelegatBunky(mrizka_));
    mrizka_->setModel(&model_);
    mrizka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mrizka_->setCornerButtonEnabled(false);
    upravMrizku();
    return mrizka_;
}

void PohledCv::upravMrizku()
{
    if (!mrizka_)
        return;
    const auto s = [this](int n) { return entry::skaluj(n, skala_); };
    mrizka_->setFont(pismoMrizky(s(vyskaPisma)));
    for (QHeaderView *h : {mrizka_->horizontalHeader(), mrizka_->verticalHeader()}) {
        h->setFont(mrizka_->font());
        h->setMinimumSectionSize(1);
        h->setSectionResizeMode(QHeaderView::Fixed);
    }
    mrizka_->horizontalHeader()->setDefaultSectionSize(s(sirkaSloupce));
    mrizka_->horizontalHeader()->setFixedHeight(s(vyskaRadku));
    mrizka_->verticalHeader()->setDefaultSectionSize(s(vyskaRadku));
    mrizka_->verticalHeader()->setFixedWidth(s(sirkaSloupce));
}

void PohledCv::kresli(QPainter &p, const app::Platno &platno) const
{
    if (platno.tisk) {
        kresliTiskCv(p, radky_, popis_, mesic(), platno.velikost);
        return;
    }
    const RozmeryMrizky r {entry::skaluj(sirkaSloupce, skala_), entry::skaluj(vyskaRadku, skala_),
                           pismoMrizky(entry::skaluj(vyskaPisma, skala_))};
    kresliMrizku(p, tabulka(), r, 1, radkuCv - 1);
}

void PohledCv::prikaz(const QString &obsluha, const KontextPohledu &k)
{
    if (obsluha != QLatin1String("dosouboruClick"))
        return;
    entry::zprava(zpravaPredZapisem(k.popis, true));
    const ZaznamyMesice z = zaznamyMesice(k.stav.store, mesic());
    if (!z.prazdny())
        zapis(souboryZpravy(Zprava::Cv, k.stav.store, z, k.popis));
}

} // namespace results
