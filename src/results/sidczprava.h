#pragma once

#include "mesic.h"
#include "popis.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

// The monthly report for the SIDC and the certificate page of the same month.
namespace results {

// The observer text's default, kept when the question is cancelled.
inline const QString vychoziPozorovatel = QStringLiteral("OBSERVR. ");

// "200103.txt" for March 2001, in the folder Mesice.
QString nazevSidc(Mesic m);

// The report, CP1250, lines separated by CR LF and "99" last without a line break: the
// header lines, then per day the time, Q and g, f, R of the whole disk and each hemisphere,
// recomputed with the ephemeris of the record's date and time, or "9999" without a drawing.
// Line breaks typed into the observer text become spaces.
QByteArray souborSidc(const data::RecordStore &store, const ZaznamyMesice &mesic, const Popis &popis,
                      const QString &pozorovatel);

// The certificate page's texts: a row per day of the month with the date and, for a day
// with a drawing, the columns "   UT" … "Autor" (North and South empty when the record's
// hemispheres are unknown); sums and means of g, f, r, North, South, Center, F, Q and the
// days with a drawing (its share of the month, "96.77%", as the last mean).
struct RadekCertifikatu {
    QString datum;
    std::array<QString, 10> hodnoty;
};
struct Certifikat {
    Mesic mesic;
    std::vector<RadekCertifikatu> dny;
    std::array<QString, 9> soucty;
    std::array<QString, 9> prumery;
};
Certifikat certifikat(const data::RecordStore &store, const ZaznamyMesice &mesic);

// The message shown before a report is written: the text differs when Popis.txt is missing
// ("Není" here, "Neni" in the CV report's).
QString zpravaPredZapisem(const Popis &popis, bool cv);

} // namespace results
