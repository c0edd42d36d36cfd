#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files of the program: code page 1250, lines ended by CR LF.
namespace data::textfile {

// Each line followed by CR LF.
QByteArray zakoduj(const QStringList &radky);
// Lines split at CR LF, LF or CR; a last line without an end is kept.
QStringList dekoduj(QByteArrayView bajty);

} // namespace data::textfile
