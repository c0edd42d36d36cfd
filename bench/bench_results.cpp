// The monthly statistics on the 20 000-record synthetic store with its index blocks filled,
// every 15th record special and every 7th with group 1 typed "s" or "j": views 5 and 6
// filled, both asymmetry tables built, and one paint of the grid filling a 1920 x 1080 window.
#include "cil.h"
#include "synth.h"

#include "astro/vypocty.h"
#include "astro/asymetrie.h"
#include "results/mrizka.h"
#include "results/statistika.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Goals in milliseconds.
[[maybe_unused]] const bool cile = bench::cile({
    {"BM_MeasuredView", 100},
    {"BM_SmoothedView", 100},
    {"BM_AsymmetryTables", 100},
    {"BM_PaintFullGrid", 100},
});

const int pocet = bench::pocetZaznamu();

// Built once on the first call and never changed afterwards, so the pointer that vse() hands out
// stays valid for the rest of the run.
const std::vector<data::TZaznam> &zaznamy()
{
    static const std::vector<data::TZaznam> v = [] {
        const data::Vypocty vypocty = astro::vypoctyZaznamu();
        std::vector<data::TZaznam> z;
        z.reserve(pocet);
        for (int i = 0; i < pocet; ++i) {
            data::TZaznam r = synth::zaznam(i);
            // Picks i = 3, 10, 17 and so on, skipping records without a group. The step of 7 is
            // odd, so the parity of i alternates: 3 gets uhelSever, 10 gets uhelJih.
            if (i % 7 == 3 && r.pocskupin >= 1) {
                r.skupiny(1).uhel = quint16(i % 2 ? data::uhelSever : data::uhelJih);
                r.skupiny(1).vzd = quint16(data::vzdPolokoule);
            }
            // Picks i = 5, 20, 35 and so on, independently of the test above; i = 80 satisfies
            // both remainders.
            if (i % 15 == 5)
                r.zvlastni.setBytes(data::znackaZvlastni());
            // Must follow the changes above, so that the ephemerides and then the index block are
            // computed from the record as it will be stored.
            vypocty.efemeridy(r);
            r.souhrn = data::souhrnSHlavickou(vypocty.indexy(r), r);
            z.push_back(r);
        }
        return z;
    }();
    return v;
}

results::Zaznamy vse()
{
    return {zaznamy().data(), zaznamy().size()};
}

void BM_MeasuredView(benchmark::State &state)
{
    // The benchmark argument is cast straight to the enum, so the Arg values at the registration
    // must be valid Oblast values.
    const auto oblast = results::Oblast(state.range(0));
    int radku = 0;
    for (auto _ : state) {
        const results::Statistika s = results::namerenaStatistika(vse(), oblast);
        radku = s.tabulka.radku;
        benchmark::DoNotOptimize(s.tabulka.bunky.data());
    }
    // Taken from the last iteration; the input is the same each time.
    state.counters["rows"] = radku;
}
BENCHMARK(BM_MeasuredView)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SmoothedView(benchmark::State &state)
{
    const auto oblast = results::Oblast(state.range(0));
    for (auto _ : state) {
        const results::Statistika s = results::vyhlazenaStatistika(vse(), oblast);
        benchmark::DoNotOptimize(s.tabulka.bunky.data());
    }
}
BENCHMARK(BM_SmoothedView)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AsymmetryTables(benchmark::State &state)
{
    // The first call of vse() falls inside the loop, so if this benchmark runs alone, its first
    // iteration also builds the records.
    for (auto _ : state) {
        const astro::TabulkyAsymetrie t = astro::spoctiAsymetrii(vse());
        benchmark::DoNotOptimize(t.asymetrieMesicni.data());
    }
}
BENCHMARK(BM_AsymmetryTables)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaintFullGrid(benchmark::State &state)
{
    const results::Tabulka t = results::namerenaStatistika(vse(), results::Oblast::Celkova).tabulka;
    const results::RozmeryMrizky r {55, 16, results::pismoMrizky(12)};
    // One row of the height is set aside and counted again in the cells below: at a row height of
    // 16, 1080 / 16 gives 67, so radku is 66 and 67 rows are counted.
    const int radku = 1080 / r.vyskaRadku - 1;
    // The width follows from the columns, so the whole width of the table is painted.
    QImage obraz(t.sloupcu * r.sirkaSloupce, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&obraz);
        results::kresliMrizku(p, t, r, 400, radku);
    }
    state.counters["cells"] = (radku + 1) * t.sloupcu;
}
BENCHMARK(BM_PaintFullGrid)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
