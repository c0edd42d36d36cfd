#pragma once

#include "data/recordstore.h"

#include <QDate>
#include <QString>

#include <vector>

// Problems a data directory can hold, found without changing anything.
namespace cli {

struct Problem {
    int zaznam = 0;  // record number, 0 for the file as a whole
    QString popis;
};

// A text of a record as it may be printed on a terminal: control characters (escape
// sequences of a hostile file) and the backslash written as \xNN.
QString bezpecnyText(const QString &text);

// What loading met: a cut trailing record, records after an empty date, counts over 40,
// dates that cannot be read.
std::vector<Problem> problemyNacteni(const data::RecordStore &store, const data::ZpravaNacteni &n);

// Further checks: duplicate dates, dates out of order, unknown group types, positions beyond
// the limb and stored rotace, l0 and indices that differ from a recomputation.
std::vector<Problem> problemyDat(const data::RecordStore &store);

} // namespace cli
