/*
 * Puts the records with a readable date in date order and groups them into calendar months or
 * years. rozsahZaznamu takes the sorted positions from poradiPodleData, adds year and month, and
 * cuts off what lies too far from the earliest month; Rozsah then splits those rows into runs on
 * request.
 */
#include "obdobi.h"

#include <algorithm>
#include <limits>

namespace astro {

namespace {

// Only neighbours are compared, so poradi must be in date order or a month would appear twice.
// Rows 1, 1, 3 give {1, 0, 2} and {3, 2, 1}; a month without records gets no entry.
template <typename Radek>
std::vector<Obdobi> rozdel(const std::vector<DatovanyZaznam> &poradi, Radek radek)
{
    std::vector<Obdobi> v;
    for (int i = 0; i < int(poradi.size()); ++i) {
        const int r = radek(poradi[size_t(i)]);
        if (!v.empty() && v.back().radek == r)
            ++v.back().pocet;
        else
            v.push_back({r, i, 1});
    }
    return v;
}

} // namespace

std::vector<Obdobi> Rozsah::mesice() const
{
    return rozdel(poradi, [this](const DatovanyZaznam &d) { return radekMesice(d.rok, d.mesic); });
}

std::vector<Obdobi> Rozsah::roky() const
{
    std::vector<Obdobi> v = rozdel(poradi, [this](const DatovanyZaznam &d) { return d.rok - rok0 + 1; });
    // 2400 months can touch 201 calendar years: with data from July 1800, June 2000 is month row
    // 2400 but year row 201, and is dropped here.
    std::erase_if(v, [](const Obdobi &o) { return o.radek > maxRoku; });
    return v;
}

std::vector<int> poradiPodleData(Zaznamy zaznamy)
{
    std::vector<std::pair<qint32, int>> dny;
    dny.reserve(zaznamy.size());
    for (int i = 0; i < int(zaznamy.size()); ++i)
        if (const qint32 d = zaznamy.den(size_t(i)); d != data::bezData)
            dny.emplace_back(d, i);
    const auto podleData = [](const auto &a, const auto &b) { return a.first < b.first; };
    // Only the day is compared, so the sort must be stable to keep equal dates in store order.
    if (!std::is_sorted(dny.begin(), dny.end(), podleData))
        std::stable_sort(dny.begin(), dny.end(), podleData);
    std::vector<int> poradi;
    poradi.reserve(dny.size());
    for (const auto &d : dny)
        poradi.push_back(d.second);
    return poradi;
}

int mimoPoradi(Zaznamy zaznamy)
{
    int n = 0;
    qint32 predchozi = data::bezData;
    for (const qint32 d : zaznamy.dny())
        if (d != data::bezData) {
            // Compares with the previous readable day, not the latest so far: days 10, 20, 11, 12
            // count 1.
            n += predchozi != data::bezData && d < predchozi;
            predchozi = d;
        }
    return n;
}

std::optional<RozpetiDat> rozpetiDat(Zaznamy zaznamy)
{
    qint32 prvni = std::numeric_limits<qint32>::max();
    qint32 posledni = data::bezData;
    for (const qint32 d : zaznamy.dny())
        if (d != data::bezData) {
            prvni = std::min(prvni, d);
            posledni = std::max(posledni, d);
        }
    if (posledni == data::bezData)
        return std::nullopt;
    return RozpetiDat {QDate::fromJulianDay(prvni), QDate::fromJulianDay(posledni)};
}

Rozsah rozsahZaznamu(Zaznamy zaznamy)
{
    Rozsah r;
    const std::vector<int> poradi = poradiPodleData(zaznamy);
    r.poradi.reserve(poradi.size());
    for (const int i : poradi) {
        const QDate d = QDate::fromJulianDay(zaznamy.den(size_t(i)));
        r.poradi.push_back({i, d.year(), d.month(), d.toJulianDay()});
    }
    r.vynechano = int(zaznamy.size() - poradi.size());
    if (r.poradi.empty())
        return r;
    const DatovanyZaznam &prvni = r.poradi.front();
    r.rok0 = prvni.rok;
    r.mesic0 = prvni.mesic;
    // The rows are sorted, so all after the first one beyond the limit are beyond it too. The
    // earliest record is row 1 and stays, which keeps prvni valid and back() defined after the
    // erase.
    const auto mimo = std::find_if(r.poradi.begin(), r.poradi.end(),
                                   [&r](const DatovanyZaznam &d) { return r.radekMesice(d.rok, d.mesic) > maxMesicu; });
    r.vynechano += int(r.poradi.end() - mimo);
    r.poradi.erase(mimo, r.poradi.end());
    const DatovanyZaznam &posledni = r.poradi.back();
    r.mesicu = r.radekMesice(posledni.rok, posledni.mesic);
    r.dnu = posledni.den - prvni.den;
    return r;
}

} // namespace astro
