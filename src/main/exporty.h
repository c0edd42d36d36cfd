#pragma once

#include "astro/efemeridy.h"
#include "data/recordstore.h"
#include "data/status.h"
#include "data/zaznam.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The text exports of the main window: the groups of all records as fixed columns
// (SoubASCI.dat) and the mean positions of the facular fields (CSVsoubory/Polohy fakuli.csv).
// The files are built whole in memory and then written in one go.
namespace app {

// cas (hours × 100 + minutes) as "hh nn".
QString textCasu(quint16 cas);

// A whole export file, CP1250 with CR LF, or why it could not be built.
struct ObsahExportu {
    QByteArray obsah;
    data::Status status;
};

// SoubASCI.dat: one fixed-column line per group.
inline constexpr int delkaRadkuAscii = 100;
// Every small spot counts 7.6 area units here, not 15.3 as in the statistics.
inline constexpr double vahaMalychAscii = 7.6;

QString cestaAscii(const QString &adresar);
// Shown before the export starts.
QString zpravaAscii(const QString &adresar);

// The line of group k of record z.
QString radekAscii(const data::TZaznam &z, int k, const astro::DenZaznamu &den);
// Header and one line per group of every record, records in store order.
ObsahExportu obsahAscii(const data::RecordStore &store);
// Writes SoubASCI.dat into the store's program directory, replacing the old file only when
// the whole new one is written.
data::Status ulozAscii(const data::RecordStore &store);

// CSVsoubory/Polohy fakuli.csv: one line per record with the mean positions of its facular fields.
// Mean Carrington longitude and latitude of facular field cislo, whole degrees;
// a field without vertices has longitude −500 and latitude 0.
struct PolohaFakule {
    int cislo = 0;
    int delka = 0;
    int sirka = 0;
};
inline constexpr int delkaBezVrcholu = -500;

// Of facular field j; longitudes are unwrapped against the record's l0 so that a field across
// the 0/360 line keeps its vertices together.
PolohaFakule polohaFakule(const data::TZaznam &z, int j, const astro::Efemeridy &e);
// Fields 1..pocfakuli in decreasing longitude, the higher number first among equal ones.
std::vector<PolohaFakule> polohyFakuli(const data::TZaznam &z, const astro::Efemeridy &e);

QString adresarPolohFakuli(const QString &adresar);
QString cestaPolohFakuli(const QString &adresar);
QString zpravaPolohyFakuli(const QString &adresar);

QString radekPolohFakuli(const data::TZaznam &z, const astro::DenZaznamu &den);
// Header and one line per record, records without faculae included.
ObsahExportu obsahPolohFakuli(const data::RecordStore &store);
// Creates CSVsoubory when missing and writes the file there, replacing the old file only when
// the whole new one is written.
data::Status ulozPolohyFakuli(const data::RecordStore &store);

} // namespace app
