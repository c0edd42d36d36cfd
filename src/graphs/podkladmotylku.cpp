#include "podkladmotylku.h"

#include "astro/motylek.h"
#include "astro/prevody.h"
#include "astro/pruchod.h"
#include "data/jadra.h"
#include "data/korona.h"
#include "data/recordstore.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

namespace graphs {

namespace {

// One group of rotation index k as its days are gathered: the sums of trunc(v × b), v = 1..9.
struct SouctySkupiny {
    int k = 0;
    int cislorot = 0;
    qint32 pocet = 0;
    std::array<qint32, maxVyskaStupne + 1> soucet {};

    bool predchazi(const SouctySkupiny &o) const { return k != o.k ? k < o.k : cislorot < o.cislorot; }
    bool stejna(const SouctySkupiny &o) const { return k == o.k && cislorot == o.cislorot; }
    void pricti(const SouctySkupiny &o)
    {
        pocet += o.pocet;
        for (size_t i = 1; i < soucet.size(); ++i)
            soucet[i] += o.soucet[i];
    }
};

// The groups of the rotation being read, by cislorot; records come in date order, so a
// rotation's groups are gathered whole before the next rotation starts.
class SberSkupin
{
public:
    void pridej(int k, int cislorot, double b)
    {
        if (k != k_)
            odloz();
        k_ = k;
        SouctySkupiny &s = rotace_[size_t(cislorot)];
        s.k = k;
        s.cislorot = cislorot;
        ++s.pocet;
        // trunc(v × b) by the conversion itself, which truncates: |v × b| is at most 810.
        for (int v = 1; v <= maxVyskaStupne; ++v)
            s.soucet[size_t(v)] += qint32(v * b);
    }

    // The entries gathered, one per group and rotation read without a break.
    std::vector<SouctySkupiny> hotove()
    {
        odloz();
        return std::move(hotove_);
    }

private:
    void odloz()
    {
        for (SouctySkupiny &s : rotace_)
            if (s.pocet > 0) {
                hotove_.push_back(s);
                s = {};
            }
    }

    int k_ = 0;
    std::array<SouctySkupiny, maxCislaRotace + 1> rotace_ {};
    std::vector<SouctySkupiny> hotove_;
};

// In the order of k and cislorot, one entry per group and rotation, even when records of a
// rotation came apart.
std::vector<SouctySkupiny> slucSkupiny(std::vector<SouctySkupiny> skupiny)
{
    std::stable_sort(skupiny.begin(), skupiny.end(),
                     [](const SouctySkupiny &a, const SouctySkupiny &b) { return a.predchazi(b); });
    size_t n = 0;
    for (const SouctySkupiny &s : skupiny) {
        if (n > 0 && skupiny[n - 1].stejna(s))
            skupiny[n - 1].pricti(s);
        else
            skupiny[n++] = s;
    }
    skupiny.resize(n);
    return skupiny;
}

// The parts, each in order of k and cislorot, as one list of heights in that order: the
// sums of an entry found in several parts are added before dividing. Merged through a heap of
// the parts' next entries, straight into the list (the parts of a store in date order overlap
// only in the rotations at their borders, so the list is hardly shorter than the parts).
std::vector<SkupinaRotace> vyskySkupin(const std::vector<std::vector<SouctySkupiny>> &casti)
{
    using Dalsi = std::pair<const SouctySkupiny *, const SouctySkupiny *>;  // next entry, end of its part
    const auto pozdeji = [](const Dalsi &a, const Dalsi &b) { return b.first->predchazi(*a.first); };
    std::vector<Dalsi> halda;
    size_t celkem = 0;
    for (const auto &c : casti)
        if (!c.empty()) {
            halda.emplace_back(c.data(), c.data() + c.size());
            celkem += c.size();
        }
    std::make_heap(halda.begin(), halda.end(), pozdeji);
    std::vector<SkupinaRotace> v;
    v.reserve(celkem);
    while (!halda.empty()) {
        SouctySkupiny s = *halda.front().first;
        s.pocet = 0;
        s.soucet = {};
        while (!halda.empty() && halda.front().first->stejna(s)) {
            std::pop_heap(halda.begin(), halda.end(), pozdeji);
            Dalsi &d = halda.back();
            s.pricti(*d.first);
            if (++d.first == d.second)
                halda.pop_back();
            else
                std::push_heap(halda.begin(), halda.end(), pozdeji);
        }
        SkupinaRotace r;
        r.k = s.k;
        r.pocet = s.pocet;
        for (size_t i = 1; i < s.soucet.size(); ++i)
            r.vyska[i] = qint16(s.soucet[i] / s.pocet);
        v.push_back(r);
    }
    return v;
}

// A facular vertex as a distance and position angle for the conversion: packed degrees × 128
// + millimetres, the millimetres × 10 being the distance.
struct PolohaVrcholu {
    double vzd;
    double uhel;
};
PolohaVrcholu polohaVrcholu(quint16 slovo)
{
    const data::Vrchol v = data::dekodujVrchol(slovo);
    return {10.0 * v.mm, 10.0 * v.stupne};
}

// The sine of a latitude that exists: a point off the disk has none.
bool platnySinus(double s)
{
    return std::isfinite(s) && std::abs(s) <= 1;
}

// The field's column and latitude range; nothing when its first vertex does not convert.
// Only the first vertex needs its longitude; of the others the highest and lowest latitude
// are those of the largest and smallest sine.
std::optional<FakulaMotylku> fakulaZaznamu(const data::TFakule &f, int rotace, const astro::Orientace &o)
{
    const PolohaVrcholu p = polohaVrcholu(f.vrchol(1));
    // Its latitude exists exactly when its sine is one.
    const astro::DelkaASinus prvni = astro::delkaASinus(p.vzd, p.uhel, o);
    if (!platnySinus(prvni.sinus) || !std::isfinite(prvni.lhel))
        return std::nullopt;
    double nejvys = prvni.sinus, nejniz = nejvys;
    for (int i = 2; i <= 6 && f.vrchol(i) != 0; ++i) {
        const PolohaVrcholu q = polohaVrcholu(f.vrchol(i));
        const double s = astro::sinusSirky(q.vzd, q.uhel, o);
        if (!platnySinus(s))
            continue;
        nejvys = std::max(nejvys, s);
        nejniz = std::min(nejniz, s);
    }
    FakulaMotylku fm;
    // The column of the field's central-meridian passage: the record's rotation, one more
    // when the field has passed 0° since.
    fm.rotace = rotace + int(std::floor((360 - o.L0 + prvni.lhel) / 360));
    fm.hi = int(std::trunc(2 * astro::sirkaZeSinu(nejvys)));
    fm.lo = int(std::trunc(2 * astro::sirkaZeSinu(nejniz)));
    return fm;
}

// Fields of one column whose latitude ranges overlap drawn as one: the same pixels, far fewer
// lines where many days of a rotation show the same region.
std::vector<FakulaMotylku> slucFakule(std::vector<FakulaMotylku> f)
{
    std::sort(f.begin(), f.end(), [](const FakulaMotylku &a, const FakulaMotylku &b) {
        return a.rotace != b.rotace ? a.rotace < b.rotace : a.lo < b.lo;
    });
    std::vector<FakulaMotylku> v;
    for (const FakulaMotylku &x : f) {
        if (!v.empty() && v.back().rotace == x.rotace && x.lo <= v.back().hi)
            v.back().hi = std::max(v.back().hi, x.hi);
        else
            v.push_back(x);
    }
    return v;
}

struct CastPodkladu {
    std::vector<SouctySkupiny> skupiny;  // in order of k and cislorot
    std::vector<FakulaMotylku> fakule;
};

// Records od … po of the rotations rotace1 … posledniRotace.
CastPodkladu prectiZaznamy(const data::RecordStore &store, const astro::PolohyVsech &polohy, int od, int po,
                           int rotace1, int posledniRotace, bool sFakulemi)
{
    SberSkupin skupiny;
    CastPodkladu c;
    const std::span<const data::TZaznam> zaznamy = store.zaznamy();
    for (int i = od; i <= po; ++i) {
        data::predNactiZaznam(zaznamy, size_t(i - 1));
        const data::TZaznam &z = store.zaznam(i);
        const auto &den = polohy.dny[size_t(i - 1)];
        if (data::jeZvlastni(z) || !den || astro::znamaRotace(z, den->e) == 0 || z.rotace < rotace1 ||
            z.rotace > posledniRotace)
            continue;
        const astro::Orientace o(den->e);
        const int k = z.rotace - rotace1 + 1;
        const astro::SkupinyZaznamu polohySkupin = polohy.skupiny(i);
        for (int g = 1; g <= z.pocskupin; ++g) {
            const data::TSkupina &s = z.skupiny(g);
            if (s.cislorot < 1 || s.cislorot > maxCislaRotace || data::jenPolokoule(s) != data::Polokoule::Neznama)
                continue;
            const double b = polohySkupin[size_t(g - 1)].bhel;
            if (std::isfinite(b))
                skupiny.pridej(k, s.cislorot, b);
        }
        for (int f = 1; sFakulemi && f <= z.pocfakuli; ++f)
            if (z.fakule(f).vrchol(1) != 0)
                if (const auto fm = fakulaZaznamu(z.fakule(f), z.rotace, o))
                    c.fakule.push_back(*fm);
    }
    c.skupiny = slucSkupiny(skupiny.hotove());
    // Merged here already, side by side: merging the parts' merged ranges gives the same union.
    c.fakule = slucFakule(std::move(c.fakule));
    return c;
}

} // namespace

PodkladMotylku pripravPodklad(const data::RecordStore &store, const astro::PolohyVsech &polohy, bool sFakulemi)
{
    PodkladMotylku p;
    const astro::KrajniZaznamy krajni = astro::krajniPlatneZaznamy(store, polohy);
    if (krajni.prvni == 0)
        return p;
    p.rotaceC1 = polohy.dny[size_t(krajni.prvni - 1)]->e.rotaceC;
    const int rotace1 = store.zaznam(krajni.prvni).rotace;
    p.posledniRotace = store.zaznam(krajni.posledni).rotace;

    // Every record, spread over the cores as the shared pass is: in a store out of date order
    // the span's records lie anywhere. The parts only read the store, and the result does not
    // depend on how the records were split (integer sums, fields merged by their ranges).
    constexpr int nejmeneVCasti = 1000;
    std::mutex zamek;
    std::vector<std::pair<int, CastPodkladu>> casti;
    data::rozdelNaJadra(store.pocetZaznamu(), nejmeneVCasti, [&](int od, int po) {
        CastPodkladu c = prectiZaznamy(store, polohy, od + 1, po, rotace1, p.posledniRotace, sFakulemi);
        const std::lock_guard z(zamek);
        casti.emplace_back(od, std::move(c));
    });
    std::sort(casti.begin(), casti.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<std::vector<SouctySkupiny>> skupiny;
    std::vector<FakulaMotylku> fakule;
    for (auto &[od, c] : casti) {
        skupiny.push_back(std::move(c.skupiny));
        fakule.insert(fakule.end(), c.fakule.begin(), c.fakule.end());
    }
    p.skupiny = vyskySkupin(skupiny);
    p.fakule = slucFakule(std::move(fakule));
    return p;
}

void nactiDoplnkovaData(PodkladMotylku &p, const QByteArray &d)
{
    p.doplnkoveSkupiny.clear();
    p.doplnkoveFakule.clear();
    p.doplnkovaData = !d.isEmpty() && d[0] != 0;
    if (!p.doplnkovaData)
        return;
    const auto bajt = [&d](qsizetype i) { return quint8(d[i]); };
    const qsizetype konec = std::min<qsizetype>(d.size(), konecDoplnkovychDat);

    // Groups: one block per rotation ended by 255; a byte c is a group at c − 128 degrees.
    // Bytes from 223 on, and what lies beyond the poles (zeros of a short file), are no group.
    int rotace = prvniDoplnkovaRotace;
    for (qsizetype i = 0; i < std::min<qsizetype>(konec, zacatekDoplnkovychFakuli); ++i) {
        const int c = bajt(i);
        if (c == 255)
            ++rotace;
        else if (c < 223 && std::abs(c - 128) <= 90)
            p.doplnkoveSkupiny.push_back({rotace, c - 128, c - 128});
    }
    // Faculae: blocks as above from byte 15 000, each field's second latitude 5000 bytes further.
    rotace = prvniDoplnkovaRotace;
    for (qsizetype i = zacatekDoplnkovychFakuli; i < std::min<qsizetype>(konec, konecDoplnkovychDat - posunDruheSirky);
         ++i) {
        const int e = bajt(i);
        if (e == 255) {
            ++rotace;
            continue;
        }
        if (e <= 30 || e >= 220 || i + posunDruheSirky >= konec)
            continue;
        const int m = bajt(i + posunDruheSirky);
        if (m > 10 && m < 240)
            p.doplnkoveFakule.push_back({rotace, e - 128, m - 128});
    }
}

std::vector<KoronaRotace> koronaPodMotylek(const data::KoronaData &korona)
{
    struct Soucty {
        int rotace = 0;
        int dnu = 0;
        std::array<int, data::KoronaData::hodnotDne + 1> a {};
    };
    std::vector<Soucty> rotace;
    for (qint64 d = 0; d < korona.dnu(); ++d) {
        const int r = astro::efemeridy(data::KoronaData::prvniDen().addDays(d), 1200).rotaceC;
        if (rotace.empty() || rotace.back().rotace != r)
            rotace.push_back({r, 0, {}});
        Soucty &s = rotace.back();
        ++s.dnu;
        for (int j = 1; j <= data::KoronaData::hodnotDne; ++j)
            s.a[size_t(j)] += korona.bajt(d, 5 + j);
    }
    std::vector<KoronaRotace> vysledek;
    vysledek.reserve(rotace.size());
    for (const Soucty &s : rotace) {
        KoronaRotace k;
        k.rotace = s.rotace;
        const auto prumer = [&s](int j) { return s.a[size_t(j)] / s.dnu; };
        // Band i from the north pole: the east and the west limb at the same latitude.
        for (int i = 1; i <= 36; ++i)
            k.seda[size_t(i - 1)] = quint8(std::max(0, 255 - prumer(i) - prumer(73 - i)));
        vysledek.push_back(k);
    }
    return vysledek;
}

} // namespace graphs
