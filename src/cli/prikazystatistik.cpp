/*
 * Computes the monthly statistics, further tables and the coefficient k from the records of a
 * directory, and prints them as text, JSON or CSV or writes them to files. Text output comes from
 * the ready-made formatters, while JSON and CSV go through rows of strings handed to vypisTabulku
 * or, for the types in JSON, vypisJson. Options are checked first through an Overeni, and their
 * optionals are dereferenced only when all have passed. Results go to v.out and warnings to v.err,
 * so a redirected table stays free of messages. Several choices are passed on as list indexes cast
 * to enums, which makes the order of those lists part of the logic.
 */
#include "spolecne.h"

#include "astro/obdobi.h"
#include "astro/pruchod.h"
#include "data/pozorovatele.h"
#include "main/koeficientk.h"
#include "main/sidc.h"
#include "results/aktivita.h"
#include "results/csv.h"
#include "results/skupiny.h"
#include "results/statistika.h"

#include <QJsonArray>

namespace cli {

namespace {

// A month label of the tables (mm.yyyy) as yyyy-mm; another text as it is.
QString isoMesic(const QString &text)
{
    // The month is padded to two digits and the year to four, so 03.1998 becomes 1998-03 and
    // sorting as text is sorting by time. A label that is no month comes back trimmed, not as an
    // error.
    const auto m = mesicPrikazu(text.trimmed());
    return m ? QStringLiteral("%1-%2").arg(m->rok, 4, 10, QLatin1Char('0')).arg(m->mesic, 2, 10, QLatin1Char('0')) : text.trimmed();
}

// A date of the tables (dd.mm.yyyy) as yyyy-mm-dd; another text as it is.
QString isoDatum(const QString &text)
{
    // The same rule as for months: what datumPrikazu cannot read is passed on trimmed, so a row is
    // never lost because of its date.
    const auto d = datumPrikazu(text.trimmed());
    return d ? d->toString(Qt::ISODate) : text.trimmed();
}

// The monthly table as rows: the month, then the cells under the stored index codes.
void vypisMesicni(const results::Tabulka &t, Format f, QJsonObject hlava, Vystup &v)
{
    QStringList pole {QStringLiteral("month")};
    // Column 0 holds the month and has no code, so the codes lag by one: column 1 takes
    // kodySloupcu[0]. The list of codes must be at least one shorter than the columns and in the
    // same order.
    for (int s = 1; s < t.sloupcu; ++s)
        pole << results::kodySloupcu[size_t(s - 1)].trimmed();
    std::vector<QStringList> radky;
    // Row 0 is the heading of the printed table. It is skipped because the field names come from
    // the codes above.
    for (int r = 1; r < t.radku; ++r) {
        QStringList radek {isoMesic(t.bunka(r, 0))};
        for (int s = 1; s < t.sloupcu; ++s)
            radek << t.bunka(r, s).trimmed();
        radky.push_back(radek);
    }
    vypisTabulku(pole, radky, f, std::move(hlava), QStringLiteral("months"), v);
}

// The measured or smoothed monthly statistics of the results window as text.
int monthly(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    const QCommandLineOption vyhlazene(QStringLiteral("smoothed"), QStringLiteral("The 13-month smoothed table."));
    const QCommandLineOption polokoule(QStringLiteral("hemisphere"), QStringLiteral("total (default), north or south."),
                                       QStringLiteral("PART"), QStringLiteral("total"));
    const QCommandLineOption format = volbaFormatu(true);
    parser.addOptions({vyhlazene, polokoule, format});
    int konec = Uspech;
    const auto d = dataPrikazu(parser, QStringLiteral("monthly"), argumenty, v, konec);
    if (!d)
        return konec;
    // Used three times: for checking the option, for the cast to Oblast and for the hemisphere
    // named in the JSON head. Its order may not change without the enum.
    const QStringList casti {QStringLiteral("total"), QStringLiteral("north"), QStringLiteral("south")};
    Overeni o(QStringLiteral("monthly"), v);
    const auto cast = o.volba(parser, polokoule, casti);
    const auto f = formatPrikazu(parser, format, true, o);
    if (!o.ok())
        return o.konec(QStringLiteral("expected DIR [--smoothed] [--hemisphere total|north|south] [--format text|json|csv]"));
    // Oblast is counted from 1 here, so "total" with index 0 becomes 1, "north" 2 and "south" 3.
    const results::Oblast oblast = results::Oblast(*cast + 1);
    const results::Zaznamy zaznamy = results::zaznamyStore(d->store);
    // The span is tested before the smoothing is computed, so a short series ends with an
    // explanation and no output. The measured table has no such limit.
    if (parser.isSet(vyhlazene) && !results::dostatekProVyhlazeni(results::rozsahZaznamu(zaznamy))) {
        v.err << "helvarek-export monthly: too few data for the smoothed table: the records must span more than 400 days"
                 " (\"Nedostatek dat pro měsíční vyhlazené\" in Helvarek)"
              << Qt::endl;
        return SpatneZadani;
    }
    const results::Statistika s = parser.isSet(vyhlazene) ? results::vyhlazenaStatistika(zaznamy, oblast)
                                                          : results::namerenaStatistika(zaznamy, oblast);
    // A warning and not a failure: the table is still printed from the remaining records and the
    // exit code stays Uspech.
    if (s.vynechano > 0)
        v.err << "helvarek-export monthly: " << s.vynechano
              << " records left out (date unreadable or more than 200 years after the first)" << Qt::endl;
    // The text form keeps the headings and layout of the table; the other formats are rebuilt cell
    // by cell with codes and ISO months.
    if (*f == Format::Text)
        v.out << results::textTabulky(s.tabulka);
    else
        vypisMesicni(s.tabulka, *f,
                     {{QStringLiteral("smoothed"), parser.isSet(vyhlazene)}, {QStringLiteral("hemisphere"), casti[*cast]}}, v);
    return Uspech;
}

// The printed tables of stats as data: types, largest and spotless.
void vypisStatistiku(qsizetype druh, const results::Tabulka &t, Format f, Vystup &v)
{
    QStringList pole;
    std::vector<QStringList> radky;
    if (druh == 1) {
        pole << QStringLiteral("type");
        // Row 0 carries the years, so the columns are named from the data and their number varies
        // with the span of the records.
        for (int s = 1; s < t.sloupcu; ++s)
            pole << t.bunka(0, s).trimmed();
        for (int r = 1; r < t.radku; ++r) {
            QStringList radek {t.bunka(r, 0).trimmed()};
            // A type that did not occur in a year has a blank cell in the printed table. As data
            // it is a count, so the blank is written as 0.
            for (int s = 1; s < t.sloupcu; ++s)
                radek << (t.bunka(r, s).trimmed().isEmpty() ? QStringLiteral("0") : t.bunka(r, s).trimmed());
            radky.push_back(radek);
        }
        if (f == Format::Json) {
            // The years are data, not field names: each type gives its counts in the order of years.
            QJsonArray roky, typy;
            // Starts at 1 to pass over the name "type", so that years holds numbers only.
            for (qsizetype i = 1; i < pole.size(); ++i)
                roky.append(pole[i].toInt());
            for (const QStringList &r : radky) {
                QJsonArray pocty;
                // Also starts at 1, past the type itself. In this way counts[i] belongs to
                // years[i], and both loops must keep the same offset.
                for (qsizetype i = 1; i < r.size(); ++i)
                    pocty.append(r[i].toInt());
                typy.append(QJsonObject {{QStringLiteral("type"), r[0]}, {QStringLiteral("counts"), pocty}});
            }
            vypisJson(QJsonDocument(QJsonObject {{QStringLiteral("years"), roky}, {QStringLiteral("types"), typy}}), v);
            // Ends the JSON case; only CSV goes on to the flat table with one column per year.
            return;
        }
        vypisTabulku(pole, radky, f, {}, QString(), v);
        return;
    }
    if (druh == 2) {
        pole = QStringList {QStringLiteral("rank"), QStringLiteral("date"), QStringLiteral("rotation"), QStringLiteral("group"),
                            QStringLiteral("type"), QStringLiteral("area"), QStringLiteral("area_earths")};
        // Row 0 is the heading. A row without a date is a rank that no group fills, so it is left
        // out instead of giving an empty object.
        for (int r = 1; r < t.radku; ++r)
            if (!t.bunka(r, 1).trimmed().isEmpty())
                radky.push_back({t.bunka(r, 0).trimmed(), isoDatum(t.bunka(r, 1)), t.bunka(r, 2).trimmed(), t.bunka(r, 3).trimmed(),
                                 t.bunka(r, 4).trimmed(), t.bunka(r, 5).trimmed(), t.bunka(r, 6).trimmed()});
        vypisTabulku(pole, radky, f, {}, QStringLiteral("groups"), v);
        return;
    }
    pole << QStringLiteral("date");
    // Starts at 0, unlike the other two: the list of days is built in stats() without a heading
    // row and its dates are already in ISO form.
    for (int r = 0; r < t.radku; ++r)
        radky.push_back({t.bunka(r, 0)});
    vypisTabulku(pole, radky, f, {}, QStringLiteral("days"), v);
}

// The kinds of stats that write a file as the results window does: observers (0), asymmetry
// (4) and positions (5).
int souborStatistiky(qsizetype druh, const data::RecordStore &store, bool rocni, results::Seskupeni s, const QString &trida,
                     Vystup &v)
{
    // Returns the exit code of zapisSoubory, or Nalezeno when there is nothing to write. The
    // arguments rocni, s and trida each concern a single kind and are ignored by the others.
    const results::Zaznamy z = results::zaznamyStore(store);
    const QString adresar = store.adresar();
    if (druh == 0) {
        const QStringList jmena = data::seznamPozorovatelu(store);
        // Checked before any file is opened for writing, so an existing file of observers is not
        // replaced by an empty one.
        if (jmena.isEmpty()) {
            v.err << "helvarek-export stats: no record names an observer; nothing written" << Qt::endl;
            return Nalezeno;
        }
        // This file goes straight into the program directory, while the asymmetry and position
        // files go into the slozkaPoloh folder below it.
        return zapisSoubory(QStringLiteral("stats"),
                            {{adresar + u'/' + results::souborPozorovatelu,
                              results::csvPozorovatelu(results::tabulkaPozorovatelu(results::poctyPozorovatelu(z, jmena)))}},
                            v);
    }
    if (druh == 4) {
        // Empty when the records give no range of years; the table is then made with 0 as its last
        // year.
        const std::optional<results::RokyDat> r = results::rokyDat(z);
        const bool mesicni = !rocni;
        const results::Tabulka t = results::tabulkaAsymetrie(astro::spoctiAsymetrii(z), r ? r->posledni : 0, mesicni);
        return zapisSoubory(QStringLiteral("stats"),
                            {{adresar + u'/' + results::slozkaPoloh + u'/' + results::souborAsymetrie(mesicni), results::textAsymetrie(t)}}, v);
    }
    // Reached for positions: stats() prints kinds 1 to 3 itself, and 0 and 4 have returned above.
    return zapisSoubory(QStringLiteral("stats"),
                        {{adresar + u'/' + results::slozkaPoloh + u'/' + results::souborPoloh(s),
                          results::textPoloh(z, s, trida)}},
                        v);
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
                                   QStringLiteral("X"), results::vsechnyTridy);
    const QCommandLineOption format = volbaFormatu(true);
    parser.addOptions({rocni, seskupeni, trida, format});
    int konec = Uspech;
    const Prikaz &p = *najdiPrikaz(u"stats");
    // Two arguments are required, and the final 1 allows one more, the YEAR. Whether it may be
    // there depends on KIND, which is checked further down.
    if (!rozeber(parser, p, argumenty, v, 2, konec, 1))
        return konec;
    const QStringList a = parser.positionalArguments();
    const QStringList druhy {QStringLiteral("observers"), QStringLiteral("types"), QStringLiteral("largest"),
                             QStringLiteral("spotless"), QStringLiteral("asymmetry"), QStringLiteral("positions")};
    const QStringList skupiny {QStringLiteral("drawing"), QStringLiteral("month"), QStringLiteral("year")};
    Overeni o(QStringLiteral("stats"), v);
    // Stays empty for an unknown KIND. Comparing an empty optional with 2 is false, so the checks
    // of the year below add no second, misleading complaint.
    const auto druh = o.volba(QStringLiteral("KIND"), a[1], druhy);
    std::optional<int> rok;
    // Only largest takes a year, and it must have one. The size is tested first because a[2]
    // exists only with three arguments.
    if (druh == 2 && a.size() < 3)
        o.chyba(QStringLiteral("YEAR"), QStringLiteral("missing; largest needs a year"));
    else if (druh == 2)
        rok = o.cislo(QStringLiteral("YEAR"), a[2], 1, 9999);
    else if (druh && a.size() == 3)
        o.chyba(QStringLiteral("YEAR"), QStringLiteral("only largest takes a year"));
    const auto s = o.volba(parser, seskupeni, skupiny);
    const auto f = formatPrikazu(parser, format, true, o);
    // The kinds 0, 4 and 5 write files of a fixed form, so another format is refused and not
    // silently ignored. Both optionals are tested before they are dereferenced.
    if (f && *f != Format::Text && druh && !QList<int> {1, 2, 3}.contains(*druh))
        o.chyba(nazevVolby(format), QStringLiteral("%1 writes a file; json and csv are for types, largest and spotless").arg(a[1]));
    if (!o.ok())
        return o.konec(QStringLiteral("expected DIR and observers, types, largest YEAR, spotless, asymmetry or positions"));
    const auto d = nactiAdresar(a[0], v);
    if (!d)
        return SpatneZadani;
    const results::Zaznamy z = results::zaznamyStore(d->store);
    // Returns Uspech so that a case can print and return in one statement. The reference captures
    // hold because it is used only within this function.
    const auto vypis = [&](const results::Tabulka &t) {
        if (*f == Format::Text)
            v.out << results::textTabulky(t);
        else
            vypisStatistiku(*druh, t, *f, v);
        return Uspech;
    };
    switch (*druh) {
    case 1:
        return vypis(results::tabulkaTypu(z));
    case 2: {
        const std::optional<results::RokyDat> r = results::rokyDat(z);
        // A year outside the data is replaced by the one rokVelkych chooses and the warning names
        // both. When no range of years is known, the asked year is used as it is.
        const int y = r ? results::rokVelkych(*rok, *r) : *rok;
        if (y != *rok)
            v.err << "helvarek-export stats: the year " << *rok << " lies outside the data; " << y << " is shown" << Qt::endl;
        return vypis(results::tabulkaVelkych(results::nejvetsiSkupiny(z, y)));
    }
    case 3: {
        const std::vector<QDate> dny = results::bezAktivity(z);
        // Text is one day per line as dd.MM.yyyy, written directly; no table is built for it and
        // an empty list prints nothing.
        if (*f == Format::Text) {
            for (const QDate &den : dny)
                v.out << den.toString(QStringLiteral("dd.MM.yyyy")) << '\n';
            return Uspech;
        }
        results::Tabulka t(int(dny.size()), 1);
        for (size_t i = 0; i < dny.size(); ++i)
            t.bunka(int(i), 0) = dny[i].toString(Qt::ISODate);
        return vypis(t);
    }
    // Observers, asymmetry and positions come here. Seskupeni is cast without an offset, so
    // "drawing" is 0, "month" 1 and "year" 2, unlike the hemisphere of monthly(), which adds 1.
    default:
        return souborStatistiky(*druh, d->store, parser.isSet(rocni), results::Seskupeni(*s), parser.value(trida), v);
    }
}

// A value rounded as the text line writes it; empty for none (null in JSON, an empty CSV cell).
QString hodnotaK(std::optional<double> x, int desetin = 3)
{
    // The number of decimals is fixed and zeros at the end are kept: 0.83249 gives "0.832" and 1
    // gives "1.000".
    return x ? QString::number(*x, 'f', desetin) : QString();
}

// Why there is no k, for the companion's stream of errors.
QString duvodK(const app::KoeficientK &k)
{
    // The order matters. Without a reference the number of common days says nothing, and the last
    // sentence is reached only by ruling out the other two causes, so the function is to be called
    // only when k is missing.
    if (!k.reference)
        return QStringLiteral("no reference: SIDC holds no dssnYYYY.dat (see import-silso)");
    if (k.dnu < app::nejmeneDnuK)
        return QStringLiteral("only %1 common days with the reference, k needs %2").arg(k.dnu).arg(app::nejmeneDnuK);
    return QStringLiteral("own R is 0 on every common day");
}

// The months as a table (month as yyyy-mm) under the span's numbers.
void vypisK(const app::KoeficientK &k, Format f, Vystup &v)
{
    std::vector<QStringList> radky;
    // The row follows the order of the field names given to vypisTabulku below; a field added here
    // needs its name at the same place there. The sums have one decimal and k has three.
    for (const app::MesicK &m : k.mesice)
        radky.push_back({QStringLiteral("%1-%2").arg(m.rok, 4, 10, QLatin1Char('0')).arg(m.mesic, 2, 10, QLatin1Char('0')),
                         QString::number(m.dnu), hodnotaK(m.vlastni, 1), hodnotaK(m.reference, 1), hodnotaK(m.k),
                         QString::number(m.predbezny ? 1 : 0)});
    // The number goes through its rounded text and back, so JSON shows the same three decimals as
    // CSV. An empty optional becomes null, which keeps "no value" apart from a real 0.
    auto json = [](std::optional<double> x) { return x ? QJsonValue(hodnotaK(x).toDouble()) : QJsonValue(); };
    const QJsonObject hlava {{QStringLiteral("k"), json(k.k)},
                             {QStringLiteral("days"), k.dnu},
                             {QStringLiteral("median"), json(k.median)},
                             {QStringLiteral("months"), k.mesicuSK},
                             {QStringLiteral("mean"), json(k.prumerMesicu)},
                             {QStringLiteral("sd"), json(k.sdMesicu)}};
    vypisTabulku({QStringLiteral("month"), QStringLiteral("days"), QStringLiteral("own"), QStringLiteral("ref"),
                  QStringLiteral("k"), QStringLiteral("provisional")},
                 radky, f, hlava, QStringLiteral("months"), v);
}

// The observer's coefficient k against the SIDC folder's reference, as the results view
// "Koeficient k" shows it.
int kfactor(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat and SIDC."));
    parser.addPositionalArgument(QStringLiteral("FROM"), QStringLiteral("First month, mm.yyyy or yyyy-mm."), QStringLiteral("[FROM"));
    parser.addPositionalArgument(QStringLiteral("TO"), QStringLiteral("Last month, mm.yyyy or yyyy-mm."), QStringLiteral("TO]"));
    const QCommandLineOption mesicne(QStringLiteral("monthly"), QStringLiteral("A line per month before the result (text)."));
    const QCommandLineOption polokoule(QStringLiteral("hemisphere"), QStringLiteral("total (default), north or south."),
                                       QStringLiteral("PART"), QStringLiteral("total"));
    const QCommandLineOption format = volbaFormatu(true);
    parser.addOptions({mesicne, polokoule, format});
    int konec = Uspech;
    // Only DIR is required and up to two more arguments are allowed. That lets a lone FROM
    // through, which is caught below.
    if (!rozeber(parser, *najdiPrikaz(u"kfactor"), argumenty, v, 1, konec, 2))
        return konec;
    const QStringList a = parser.positionalArguments();
    Overeni ov(QStringLiteral("kfactor"), v);
    const auto cast = ov.volba(parser, polokoule, {QStringLiteral("total"), QStringLiteral("north"), QStringLiteral("south")});
    const auto f = formatPrikazu(parser, format, true, ov);
    // Left as it is when no months are given, and the calculation then covers the whole store.
    app::ObdobiK obdobi;
    if (a.size() == 2)
        ov.chyba(QStringLiteral("TO"), QStringLiteral("missing; give both FROM and TO"));
    if (a.size() == 3) {
        // Both months are read before either is tested, so two bad months are reported in one run.
        const auto od = ov.mesic(QStringLiteral("FROM"), a[1]), po = ov.mesic(QStringLiteral("TO"), a[2]);
        if (od && po) {
            // The end is the last day of TO: its first day, a month on, a day back. For 02.2024
            // that goes over 2024-03-01 to 2024-02-29, so the length of the month needs no table.
            obdobi = {QDate(od->rok, od->mesic, 1), QDate(po->rok, po->mesic, 1).addMonths(1).addDays(-1)};
            // One month given twice is valid, since its last day follows its first. From 05.2020
            // to 03.2020 the end 2020-03-31 lies before 2020-05-01 and is refused.
            if (obdobi.doDne < obdobi.od)
                ov.chyba(QStringLiteral("TO"), QStringLiteral("%1 is before FROM").arg(a[2]));
        }
    }
    if (!ov.ok())
        return ov.konec(QStringLiteral("expected DIR [FROM TO]"));
    const auto d = nactiAdresar(a[0], v);
    if (!d)
        return SpatneZadani;
    // The current year and the year of the first record are passed along with the directory, so
    // the call depends on the date of the run as well as on the data.
    const app::SidcData sidc = app::nactiSidc(d->store.adresar(), QDate::currentDate().year(), app::prvniRokZaznamu(d->store));
    const app::KoeficientK k = app::spocitejK(astro::zaznamyStore(d->store), sidc, obdobi, app::SlozkaK(*cast));
    // Without a reference there is nothing to compare, so the command stops before it prints
    // anything and ends with SpatneZadani.
    if (!k.reference) {
        v.err << "helvarek-export kfactor: " << duvodK(k) << Qt::endl;
        return SpatneZadani;
    }
    if (*f == Format::Text)
        v.out << app::textK(k, parser.isSet(mesicne));
    else
        vypisK(k, *f, v);
    // Unlike the missing reference, this is tested after the output: the days and months found are
    // still printed, with k empty, and then the reason follows and the exit code is Nalezeno.
    if (!k.k) {
        v.err << "helvarek-export kfactor: " << duvodK(k) << Qt::endl;
        return Nalezeno;
    }
    return Uspech;
}

} // namespace

// The statistics and derived tables of the results window.
std::vector<Prikaz> prikazyStatistik()
{
    // The help texts state the field names and exit codes that the functions above produce, so a
    // changed column or code has to be changed here too. The names must match those given to
    // najdiPrikaz and dataPrikazu.
    return {
        {QStringLiteral("monthly"), QStringLiteral("measured or smoothed monthly statistics as text"),
         QStringLiteral("Prints the monthly statistics of DIR as the results window shows them (\"Naměřená\", or\n"
                        "\"Vyhlazená\" with --smoothed) for the whole disk, the north or the south.\n"
                        "--format json prints one object: smoothed (true or false), hemisphere and months, an array of\n"
                        "objects with month (yyyy-mm) and the columns g, f, r, Cv, SN, RB, plo, pol and, measured\n"
                        "only, gc, fc, rc, F, p, O, Q (numbers; null where the table shows nothing). --format csv\n"
                        "prints the same fields as columns, the first line their names."),
         monthly},
        {QStringLiteral("stats"), QStringLiteral("observers, types, largest groups, spotless days, asymmetry and position tables"),
         QStringLiteral("observers writes Pozorovatele.csv, asymmetry and positions write their text files into\n"
                        "Polohy-skupin, as the results window does; types, largest YEAR and spotless print the table.\n"
                        "--format json or csv (types, largest and spotless): types gives years (an array) and types,\n"
                        "objects with type and counts (one per year), as CSV the columns type and one per year;\n"
                        "largest gives groups, objects with rank, date (yyyy-mm-dd), rotation, group, type, area\n"
                        "(millionths of the hemisphere) and area_earths; spotless gives days, objects with date\n"
                        "(yyyy-mm-dd). CSV has the same fields as columns, the first line their names."),
         stats},
        {QStringLiteral("kfactor"), QStringLiteral("the observer's coefficient k against the SIDC reference"),
         QStringLiteral("k = sum of reference R / sum of own R over the common days of DIR: days with an ordinary record of a\n"
                        "known time (its first record) and a value in SIDC/dssnYYYY.dat, own R > 0. The whole store, or the\n"
                        "months FROM to TO; --hemisphere north or south compares the hemispheres. The text's last line reads\n"
                        "k=0.832 days=213 median=0.829 months=12 sd=0.041 (median of the daily ratios, sample standard\n"
                        "deviation of the monthly k), after a line per month with --monthly. JSON: k, days, median, months,\n"
                        "mean, sd and months[] of month (yyyy-mm), days, own, ref, k, provisional; CSV: the months' fields.\n"
                        "Exit 2 without a reference, 1 with fewer than 5 common days."),
         kfactor},
    };
}

} // namespace cli
