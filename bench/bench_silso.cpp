// The data centre's daily series: importing 200 years of the daily total and hemispheric
// CSV files into SIDC year files (goal under 0.5 s, the atomic writes of the 200 files
// included; wall time, as the flushes to the disk dominate), the same again, and the coefficient k over the 20 000-record synthetic store against its ~70
// years of reference (goal under 20 ms, the reading of the SIDC folder not included).
#include "cil.h"
#include "synth.h"

#include "data/recordstore.h"
#include "data/silso.h"
#include "main/importsilso.h"
#include "main/koeficientk.h"
#include "main/sidc.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Goals in milliseconds.
[[maybe_unused]] const bool cile = bench::cile({
    {"BM_Import200Let", 500},
    {"BM_Znovu200Let", 500},
    {"BM_Prevod200Let", 500},
    {"BM_K20000", 20},
});

constexpr int prvniRok = 1825;
constexpr int roku = 200;

QByteArray desetinne(QDate d) { return QByteArray::number(d.year() + (d.dayOfYear() - 0.5) / d.daysInYear(), 'f', 3); }

// SN_d_tot_V2.0.csv and SN_d_hem_V2.0.csv of the 200 years, an 11-year cycle with noise.
std::pair<QByteArray, QByteArray> souborySilso()
{
    QByteArray tot, hem;
    QRandomGenerator g(5);
    for (QDate d(prvniRok, 1, 1); d.year() < prvniRok + roku; d = d.addDays(1)) {
        const double faze = (1 - std::cos(2 * M_PI * (d.year() + d.dayOfYear() / 365.25) / 11)) / 2;
        const int s = int(g.bounded(180) * faze), j = int(g.bounded(180) * faze);
        const QByteArray datum = d.toString(QStringLiteral("yyyy;MM;dd;")).toLatin1() + desetinne(d);
        tot += datum + ';' + QByteArray::number(s + j).rightJustified(5) + ";  7.1;  31;1\n";
        hem += datum + ';' + QByteArray::number(s + j).rightJustified(5) + ';' + QByteArray::number(s).rightJustified(5) + ';'
               + QByteArray::number(j).rightJustified(5) + ";  7.1;  5.0;  5.2;  31;  30;  30;1\n";
    }
    return {tot, hem};
}

struct Import {
    QTemporaryDir dir;
    QStringList soubory;
};

const Import &importData()
{
    static Import d = [] {
        Import d;
        const auto [tot, hem] = souborySilso();
        for (const auto &[nazev, obsah] : {std::pair {QStringLiteral("SN_d_tot_V2.0.csv"), tot}, {QStringLiteral("SN_d_hem_V2.0.csv"), hem}}) {
            QFile f(d.dir.filePath(nazev));
            f.open(QIODevice::WriteOnly);
            f.write(obsah);
            d.soubory << f.fileName();
        }
        return d;
    }();
    return d;
}

// Into a program directory without the years: all 200 files written.
void BM_Import200Let(benchmark::State &state)
{
    const Import &d = importData();
    const QString cil = d.dir.filePath(QStringLiteral("cil"));
    for (auto _ : state) {
        state.PauseTiming();
        QDir(cil).removeRecursively();
        QDir().mkpath(cil);
        state.ResumeTiming();
        const app::ImportSilso i = app::importujSilso(cil, d.soubory);
        if (!i.status || i.zapsanych != roku)
            state.SkipWithError("import failed");
    }
    state.counters["files_bytes"] = double(QFileInfo(d.soubory[0]).size() + QFileInfo(d.soubory[1]).size());
}
BENCHMARK(BM_Import200Let)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

// The same files again, as after a month's new download: no year changes, none is written.
void BM_Znovu200Let(benchmark::State &state)
{
    const Import &d = importData();
    const QString cil = d.dir.filePath(QStringLiteral("znovu"));
    QDir().mkpath(cil);
    app::importujSilso(cil, d.soubory);
    for (auto _ : state) {
        const app::ImportSilso i = app::importujSilso(cil, d.soubory);
        if (!i.status || i.zapsanych != 0)
            state.SkipWithError("re-import wrote files");
    }
}
BENCHMARK(BM_Znovu200Let)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading and converting only, without the writes.
void BM_Prevod200Let(benchmark::State &state)
{
    const auto [tot, hem] = souborySilso();
    for (auto _ : state) {
        std::vector<data::RadaSilso> rady;
        rady.push_back(data::ctiSilso(tot, QStringLiteral("tot")).rada);
        rady.push_back(data::ctiSilso(hem, QStringLiteral("hem")).rada);
        benchmark::DoNotOptimize(app::rokyDssn(rady));
    }
}
BENCHMARK(BM_Prevod200Let)->Unit(benchmark::kMillisecond);

struct Store {
    QTemporaryDir dir;
    data::RecordStore store;
    app::SidcData sidc;
};

const Store &storeData()
{
    static Store d = [] {
        Store d;
        synth::adresar(d.dir.path(), bench::pocetZaznamu());
        d.store.nacti(d.dir.path(), QDate(2070, 1, 1));
        d.sidc = app::nactiSidc(d.dir.path(), 2070);
        return d;
    }();
    return d;
}

void BM_K20000(benchmark::State &state)
{
    const Store &d = storeData();
    const std::span<const data::TZaznam> z(&d.store.zaznam(1), size_t(d.store.pocetZaznamu()));
    app::KoeficientK v;
    for (auto _ : state) {
        v = app::spocitejK(z, d.sidc);
        benchmark::DoNotOptimize(v);
    }
    state.counters["records"] = d.store.pocetZaznamu();
    state.counters["reference_years"] = d.sidc.pocetRokuSidc;
    state.counters["common_days"] = v.dnu;
    state.counters["months"] = double(v.mesice.size());
}
BENCHMARK(BM_K20000)->Unit(benchmark::kMillisecond);

} // namespace

