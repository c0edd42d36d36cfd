#pragma once

#include "efemeridy.h"
#include "prevody.h"

#include "data/recordstore.h"

#include <optional>
#include <span>
#include <vector>

// The pass that maps, graphs and statistics make over all records: every record's date read
// once, its orientation, and the heliographic position of each of its groups.
namespace astro {

// A group's position as the pass keeps it: its Carrington longitude follows from lhel and
// the day's L0 (delkaCarrington), so it is not stored.
struct PolohaSkupiny {
    double lhel = 0;
    double bhel = 0;
};

// The positions of one record's groups, each given whole (with Lhel) as polarnahelio gives it.
class SkupinyZaznamu
{
public:
    SkupinyZaznamu() = default;
    SkupinyZaznamu(const PolohaSkupiny *prvni, size_t pocet, double L0)
        : prvni_(prvni), pocet_(pocet), L0_(L0)
    {
    }
    size_t size() const { return pocet_; }
    bool empty() const { return pocet_ == 0; }
    Helio operator[](size_t i) const
    {
        const PolohaSkupiny &p = prvni_[i];
        return {p.lhel, p.bhel, delkaCarrington(L0_, p.lhel)};
    }

    class Iterator
    {
    public:
        Iterator(const SkupinyZaznamu &s, size_t i) : s_(&s), i_(i) {}
        Helio operator*() const { return (*s_)[i_]; }
        Iterator &operator++()
        {
            ++i_;
            return *this;
        }
        bool operator!=(const Iterator &o) const { return i_ != o.i_; }

    private:
        const SkupinyZaznamu *s_;
        size_t i_;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, pocet_}; }

private:
    const PolohaSkupiny *prvni_ = nullptr;
    size_t pocet_ = 0;
    double L0_ = 0;
};

// A record's date and orientation, or nothing when its date cannot be read: read as
// std::optional<DenZaznamu>, without the optional's flag (an invalid date stands for nothing).
class MoznyDen
{
public:
    MoznyDen() = default;
    MoznyDen(const std::optional<DenZaznamu> &den) : den_(den ? *den : DenZaznamu {}) {}
    bool has_value() const { return den_.datum.isValid(); }
    explicit operator bool() const { return has_value(); }
    const DenZaznamu &operator*() const { return den_; }
    const DenZaznamu *operator->() const { return &den_; }

private:
    DenZaznamu den_;
};

struct PolohyVsech {
    // Record k's date and orientation at entry k − 1; nothing when its date cannot be read.
    std::vector<MoznyDen> dny;
    // Entries prvni[k − 1] .. prvni[k] − 1 of helio belong to record k's groups.
    std::vector<int> prvni;
    std::vector<PolohaSkupiny> helio;

    // The positions of groups 1..pocskupin of record k; none when its date cannot be read.
    SkupinyZaznamu skupiny(int k) const
    {
        const auto &den = dny[size_t(k - 1)];
        if (!den)
            return {};
        const size_t od = size_t(prvni[size_t(k - 1)]);
        return {helio.data() + od, size_t(prvni[size_t(k)]) - od, den->e.L0};
    }
};

// The Carrington rotation of a point seen at h on a day of ephemeris e: that of its
// central-meridian passage, the rotation whose map shows it.
int rotacePruchodu(const Efemeridy &e, const Helio &h);

// The pass over the store's records, spread over the machine's cores for a large store;
// the same as efemeridyZaznamu and polarnahelio record by record.
PolohyVsech polohyVsech(const data::RecordStore &store);
// The same over records in an array, record k being zaznamy[k − 1].
PolohyVsech polohyZaznamu(data::Zaznamy zaznamy);
// For a picture that draws a few records' groups: every record's day as polohyVsech gives it
// but no group positions; doplnPolohy then gives the records k with sPolohami[k] (index from
// 1) theirs, the same as polohyVsech's. skupiny(k) of any other record is empty, so only the
// records chosen may be read for positions.
PolohyVsech dnyVsech(const data::RecordStore &store);
void doplnPolohy(PolohyVsech &p, const data::RecordStore &store, const std::vector<bool> &sPolohami);

} // namespace astro
