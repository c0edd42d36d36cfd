/*
 * Implements the command-line commands that describe, check, recompute, delete from and export the
 * records of a data directory, plus one that computes solar ephemerides for a given date.
 * prikazyZaznamu hands out the table of commands, and each handler takes its arguments and a
 * Vystup and returns an exit status. A handler parses first, obtains its data or checked values,
 * and only then prints or writes. Results go to v.out, failures to v.err and closing notices to
 * v.stav(). The commands that save the data file ask ulozeniBezpecne before they alter the store,
 * and a dry run leaves before saving.
 */
#include "spolecne.h"

#include "astro/efemeridy.h"
#include "astro/vypocty.h"
#include "data/pozorovatele.h"
#include "data/smazane.h"
#include "drawing/prepocet.h"
#include "main/exporty.h"
#include "main/startup.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cstring>

namespace cli {

namespace {

// The date of a record in ISO form for JSON, null when it cannot be read.
QJsonValue isoDatum(const data::RecordStore &s, int k)
{
    const auto d = s.datumZaznamu(k);
    return d ? QJsonValue(d->toString(Qt::ISODate)) : QJsonValue();
}

// Shared by info and check, so both give problems in the same shape. An empty list gives an empty
// array, not null.
QJsonArray jsonProblemu(const std::vector<Problem> &p)
{
    QJsonArray a;
    for (const Problem &x : p)
        a.append(QJsonObject {{QStringLiteral("record"), x.zaznam}, {QStringLiteral("text"), x.popis}});
    return a;
}

// Loading problems are part of the description here and do not affect the exit status: info ends
// with Uspech where check would return Nalezeno for the same problems.
int info(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    // The flag must agree with the one given to formatPrikazu below: false leaves csv out of the
    // choices, true, as in check, admits it.
    const QCommandLineOption format = volbaFormatu(false);
    parser.addOption(format);
    // When dataPrikazu gives no data, konec holds the exit status to return, so it is passed in by
    // reference and read only on that path.
    int konec = Uspech;
    const auto d = dataPrikazu(parser, QStringLiteral("info"), argumenty, v, konec);
    if (!d)
        return konec;
    Overeni o(QStringLiteral("info"), v);
    const auto f = formatPrikazu(parser, format, false, o);
    if (!f)
        return o.konec(QStringLiteral("expected DIR [--format text|json]"));
    const data::RecordStore &s = d->store;
    // The method of the whole file is derived from the radius stored in record 1; the radii of
    // later records are not consulted. When m.zvolena is false, neither heliograficke nor R is
    // used below.
    const data::Metoda m = data::metodaZPolomeru(s.zaznam(1).polomer);
    int zvlastnich = 0;
    // Records are numbered from 1 to pocetZaznamu() inclusive, unlike the vectors in this code,
    // which start at 0.
    for (int k = 1; k <= s.pocetZaznamu(); ++k)
        zvlastnich += data::jeZvlastni(s.zaznam(k)) ? 1 : 0;
    const QStringList pozorovatele = data::seznamPozorovatelu(s);
    const std::vector<Problem> problemy = problemyNacteni(s, d->nacteni);
    if (*f == Format::Json) {
        // Missing values become JSON null here: a default QJsonValue stands for an unreadable
        // date, or for a method and radius not yet chosen. The keys are described in the command's
        // help text in prikazyZaznamu, so change both together.
        vypisJson(QJsonDocument(QJsonObject {
                      {QStringLiteral("records"), s.pocetZaznamu()},
                      {QStringLiteral("first_date"), isoDatum(s, 1)},
                      {QStringLiteral("last_date"), isoDatum(s, s.pocetZaznamu())},
                      {QStringLiteral("method"), !m.zvolena ? QJsonValue() : QJsonValue(m.heliograficke ? "heliographic" : "polar")},
                      {QStringLiteral("radius_mm"), m.zvolena ? QJsonValue(m.R) : QJsonValue()},
                      {QStringLiteral("special_records"), zvlastnich},
                      {QStringLiteral("observers"), QJsonArray::fromStringList(pozorovatele)},
                      {QStringLiteral("problems"), jsonProblemu(problemy)},
                  }),
                  v);
        return Uspech;
    }
    // The text form prints the stored date as written, through bezpecnyText, so a date that JSON
    // shows as null still appears here in its stored form.
    v.out << "records: " << s.pocetZaznamu() << '\n'
          << "first date: " << bezpecnyText(s.zaznam(1).datum.text()) << '\n'
          << "last date: " << bezpecnyText(s.zaznam(s.pocetZaznamu()).datum.text()) << '\n'
          << "method: "
          << (!m.zvolena ? QStringLiteral("not chosen")
                         : m.heliograficke ? QStringLiteral("heliographic (visual)") : QStringLiteral("polar (projection)"))
          << '\n'
          << "radius: " << (m.zvolena ? QString::number(m.R) + QStringLiteral(" mm") : QStringLiteral("none chosen")) << '\n'
          << "special records: " << zvlastnich << '\n'
          << "observers: " << bezpecnyText(pozorovatele.join(QStringLiteral(", "))) << '\n';
    vypisProblemy(problemy, v);
    return Uspech;
}

// Works from the arguments alone and loads no data directory. The values are validated together
// before one check of o.ok(), and the optionals are dereferenced only after it.
int ephemeris(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DATE"), QStringLiteral("Date as dd.mm.yyyy or yyyy-mm-dd."));
    parser.addPositionalArgument(QStringLiteral("TIME"), QStringLiteral("UT as hhmm (default 1200)."), QStringLiteral("[TIME]"));
    const QCommandLineOption presnost(QStringLiteral("precision"), QStringLiteral("Decimals of the angles (default 2)."),
                                      QStringLiteral("N"), QStringLiteral("2"));
    const QCommandLineOption format = volbaFormatu(false);
    parser.addOptions({presnost, format});
    int konec = Uspech;
    if (!rozeber(parser, *najdiPrikaz(u"ephemeris"), argumenty, v, 1, konec, 1))
        return konec;
    const QStringList a = parser.positionalArguments();
    Overeni o(QStringLiteral("ephemeris"), v);
    const auto datum = o.datum(QStringLiteral("DATE"), a[0]);
    // The range check alone would let 1275 through, so the last two digits are tested separately:
    // 1275 % 100 is 75, above 59, and is refused. Reading a[1] for the message is valid because
    // the default 1200 passes the test, so a failure means TIME was given.
    const auto cas = o.cislo(QStringLiteral("TIME"), a.value(1, QStringLiteral("1200")), 0, 2359);
    if (cas && (*cas % 100 > 59))
        o.chyba(QStringLiteral("TIME"), QStringLiteral("%1 is not a time hhmm").arg(a[1]));
    const auto mist = o.cislo(parser, presnost, 0, 17);
    const auto f = formatPrikazu(parser, format, false, o);
    if (!o.ok())
        return o.konec(QStringLiteral("expected a date dd.mm.yyyy, a time hhmm and a precision 0..17"));
    // TIME reaches only efemeridy. mjdatum receives just the year, month and day, so the printed
    // day number is the same for each time of one date.
    const astro::Efemeridy e = astro::efemeridy(*datum, quint16(*cas));
    const float mjd = astro::mjdatum(quint16(datum->year()), quint16(datum->month()), quint16(datum->day()));
    // Formats with a fixed number of decimals. JSON turns the text back into a number, so with
    // precision 2 the value 7.254 becomes "7.25" and then 7.25. Trailing zeros survive in the text
    // output but not in JSON.
    const auto uhel = [&](double x) { return QString::number(x, 'f', *mist); };
    if (*f == Format::Json) {
        // The angles rounded as the text prints them.
        vypisJson(QJsonDocument(QJsonObject {
                      {QStringLiteral("date"), datum->toString(Qt::ISODate)},
                      {QStringLiteral("time"), *cas},
                      {QStringLiteral("mjdatum"), QString::number(mjd, 'f', 1).toDouble()},
                      {QStringLiteral("B0"), uhel(e.B0).toDouble()},
                      {QStringLiteral("P"), uhel(e.P).toDouble()},
                      {QStringLiteral("L0"), uhel(e.L0).toDouble()},
                      {QStringLiteral("rotation"), int(e.rotaceC)},
                  }),
                  v);
        return Uspech;
    }
    v.out << "mjdatum=" << QString::number(mjd, 'f', 1) << " B0=" << uhel(e.B0) << " P=" << uhel(e.P)
          << " L0=" << uhel(e.L0) << " rotation=" << e.rotaceC << '\n';
    return Uspech;
}

int check(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    const QCommandLineOption format = volbaFormatu(true);
    parser.addOption(format);
    int konec = Uspech;
    const auto d = dataPrikazu(parser, QStringLiteral("check"), argumenty, v, konec);
    if (!d)
        return konec;
    Overeni o(QStringLiteral("check"), v);
    const auto f = formatPrikazu(parser, format, true, o);
    if (!f)
        return o.konec(QStringLiteral("expected DIR [--format text|json|csv]"));
    // Loading problems come first and those found in the records by problemyDat follow. The joined
    // list feeds all three formats and decides the exit status.
    std::vector<Problem> p = problemyNacteni(d->store, d->nacteni);
    const std::vector<Problem> dalsi = problemyDat(d->store);
    p.insert(p.end(), dalsi.begin(), dalsi.end());
    if (*f == Format::Json) {
        vypisJson(QJsonDocument(QJsonObject {{QStringLiteral("records"), d->store.pocetZaznamu()},
                                             {QStringLiteral("problems"), jsonProblemu(p)}}),
                  v);
    } else if (*f == Format::Csv) {
        // The first row is the column header, so a file without problems still gives a CSV of one
        // line.
        std::vector<QStringList> radky {{QStringLiteral("record"), QStringLiteral("text")}};
        for (const Problem &x : p)
            radky.push_back({QString::number(x.zaznam), x.popis});
        vypisCsv(radky, v);
    } else {
        vypisProblemy(p, v);
        v.out << p.size() << (p.size() == 1 ? " problem" : " problems") << " in " << d->store.pocetZaznamu()
              << " records\n";
    }
    // The status depends on the findings and not on the format, so a script can test it without
    // reading the output.
    return p.empty() ? Uspech : Nalezeno;
}

// A main-window export of DIR, written where the desktop program writes it.
int export_(const QString &nazev, data::Status (*uloz)(const data::RecordStore &), QString (*cesta)(const QString &),
            const QStringList &argumenty, Vystup &v)
{
    // The common body of ascii and facularCsv, which differ in their name and two functions: uloz
    // does the writing and reports a Status, while cesta only supplies the path for the closing
    // notice. The pair passed in must therefore refer to the same file.
    QCommandLineParser parser;
    int konec = Uspech;
    const auto d = dataPrikazu(parser, nazev, argumenty, v, konec);
    if (!d)
        return konec;
    if (const data::Status s = uloz(d->store); !s) {
        v.err << "helvarek-export " << nazev << ": " << s.zprava << Qt::endl;
        return SpatneZadani;
    }
    v.stav() << "written: " << cesta(d->store.adresar()) << Qt::endl;
    return Uspech;
}

int ascii(const QStringList &argumenty, Vystup &v)
{
    return export_(QStringLiteral("ascii"), app::ulozAscii, app::cestaAscii, argumenty, v);
}

int facularCsv(const QStringList &argumenty, Vystup &v)
{
    return export_(QStringLiteral("faculae-csv"), app::ulozPolohyFakuli, app::cestaPolohFakuli, argumenty, v);
}

// What differs between a record as stored in the file and as it is now.
QStringList zmenyZaznamu(const data::TZaznam &puvodni, const data::TZaznam &novy)
{
    // Builds one phrase for each kind of difference; an empty list means the record is unchanged,
    // and recompute then leaves it out of its count. The computed fields are compared first, the
    // rest of the record last.
    QStringList zmeny;
    if (std::memcmp(&puvodni.souhrn, &novy.souhrn, sizeof novy.souhrn) != 0)
        zmeny << QStringLiteral("indices");
    // Rotation and L0 are reported together even when only one differs, so a phrase may show the
    // same number on both sides of one arrow.
    if (puvodni.rotace != novy.rotace || puvodni.l0 != novy.l0)
        zmeny << QStringLiteral("rotation %1 -> %2, L0 %3 -> %4")
                     .arg(int(puvodni.rotace))
                     .arg(int(novy.rotace))
                     .arg(int(puvodni.l0))
                     .arg(int(novy.l0));
    if (puvodni.cas != novy.cas)
        zmeny << QStringLiteral("time %1 -> %2").arg(int(puvodni.cas)).arg(int(novy.cas));
    if (!(puvodni.plochaFakuli == novy.plochaFakuli))
        zmeny << QStringLiteral("facular area \"%1\" -> \"%2\"").arg(puvodni.plochaFakuli.text(), novy.plochaFakuli.text());
    // Takes the new record and puts the old computed fields back into it. What still differs from
    // puvodni cannot come from those five fields, which have been reported above, so it is put
    // down to normalisation. A computed field left out here would be reported as normalisation by
    // mistake.
    data::TZaznam bezVypoctu = novy;
    bezVypoctu.souhrn = puvodni.souhrn;
    bezVypoctu.cas = puvodni.cas;
    bezVypoctu.plochaFakuli = puvodni.plochaFakuli;
    bezVypoctu.rotace = puvodni.rotace;
    bezVypoctu.l0 = puvodni.l0;
    // Compares the raw bytes of the whole record, so a difference in a field not named in this
    // function is noticed too.
    if (std::memcmp(&puvodni, &bezVypoctu, sizeof puvodni) != 0)
        zmeny << QStringLiteral("normalised as at start");
    return zmeny;
}

// The fields recompute may change, of one record.
struct VypocteneHodnoty {
    // The types are taken from TZaznam so they follow it when it changes. The order matters,
    // because vypocteneHodnoty fills this struct by position.
    decltype(data::TZaznam::souhrn) souhrn;
    decltype(data::TZaznam::plochaFakuli) plochaFakuli;
    decltype(data::TZaznam::cas) cas;
    decltype(data::TZaznam::rotace) rotace;
    decltype(data::TZaznam::l0) l0;

    // Puts the saved values back into a record and leaves its other fields alone. A further
    // computed field has to be added to the members, here, in vypocteneHodnoty and in
    // zmenyZaznamu.
    void vratDo(data::TZaznam &z) const
    {
        z.souhrn = souhrn;
        z.plochaFakuli = plochaFakuli;
        z.cas = cas;
        z.rotace = rotace;
        z.l0 = l0;
    }
};

// Those fields of every record as loaded (a record normalisation did not change is as it
// is in the file), for the report of what recompute changed.
std::vector<VypocteneHodnoty> vypocteneHodnoty(const data::RecordStore &s)
{
    // Element k - 1 belongs to record k, and recompute relies on that when it looks the values up.
    std::vector<VypocteneHodnoty> h;
    h.reserve(size_t(s.pocetZaznamu()));
    for (int k = 1; k <= s.pocetZaznamu(); ++k) {
        const data::TZaznam &z = s.zaznam(k);
        h.push_back({z.souhrn, z.plochaFakuli, z.cas, z.rotace, z.l0});
    }
    return h;
}

// Records whose date cannot be read: nothing can be computed for them.
std::vector<int> necitelnaData(const data::RecordStore &s)
{
    std::vector<int> k;
    for (int i = 1; i <= s.pocetZaznamu(); ++i)
        if (!s.datumZaznamu(i))
            k.push_back(i);
    return k;
}

// Runs in a fixed order: refuse unsuitable data, remember the old values, compute in memory,
// restore the records with unreadable dates, report the differences, then save. A dry run does the
// same computation and differs only in skipping ulozeniBezpecne and the save.
int recompute(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    const QCommandLineOption zkouska(QStringLiteral("dry-run"), QStringLiteral("Report what would change; write nothing."));
    const QCommandLineOption rotace(QStringLiteral("rotation"),
                                    QStringLiteral("Recompute the stored Carrington rotation and L0 as well."));
    parser.addOptions({zkouska, rotace});
    int konec = Uspech;
    const auto d = dataPrikazu(parser, QStringLiteral("recompute"), argumenty, v, konec);
    if (!d)
        return konec;
    data::RecordStore &s = d->store;
    const data::Metoda m = data::metodaZPolomeru(s.zaznam(1).polomer);
    if (!m.zvolena) {
        v.err << "helvarek-export recompute: the file has no coordinate method yet; open it in Helvarek first" << Qt::endl;
        return SpatneZadani;
    }
    const std::vector<int> necitelne = necitelnaData(s);
    // Stops only when no record has a readable date. If 2 of 10 are unreadable, the other 8 are
    // recomputed and the 2 are named at the end.
    if (int(necitelne.size()) == s.pocetZaznamu()) {
        v.err << "helvarek-export recompute: no record of datax.dat has a readable date" << Qt::endl;
        return SpatneZadani;
    }
    if (!parser.isSet(zkouska) && !ulozeniBezpecne(*d, QStringLiteral("recompute"), v))
        return SpatneZadani;
    app::nastavMetodu(s, m.heliograficke, m.R, false);

    // Must come before prepocitejZaznamy, which overwrites these values in the store; taken later,
    // it would hold the new values and the report would find no changes in them.
    const std::vector<VypocteneHodnoty> predPrepoctem = vypocteneHodnoty(s);
    // Whole copies, held in the same order as necitelne so that one index serves both in the
    // restoring loop below.
    std::vector<data::TZaznam> bezeZmeny;
    for (const int k : necitelne)
        bezeZmeny.push_back(s.zaznam(k));
    drawing::prepocitejZaznamy(s, {});
    if (parser.isSet(rotace)) {
        const data::Vypocty vypocty = astro::vypoctyZaznamu();
        // Runs only with --rotation, and passes Pozdeji because the file is to be written once, by
        // uloz at the end, and not at all in a dry run.
        s.prepisPole([&](int, data::TZaznam &z) { vypocty.efemeridy(z); }, data::Ukladani::Pozdeji);
    }
    // Has to follow both computations, since either may have altered these records. It also has to
    // precede the report, which should see their restored state.
    for (size_t i = 0; i < necitelne.size(); ++i)
        s.nahradZaznam(necitelne[i], bezeZmeny[i], data::Ukladani::Pozdeji);

    int zmenenych = 0;
    // This iterator moves through the list in step with k, so the list must be ordered by record
    // number. An entry out of order would stop the iterator and hide those after it.
    auto normalizovany = d->nacteni.puvodniNormalizovanych.cbegin();
    for (int k = 1; k <= s.pocetZaznamu(); ++k) {
        // Rebuilds the old record for comparison. With records 1 to 5 and only 3 in the normalised
        // list, record 3 is compared with its original from the list, while 1, 2, 4 and 5 are
        // today's records with the saved computed fields put back.
        data::TZaznam z = s.zaznam(k);
        if (normalizovany != d->nacteni.puvodniNormalizovanych.cend() && normalizovany->first == k)
            z = (normalizovany++)->second;
        else
            predPrepoctem[size_t(k - 1)].vratDo(z);
        const QStringList zmeny = zmenyZaznamu(z, s.zaznam(k));
        if (zmeny.isEmpty())
            continue;
        ++zmenenych;
        v.out << "record " << k << " (" << bezpecnyText(s.zaznam(k).datum.text()) << "): " << zmeny.join(QStringLiteral(", "))
              << '\n';
    }
    for (const int k : necitelne)
        v.out << "record " << k << ": unreadable date \"" << bezpecnyText(s.zaznam(k).datum.text())
              << "\", left unchanged\n";
    // Unreadable dates give Nalezeno in a dry run and after a successful save alike; the number of
    // changed records has no effect on the status.
    const int vysledek = necitelne.empty() ? Uspech : Nalezeno;
    if (parser.isSet(zkouska)) {
        v.stav() << zmenenych << " of " << s.pocetZaznamu() << " records would change; nothing written" << Qt::endl;
        return vysledek;
    }
    if (const data::Status st = s.uloz(); !st) {
        v.err << "helvarek-export recompute: " << st.zprava << Qt::endl;
        return SpatneZadani;
    }
    v.stav() << zmenenych << " of " << s.pocetZaznamu() << " records changed; datax.dat saved" << Qt::endl;
    return vysledek;
}

// The record of datum to remove: the only one of the day, or the one at cas when given.
struct Vyber {
    // Zero means that no record was chosen, which is unambiguous because numbering starts at 1;
    // chyba then says why.
    int zaznam = 0;
    QString chyba;
};
Vyber vyberKeSmazani(const data::RecordStore &s, QDate datum, std::optional<int> cas)
{
    std::vector<int> dne;
    // A store for which jenZastupny() is true gives no candidates at all. An unreadable date is an
    // empty optional and never equals datum, so such a record cannot be picked.
    for (int k = 1; k <= s.pocetZaznamu() && !s.jenZastupny(); ++k)
        if (s.datumZaznamu(k) == datum && (!cas || s.zaznam(k).cas == *cas))
            dne.push_back(k);
    const QString den = datum.toString(QStringLiteral("dd.MM.yyyy"));
    if (dne.empty())
        return {0, cas ? QStringLiteral("no record of %1 at %2").arg(den).arg(*cas, 4, 10, QLatin1Char('0'))
                       : QStringLiteral("no record of %1").arg(den)};
    // Several matches are refused, not resolved by taking the first. The message lists their times
    // padded to four digits, so a stored 930 is shown as 0930.
    if (dne.size() > 1) {
        QStringList casy;
        for (const int k : dne)
            casy << QStringLiteral("%1").arg(int(s.zaznam(k).cas), 4, 10, QLatin1Char('0'));
        return {0, QStringLiteral("%1 has %2 records (times %3); --time HHMM names the one to delete")
                       .arg(den)
                       .arg(dne.size())
                       .arg(casy.join(QStringLiteral(", ")))};
    }
    return {dne.front(), {}};
}

// The trailing underscore is needed because delete is a C++ keyword. The record is chosen and
// printed before anything is written, so a dry run shows the same record and meets the same
// selection errors as a real deletion.
int delete_(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    parser.addPositionalArgument(QStringLiteral("DATE"), QStringLiteral("Day of the record, dd.mm.yyyy or yyyy-mm-dd."));
    const QCommandLineOption cas(QStringLiteral("time"), QStringLiteral("UT of the record as hhmm, for a day entered twice."),
                                 QStringLiteral("HHMM"));
    const QCommandLineOption zkouska(QStringLiteral("dry-run"), QStringLiteral("Name the record that would go; write nothing."));
    parser.addOptions({cas, zkouska});
    int konec = Uspech;
    if (!rozeber(parser, *najdiPrikaz(u"delete"), argumenty, v, 2, konec))
        return konec;
    const auto d = nactiAdresar(parser.positionalArguments()[0], v);
    if (!d)
        return SpatneZadani;
    Overeni o(QStringLiteral("delete"), v);
    const auto datum = o.datum(QStringLiteral("DATE"), parser.positionalArguments()[1]);
    // Left empty without --time, which vyberKeSmazani takes as any time of the day. A rejected
    // --time must not reach it as empty, so o.ok() is tested first.
    std::optional<int> hhmm;
    if (parser.isSet(cas)) {
        // Accepts 2400, unlike TIME of ephemeris, which ends at 2359. The minutes test lets it
        // pass, as 2400 % 100 is 0.
        hhmm = o.cislo(parser, cas, 0, 2400);
        if (hhmm && *hhmm % 100 > 59)
            o.chyba(QStringLiteral("--time"), QStringLiteral("%1 is not a time hhmm").arg(parser.value(cas)));
    }
    if (!o.ok())
        return o.konec(QStringLiteral("expected a date dd.mm.yyyy or yyyy-mm-dd and a time hhmm 0..2400"));
    data::RecordStore &s = d->store;
    const Vyber vyber = vyberKeSmazani(s, *datum, hhmm);
    if (!vyber.zaznam) {
        v.err << "helvarek-export delete: " << vyber.chyba << "; nothing deleted" << Qt::endl;
        return SpatneZadani;
    }
    const data::TZaznam &z = s.zaznam(vyber.zaznam);
    // Composed before smaz, while the number, the total and z still describe the record about to
    // go.
    const QString popis = QStringLiteral("record %1 of %2: %3 %4 UT, observer %5")
                              .arg(vyber.zaznam)
                              .arg(s.pocetZaznamu())
                              .arg(bezpecnyText(z.datum.text()))
                              .arg(int(z.cas), 4, 10, QLatin1Char('0'))
                              .arg(bezpecnyText(z.pozorovatel.text()));
    v.out << popis << '\n';
    if (parser.isSet(zkouska)) {
        v.stav() << "would be deleted; nothing written" << Qt::endl;
        return Uspech;
    }
    if (!ulozeniBezpecne(*d, QStringLiteral("delete"), v))
        return SpatneZadani;
    // Hned has the change saved within this call, so no separate uloz follows as it does in
    // recompute.
    const data::Ulozeni u = s.smaz(vyber.zaznam, data::Ukladani::Hned);
    if (!u) {
        for (const QString &c : u.zpravy)
            v.err << "helvarek-export delete: " << c << '\n';
        // vlozeno separates two failures: when it is set, the message says that datax.dat was not
        // saved, otherwise that nothing was deleted.
        v.err << (u.vlozeno ? "datax.dat NOT saved" : "nothing deleted") << Qt::endl;
        return SpatneZadani;
    }
    v.stav() << "deleted; kept in " << data::nazevSmazanych() << ", datax.dat saved" << Qt::endl;
    return Uspech;
}

} // namespace

// Describing, checking, recomputing and exporting the records.
std::vector<Prikaz> prikazyZaznamu()
{
    // Each entry holds the name, a one-line summary, the long help and the handler. The name must
    // match the one the handler itself uses: ephemeris and delete_ dereference the result of
    // najdiPrikaz directly, so a rename has to be made in both places. The help texts also state
    // JSON keys, CSV columns and exit statuses, and need to change along with the handlers.
    return {
        {QStringLiteral("info"), QStringLiteral("records, dates, method, observers and loading problems"),
         QStringLiteral("Describes the data file of DIR and the problems met while loading it.\n"
                        "--format json prints one object: records, first_date and last_date (yyyy-mm-dd, null when\n"
                        "the stored date cannot be read), method (\"heliographic\", \"polar\" or null), radius_mm\n"
                        "(null without a method), special_records, observers (an array of names) and problems (an\n"
                        "array of objects with record, 0 for the file as a whole, and text)."),
         info},
        {QStringLiteral("ephemeris"), QStringLiteral("day number, B0, P, L0 and Carrington rotation of a date"),
         QStringLiteral("Prints mjdatum, B0, P, L0 and the Carrington rotation for DATE and TIME.\n"
                        "--format json prints one object: date (yyyy-mm-dd), time (hhmm as a number), mjdatum, B0, P\n"
                        "and L0 (degrees, rounded to --precision) and rotation."),
         ephemeris},
        {QStringLiteral("check"), QStringLiteral("loading problems plus order, types, positions and stored values"),
         QStringLiteral("Checks the data of DIR; exits with 1 when it finds problems.\n"
                        "--format json prints one object: records and problems (an array of objects with record,\n"
                        "0 for the file as a whole, and text); --format csv prints the columns record,text."),
         check},
        {QStringLiteral("recompute"), QStringLiteral("recompute stored indices and facular areas, saved atomically"),
         QStringLiteral("Recomputes every record's indices and facular area, as the drawing window's key P, and saves\n"
                        "datax.dat through a temporary file. --rotation recomputes the stored rotation and L0 too.\n"
                        "--dry-run only reports the records that would change. Records whose date cannot be read\n"
                        "are left unchanged and named; the exit status is then 1."),
         recompute},
        {QStringLiteral("delete"), QStringLiteral("delete one day's record, kept in datax-smazane.dat, saved atomically"),
         QStringLiteral("Deletes the record of DATE from DIR as \"Smazat záznam\" does: the record is first appended to\n"
                        "DIR/datax-smazane.dat (the record format, so it can be merged back), then datax.dat is saved\n"
                        "through a temporary file. A day entered twice needs --time HHMM; --dry-run only names the record.\n"
                        "The only record of a file is not deleted."),
         delete_},
        {QStringLiteral("ascii"), QStringLiteral("the groups of every record as DIR/SoubASCI.dat"),
         QStringLiteral("Writes the groups of every record to DIR/SoubASCI.dat, as the desktop program's \"Uložit jako ASCI\"."),
         ascii},
        {QStringLiteral("faculae-csv"), QStringLiteral("facular positions as DIR/CSVsoubory/Polohy fakuli.csv"),
         QStringLiteral("Writes the facular positions to DIR/CSVsoubory/Polohy fakuli.csv, as \"Polohy fakulí CSV\"."),
         facularCsv},
    };
}

} // namespace cli
