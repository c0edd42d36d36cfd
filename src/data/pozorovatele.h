#pragma once

#include <QStringList>

namespace data {

class RecordStore;

inline constexpr int maxPozorovatelu = 200;

// Distinct observer names of all records in ascending byte order; names are collected while
// fewer than 199 are held.
QStringList seznamPozorovatelu(const data::RecordStore &store);

// Adds a name typed in the entry form: into the next free entry, or in place of entry 200
// when the list is full; the list stays sorted.
void pridejPozorovatele(QStringList &pozorovatele, const QString &jmeno);

} // namespace data
