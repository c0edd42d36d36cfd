#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Reference series of the Brussels data centre, read from the SIDC folder at start.
namespace app {

inline constexpr int velikostSidcDenni = 100000;  // 33 333 days of three bytes
// The largest SIDC file read: the area series since 1874 is under 2 MB.
inline constexpr qint64 nejvetsiSouborSidc = qint64(8) << 20;

struct SidcData {
    // Three values a day (total, north, south) from 1 January of prvniRok; 16 bits, as daily
    // numbers above 255 occur. A year without its file stays 0 and keeps its days.
    std::vector<quint16> sidcDenni = std::vector<quint16>(velikostSidcDenni, 0);
    int prvniRok = 0;          // year of sidcDenni's first day
    int pocetRokuSidc = 0;     // year files read
    int posledniRokSidc = 0;   // last year whose file was read, 0 when none
    std::vector<int> chybiRoky;  // years before posledniRokSidc without a readable file
    std::vector<quint16> sidcPlochy;  // three words per line
    int pocetPloch = 0;
    std::vector<quint16> sidcTok;     // three words per line, tenths
    int pocetToku = 0;
    QStringList zpravy;        // problems met, for the user
};

SidcData nactiSidc(const QString &adresar, int letosniRok);

// The year of the first dssnYYYY.dat file among the folder's names; 0 when it cannot be read.
int prvniRokSidc(const QStringList &nazvy);

// Daily values of one year's file into sidcDenni from day index prvniDen; returns the days
// of the year.
int ctiRokDssn(QByteArrayView soubor, int rok, std::vector<quint16> &sidcDenni, int prvniDen);

// Fixed-width lines of three decimal fields each (1-based field positions, field width,
// factor applied before rounding). False when a field is not a number.
bool ctiPevneRadky(QByteArrayView soubor, int delkaRadku, const int (&pozice)[3], int sirka,
                   double nasobek, std::vector<quint16> &hodnoty);

} // namespace app
