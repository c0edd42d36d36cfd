#pragma once

#include "ui/skala.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

// The look every window shares: colours, the interface scale, fonts and the wait cursor.
namespace ui {

// Gives a widget its own colour for one role of its palette, painted behind it.
inline void obarvi(QWidget *w, QPalette::ColorRole role, const QColor &barva)
{
    QPalette p = w->palette();
    p.setColor(role, barva);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The windows' "MS Sans Serif" (any sans serif face where it is missing) of bodu points at
// the interface scale skala.
inline QFont skalovanePismo(int bodu, int skala)
{
    QFont pismo(QStringLiteral("MS Sans Serif"));
    pismo.setStyleHint(QFont::SansSerif);
    pismo.setPointSize(skaluj(bodu, skala));
    return pismo;
}

// The wait cursor for the life of a long loop.
struct Cekani {
    Cekani() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Cekani() { QApplication::restoreOverrideCursor(); }
    Cekani(const Cekani &) = delete;
    Cekani &operator=(const Cekani &) = delete;
};

} // namespace ui
