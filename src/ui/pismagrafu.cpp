#include "pismagrafu.h"

#include "data/zarovnani.h"

#include <QFontMetrics>

namespace ui {

QFont pismoGrafu(int pixelu)
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(std::max(1, pixelu));
    f.setKerning(false);
    return f;
}

void napis(QPainter &p, int x, int y, const QString &text)
{
    p.drawText(QPoint(x, y + p.fontMetrics().ascent()), text);
}

void napisVpravo(QPainter &p, int x, int y, const QString &text)
{
    napis(p, x - p.fontMetrics().horizontalAdvance(text), y, text);
}

QString zarovnany(const QPainter &p, const QString &text, int sirka)
{
    const QFontMetrics fm = p.fontMetrics();
    return data::zarovnejVpravo(text, sirka, [&](const QString &t) { return fm.horizontalAdvance(t); });
}

} // namespace ui
