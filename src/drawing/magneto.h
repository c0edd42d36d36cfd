#pragma once

#include "astro/efemeridy.h"
#include "astro/prevody.h"

#include <QByteArray>
#include <QDate>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// The magnetosphere day files in the folder "Magneto" and their overlay on the disk drawing.
namespace drawing {

// The buffer holds at most this many bytes of a day file; a longer file is read in part.
inline constexpr qint64 velikostMagneta = 100000;

struct NacteniMagneta {
    enum class Stav { Nacteno, ChybiSlozka, ChybiSoubor, Chyba };
    Stav stav = Stav::ChybiSoubor;
    QByteArray data;   // the first velikostMagneta bytes of the file
    QString zprava;    // what to tell the user, empty when there is nothing to say
};

// Reads the day file "Magneto/yymmdd" of datum under the program directory adresar.
// Without the folder the message is "Nejsou data pro magnetosféru"; without the file, or
// for an unreadable date, nothing is read and nothing said.
NacteniMagneta nactiMagneto(const QString &adresar, QByteArrayView datum);
// The same for a calendar date. The names "yymmdd" stand for 1950..2049; other dates have no file.
NacteniMagneta nactiMagneto(const QString &adresar, QDate den);
// True when the program directory has the folder "Magneto".
bool jeSlozkaMagneta(const QString &adresar);

// A point of the disk in drawing units (limb at 250, centre 0) given by its component x
// towards the north and y towards the east, in heliographic coordinates; nothing outside the disk.
std::optional<astro::Helio> diskNaHelio(double x, double y, const astro::Orientace &o);

struct BodMagneta {
    QPoint poloha;  // logical position on the drawing
    int jas;        // t of the colour RGB(t, t, 255)
};

// The points of a day file as drawn on the disk of day datum with ephemeris e, left of the
// disk's right edge. The walk ends at the first data word 0 or at the end of the data.
std::vector<BodMagneta> bodyMagneta(const QByteArray &data, QDate datum, const astro::Efemeridy &e,
                                    int orientaceZV, int orientaceSJ);

} // namespace drawing
