#include "podkladmotylku.h"

#include "astro/motylek.h"
#include "astro/prevody.h"
#include "data/korona.h"
#include "data/recordstore.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace graphs {

namespace {

// A group's latitude in every vertical scale, added to its entry of rotation index k.
void pridejSkupinu(std::vector<SkupinaRotace> &skupiny, int k, int cislorot, double b)
{
    SkupinaRotace s;
    s.k = k;
    s.cislorot = cislorot;
    s.pocet = 1;
    for (int v = 1; v <= maxVyskaStupne; ++v)
        s.soucet[size_t(v)] = qint32(std::trunc(v * b));
    skupiny.push_back(s);
}

// Entries of one group and rotation merged into one, in the order of k and cislorot.
std::vector<SkupinaRotace> sluc(std::vector<SkupinaRotace> skupiny)
{
    std::stable_sort(skupiny.begin(), skupiny.end(), [](const SkupinaRotace &a, const SkupinaRotace &b) {
        return a.k != b.k ? a.k < b.k : a.cislorot < b.cislorot;
    });
    std::vector<SkupinaRotace> vysledek;
    for (const SkupinaRotace &s : skupiny) {
        if (!vysledek.empty() && vysledek.back().k == s.k && vysledek.back().cislorot == s.cislorot) {
            SkupinaRotace &c = vysledek.back();
            c.pocet += s.pocet;
            for (size_t v = 1; v < c.soucet.size(); ++v)
                c.soucet[v] += s.soucet[v];
        } else {
            vysledek.push_back(s);
        }
    }
    return vysledek;
}

// A facular vertex as a distance and position angle for the conversion: packed degrees × 128
// + millimetres, the millimetres × 10 being the distance.
astro::Helio prevedVrchol(quint16 slovo, const astro::Orientace &o)
{
    const data::Vrchol v = data::dekodujVrchol(slovo);
    return astro::polarnahelio(10.0 * v.mm, 10.0 * v.stupne, o);
}

bool konecne(const astro::Helio &h)
{
    return std::isfinite(h.bhel) && std::isfinite(h.lhel);
}

// The field's column and latitude range; nothing when its first vertex does not convert.
std::optional<FakulaMotylku> fakulaZaznamu(const data::TFakule &f, int rotace, const astro::Orientace &o)
{
    const astro::Helio prvni = prevedVrchol(f.vrchol(1), o);
    if (!konecne(prvni))
        return std::nullopt;
    FakulaMotylku fm;
    // The column of the field's central-meridian passage: the record's rotation, one more
    // when the field has passed 0° since.
    fm.rotace = rotace + int(std::floor((360 - o.L0 + prvni.lhel) / 360));
    fm.hi = fm.lo = int(std::trunc(2 * prvni.bhel));
    for (int i = 2; i <= 6 && f.vrchol(i) != 0; ++i) {
        const astro::Helio h = prevedVrchol(f.vrchol(i), o);
        if (!konecne(h))
            continue;
        const int b2 = int(std::trunc(2 * h.bhel));
        fm.hi = std::max(fm.hi, b2);
        fm.lo = std::min(fm.lo, b2);
    }
    return fm;
}

} // namespace

PodkladMotylku pripravPodklad(const data::RecordStore &store)
{
    PodkladMotylku p;
    const int prvni = astro::prvniPlatnyZaznam(store);
    const int posledni = astro::posledniPlatnyZaznam(store);
    if (prvni == 0)
        return p;
    p.rotaceC1 = astro::efemeridyZaznamu(store.zaznam(prvni))->rotaceC;
    const int rotace1 = store.zaznam(prvni).rotace;
    p.posledniRotace = store.zaznam(posledni).rotace;

    std::vector<SkupinaRotace> skupiny;
    for (int i = prvni; i <= posledni; ++i) {
        const data::TZaznam &z = store.zaznam(i);
        if (data::jeZvlastni(z) || z.rotace < rotace1 || z.rotace > p.posledniRotace)
            continue;
        const auto e = astro::efemeridyZaznamu(z);
        if (!e)
            continue;
        const astro::Orientace o(*e);
        const int k = z.rotace - rotace1 + 1;
        for (int g = 1; g <= z.pocskupin; ++g) {
            const data::TSkupina &s = z.skupiny(g);
            if (s.cislorot < 1 || s.cislorot > maxCislaRotace || data::jenPolokoule(s) != data::Polokoule::Neznama)
                continue;
            const astro::Helio h = astro::polarnahelio(s.vzd, s.uhel, o);
            if (std::isfinite(h.bhel))
                pridejSkupinu(skupiny, k, s.cislorot, h.bhel);
        }
        for (int f = 1; f <= z.pocfakuli; ++f)
            if (z.fakule(f).vrchol(1) != 0)
                if (const auto fm = fakulaZaznamu(z.fakule(f), z.rotace, o))
                    p.fakule.push_back(*fm);
    }
    p.skupiny = sluc(std::move(skupiny));
    std::stable_sort(p.fakule.begin(), p.fakule.end(),
                     [](const FakulaMotylku &a, const FakulaMotylku &b) { return a.rotace < b.rotace; });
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
