/*
 * Lays out and draws the printed table of k in units of a 600-unit page, scaled by a whole factor.
 * Drawing takes its rows from the same layout function that callers use for paging, so both agree
 * on where a page breaks.
 */
#include "tiskkoeficientu.h"

#include "mrizka.h"

#include "ui/pismagrafu.h"

#include <QCoreApplication>
#include <QPainter>

namespace results {

namespace {

constexpr int sirkaRozvrhu = 600;         // layout units across the page
// Together 540 units; with the left margin of 30 the table ends at 570 of 600.
constexpr int sirkySloupcu[] = {110, 110, 110, 120, 90};
constexpr int levyOkraj = 30;
constexpr int vyskaRadku = 18;
constexpr int nahore = 80;                // the title and the header row above the rows

} // namespace

app::RozvrhTisku rozvrhTiskuK(const Tabulka &t, QSize strana)
{
    const int b = app::meritkoStranky(strana.width(), sirkaRozvrhu);
    // Keeps back 120 units of the height: 80 above the rows and 40 more.
    const int naStranu = app::radkuNaStranu(strana.height(), (nahore + 40) * b, vyskaRadku * b);
    return app::rozvrhTisku(app::RozsahTisku::Vse, t.radku - 1, 1, naStranu);
}

void kresliStranuK(QPainter &p, const Tabulka &t, const QString &titul, QSize strana, int n)
{
    const int b = app::meritkoStranky(strana.width(), sirkaRozvrhu);
    const auto [od, po] = rozvrhTiskuK(t, strana).radkyStrany(n);
    p.save();
    p.setPen(Qt::black);
    p.setFont(ui::pismoGrafu(16 * b));
    ui::napis(p, levyOkraj * b, 20 * b, titul + QCoreApplication::translate("results::TForm9", "      Stránka ") + QString::number(n + 1));
    p.setFont(pismoMrizky(11 * b));
    const auto radek = [&](int r, int y) {
        int x = levyOkraj * b;
        for (int s = 0; s < t.sloupcu && s < int(std::size(sirkySloupcu)); ++s) {
            // One pixel less each way, because drawRect outlines one pixel beyond the size;
            // neighbouring frames then touch without overlapping.
            const QRect bunka(x, y, sirkySloupcu[s] * b - 1, vyskaRadku * b - 1);
            kresliBunku(p, bunka, t.bunka(r, s), s == 0 ? Zarovnani::Vlevo : zarovnaniStatistiky(r),
                        r == 0 ? QColor(212, 208, 200) : QColor(Qt::white));
            p.drawRect(bunka);
            x += sirkySloupcu[s] * b;
        }
    };
    radek(0, (nahore - vyskaRadku) * b);
    // Rows count from od, so each page starts at 80 units, below the header at 62.
    for (int r = od; r <= po; ++r)
        radek(r, (nahore + (r - od) * vyskaRadku) * b);
    p.restore();
}

} // namespace results
