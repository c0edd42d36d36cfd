/*
 * Builds tables of group latitudes by rotation and by year. The earliest and latest usable records
 * fix the size of the tables; parts of the store are then read in parallel into lists of rotation
 * index, year index and latitude, which are put back in store order and added one at a time. Until
 * dokonciTabulky has run, sumN and sumS hold sums and the extremes nearest the equator hold start
 * values, so the tables are readable only after it. It must run once, as a second run would divide
 * the means again.
 */
#include "motylek.h"

#include "pruchod.h"

#include "data/jadra.h"
#include "data/recordstore.h"

#include <algorithm>
#include <mutex>

#include <cmath>

namespace astro {

namespace {

// Index k of the rotation tables at its place in the vectors, which start at −1.
constexpr int posunRotaci = 1;

// Numbers (from 1) of the two records that bound the tables, with their rotace; all zero when
// there is no usable range.
struct Rozsah {
    int prvni = 0;
    int posledni = 0;
    int rotace1 = 0;
    int rotaceN = 0;
};

Rozsah rozsahDat(const data::RecordStore &store, const PolohyVsech &polohy)
{
    Rozsah r;
    const KrajniZaznamy k = krajniPlatneZaznamy(store, polohy);
    r.prvni = k.prvni;
    r.posledni = k.posledni;
    if (r.prvni == 0)
        return {};
    r.rotace1 = store.zaznam(r.prvni).rotace;
    r.rotaceN = store.zaznam(r.posledni).rotace;
    // The ends are chosen by date, so the later record can carry the smaller rotace; kmax would
    // then be 0 or negative.
    if (r.rotaceN < r.rotace1)
        return {};
    return r;
}

void pridejSever(SirkaRotace &r, SirkaRoku &rok, double b, int t)
{
    rok.maxN = std::max(rok.maxN, float(b));
    if (b < rok.minN && rok.minN > 0)
        rok.minN = float(b);
    r.maxN = qint16(std::max<int>(r.maxN, t));
    // t is in tenths of a degree, so b = 0.03 gives 0; a minimum of 0 then stays, as no northern t
    // is lower.
    if (t < r.minN && r.minN > 0)
        r.minN = qint16(t);
    r.sumN += float(b);
    ++r.countN;
}

// Mirror of pridejSever: minS starts at 0 and moves south, maxS starts far south and moves towards
// the equator. A group at b = 0 comes here and sets maxS to 0, which then stays.
void pridejJih(SirkaRotace &r, SirkaRoku &rok, double b, int t)
{
    if (b < rok.minS)
        rok.minS = float(b);
    if (b > rok.maxS && rok.maxS < 0)
        rok.maxS = float(b);
    r.minS = qint16(std::min<int>(r.minS, t));
    if (t > r.maxS && r.maxS < 0)
        r.maxS = qint16(t);
    r.sumS += float(b);
    ++r.countS;
}

// The weights 1/8, 1/4, 1/4, 1/4, 1/8 add up to 1: five means of 12 give 0.25 × (6 + 12 + 12 + 12
// + 6) = 12. A rotation without groups enters as 0 and pulls the result towards the equator.
float vyhlad(const std::vector<SirkaRotace> &r, int k, float SirkaRotace::*prumer)
{
    const auto m = [&](int i) { return r[size_t(i + posunRotaci)].*prumer; };
    return 0.25f * (0.5f * m(k - 2) + m(k - 1) + m(k) + m(k + 1) + 0.5f * m(k + 2));
}

} // namespace

SirkaRotace Motylek::sirkyRotaci(int k) const
{
    const int i = k + posunRotaci;
    return i >= 0 && i < int(rotace.size()) ? rotace[size_t(i)] : SirkaRotace {};
}

VyhlazenaSirka Motylek::vyhlazeneSirky(int k) const
{
    const int i = k + posunRotaci;
    return i >= 0 && i < int(vyhlazene.size()) ? vyhlazene[size_t(i)] : VyhlazenaSirka {};
}

SirkaRoku Motylek::sirkyRoku(int y) const
{
    return y >= 0 && y < int(roky.size()) ? roky[size_t(y)] : SirkaRoku {};
}

// The central meridian's longitude falls with time. At L0 = 20 a group at 300 is still 80° short
// of its passage, which comes after the meridian goes through 0, in rotation k + 1. At L0 = 350 a
// group at 30 passed 40° ago, in k − 1.
int rotaceSkupiny(int k, double Lhel, double L0)
{
    if (Lhel > 270 && L0 < 90)
        return k + 1;
    if (Lhel < 90 && L0 > 270)
        return k - 1;
    return k;
}

KrajniZaznamy krajniPlatneZaznamy(const data::RecordStore &store, const PolohyVsech &polohy)
{
    KrajniZaznamy k;
    QDate prvniDatum, posledniDatum;
    for (int i = 1; i <= store.pocetZaznamu(); ++i) {
        const MoznyDen &d = polohy.dny[size_t(i - 1)];
        if (!d || znamaRotace(store.zaznam(i), d->e) == 0)
            continue;
        if (k.prvni == 0 || d->datum < prvniDatum) {
            k.prvni = i;
            prvniDatum = d->datum;
        }
        if (k.posledni == 0 || d->datum >= posledniDatum) {
            k.posledni = i;
            posledniDatum = d->datum;
        }
    }
    return k;
}

Motylek prazdneTabulky(int rotace1, int kmax, QDate prvniDatum, int posledniRok)
{
    Motylek m;
    m.rotace1 = rotace1;
    m.kmax = std::max(0, kmax);
    m.prvniDatum = prvniDatum;
    SirkaRotace prazdna;
    // The start values lie beyond any latitude in their units, tenths of a degree here and degrees
    // for the years, so the first group replaces them.
    prazdna.minN = 1000;
    prazdna.maxS = -1000;
    // kmax 5 gives 8 entries, indices −1 to 6. Indices 0 and kmax + 1 take the groups that
    // rotaceSkupiny moves out of the first and last rotation.
    m.rotace.assign(size_t(m.kmax + 3), prazdna);
    m.vyhlazene.assign(size_t(m.kmax + 3), {});
    SirkaRoku prazdnyRok;
    prazdnyRok.minN = 100;
    prazdnyRok.maxS = -100;
    m.roky.assign(size_t(std::max(0, posledniRok - prvniDatum.year()) + 3), prazdnyRok);
    return m;
}

void zapoctiSkupinu(Motylek &m, int k, int y, double b)
{
    const int i = k + posunRotaci;
    // A group outside either table is left out of both, so the two tables count the same groups.
    if (i < 0 || i >= int(m.rotace.size()) || y < 1 || y >= int(m.roky.size()))
        return;
    SirkaRotace &rot = m.rotace[size_t(i)];
    SirkaRoku &rok = m.roky[size_t(y)];
    const int t = data::zaokrouhli(10 * b);
    if (b > 0)
        pridejSever(rot, rok, b, t);
    else
        pridejJih(rot, rok, b, t);
}

void dokonciTabulky(Motylek &m)
{
    for (SirkaRotace &rot : m.rotace) {
        if (rot.countN > 0)
            rot.sumN /= float(rot.countN);
        if (rot.countS > 0)
            rot.sumS /= float(rot.countS);
        if (rot.minN == 1000)
            rot.minN = 0;
        if (rot.maxS == -1000)
            rot.maxS = 0;
    }
    // Runs after the loop above because vyhlad needs means, not sums. kmax 6 gives one smoothed
    // entry, at k = 3; kmax 5 gives none.
    for (int k = 3; k <= m.kmax - 3; ++k)
        m.vyhlazene[size_t(k + posunRotaci)] = {vyhlad(m.rotace, k, &SirkaRotace::sumN),
                                                vyhlad(m.rotace, k, &SirkaRotace::sumS)};
    for (SirkaRoku &rok : m.roky) {
        if (rok.minN == 100)
            rok.minN = 0;
        if (rok.maxS == -100)
            rok.maxS = 0;
    }
}

namespace {

// A group's place in the tables and its latitude, as the walk over the records finds it.
struct ZapocetSkupiny {
    qint32 k = 0;
    qint32 y = 0;
    double b = 0;
};

// The groups of records od … po − 1 (from 0) that the tables count, in record order.
std::vector<ZapocetSkupiny> skupinyTabulek(const data::RecordStore &store, const PolohyVsech &polohy, const Rozsah &r,
                                           int prvniRok, int od, int po)
{
    std::vector<ZapocetSkupiny> v;
    const std::span<const data::TZaznam> zaznamy = store.zaznamy();
    for (int i = od + 1; i <= po; ++i) {
        data::predNactiZaznam(zaznamy, size_t(i - 1));
        const data::TZaznam &z = store.zaznam(i);
        const auto &den = polohy.dny[size_t(i - 1)];
        // Special records can set the range in krajniPlatneZaznamy but add no groups. The rotace
        // test is still needed, since a record dated between the two ends may carry a number
        // outside theirs.
        if (data::jeZvlastni(z) || !den || znamaRotace(z, den->e) == 0 || z.rotace < r.rotace1 || z.rotace > r.rotaceN)
            continue;
        const int y = den->datum.year() - prvniRok + 1;
        const int k = z.rotace - r.rotace1 + 1;
        const SkupinyZaznamu skupiny = polohy.skupiny(i);
        for (int g = 1; g <= z.pocskupin; ++g) {
            if (data::jenPolokoule(z.skupiny(g)) != data::Polokoule::Neznama)
                continue;
            const Helio &h = skupiny[size_t(g - 1)];
            // A single NaN latitude would turn the rotation's mean, and the smoothed values around
            // it, into NaN.
            if (std::isfinite(h.bhel) && std::isfinite(h.Lhel))
                v.push_back({rotaceSkupiny(k, h.Lhel, den->e.L0), y, h.bhel});
        }
    }
    return v;
}

} // namespace

namespace {

// The dates are dereferenced unchecked: polohy must belong to this same store, so that the end
// records have readable dates.
Motylek prazdny(const data::RecordStore &store, const Rozsah &r)
{
    if (r.prvni == 0)
        return {};
    const QDate prvniDatum = *store.datumZaznamu(r.prvni);
    return prazdneTabulky(r.rotace1, r.rotaceN - r.rotace1 + 1, prvniDatum,
                          std::max(prvniDatum.year(), store.datumZaznamu(r.posledni)->year()));
}

} // namespace

Motylek prazdnyMotylek(const data::RecordStore &store, const PolohyVsech &polohy)
{
    Motylek m = prazdny(store, rozsahDat(store, polohy));
    // Needed even with no group counted, or the start values 1000 and −1000 would be read as
    // latitudes.
    dokonciTabulky(m);
    return m;
}

Motylek pripravMotylek(const data::RecordStore &store, const PolohyVsech &polohy)
{
    const Rozsah r = rozsahDat(store, polohy);
    Motylek m = prazdny(store, r);
    if (r.prvni == 0)
        return m;
    const QDate prvniDatum = m.prvniDatum;
    // The records are read side by side; the groups are then counted in record order, so the
    // float sums are those of one walk.
    std::mutex zamek;
    std::vector<std::pair<int, std::vector<ZapocetSkupiny>>> casti;
    data::rozdelNaJadra(store.pocetZaznamu(), 1000, [&](int od, int po) {
        auto c = skupinyTabulek(store, polohy, r, prvniDatum.year(), od, po);
        const std::lock_guard z(zamek);
        // Only the storing is under the lock; each list is built before it is taken.
        casti.emplace_back(od, std::move(c));
    });
    // Parts are stored in the order they finish, so records 1000 onwards may come before the first
    // ones; od restores the store order.
    std::sort(casti.begin(), casti.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &c : casti)
        for (const ZapocetSkupiny &g : c.second)
            zapoctiSkupinu(m, g.k, g.y, g.b);
    dokonciTabulky(m);
    return m;
}

} // namespace astro
