// Synoptic maps on the 20 000-record synthetic store with its ephemeris fields filled:
// opening (rotation list and index), preparing and painting one rotation map, the long and
// the tall map, the histogram; the corona load of 60 yearly files against a plain read of
// the same bytes; the magnetosphere layer of one rotation from 39 day files.
#include "cil.h"
#include "synth.h"

#include "astro/pruchod.h"
#include "astro/vypocty.h"
#include "data/korona.h"
#include "data/recordstore.h"
#include "maps/kresbamapy.h"
#include "maps/mapa.h"
#include "maps/pohledmapy.h"
#include "maps/vrstvy.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

namespace {

// Goals in milliseconds.
[[maybe_unused]] const bool cile = bench::cile({
    {"BM_SharedPass", 10},
    {"BM_OpenRotationList", 100},
    {"BM_RotationMapPrepare", 100},
    {"BM_RotationMapPaint", 100},
    {"BM_LongMapPrepareAndPaint", 100},
    {"BM_LongMapPaint", 100},
    {"BM_TallMapPrepareAndPaint", 100},
    {"BM_TallMapPaint", 100},
    {"BM_Histogram", 100},
    {"BM_CoronaLoad60Files", 100},
    {"BM_CoronaPlainRead", 100},
    {"BM_MagnetosphereLayerFirstTime", 100},
    {"BM_MagnetosphereLayerPaint", 100},
});

const int pocet = bench::pocetZaznamu();
// Size in pixels of the pictures painted below, and the size the histogram's scale is derived
// from; paint times are comparable only while it stays the same.
const QSize okno(1900, 950);

// The constructor's steps build on one another: write the folder, load it, fill the ephemeris
// fields, then make the shared pass from the loaded records. polohy belongs to the store as it
// stood at that moment, so records changed later would no longer match it.
struct Data {
    QTemporaryDir dir;
    data::RecordStore store;
    astro::PolohyVsech polohy;  // the shared pass, built once as the program builds it on load
    int R = 0;

    Data()
    {
        synth::adresar(dir.path(), pocet);
        store.nacti(dir.path(), QDate(2026, 12, 31));
        const data::Vypocty v = astro::vypoctyZaznamu();
        // Records are numbered from 1, so the loop includes pocetZaznamu() itself. The fields are
        // filled in the loaded store; the constructor does not save them.
        for (int k = 1; k <= store.pocetZaznamu(); ++k)
            v.efemeridy(store.zaznam(k));
        polohy = astro::polohyVsech(store);
        // For 20 000 records this is record 10 000. A store of one record would ask for number 0,
        // so at least two are needed.
        R = store.zaznam(store.pocetZaznamu() / 2).rotace;
    }
};

// One instance serves all the map benchmarks and is handed out non-const; a benchmark that altered
// it would change what the later ones measure.
Data &data()
{
    static Data d;
    return d;
}

// Its own time, for the maps below that read it.
void BM_SharedPass(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(astro::polohyVsech(data().store).helio.data());
}
// The pass is spread over the cores, so the wall clock is used: processor time of the calling
// thread would miss the work done by the others.
BENCHMARK(BM_SharedPass)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenRotationList(benchmark::State &state)
{
    Data &d = data();
    size_t n = 0;
    for (auto _ : state) {
        const auto s = maps::seznamRotaci(d.store);
        // List and index are both built anew in each iteration, as on opening; the lookup of d.R
        // gives the index a result that is used.
        const maps::IndexRotaci index(d.store, d.polohy);
        n = s.size();
        benchmark::DoNotOptimize(index.rozsah(d.R));
    }
    state.counters["rotations"] = double(n);
}
BENCHMARK(BM_OpenRotationList)->Unit(benchmark::kMillisecond)->UseRealTime();

// A view filled once; each iteration paints it as the window does.
void malujPohled(benchmark::State &state, maps::Rozlozeni r, bool pripravit)
{
    Data &d = data();
    static const data::KoronaData zadna;
    maps::PohledMapy pohled(d.store, d.polohy, zadna, d.dir.path());
    pohled.nastaveni.R = d.R;
    pohled.nastaveni.rozlozeni = r;
    // This first filling is outside the time and gives the paint-only runs something to draw. With
    // pripravit the loop fills the view again before each paint, so those runs time both steps.
    pohled.naplnit();
    QImage obr(okno, QImage::Format_RGB32);
    for (auto _ : state) {
        if (pripravit)
            pohled.naplnit();
        // The painter lives for one iteration, so starting and ending it on the image counts as
        // part of the paint.
        QPainter p(&obr);
        pohled.kresli(p, {okno});
    }
}

void BM_RotationMapPrepare(benchmark::State &state)
{
    Data &d = data();
    // The index is made once, so the time is that of preparing one rotation's map from it.
    const maps::IndexRotaci index(d.store, d.polohy);
    size_t skupin = 0;
    for (auto _ : state)
        skupin = maps::pripravMapu(index, d.polohy, d.R).skupiny.size();
    state.counters["groups"] = double(skupin);
}
BENCHMARK(BM_RotationMapPrepare)->Unit(benchmark::kMillisecond)->UseRealTime();

// The flag chooses what is timed: false paints a view already filled, true fills it each time as
// well. For the long and the tall map the difference between the two runs is the cost of filling.
void BM_RotationMapPaint(benchmark::State &state) { malujPohled(state, maps::Rozlozeni::Otocka, false); }
BENCHMARK(BM_RotationMapPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_LongMapPrepareAndPaint(benchmark::State &state) { malujPohled(state, maps::Rozlozeni::Dlouha, true); }
BENCHMARK(BM_LongMapPrepareAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_LongMapPaint(benchmark::State &state) { malujPohled(state, maps::Rozlozeni::Dlouha, false); }
BENCHMARK(BM_LongMapPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_TallMapPrepareAndPaint(benchmark::State &state) { malujPohled(state, maps::Rozlozeni::Vysoka, true); }
BENCHMARK(BM_TallMapPrepareAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_TallMapPaint(benchmark::State &state) { malujPohled(state, maps::Rozlozeni::Vysoka, false); }
BENCHMARK(BM_TallMapPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Histogram(benchmark::State &state)
{
    Data &d = data();
    const maps::IndexRotaci index(d.store, d.polohy);
    QImage obr(okno, QImage::Format_RGB32);
    for (auto _ : state) {
        const auto h = maps::histogramDelek(index, d.polohy);
        QPainter p(&obr);
        maps::kresliHistogram(p, h, maps::meritkoMapy(okno));
    }
}
BENCHMARK(BM_Histogram)->Unit(benchmark::kMillisecond)->UseRealTime();

// 60 yearly corona files from 1940, one line of 80 fields a day.
struct Korona {
    QTemporaryDir dir;
    qint64 bajtu = 0;
    Korona()
    {
        // QFile does not create folders, so KoronaX must exist before the first yearly file is
        // opened.
        QDir(dir.path()).mkdir(QStringLiteral("KoronaX"));
        // A fixed seed gives the same bytes in every run, so times can be compared between runs.
        QRandomGenerator g(3);
        for (int rok = 1940; rok < 2000; ++rok) {
            QByteArray t;
            // Stepping by date until the year changes gives 365 or 366 lines, leap days included:
            // 21 915 lines for 1940 to 1999.
            for (QDate d(rok, 1, 1); d.year() == rok; d = d.addDays(1)) {
                // Four leading fields: day of the year, year, month, day. 1 February 1940 begins
                // "32 1940 2 1".
                t += QByteArray::number(d.dayOfYear()) + ' ' + QByteArray::number(rok) + ' ' +
                     QByteArray::number(d.month()) + ' ' + QByteArray::number(d.day());
                // Fields 4 to 79 are 76 values from 0 to 199, which with the four before them make
                // 80.
                for (int f = 4; f < 80; ++f)
                    t += ' ' + QByteArray::number(g.bounded(200));
                t += "\r\n";
            }
            QFile f(dir.filePath(QStringLiteral("KoronaX/HR%1.csv").arg(rok)));
            f.open(QIODevice::WriteOnly);
            f.write(t);
            bajtu += t.size();
        }
    }
};

// Shared by the load and the plain read, so both go through the same bytes.
Korona &korona()
{
    static Korona k;
    return k;
}

void BM_CoronaLoad60Files(benchmark::State &state)
{
    Korona &k = korona();
    qint64 dnu = 0;
    for (auto _ : state)
        dnu = data::nactiKoronu(k.dir.path()).dnu();
    state.counters["days"] = double(dnu);
    state.counters["file_bytes"] = double(k.bajtu);
}
BENCHMARK(BM_CoronaLoad60Files)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CoronaPlainRead(benchmark::State &state)
{
    Korona &k = korona();
    for (auto _ : state) {
        // Whole files are read one after another with no parsing, and the summed size keeps the
        // reads from being dropped.
        qint64 n = 0;
        for (int rok = 1940; rok < 2000; ++rok) {
            QFile f(k.dir.filePath(QStringLiteral("KoronaX/HR%1.csv").arg(rok)));
            f.open(QIODevice::ReadOnly);
            n += f.readAll().size();
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_CoronaPlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// 39 day files of one rotation, each a disk picture of 426 rows (about 50 000 words).
struct Magneto {
    QTemporaryDir dir;
    int R = 2282;
    Magneto()
    {
        QDir(dir.path()).mkdir(QStringLiteral("Magneto"));
        QRandomGenerator g(9);
        // The days run from 6 before the rotation's first day to 32 after it, so the files reach
        // past both ends of a rotation of about 27 days.
        const QDate od = maps::datyRotace(R).prvni.addDays(-6);
        for (int d = 0; d < 39; ++d) {
            QByteArray b;
            // Appends one 16-bit word, low byte first whatever the machine's own byte order.
            const auto slovo = [&](quint16 w) {
                char c[2];
                qToLittleEndian(w, c);
                b.append(c, 2);
            };
            slovo(0);
            slovo(1);
            for (int h = 1; h <= 426; ++h) {
                slovo(64);
                slovo(1);
                // Half the width of a disk of radius 213 centred on row 213: 20 in row 1, 213 in
                // row 213 and 0 in row 426, which therefore gets no points.
                const int pul = int(std::sqrt(std::max(0, 213 * 213 - (h - 213) * (h - 213))));
                for (int c = 250 - pul; c < 250 + pul; c += 4)
                    slovo(quint16(std::max(1, c) << 7 | g.bounded(64)));
            }
            slovo(0);
            // The name is the date alone, without an extension: 5 March 2024 becomes 240305.
            QFile f(dir.filePath(QStringLiteral("Magneto/") + od.addDays(d).toString(QStringLiteral("yyMMdd"))));
            f.open(QIODevice::WriteOnly);
            f.write(b);
        }
    }
};

void BM_MagnetosphereLayerFirstTime(benchmark::State &state)
{
    // Static, so the 39 files are written once, before the timed loop, even if the function is run
    // again.
    static Magneto m;
    size_t bodu = 0;
    for (auto _ : state)
        bodu = maps::vrstvaMagnetosfery(m.dir.path(), m.R).body.size();
    state.counters["points"] = double(bodu);
}
BENCHMARK(BM_MagnetosphereLayerFirstTime)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The window's repaint with the layer on: the points were read and drawn once.
void BM_MagnetosphereLayerPaint(benchmark::State &state)
{
    static Magneto m;
    static const data::KoronaData zadna;
    // Records come from the shared store but the folder is that of the day files, so the view
    // finds the layer's data there.
    maps::PohledMapy pohled(data().store, data().polohy, zadna, m.dir.path());
    // The day files are dated around m.R, so the view must show that rotation and not data().R;
    // both settings have to be in place before naplnit().
    pohled.nastaveni.R = m.R;
    pohled.nastaveni.magnetosfera = true;
    pohled.naplnit();
    QImage obr(okno, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&obr);
        pohled.kresli(p, {okno});
    }
    // The dereference relies on the layer having been switched on and filled above.
    state.counters["points"] = double(pohled.magnetosfera()->body.size());
}
BENCHMARK(BM_MagnetosphereLayerPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
