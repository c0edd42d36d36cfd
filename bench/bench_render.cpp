// The disk drawing: one paint of a full day (40 groups with both auxiliary spots and ovals,
// 40 large facular fields) into an 800-wide image, both facular measurements included; and
// key P, the pass that recomputes the indices and facular areas of every record: on the
// realistic store of 20 000 records and on large random fields at 20 000 and 200 000,
// printed beside the one-thread whole-raster pass of the same run and the goal; the facular
// measurement alone per record; and the full day's printed page into a PDF.
#include "cil.h"
#include "synth.h"

#include "astro/vypocty.h"
#include "data/jadra.h"
#include "data/recordstore.h"
#include "drawing/fakule.h"
#include "drawing/geometrie.h"
#include "drawing/obrazokna.h"
#include "drawing/prepocet.h"
#include "drawing/serie.h"
#include "drawing/zakres.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Goals in milliseconds.
[[maybe_unused]] const bool cile = bench::cile({
    {"BM_PaintFullDay", 100},
});

const int pocet = bench::pocetZaznamu();

// Groups and facular fields gathered from the synthetic records until every slot is used.
data::TZaznam plnyDen()
{
    data::TZaznam z = synth::zaznam(0, 1, synth::Druh::NahodnaPole);
    int skupin = 0, fakuli = 0;
    for (int i = 1; skupin < data::maxSlotu || fakuli < data::maxSlotu; ++i) {
        const data::TZaznam d = synth::zaznam(i, 1, synth::Druh::NahodnaPole);
        for (int k = 1; k <= d.pocskupin && skupin < data::maxSlotu; ++k) {
            data::TSkupina s = d.skupiny(k);
            const int stupne = s.uhel / 10;
            const int mm = s.vzd / 10;
            s.pomocna1 = data::zakodujVrchol((stupne + 3) % 360, mm);
            s.plocha1 = quint16(s.plocha / 3);
            s.pomocna2 = data::zakodujVrchol((stupne + 357) % 360, mm);
            s.plocha2 = quint16(s.plocha / 5);
            z.skupiny(++skupin) = s;
        }
        for (int k = 1; k <= d.pocfakuli && fakuli < data::maxSlotu; ++k)
            z.fakule(++fakuli) = d.fakule(k);
    }
    z.pocskupin = skupin;
    z.pocfakuli = fakuli;
    return z;
}

void BM_PaintFullDay(benchmark::State &state)
{
    const data::TZaznam z = plnyDen();
    drawing::VolbyKresby v;
    v.meritko = drawing::meritko(800, false);
    QImage obraz(800, 700, QImage::Format_RGB32);
    int plocha = 0;
    for (auto _ : state) {
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        plocha = drawing::kresliZakres(p, z, v).plochaFakuli;
        benchmark::DoNotOptimize(plocha);
    }
    state.counters["groups"] = int(z.pocskupin);
    state.counters["facular_fields"] = int(z.pocfakuli);
    state.counters["facular_area"] = plocha;
}
BENCHMARK(BM_PaintFullDay)->Unit(benchmark::kMillisecond)->UseRealTime();

// The printed page of the full day into a PDF file (A4 portrait at 300 dpi), as "Tisk" and
// helvarek-export render --out day.pdf write it; goal under 200 ms.
void BM_PrintFullDayPdf(benchmark::State &state)
{
    const data::TZaznam z = plnyDen();
    drawing::VolbyKresby v;
    v.meritko = drawing::meritko(800, false);
    v.tisk = true;
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("den.pdf"));
    for (auto _ : state) {
        QPdfWriter pdf(cesta);
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&pdf);
        drawing::kresliStranu(p, z, v, QSize(800 + drawing::orezVpravo, 700), QSize(pdf.width(), pdf.height()));
        p.end();
    }
    state.counters["bytes"] = double(QFile(cesta).size());
}
BENCHMARK(BM_PrintFullDayPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

using Hodiny = std::chrono::steady_clock;

// The pass as it was first written, the baseline of the same run: one thread, indices and
// then the whole measured square of one raster counted and cleared for every record.
double jednimVlaknem(data::RecordStore &store)
{
    const auto t = Hodiny::now();
    QImage rastr = drawing::rastrFakuli();
    const auto indexy = astro::vypoctyZaznamu().indexy;
    int soucet = 0;
    for (int k = 1; k <= store.pocetZaznamu(); ++k) {
        const data::TZaznam &z = store.zaznam(k);
        benchmark::DoNotOptimize(data::souhrnSHlavickou(indexy(z), z));
        if (z.pocfakuli > 0) {
            drawing::kresliFakule(nullptr, rastr, z, {});
            soucet += drawing::spoctiBodyFakuli(rastr, 530);
        }
    }
    benchmark::DoNotOptimize(soucet);
    return std::chrono::duration<double>(Hodiny::now() - t).count();
}

// Key P over n records of the given kind; with the baseline when srovnat is set.
void merPrepocet(benchmark::State &state, synth::Druh druh, double cilMs)
{
    const int n = int(state.range(0));
    const bool srovnat = state.range(1) != 0;
    QTemporaryDir dir;
    {
        QFile f(dir.path() + QStringLiteral("/datax.dat"));
        f.open(QIODevice::WriteOnly);
        f.write(synth::datax(n, 1, druh));
    }
    data::RecordStore store;
    store.nacti(dir.path(), QDate(2026, 12, 31), {.zaloha = false});
    store.vyberZaznam(store.pocetZaznamu());
    int hlaseni = 0;
    double sekund = 0, zaklad = 0;
    for (auto _ : state) {
        const auto t = Hodiny::now();
        drawing::prepocitejZaznamy(store, {}, [&](int, int) { ++hlaseni; });
        sekund += std::chrono::duration<double>(Hodiny::now() - t).count();
        if (srovnat)
            zaklad += jednimVlaknem(store);
    }
    const double it = double(state.iterations());
    state.counters["records"] = store.pocetZaznamu();
    state.counters["cores"] = data::pocetJader();
    state.counters["progress_calls"] = double(hlaseni) / it;
    state.counters["pass_ms"] = sekund / it * 1e3;
    state.counters["goal_ms"] = cilMs;
    state.counters["ratio_to_goal"] = sekund / it * 1e3 / cilMs;
    if (srovnat) {
        state.counters["baseline_ms"] = zaklad / it * 1e3;
        state.counters["ratio"] = sekund / zaklad;
    }
}

void BM_RecomputeRealistic(benchmark::State &state)
{
    merPrepocet(state, synth::Druh::Realny, 150);
}
BENCHMARK(BM_RecomputeRealistic)->Args({pocet, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_RecomputeLargeRandomFields(benchmark::State &state)
{
    // 4 s at 200 000 records, in proportion for fewer.
    merPrepocet(state, synth::Druh::NahodnaPole, 4000.0 * double(state.range(0)) / 200000);
}
BENCHMARK(BM_RecomputeLargeRandomFields)
    ->Args({pocet, 1})
    ->Args({10 * pocet, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);


// The facular measurement of key P alone, one thread, in microseconds per record over 2 000
// records of each kind (the areas summed, so that a change in any shows). The goal is key P's
// own per record and core: 4 s for 200 000 records with large random fields on two cores,
// 150 ms for 20 000 realistic ones, the whole pass included.
void BM_FacularAreaPerRecord(benchmark::State &state, synth::Druh druh, double cilUs)
{
    std::vector<data::TZaznam> zaznamy;
    for (int i = 0; i < 2000; ++i)
        zaznamy.push_back(synth::zaznam(i, 1, druh));
    drawing::MereniFakuli mereni;
    qint64 soucet = 0;
    double sekund = 0;
    for (auto _ : state) {
        const auto t = Hodiny::now();
        soucet = 0;
        for (const data::TZaznam &z : zaznamy)
            soucet += mereni.zmer(z, {});
        benchmark::DoNotOptimize(soucet);
        sekund += std::chrono::duration<double>(Hodiny::now() - t).count();
    }
    const double us = sekund / double(state.iterations()) / double(zaznamy.size()) * 1e6;
    state.counters["us_per_record"] = us;
    state.counters["goal_us"] = cilUs;
    state.counters["ratio_to_goal"] = us / cilUs;
    state.counters["area_sum"] = double(soucet);
}
BENCHMARK_CAPTURE(BM_FacularAreaPerRecord, LargeRandomFields, synth::Druh::NahodnaPole, 4e6 * 2 / 200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FacularAreaPerRecord, Realistic, synth::Druh::Realny, 150e3 * 2 / 20000)->Unit(benchmark::kMillisecond);

} // namespace
