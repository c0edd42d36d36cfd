#include "kalendar.h"

#include "preklad.h"
#include "vlastni.h"

#include "ui/pismagrafu.h"

#include <QPainter>

namespace results {

void kresliKalendar(QPainter &p, QSize plocha, int skala, int rok, const std::vector<QDate> &bezAktivity)
{
    const auto s = [skala](int x) { return x * skala / 100; };
    const int c = plocha.width() / 15;
    p.save();
    p.fillRect(QRect(QPoint(0, 0), plocha), Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, skala * 11 / 100));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    for (int i = 1; i <= 14; ++i) {
        p.drawLine(i * c, s(60), i * c, s(60) + (s(480) / 32) * 32);
        if (i <= 12)
            ui::napis(p, s(20) + c + i * c, s(60), vJazyce(nazvyMesicu[size_t(i)]));
    }
    for (int d = 1; d <= 33; ++d) {
        p.drawLine(c, d * s(15) + s(45), 14 * c, d * s(15) + s(45));
        if (d <= 31)
            ui::napis(p, 2 * c - s(20), d * s(15) + s(60), QString::number(d));
    }
    for (const QDate &d : bezAktivity)
        if (d.year() == rok)
            p.fillRect(QRect(QPoint(c * (d.month() + 1) + 1, s(15) * d.day() + s(61)),
                             QPoint(c * (d.month() + 2) - 1, s(15) * d.day() + s(74))),
                       Qt::red);
    p.restore();
}

} // namespace results
