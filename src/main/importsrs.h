#pragma once

#include "astro/efemeridy.h"
#include "data/recordstore.h"
#include "data/srs.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// NOAA Solar Region Summaries as day records: a reference day to set beside one's own, and
// real days for a store that has none yet.
namespace app {

inline const QString pozorovatelSrs = QStringLiteral("NOAA");
inline const QString staniceSrs = QStringLiteral("SWPC");

// A record made from an SRS (observer "NOAA", station "SWPC").
bool jeZeSrs(const data::TZaznam &z);

// The day and time of a record of the SRS valid time. 00:00 UT is kept as 24:00 of the day
// before, as the SRS itself writes it ("05/2400Z"): a time 0 reads as unknown (12:00) in a
// stored record, and the SRS describes the day that ends then.
struct DenSrs {
    QDate den;
    quint16 cas = 0;
};
DenSrs denSrs(const data::Srs &srs);

// The full NOAA number of a region written with four digits on day den: from 14 June 2002
// the numbers went on as 0000, 0001, … for 10000, 10001, …; during the year after that a
// number from 9000 up is still one of the old series.
int plneCisloOblasti(int cislo, QDate den);

// A region at latitude b and central-meridian distance cmd (degrees, east positive) as a
// position on the drawing with the day's ephemeris: the inverse of polarnahelio. A region
// beyond the limb is put on the limb at its latitude. R is the drawing radius.
struct PolohaSkupiny {
    quint16 uhel = 0;  // tenths of a degree, 0..3599
    quint16 vzd = 0;   // 1/1250 of the radius
};
PolohaSkupiny polohaOblasti(double b, double cmd, const astro::Efemeridy &e, double R);

// The stored area whose corrected area (korekcePlochy) at vzd comes nearest to the SRS
// area, in millionths of the hemisphere.
quint16 plochaOblasti(int plochaSrs, int vzd);

// The day record of an SRS without its cislorot numbers (set by the import) and without its
// index block.
data::TZaznam zaznamSrs(const data::Srs &srs, bool heliograficke, double R);

enum class StavDne {
    Ulozen,    // a new day
    Nahrazen,  // an SRS day of the store replaced (--replace)
    VeStore,   // the store holds this SRS day already: left alone
    Vlastni,   // the store holds an own record of the day: left alone, never replaced
    Zdvojen,   // an earlier file of the list brings the same day
};

struct DenImportu {
    QString soubor;
    QDate den;
    StavDne stav = StavDne::Ulozen;
    int skupin = 0;
    int skvrn = 0;
};

struct Import {
    bool provedeno = false;  // false: a file could not be read, nothing changed
    std::vector<DenImportu> dny;  // in the order of the files
    QStringList chyby;            // the files that could not be read, or a failed save
    int pocet(StavDne stav) const;
};

struct VolbyImportu {
    bool nahradit = false;  // SRS days already in the store are replaced
    bool zkouska = false;   // only what would be stored is listed
    data::Jazyk jazyk = data::Jazyk::Cesky;  // of the messages in chyby
};

// Reads every file, then makes each day a record, numbers the regions (cislorot) per
// Carrington rotation of their central-meridian passage in order of first appearance, appends or replaces the records, sorts the store,
// computes the indices and saves it. A file that cannot be read stores nothing at all.
// The store's method and radius (heliograficke, polomerR) are those of the records made.
Import importujSrs(data::RecordStore &store, const QStringList &soubory, VolbyImportu volby);

// The user's summary of an import: what was stored and what was skipped, and why.
QString zpravaImportu(const Import &i);

} // namespace app
