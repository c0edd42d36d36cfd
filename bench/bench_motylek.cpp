// The butterfly diagram on 20 000 records of a synthetic cycle (55 years) with corona data of
// the same years and supplementary data: the tables, opening the window, painting and scrolling.
#include "cil.h"
#include "synthmotylek.h"

#include "astro/motylek.h"
#include "astro/pruchod.h"
#include "graphs/tform5.h"
#include "main/sestava.h"
#include "main/stavbehu.h"

#include <QImage>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Goals in milliseconds.
[[maybe_unused]] const bool cile = bench::cile({
    {"BM_pripravMotylek", 100},
    {"BM_pripravPodklad", 100},
    {"BM_prazdnyMotylek", 100},
    {"BM_otevreni", 250},
    {"BM_kresba", 100},
    {"BM_kresbaBez", 100},
    {"BM_posun", 16},
});

const QSize okno(1890, 1000);

data::KoronaData synthKorona(QDate do_)
{
    QRandomGenerator g(5);
    const qint64 dnu = data::KoronaData::cisloDne(do_) + 1;
    QByteArray bloky(dnu * data::KoronaData::bajtuDne, '\0');
    for (qint64 d = 0; d < dnu; ++d)
        for (int i = 6; i < data::KoronaData::bajtuDne; ++i)
            bloky[d * data::KoronaData::bajtuDne + i] = char(g.bounded(120));
    return data::KoronaData(bloky);
}

QByteArray synthDoplnkova()
{
    QRandomGenerator g(3);
    QByteArray d(25000, '\0');
    for (int i = 0; i < 15000; ++i)
        d[i] = char(i % 12 == 11 ? 255 : 100 + g.bounded(56));
    for (int i = 15000; i < 20000; ++i)
        d[i] = char(i % 6 == 5 ? 255 : 100 + g.bounded(56));
    for (int i = 20000; i < 25000; ++i)
        d[i] = char(100 + g.bounded(56));
    return d;
}

struct Data {
    QTemporaryDir adresar;
    app::StavBehu stav;
    Data()
    {
        synth::adresarMotylku(adresar.path(), bench::pocetZaznamu());
        stav.store.nacti(adresar.path(), QDate(2030, 1, 1));
        stav.start.korona = synthKorona(*stav.store.datumZaznamu(stav.store.pocetZaznamu()));
        stav.start.doplnkovaData = synthDoplnkova();
        app::sestavaProgramu().tabulky(stav.zmeny);
    }
};

Data &data()
{
    static Data d;
    return d;
}

// An open window with every layer on, at the zoom given.
std::unique_ptr<graphs::Tform5> otevri(int sirka)
{
    auto m = std::make_unique<graphs::Tform5>(data().stav);
    m->resize(okno);
    using app::Prikaz;
    for (const Prikaz p : {Prikaz::celek1, Prikaz::vse, Prikaz::koronapod, Prikaz::vypnout})
        m->prikaz(p);
    while (m->volby().sirkaRotace < sirka)
        m->prikaz(Prikaz::vpravo);
    m->posuv()->setValue(m->posuv()->maximum() / 2);
    return m;
}

// The shared pass the tables and the window read, built once when the records change; its
// own time, the fastest of a few runs, printed beside each figure that reads it.
const astro::PolohyVsech &polohy()
{
    return *data().stav.zmeny.tabulka<astro::PolohyVsech>();
}

double casPruchodu()
{
    static const double ms = [] {
        double nejmene = 1e9;
        for (int i = 0; i < 5; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(astro::polohyVsech(data().stav.store));
            nejmene = std::min(nejmene, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        return nejmene;
    }();
    return ms;
}

void BM_pripravMotylek(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(astro::pripravMotylek(data().stav.store, polohy()));
    state.counters["pass_ms"] = casPruchodu();
}
BENCHMARK(BM_pripravMotylek)->Unit(benchmark::kMillisecond);

// The window's own part of the opening: its cache of groups and facular fields (1); the groups
// alone (0), as the companion's picture of the groups builds it.
void BM_pripravPodklad(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(graphs::pripravPodklad(data().stav.store, polohy(), state.range(0) == 1));
    state.counters["pass_ms"] = casPruchodu();
}
BENCHMARK(BM_pripravPodklad)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The companion's picture without curves: the range of the tables and no group counted.
void BM_prazdnyMotylek(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(astro::prazdnyMotylek(data().stav.store, polohy()));
}
BENCHMARK(BM_prazdnyMotylek)->Unit(benchmark::kMillisecond);

void BM_otevreni(benchmark::State &state)
{
    data();
    for (auto _ : state) {
        graphs::Tform5 m(data().stav);
        m.resize(okno);
        benchmark::DoNotOptimize(m.volby());
    }
}
BENCHMARK(BM_otevreni)->Unit(benchmark::kMillisecond);

void BM_kresba(benchmark::State &state)
{
    const auto m = otevri(int(state.range(0)));
    QImage o(okno, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&o);
        m->pohledMotylku().kresli(p, {okno});
    }
}
BENCHMARK(BM_kresba)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

// The same with one layer switched off again, to see what each costs.
void BM_kresbaBez(benchmark::State &state)
{
    using app::Prikaz;
    static const char *vrstvy[] = {"koronapod", "Podkreslit1", "vse", "vypnout"};
    static const Prikaz prikazy[] = {Prikaz::koronapod, Prikaz::Podkreslit1, Prikaz::vse, Prikaz::vypnout};
    const auto m = otevri(1);
    m->prikaz(prikazy[state.range(0)]);
    state.SetLabel(vrstvy[state.range(0)]);
    QImage o(okno, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&o);
        m->pohledMotylku().kresli(p, {okno});
    }
}
BENCHMARK(BM_kresbaBez)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One step of the scroll bar and the window's repaint.
void BM_posun(benchmark::State &state)
{
    const auto m = otevri(int(state.range(0)));
    QImage o(okno, QImage::Format_RGB32);
    int krok = m->posuv()->singleStep();
    for (auto _ : state) {
        QScrollBar *s = m->posuv();
        if (s->value() + krok > s->maximum() || s->value() + krok < 0)
            krok = -krok;
        s->setValue(s->value() + krok);
        m->render(&o);
    }
}
BENCHMARK(BM_posun)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace
