#pragma once

#include "data/zaznam.h"

#include <QString>

#include <vector>

// A synthetic solar cycle for the butterfly diagram: daily records from 1 January 1970 whose
// groups follow the cycles' drift towards the equator, each group seen on the days it is on
// the disk with one number per rotation, compact facular fields beside the groups, and the
// ephemeris fields filled as storing an entry fills them.
namespace synth {

std::vector<data::TZaznam> cyklusMotylku(int n, quint32 seed = 1);

// Writes datax.dat of n such records into the directory cesta.
void adresarMotylku(const QString &cesta, int n, quint32 seed = 1);

} // namespace synth
