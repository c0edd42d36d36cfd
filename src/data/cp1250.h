#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Code page 1250, the encoding of every text the program stores or writes.
namespace data::cp1250 {

QString decode(QByteArrayView bytes);
// Characters without a code in the page become '?'.
QByteArray encode(QStringView text);

} // namespace data::cp1250
