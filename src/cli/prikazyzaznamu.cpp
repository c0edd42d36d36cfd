#include "spolecne.h"

#include "astro/efemeridy.h"
#include "astro/vypocty.h"
#include "data/pozorovatele.h"
#include "drawing/prepocet.h"
#include "main/exporty.h"
#include "main/startup.h"

#include <cstring>

namespace cli {

namespace {

int info(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    int konec = Uspech;
    const auto d = dataPrikazu(parser, QStringLiteral("info"), argumenty, v, konec);
    if (!d)
        return konec;
    const data::RecordStore &s = d->store;
    const data::Metoda m = data::metodaZPolomeru(s.zaznam(1).polomer);
    int zvlastnich = 0;
    for (int k = 1; k <= s.pocetZaznamu(); ++k)
        zvlastnich += data::jeZvlastni(s.zaznam(k)) ? 1 : 0;
    v.out << "records: " << s.pocetZaznamu() << '\n'
          << "first date: " << bezpecnyText(s.zaznam(1).datum.text()) << '\n'
          << "last date: " << bezpecnyText(s.zaznam(s.pocetZaznamu()).datum.text()) << '\n'
          << "method: "
          << (!m.zvolena ? QStringLiteral("not chosen")
                         : m.heliograficke ? QStringLiteral("heliographic (visual)") : QStringLiteral("polar (projection)"))
          << '\n'
          << "radius: " << (m.zvolena ? QString::number(m.R) + QStringLiteral(" mm") : QStringLiteral("none chosen")) << '\n'
          << "special records: " << zvlastnich << '\n'
          << "observers: " << bezpecnyText(data::seznamPozorovatelu(s).join(QStringLiteral(", "))) << '\n';
    vypisProblemy(problemyNacteni(s, d->nacteni), v);
    return Uspech;
}

int ephemeris(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DATE"), QStringLiteral("Date as dd.mm.yyyy."));
    parser.addPositionalArgument(QStringLiteral("TIME"), QStringLiteral("UT as hhmm (default 1200)."), QStringLiteral("[TIME]"));
    const QCommandLineOption presnost(QStringLiteral("precision"), QStringLiteral("Decimals of the angles (default 2)."),
                                      QStringLiteral("N"), QStringLiteral("2"));
    parser.addOption(presnost);
    int konec = Uspech;
    if (!rozeber(parser, *najdiPrikaz(u"ephemeris"), argumenty, v, 1, konec, 1))
        return konec;
    const QStringList a = parser.positionalArguments();
    const auto datum = datumPrikazu(a[0]);
    bool casOk = true;
    const int cas = a.size() > 1 ? a[1].toInt(&casOk) : 1200;
    bool presnostOk = false;
    const int mist = parser.value(presnost).toInt(&presnostOk);
    if (!datum || !casOk || cas < 0 || cas / 100 > 23 || cas % 100 > 59 || !presnostOk || mist < 0 || mist > 17) {
        v.err << "helvarek-export ephemeris: expected a date dd.mm.yyyy, a time hhmm and a precision 0..17" << Qt::endl;
        return SpatneZadani;
    }
    const astro::Efemeridy e = astro::efemeridy(*datum, quint16(cas));
    const float mjd = astro::mjdatum(quint16(datum->year()), quint16(datum->month()), quint16(datum->day()));
    v.out << "mjdatum=" << QString::number(mjd, 'f', 1) << " B0=" << QString::number(e.B0, 'f', mist)
          << " P=" << QString::number(e.P, 'f', mist) << " L0=" << QString::number(e.L0, 'f', mist)
          << " rotation=" << e.rotaceC << '\n';
    return Uspech;
}

int check(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    int konec = Uspech;
    const auto d = dataPrikazu(parser, QStringLiteral("check"), argumenty, v, konec);
    if (!d)
        return konec;
    std::vector<Problem> p = problemyNacteni(d->store, d->nacteni);
    const std::vector<Problem> dalsi = problemyDat(d->store);
    p.insert(p.end(), dalsi.begin(), dalsi.end());
    vypisProblemy(p, v);
    v.out << p.size() << (p.size() == 1 ? " problem" : " problems") << " in " << d->store.pocetZaznamu()
          << " records\n";
    return p.empty() ? Uspech : Nalezeno;
}

// A main-window export of DIR, written where the desktop program writes it.
int export_(const QString &nazev, data::Status (*uloz)(const data::RecordStore &), QString (*cesta)(const QString &),
            const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    int konec = Uspech;
    const auto d = dataPrikazu(parser, nazev, argumenty, v, konec);
    if (!d)
        return konec;
    if (const data::Status s = uloz(d->store); !s) {
        v.err << "helvarek-export " << nazev << ": " << s.zprava << Qt::endl;
        return SpatneZadani;
    }
    v.out << "written: " << cesta(d->store.adresar()) << '\n';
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
    QStringList zmeny;
    if (std::memcmp(&puvodni.souhrn, &novy.souhrn, sizeof novy.souhrn) != 0)
        zmeny << QStringLiteral("indices");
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
    data::TZaznam bezVypoctu = novy;
    bezVypoctu.souhrn = puvodni.souhrn;
    bezVypoctu.cas = puvodni.cas;
    bezVypoctu.plochaFakuli = puvodni.plochaFakuli;
    bezVypoctu.rotace = puvodni.rotace;
    bezVypoctu.l0 = puvodni.l0;
    if (std::memcmp(&puvodni, &bezVypoctu, sizeof puvodni) != 0)
        zmeny << QStringLiteral("normalised as at start");
    return zmeny;
}

// The fields recompute may change, of one record.
struct VypocteneHodnoty {
    decltype(data::TZaznam::souhrn) souhrn;
    decltype(data::TZaznam::plochaFakuli) plochaFakuli;
    decltype(data::TZaznam::cas) cas;
    decltype(data::TZaznam::rotace) rotace;
    decltype(data::TZaznam::l0) l0;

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
    if (int(necitelne.size()) == s.pocetZaznamu()) {
        v.err << "helvarek-export recompute: no record of datax.dat has a readable date" << Qt::endl;
        return SpatneZadani;
    }
    if (!parser.isSet(zkouska) && !ulozeniBezpecne(*d, QStringLiteral("recompute"), v))
        return SpatneZadani;
    app::nastavMetodu(s, m.heliograficke, m.R, false);

    const std::vector<VypocteneHodnoty> predPrepoctem = vypocteneHodnoty(s);
    std::vector<data::TZaznam> bezeZmeny;
    for (const int k : necitelne)
        bezeZmeny.push_back(s.zaznam(k));
    drawing::prepocitejZaznamy(s, {});
    if (parser.isSet(rotace)) {
        const data::Vypocty vypocty = astro::vypoctyZaznamu();
        s.prepisPole([&](int, data::TZaznam &z) { vypocty.efemeridy(z); }, data::Ukladani::Pozdeji);
    }
    for (size_t i = 0; i < necitelne.size(); ++i)
        s.nahradZaznam(necitelne[i], bezeZmeny[i], data::Ukladani::Pozdeji);

    int zmenenych = 0;
    auto normalizovany = d->nacteni.puvodniNormalizovanych.cbegin();
    for (int k = 1; k <= s.pocetZaznamu(); ++k) {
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
    const int vysledek = necitelne.empty() ? Uspech : Nalezeno;
    if (parser.isSet(zkouska)) {
        v.out << zmenenych << " of " << s.pocetZaznamu() << " records would change; nothing written\n";
        return vysledek;
    }
    if (const data::Status st = s.uloz(); !st) {
        v.err << "helvarek-export recompute: " << st.zprava << Qt::endl;
        return SpatneZadani;
    }
    v.out << zmenenych << " of " << s.pocetZaznamu() << " records changed; datax.dat saved\n";
    return vysledek;
}

} // namespace

// Describing, checking, recomputing and exporting the records.
std::vector<Prikaz> prikazyZaznamu()
{
    return {
        {QStringLiteral("info"), QStringLiteral("records, dates, method, observers and loading problems"),
         QStringLiteral("Describes the data file of DIR and the problems met while loading it."), info},
        {QStringLiteral("ephemeris"), QStringLiteral("day number, B0, P, L0 and Carrington rotation of a date"),
         QStringLiteral("Prints mjdatum, B0, P, L0 and the Carrington rotation for DATE and TIME."), ephemeris},
        {QStringLiteral("check"), QStringLiteral("loading problems plus order, types, positions and stored values"),
         QStringLiteral("Checks the data of DIR; exits with 1 when it finds problems."), check},
        {QStringLiteral("recompute"), QStringLiteral("recompute stored indices and facular areas, saved atomically"),
         QStringLiteral("Recomputes every record's indices and facular area, as the drawing window's key P, and saves\n"
                        "datax.dat through a temporary file. --rotation recomputes the stored rotation and L0 too.\n"
                        "--dry-run only reports the records that would change. Records whose date cannot be read\n"
                        "are left unchanged and named; the exit status is then 1."),
         recompute},
        {QStringLiteral("ascii"), QStringLiteral("the groups of every record as DIR/SoubASCI.dat"),
         QStringLiteral("Writes the groups of every record to DIR/SoubASCI.dat, as the desktop program's \"Uložit jako ASCI\"."),
         ascii},
        {QStringLiteral("faculae-csv"), QStringLiteral("facular positions as DIR/CSVsoubory/Polohy fakuli.csv"),
         QStringLiteral("Writes the facular positions to DIR/CSVsoubory/Polohy fakuli.csv, as \"Polohy fakulí CSV\"."),
         facularCsv},
    };
}

} // namespace cli
