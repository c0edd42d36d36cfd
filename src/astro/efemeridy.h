#pragma once

#include "data/zaznam.h"

#include <QDate>

#include <optional>

// Day numbers and the Sun's orientation: low-precision closed formulas whose constants are
// those the stored rotace and l0 of existing data files were computed with.
namespace astro {

// Day number of 0 h UT of the date, Julian date − 2 400 000 (1 January 2000 gives 51544.5).
// Single precision, as stored values depend on it.
float mjdatum(quint16 rok, quint16 mesic, quint16 den);

struct Efemeridy {
    double D = 0;        // days since 0 h UT on 1 January 1989
    double B0 = 0;       // heliographic latitude of the disk centre, degrees
    double P = 0;        // position angle of the northern rotation axis, degrees, positive east
    double L0 = 0;       // Carrington longitude of the central meridian, degrees, 0..360
    qint32 rotaceC = 0;  // Carrington rotation number
};

// cas is hours × 100 + minutes in UT; it is not checked (1260 is 13:00). Any input gives
// finite values; only real dates give meaningful ones.
Efemeridy efemeridy(quint16 rok, quint16 mesic, quint16 den, quint16 cas);
Efemeridy efemeridy(QDate datum, quint16 cas);

// B0 and P of efemeridy alone, to the last bit, for readers of the axis only.
struct OsaSlunce {
    double B0 = 0;
    double P = 0;
};
OsaSlunce osaSlunce(QDate datum, quint16 cas);

// A record's date and the Sun's orientation at its time.
struct DenZaznamu {
    QDate datum;
    Efemeridy e;
};
// Of a record's datum and cas; nothing when its datum is not a readable date.
std::optional<DenZaznamu> denZaznamu(const data::TZaznam &z);
// The same of a record whose date is already read (datum, nothing when it cannot be).
std::optional<DenZaznamu> denZaznamu(const data::TZaznam &z, std::optional<QDate> datum);
std::optional<Efemeridy> efemeridyZaznamu(const data::TZaznam &z);

// The stored rotace of a record when its date can give it (within 2 of the rotation of its
// date and time, e), else 0 as for a record without one: the analyses take a damaged number
// (a rotace of 65535) for an unknown rotation.
int znamaRotace(const data::TZaznam &z, const Efemeridy &e);
int znamaRotace(const data::TZaznam &z);

} // namespace astro
