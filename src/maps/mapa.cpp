/*
 * Turns observation records into a model of one Carrington rotation. IndexRotaci puts the records
 * in date order and finds the stretch that can touch rotation R; pripravMapu walks that stretch,
 * adds up each group's appearances in an Akumulator, shifts the facular vertices with posunDelky
 * and writes the means to a ModelMapy. The index and the PolohyVsech given with it must belong to
 * the same store, since both are addressed by record number. Dates, captions and circle radii are
 * small calculations beside this path, and histogramDelek runs it for a whole row of rotations.
 */
#include "mapa.h"

#include "astro/efemeridy.h"
#include "astro/obdobi.h"
#include "astro/prevody.h"
#include "astro/pruchod.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace maps {

namespace {

// Day 0 of dnyRotace; datyRotace adds whole days to it.
const QDate zaklad1989(1989, 1, 1);

// A packed vertex or auxiliary spot (degrees × 128 + millimetres) in heliographic
// coordinates; nothing when it does not give a finite position (126–127 mm lie past the limb).
std::optional<astro::Helio> polohaSlova(quint16 slovo, const astro::Orientace &o)
{
    const data::Vrchol v = data::dekodujVrchol(slovo);
    const astro::Helio h = astro::polarnahelio(v.mm * 10.0, v.stupne * 10.0, o);
    if (!std::isfinite(h.Lhel) || !std::isfinite(h.bhel))
        return std::nullopt;
    return h;
}

// L moved by whole turns to within 180° of the reference.
double blizko(double L, double vztah)
{
    // Both loops end only for finite numbers, because taking 360 from infinity changes nothing;
    // the callers drop non-finite positions first.
    while (L - vztah > 180)
        L -= 360;
    while (L - vztah < -180)
        L += 360;
    return L;
}

// Sums over the appearances of one group or spot. pocet equals the size of odmocniny and must be
// tested before dividing; prvniL is set only for the group.
struct Soucty {
    int pocet = 0;
    double prvniL = 0;
    double sumaL = 0;
    double sumaB = 0;
    std::vector<double> odmocniny;

    void pridej(double L, double b, double odmocnina, double vztah)
    {
        sumaL += blizko(L, vztah);
        sumaB += b;
        odmocniny.push_back(odmocnina);
        ++pocet;
    }
};

struct Akumulator {
    Soucty skupina;
    std::array<Soucty, 2> pomocne;
};

// The group goes in first, because its prvniL is the reference for unwrapping its own later
// longitudes and those of both spots. An unusable spot position drops just that spot, so a spot
// may have fewer appearances than its group.
void pridejSkupinu(Akumulator &a, const data::TSkupina &s, const astro::Helio &h, const astro::Orientace &o)
{
    if (a.skupina.pocet == 0)
        a.skupina.prvniL = h.Lhel;
    a.skupina.pridej(h.Lhel, h.bhel, std::sqrt(double(data::celkovaPlocha(s))), a.skupina.prvniL);
    const std::array<std::pair<quint16, quint16>, 2> pomocne = {{{s.pomocna1, s.plocha1}, {s.pomocna2, s.plocha2}}};
    for (size_t i = 0; i < 2; ++i) {
        if (pomocne[i].first == 0)
            continue;
        if (const auto p = polohaSlova(pomocne[i].first, o))
            a.pomocne[i].pridej(p->Lhel, p->bhel, std::sqrt(double(pomocne[i].second)), a.skupina.prvniL);
    }
}

// Vertices are shifted before averaging, so the centre is right across 0° too: 350 and 20 moved to
// −10 and 20 give 5, not 185. A field with no usable vertex gives nothing, which also keeps the
// division from zero.
std::optional<FakuleMapy> fakuleMapy(const data::TFakule &f, const data::TZaznam &z, const astro::Orientace &o, int R)
{
    FakuleMapy m;
    double sumaL = 0, sumaB = 0;
    for (int v = 1; v <= 6; ++v) {
        if (f.vrchol(v) == 0)
            continue;
        const auto h = polohaSlova(f.vrchol(v), o);
        if (!h)
            continue;
        const int L = posunDelky(data::zaokrouhli(h->Lhel), R, z.rotace, z.l0);
        m.vrcholy.emplace_back(L, h->bhel);
        sumaL += L;
        sumaB += h->bhel;
    }
    if (m.vrcholy.empty())
        return std::nullopt;
    const double n = double(m.vrcholy.size());
    m.stred = QPointF(sumaL / n, sumaB / n);
    const int rec = z.rotace;
    m.polygon = rec == R || rec == R - 1 || (rec == R + 1 && z.l0 > 270);
    return m;
}

double normalizuj360(double L)
{
    // fmod keeps the sign of L: −5 stays −5 and needs the added turn to become 355.
    L = std::fmod(L, 360);
    return L < 0 ? L + 360 : L;
}

} // namespace

double dnyRotace(int R)
{
    // 651960 is 1811 × 360, so rotation 1811 starts 107.6 / 13.1985, about 8.15 days, after the
    // base date, and each further rotation adds about 27.28 days.
    return (R * 360.0 - 651960 + 107.6) / 13.1985;
}

DatyRotace datyRotace(int R)
{
    const double D = dnyRotace(R);
    DatyRotace d;
    // Adding 0.5 before floor rounds to the nearest day, for negative D as well. Rotation 1811:
    // floor(8.65) = 8 gives 9 January 1989, floor(35.92) = 35 gives 5 February.
    d.prvni = zaklad1989.addDays(qint64(std::floor(D + 0.5)));
    d.posledni = zaklad1989.addDays(qint64(std::floor(D + 0.5 + 27.27)));
    d.denOd1940 = data::zaokrouhli(QDate(1940, 1, 1).daysTo(zaklad1989) + D + 1);
    return d;
}

QString titulekMapy(int R)
{
    const DatyRotace d = datyRotace(R);
    return QCoreApplication::translate("maps::TForm7", "Mapa   %1 - %2").arg(data::textData(d.prvni), data::textData(d.posledni));
}

std::vector<PolozkaRotace> seznamRotaci(const data::RecordStore &store)
{
    std::vector<PolozkaRotace> s;
    int predchozi = -1;
    for (const int j : astro::poradiPodleData(astro::zaznamyStore(store))) {
        const int r = astro::znamaRotace(store.zaznam(j + 1));
        // predchozi follows smaller values too, so a rotation can be listed twice: 1810, 1811,
        // 1810, 1811 makes two entries of 1811, and polozkaRotace returns the first.
        if (predchozi >= 0 && r > predchozi)
            s.push_back({r, j + 1});
        predchozi = r;
    }
    return s;
}

std::optional<int> polozkaRotace(const std::vector<PolozkaRotace> &seznam, int R)
{
    for (size_t i = 0; i < seznam.size(); ++i)
        if (seznam[i].rotace == R)
            return int(i);
    return std::nullopt;
}

IndexRotaci::IndexRotaci(const data::RecordStore &store, const astro::PolohyVsech &polohy)
    : store_(store)
{
    for (const int j : astro::poradiPodleData(astro::zaznamyStore(store))) {
        poradi_.push_back(j + 1);
        const auto &den = polohy.dny[size_t(j)];
        rotace_.push_back(den ? astro::znamaRotace(store.zaznam(j + 1), den->e) : 0);
    }
    if (poradi_.empty())
        return;
    const auto [od, po] = std::minmax_element(rotace_.begin(), rotace_.end());
    prvni_ = *od;
    // Searched from the end of the date order, so this is the rotation of the last record that has
    // one, not the highest number.
    const auto znama = std::find_if(rotace_.rbegin(), rotace_.rend(), [](int r) { return r > 0; });
    posledni_ = znama == rotace_.rend() ? 0 : *znama;
    // One slot more than there are rotations, because a record of the highest one may still open
    // the slot after it.
    zacatky_.assign(size_t(*po - *od + 2), 0);
    for (int i = 1; i <= int(poradi_.size()); ++i) {
        const size_t r = size_t(rotace_[size_t(i - 1)] - prvni_);
        if (zacatky_[r] == 0)
            zacatky_[r] = i;
        // With l0 below 90 the disc already shows longitudes past 0°, which belong to the next
        // rotation, so one record can begin two ranges.
        if (store.zaznam(zaznam(i)).l0 < 90 && zacatky_[r + 1] == 0)
            zacatky_[r + 1] = i;
    }
}

Rozsah IndexRotaci::rozsah(int R) const
{
    if (zacatky_.empty() || R < prvni_ || R - prvni_ >= int(zacatky_.size()) || zacatky_[size_t(R - prvni_)] == 0)
        return {};
    const int od = zacatky_[size_t(R - prvni_)];
    int i = od + 1;
    // The starting record is in without a test. Early records of R + 1 stay in as well, since with
    // l0 from 270 up the disc still shows the end of R. If nothing stops the scan, the range runs
    // to the last record.
    for (; i <= int(poradi_.size()); ++i) {
        const int r = rotace_[size_t(i - 1)];
        if ((r == R + 1 && store_.zaznam(zaznam(i)).l0 <= 269) || r > R + 1)
            break;
    }
    return {od, i - 1};
}

// Keeps a field that straddles 0° in one piece on both maps. Vertices at 350 and 20 from a record
// with l0 = 30 become −10 and 20 on the record's own map, and 350 and 380 on the map of the next
// rotation.
int posunDelky(int L, int R, int rec, int l0)
{
    if (R == rec + 1) {
        if ((L < 90 && l0 > 270) || (L < 180 && l0 < 180))
            return L + 360;
    } else if (R == rec) {
        if (l0 > 270 && L < 90)
            return L + 360;
        if (l0 < 90 && L > 270 && L <= 360)
            return L - 360;
    } else if (R == rec - 1) {
        if (l0 > 270 && L > 180)
            return L - 360;
    }
    return L;
}

ModelMapy pripravMapu(const IndexRotaci &index, const astro::PolohyVsech &polohy, int R, bool sFakulemi)
{
    ModelMapy m;
    m.R = R;
    const Rozsah r = index.rozsah(R);
    const data::RecordStore &store = index.store();
    std::array<Akumulator, nejvicSkupin + 1> acc;
    for (int i = r.od; i <= r.po; ++i) {
        const int k = index.zaznam(i);
        const data::TZaznam &z = store.zaznam(k);
        if (data::jeZvlastni(z))
            continue;
        const auto &den = polohy.dny[size_t(k - 1)];
        if (!den)
            continue;
        // The range may open with a record of R − 1, so the first one that carries R itself is
        // taken.
        if (!m.prvni && z.rotace == R)
            m.prvni = PrvniZaznam {den->datum, z.cas, z.l0};
        const astro::Efemeridy &e = den->e;
        const astro::Orientace o(e);
        const astro::SkupinyZaznamu skupiny = polohy.skupiny(k);
        for (int g = 1; g <= z.pocskupin; ++g) {
            const data::TSkupina &s = z.skupiny(g);
            if (s.cislorot == 0 || s.cislorot > nejvicSkupin)
                continue;
            const astro::Helio &h = skupiny[size_t(g - 1)];
            // Records near a boundary lie in the ranges of two rotations; the passage test puts
            // each appearance on one map only. Faculae have no such test and are shifted instead.
            if (!std::isfinite(h.Lhel) || !std::isfinite(h.bhel) || astro::rotacePruchodu(e, h) != R)
                continue;
            pridejSkupinu(acc[s.cislorot], s, h, o);
        }
        if (!sFakulemi)
            continue;
        for (int f = 1; f <= z.pocfakuli; ++f)
            if (auto fm = fakuleMapy(z.fakule(f), z, o, R))
                m.fakule.push_back(std::move(*fm));
    }
    for (int c = 1; c <= nejvicSkupin; ++c) {
        const Akumulator &a = acc[size_t(c)];
        if (a.skupina.pocet == 0)
            continue;
        SkupinaMapy s;
        s.cislorot = c;
        // The mean of unwrapped longitudes can leave 0..360: 350 and 20 are summed as 350 + 380,
        // the mean 365 becomes 5, and a spot at 368 moves by the same −360 to 8.
        const double L = a.skupina.sumaL / a.skupina.pocet;
        s.L = normalizuj360(L);
        s.b = a.skupina.sumaB / a.skupina.pocet;
        s.odmocniny = a.skupina.odmocniny;
        for (size_t i = 0; i < 2; ++i) {
            const Soucty &p = a.pomocne[i];
            if (p.pocet == 0)
                continue;
            // The spot keeps its place beside the group when the group's mean is brought into 0..360.
            s.pomocne[i] = {true, p.sumaL / p.pocet + (s.L - L), p.sumaB / p.pocet, p.odmocniny};
        }
        m.skupiny.push_back(std::move(s));
    }
    return m;
}

// The pointers lead into m.skupiny, so m must outlive the result and stay unchanged. Groups with
// equal L keep their cislorot order.
std::vector<const SkupinaMapy *> podleDelky(const ModelMapy &m)
{
    std::vector<const SkupinaMapy *> v;
    for (const SkupinaMapy &s : m.skupiny)
        v.push_back(&s);
    std::stable_sort(v.begin(), v.end(), [](const SkupinaMapy *a, const SkupinaMapy *b) { return a->L > b->L; });
    return v;
}

int polomerMapy(const std::vector<double> &odmocniny, int a)
{
    if (odmocniny.empty())
        return 0;
    // Each appearance is cut to whole pixels before averaging. With a = 16, roots 20 and 10 give
    // 192 / 64 = 3 and 96 / 64 = 1, so the radius is 2.
    int suma = 0;
    for (const double q : odmocniny)
        suma += data::zaokrouhli(q * 0.6 * a) / 64;
    return std::max(1, suma / int(odmocniny.size()));  // a small group listed in the table is seen too
}

int polomerPrehledu(const std::vector<double> &odmocniny, int s)
{
    if (odmocniny.empty())
        return 0;
    // With s = 2, roots 20 and 10 give 120 / 16 = 7 and 60 / 16 = 3, so the radius is 5.
    int suma = 0;
    for (const double q : odmocniny)
        suma += data::zaokrouhli(3.0 * s * q) / 16;
    return std::max(1, suma / int(odmocniny.size()));
}

std::array<int, 360> histogramDelek(const IndexRotaci &index, const astro::PolohyVsech &polohy)
{
    std::array<int, 360> h {};
    // polohy must already hold the group positions for all these rotations. A group counts once
    // per rotation however often it was seen, and a mean of 359.6 rounds to 360 and falls into bin
    // 0.
    for (int R = prvniRotaceHistogramu; R <= posledniRotaceHistogramu; ++R)
        for (const SkupinaMapy &s : pripravMapu(index, polohy, R, false).skupiny)
            ++h[size_t(data::zaokrouhli(s.L) % 360)];
    return h;
}

} // namespace maps
