/*
 * Measures and writes graph texts so that box and drawn text agree. The functions that return a
 * StitekGrafu measure in pismoGrafu, and the napis that takes one sets the same font again before
 * writing. The others use whatever font the painter has.
 */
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
    // drawText takes the baseline, so the ascent is added to put the top of the text at y.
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

StitekGrafu stitekGrafu(int x, int y, const QString &text, int pixelu)
{
    const QFontMetrics fm(pismoGrafu(pixelu));
    return {text, QRect(x, y, fm.horizontalAdvance(text), fm.height()), pixelu};
}

StitekGrafu stitekZarovnany(int x, int y, const QString &cislo, int sirka, int pixelu)
{
    const QFontMetrics fm(pismoGrafu(pixelu));
    const QString text = data::zarovnejVpravo(cislo, sirka, [&](const QString &t) { return fm.horizontalAdvance(t); });
    const int w = fm.horizontalAdvance(cislo);
    // The blanks lie outside the box: if they take 20 pixels, the box starts at x + 20 and napis
    // goes back to x to write them.
    const int odsazeni = fm.horizontalAdvance(text) - w;
    return {text, QRect(x + odsazeni, y, w, fm.height()), pixelu, odsazeni};
}

StitekGrafu stitekVpravo(int x, int y, const QString &text, int pixelu)
{
    StitekGrafu s = stitekGrafu(x, y, text, pixelu);
    // The right edge of a QRect is its last pixel inside, so x = 100 and width 30 give 70..99, the
    // same start as in napisVpravo.
    s.ram.moveRight(x - 1);
    return s;
}

void napis(QPainter &p, const StitekGrafu &s)
{
    p.setFont(pismoGrafu(s.pismo));
    napis(p, s.ram.x() - s.odsazeni, s.ram.y(), s.text);
}

bool prekryvaji(const std::vector<StitekGrafu> &stitky)
{
    for (size_t i = 0; i < stitky.size(); ++i)
        for (size_t j = i + 1; j < stitky.size(); ++j)
            if (stitky[i].ram.intersects(stitky[j].ram))
                return true;
    return false;
}

} // namespace ui
