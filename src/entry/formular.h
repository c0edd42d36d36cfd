#pragma once

#include "data/recordstore.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The entry form's content as the observer typed it, and the rules that turn it into a
// record: filling from a record, the l/b switch, the checks on confirmation and the build.
namespace entry {

inline constexpr int sloupcuSkupin = 16;  // column 0 is the row number
inline constexpr int sloupcuFakuli = 13;

// Group grid columns.
enum SloupecSkupin {
    sTyp = 1, sPocet, sSpen, sUhel, sVzd, sPlocha, sMalych, sCislo, sCislorot,
    sUhel1, sVzd1, sPlocha1, sUhel2, sVzd2, sPlocha2
};

struct Formular {
    QString pozorovatel;
    QString datum;  // the date mask's text, "dd.mm.yyyy"
    QString cas, pp, obr, q, gc, fc, rc, fpole;
    QString pocskupin, pocfakuli;
    QString stanice;
    QString zvlastni;
    QList<QStringList> skupiny;  // row k − 1 holds group k; sloupcuSkupin cells each
    QList<QStringList> fakule;   // row k − 1 holds facular field k; sloupcuFakuli cells each
    bool lb = false;             // groups shown as l/b instead of angle/distance
    bool operator==(const Formular &) const = default;
};

struct Kontext {
    double R = 125;
    bool heliograficke = false;
};

// Headers of columns 1..15 of the group grid for the method and the display.
QStringList zahlaviSkupin(const Kontext &k, bool lb);
// Headers of columns 1..12 of the faculae grid.
QStringList zahlaviFakuli();
// The hint of the group grid.
QString napovedaSkupin(const Kontext &k);

// An empty date mask.
inline const QString prazdneDatum = QStringLiteral("  .  .    ");

// The form filled from a record: positions as angle/distance, or as l/b in the
// heliographic method.
Formular naplnFormular(const data::TZaznam &z, const Kontext &k);

// Sets the number of grid rows for a typed count; returns the message when the count was
// above 40 (the text is then "40"). zeroFill puts "0" into the empty rows' number cells,
// special mode "***" into their type cells.
std::optional<QString> nastavPocetSkupin(Formular &f, bool specialni);
std::optional<QString> nastavPocetFakuli(Formular &f);

// The canonical spelling of a typed McIntosh type, nothing when it is not one.
std::optional<QString> opravTyp(const QString &typ);

struct Bunka {
    int radek = -1;   // 1-based row
    int sloupec = -1;
    bool fakule = false;  // a cell of the faculae grid, else of the group grid
};

struct Chyba {
    QString zprava;
    Bunka bunka;
    bool datum = false;  // the focus goes back to the date field
};

// Between angle/distance and l/b for the typed date and time. Nothing changes on error.
std::optional<Chyba> prepniSouradnice(Formular &f, const Kontext &k);

// The outcome of confirming: the messages in the order they are shown, and the record
// when it can be stored.
struct Potvrzeni {
    QStringList zpravy;
    std::optional<data::TZaznam> zaznam;
    Bunka bunka;              // the grid cell to make current
    bool fokusDatum = false;
};

// Runs the checks of a confirmation and builds the record from the form into a copy of
// zaklad (the working record). Changes nothing in the store.
Potvrzeni potvrd(Formular &f, data::Rezim rezim, const data::RecordStore &store,
                 const data::TZaznam &zaklad, const Kontext &k);

} // namespace entry
