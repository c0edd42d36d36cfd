/*
 * Lays out one page of the yearly table in fixed table units, which Meritko turns into pixels just
 * before each text is drawn. Headings and day numbers come first, then the months in columns 200
 * units apart.
 */
#include "kreslitabulku.h"

#include "ui/pismagrafu.h"

#include <QCoreApplication>

namespace graphs {

namespace {

struct Meritko {
    int k;
    // Widened to 64 bits so the product cannot overflow. The shift a is added before scaling and
    // so scales too: k = 8 and a = −100 put unit 110 at pixel 5.
    int operator()(int v) const { return int(qint64(v) * k / 16); }
};

// The texts in the program's language; the companion loads no translator and paints the Czech.
QString prelozeny(const QString &text) { return QCoreApplication::translate("graphs::TForm10", text.toUtf8().constData()); }

} // namespace

void kresliTabulku(QPainter &p, const StranaTabulky &s, int k, int a)
{
    const Meritko m {std::max(1, k)};
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(Qt::black);
    p.setFont(ui::pismoGrafu(20 * m.k / 8 * 3 / 4));
    ui::napis(p, m(160), m(a + 110), QCoreApplication::translate("graphs::TForm10", "Heliografické souřadnice pro rok  %1").arg(s.rok));
    p.setFont(ui::pismoGrafu(40 * m.k / 32 * 3 / 4));
    for (int j = 1; j <= 4; ++j) {
        ui::napisVpravo(p, m(200 * j - 90), m(a + 195), QStringLiteral("L"));
        ui::napisVpravo(p, m(200 * j - 25), m(a + 195), QStringLiteral("B"));
        ui::napisVpravo(p, m(200 * j + 15), m(a + 195), QStringLiteral("P"));
    }
    // Day n stands at 200 + 20n, the formula the month rows use below; change both together. Day
    // 31 ends at 820, above the rotation line at 860.
    for (int n = 1; n <= 31; ++n)
        ui::napis(p, m(20), m(a + 200 + 20 * n), ui::zarovnany(p, QString::number(n), 20));
    for (size_t i = 0; i < s.mesice.size(); ++i) {
        const int j = int(i) + 1;
        const MesicTabulky &t = s.mesice[i];
        ui::napisVpravo(p, m(200 * j - 30), m(a + 170), prelozeny(t.nazev));
        for (const RadekTabulky &r : t.dny) {
            const int y = m(a + 200 + 20 * r.den);
            ui::napisVpravo(p, m(200 * j - 70), y, r.L);
            ui::napisVpravo(p, m(200 * j - 20), y, r.B);
            ui::napisVpravo(p, m(200 * j + 30), y, r.P);
        }
        ui::napis(p, m(200 * j - 50), m(a + 860), QCoreApplication::translate("graphs::TForm10", "Rotace  "));
        // z.x is measured from the table's edge, not from the month's column.
        for (const ZacatekRotace &z : t.rotace)
            ui::napis(p, m(z.x), m(a + z.y), z.text);
    }
    p.restore();
}

} // namespace graphs
