#pragma once

#include "srs.h"
#include "status.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <array>
#include <vector>

// The daily sunspot number files of the data centre's version 2.0 series: the daily total
// (year, month, day, decimal date, number, standard deviation, observations, marker) and the
// daily hemispheric file (year, month, day, decimal date, total, north, south, their three
// standard deviations, their three observation counts, marker). Either as CSV with
// semicolons and the marker 1 (definitive) or 0 (provisional), or as text in blank-separated
// columns with the marker blank or "*". −1 stands for a missing value.
namespace data {

// The largest file read: the whole daily total series since 1818 is under 4 MB.
inline constexpr qint64 nejvetsiSouborSilso = qint64(32) << 20;
inline constexpr int nejvetsiHodnotaSilso = 999;

enum class DruhSilso { Celkovy, Polokoulovy };

struct DenSilso {
    QDate den;
    std::array<int, 3> hodnoty {-1, -1, -1};  // total, north, south; −1 none (north, south only in the hemispheric file)
    bool predbezny = false;
};

struct RadaSilso {
    DruhSilso druh = DruhSilso::Celkovy;
    std::vector<DenSilso> dny;  // in the order of the file
};

struct CteniSilso {
    Status status;  // on failure names the file and the line
    RadaSilso rada;
};

// Reads one file's bytes; nazev names it in messages, written in the language j. Blank lines are skipped. The kind and
// the layout follow from the first line; a line that does not match them, a date that does
// not exist, a value outside −1 … 999 or a day given twice refuses the whole file.
CteniSilso ctiSilso(QByteArrayView obsah, const QString &nazev, Jazyk j = Jazyk::Cesky);

} // namespace data
