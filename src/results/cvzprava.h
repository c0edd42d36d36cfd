#pragma once

#include "mesic.h"
#include "popis.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

// The monthly report of McIntosh classes and CV indices, and the month's CV grid.
namespace results {

// "CV-03_2001.Txt", in the folder CVdata.
QString nazevCv(Mesic m);

// The day lines and the closing values, shared by the file and the printed page. Days
// after the store's last record have the form with two trailing spaces.
struct RadkyCv {
    QStringList dny;   // days 1..N
    QString prumer;    // mean CV of the days with a drawing, "###.##"
    QString pocet;     // days with a drawing, "##"
};
RadkyCv radkyCv(const data::RecordStore &store, const ZaznamyMesice &mesic);

// The whole file, CP1250 with CR LF after every line.
QByteArray souborCv(const data::RecordStore &store, const ZaznamyMesice &mesic, const Popis &popis);

// The grid: header row "Date", "CV", "Time", "Cond", "1".."40"; rows 1..31 labelled with the
// day; a day's row holds the CV, the time without leading zeros ("7:5"), Q and the group types
// as stored. A day entered twice shows its first record, as the file does.
inline constexpr int sloupcuCv = 4 + data::maxSlotu;
inline constexpr int radkuCv = 33;
using MrizkaCv = std::array<std::array<QString, sloupcuCv>, radkuCv>;
MrizkaCv mrizkaCv(const data::RecordStore &store, const ZaznamyMesice &mesic);

} // namespace results
