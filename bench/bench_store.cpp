// Record store on the realistic synthetic store (20 000 records, HELVAREK_BENCH_RECORDS
// sets another number): the start-up load at a tenth, once and ten times that number (goal at
// most 2 × a read of the file into fresh huge pages, printed beside a memcpy of its bytes and
// a read into fresh small pages; the same for the companion's load, which maps the file),
// insert before all and re-sort, save, closing backup. Each
// is printed with a plain read or write of the same bytes measured in the same run.
#include "cil.h"
#include "synth.h"

#include "data/recordstore.h"
#include "data/pozorovatele.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace {

const int pocet = bench::pocetZaznamu();

// The synthetic directory of n records, written once.
QString adresar(int n = pocet)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
    auto &d = dirs[n];
    if (!d) {
        d = std::make_unique<QTemporaryDir>();
        synth::adresar(d->path(), n);
    }
    return d->path();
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

// The file read with read() into fresh memory, 2 MiB-aligned with transparent huge pages
// asked for (velkeStranky) or on small pages, unmapped again. The memory is mapped here, not
// taken from malloc: after the first free of a few MiB malloc keeps such blocks, and a read
// into memory already faulted in would be no read into fresh pages.
void prosteCteni(const QByteArray &soubor, qint64 velikost, bool velkeStranky)
{
    constexpr size_t velka = size_t(2) << 20;
    const size_t delka = (size_t(velikost) + velka - 1) / velka * velka;
    void *mapa = ::mmap(nullptr, delka + velka, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapa == MAP_FAILED)
        return;
    const auto zacatek = reinterpret_cast<uintptr_t>(mapa);
    char *p = reinterpret_cast<char *>((zacatek + velka - 1) / velka * velka);
    if (velkeStranky)
        ::madvise(p, delka, MADV_HUGEPAGE);
    const int fd = ::open(soubor.constData(), O_RDONLY);
    for (qint64 hotovo = 0; hotovo < velikost;) {
        const ssize_t n = ::read(fd, p + hotovo, size_t(velikost - hotovo));
        if (n <= 0)
            break;
        hotovo += n;
    }
    ::close(fd);
    benchmark::DoNotOptimize(p[velikost / 2]);
    ::munmap(mapa, delka + velka);
}

// A load as the desktop or the companion starts (the list of observers read from every
// record). A mapping's pages are given back at the companion's exit, outside the time here.
double casNacteni(const QString &dir, bool mapovat)
{
    const auto t = Hodiny::now();
    data::RecordStore store;
    store.nacti(dir, QDate(2026, 12, 31), {.zaloha = !mapovat, .mapovat = mapovat});
    benchmark::DoNotOptimize(data::seznamPozorovatelu(store));
    return sekundy(t);
}

void BM_LoadVsPlainRead(benchmark::State &state)
{
    // Ten times a large count makes a file the store refuses: no load to compare.
    if (state.range(0) * qint64(data::velikostZaznamu) > data::RecordStore::nejvetsiSoubor) {
        state.SkipWithError("the file would be larger than the store reads");
        return;
    }
    const QString dir = adresar(int(state.range(0)));
    const QByteArray soubor = QFile::encodeName(dir + QStringLiteral("/datax.dat"));
    QFile f(QString::fromLocal8Bit(soubor));
    f.open(QIODevice::ReadOnly);
    const QByteArray obsah = f.readAll();
    QByteArray cil(obsah.size(), '\0');
    double kopie = 0, velke = 0, male = 0, nacteni = 0, mapovane = 0;
    for (auto _ : state) {
        auto t = Hodiny::now();
        std::memcpy(cil.data(), obsah.constData(), size_t(obsah.size()));
        benchmark::DoNotOptimize(cil.data());
        kopie += sekundy(t);

        t = Hodiny::now();
        prosteCteni(soubor, obsah.size(), true);
        velke += sekundy(t);

        t = Hodiny::now();
        prosteCteni(soubor, obsah.size(), false);
        male += sekundy(t);

        nacteni += casNacteni(dir, false);
        mapovane += casNacteni(dir, true);
    }
    const double it = double(state.iterations());
    state.counters["records"] = double(state.range(0));
    state.counters["memcpy_ms"] = kopie / it * 1e3;
    state.counters["hugepage_read_ms"] = velke / it * 1e3;
    state.counters["smallpage_read_ms"] = male / it * 1e3;
    state.counters["load_ms"] = nacteni / it * 1e3;
    state.counters["ratio_memcpy"] = nacteni / kopie;
    state.counters["ratio"] = nacteni / velke;
    state.counters["goal_ms"] = 2 * velke / it * 1e3;
    state.counters["ratio_to_goal"] = nacteni / (2 * velke);
    state.counters["mapped_load_ms"] = mapovane / it * 1e3;
    state.counters["mapped_ratio_to_goal"] = mapovane / (2 * velke);
    state.counters["mapped_vs_read"] = mapovane / nacteni;
}
BENCHMARK(BM_LoadVsPlainRead)
    ->Arg(pocet / 10)
    ->Arg(pocet)
    ->Arg(pocet * 10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
[[maybe_unused]] const bool cile = bench::cile({{"BM_InsertBeforeAllAndSort", 100}});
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
    // The goal: the store's own work costs no more than the write it makes.
    state.counters["goal_ms"] = 2 * prostyCas / double(state.iterations()) * 1e3;
    state.counters["ratio_to_goal"] = zapisCas / (2 * prostyCas);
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
