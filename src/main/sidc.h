#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace data {
class RecordStore;
}

// Reference series of the Brussels data centre, read from the SIDC folder at start.
namespace app {

inline constexpr int velikostSidcDenni = 100000;  // 33 333 days of three bytes
// The largest SIDC file read: the area series since 1874 is under 2 MB.
inline constexpr qint64 nejvetsiSouborSidc = qint64(8) << 20;

// Marks of one day of sidcDenni: which of its three values the files did not give (a blank
// field, a day past the end of a file, the north and south of a file of one value a day, a
// year without its file) and whether the data centre still calls the day provisional.
enum ZnackaDne : quint8 { ChybiCelek = 1, ChybiSever = 2, ChybiJih = 4, Predbezny = 8 };
inline constexpr quint8 chybiVse = ChybiCelek | ChybiSever | ChybiJih;
inline constexpr quint8 chybiSlozka(int slozka) { return quint8(1 << slozka); }

struct SidcData {
    // Three values a day (total, north, south) from 1 January of prvniRok; 16 bits, as daily
    // numbers above 255 occur. A year without its file stays 0 and keeps its days.
    std::vector<quint16> sidcDenni = std::vector<quint16>(velikostSidcDenni, 0);
    int prvniRok = 0;          // year of sidcDenni's first day
    int pocetRokuSidc = 0;     // year files read
    int posledniRokSidc = 0;   // last year whose file was read, 0 when none
    std::vector<int> chybiRoky;  // years before posledniRokSidc without a readable file
    // ZnackaDne per day of sidcDenni; a missing value itself stays 0 in sidcDenni.
    std::vector<quint8> znackyDnu = std::vector<quint8>(velikostSidcDenni / 3, 0);
    std::vector<quint16> sidcPlochy;  // three words per line
    int pocetPloch = 0;
    std::vector<quint16> sidcTok;     // three words per line, tenths
    int pocetToku = 0;
    QStringList zpravy;        // problems met, for the user
};

// The block starts at the folder's first year; when the years from there to letosniRok do not
// fit, at the later of that year and odRoku, so that a folder holding the series from its
// beginning still covers the years of the records (see prvniRokZaznamu).
SidcData nactiSidc(const QString &adresar, int letosniRok, int odRoku = 0);

// The year of the store's earliest record, 0 when it holds none or only the stand-in record.
int prvniRokZaznamu(const data::RecordStore &store);

// The year of the first dssnYYYY.dat file among the folder's names; 0 when it cannot be read.
int prvniRokSidc(const QStringList &nazvy);

// Daily values of one year's file into sidcDenni from day index prvniDen, with the day marks
// into znacky (same day index); returns the days of the year. A field of blanks is a day
// without that value.
int ctiRokDssn(QByteArrayView soubor, int rok, std::vector<quint16> &sidcDenni, std::vector<quint8> &znacky,
               int prvniDen);

// One year's file as the import writes it: a line a day "yyyymmdd yyyy.yyy" with the total,
// north and south ending at bytes 21, 25 and 29, blanks for a value not known, "*" at byte 31
// for a provisional day, CR LF. hodnoty: three per day from 1 January, −1 for none.
struct DenDssn {
    std::array<int, 3> hodnoty {-1, -1, -1};
    bool predbezny = false;
};
QByteArray zapisRokDssn(int rok, const std::vector<DenDssn> &dny);

// Value of component slozka (0 total, 1 north, 2 south) on day den, when a read year file
// gives it.
std::optional<int> hodnotaSidc(const SidcData &s, QDate den, int slozka);
bool predbeznySidc(const SidcData &s, QDate den);

// Fixed-width lines of three decimal fields each (1-based field positions, field width,
// factor applied before rounding). False when a field is not a number.
bool ctiPevneRadky(QByteArrayView soubor, int delkaRadku, const int (&pozice)[3], int sirka,
                   double nasobek, std::vector<quint16> &hodnoty);

} // namespace app
