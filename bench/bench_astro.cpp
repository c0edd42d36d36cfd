// Ephemeris of every record and heliographic position of every group of a 20 000-record
// synthetic store: the pass maps, graphs and statistics make over the records.
#include "synth.h"

#include "astro/efemeridy.h"
#include "astro/prevody.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

constexpr int pocet = 20000;

const std::vector<data::TZaznam> &zaznamy()
{
    static const std::vector<data::TZaznam> z = [] {
        std::vector<data::TZaznam> v;
        v.reserve(pocet);
        for (int i = 0; i < pocet; ++i)
            v.push_back(synth::zaznam(i));
        return v;
    }();
    return z;
}

int pocetSkupin(const std::vector<data::TZaznam> &zaznamy)
{
    int n = 0;
    for (const data::TZaznam &z : zaznamy)
        n += z.pocskupin;
    return n;
}

// Date of the record read from its text, as every caller does.
double efemeridyVsech(const std::vector<data::TZaznam> &zaznamy)
{
    double soucet = 0;
    for (const data::TZaznam &z : zaznamy)
        if (const auto e = astro::efemeridyZaznamu(z))
            soucet += e->L0;
    return soucet;
}

double efemeridyASkupiny(const std::vector<data::TZaznam> &zaznamy)
{
    double soucet = 0;
    for (const data::TZaznam &z : zaznamy) {
        const auto e = astro::efemeridyZaznamu(z);
        if (!e)
            continue;
        const astro::Orientace orientace(*e);
        for (int k = 1; k <= z.pocskupin; ++k) {
            const data::TSkupina &s = z.skupiny(k);
            const astro::Helio h = astro::polarnahelio(s.vzd, s.uhel, orientace);
            soucet += h.bhel + h.Lhel;
        }
    }
    return soucet;
}

using Hodiny = std::chrono::steady_clock;

template <typename Pruchod>
void merPruchod(benchmark::State &state, Pruchod pruchod, bool naSkupinu)
{
    const auto &z = zaznamy();
    const int skupin = pocetSkupin(z);
    double sekund = 0;
    for (auto _ : state) {
        const auto t = Hodiny::now();
        benchmark::DoNotOptimize(pruchod(z));
        sekund += std::chrono::duration<double>(Hodiny::now() - t).count();
    }
    const double pruchodSekund = sekund / double(state.iterations());
    state.counters["records"] = double(z.size());
    state.counters["groups"] = skupin;
    state.counters["store_pass_ms"] = pruchodSekund * 1e3;
    state.counters["ns_per_record"] = pruchodSekund / double(z.size()) * 1e9;
    if (naSkupinu)
        state.counters["ns_per_group"] = pruchodSekund / skupin * 1e9;
}

void BM_EphemerisOfEveryRecord(benchmark::State &state)
{
    merPruchod(state, efemeridyVsech, false);
}
BENCHMARK(BM_EphemerisOfEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EphemerisAndEveryGroupConverted(benchmark::State &state)
{
    merPruchod(state, efemeridyASkupiny, true);
}
BENCHMARK(BM_EphemerisAndEveryGroupConverted)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
