#include "spolecne.h"

#include "astro/obdobi.h"
#include "astro/pruchod.h"
#include "data/pozorovatele.h"
#include "main/koeficientk.h"
#include "main/sidc.h"
#include "results/aktivita.h"
#include "results/csv.h"
#include "results/tabulkak.h"
#include "results/skupiny.h"
#include "results/statistika.h"

namespace cli {

namespace {

// The measured or smoothed monthly statistics of the results window as text.
int monthly(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    const QCommandLineOption vyhlazene(QStringLiteral("smoothed"), QStringLiteral("The 13-month smoothed table."));
    const QCommandLineOption polokoule(QStringLiteral("hemisphere"), QStringLiteral("total (default), north or south."),
                                       QStringLiteral("PART"), QStringLiteral("total"));
    parser.addOptions({vyhlazene, polokoule});
    int konec = Uspech;
    const auto d = dataPrikazu(parser, QStringLiteral("monthly"), argumenty, v, konec);
    if (!d)
        return konec;
    const QStringList casti {QStringLiteral("total"), QStringLiteral("north"), QStringLiteral("south")};
    const qsizetype cast = casti.indexOf(parser.value(polokoule));
    if (cast < 0) {
        v.err << "helvarek-export monthly: --hemisphere is total, north or south" << Qt::endl;
        return SpatneZadani;
    }
    const results::Oblast oblast = results::Oblast(cast + 1);
    const results::Zaznamy zaznamy = results::zaznamyStore(d->store);
    if (parser.isSet(vyhlazene) && !results::dostatekProVyhlazeni(results::rozsahZaznamu(zaznamy))) {
        v.err << "helvarek-export monthly: Nedostatek dat pro měsíční vyhlazené" << Qt::endl;
        return SpatneZadani;
    }
    const results::Statistika s = parser.isSet(vyhlazene) ? results::vyhlazenaStatistika(zaznamy, oblast)
                                                          : results::namerenaStatistika(zaznamy, oblast);
    if (s.vynechano > 0)
        v.err << "helvarek-export monthly: " << s.vynechano
              << " records left out (date unreadable or more than 200 years after the first)" << Qt::endl;
    v.out << results::textTabulky(s.tabulka);
    return Uspech;
}

// The further statistics and tables of the results window: the observers' CSV and the
// asymmetry and position exports written as the window writes them, the other tables printed.
int stats(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    parser.addPositionalArgument(QStringLiteral("KIND"), QStringLiteral("observers, types, largest, spotless, asymmetry or positions."));
    parser.addPositionalArgument(QStringLiteral("YEAR"), QStringLiteral("The year of largest."), QStringLiteral("[YEAR]"));
    const QCommandLineOption rocni(QStringLiteral("yearly"), QStringLiteral("asymmetry: the yearly table (default monthly)."));
    const QCommandLineOption seskupeni(QStringLiteral("grouping"), QStringLiteral("positions: drawing (default), month or year."),
                                       QStringLiteral("G"), QStringLiteral("drawing"));
    const QCommandLineOption trida(QStringLiteral("class"), QStringLiteral("positions: the class filter, a letter or vše (default)."),
                                   QStringLiteral("X"), QStringLiteral("vše"));
    parser.addOptions({rocni, seskupeni, trida});
    int konec = Uspech;
    const Prikaz &p = *najdiPrikaz(u"stats");
    if (!rozeber(parser, p, argumenty, v, 2, konec, 1))
        return konec;
    const QStringList a = parser.positionalArguments();
    const QStringList druhy {QStringLiteral("observers"), QStringLiteral("types"), QStringLiteral("largest"),
                             QStringLiteral("spotless"), QStringLiteral("asymmetry"), QStringLiteral("positions")};
    const QStringList skupiny {QStringLiteral("drawing"), QStringLiteral("month"), QStringLiteral("year")};
    const qsizetype druh = druhy.indexOf(a[1]);
    bool rokOk = a.size() == 3;
    const int rok = rokOk ? a[2].toInt(&rokOk) : 0;
    if (druh < 0 || (druh == 2) != rokOk || skupiny.indexOf(parser.value(seskupeni)) < 0) {
        v.err << "helvarek-export stats: expected DIR and observers, types, largest YEAR, spotless, asymmetry or positions" << Qt::endl;
        return SpatneZadani;
    }
    const auto d = nactiAdresar(a[0], v);
    if (!d)
        return SpatneZadani;
    const results::Zaznamy z = results::zaznamyStore(d->store);
    const QString adresar = d->store.adresar();
    switch (druh) {
    case 0: {
        const QStringList jmena = data::seznamPozorovatelu(d->store);
        if (jmena.isEmpty()) {
            v.err << "helvarek-export stats: Není zadáno žádné jméno pozorovatele" << Qt::endl;
            return Nalezeno;
        }
        return zapisSoubory(QStringLiteral("stats"),
                            {{adresar + u'/' + results::souborPozorovatelu,
                              results::csvPozorovatelu(results::tabulkaPozorovatelu(results::poctyPozorovatelu(z, jmena)))}},
                            v);
    }
    case 1:
        v.out << results::textTabulky(results::tabulkaTypu(z));
        return Uspech;
    case 2: {
        const std::optional<results::RokyDat> r = results::rokyDat(z);
        const int y = r ? results::rokVelkych(rok, *r) : rok;
        if (y != rok)
            v.err << "helvarek-export stats: the year " << rok << " lies outside the data; " << y << " is shown" << Qt::endl;
        v.out << results::textTabulky(results::tabulkaVelkych(results::nejvetsiSkupiny(z, y)));
        return Uspech;
    }
    case 3:
        for (const QDate &den : results::bezAktivity(z))
            v.out << den.toString(QStringLiteral("dd.MM.yyyy")) << '\n';
        return Uspech;
    case 4: {
        const std::optional<results::RokyDat> r = results::rokyDat(z);
        const bool mesicni = !parser.isSet(rocni);
        const results::Tabulka t = results::tabulkaAsymetrie(astro::spoctiAsymetrii(z), r ? r->posledni : 0, mesicni);
        return zapisSoubory(QStringLiteral("stats"),
                            {{adresar + u'/' + results::slozkaPoloh + u'/' + results::souborAsymetrie(mesicni), results::textAsymetrie(t)}}, v);
    }
    default: {
        const auto s = results::Seskupeni(skupiny.indexOf(parser.value(seskupeni)));
        const results::Polohy pol = results::tabulkaPoloh(z, astro::polohyVsech(d->store), s, parser.value(trida));
        return zapisSoubory(QStringLiteral("stats"),
                            {{adresar + u'/' + results::slozkaPoloh + u'/' + results::souborPoloh(s), results::textPoloh(pol)}}, v);
    }
    }
}

// The observer's coefficient k against the SIDC folder's reference, as the results view
// "Koeficient k" shows it.
int kfactor(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat and SIDC."));
    parser.addPositionalArgument(QStringLiteral("FROM"), QStringLiteral("First month, mm.yyyy or yyyy-mm."), QStringLiteral("[FROM"));
    parser.addPositionalArgument(QStringLiteral("TO"), QStringLiteral("Last month, mm.yyyy or yyyy-mm."), QStringLiteral("TO]"));
    const QCommandLineOption mesicne(QStringLiteral("monthly"), QStringLiteral("A line per month before the result."));
    const QCommandLineOption polokoule(QStringLiteral("hemisphere"), QStringLiteral("north or south (default: the whole disk)."),
                                       QStringLiteral("PART"), QStringLiteral("total"));
    const QCommandLineOption format(QStringLiteral("format"), QStringLiteral("text (default), csv or json."),
                                    QStringLiteral("FORMAT"), QStringLiteral("text"));
    parser.addOptions({mesicne, polokoule, format});
    int konec = Uspech;
    if (!rozeber(parser, *najdiPrikaz(u"kfactor"), argumenty, v, 1, konec, 2))
        return konec;
    const QStringList a = parser.positionalArguments();
    const QStringList casti {QStringLiteral("total"), QStringLiteral("north"), QStringLiteral("south")};
    const QStringList formaty {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")};
    const qsizetype cast = casti.indexOf(parser.value(polokoule));
    const qsizetype f = formaty.indexOf(parser.value(format));
    if (a.size() == 2 || cast < 0 || f < 0) {
        v.err << "helvarek-export kfactor: give both FROM and TO; --hemisphere is north or south; --format is text, csv or json"
              << Qt::endl;
        return SpatneZadani;
    }
    app::ObdobiK obdobi;
    if (a.size() == 3) {
        const auto od = app::ctiMesicK(a[1]), po = app::ctiMesicK(a[2]);
        if (!od || !po || *po < *od) {
            v.err << "helvarek-export kfactor: FROM and TO are months mm.yyyy or yyyy-mm, FROM not after TO" << Qt::endl;
            return SpatneZadani;
        }
        obdobi = {*od, po->addMonths(1).addDays(-1)};
    }
    const auto d = nactiAdresar(a[0], v);
    if (!d)
        return SpatneZadani;
    const app::SidcData sidc = app::nactiSidc(d->store.adresar(), QDate::currentDate().year());
    const app::KoeficientK k = app::spocitejK(results::zaznamyStore(d->store), sidc, obdobi, app::SlozkaK(cast));
    if (!k.reference) {
        v.err << "helvarek-export kfactor: " << k.duvod << Qt::endl;
        return SpatneZadani;
    }
    v.out << results::vystupK(k, parser.isSet(mesicne), results::FormatK(f));
    if (!k.k) {
        v.err << "helvarek-export kfactor: " << k.duvod << Qt::endl;
        return Nalezeno;
    }
    return Uspech;
}

} // namespace

// The statistics and derived tables of the results window.
std::vector<Prikaz> prikazyStatistik()
{
    return {
        {QStringLiteral("monthly"), QStringLiteral("measured or smoothed monthly statistics as text"),
         QStringLiteral("Prints the monthly statistics of DIR as the results window shows them (\"Naměřená\", or\n"
                        "\"Vyhlazená\" with --smoothed) for the whole disk, the north or the south."),
         monthly},
        {QStringLiteral("stats"), QStringLiteral("observers, types, largest groups, spotless days, asymmetry and position tables"),
         QStringLiteral("observers writes Pozorovatele.csv, asymmetry and positions write their text files into\n"
                        "Polohy-skupin, as the results window does; types, largest YEAR and spotless print the table."),
         stats},
        {QStringLiteral("kfactor"), QStringLiteral("the observer's coefficient k against the SIDC reference"),
         QStringLiteral("k = sum of reference R / sum of own R over the common days of DIR: days with an ordinary record of a\n"
                        "known time (its first record) and a value in SIDC/dssnYYYY.dat, own R > 0. The whole store, or the\n"
                        "months FROM to TO; --hemisphere north or south compares the hemispheres. The last line reads\n"
                        "k=0.832 days=213 median=0.829 months=12 sd=0.041 (median of the daily ratios, spread of the\n"
                        "monthly k), after a line per month with --monthly; --format csv gives the results view's CSV,\n"
                        "json the same numbers. Exit 2 without a reference, 1 with fewer than 5 common days."),
         kfactor},
    };
}

} // namespace cli
