// Records of any bytes, in any order, through every analysis: the monthly tables, the report
// and CSV writers, the statistics tables, the graph series, the maps and the butterfly with
// their paint routines, on a small canvas. The first input byte picks the month, rotation and
// series; the rest is datax.dat.
#include "fuzz.h"

#include "astro/asymetrie.h"
#include "astro/motylek.h"
#include "astro/obdobi.h"
#include "astro/pruchod.h"
#include "data/pozorovatele.h"
#include "data/recordstore.h"
#include "graphs/asymetrie.h"
#include "graphs/grafasymetrie.h"
#include "graphs/grafvyhlazeny.h"
#include "graphs/kresbamotylku.h"
#include "graphs/obrazkygrafu.h"
#include "graphs/podkladmotylku.h"
#include "main/exporty.h"
#include "maps/pohledmapy.h"
#include "results/aktivita.h"
#include "results/csv.h"
#include "results/cvzprava.h"
#include "results/kalendar.h"
#include "results/mesic.h"
#include "results/mrizka.h"
#include "results/sidczprava.h"
#include "results/skupiny.h"
#include "results/statistika.h"
#include "results/strany.h"
#include "results/ulozeni.h"
#include "results/vlastni.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

// The fuzzer calls this once, before the first input, so all runs share one application object.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Must come before the application is constructed, because Qt chooses its platform plugin
    // there; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, so that it outlives this function: painting text in the later runs needs a living
    // QGuiApplication.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

namespace {

const QSize platno(320, 240);

// Runs a paint routine on a fresh white image and throws the picture away; what counts is that the
// routine gets through. The painter is declared after the image and so is destroyed before it, as
// QPainter requires.
template <typename Kresba>
void namaluj(Kresba &&kresba)
{
    QImage obr(platno, QImage::Format_RGB32);
    obr.fill(Qt::white);
    QPainter p(&obr);
    kresba(p);
}

// Draws the daily, smoothed and asymmetry graphs. The one choice byte is reduced by a different
// modulus for each option, so the choices are linked but stay in range. With volba 21 the part H
// is 21 % 4 + 1 = 2, and bit 16 is set, which selects the Rozdilova form.
void grafy(astro::Zaznamy z, const astro::PolohyVsech &polohy, int volba)
{
    graphs::StavDenniho d;
    // Series count from 1, hence the added one after the modulo; the smoothed series below does
    // the same.
    d.rada = graphs::RadaDenni(volba % graphs::pocetRadDenni + 1);
    d.posun = graphs::pocatecniPosun(graphs::casovaOsa(z, d.D));
    graphs::obrazekDenniho(z, polohy, d, platno);
    namaluj([&](QPainter &p) { graphs::kresliStranuDenniho(p, platno, z, polohy, d); });

    const int rada = volba % graphs::pocetRadVyhlazene + 1;
    graphs::ModelVyhlazeny m;
    m.hlavni = graphs::pripravVyhlazene(z, rada);
    // Y0 comes from the prepared series, so this has to follow pripravVyhlazene.
    m.Y0 = m.hlavni.mesicni.Y0;
    graphs::VolbyVyhlazeneho vv;
    vv.H = graphs::Cast(volba % 4 + 1);
    graphs::obrazekVyhlazeneho(m, vv, platno);

    const astro::TabulkyAsymetrie t = astro::spoctiAsymetrii(z);
    for (int typ = 1; typ <= 3; ++typ) {
        const graphs::ModelAsymetrie a = graphs::pripravAsymetrii(
            z, rada, graphs::TypAsymetrie(typ), volba & 16 ? graphs::FormaAsymetrie::Rozdilova : graphs::FormaAsymetrie::Podilova,
            graphs::ctiTabulku(t.asymetrieMesicni), graphs::ctiTabulku(t.asymetrieRocni));
        graphs::obrazekAsymetrie(a, {4, 0, false}, platno);
    }
}

// Builds the tables and texts one after another. Most results are dropped, as the run only has to
// survive making them; the positions table is the one compared.
void tabulky(const data::RecordStore &store, astro::Zaznamy z, const astro::PolohyVsech &polohy, int volba)
{
    // The same number is cast to the Oblast of results and to that of astro, so the two enums have
    // to keep matching values.
    for (int o = 1; o <= 3; ++o) {
        const results::Statistika n = results::namerenaStatistika(z, results::Oblast(o));
        results::textTabulky(n.tabulka);
        results::csvStatistiky(n.tabulka, true, astro::Oblast(o));
        // Smoothing runs only when the range of the records is long enough for it.
        if (results::dostatekProVyhlazeni(results::rozsahZaznamu(z)))
            results::textTabulky(results::vyhlazenaStatistika(z, results::Oblast(o)).tabulka);
    }
    const results::Statistika n = results::namerenaStatistika(z, results::Oblast::Celkova);
    namaluj([&](QPainter &p) { results::kresliStranuStatistiky(p, n.tabulka, {1, 1, 1, n.tabulka.radku - 1}); });
    results::textTabulky(results::tabulkaTypu(z));
    const std::optional<results::RokyDat> roky = results::rokyDat(z);
    // With no years in the data the calendar and the largest groups still run, for 2024.
    const int rok = roky ? results::rokVelkych(roky->posledni, *roky) : 2024;
    results::tabulkaVelkych(results::nejvetsiSkupiny(z, rok));
    const std::vector<QDate> bez = results::bezAktivity(z);
    namaluj([&](QPainter &p) { results::kresliKalendar(p, platno, 1, rok, bez); });
    const astro::TabulkyAsymetrie a = astro::spoctiAsymetrii(z);
    for (const bool mesicni : {true, false})
        results::textAsymetrie(results::tabulkaAsymetrie(a, roky ? roky->posledni : 0, mesicni));
    for (int s = 0; s < 3; ++s) {
        const QByteArray tabulka = results::textPoloh(results::tabulkaPoloh(z, results::Seskupeni(s), QStringLiteral("vše")));
        // The companion writes the drawings' rows at their places: the same bytes as the grid's.
        if (results::textPoloh(z, results::Seskupeni(s), QStringLiteral("vše")) != tabulka)
            std::abort();
    }
    const QStringList jmena = data::seznamPozorovatelu(store);
    results::csvPozorovatelu(results::tabulkaPozorovatelu(results::poctyPozorovatelu(z, jmena)));
    const astro::Motylek m = astro::pripravMotylek(store, polohy);
    results::tabulkaMapy(results::dataMapy(z, polohy), m);
    // kmax may be 0 when there are no rotations, and max keeps the modulo from dividing by zero.
    // With kmax 30 and volba 65 the rotation is rotace1 + 5.
    results::vyvojSkupin(z, polohy, m.rotace1 + volba % std::max(1, m.kmax));
    app::obsahAscii(store);
    app::obsahPolohFakuli(store);
}

// The month of a record chosen by the input (or none), through the report and CSV writers.
void zpravy(const data::RecordStore &store, int volba)
{
    // Also guards the modulo below, which would divide by zero on an empty store.
    if (store.pocetZaznamu() == 0)
        return;
    // Records count from 1: volba 7 with 3 records picks record 2. A single byte reaches only the
    // first 256 records.
    const auto d = store.datumZaznamu(volba % store.pocetZaznamu() + 1);
    if (!d)
        return;
    const results::Mesic mesic {d->year(), d->month()};
    const results::ZaznamyMesice zm = results::zaznamyMesice(store, mesic);
    if (zm.prazdny())
        return;
    const results::Popis popis {};
    for (const auto druh : {results::Zprava::Vlastni, results::Zprava::Sidc, results::Zprava::Cv})
        results::souboryZpravy(druh, store, zm, popis, results::vychoziPozorovatel);
    const results::Pristroj pristroj {};
    namaluj([&](QPainter &p) { results::kresliTiskProtokolu(p, results::protokol(store, zm), mesic, platno); });
    namaluj([&](QPainter &p) { results::kresliTiskCv(p, results::radkyCv(store, zm), popis, mesic, platno); });
    namaluj([&](QPainter &p) { results::kresliProtokol(p, results::stranaProtokolu(store, zm), pristroj, 1, platno.width()); });
    namaluj([&](QPainter &p) { results::kresliCertifikat(p, results::certifikat(store, zm), pristroj, 1, 0); });
    const results::StaniceCsv st = results::staniceCsv({}, pristroj);
    // Both ranges get the same month, default station and fixed station number, so only the
    // records vary between inputs.
    for (const auto r : {results::RozsahCsv::Mesic, results::RozsahCsv::Rok})
        results::oficialniSoubory(store, store.adresar(), r, mesic, st, QStringLiteral("123"));
}

// Draws the butterfly and then the map of one rotation, the latter with an empty corona.
void motylekAMapa(const data::RecordStore &store, const astro::PolohyVsech &polohy, int volba)
{
    const astro::Motylek tabulky = astro::pripravMotylek(store, polohy);
    const graphs::PodkladMotylku podklad = graphs::pripravPodklad(store, polohy);
    graphs::VolbyMotylku v;
    v.vse = volba & 32;
    v.zobrazeni = graphs::Zobrazeni(volba % 3);
    // Scrolls to the far end of the diagram, or to 0 when it is narrower than the canvas. The
    // range depends on vse and zobrazeni, so both are set first.
    v.H = std::max(0, graphs::rozsahPosuvu(podklad, v) - platno.width());
    namaluj([&](QPainter &p) { graphs::kresliMotylek(p, platno, {tabulky, podklad}, v); });

    const data::KoronaData korona;
    maps::PohledMapy pohled(store, polohy, korona, store.adresar());
    // Picks one of the kmax rotations from rotace1 on; without any, 2000 stands in and the map is
    // drawn all the same.
    pohled.nastaveni.R = tabulky.kmax > 0 ? tabulky.rotace1 + volba % tabulky.kmax : 2000;
    pohled.nastaveni.rozlozeni = maps::Rozlozeni(volba % 4);
    // Rotation and layout are set before filling, and the drawing comes after it.
    pohled.naplnit();
    maps::obrazekMapy(pohled, platno);
    namaluj([&](QPainter &p) { pohled.kresliSPrekryvy(p, {platno, true, 0}); });
}

} // namespace

// One run: the first byte becomes volba and the rest replaces datax.dat. Empty input gives volba 0
// and an empty file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Vstup v(data, size);
    const int volba = v.bajt();
    fuzz::zapis(QStringLiteral("datax.dat"), v.zbytek());
    // A new store for each run, so no records carry over from the input before.
    data::RecordStore store;
    // The fixed date stands in for today, so that an input that fails does so again on any later
    // day.
    store.nacti(fuzz::slozka(), QDate(2026, 12, 31), {false, false});
    const astro::Zaznamy z = astro::zaznamyStore(store);
    const astro::PolohyVsech polohy = astro::polohyVsech(store);
    grafy(z, polohy, volba);
    tabulky(store, z, polohy, volba);
    zpravy(store, volba);
    motylekAMapa(store, polohy, volba);
    return 0;
}
