#pragma once

#include "mrizka.h"
#include "statistika.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>

class QTableView;

// The statistics grid as a table model, the delegate that draws its cells and the header
// that draws its fixed row and column the same way.
namespace results {

// A read-only model over a table of cell texts. Row 0 of the table is the grid's fixed
// header row, column 0 its fixed label column: they are the model's header data, so they
// stay in place while the grid scrolls. Model cell (r, s) is table cell (r + 1, s + 1).
// The table keeps the Czech texts the files are written from; the grid shows zobrazena, its
// header row and label column in the program's language.
class ModelTabulky : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void nastav(Tabulka t);
    const Tabulka &tabulka() const { return tabulka_; }
    const Tabulka &zobrazena() const { return zobrazena_; }

    int rowCount(const QModelIndex &rodic = {}) const override;
    int columnCount(const QModelIndex &rodic = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int sekce, Qt::Orientation smer, int role = Qt::DisplayRole) const override;

private:
    Tabulka tabulka_;
    Tabulka zobrazena_;
};

// A data cell: filled with the base colour (the highlight when selected), the text right-aligned
// inside it shrunk by 2 pixels.
class DelegatBunky : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &volby, const QModelIndex &index) const override;
};

// The fixed row (texts centred) or column (right-aligned) drawn like the data cells on the
// button colour.
class HlavickaMrizky : public QHeaderView
{
    Q_OBJECT

public:
    explicit HlavickaMrizky(Qt::Orientation smer, QWidget *rodic = nullptr);
    // How the texts of a fixed row stand in their cells (centred unless set).
    void nastavZarovnani(Zarovnani zarovnani) { zarovnani_ = zarovnani; }

protected:
    void paintSection(QPainter *p, const QRect &bunka, int sekce) const override;

private:
    Zarovnani zarovnani_;
};

// A read-only grid of the results window over the model, its cells drawn as above, as a
// child of plocha; the header row's texts stand as hlavicka says.
QTableView *novaMrizka(const QString &nazev, QAbstractItemModel *model, QWidget *plocha,
                       Zarovnani hlavicka = Zarovnani::Stred);

// Sizes of a grid before scaling by skala: the least column width and row height (the fixed
// row and column alike) and the font's height in pixels.
struct VelikostMrizky {
    int sirkaSloupce;
    int vyskaRadku;
    int vyskaPisma;
};
// The grid's font and its columns and rows laid out for the table by rozvrhMrizky, as the
// picture of the grid paints them.
void nastavVelikost(QTableView *mrizka, const Tabulka &t, const VelikostMrizky &v, int skala);

} // namespace results
