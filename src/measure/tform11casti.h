#pragma once

#include <QString>
#include <QTableWidget>

// What the files of the measurement window (tform11*.cpp) share: the read-out of a calibration
// point not yet given, and the grid cells they write and read.
namespace measure {

inline const QString nevyplneno = QStringLiteral("000000");

inline void nastavBunku(QTableWidget *t, int radek, int sloupec, const QString &text, bool pevna = false)
{
    auto *i = new QTableWidgetItem(text);
    if (pevna) {
        i->setFlags(Qt::ItemIsEnabled);
        i->setBackground(QColor(125, 255, 125));
    }
    t->setItem(radek, sloupec, i);
}

inline QString textBunky(const QTableWidget *t, int radek, int sloupec)
{
    const QTableWidgetItem *i = t->item(radek, sloupec);
    return i ? i->text() : QString();
}

} // namespace measure
