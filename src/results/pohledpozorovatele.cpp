/*
 * Counts the drawings per observer for the grid and draws the same counts as a printable list.
 * sestav stores the counts and a page size, and the grid, the list widget, the printout and the
 * page count all work from the stored counts. The key "q" swaps the grid for the list, and the
 * next successful fill swaps them back.
 */
#include "pohledpozorovatele.h"

#include "preklad.h"
#include "csv.h"
#include "tiskpozorovatelu.h"
#include "ulozeni.h"

#include "ui/tform14.h"
#include "main/stavbehu.h"

#include <QPainter>
#include <QTableView>
#include <QVBoxLayout>

namespace results {

namespace {

// The observer list at the default printer's page measures, scaled into the widget.
class SeznamPozorovatelu : public QWidget
{
public:
    SeznamPozorovatelu(const PohledPozorovatele &pohled, QWidget *rodic) : QWidget(rodic), pohled_(pohled)
    {
        setObjectName(QStringLiteral("seznamPozorovatelu"));
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QSize strana = pohled_.strana();
        QPainter p(this);
        // The smaller ratio keeps the proportions and fits the whole page: a 496 x 1403 widget and
        // a 4960 x 7016 page give min(0.1, 0.2) = 0.1.
        const double m = std::min(double(width()) / strana.width(), double(height()) / strana.height());
        p.scale(m, m);
        kresliSeznamPozorovatelu(p, pohled_.pocty(), strana, 0);
    }

private:
    // A reference, not a copy, so each paint shows the latest counts; the view must outlive this
    // widget's painting.
    const PohledPozorovatele &pohled_;
};

} // namespace

std::optional<Tabulka> PohledPozorovatele::sestav(const KontextPohledu &k)
{
    if (k.stav.start.pozorovatele.isEmpty()) {
        ui::zprava(vJazyce(zpravaBezPozorovatelu));
        return std::nullopt;
    }
    pocty_ = poctyPozorovatelu(zaznamyStore(k.stav.store), k.stav.start.pozorovatele);
    const QSize strana = k.velikostStrany();
    // isEmpty() also covers a single side of zero or less, so after a fill paintEvent never
    // divides by zero.
    strana_ = strana.isEmpty() ? QSize(4960, 7016) : strana;  // A4 at 600 dpi without a printer
    // Undoes klavesa, which may have left the grid hidden; the list does not exist before the
    // controls are created.
    if (seznam_) {
        seznam_->hide();
        mrizka()->show();
    }
    return tabulkaPozorovatelu(pocty_);
}

void PohledPozorovatele::pridejOvladani(QWidget *panel, QVBoxLayout *l)
{
    seznam_ = new SeznamPozorovatelu(*this, panel);
    seznam_->hide();
    l->addWidget(seznam_, 1);
}

int PohledPozorovatele::pocetStran(QSize) const
{
    return stranSeznamu(pocty_);
}

void PohledPozorovatele::kresli(QPainter &p, const app::Platno &platno) const
{
    // Paper needs its own branch, because PohledTabulky::kresli draws nothing when platno.tisk is
    // set.
    if (platno.tisk)
        kresliSeznamPozorovatelu(p, pocty_, platno.velikost, platno.strana);
    else
        PohledTabulky::kresli(p, platno);
}

bool PohledPozorovatele::klavesa(const QString &text)
{
    if (text != QLatin1String("q") || !seznam_)
        return false;
    mrizka()->hide();
    seznam_->show();
    return true;
}

void PohledPozorovatele::prikaz(app::Prikaz prikaz, const KontextPohledu &k)
{
    if (prikaz != app::Prikaz::doCSV)
        return;
    ui::zprava(QCoreApplication::translate("results::TForm9", "Data se uloží do souboru  ") + souborPozorovatelu);
    const data::Status st = ulozSoubor(k.stav.store.adresar() + u'/' + souborPozorovatelu, csvPozorovatelu(tabulka()));
    if (!st)
        ui::zprava(st.zprava);
}

} // namespace results
