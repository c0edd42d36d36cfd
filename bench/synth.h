#pragma once

#include "data/zaznam.h"

#include <QByteArray>
#include <QString>

// Synthetic observing data: plausible records and a whole program directory.
namespace synth {

// Record number i (0-based) of a series starting 1 January 1990, one record every day or two,
// with up to 20 groups and 20 facular fields.
data::TZaznam zaznam(int i, quint32 seed = 1);

// datax.dat of n such records.
QByteArray datax(int n, quint32 seed = 1);

// Writes datax.dat of n records and SIDC reference files for the years the records span.
void adresar(const QString &cesta, int n, quint32 seed = 1);

// Record i as zaznam(i) with its groups thinned by an 11-year activity cycle and its index
// block filled as storing the entry fills it: data that look like a real series in graphs.
data::TZaznam zaznamCyklu(int i, quint32 seed = 1);
// adresar() with the records of zaznamCyklu.
void adresarCyklu(const QString &cesta, int n, quint32 seed = 1);

} // namespace synth
