// The disk drawing: one paint of a full day (40 groups with both auxiliary spots and ovals,
// 40 facular fields) into an 800-wide image, both facular measurements included; and the
// pass that recomputes the indices and facular areas of the 20 000-record synthetic store.
#include "synth.h"

#include "data/recordstore.h"
#include "drawing/geometrie.h"
#include "drawing/prepocet.h"
#include "drawing/zakres.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int pocet = 20000;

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

void BM_RecomputeAllRecords(benchmark::State &state)
{
    QTemporaryDir dir;
    synth::adresar(dir.path(), pocet);
    data::RecordStore store;
    store.nacti(dir.path(), QDate(2026, 12, 31));
    store.vyberZaznam(store.pocetZaznamu());
    int hlaseni = 0;
    for (auto _ : state)
        drawing::prepocitejZaznamy(store, {}, [&](int, int) { ++hlaseni; });
    state.counters["records"] = store.pocetZaznamu();
    state.counters["progress_calls"] = double(hlaseni) / double(state.iterations());
}
BENCHMARK(BM_RecomputeAllRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts need it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
