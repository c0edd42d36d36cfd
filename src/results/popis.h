#pragma once

#include "data/status.h"

#include <QString>

#include <array>

// Popis.txt: the station description the user keeps by hand; the program only reads it.
namespace results {

// Lines 1..7: e-mail, the text after the month number, observer, station, instrument,
// method, and the text after the SIDC report's first two lines.
struct Popis {
    std::array<QString, 8> radky;  // [1..7]; [0] unused
    bool existuje = false;
    data::Status status;

    const QString &operator[](int i) const { return radky[size_t(i)]; }
};

// The first seven lines of adresar/Popis.txt; all empty when it is missing.
Popis nactiPopis(const QString &adresar);

} // namespace results
