#pragma once

#include "mesic.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

// The observatory's own monthly results: the VL and VLR files, the printed table
// `protokol` and the protocol page.
namespace results {

extern const std::array<QString, 13> nazvyMesicu;  // [1..12]

// File names in the folder Vlastni: "VL-12_2003.Txt" and "VLR-12_2003.Txt".
QString nazevVL(Mesic m);
QString nazevVLR(Mesic m);
inline constexpr int delkaHlavickyVL = 144;
inline constexpr int delkaHlavickyVLR = 142;

// Whole files, CP1250 with CR LF: one line per day of the month, the sums and the means.
QByteArray souborVL(const data::RecordStore &store, const ZaznamyMesice &mesic);
QByteArray souborVLR(const data::RecordStore &store, const ZaznamyMesice &mesic);

// The printed table: halves A and B of 35 rows × 20 cells; row 0 the headers, rows 1..31 the
// days, 33 the sums, 34 the means. Cells hold whole numbers, however long.
struct Protokol {
    using Polovina = std::array<std::array<QString, 20>, 35>;
    Polovina a;
    Polovina b;
};
Protokol protokol(const data::RecordStore &store, const ZaznamyMesice &mesic);

// The protocol page: one row per day with a record; a cell per column position 0..30
// (empty where the page shows nothing), the sums and means 1..31.
struct RadekProtokolu {
    int den = 0;
    QString cas;  // "hh:nn"
    std::array<QString, 31> bunky;
};
struct StranaProtokolu {
    Mesic mesic;
    std::vector<RadekProtokolu> radky;
    std::array<QString, 32> soucty;   // [1..31]
    std::array<QString, 32> prumery;  // [1..31]
};
StranaProtokolu stranaProtokolu(const data::RecordStore &store, const ZaznamyMesice &mesic);

// The protocol page's zoom: 15 when the window is created, 12 each time the page is opened;
// "v" makes it larger (past 60 it starts again at 20), "m" smaller (not below 8).
inline constexpr int lupaNaZacatku = 15;
inline constexpr int lupaPriOtevreni = 12;
int vetsiLupa(int lupa);
int mensiLupa(int lupa);

} // namespace results
