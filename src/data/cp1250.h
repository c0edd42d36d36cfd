#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Code page 1250, the encoding of every text the program stores or writes.
namespace data::cp1250 {

QString decode(QByteArrayView bytes);
// Characters without a code in the page become '?'.
QByteArray encode(QStringView text);

// The first character of text that the page has no code for (a whole surrogate pair for
// characters beyond the BMP), empty when every one has a code.
QString bezKodu(QStringView text);
// The refusal of a typed text that holds such a character, naming it and the field; nothing
// when the text can be stored as typed.
std::optional<QString> odmitnuti(QStringView text, const QString &pole);

} // namespace data::cp1250
