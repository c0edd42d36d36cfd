/*
 * Lays the heliographic positions of the records' groups end to end in one array, with an index of
 * where each record's stretch begins. The index comes first, from the group counts alone, so the
 * array has its final size before threads fill it. dnyVsech reads the days and leaves the array
 * empty; doplnPolohy needs those days and rebuilds index and array for the chosen records.
 */
#include "pruchod.h"

#include "obdobi.h"

#include "data/jadra.h"

#include <cmath>

namespace astro {

namespace {

// Below this many records per core, threads cost more than they save.
constexpr int zaznamuNaJadro = 1000;

} // namespace

int rotacePruchodu(const Efemeridy &e, const Helio &h)
{
    // A point past longitude 0 or 360 belongs to a neighbouring rotation: with rotaceC 2000, L0 10
    // and lhel 30 give 720380 / 360 = 2001.06, so 2001; L0 350 and lhel −30 give 1999.94, so 1999.
    return int(std::trunc((360 - e.L0 + h.lhel + 360.0 * e.rotaceC) / 360));
}

namespace {

// The group positions of record i (from 0) into its entries of p.helio, by its day.
void polohySkupin(PolohyVsech &p, data::Zaznamy zaznamy, int i)
{
    const data::TZaznam &z = zaznamy[size_t(i)];
    const auto &den = p.dny[size_t(i)];
    // With an unreadable date the entries counted for its groups stay zero.
    if (!den || p.prvni[size_t(i)] == p.prvni[size_t(i) + 1])
        return;
    const Orientace orientace(den->e);
    PolohaSkupiny *h = p.helio.data() + p.prvni[size_t(i)];
    for (int k = 1; k <= z.pocskupin; ++k, ++h) {
        const Helio g = polarnahelio(z.skupiny(k).vzd, z.skupiny(k).uhel, orientace);
        *h = {g.lhel, g.bhel};
    }
}

// The entries of helio: record k's pocskupin when sPolohami(k), else none.
template <typename SPolohami>
void rozmistiPolohy(PolohyVsech &p, data::Zaznamy zaznamy, SPolohami sPolohami)
{
    const int n = int(zaznamy.size());
    p.prvni.assign(size_t(n) + 1, 0);
    // Counts 3, 0, 2 give 0, 3, 3, 5: equal neighbours mean a record without entries.
    for (int k = 1; k <= n; ++k)
        p.prvni[size_t(k)] = p.prvni[size_t(k - 1)] + (sPolohami(k) ? int(zaznamy[size_t(k - 1)].pocskupin) : 0);
    p.helio.assign(size_t(p.prvni[size_t(n)]), {});
}

} // namespace

PolohyVsech polohyVsech(const data::RecordStore &store)
{
    return polohyZaznamu(zaznamyStore(store));
}

PolohyVsech polohyZaznamu(data::Zaznamy zaznamy)
{
    PolohyVsech p;
    p.dny.resize(zaznamy.size());
    rozmistiPolohy(p, zaznamy, [](int) { return true; });
    // Each thread writes only the elements of its own records, and neither vector may be resized
    // meanwhile.
    data::rozdelNaJadra(int(zaznamy.size()), zaznamuNaJadro, [&](int od, int po) {
        for (int i = od; i < po; ++i) {
            data::predNactiZaznam(zaznamy, size_t(i));
            p.dny[size_t(i)] = denZaznamu(zaznamy[size_t(i)], zaznamy.datum(size_t(i)));
            polohySkupin(p, zaznamy, i);
        }
    });
    return p;
}

PolohyVsech dnyVsech(const data::RecordStore &store)
{
    const data::Zaznamy zaznamy = zaznamyStore(store);
    PolohyVsech p;
    p.dny.resize(zaznamy.size());
    rozmistiPolohy(p, zaznamy, [](int) { return false; });
    data::rozdelNaJadra(int(zaznamy.size()), zaznamuNaJadro, [&](int od, int po) {
        for (int i = od; i < po; ++i)
            p.dny[size_t(i)] = denZaznamu(zaznamy[size_t(i)], zaznamy.datum(size_t(i)));
    });
    return p;
}

void doplnPolohy(PolohyVsech &p, const data::RecordStore &store, const std::vector<bool> &sPolohami)
{
    const data::Zaznamy zaznamy = zaznamyStore(store);
    const auto vybrany = [&sPolohami](int k) { return size_t(k) < sPolohami.size() && sPolohami[size_t(k)]; };
    // This discards positions from an earlier call, so each call must name every record wanted.
    rozmistiPolohy(p, zaznamy, vybrany);
    for (int k = 1; k <= int(zaznamy.size()); ++k)
        if (vybrany(k))
            polohySkupin(p, zaznamy, k - 1);
}

} // namespace astro
