/*
 * Measures and paints tables of texts for the window's grid and for printed statistics pages.
 * rozvrhMrizky computes the column widths and the row height, and kresliMrizku paints by them
 * through kresliBunku. kresliStranuStatistiky measures no layout: it puts texts at fixed positions
 * multiplied by the page scale. Both save and restore the painter, while kresliBunku draws with
 * whatever font and pen its caller has set.
 */
#include "mrizka.h"

#include "ui/pismagrafu.h"

#include <QCoreApplication>
#include <QBrush>
#include <QFontMetrics>
#include <QPainter>

namespace results {

namespace {

// "Ms sans Serif" is a Windows bitmap font whose digits are 6 of its 13 pixels wide, so that a
// cell of six characters fits its 40 units. Liberation Sans Narrow has digits of that width
// (fonts-liberation); DejaVu Sans Condensed is the wider fallback.
QFont pismoTisku(int b)
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans Narrow"),
                   QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    // Set in pixels and not in points, so that the letters grow with b exactly as the positions on
    // the page do.
    f.setPixelSize(13 * b);
    return f;
}

} // namespace

int zarovnaniQt(Zarovnani z)
{
    switch (z) {
    case Zarovnani::Vlevo:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Zarovnani::Stred:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Zarovnani::Vpravo:
        break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

void kresliBunku(QPainter &p, const QRect &bunka, const QString &text, Zarovnani zarovnani, const QBrush &stetec)
{
    p.fillRect(bunka, stetec);
    if (!text.isEmpty())
        p.drawText(bunka.adjusted(2, 2, -2, -2), zarovnaniQt(zarovnani), text);
}

QFont pismoMrizky(int vyskaPixelu)
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPixelSize(vyskaPixelu);
    return f;
}

int RozvrhMrizky::x(int sloupec) const
{
    // Widths 60, 40 and 55 give x(2) = 100; x(3) = 155 is the whole width, which sirka() relies
    // on.
    int x = 0;
    for (int s = 0; s < sloupec && s < int(sirky.size()); ++s)
        x += sirky[size_t(s)];
    return x;
}

RozvrhMrizky rozvrhMrizky(const Tabulka &t, const QFont &pismo, int sirka, int vyska)
{
    const QFontMetrics m(pismo);
    RozvrhMrizky r;
    r.sirky.assign(size_t(std::max(0, t.sloupcu)), sirka);
    // The header row and the labels are measured too: with sirka 55, a text 58 pixels wide makes
    // its column 58 + 5 = 63.
    for (int radek = 0; radek < t.radku; ++radek)
        for (int s = 0; s < t.sloupcu; ++s)
            if (const QString &text = t.bunka(radek, s); !text.isEmpty())
                r.sirky[size_t(s)] = std::max(r.sirky[size_t(s)], m.horizontalAdvance(text) + okrajBunky);
    r.vyskaRadku = std::max(vyska, m.height() + okrajBunky);
    return r;
}

void kresliMrizku(QPainter &p, const Tabulka &t, const RozmeryMrizky &r, int prvni, int pocet)
{
    p.save();
    p.setFont(r.pismo);
    p.setPen(Qt::black);
    const RozvrhMrizky m = rozvrhMrizky(t, r.pismo, r.sirkaSloupce, r.vyskaRadku);
    const auto radek = [&](int radekTabulky, int y) {
        for (int s = 0; s < t.sloupcu; ++s) {
            // The pixel left unpainted on the right and at the bottom is the grid line: a column
            // 55 wide is filled for 54.
            const QRect bunka(m.x(s), y, m.sirky[size_t(s)] - 1, m.vyskaRadku - 1);
            const bool pevna = radekTabulky == 0 || s == 0;
            kresliBunku(p, bunka, t.bunka(radekTabulky, s), zarovnaniStatistiky(radekTabulky),
                        pevna ? r.pevna : r.bunka);
        }
    };
    radek(0, 0);
    const int posledni = std::min(t.radku - 1, prvni + pocet - 1);
    // Row prvni stands right under the header whatever its number: with prvni = 5, row 5 is
    // painted at one row height and row 6 at two.
    for (int i = std::max(1, prvni); i <= posledni; ++i)
        radek(i, (i - prvni + 1) * m.vyskaRadku);
    p.restore();
}

void kresliStranuStatistiky(QPainter &p, const Tabulka &t, const StranaStatistiky &s)
{
    p.save();
    p.setFont(pismoTisku(s.b));
    p.setPen(Qt::black);
    const QFontMetrics m(p.font());
    ui::napis(p, 300 * s.b, 30 * s.b, QCoreApplication::translate("results::TForm9", "Stránka ") + QString::number(s.strana));
    // With b = 2, the title of column 3 stands at x = 2 * (120 + 45) = 330.
    for (int c = 1; c < t.sloupcu; ++c)
        ui::napis(p, s.b * (40 * c + 45), 65 * s.b, t.bunka(0, c));
    // The padding spaces of a cell as wide as its digits, so the cells of a column end together.
    const auto cislice = [](QString t) {
        // Stops at the first character that is not a space, so spaces inside a text stay as they
        // are.
        for (qsizetype i = 0; i < t.size() && t[i] == u' '; ++i)
            t[i] = QChar(0x2007);
        return t;
    };
    // Rows count from od, so each page begins at the same height, 85 * b, with 15 * b from row to
    // row; a po beyond the table ends at its last row.
    for (int r = s.od; r <= s.po && r < t.radku; ++r) {
        const int y = s.b * (15 * (r - s.od + 1) + 70);
        ui::napis(p, 10 * s.b, y, t.bunka(r, 0));
        for (int c = 1; c < t.sloupcu; ++c)
            ui::napis(p, s.b * (40 * c + 30), y, cislice(t.bunka(r, c)));
    }
    p.restore();
}

} // namespace results
