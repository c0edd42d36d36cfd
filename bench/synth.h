#pragma once

#include "data/zaznam.h"

#include <QByteArray>
#include <QString>

// Synthetic observing data: plausible records and a whole program directory.
namespace synth {

enum class Druh {
    // As observers draw: groups in the latitude belts of an 11-year cycle, their number
    // following it, types, spots and areas to match; compact facular fields near the limb;
    // rotace, l0 and the index block computed; special records, groups marked only by their
    // hemisphere, days entered twice (a second observer), observers with Czech letters.
    Realny,
    // Up to 20 groups at random positions and up to 20 large facular polygons of random
    // vertices over the whole disk: the worst case of the facular measurement.
    NahodnaPole,
};

// Record number i (0-based) of a series starting 1 January 1990, one record every day or two
// (three in four days), in date order.
data::TZaznam zaznam(int i, quint32 seed = 1, Druh druh = Druh::Realny);

// datax.dat of n such records.
QByteArray datax(int n, quint32 seed = 1, Druh druh = Druh::Realny);

// Writes datax.dat of n records and SIDC reference files for the years the records span.
void adresar(const QString &cesta, int n, quint32 seed = 1, Druh druh = Druh::Realny);

} // namespace synth
