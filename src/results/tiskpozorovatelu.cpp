/*
 * Counts the pages of the observer list and draws one of them as a ruled table with a bold heading
 * line. Both functions share pozorovateluNaStranu, so page cislo starts at observer cislo times
 * 59. Columns and rows are fractions of the page size, while the text offsets of 20 pixels are
 * fixed.
 */
#include "tiskpozorovatelu.h"

#include "maska.h"

#include "ui/pismagrafu.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace results {

int stranSeznamu(const PoctyPozorovatelu &p)
{
    // Rounds up: 60 observers give (60 + 58) / 59 = 2 pages. An empty list still gets one page,
    // with the headings alone.
    return std::max<int>(1, (int(p.jmena.size()) + pozorovateluNaStranu - 1) / pozorovateluNaStranu);
}

void kresliSeznamPozorovatelu(QPainter &p, const PoctyPozorovatelu &pocty, QSize strana, int cislo)
{
    const int w = strana.width() / 15;
    const int h = strana.height() / 62;
    const int od = cislo * pozorovateluNaStranu;
    // For 60 observers, page 1 has od = 59 and L = 1; past the end of the list L is 0.
    const int L = std::clamp(int(pocty.jmena.size()) - od, 0, pozorovateluNaStranu);
    p.save();
    p.setPen(QPen(Qt::black, strana.width() / 1000 + 1));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, strana.height() / 94));
    f.setBold(true);
    p.setFont(f);
    ui::napis(p, 2 * w + 20, h, QCoreApplication::translate("results::TForm9", " Pozorovate"));
    ui::napis(p, 9 * w + 20, h, QCoreApplication::translate("results::TForm9", "    Období   "));
    ui::napis(p, 12 * w + 20, h, QCoreApplication::translate("results::TForm9", "    Suma  pozorování   "));
    f.setBold(false);
    p.setFont(f);
    for (int i = 0; i <= L + 1; ++i)
        p.drawLine(w, h * (i + 1), 14 * w, h * (i + 1));
    for (int x : {w, 8 * w, 12 * w, 14 * w})
        p.drawLine(x, h, x, h * (L + 2));
    for (int i = 1; i <= L; ++i) {
        const int o = od + i - 1;
        const int y = h * (i + 1) + 20;
        ui::napis(p, 2 * w + 20, y, pocty.jmena[o].left(60).trimmed());
        ui::napis(p, 9 * w + 20, y, obdobiPozorovatele(pocty, o));
        ui::napis(p, 12 * w + w / 2 + 20, y, QString::number(sumaPozorovatele(pocty, o)));
    }
    p.restore();
}

} // namespace results
