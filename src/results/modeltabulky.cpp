/*
 * Puts a table into a scrolling grid whose header row and label column stay fixed, with cells and
 * headers alike painted by kresliBunku. novaMrizka builds the view, its headers, delegate and
 * corner label; ModelTabulky::nastav supplies the texts; nastavVelikost then measures a table and
 * sizes the sections. The model has to be filled before the sizing, since only sections that exist
 * can be resized, and the table passed for sizing has to be the one shown.
 */
#include "modeltabulky.h"

#include "mrizka.h"
#include "preklad.h"

#include "ui/skala.h"

#include <QLabel>
#include <QPainter>
#include <QTableView>

namespace results {

void ModelTabulky::nastav(Tabulka t)
{
    // Both tables change inside the reset, so a view that asks again afterwards finds counts,
    // cells and headers of the same table.
    beginResetModel();
    tabulka_ = std::move(t);
    zobrazena_ = tabulka_;
    // This loop also translates the corner cell, which is why the one over the rows starts at 1.
    for (int s = 0; s < zobrazena_.sloupcu; ++s)
        zobrazena_.bunka(0, s) = vJazyce(zobrazena_.bunka(0, s));
    for (int r = 1; r < zobrazena_.radku; ++r)
        zobrazena_.bunka(r, 0) = vJazyce(zobrazena_.bunka(r, 0));
    endResetModel();
}

int ModelTabulky::rowCount(const QModelIndex &rodic) const
{
    // A valid parent is a cell, and cells have no children; the max keeps an empty table from
    // reporting -1 rows.
    return rodic.isValid() ? 0 : std::max(0, tabulka_.radku - 1);
}

int ModelTabulky::columnCount(const QModelIndex &rodic) const
{
    return rodic.isValid() ? 0 : std::max(0, tabulka_.sloupcu - 1);
}

QVariant ModelTabulky::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    return tabulka_.bunka(index.row() + 1, index.column() + 1);
}

QVariant ModelTabulky::headerData(int sekce, Qt::Orientation smer, int role) const
{
    if (role != Qt::DisplayRole || sekce < 0)
        return {};
    if (smer == Qt::Horizontal)
        return sekce < columnCount() ? QVariant(zobrazena_.bunka(0, sekce + 1)) : QVariant();
    return sekce < rowCount() ? QVariant(zobrazena_.bunka(sekce + 1, 0)) : QVariant();
}

void DelegatBunky::paint(QPainter *p, const QStyleOptionViewItem &volby, const QModelIndex &index) const
{
    const bool vybrana = volby.state & QStyle::State_Selected;
    const QPalette &paleta = volby.palette;
    p->save();
    p->setFont(volby.font);
    p->setPen(vybrana ? paleta.highlightedText().color() : paleta.text().color());
    kresliBunku(*p, volby.rect, index.data().toString(), Zarovnani::Vpravo, vybrana ? paleta.highlight() : paleta.base());
    p->restore();
}

HlavickaMrizky::HlavickaMrizky(Qt::Orientation smer, QWidget *rodic)
    : QHeaderView(smer, rodic)
    , zarovnani_(smer == Qt::Horizontal ? Zarovnani::Stred : Zarovnani::Vpravo)
{
    setSectionsClickable(false);
    setHighlightSections(false);
}

void HlavickaMrizky::paintSection(QPainter *p, const QRect &bunka, int sekce) const
{
    const QString text = model() ? model()->headerData(sekce, orientation()).toString() : QString();
    p->save();
    p->setFont(font());
    p->setPen(palette().buttonText().color());
    // The view takes the grid line off a data cell's rectangle but hands over a header section
    // whole, so the last pixel on the right and at the bottom is left out here to match.
    kresliBunku(*p, bunka.adjusted(0, 0, -1, -1), text, zarovnani_, palette().button());
    p->restore();
}

QTableView *novaMrizka(const QString &nazev, QAbstractItemModel *model, QWidget *plocha, Zarovnani hlavicka)
{
    auto *m = new QTableView(plocha);
    m->setObjectName(nazev);
    auto *radek = new HlavickaMrizky(Qt::Horizontal, m);
    radek->nastavZarovnani(hlavicka);
    m->setHorizontalHeader(radek);
    m->setVerticalHeader(new HlavickaMrizky(Qt::Vertical, m));
    m->setItemDelegate(new DelegatBunky(m));
    // The view does not take ownership of the model; the caller has to keep it alive as long as
    // the grid uses it.
    m->setModel(model);
    m->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m->setCornerButtonEnabled(false);
    // The corner cell's text (the label column's title), standing as the header row's texts.
    auto *roh = new QLabel(m);
    // nastavVelikost finds the label by this name among the direct children, so the two strings
    // have to agree.
    roh->setObjectName(QStringLiteral("roh"));
    roh->setAlignment(Qt::Alignment(zarovnaniQt(hlavicka)));
    roh->setContentsMargins(2, 0, 2, 0);
    return m;
}

void nastavVelikost(QTableView *mrizka, const Tabulka &t, const VelikostMrizky &v, int skala)
{
    const auto s = [skala](int n) { return ui::skaluj(n, skala); };
    mrizka->setFont(pismoMrizky(s(v.vyskaPisma)));
    for (QHeaderView *h : {mrizka->horizontalHeader(), mrizka->verticalHeader()}) {
        h->setFont(mrizka->font());
        // Lifts the lower limit that style and font would otherwise set, so that the computed
        // sizes apply as they are.
        h->setMinimumSectionSize(1);
        h->setSectionResizeMode(QHeaderView::Fixed);
    }
    const RozvrhMrizky r = rozvrhMrizky(t, mrizka->font(), s(v.sirkaSloupce), s(v.vyskaRadku));
    QHeaderView *sloupce = mrizka->horizontalHeader();
    sloupce->setDefaultSectionSize(s(v.sirkaSloupce));
    // Table column 0 is the vertical header, so table column k is section k - 1.
    for (int k = 1; k < int(r.sirky.size()); ++k)
        sloupce->resizeSection(k - 1, r.sirky[size_t(k)]);
    sloupce->setFixedHeight(r.vyskaRadku);
    mrizka->verticalHeader()->setDefaultSectionSize(r.vyskaRadku);
    mrizka->verticalHeader()->setFixedWidth(r.sirky.empty() ? s(v.sirkaSloupce) : r.sirky[0]);
    if (auto *roh = mrizka->findChild<QLabel *>(QStringLiteral("roh"), Qt::FindDirectChildrenOnly)) {
        roh->setText(t.radku > 0 && t.sloupcu > 0 ? t.bunka(0, 0) : QString());
        roh->setFont(mrizka->font());
        const int okraj = mrizka->frameWidth();
        // Placed by hand inside the frame, over the corner where the two headers meet; one pixel
        // less each way leaves the grid line free, and raise keeps the view's own corner widget
        // from covering the text.
        roh->setGeometry(okraj, okraj, mrizka->verticalHeader()->width() - 1, r.vyskaRadku - 1);
        roh->raise();
    }
}

} // namespace results
