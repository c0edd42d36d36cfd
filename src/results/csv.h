#pragma once

#include "mesic.h"
#include "statistika.h"

#include "data/status.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The semicolon-separated files for spreadsheets: the official monthly report, the observers
// of view 4 and the statistics grid of views 5 and 6. CP1250, CR LF, nothing quoted.
namespace results {

// What the CSV panel holds: the station and its instrument.
struct StaniceCsv {
    QString nazev;     // Edit6
    QString cislo;     // Edit7 as typed
    QString adresa;    // Edit8
    QString telefon;   // Edit9
    QString pristroj;  // Edit10
    QString prumer;    // instrument panel: aperture, focal length, eyepiece
    QString ohnisko;
    QString okular;
    QString metoda;    // ComboBox1
};

// The station number: the typed digits prefixed with "00", the last three ("SL/07" gives 007);
// nothing when no digit was typed.
std::optional<QString> cisloStanice(const QString &typed);

// The official report of month m: nothing for a month without records or whose first record
// is the store's last one.
std::optional<QByteArray> oficialniCsv(const data::RecordStore &store, Mesic m, const StaniceCsv &st, const QString &cislo);
// "CSVsoubory/Rok2001/200103_123a.csv" under the program directory.
QString cestaOficialnihoCsv(const QString &adresar, Mesic m, const QString &cislo);

// The panel's fields when it opens: lines 1..4 and 5 (method) of DataproCSV.txt when it was
// read (dataProCsv not empty), else the observatory field of view 2's instrument panel; the instrument
// fields from pristroj.dat (lines: observatory, instrument, aperture, eyepiece, focal length).
StaniceCsv staniceCsv(const QStringList &dataProCsv, const std::array<QString, 6> &pristroj);
// The same from DataproCSV.txt in adresar, as the panel and helvarek-export csv read it; a file
// that cannot be read (not a regular file, over 64 KiB, holding NUL bytes) counts as missing
// and gives its message.
struct NactenaStanice {
    StaniceCsv stanice;
    data::Status status;
};
NactenaStanice nactiStaniciCsv(const QString &adresar, const std::array<QString, 6> &pristroj);

// DataproCSV.txt: name, number, address, telephone, method.
QByteArray dataProCsv(const StaniceCsv &st, const QString &cislo);
inline const QString souborDataProCsv = QStringLiteral("DataproCSV.txt");

// Edit12, "1,2000" (or "1.2000"): the month and the year; nothing for a text that is not a
// month 1..12 of a year 1..9999.
std::optional<Mesic> ctiMesicCsv(const QString &text);

// The months the three buttons write.
enum class RozsahCsv { Mesic, DoKonce, Rok };
std::vector<Mesic> mesiceCsv(const data::RecordStore &store, RozsahCsv r, Mesic zadany);

// One file written by an official export.
struct SouborCsv {
    QString cesta;
    QByteArray obsah;
};
// The reports of the months of r, as the window and helvarek-export write them.
std::vector<SouborCsv> oficialniSoubory(const data::RecordStore &store, const QString &adresar, RozsahCsv r, Mesic zadany,
                                        const StaniceCsv &st, const QString &cislo);

// A table as lines of its first sloupcu cells, each followed by ";"; prazdna is written for an
// empty cell.
QByteArray csvTabulky(const Tabulka &t, int sloupcu, const QString &prazdna = QString());
// Pozorovatele.csv from the grid of view 4: empty cells as " ".
QByteArray csvPozorovatelu(const Tabulka &t);
inline const QString souborPozorovatelu = QStringLiteral("Pozorovatele.csv");
// The statistics grid of view 5 (namerena) or 6: columns 0..15 for the whole disk of view 5,
// 0..8 otherwise.
QByteArray csvStatistiky(const Tabulka &t, bool namerena, astro::Oblast o);
// "Namerene-sever.csv" … of view 5 (namerena) or 6, in CSVsoubory.
QString souborStatistiky(bool namerena, astro::Oblast o);
inline const QString slozkaCsv = QStringLiteral("CSVsoubory");

} // namespace results
