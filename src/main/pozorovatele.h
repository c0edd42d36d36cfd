#pragma once

#include <QStringList>

namespace data { class RecordStore; }

namespace app {

inline constexpr int maxPozorovatelu = 200;

// Distinct observer names of all records in ascending byte order; names are collected while
// fewer than 199 are held.
QStringList seznamPozorovatelu(const data::RecordStore &store);

} // namespace app
