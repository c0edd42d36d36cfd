#include "obdobi.h"

#include <algorithm>

namespace astro {

namespace {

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
    std::erase_if(v, [](const Obdobi &o) { return o.radek > maxRoku; });
    return v;
}

Rozsah rozsahZaznamu(Zaznamy zaznamy)
{
    Rozsah r;
    r.poradi.reserve(zaznamy.size());
    for (int i = 0; i < int(zaznamy.size()); ++i) {
        if (const auto d = data::ctiDatum(zaznamy[size_t(i)].datum.bytes()))
            r.poradi.push_back({i, d->year(), d->month(), d->toJulianDay()});
        else
            ++r.vynechano;
    }
    // The store keeps its records sorted, but not always (two records are never exchanged,
    // and an unreadable date stops the sort): the passes never rely on it.
    const auto podleData = [](const DatovanyZaznam &a, const DatovanyZaznam &b) { return a.den < b.den; };
    if (!std::is_sorted(r.poradi.begin(), r.poradi.end(), podleData))
        std::stable_sort(r.poradi.begin(), r.poradi.end(), podleData);
    if (r.poradi.empty())
        return r;
    const DatovanyZaznam &prvni = r.poradi.front();
    r.rok0 = prvni.rok;
    r.mesic0 = prvni.mesic;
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
