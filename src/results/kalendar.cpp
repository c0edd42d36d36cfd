/*
 * Draws a year as a grid of twelve month columns and 31 day rows. The width is split into 15
 * columns: the second holds the day numbers, the next twelve the months. nazvyKalendare fixes the
 * boxes and font sizes of the month names, and kresliKalendar draws from them.
 */
#include "kalendar.h"

#include "preklad.h"
#include "vlastni.h"

#include <QFontMetrics>
#include <QPainter>

namespace results {

namespace {

QFont pismoKalendare(int pixelu)
{
    QFont f(QStringLiteral("Arial"));
    // Clamped because Qt needs a pixel size above zero.
    f.setPixelSize(std::max(1, pixelu));
    f.setBold(true);
    return f;
}

} // namespace

std::vector<ui::StitekGrafu> nazvyKalendare(QSize plocha, int skala)
{
    const auto s = [skala](int x) { return x * skala / 100; };
    const int c = plocha.width() / 15;
    const int pixelu = std::max(1, skala * 11 / 100);
    std::vector<ui::StitekGrafu> nazvy;
    bool vejdouSe = true;
    for (int m = 1; m <= 12; ++m) {
        const QString text = vJazyce(nazvyMesicu[size_t(m)]);
        const int sirka = QFontMetrics(pismoKalendare(pixelu)).horizontalAdvance(text);
        // One name that does not fit is enough to lay out all twelve again.
        vejdouSe = vejdouSe && s(20) + sirka <= c - 2;
        nazvy.push_back({text, QRect((m + 1) * c + s(20), s(60), sirka, QFontMetrics(pismoKalendare(pixelu)).height()), pixelu});
    }
    if (vejdouSe)
        return nazvy;
    // A name too long for its place: every name is centred in its column, in a smaller font
    // where the column is narrower than the name.
    for (size_t m = 0; m < nazvy.size(); ++m) {
        ui::StitekGrafu &n = nazvy[m];
        // With columns of 50 pixels a name may take 46; a wider one loses a pixel of font size at
        // a time, down to 6.
        while (n.ram.width() > c - 4 && n.pismo > 6)
            n.ram.setWidth(QFontMetrics(pismoKalendare(--n.pismo)).horizontalAdvance(n.text));
        n.ram.moveLeft(int(m + 2) * c + std::max(1, (c - n.ram.width()) / 2));
        n.ram.setHeight(QFontMetrics(pismoKalendare(n.pismo)).height());
    }
    return nazvy;
}

void kresliKalendar(QPainter &p, QSize plocha, int skala, int rok, const std::vector<QDate> &bezAktivity)
{
    const auto s = [skala](int x) { return x * skala / 100; };
    const int c = plocha.width() / 15;
    p.save();
    p.fillRect(QRect(QPoint(0, 0), plocha), Qt::white);
    p.setPen(Qt::black);
    for (int i = 1; i <= 14; ++i)
        p.drawLine(i * c, s(60), i * c, s(60) + (s(480) / 32) * 32);
    for (const ui::StitekGrafu &n : nazvyKalendare(plocha, skala)) {
        p.setFont(pismoKalendare(n.pismo));
        ui::napis(p, n.ram.x(), n.ram.y(), n.text);
    }
    // Set again because the names may have used a smaller font.
    p.setFont(pismoKalendare(skala * 11 / 100));
    for (int d = 1; d <= 33; ++d) {
        p.drawLine(c, d * s(15) + s(45), 14 * c, d * s(15) + s(45));
        if (d <= 31)
            ui::napis(p, 2 * c - s(20), d * s(15) + s(60), QString::number(d));
    }
    // The list may cover many years. The fill stays inside the grid lines: at scale 100, day 3 has
    // lines at 105 and 120 and is filled from 106 to 119.
    for (const QDate &d : bezAktivity)
        if (d.year() == rok)
            p.fillRect(QRect(QPoint(c * (d.month() + 1) + 1, s(15) * d.day() + s(61)),
                             QPoint(c * (d.month() + 2) - 1, s(15) * d.day() + s(74))),
                       Qt::red);
    p.restore();
}

} // namespace results
