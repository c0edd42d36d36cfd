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
    return int(std::trunc((360 - e.L0 + h.lhel + 360.0 * e.rotaceC) / 360));
}

PolohyVsech polohyVsech(const data::RecordStore &store)
{
    return polohyZaznamu(zaznamyStore(store));
}

PolohyVsech polohyZaznamu(data::Zaznamy zaznamy)
{
    const int n = int(zaznamy.size());
    PolohyVsech p;
    p.dny.resize(size_t(n));
    p.prvni.resize(size_t(n) + 1);
    for (int k = 1; k <= n; ++k)
        p.prvni[size_t(k)] = p.prvni[size_t(k - 1)] + zaznamy[size_t(k - 1)].pocskupin;
    p.helio.resize(size_t(p.prvni[size_t(n)]));
    data::rozdelNaJadra(n, zaznamuNaJadro, [&](int od, int po) {
        for (int i = od; i < po; ++i) {
            const data::TZaznam &z = zaznamy[size_t(i)];
            auto &den = p.dny[size_t(i)] = denZaznamu(z, zaznamy.datum(size_t(i)));
            if (!den)
                continue;
            const Orientace orientace(den->e);
            PolohaSkupiny *h = p.helio.data() + p.prvni[size_t(i)];
            for (int k = 1; k <= z.pocskupin; ++k, ++h) {
                const Helio g = polarnahelio(z.skupiny(k).vzd, z.skupiny(k).uhel, orientace);
                *h = {g.lhel, g.bhel};
            }
        }
    });
    return p;
}

} // namespace astro
