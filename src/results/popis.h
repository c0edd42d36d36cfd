#pragma once

#include "data/status.h"

#include <QString>

#include <array>

// The station description "Popis.txt" that the report files carry.
namespace results {

using Popis = std::array<QString, 7>;

// The first seven lines of adresar/Popis.txt (code page 1250); lines the file does not have,
// or the whole file when it is missing, stay empty. A file that cannot be the description (not
// a regular file, over 64 KiB, holding NUL bytes) gives empty lines and a message.
struct NactenyPopis {
    Popis popis;
    data::Status status;
};
NactenyPopis nactiPopis(const QString &adresar);

} // namespace results
