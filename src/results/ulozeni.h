#pragma once

#include "mesic.h"
#include "popis.h"

#include "data/status.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// Where the report files lie in the program directory, and how they are written.
namespace results {

QString cestaVL(const QString &adresar, Mesic m);
QString cestaVLR(const QString &adresar, Mesic m);
QString cestaSidc(const QString &adresar, Mesic m);
QString cestaCv(const QString &adresar, Mesic m);
QString cestaPristroje(const QString &adresar);

// The files of one report, as the results window and helvarek-export both write them.
enum class Zprava { Vlastni, Sidc, Cv };
struct SouborZpravy {
    QString cesta;
    QByteArray obsah;
};
// Own results: the VL and VLR files; SIDC: its report with the observer text; CV: its report.
std::vector<SouborZpravy> souboryZpravy(Zprava z, const data::RecordStore &store, const ZaznamyMesice &mesic,
                                        const Popis &popis, const QString &pozorovatel = QString());

// Creates the file's folder when missing and writes the whole file through a temporary file
// beside it; on failure the old file stays and the message says why.
data::Status ulozSoubor(const QString &cesta, QByteArrayView obsah);

} // namespace results
