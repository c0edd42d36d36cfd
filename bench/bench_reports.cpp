// The month's report files and result pages on the 20 000-record synthetic store with its
// index blocks filled: each writer and each page model with the search of the month's
// records, as the results window and helvarek-export run them, and that search alone.
#include "synth.h"

#include "astro/vypocty.h"
#include "data/recordstore.h"
#include "results/cvzprava.h"
#include "results/sidczprava.h"
#include "results/vlastni.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int pocet = 20000;
// A month in the middle of the store (it spans 1990 to 2063).
const results::Mesic mesic {2026, 6};

const data::RecordStore &store()
{
    static QTemporaryDir dir;
    static data::RecordStore s;
    static const bool pripraven = [] {
        synth::adresar(dir.path(), pocet);
        s.nacti(dir.path(), QDate(2026, 12, 31));
        const data::Vypocty v = astro::vypoctyZaznamu();
        for (int k = 1; k <= s.pocetZaznamu(); ++k)
            s.zaznam(k).souhrn = data::souhrnSHlavickou(v.indexy(s.zaznam(k)), s.zaznam(k));
        return true;
    }();
    Q_UNUSED(pripraven);
    return s;
}

results::Popis popis()
{
    results::Popis p;
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = QStringLiteral("Řádek %1 popisu stanice").arg(i + 1);
    return p;
}

template <typename F>
void mer(benchmark::State &state, F prace)
{
    const data::RecordStore &s = store();
    for (auto _ : state) {
        const results::ZaznamyMesice m = results::zaznamyMesice(s, mesic);
        benchmark::DoNotOptimize(prace(s, m));
    }
    state.counters["records_in_month"] = double(results::zaznamyMesice(s, mesic).vsechny.size());
}

void BM_MonthSearch(benchmark::State &state)
{
    mer(state, [](const auto &, const auto &m) { return m.prvni(); });
}
BENCHMARK(BM_MonthSearch)->Unit(benchmark::kMillisecond);

void BM_OwnResultsFiles(benchmark::State &state)
{
    mer(state, [](const auto &s, const auto &m) { return results::souborVL(s, m).size() + results::souborVLR(s, m).size(); });
}
BENCHMARK(BM_OwnResultsFiles)->Unit(benchmark::kMillisecond);

void BM_SidcReport(benchmark::State &state)
{
    const results::Popis p = popis();
    mer(state, [&](const auto &s, const auto &m) { return results::souborSidc(s, m, p, results::vychoziPozorovatel); });
}
BENCHMARK(BM_SidcReport)->Unit(benchmark::kMillisecond);

void BM_CvReport(benchmark::State &state)
{
    const results::Popis p = popis();
    mer(state, [&](const auto &s, const auto &m) { return results::souborCv(s, m, p); });
}
BENCHMARK(BM_CvReport)->Unit(benchmark::kMillisecond);

void BM_ProtocolPageAndTable(benchmark::State &state)
{
    mer(state, [](const auto &s, const auto &m) {
        return results::stranaProtokolu(s, m).radky.size() + results::protokol(s, m).a[1][0].size();
    });
}
BENCHMARK(BM_ProtocolPageAndTable)->Unit(benchmark::kMillisecond);

void BM_CertificatePage(benchmark::State &state)
{
    mer(state, [](const auto &s, const auto &m) { return results::certifikat(s, m).dny.size(); });
}
BENCHMARK(BM_CertificatePage)->Unit(benchmark::kMillisecond);

void BM_CvGrid(benchmark::State &state)
{
    mer(state, [](const auto &s, const auto &m) { return results::mrizkaCv(s, m)[1][0].size(); });
}
BENCHMARK(BM_CvGrid)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
