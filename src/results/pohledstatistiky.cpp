/*
 * Shows a table of monthly statistics in a grid, paints that grid, prints it in pages and saves it
 * as CSV. A derived view supplies the table through spocti; naplnit puts it into the model, which
 * the widget, the painting and the printing all read. The grid's current row also serves as the
 * cursor for the print range. Filling and creating the widget may come in either order, since both
 * end in upravMrizku.
 */
#include "pohledstatistiky.h"

#include "csv.h"
#include "mrizka.h"
#include "ulozeni.h"
#include "tiskstatistiky.h"

#include "ui/skala.h"
#include "ui/tform14.h"
#include "main/stavbehu.h"

#include <QPainter>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace results {

namespace {

constexpr int sirkaSloupce = 55;
constexpr int vyskaRadku = 16;
constexpr int vyskaPisma = 12;
// The printed layout is 704 units wide; a row is 15 units high.
constexpr int sirkaRozvrhu = 704;
constexpr int radekTisku = 15;

} // namespace

QString nazevOblasti(Oblast oblast, JazykTitulku jazyk)
{
    // Celkova leaves the switch and takes the last return.
    switch (oblast) {
    case Oblast::Sever:
        return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "sever"), jazyk);
    case Oblast::Jih:
        return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "jih"), jazyk);
    case Oblast::Celkova:
        break;
    }
    return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "celkový"), jazyk);
}

QString zpravaVynechanych(int vynechano)
{
    return QCoreApplication::translate("results::TForm9",
                                       "Záznamy s nečitelným datem nebo s datem více než 200 let po prvním záznamu "
                                       "nejsou ve statistice započteny: %1.")
        .arg(vynechano);
}

bool PohledStatistiky::naplnit()
{
    const KontextPohledu &k = kontext();
    std::optional<Statistika> s = spocti(k);
    // On failure the model and the scale stay as they were.
    if (!s)
        return false;
    skala_ = k.stav.skala;
    if (s->vynechano > 0)
        ui::zprava(zpravaVynechanych(s->vynechano));
    model_.nastav(std::move(s->tabulka));
    upravMrizku();
    return true;
}

QWidget *PohledStatistiky::ovladani(QWidget *plocha)
{
    // The grid is created once; later calls return the same widget and ignore plocha.
    if (mrizka_)
        return mrizka_;
    mrizka_ = novaMrizka(QStringLiteral("StringGrid1"), &model_, plocha);
    mrizka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    mrizka_->setSelectionMode(QAbstractItemView::SingleSelection);
    upravMrizku();
    return mrizka_;
}

void PohledStatistiky::upravMrizku()
{
    // A fill before the widget exists has nothing to size; ovladani calls this again once it does.
    if (!mrizka_)
        return;
    nastavVelikost(mrizka_, model_.zobrazena(), {sirkaSloupce, vyskaRadku, vyskaPisma}, skala_);
    // Wider when the columns had to widen for their texts.
    const int potrebna = mrizka_->verticalHeader()->width() + mrizka_->horizontalHeader()->length() +
                         2 * mrizka_->frameWidth() + mrizka_->verticalScrollBar()->sizeHint().width();
    // The larger width wins: with 925 after scaling and 980 needed, the grid becomes 980 wide.
    mrizka_->setFixedWidth(std::max(ui::skaluj(sirkaMrizky(), skala_), potrebna));
    // Gives the print range a cursor row, but leaves a row the user has already selected.
    if (model_.rowCount() > 0 && !mrizka_->currentIndex().isValid())
        mrizka_->setCurrentIndex(model_.index(0, 0));
}

app::RozvrhTisku PohledStatistiky::rozvrh(QSize strana) const
{
    const int b = app::meritkoStranky(strana.width(), sirkaRozvrhu);
    const int naStranu = app::radkuNaStranu(strana.height(), 400, radekTisku * b);
    // Table row 0 is the heading, so model row 0 is table row 1; without a selection the cursor is
    // row 1 too.
    const int kurzor = mrizka_ && mrizka_->currentIndex().isValid() ? mrizka_->currentIndex().row() + 1 : 1;
    return app::rozvrhTisku(rozsah_, tabulka().radku - 1, kurzor, naStranu);
}

int PohledStatistiky::pocetStran(QSize strana) const
{
    return rozvrh(strana).stran;
}

void PohledStatistiky::kresli(QPainter &p, const app::Platno &platno) const
{
    if (platno.tisk) {
        const int b = app::meritkoStranky(platno.velikost.width(), sirkaRozvrhu);
        // The same rozvrh gives pocetStran its count, so pages and row ranges agree for one page
        // size. platno.strana counts from 0, hence the 1 added for the page number.
        const auto [od, po] = rozvrh(platno.velikost).radkyStrany(platno.strana);
        kresliStranuStatistiky(p, model_.zobrazena(), {b, platno.strana + 1, od, po});
        return;
    }
    RozmeryMrizky r {ui::skaluj(sirkaSloupce, skala_), ui::skaluj(vyskaRadku, skala_),
                     pismoMrizky(ui::skaluj(vyskaPisma, skala_))};
    // Without a widget there is no palette to ask, and r keeps its own colours.
    if (mrizka_) {
        r.pevna = mrizka_->palette().color(QPalette::Button);
        r.bunka = mrizka_->palette().color(QPalette::Base);
    }
    // rowAt gives -1 when no row lies at the top, which max turns into 0. A top model row of 4
    // becomes table row 5, past the heading.
    const int prvni = mrizka_ ? std::max(0, mrizka_->rowAt(0)) + 1 : 1;
    // The last argument is how many rows fit: a height of 400 with rows of 16 gives 25. The inner
    // max prevents a division by zero.
    kresliMrizku(p, model_.zobrazena(), r, prvni, platno.velikost.height() / std::max(1, r.vyskaRadku));
}

void PohledStatistiky::prikaz(app::Prikaz prikaz, const KontextPohledu &k)
{
    if (prikaz != app::Prikaz::namdocsv)
        return;
    const QString cesta = k.stav.store.adresar() + u'/' + slozkaCsv + u'/' + souborStatistiky(namerena(), k.oblast);
    if (const data::Status st = ulozSoubor(cesta, csvStatistiky(tabulka(), namerena(), k.oblast)); !st)
        ui::zprava(st.zprava);
}

QString PohledStatistiky::popisTisku(QSize strana) const
{
    const int b = app::meritkoStranky(strana.width(), sirkaRozvrhu);
    const int naStranu = app::radkuNaStranu(strana.height(), 200, b * radekTisku);
    // The cast keeps the fraction of a page: 90 rows at 60 a page give 1.5, not 1.
    return results::popisTisku(tabulka().radku, double(tabulka().radku) / naStranu);
}

} // namespace results
