/*
 * Fills a grid from the derived asymmetry tables and writes the same grid to a text file on
 * command. sestav records whether there was data and whether the monthly form was used; prikaz
 * relies on both, so the file matches the grid shown even if the button has changed since.
 * ovladani adds a tooltip to the grid that the base class creates.
 */
#include "pohledasymetrie.h"

#include "aktivita.h"
#include "skupiny.h"
#include "ulozeni.h"

#include "astro/asymetrie.h"
#include "ui/tform14.h"
#include "main/stavbehu.h"

#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>

namespace results {

std::vector<data::ZmenyZaznamu::Drzeni> PohledAsymetrie::drzeneTabulky(const data::ZmenyZaznamu &zmeny) const
{
    std::vector<data::ZmenyZaznamu::Drzeni> d;
    d.push_back(zmeny.drz<astro::TabulkyAsymetrie>());
    return d;
}

std::optional<Tabulka> PohledAsymetrie::sestav(const KontextPohledu &k)
{
    const astro::TabulkyAsymetrie *a = k.stav.zmeny.tabulka<astro::TabulkyAsymetrie>();
    const std::optional<RokyDat> r = rokyDat(zaznamyStore(k.stav.store));
    mesicni_ = k.stisknuto(app::Prikaz::asme);
    vyplneno_ = a && r;
    // Without the tables or a range of years the grid gets a single row, and the cleared flag
    // makes prikaz refuse to save.
    if (!vyplneno_)
        return Tabulka(1, 18);
    return tabulkaAsymetrie(*a, r->posledni, mesicni_);
}

namespace {

// Shows the hint of the number of drawings while the pointer is over the grid's last column.
class NapovedaPoctu : public QObject
{
public:
    explicit NapovedaPoctu(QTableView *m) : QObject(m), mrizka_(m) {}

protected:
    // Installed on the viewport, whose coordinates columnAt expects. Tooltip events are consumed
    // here; other events pass on through the false.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::ToolTip)
            return false;
        const auto *h = static_cast<QHelpEvent *>(e);
        if (mrizka_->columnAt(h->pos().x()) == mrizka_->model()->columnCount() - 1)
            QToolTip::showText(h->globalPos(), QCoreApplication::translate("results::TForm9", "Počet zákresů "), mrizka_);
        else
            QToolTip::hideText();
        return true;
    }

private:
    QTableView *mrizka_;
};

} // namespace

QWidget *PohledAsymetrie::ovladani(QWidget *plocha)
{
    // Must be read before the base call, which creates the grid: afterwards it would be false and
    // the filter would never be installed.
    const bool nove = !mrizka();
    QWidget *w = PohledTabulky::ovladani(plocha);
    if (nove)
        mrizka()->viewport()->installEventFilter(new NapovedaPoctu(mrizka()));
    return w;
}

void PohledAsymetrie::prikaz(app::Prikaz prikaz, const KontextPohledu &k)
{
    if (prikaz != app::Prikaz::asimtxt)
        return;
    if (!vyplneno_ || tabulka().radku <= 1) {
        ui::zprava(QCoreApplication::translate("results::TForm9", "Data asymetrie nejsou k dispozici, nic se neuložilo."));
        return;
    }
    if (!ui::dotaz(QCoreApplication::translate("results::TForm9", "Uložení dat asymetrie do textového souboru ?")))
        return;
    const QString cesta = k.stav.store.adresar() + u'/' + slozkaPoloh + u'/' + souborAsymetrie(mesicni_);
    // A successful save is silent; only a failure brings a message.
    if (const data::Status st = ulozSoubor(cesta, textAsymetrie(tabulka())); !st)
        ui::zprava(st.zprava);
}

} // namespace results
