// The ephemeris of every record and the heliographic position of every group of the
// 20 000-record realistic synthetic store: the pass maps, graphs and statistics make over the
// records. The shared pass (each date read once, spread over the cores) is printed beside
// the record-by-record pass of the same run, its baseline.
#include "cil.h"
#include "synth.h"

#include "astro/efemeridy.h"
#include "astro/prevody.h"
#include "astro/pruchod.h"
#include "data/jadra.h"
#include "data/recordstore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace {

// Goals in milliseconds.
[[maybe_unused]] const bool cile = bench::cile({
    {"BM_EphemerisOfEveryRecord", 10},
});

const int pocet = bench::pocetZaznamu();
constexpr double cilMs = 10;

const data::RecordStore &store()
{
    static QTemporaryDir dir;
    static data::RecordStore s;
    static const bool nacteno = [] {
        QFile f(dir.path() + QStringLiteral("/datax.dat"));
        f.open(QIODevice::WriteOnly);
        f.write(synth::datax(pocet));
        f.close();
        s.nacti(dir.path(), QDate(2026, 12, 31), {.zaloha = false});
        return true;
    }();
    Q_UNUSED(nacteno);
    return s;
}

int pocetSkupin(const data::RecordStore &s)
{
    int n = 0;
    for (int k = 1; k <= s.pocetZaznamu(); ++k)
        n += s.zaznam(k).pocskupin;
    return n;
}

// Record by record, the date read from its text as every caller did.
double zaznamPoZaznamu(const data::RecordStore &s, bool skupiny)
{
    double soucet = 0;
    for (int k = 1; k <= s.pocetZaznamu(); ++k) {
        const data::TZaznam &z = s.zaznam(k);
        const auto e = astro::efemeridyZaznamu(z);
        if (!e)
            continue;
        soucet += e->L0;
        if (!skupiny)
            continue;
        const astro::Orientace orientace(*e);
        for (int g = 1; g <= z.pocskupin; ++g) {
            const astro::Helio h = astro::polarnahelio(z.skupiny(g).vzd, z.skupiny(g).uhel, orientace);
            soucet += h.bhel + h.Lhel;
        }
    }
    return soucet;
}

using Hodiny = std::chrono::steady_clock;

template <typename Pruchod>
double cas(Pruchod &&pruchod)
{
    const auto t = Hodiny::now();
    benchmark::DoNotOptimize(pruchod());
    return std::chrono::duration<double>(Hodiny::now() - t).count();
}

void BM_EphemerisOfEveryRecord(benchmark::State &state)
{
    const auto &s = store();
    double sekund = 0;
    for (auto _ : state)
        sekund += cas([&] { return zaznamPoZaznamu(s, false); });
    state.counters["records"] = s.pocetZaznamu();
    state.counters["store_pass_ms"] = sekund / double(state.iterations()) * 1e3;
}
BENCHMARK(BM_EphemerisOfEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EphemerisAndEveryGroup(benchmark::State &state)
{
    const auto &s = store();
    double sekund = 0, zaklad = 0;
    for (auto _ : state) {
        sekund += cas([&] { return astro::polohyVsech(s).helio.size(); });
        zaklad += cas([&] { return zaznamPoZaznamu(s, true); });
    }
    const double it = double(state.iterations());
    state.counters["records"] = s.pocetZaznamu();
    state.counters["groups"] = pocetSkupin(s);
    state.counters["cores"] = data::pocetJader();
    state.counters["pass_ms"] = sekund / it * 1e3;
    state.counters["baseline_ms"] = zaklad / it * 1e3;
    state.counters["ratio"] = sekund / zaklad;
    state.counters["ratio_to_goal"] = sekund / it * 1e3 / cilMs;
}
BENCHMARK(BM_EphemerisAndEveryGroup)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 30° band of longitude of every group, as the positions table counts them, on one thread:
// from the axis of each record's day and the tables of stored angles, beside the band of
// polarnahelio's longitude of the same groups (its baseline); the counts must agree. The goal
// is that of the shared pass.
std::array<int, 7> pasmaSkupin(const data::RecordStore &s, bool rychle)
{
    std::array<int, 7> pocty {};
    const data::Zaznamy z = s.zaznamy();
    for (size_t i = 0; i < z.size(); ++i) {
        const auto datum = z.datum(i);
        if (!datum)
            continue;
        const astro::OsaSlunce osa = astro::osaSlunce(*datum, z[i].cas);
        const astro::PasmaDelky pasma(osa);
        const astro::Orientace orientace(osa.B0, osa.P, 0);
        for (int g = 1; g <= z[i].pocskupin; ++g) {
            const data::TSkupina &sk = z[i].skupiny(g);
            ++pocty[size_t(1 + (rychle ? pasma.pasmo(sk.vzd, sk.uhel)
                                       : astro::pasmoDelky(astro::polarnahelio(sk.vzd, sk.uhel, orientace).lhel)))];
        }
    }
    return pocty;
}

void BM_LongitudeBandOfEveryGroup(benchmark::State &state)
{
    const auto &s = store();
    double sekund = 0, zaklad = 0;
    bool shoda = true;
    for (auto _ : state) {
        std::array<int, 7> a, b;
        sekund += cas([&] { return a = pasmaSkupin(s, true); });
        zaklad += cas([&] { return b = pasmaSkupin(s, false); });
        shoda = shoda && a == b;
    }
    if (!shoda)
        state.SkipWithError("the bands differ from polarnahelio's");
    const double it = double(state.iterations());
    state.counters["groups"] = pocetSkupin(s);
    state.counters["bands_ms"] = sekund / it * 1e3;
    state.counters["baseline_ms"] = zaklad / it * 1e3;
    state.counters["ratio"] = sekund / zaklad;
    state.counters["goal_ms"] = cilMs;
    state.counters["ratio_to_goal"] = sekund / it * 1e3 / cilMs;
}
BENCHMARK(BM_LongitudeBandOfEveryGroup)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

