#include "spolecne.h"

#include "astro/obdobi.h"
#include "astro/pruchod.h"
#include "data/pozorovatele.h"
#include "results/aktivita.h"
#include "results/csv.h"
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
    };
}

} // namespace cli
