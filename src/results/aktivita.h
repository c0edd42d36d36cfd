#pragma once

#include "statistika.h"

#include "astro/asymetrie.h"
#include "astro/prevody.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// Days without activity (view 11), the asymmetry data as a grid (view 12) and the east–west
// positions of the groups (view 13), with the text exports of the last two.
namespace astro { struct PolohyVsech; }

namespace results {

// The dates of all records, special ones included, with no spots in either hemisphere
// (sever.r = jih.r = 0), in record order; unreadable dates are left out.
std::vector<QDate> bezAktivity(Zaznamy zaznamy);


// View 12: monthly rows from the earliest record's month to December of the latest record's
// year, or yearly rows; 18 columns.
Tabulka tabulkaAsymetrie(const astro::TabulkyAsymetrie &a, int posledniRok, bool mesicni);
// "asymemes.dat" / "asymerocni.dat": one line per data row.
QByteArray textAsymetrie(const Tabulka &t);
QString souborAsymetrie(bool mesicni);

// View 13: groups and their spots in the six 30° bands of longitude from the central meridian.
enum class Seskupeni { Den, Mesic, Rok };
// The class filter: vsechnyTridy or a letter; "h" means class H. vsechnyTridy is also the
// default of helvarek-export stats --class.
inline const QString vsechnyTridy = QStringLiteral("vše");
bool tridaVybrana(const data::TSkupina &s, const QString &filtr);
// A row of view 13 as numbers: the grid and the export format them each once, the export
// straight into its bytes.
struct RadekPoloh {
    QString popis;              // the drawing's date, or the month or year
    bool sHodnotami = false;    // a special record's row holds its date only
    std::array<int, 12> pocty {};  // groups in the six bands, then their spots
};
struct Polohy {
    std::vector<RadekPoloh> radky;  // every row is written to the export
    int zapsanych() const { return int(radky.size()); }
    // The grid of the view: the header row and a row per entry of radky.
    Tabulka tabulka() const;
};
Polohy tabulkaPoloh(Zaznamy zaznamy, Seskupeni s, const QString &filtr);
using astro::pasmoDelky;
// "polohydeni.dat" / "polohymesicni.dat" / "polohyrocni.dat": four header lines and the rows.
QByteArray textPoloh(const Polohy &p);
// The same for the rows of tabulkaPoloh, the drawings' rows written as they are counted (the
// companion's export without the table).
QByteArray textPoloh(Zaznamy zaznamy, Seskupeni s, const QString &filtr);
QString souborPoloh(Seskupeni s);

// The folder of both exports in the program directory.
inline const QString slozkaPoloh = QStringLiteral("Polohy-skupin");

} // namespace results
