/*
 * Prints the map data as plain text in fixed columns. Every horizontal position follows from one
 * scale taken from the page width, and the row count per page uses the same scale.
 */
#include "tiskmapy.h"

#include "ui/pismagrafu.h"

#include <QCoreApplication>
#include <QPainter>

namespace results {

namespace {

int meritko(QSize strana)
{
    // A page 4750 pixels wide gives 50; the lower bound of 1 keeps the font and row height above
    // zero.
    return std::max(1, strana.width() / 95);
}

} // namespace

int radkuMapyNaStranu(QSize strana)
{
    return app::radkuNaStranu(strana.height(), 400, 15 * meritko(strana) / 8);
}

app::RozvrhTisku rozvrhMapy(QSize strana, app::RozsahTisku rozsah, const Tabulka &t, int kurzor)
{
    // A table with only its header still counts as one row, so a page exists; the drawing loop's
    // test against t.radku then leaves it empty.
    return app::rozvrhTisku(rozsah, std::max(1, t.radku - 1), kurzor, radkuMapyNaStranu(strana));
}

void kresliStranuMapy(QPainter &p, const Tabulka &t, QSize strana, const app::RozvrhTisku &r, int cislo)
{
    const int b = meritko(strana);
    // Multiplies before dividing to keep the fraction: at scale 50, u(30) is 187. The page is
    // about 760 units wide.
    const auto u = [b](int x) { return x * b / 8; };
    p.save();
    QFont f(QStringLiteral("Ms sans Serif"));
    f.setPixelSize(std::max(1, 13 * b / 8));
    p.setFont(f);
    p.setPen(Qt::black);
    ui::napis(p, u(300), u(30), QCoreApplication::translate("results::TForm9", "Stránka ") + QString::number(cislo + 1));
    ui::napis(p, u(42), u(70), QCoreApplication::translate("results::TForm9", "Počet skupin"));
    ui::napis(p, 20 * b, u(55), QCoreApplication::translate("results::TForm9", "Výška průměrná"));
    ui::napis(p, u(330), u(70), QCoreApplication::translate("results::TForm9", "Okraje"));
    ui::napis(p, 15 * b, u(70), QCoreApplication::translate("results::TForm9", "   naměřená"));
    ui::napis(p, u(215), u(70), QCoreApplication::translate("results::TForm9", "vyhlazená"));
    ui::napis(p, 65 * b, u(70), QCoreApplication::translate("results::TForm9", "Počet skupin v jednom typu"));
    for (int i = 0; i < 6; ++i)
        ui::napis(p, u(40 * i + 500), u(85), QString(QChar(u'A' + i)));
    ui::napis(p, u(738), u(85), QStringLiteral("H"));
    for (int s = 0; s <= 11; ++s)
        ui::napis(p, u(40 * s), u(85), t.bunka(0, s));
    const auto [od, po] = r.radkyStrany(cislo);
    // h restarts at 1 on each page, so the first row stands at u(105) whatever od is.
    for (int radek = od, h = 1; radek <= po && radek < t.radku; ++radek, ++h) {
        ui::napis(p, u(10), u(15 * h + 90), t.bunka(radek, 0));
        for (int s = 1; s <= 18 && s < t.sloupcu; ++s)
            ui::napis(p, u(40 * s), u(15 * h + 90), t.bunka(radek, s));
    }
    p.restore();
}

} // namespace results
