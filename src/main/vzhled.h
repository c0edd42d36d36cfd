#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace app {

// Gives a widget its own colour for one role of its palette, painted behind it.
inline void obarvi(QWidget *w, QPalette::ColorRole role, const QColor &barva)
{
    QPalette p = w->palette();
    p.setColor(role, barva);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace app
