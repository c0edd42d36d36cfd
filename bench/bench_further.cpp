// The further statistics and tables of the results window on the 20 000-record synthetic store
// (index blocks filled, every 15th record special, every 50th a second drawing of the day
// before): views 3, 4, 7, 8, 10, 11, 12 and 13 built, the export of view 13, and the official CSV
// of a whole year.
#include "cil.h"
#include "synth.h"

#include "astro/asymetrie.h"
#include "astro/motylek.h"
#include "astro/pruchod.h"
#include "astro/vypocty.h"
#include "data/pozorovatele.h"
#include "data/recordstore.h"
#include "results/aktivita.h"
#include "results/csv.h"
#include "results/skupiny.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Goals in milliseconds.
[[maybe_unused]] const bool cile = bench::cile({
    {"BM_SharedPass", 10},
    {"BM_View3_Evolution", 100},
    {"BM_View4_Observers", 100},
    {"BM_View7_Types", 100},
    {"BM_View8_MapData", 100},
    {"BM_View8_WithButterflyTables", 100},
    {"BM_View10_Largest", 100},
    {"BM_View11_Spotless", 100},
    {"BM_View12_Asymmetry", 100},
    {"BM_View13_Positions", 100},
    {"BM_View13_PositionsExport", 100},
    {"BM_OfficialCsvOfAYear", 100},
});

const int pocet = bench::pocetZaznamu();

// The records are built in memory, written out as one datax.dat and then loaded back, so the
// benchmarks read a store that came through the ordinary load. dir is declared before store and is
// therefore destroyed after it, so the folder outlasts the store that was loaded from it.
struct Sklad {
    QTemporaryDir dir;
    data::RecordStore store;
    Sklad()
    {
        const data::Vypocty vypocty = astro::vypoctyZaznamu();
        std::vector<data::TZaznam> z;
        z.reserve(pocet);
        for (int i = 0; i < pocet; ++i) {
            data::TZaznam r = synth::zaznam(i);
            // Records 49, 99, 149 and so on take the date of the record just pushed; the first
            // such index is 49, so z.back() has an element to give.
            if (i % 50 == 49)
                r.datum = z.back().datum;
            // This hits 5, 20, 35...: multiples of five, while the repeated dates fall on indices
            // ending in 49 or 99, so no record is both special and a second drawing.
            if (i % 15 == 5)
                r.zvlastni.setBytes(data::znackaZvlastni());
            // The date must be final by now, since the ephemeris belongs to it; a date copied
            // afterwards would leave the record with the values of another day.
            vypocty.efemeridy(r);
            for (int k = 1; k <= r.pocskupin; ++k)
                r.skupiny(k).cislorot = quint16(k);
            // The summary comes last because it is computed from the finished record, after the
            // date, the special mark, the ephemeris and the group numbers are set.
            r.souhrn = data::souhrnSHlavickou(vypocty.indexy(r), r);
            z.push_back(r);
        }
        QFile f(dir.filePath(QStringLiteral("datax.dat")));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the store");
        // The vector goes out as one block of raw memory, so sizeof(TZaznam) has to equal
        // velikostZaznamu; with any difference the byte count would no longer match the array.
        f.write(reinterpret_cast<const char *>(z.data()), qint64(z.size()) * data::velikostZaznamu);
        // Closing flushes QFile's buffer; without it the load on the next line could find a file
        // cut short.
        f.close();
        store.nacti(dir.path(), QDate(2100, 1, 1));
    }
};

const Sklad &sklad()
{
    // Built on the first call and shared by the benchmarks after that; const, so that one of them
    // cannot change the records another measures.
    static const Sklad s;
    return s;
}

results::Zaznamy vse()
{
    // Nothing is cached here: a benchmark that calls vse() inside its loop includes this call in
    // its time.
    return results::zaznamyStore(sklad().store);
}

// The shared pass over the records, built once as the program builds it on load.
const astro::PolohyVsech &polohy()
{
    static const astro::PolohyVsech p = astro::polohyVsech(sklad().store);
    return p;
}

// Its own time, for the views below that read it.
void BM_SharedPass(benchmark::State &state)
{
    // Passing the data pointer to DoNotOptimize keeps the compiler from dropping the pass. The
    // result is a temporary that dies at the end of the statement, so freeing it is timed as well.
    for (auto _ : state)
        benchmark::DoNotOptimize(astro::polohyVsech(sklad().store).helio.data());
}
BENCHMARK(BM_SharedPass)->Unit(benchmark::kMillisecond);

int prostredniRotace()
{
    // The record at half the count, index 10 000 of 20 000, gives a rotation from inside the data
    // and not from its edge. The store must not be empty.
    return vse()[vse().size() / 2].rotace;
}

int posledniRok()
{
    return results::rokyDat(vse())->posledni;
}

void BM_View3_Evolution(benchmark::State &state)
{
    const int R = prostredniRotace();
    for (auto _ : state)
        benchmark::DoNotOptimize(results::vyvojSkupin(vse(), polohy(), R).bunky.data());
}
BENCHMARK(BM_View3_Evolution)->Unit(benchmark::kMillisecond);

void BM_View4_Observers(benchmark::State &state)
{
    // The list of names is made before the loop, so the time covers the counting per observer and
    // the table, not the search for names.
    const QStringList jmena = data::seznamPozorovatelu(sklad().store);
    for (auto _ : state)
        benchmark::DoNotOptimize(results::tabulkaPozorovatelu(results::poctyPozorovatelu(vse(), jmena)).bunky.data());
}
BENCHMARK(BM_View4_Observers)->Unit(benchmark::kMillisecond);

void BM_View7_Types(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(results::tabulkaTypu(vse()).bunky.data());
}
BENCHMARK(BM_View7_Types)->Unit(benchmark::kMillisecond);

// The butterfly tables and the shared pass are derived tables the program keeps.
void BM_View8_MapData(benchmark::State &state)
{
    // Kept outside the loop, so the time covers dataMapy and the table alone;
    // BM_View8_WithButterflyTables puts this step inside.
    const astro::Motylek m = astro::pripravMotylek(sklad().store, polohy());
    int radku = 0;
    for (auto _ : state) {
        const results::Tabulka t = results::tabulkaMapy(results::dataMapy(vse(), polohy()), m);
        radku = t.radku;
        benchmark::DoNotOptimize(t.bunky.data());
    }
    state.counters["rows"] = radku;
}
BENCHMARK(BM_View8_MapData)->Unit(benchmark::kMillisecond);

void BM_View8_WithButterflyTables(benchmark::State &state)
{
    // The shared pass, the butterfly tables and the view are all rebuilt in each iteration. The
    // time above that of BM_View8_MapData is what the two derived tables cost.
    for (auto _ : state) {
        const astro::PolohyVsech p = astro::polohyVsech(sklad().store);
        const astro::Motylek m = astro::pripravMotylek(sklad().store, p);
        benchmark::DoNotOptimize(results::tabulkaMapy(results::dataMapy(vse(), p), m).bunky.data());
    }
}
BENCHMARK(BM_View8_WithButterflyTables)->Unit(benchmark::kMillisecond);

void BM_View10_Largest(benchmark::State &state)
{
    const int rok = posledniRok() - 5;
    for (auto _ : state)
        benchmark::DoNotOptimize(results::tabulkaVelkych(results::nejvetsiSkupiny(vse(), rok)).bunky.data());
}
BENCHMARK(BM_View10_Largest)->Unit(benchmark::kMillisecond);

void BM_View11_Spotless(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(results::bezAktivity(vse()).data());
}
BENCHMARK(BM_View11_Spotless)->Unit(benchmark::kMillisecond);

void BM_View12_Asymmetry(benchmark::State &state)
{
    // The asymmetry tables are computed once, outside the time. What is measured is laying out the
    // table, together with posledniRok(), which the loop calls again each time.
    const astro::TabulkyAsymetrie a = astro::spoctiAsymetrii(vse());
    const bool mesicni = state.range(0) == 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(results::tabulkaAsymetrie(a, posledniRok(), mesicni).bunky.data());
}
BENCHMARK(BM_View12_Asymmetry)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_View13_Positions(benchmark::State &state)
{
    // The argument is cast straight to the enum, so the numbers given to Arg must stay valid
    // values of Seskupeni.
    const auto s = results::Seskupeni(state.range(0));
    int radku = 0;
    for (auto _ : state) {
        const results::Polohy p = results::tabulkaPoloh(vse(), s, QStringLiteral("vše"));
        radku = p.zapsanych();
        // The grid is made by tabulka() from the counted rows, so both steps fall inside the time;
        // the export below skips the grid.
        benchmark::DoNotOptimize(p.tabulka().bunky.data());
    }
    state.counters["rows"] = radku;
}
BENCHMARK(BM_View13_Positions)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The companion's export of view 13: the rows written as they are counted, without the grid.
void BM_View13_PositionsExport(benchmark::State &state)
{
    const auto s = results::Seskupeni(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(results::textPoloh(vse(), s, QStringLiteral("vše")).data());
}
BENCHMARK(BM_View13_PositionsExport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OfficialCsvOfAYear(benchmark::State &state)
{
    results::StaniceCsv st;
    st.nazev = QStringLiteral("Hvězdárna");
    st.cislo = QStringLiteral("123");
    const int rok = posledniRok() - 5;
    size_t souboru = 0;
    for (auto _ : state) {
        // The files come back as a list in memory, and its size becomes the "files" counter. The
        // period is the year rok, five years before the last one in the data.
        const auto f = results::oficialniSoubory(sklad().store, sklad().store.adresar(), results::RozsahCsv::Rok, {rok, 1}, st,
                                                 QStringLiteral("123"));
        souboru = f.size();
        benchmark::DoNotOptimize(f.data());
    }
    state.counters["files"] = double(souboru);
}
BENCHMARK(BM_OfficialCsvOfAYear)->Unit(benchmark::kMillisecond);

} // namespace

