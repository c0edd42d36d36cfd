// The month's report files and result pages on the 20 000-record synthetic store with its
// index blocks filled: each writer and each page model with the search of the month's
// records, as the results window and helvarek-export run them, that search alone, and one
// paint of each page at the window's size.
#include "cil.h"
#include "synth.h"

#include "astro/vypocty.h"
#include "data/recordstore.h"
#include "results/cvzprava.h"
#include "results/sidczprava.h"
#include "results/strany.h"
#include "results/vlastni.h"

#include <QImage>
#include <QPainter>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Goals in milliseconds.
[[maybe_unused]] const bool cile = bench::cile({
    {"BM_MonthSearch", 10},
    {"BM_OwnResultsFiles", 100},
    {"BM_SidcReport", 100},
    {"BM_CvReport", 100},
    {"BM_ProtocolPageAndTable", 200},
    {"BM_CertificatePage", 200},
    {"BM_CvGrid", 100},
    {"BM_PaintProtocolPage", 100},
    {"BM_PaintCertificate", 100},
});

const int pocet = bench::pocetZaznamu();
// A month in the middle of the store (it spans 1990 to 2063).
const results::Mesic mesic {2026, 6};

// Shared by every benchmark here and built on the first call. The three statics are initialized in
// the order written, and the lambda uses the first two, so it has to stay last. Callers get a
// const reference, which keeps one benchmark from altering the data of the next.
const data::RecordStore &store()
{
    static QTemporaryDir dir;
    static data::RecordStore s;
    static const bool pripraven = [] {
        // The files must be written before nacti reads the same directory.
        synth::adresar(dir.path(), pocet);
        s.nacti(dir.path(), QDate(2026, 12, 31));
        const data::Vypocty v = astro::vypoctyZaznamu();
        // Records are numbered from 1 to pocetZaznamu() inclusive. Each index block is computed
        // from its own record and stored back in it, so the benchmarks start with the blocks
        // already filled.
        for (int k = 1; k <= s.pocetZaznamu(); ++k)
            s.zaznam(k).souhrn = data::souhrnSHlavickou(v.indexy(s.zaznam(k)), s.zaznam(k));
        // The value carries nothing; it gives the static an initializer, and that is what makes
        // the filling run exactly once.
        return true;
    }();
    Q_UNUSED(pripraven);
    return s;
}

// Fills every line of the station description with distinct, non-empty text, numbered from 1
// although the index starts at 0.
results::Popis popis()
{
    results::Popis p;
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = QStringLiteral("Řádek %1 popisu stanice").arg(i + 1);
    return p;
}

// Times prace together with the search for the month's records, which is repeated in each
// iteration. prace receives the store and the found records and must return a value that depends
// on its work, because that value is what keeps the work from being optimized away.
template <typename F>
void mer(benchmark::State &state, F prace)
{
    // Taken before the loop, so whichever benchmark runs first does not count the building of the
    // store.
    const data::RecordStore &s = store();
    for (auto _ : state) {
        const results::ZaznamyMesice m = results::zaznamyMesice(s, mesic);
        benchmark::DoNotOptimize(prace(s, m));
    }
    // This further search runs after the loop and does not enter the measured time.
    state.counters["records_in_month"] = double(results::zaznamyMesice(s, mesic).vsechny.size());
}

void BM_MonthSearch(benchmark::State &state)
{
    // Does next to nothing beyond the search, so its figure shows how much of the other month
    // benchmarks is searching.
    mer(state, [](const auto &, const auto &m) { return m.prvni(); });
}
BENCHMARK(BM_MonthSearch)->Unit(benchmark::kMillisecond);

void BM_OwnResultsFiles(benchmark::State &state)
{
    // Adding the two sizes makes the result depend on both files, so one figure covers the pair.
    mer(state, [](const auto &s, const auto &m) { return results::souborVL(s, m).size() + results::souborVLR(s, m).size(); });
}
BENCHMARK(BM_OwnResultsFiles)->Unit(benchmark::kMillisecond);

void BM_SidcReport(benchmark::State &state)
{
    // Prepared outside the loop and captured by reference, so building the description is not
    // measured.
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
        // The page model and the table are both built in each iteration; the row count and the
        // size of one cell's text only tie the result to both.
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

const results::Pristroj pristroj = {QStringLiteral("Hvězdárna"), QStringLiteral("Refraktor"), QStringLiteral("80"),
                                    QStringLiteral("18"), QStringLiteral("1350"), QStringLiteral("Observatory")};

// Times the clearing, the painter's setup and kresli itself. The caller builds the page model
// beforehand, so the figure holds painting alone.
template <typename F>
void malujStranu(benchmark::State &state, QSize velikost, F kresli)
{
    QImage obraz(velikost, QImage::Format_RGB32);
    for (auto _ : state) {
        // Each pass starts from blank paper; otherwise smoothed edges would be blended over the
        // previous pass and the iterations would differ.
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        kresli(p);
    }
}

void BM_PaintProtocolPage(benchmark::State &state)
{
    // The search and the page model stay outside the timed part, unlike in the benchmarks that go
    // through mer.
    const results::StranaProtokolu s = results::stranaProtokolu(store(), results::zaznamyMesice(store(), mesic));
    malujStranu(state, QSize(1900, 900), [&](QPainter &p) { results::kresliProtokol(p, s, pristroj, 12, 1900); });
}
BENCHMARK(BM_PaintProtocolPage)->Unit(benchmark::kMillisecond);

void BM_PaintCertificate(benchmark::State &state)
{
    const results::Certifikat c = results::certifikat(store(), results::zaznamyMesice(store(), mesic));
    malujStranu(state, QSize(1900, 900), [&](QPainter &p) { results::kresliCertifikat(p, c, pristroj, 1, 0); });
}
BENCHMARK(BM_PaintCertificate)->Unit(benchmark::kMillisecond);

} // namespace
