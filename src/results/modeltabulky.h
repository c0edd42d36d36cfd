#pragma once

#include "statistika.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

// The statistics grid as a table model and the delegate that draws its cells.
namespace results {

// A read-only model over a table of cell texts; row 0 and column 0 of the table are the
// grid's fixed header row and label column.
class ModelTabulky : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void nastav(Tabulka t);
    const Tabulka &tabulka() const { return tabulka_; }

    int rowCount(const QModelIndex &rodic = {}) const override;
    int columnCount(const QModelIndex &rodic = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    Tabulka tabulka_;
};

// Draws a cell as the window's grids do: the cell filled, the text inside it shrunk by 2
// pixels, centred in the header row and right-aligned elsewhere.
class DelegatBunky : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &volby, const QModelIndex &index) const override;
};

} // namespace results
