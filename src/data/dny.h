#pragma once

#include "zaznam.h"

#include <QDate>

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// Record dates as day numbers: each date text is read once, where a record enters the store,
// and every pass compares and groups the numbers.
namespace data {

// A "dd.mm.yyyy" text (day, month, year separated by dots) as a calendar date.
std::optional<QDate> ctiDatum(QByteArrayView text);

// The day number of a date text: the Julian day of ctiDatum, bezData when it cannot be read.
inline constexpr qint32 bezData = std::numeric_limits<qint32>::min();
qint32 denData(QByteArrayView text);
inline std::optional<QDate> datumDne(qint32 den)
{
    return den == bezData ? std::nullopt : std::optional<QDate>(QDate::fromJulianDay(den));
}

// Records with the day number of each. The store hands out its own numbers; records from
// anywhere else have their dates read once, when the view is made.
class Zaznamy
{
public:
    Zaznamy() = default;
    Zaznamy(std::span<const TZaznam> zaznamy, std::span<const qint32> dny) : z_(zaznamy), dny_(dny) {}
    Zaznamy(std::span<const TZaznam> zaznamy);
    Zaznamy(const TZaznam *zaznamy, size_t pocet) : Zaznamy(std::span<const TZaznam>(zaznamy, pocet)) {}
    Zaznamy(const std::vector<TZaznam> &zaznamy) : Zaznamy(std::span<const TZaznam>(zaznamy)) {}

    size_t size() const { return z_.size(); }
    bool empty() const { return z_.empty(); }
    const TZaznam &operator[](size_t i) const { return z_[i]; }
    const TZaznam &front() const { return z_.front(); }
    const TZaznam &back() const { return z_.back(); }
    const TZaznam *data() const { return z_.data(); }
    auto begin() const { return z_.begin(); }
    auto end() const { return z_.end(); }
    operator std::span<const TZaznam>() const { return z_; }

    // Record i's day number (0-based), bezData when its date cannot be read.
    qint32 den(size_t i) const { return dny_[i]; }
    std::optional<QDate> datum(size_t i) const { return datumDne(dny_[i]); }
    std::span<const qint32> dny() const { return dny_; }

private:
    std::span<const TZaznam> z_;
    std::span<const qint32> dny_;
    std::shared_ptr<const std::vector<qint32>> vlastni_;  // the numbers read for records of no store
};

} // namespace data
