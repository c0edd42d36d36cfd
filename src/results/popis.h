#pragma once

#include <QString>

#include <array>

// The station description "Popis.txt" that the report files carry.
namespace results {

using Popis = std::array<QString, 7>;

// The first seven lines of adresar/Popis.txt (code page 1250); lines the file does not have,
// or the whole file when it is missing or unreadable, stay empty.
Popis nactiPopis(const QString &adresar);

} // namespace results
