#pragma once

#include "status.h"

#include <QByteArrayView>
#include <QString>

namespace data {

// Writes a whole file through a temporary file beside it, flushed and renamed over the old
// one. On failure the previous file stays as it was and the message gives the system's text.
Status zapisAtomicky(const QString &cesta, QByteArrayView obsah);

// Creates a folder with its parents; an existing folder is fine.
Status vytvorAdresar(const QString &cesta);

// Reads a whole file; a missing file gives an empty optional without a message.
struct Obsah {
    bool existuje = false;
    QByteArray bajty;
    Status status;
};
Obsah nactiSoubor(const QString &cesta, qint64 nejvic = -1);

} // namespace data
