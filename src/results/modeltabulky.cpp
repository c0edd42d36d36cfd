#include "modeltabulky.h"

#include "mrizka.h"

#include <QPainter>

namespace results {

void ModelTabulky::nastav(Tabulka t)
{
    beginResetModel();
    tabulka_ = std::move(t);
    endResetModel();
}

int ModelTabulky::rowCount(const QModelIndex &rodic) const
{
    return rodic.isValid() ? 0 : tabulka_.radku;
}

int ModelTabulky::columnCount(const QModelIndex &rodic) const
{
    return rodic.isValid() ? 0 : tabulka_.sloupcu;
}

QVariant ModelTabulky::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= tabulka_.radku ||
        index.column() >= tabulka_.sloupcu)
        return {};
    return tabulka_.bunka(index.row(), index.column());
}

void DelegatBunky::paint(QPainter *p, const QStyleOptionViewItem &volby, const QModelIndex &index) const
{
    const bool pevna = index.row() == 0 || index.column() == 0;
    const bool vybrana = volby.state & QStyle::State_Selected;
    const QPalette &paleta = volby.palette;
    const QBrush stetec = vybrana ? paleta.highlight() : pevna ? paleta.button() : paleta.base();
    p->save();
    p->setFont(volby.font);
    p->setPen(vybrana ? paleta.highlightedText().color() : paleta.text().color());
    kresliBunku(*p, volby.rect, index.data().toString(), zarovnaniStatistiky(index.row()), stetec);
    p->restore();
}

} // namespace results
