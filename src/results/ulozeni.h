#pragma once

#include "mesic.h"

#include "data/status.h"

#include <QByteArrayView>
#include <QString>

// Where the report files lie in the program directory, and how they are written.
namespace results {

QString cestaVL(const QString &adresar, Mesic m);
QString cestaVLR(const QString &adresar, Mesic m);
QString cestaSidc(const QString &adresar, Mesic m);
QString cestaCv(const QString &adresar, Mesic m);
QString cestaPristroje(const QString &adresar);

// Creates the file's folder when missing and writes the whole file through a temporary file
// beside it; on failure the old file stays and the message says why.
data::Status ulozSoubor(const QString &cesta, QByteArrayView obsah);

} // namespace results
