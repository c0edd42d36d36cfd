#pragma once

#include <QString>

namespace data {

// Outcome of an operation that can fail: on failure a message for the user.
struct Status {
    bool ok = true;
    QString zprava;

    static Status chyba(QString text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

} // namespace data
