#pragma once

#include <QString>

namespace data {

// The language of the messages of the shared readers and writers: Czech for the desktop,
// English for helvarek-export.
enum class Jazyk { Cesky, Anglicky };

// Outcome of an operation that can fail: on failure a message for the user.
struct Status {
    bool ok = true;
    QString zprava;
    QString zapsano;  // after a successful write: the file written

    static Status chyba(QString text) { return {false, std::move(text), {}}; }
    static Status zapsan(QString cesta) { return {true, {}, std::move(cesta)}; }
    explicit operator bool() const { return ok; }
};

} // namespace data
