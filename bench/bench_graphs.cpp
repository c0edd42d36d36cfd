// The graphs on the 20 000-record synthetic store with its index blocks filled: each daily
// series, one paint of the window at its default size, a scroll by one screen, saving all
// pictures, and the companion's PNG of the graph; the smoothed and asymmetry graphs likewise;
// the daily graph's and the yearly table's printed pages into PDF files.
#include "cil.h"
#include "synth.h"

#include "drawing/png.h"
#include "graphs/obrazkygrafu.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Goals in milliseconds.
[[maybe_unused]] const bool cile = bench::cile({
    {"BM_SharedPass", 10},
    {"BM_DailySeries", 100},
    {"BM_DailyPaint", 100},
    {"BM_DailySaveAll", 1000},
    {"BM_SmoothedSeries", 100},
    {"BM_SmoothedPaint", 100},
    {"BM_AsymmetryRecordsPaint", 100},
    {"BM_SmoothedSaveAll", 1000},
    // The companion's PNG of a picture: its share of a picture command's allowance over info.
    {"BM_DailyPng", 1},
});

const int pocet = bench::pocetZaznamu();
// The window's client area on a 1920 × 1080 screen.
const QSize klient(1900, 930);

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

// The shared pass over the records, built once as the program builds it on load, and its own time.
const astro::PolohyVsech &polohy()
{
    static const astro::PolohyVsech p = astro::polohyZaznamu(zaznamy());
    return p;
}

void BM_SharedPass(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(astro::polohyZaznamu(zaznamy()).helio.data());
}
BENCHMARK(BM_SharedPass)->Unit(benchmark::kMillisecond);

void BM_DailySeries(benchmark::State &state)
{
    const auto rada = graphs::RadaDenni(state.range(0));
    const int U = graphs::jednotkaU(klient.height());
    for (auto _ : state) {
        const graphs::ModelDenni m = graphs::pripravDenni(zaznamy(), polohy(), rada, 2, U);
        benchmark::DoNotOptimize(m.hodnoty.horni.data());
    }
    state.SetLabel(graphs::popisDenni(rada).export_.toStdString());
}
BENCHMARK(BM_DailySeries)->DenseRange(1, graphs::pocetRadDenni)->Unit(benchmark::kMillisecond);

// One paint and a paint one screen further on; the series stay computed, as in the window.
void BM_DailyPaint(benchmark::State &state)
{
    const graphs::RozvrhDenni r = graphs::rozvrhObrazovky(klient.height(), 2);
    const graphs::ModelDenni m = graphs::pripravDenni(zaznamy(), polohy(), graphs::RadaDenni::r, 2, r.U);
    QImage obraz(klient, QImage::Format_RGB32);
    qint64 posun = graphs::pocatecniPosun(m.osa) - state.range(0) * klient.width();
    for (auto _ : state) {
        QPainter p(&obraz);
        graphs::kresliDenniGraf(p, klient, m, r, {graphs::TypZobrazeni::Vsechny, posun, false});
    }
}
BENCHMARK(BM_DailyPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The PNG of the daily graph as helvarek-export graph DIR r writes it (1200 × 800), in bands
// over the process's cores (taskset narrows them).
void BM_DailyPng(benchmark::State &state)
{
    const QSize velikost(1200, 800);
    graphs::StavDenniho s;
    s.posun = graphs::pocatecniPosun(graphs::casovaOsa(zaznamy(), s.D));
    const QImage obraz = graphs::obrazekDenniho(zaznamy(), polohy(), s, velikost);
    qsizetype bajtu = 0;
    for (auto _ : state)
        bajtu = drawing::png::zakoduj(obraz).size();
    state.counters["bytes"] = double(bajtu);
}
BENCHMARK(BM_DailyPng)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DailySaveAll(benchmark::State &state)
{
    QTemporaryDir dir;
    graphs::StavDenniho s;
    s.posun = graphs::pocatecniPosun(graphs::casovaOsa(zaznamy(), 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(graphs::ulozVsechnyDenni(zaznamy(), polohy(), s, klient, dir.path()).nazvy.size());
}
BENCHMARK(BM_DailySaveAll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SmoothedSeries(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(graphs::pripravVyhlazene(zaznamy(), 3).S.S.size());
}
BENCHMARK(BM_SmoothedSeries)->Unit(benchmark::kMillisecond);

void BM_SmoothedPaint(benchmark::State &state)
{
    graphs::ModelVyhlazeny m;
    m.hlavni = graphs::pripravVyhlazene(zaznamy(), 3);
    m.Y0 = m.hlavni.mesicni.Y0;
    graphs::VolbyVyhlazeneho v;
    QImage obraz(klient, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&obraz);
        graphs::kresliVyhlazenyGraf(p, klient, graphs::faktorObrazovky(klient.height()), m, v);
    }
}
BENCHMARK(BM_SmoothedPaint)->Unit(benchmark::kMillisecond);

void BM_AsymmetryRecordsPaint(benchmark::State &state)
{
    const auto m = graphs::pripravAsymetrii(zaznamy(), 1, graphs::TypAsymetrie::Zaznamovy, graphs::FormaAsymetrie::Podilova, {}, {});
    QImage obraz(klient, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&obraz);
        graphs::kresliAsymetrii(p, klient, m, {4, state.range(0), false});
    }
}
BENCHMARK(BM_AsymmetryRecordsPaint)->Arg(0)->Arg(pocet)->Unit(benchmark::kMillisecond);

void BM_SmoothedSaveAll(benchmark::State &state)
{
    QTemporaryDir dir;
    graphs::VolbyVyhlazeneho v;
    for (auto _ : state)
        benchmark::DoNotOptimize(graphs::ulozVsechnyVyhlazene(zaznamy(), {}, v, klient, dir.path()).nazvy.size());
}
BENCHMARK(BM_SmoothedSaveAll)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

namespace {

// Printed pages into a PDF file, A4 landscape at the resolution of printed pages, as "Tisk"
// and helvarek-export graph|table --out page.pdf write them; goal under 200 ms each.
template <typename Kresli>
void doPdf(benchmark::State &state, Kresli kresli)
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("strana.pdf"));
    for (auto _ : state) {
        QPdfWriter pdf(cesta);
        pdf.setResolution(graphs::rozliseniTisku);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        QPainter p(&pdf);
        kresli(p, QSize(pdf.width(), pdf.height()));
        p.end();
    }
    state.counters["bytes"] = double(QFileInfo(cesta).size());
}

// The daily graph's page at the end of the store, the page's series computed for its U
// inside the loop as a print computes them.
void BM_DailyPagePdf(benchmark::State &state)
{
    graphs::StavDenniho s;
    s.rada = graphs::RadaDenni::r;
    s.posun = graphs::pocatecniPosun(graphs::casovaOsa(zaznamy(), s.D));
    doPdf(state, [&](QPainter &p, QSize st) { graphs::kresliStranuDenniho(p, st, zaznamy(), polohy(), s); });
}
BENCHMARK(BM_DailyPagePdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_YearlyTablePagePdf(benchmark::State &state)
{
    doPdf(state, [](QPainter &p, QSize st) {
        graphs::kresliTabulku(p, graphs::stranaTabulky(2024, 8), graphs::meritkoTisku(st), 0);
    });
}
BENCHMARK(BM_YearlyTablePagePdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
