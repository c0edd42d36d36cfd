#pragma once

#include "status.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files of the program: code page 1250, lines ended by CR LF.
namespace data::textfile {

// Each line followed by CR LF.
QByteArray zakoduj(const QStringList &radky);
// Lines split at CR LF, LF or CR; a last line without an end is kept.
QStringList dekoduj(QByteArrayView bajty);

// A text file read whole for its lines: a regular file of at most nejvetsi bytes (the size its
// format can need) and without NUL bytes, which no text of the program holds; anything else
// gives a message and no lines. A missing file gives no lines and no message.
struct Text {
    bool existuje = false;
    QStringList radky;
    Status status;
};
Text nactiText(const QString &cesta, qint64 nejvetsi);

} // namespace data::textfile
