#pragma once

#include "zakres.h"

#include "data/status.h"

#include <QDate>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// Prints and pictures of drawings: the drawing window's client area painted by the renderer
// into a page or an image, and the names of the picture files in the folder "Obrázek".
namespace drawing {

inline const QString slozkaObrazku = QStringLiteral("Obrázek");

// Series format: what the series box saves.
enum class FormatSerie { Jpeg = 0, Bmp = 1 };

// How many drawings "Tisk" prints from the selected record aktualni of pocet records: the
// count typed (in text), at most up to the last record, none for a count below 1; nullopt
// when the text is not a whole number.
std::optional<int> pocetVytisku(const QString &text, int aktualni, int pocet);

// The JPEG quality typed in text, 1..100; nullopt otherwise.
std::optional<int> kvalitaJpg(const QString &text);

// The F8 picture: "Zakres yyyy-mm-dd.bmp".
QString nazevZakresu(QDate datum);
// A series picture: prefix + " Zakres yyyy-mm-dd.bmp" or prefix + " yyyy-mm-dd.jpg". The
// prefix is made a safe part of a file name first, so the picture stays in its folder.
QString nazevVSerii(const QString &predpona, QDate datum, FormatSerie format);
// The typed prefix with path separators, "..", drive colons, control and other characters a
// file name must not hold replaced; an empty prefix stays empty.
QString bezpecnaPredpona(const QString &predpona);

// The drawing of z as the window of client size klient shows it, painted by the renderer on
// white, without the 5 rightmost pixel columns; 24 bits.
QImage obrazekZakresu(const data::TZaznam &z, const VolbyKresby &v, QSize klient);

// The drawing of z on a printer page: the client area klient without its 5 rightmost
// columns over the page's width (or its height, when that is the tighter), painted by the
// renderer at the page's scale so that a PDF holds lines and selectable text.
void kresliStranu(QPainter &p, const data::TZaznam &z, const VolbyKresby &v, QSize klient, QSize stranka);

// Saves a drawing picture: BMP in 8 bits per pixel or JPEG of the given quality. The file is
// written whole or not at all.
data::Status ulozObrazekZakresu(const QImage &obrazek, const QString &cesta, FormatSerie format, int kvalita);

} // namespace drawing
