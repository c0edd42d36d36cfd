#pragma once

#include "status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The Solar Region Summary (SRS) that NOAA/SWPC issues every day: its issue time, the time
// its locations are valid at and its Part I, the regions with sunspots. Parts IA and II and
// the comments are read past.
namespace data {

// One line of Part I.
struct OblastSrs {
    int cislo = 0;        // region number as written, four digits (0..9999)
    int sirka = 0;        // heliographic latitude, degrees, north positive
    int odMeridianu = 0;  // central-meridian distance, degrees, east positive
    int lo = 0;           // Carrington longitude as written (column "Lo")
    int plocha = 0;       // area, millionths of the hemisphere, corrected for foreshortening
    QByteArray typ;       // McIntosh class as written, three letters
    int ll = 0;           // longitudinal extent, degrees
    int pocet = 0;        // number of spots
    QByteArray magneticky;  // magnetic type ("Beta-Gamma"), empty when the column is missing
    int radek = 0;        // line of the file, from 1
};

struct Srs {
    QDate vydano;  // day of issue (the ":Issued:" line)
    int casVydani = 0;  // hhmm UT of the issue
    QDate platnyDen;    // day of "Locations Valid at DD/HHMMZ", the month taken from the issue
    int platnyCas = 0;  // its HHMM as written, 0..2400
    std::vector<OblastSrs> oblasti;
};

struct CteniSrs {
    std::optional<Srs> srs;
    QString chyba;  // names the file and the line when srs is empty
};

// The largest file taken as an SRS; a real one has a few kilobytes.
inline constexpr qint64 nejvetsiSrs = 1 << 20;

// Reads the text of one SRS; nazev names it in the message.
CteniSrs ctiSrs(QByteArrayView text, const QString &nazev, Jazyk j = Jazyk::Cesky);
// Reads the SRS file at cesta.
CteniSrs nactiSrs(const QString &cesta, Jazyk j = Jazyk::Cesky);

} // namespace data
