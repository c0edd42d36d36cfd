// Measuring a photographed drawing: decoding a 2800 × 3000 picture and a 10 000 × 7 000 scan
// (decoded at a reduced scale), rebuilding the adjusted picture after a contrast change, one
// scroll step of the view (the visible part drawn at zoom 1.6) and one area count.
#include "cil.h"
#include "drawing/jpeg.h"
#include "measure/mereni.h"
#include "measure/obrazmereni.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Goals in milliseconds.
[[maybe_unused]] const bool cile = bench::cile({
    {"BM_Dekodovani2800x3000", 1000},
    {"BM_DekodovaniSkenu10000x7000", 1000},
    {"BM_UpravaPoZmeneKontrastu", 100},
    {"BM_KrokPosunu", 16},
    {"BM_SpocteniPlochy", 100},
});

// A drawing-like picture: paper, a disk outline and a few dark spots, so the coder has detail.
QImage fotografie(int sirka, int vyska)
{
    QImage o(sirka, vyska, QImage::Format_RGB888);
    o.fill(QColor(235, 230, 215));
    QPainter p(&o);
    // The outline grows with the picture: 2800 / 800 gives a pen of 3 pixels, 10000 / 800 gives
    // 12, and the floor of 2 keeps it visible on small sizes.
    p.setPen(QPen(QColor(60, 60, 60), std::max(2, sirka / 800)));
    // Two fifths of the shorter side, so the whole circle fits with a margin: 2800 × 3000 gives r
    // = 1120, 10000 × 7000 gives 2800.
    const int r = std::min(sirka, vyska) * 2 / 5;
    p.drawEllipse(QPoint(sirka / 2, vyska / 2), r, r);
    p.setBrush(QColor(40, 40, 40));
    // Fixed multipliers scatter the spots the same way on every run. Each offset lies between -r/2
    // and r/2, so the centres stay inside the outline; with r = 1120, i = 12 gives x = 1164 % 1120
    // - 560 = -516.
    for (int i = 0; i < 40; ++i)
        p.drawEllipse(QPoint(sirka / 2 + (i * 97 % r) - r / 2, vyska / 2 + (i * 61 % r) - r / 2), 8 + i % 12, 6 + i % 9);
    return o;
}

// Both pictures are drawn and encoded in the constructor. The temporary directory owns the files,
// so the paths hold only as long as this object lives.
struct Soubory {
    QTemporaryDir adresar;
    QString bezny, sken;
    Soubory()
    {
        bezny = adresar.filePath(QStringLiteral("bezny.jpg"));
        sken = adresar.filePath(QStringLiteral("sken.jpg"));
        drawing::jpeg::uloz(fotografie(2800, 3000), bezny, 90);
        drawing::jpeg::uloz(fotografie(10000, 7000), sken, 90);
    }
};

// Built on the first call and shared by both decoding benchmarks until the program ends.
Soubory &soubory()
{
    static Soubory s;
    return s;
}

void dekodovani(benchmark::State &state, bool sken)
{
    // Fetched before the loop, which keeps the drawing and encoding of the test files out of the
    // measured time.
    const QString cesta = sken ? soubory().sken : soubory().bezny;
    for (auto _ : state) {
        const drawing::jpeg::Nacteny n = drawing::jpeg::nacti(cesta);
        if (n.obrazek.isNull())
            state.SkipWithError(qPrintable(n.zprava));
        benchmark::DoNotOptimize(n.obrazek.constBits());
    }
}

void BM_Dekodovani2800x3000(benchmark::State &state) { dekodovani(state, false); }
void BM_DekodovaniSkenu10000x7000(benchmark::State &state) { dekodovani(state, true); }

void BM_UpravaPoZmeneKontrastu(benchmark::State &state)
{
    const QImage puvodni = fotografie(2800, 3000);
    int kont = 151;
    for (auto _ : state) {
        // The contrast alternates 152, 151, 152, so no iteration repeats the setting of the one
        // before it.
        kont = kont == 151 ? 152 : 151;
        const QImage u = measure::upravObrazek(puvodni, measure::jaskon(-156, kont));
        benchmark::DoNotOptimize(u.constBits());
    }
}

void BM_KrokPosunu(benchmark::State &state)
{
    const QImage upraveny = fotografie(2800, 3000);
    QImage okno(1880, 960, QImage::Format_RGB32);
    int posun = 0;
    for (auto _ : state) {
        // Moves 10 further along both axes and wraps to 0 after 1990, which keeps the offset
        // bounded for any number of iterations.
        posun = (posun + 10) % 2000;
        QPainter p(&okno);
        measure::kresliViditelne(p, upraveny, 1.6, QPointF(posun, posun), okno.size());
    }
}

void BM_SpocteniPlochy(benchmark::State &state)
{
    QImage rastr = measure::rastrPlochy();
    // The strokes are laid down before the loop, so only counting and conversion are timed. They
    // form a sawtooth: x runs from 200 to 499 while y climbs from 300 to 339 and drops back every
    // 40 steps.
    for (int i = 0; i < 300; ++i)
        measure::tahni(rastr, QPoint(200 + i, 300 + i % 40), 16);
    for (auto _ : state)
        benchmark::DoNotOptimize(measure::plochaZPixelu(measure::spoctiPlochu(rastr), 500));
}

} // namespace

BENCHMARK(BM_Dekodovani2800x3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DekodovaniSkenu10000x7000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpravaPoZmeneKontrastu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KrokPosunu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpocteniPlochy)->Unit(benchmark::kMillisecond);
