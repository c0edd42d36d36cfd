#pragma once

#include "status.h"
#include "zaznam.h"

#include <QString>


// Records removed with "Smazat záznam" or helvarek-export delete: kept in datax-smazane.dat,
// in the record format, so that a removal can be merged back like any other data file.
namespace data {

inline QString nazevSmazanych()
{
    return QStringLiteral("datax-smazane.dat");
}

// Appends z to datax-smazane.dat of adresar (created when missing) through a temporary file;
// a file that does not hold whole records is not written over. The removal waits for this.
Status pripojSmazany(const QString &adresar, const TZaznam &z);

// The question before removing z, naming its date, time and observer.
QString otazkaSmazani(const TZaznam &z);

} // namespace data
