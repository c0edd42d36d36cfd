/*
 * Shows the map table as a grid with a strip of group titles above its columns, and prints it in a
 * chosen range. sestav builds the table from the records, the positions and the Motylek table;
 * ovladani ties the titles to the grid's header and scroll bar, so that umistiPopisky keeps them
 * over their columns. The page count and the page drawing both lay out from the table, rozsah_ and
 * the cursor row, so these must not change during one print.
 */
#include "pohledmapa.h"

#include "skupiny.h"
#include "tiskmapy.h"
#include "tiskstatistiky.h"

#include "astro/motylek.h"
#include "main/stavbehu.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace results {

std::vector<data::ZmenyZaznamu::Drzeni> PohledMapa::drzeneTabulky(const data::ZmenyZaznamu &zmeny) const
{
    std::vector<data::ZmenyZaznamu::Drzeni> d;
    d.push_back(zmeny.drz<astro::PolohyVsech>());
    d.push_back(zmeny.drz<astro::Motylek>());
    return d;
}

std::optional<Tabulka> PohledMapa::sestav(const KontextPohledu &k)
{
    const astro::Motylek *m = k.stav.zmeny.tabulka<astro::Motylek>();
    // Takes the place of the derived table when there is none, so that a map table is still built.
    const astro::Motylek prazdny;
    astro::PolohyVsech vlastni;
    return tabulkaMapy(dataMapy(zaznamyStore(k.stav.store), app::polohyBehu(k.stav, vlastni)), m ? *m : prazdny);
}

namespace {

// A title of Panel3 and the grid columns it stands over (table columns, the label column 0).
struct SkupinaSloupcu {
    const char *text;
    int od;
    int po;
};
// The ranges are inclusive and join without gaps from column 1 to 18. popisky_ keeps the same
// order, as umistiPopisky pairs the two by index.
constexpr SkupinaSloupcu skupinySloupcu[] = {
    {QT_TRANSLATE_NOOP("results::TForm9", " Počet \n skupin "), 1, 2},
    {QT_TRANSLATE_NOOP("results::TForm9", "  Výška prům.  \n napozorovaná"), 3, 4},
    {QT_TRANSLATE_NOOP("results::TForm9", "Výška prům. \n vyhlazená "), 5, 6},
    {QT_TRANSLATE_NOOP("results::TForm9", "Okraj"), 7, 10},
    {QT_TRANSLATE_NOOP("results::TForm9", "Asym"), 11, 11},
    {QT_TRANSLATE_NOOP("results::TForm9", "Počet skupin v jednom typu "), 12, 18},
};

} // namespace

void PohledMapa::pridejOvladani(QWidget *panel, QVBoxLayout *l)
{
    panel_ = new QWidget(panel);
    panel_->setObjectName(QStringLiteral("Panel3"));
    // The labels are placed by hand, without a layout, so the strip takes its fixed height from
    // the tallest one.
    int vyska = 0;
    for (const SkupinaSloupcu &s : skupinySloupcu) {
        auto *t = new QLabel(QCoreApplication::translate("results::TForm9", s.text), panel_);
        t->setAlignment(Qt::AlignCenter);
        t->setFrameShape(QFrame::Box);  // the group's extent over its columns
        vyska = std::max(vyska, t->sizeHint().height());
        popisky_.push_back(t);
    }
    panel_->setFixedHeight(vyska);
    l->addWidget(panel_);
}

QWidget *PohledMapa::ovladani(QWidget *plocha)
{
    // Read before the base call makes the grid, so that the connections below are made just once.
    const bool nove = !mrizka();
    QWidget *w = PohledTabulky::ovladani(plocha);
    if (nove) {
        QTableView *m = mrizka();
        QObject::connect(m->horizontalHeader(), &QHeaderView::sectionResized, panel_, [this] { umistiPopisky(); });
        QObject::connect(m->horizontalHeader(), &QHeaderView::geometriesChanged, panel_, [this] { umistiPopisky(); });
        QObject::connect(m->horizontalScrollBar(), &QScrollBar::valueChanged, panel_, [this] { umistiPopisky(); });
        // The signals report only later changes, so the first placement is made directly.
        umistiPopisky();
    }
    return w;
}

void PohledMapa::umistiPopisky()
{
    const QTableView *m = mrizka();
    if (!m || !panel_)
        return;
    const int x0 = m->frameWidth() + m->verticalHeader()->width();
    for (size_t i = 0; i < popisky_.size(); ++i) {
        const SkupinaSloupcu &s = skupinySloupcu[i];
        // The view's columns start at table column 1, as column 0 is the vertical header, hence
        // the - 1. With x0 = 50 and columns 40 wide, the title for 7 to 10 runs from 50 + 240 =
        // 290 to 50 + 360 + 40 = 450; scrolling right shifts both ends left.
        const int od = x0 + m->columnViewportPosition(s.od - 1);
        const int po = x0 + m->columnViewportPosition(s.po - 1) + m->columnWidth(s.po - 1);
        popisky_[i]->setGeometry(od, 0, po - od, panel_->height());
    }
}

int PohledMapa::kurzor() const
{
    // View row 0 is table row 1, below the header row; without a grid or a current cell that first
    // data row is taken.
    return mrizka() && mrizka()->currentIndex().isValid() ? mrizka()->currentIndex().row() + 1 : 1;
}

int PohledMapa::pocetStran(QSize strana) const
{
    return rozvrhMapy(strana, rozsah_, tabulka(), kurzor()).stran;
}

QString PohledMapa::popisTisku(QSize strana) const
{
    // The cast keeps the fraction of a page: 90 rows at 60 a page give 1.5. results:: reaches the
    // free function, which this method's own name hides.
    return results::popisTisku(tabulka().radku, double(tabulka().radku) / radkuMapyNaStranu(strana));
}

void PohledMapa::kresli(QPainter &p, const app::Platno &platno) const
{
    if (platno.tisk)
        kresliStranuMapy(p, zobrazena(), platno.velikost, rozvrhMapy(platno.velikost, rozsah_, tabulka(), kurzor()), platno.strana);
    else
        PohledTabulky::kresli(p, platno);
}

} // namespace results
