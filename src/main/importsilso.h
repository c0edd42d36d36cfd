#pragma once

#include "data/silso.h"
#include "data/status.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// The data centre's daily total and hemispheric series written as the program's year files
// SIDC/dssnYYYY.dat, which the start-up reads.
namespace app {

// The year files of the days the series give: year → the file's bytes. Total values come
// from the total series and north and south from the hemispheric one; a day only in the
// hemispheric series takes its total from there. Of two series of one kind the later gives
// a day both have. A day is provisional when any series calls it so; days of a year that no
// series gives stay without values.
std::map<int, QByteArray> rokyDssn(const std::vector<data::RadaSilso> &rady);

struct ImportSilso {
    data::Status status;      // a failure to read names the file (and line); nothing is written then
    std::vector<int> roky;    // the years whose files now hold the series, ascending
    int zapsanych = 0;        // of them written; the others held these bytes already
    int dnu = 0;              // days with a total
    int predbeznych = 0;      // provisional days
};

// Reads every file (each at most data::nejvetsiSouborSilso bytes), then writes one year file
// per year through the atomic writer, replacing only those years; a year file that holds the
// same bytes already is not written again. A file of the year that exists under another
// letter case is written under its own name. A year that fails to write keeps its old file;
// the status names it and roky lists the others. Messages are in the language j.
ImportSilso importujSilso(const QString &adresar, const QStringList &soubory, data::Jazyk j = data::Jazyk::Cesky);

// The user's summary: the years written, the days, or why nothing was written.
QString zpravaImportuSilso(const ImportSilso &i);

} // namespace app
