#pragma once

#include "statistika.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <vector>

class QBrush;
class QPainter;

// Painting of the results window's grids and of the printed statistics pages.
namespace results {

enum class Zarovnani { Vlevo, Stred, Vpravo };
// As Qt alignment flags, vertically centred.
int zarovnaniQt(Zarovnani z);

// A grid cell: the rectangle filled with the brush, the text inside it shrunk by 2 pixels
// on each side.
void kresliBunku(QPainter &p, const QRect &bunka, const QString &text, Zarovnani zarovnani, const QBrush &stetec);

// How the statistics grid is laid out: the header row is fixed, the month column too.
struct RozmeryMrizky {
    int sirkaSloupce = 55;
    int vyskaRadku = 16;
    QFont pismo;
    QColor pevna = QColor(212, 208, 200);  // the fixed row and column
    QColor bunka = Qt::white;
};

// The fixed-pitch font of the statistics grid, in pixels.
QFont pismoMrizky(int vyskaPixelu);

// Alignment of a cell of the statistics grid: the header row centred, the rest right-aligned.
inline Zarovnani zarovnaniStatistiky(int radek) { return radek == 0 ? Zarovnani::Stred : Zarovnani::Vpravo; }

// Room a text needs beyond its width and height in a cell of kresliBunku: the grid line and
// 2 pixels on each side.
inline constexpr int okrajBunky = 5;

// Where the cells of a grid stand: each column as wide as the widest of its texts needs in
// the font (at least sirka), every row as high as the font's letters with their accents need
// (at least vyska), so that no digit, letter or diacritic is ever cut.
struct RozvrhMrizky {
    std::vector<int> sirky;  // per column of the table, the label column first
    int vyskaRadku = 0;
    int x(int sloupec) const;  // the column's left edge
    int sirka() const { return x(int(sirky.size())); }
};
RozvrhMrizky rozvrhMrizky(const Tabulka &t, const QFont &pismo, int sirka, int vyska);

// Paints the header row and the data rows prvni .. prvni + pocet − 1 of the table as the
// window shows them, laid out by rozvrhMrizky on the sizes of r as the least.
void kresliMrizku(QPainter &p, const Tabulka &t, const RozmeryMrizky &r, int prvni, int pocet);

// One printed page of views 5 and 6: rows od .. do of the table, b the page scale.
struct StranaStatistiky {
    int b = 1;
    int strana = 1;
    int od = 1;
    int po = 0;
};
void kresliStranuStatistiky(QPainter &p, const Tabulka &t, const StranaStatistiky &s);

} // namespace results
