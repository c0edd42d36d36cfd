// Record store at 20 000 records of the realistic synthetic store: start-up load (goal at
// most 1.5 × a plain read), insert before all and re-sort, save, closing backup. Each is
// printed with a plain read or write of the same bytes measured in the same run.
#include "synth.h"

#include "data/recordstore.h"
#include "data/pozorovatele.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <unistd.h>

namespace {

constexpr int pocet = 20000;

const QString &adresar()
{
    static QTemporaryDir dir;
    static const QString cesta = [] {
        synth::adresar(dir.path(), pocet);
        return dir.path();
    }();
    return cesta;
}

using Hodiny = std::chrono::steady_clock;

double sekundy(Hodiny::time_point od)
{
    return std::chrono::duration<double>(Hodiny::now() - od).count();
}

void prostyZapis(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    f.open(QIODevice::WriteOnly);
    f.write(obsah);
    f.flush();
    ::fsync(f.handle());
}

void BM_LoadVsPlainRead(benchmark::State &state)
{
    const QString soubor = adresar() + QStringLiteral("/datax.dat");
    double prosteCteni = 0, nacteni = 0;
    for (auto _ : state) {
        auto t = Hodiny::now();
        QFile f(soubor);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
        prosteCteni += sekundy(t);

        t = Hodiny::now();
        data::RecordStore store;
        store.nacti(adresar(), QDate(2026, 12, 31));
        benchmark::DoNotOptimize(data::seznamPozorovatelu(store));
        nacteni += sekundy(t);
    }
    state.counters["plain_read_ms"] = prosteCteni / double(state.iterations()) * 1e3;
    state.counters["load_ms"] = nacteni / double(state.iterations()) * 1e3;
    state.counters["ratio"] = nacteni / prosteCteni;
}
BENCHMARK(BM_LoadVsPlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InsertBeforeAllAndSort(benchmark::State &state)
{
    data::RecordStore store;
    store.nacti(adresar(), QDate(2026, 12, 31));
    const data::TZaznam prvni = synth::zaznam(0);
    for (auto _ : state) {
        store.pracovni = prvni;
        store.pracovni.datum.setBytes("01.01.1980");
        store.vlozNovy();
        store.seraditdata();
        state.PauseTiming();
        // Taken out again the way the program removes a record: its date made unreadable.
        data::TZaznam necitelny = store.zaznam(1);
        necitelny.datum.setBytes("--");
        store.nahradZaznam(1, necitelny, data::Ukladani::Pozdeji);
        store.opravNecitelnaData();
        state.ResumeTiming();
    }
    state.counters["records"] = store.pocetZaznamu();
}
BENCHMARK(BM_InsertBeforeAllAndSort)->Unit(benchmark::kMillisecond)->UseRealTime();

// A write of the store (zapis) beside a plain write + flush of the same bytes from memory.
template <typename Zapis>
void merVsProstyZapis(benchmark::State &state, const char *nazev, Zapis zapis)
{
    data::RecordStore store;
    store.nacti(adresar(), QDate(2026, 12, 31));
    QFile f(adresar() + QStringLiteral("/datax.dat"));
    f.open(QIODevice::ReadOnly);
    const QByteArray obsah = f.readAll();
    const QString prosty = adresar() + QStringLiteral("/prosty.dat");
    double prostyCas = 0, zapisCas = 0;
    for (auto _ : state) {
        auto t = Hodiny::now();
        prostyZapis(prosty, obsah);
        prostyCas += sekundy(t);

        t = Hodiny::now();
        benchmark::DoNotOptimize(zapis(store));
        zapisCas += sekundy(t);
    }
    state.counters["plain_write_flush_ms"] = prostyCas / double(state.iterations()) * 1e3;
    state.counters[nazev] = zapisCas / double(state.iterations()) * 1e3;
    state.counters["ratio"] = zapisCas / prostyCas;
}

void BM_SaveVsPlainWrite(benchmark::State &state)
{
    merVsProstyZapis(state, "save_ms", [](data::RecordStore &s) { return s.uloz(); });
}
BENCHMARK(BM_SaveVsPlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// The closing backup, copied from the loaded file kept open.
void BM_BackupVsPlainWrite(benchmark::State &state)
{
    merVsProstyZapis(state, "backup_ms", [](data::RecordStore &s) { return s.ulozZalohu(); });
}
BENCHMARK(BM_BackupVsPlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
