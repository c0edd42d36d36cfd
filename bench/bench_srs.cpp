// Importing ten years of NOAA region summaries (3650 files made from the thirteen fixtures
// with shifted dates) into a 20 000-record store, the save included. Goal: under 1 s.
#include "cil.h"
#include "synth.h"

#include "data/recordstore.h"
#include "main/importsrs.h"
#include "main/startup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Goals in milliseconds.
[[maybe_unused]] const bool cile = bench::cile({
    {"BM_Import3650IntoStore", 1000},
});

const int pocetZaznamu = bench::pocetZaznamu();
constexpr int pocetSouboru = 3650;

struct Data {
    QTemporaryDir dir;
    QString zdroj;   // the 20 000-record store as made
    QString cil;     // the store the import writes into
    QStringList soubory;
};

// A fixture with the issue day den and its locations valid at the end of the day before.
QByteArray posunuty(QByteArray text, QDate den)
{
    static const QRegularExpression vydano(QStringLiteral(":Issued: \\d{4} \\w{3} \\d{2}"));
    static const QRegularExpression platnost(QStringLiteral("(VALID AT )\\d{2}/"), QRegularExpression::CaseInsensitiveOption);
    QString t = QString::fromLatin1(text);
    t.replace(vydano, QStringLiteral(":Issued: ") + QLocale::c().toString(den, QStringLiteral("yyyy MMM dd")));
    t.replace(platnost, QStringLiteral("\\1") + den.addDays(-1).toString(QStringLiteral("dd")) + u'/');
    return t.toLatin1();
}

const Data &data()
{
    static Data d = [] {
        Data d;
        d.zdroj = d.dir.filePath(QStringLiteral("zdroj"));
        d.cil = d.dir.filePath(QStringLiteral("cil"));
        QDir().mkpath(d.zdroj);
        QDir().mkpath(d.cil);
        QDir().mkpath(d.dir.filePath(QStringLiteral("srs")));
        synth::adresar(d.zdroj, pocetZaznamu);
        QStringList fixtury;
        const QDir srs(QStringLiteral(HELVAREK_SRS));
        for (const QString &n : srs.entryList({QStringLiteral("*SRS.txt")}, QDir::Files, QDir::Name))
            fixtury << srs.filePath(n);
        std::vector<QByteArray> texty;
        for (const QString &f : fixtury) {
            QFile s(f);
            s.open(QIODevice::ReadOnly);
            texty.push_back(s.readAll());
        }
        // Ten years before the synthetic store's first day, so every day is new.
        const QDate prvni(1978, 1, 2);
        for (int i = 0; i < pocetSouboru; ++i) {
            const QDate den = prvni.addDays(i);
            const QString cesta = d.dir.filePath(QStringLiteral("srs/%1SRS.txt").arg(den.toString(QStringLiteral("yyyyMMdd"))));
            QFile f(cesta);
            f.open(QIODevice::WriteOnly);
            f.write(posunuty(texty[size_t(i) % texty.size()], den));
            d.soubory << cesta;
        }
        return d;
    }();
    return d;
}

using Hodiny = std::chrono::steady_clock;

void BM_Import3650IntoStore(benchmark::State &state)
{
    const Data &d = data();
    const QString datax = QStringLiteral("/datax.dat");
    int ulozeno = 0;
    double nacteni = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(d.cil + datax);
        QFile::copy(d.zdroj + datax, d.cil + datax);
        const auto t = Hodiny::now();
        data::RecordStore store;
        store.nacti(d.cil, QDate(2026, 12, 31));
        const data::Metoda m = data::metodaZPolomeru(store.zaznam(1).polomer);
        app::nastavMetodu(store, m.heliograficke, m.R, false);
        nacteni += std::chrono::duration<double>(Hodiny::now() - t).count();
        state.ResumeTiming();

        const app::Import i = app::importujSrs(store, d.soubory, {});
        ulozeno = i.pocet(app::StavDne::Ulozen);
        if (!i.provedeno || !i.chyby.isEmpty())
            state.SkipWithError("import failed");
    }
    state.counters["stored_days"] = ulozeno;
    state.counters["load_before_ms"] = nacteni / double(state.iterations()) * 1e3;
}
BENCHMARK(BM_Import3650IntoStore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

