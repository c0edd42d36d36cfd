#include "prikazy.h"

#include "kontrola.h"

#include "astro/efemeridy.h"
#include "astro/vypocty.h"
#include "data/recordstore.h"
#include "data/atomicfile.h"
#include "drawing/geometrie.h"
#include "drawing/jpeg.h"
#include "drawing/prepocet.h"
#include "drawing/zakres.h"
#include "main/exporty.h"
#include "main/importsrs.h"
#include "main/startup.h"
#include "data/pozorovatele.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <limits>

namespace cli {

namespace {

// Logical height of a drawing: the disk, the group table under it and its last row.
constexpr int vyskaKresby = 680;

struct Data {
    data::RecordStore store;
    data::ZpravaNacteni nacteni;
};

// Loads a program directory for reading; nothing in it is written.
std::unique_ptr<Data> nactiAdresar(const QString &adresar, Vystup &v)
{
    if (!QFileInfo(adresar).isDir()) {
        v.err << "helvarek-export: no such directory: " << adresar << Qt::endl;
        return nullptr;
    }
    if (!QFileInfo::exists(adresar + QStringLiteral("/datax.dat"))) {
        v.err << "helvarek-export: no datax.dat in " << adresar << Qt::endl;
        return nullptr;
    }
    auto d = std::make_unique<Data>();
    // The companion never writes a backup, so the loaded file is not kept; recompute reports
    // against the few records normalisation changed.
    d->nacteni = d->store.nacti(QDir(adresar).absolutePath(), QDate::currentDate(), {.zaloha = false, .puvodniNormalizovanych = true});
    // Without records there is nothing to describe or export: the placeholder day the
    // desktop program starts with is no data.
    if (!d->nacteni.status) {
        v.err << "helvarek-export: " << d->nacteni.status.zprava << Qt::endl;
        return nullptr;
    }
    if (d->store.jenZastupny()) {
        v.err << "helvarek-export: datax.dat in " << adresar << " holds no record with a date" << Qt::endl;
        return nullptr;
    }
    return d;
}

void vypisProblemy(const std::vector<Problem> &p, Vystup &v)
{
    for (const Problem &x : p)
        v.out << "problem: " << bezpecnyText(x.popis) << '\n';
}

// Parses the options of one command; prints help or the error. Returns false when the
// command must end with the code in konec.
bool rozeber(QCommandLineParser &parser, const Prikaz &p, const QStringList &argumenty, Vystup &v,
             int pozicnich, int &konec, int volitelnych = 0)
{
    parser.setApplicationDescription(p.napoveda);
    const QCommandLineOption napoveda({QStringLiteral("h"), QStringLiteral("help")},
                                      QStringLiteral("Show this help."));
    parser.addOption(napoveda);
    if (!parser.parse(QStringList {p.nazev} + argumenty)) {
        v.err << "helvarek-export " << p.nazev << ": " << parser.errorText() << Qt::endl;
        konec = SpatneZadani;
        return false;
    }
    if (parser.isSet(napoveda)) {
        // The parser names the binary's path; the help names the command instead.
        QString text = parser.helpText();
        const qsizetype konecRadku = text.indexOf(u'\n');
        const QString pouziti = text.left(konecRadku);
        text.replace(0, konecRadku, QStringLiteral("Usage: helvarek-export ") + p.nazev +
                                        pouziti.mid(pouziti.indexOf(QLatin1String(" ["))));
        v.out << text;
        konec = Uspech;
        return false;
    }
    const qsizetype n = parser.positionalArguments().size();
    if (n < pozicnich || n > pozicnich + volitelnych) {
        v.err << "helvarek-export " << p.nazev << ": wrong number of arguments; see --help" << Qt::endl;
        konec = SpatneZadani;
        return false;
    }
    return true;
}

// The common start of a command on a directory: parse, then load DIR. Without data the
// command ends with the code in konec.
std::unique_ptr<Data> dataPrikazu(QCommandLineParser &parser, const QString &nazev, const QStringList &argumenty,
                                  Vystup &v, int &konec)
{
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    const auto p = std::find_if(prikazy().begin(), prikazy().end(), [&](const Prikaz &x) { return x.nazev == nazev; });
    if (!rozeber(parser, *p, argumenty, v, 1, konec))
        return nullptr;
    auto d = nactiAdresar(parser.positionalArguments()[0], v);
    if (!d)
        konec = SpatneZadani;
    return d;
}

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
    if (!rozeber(parser, prikazy()[1], argumenty, v, 1, konec, 1))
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

// Loading problems that a save would turn into lost records: refused before writing.
bool ulozeniBezpecne(const Data &d, const QString &prikaz, Vystup &v)
{
    const data::ZpravaNacteni &n = d.nacteni;
    if (n.status && n.prebytecneBajty == 0 && n.prvniPrazdne == 0)
        return true;
    v.err << "helvarek-export " << prikaz << ": saving would drop data the loader could not use:\n";
    for (const Problem &p : problemyNacteni(d.store, n))
        v.err << "  " << p.popis << '\n';
    v.err << "repair the file in Helvarek first" << Qt::endl;
    return false;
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
        for (int k = 1; k <= s.pocetZaznamu(); ++k)
            vypocty.efemeridy(s.zaznam(k));
    }
    for (size_t i = 0; i < necitelne.size(); ++i)
        s.zaznam(necitelne[i]) = bezeZmeny[i];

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

// The record of a date typed as dd.mm.yyyy, 0 when there is none.
int zaznamDne(const data::RecordStore &s, QDate datum)
{
    for (int k = 1; k <= s.pocetZaznamu(); ++k)
        if (s.datumZaznamu(k) == datum)
            return k;
    return 0;
}

bool ulozObrazek(const QImage &obrazek, const QString &cesta, int kvalita, QString &chyba)
{
    const QString pripona = QFileInfo(cesta).suffix().toLower();
    if (pripona == QLatin1String("jpg") || pripona == QLatin1String("jpeg")) {
        const drawing::jpeg::Vysledek r = drawing::jpeg::uloz(obrazek, cesta, kvalita);
        chyba = r.zprava;
        return r.ok;
    }
    // Bitmaps are 8-bit, as the drawing window writes them.
    const QImage zapis = pripona == QLatin1String("bmp") ? obrazek.convertToFormat(QImage::Format_Indexed8) : obrazek;
    if (zapis.save(cesta, pripona == QLatin1String("bmp") ? "BMP" : "PNG"))
        return true;
    chyba = QStringLiteral("cannot write ") + cesta;
    return false;
}

int render(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    parser.addPositionalArgument(QStringLiteral("DATE"), QStringLiteral("Day of the drawing, dd.mm.yyyy."));
    const QCommandLineOption vystup(QStringLiteral("out"), QStringLiteral("Picture to write: .png, .bmp or .jpg."), QStringLiteral("FILE"));
    const QCommandLineOption sirka(QStringLiteral("width"), QStringLiteral("Width in pixels (default 800)."), QStringLiteral("PX"), QStringLiteral("800"));
    const QCommandLineOption kvalita(QStringLiteral("quality"), QStringLiteral("JPEG quality 1..100 (default 90)."), QStringLiteral("Q"), QStringLiteral("90"));
    const QCommandLineOption zv(QStringLiteral("mirror-ew"), QStringLiteral("Mirror east and west."));
    const QCommandLineOption sj(QStringLiteral("mirror-ns"), QStringLiteral("Mirror north and south."));
    const QCommandLineOption bezOvalu(QStringLiteral("no-ovals"), QStringLiteral("Leave out the ovals joining groups to their spots."));
    parser.addOptions({vystup, sirka, kvalita, zv, sj, bezOvalu});
    int konec = Uspech;
    const Prikaz &p = *std::find_if(prikazy().begin(), prikazy().end(), [](const Prikaz &x) { return x.nazev == QLatin1String("render"); });
    if (!rozeber(parser, p, argumenty, v, 2, konec))
        return konec;
    bool sirkaOk = false, kvalitaOk = false;
    const int px = parser.value(sirka).toInt(&sirkaOk);
    const int q = parser.value(kvalita).toInt(&kvalitaOk);
    const QString soubor = parser.value(vystup);
    const QString pripona = QFileInfo(soubor).suffix().toLower();
    const auto datum = datumPrikazu(parser.positionalArguments()[1]);
    if (soubor.isEmpty() || !QStringList {"png", "bmp", "jpg", "jpeg"}.contains(pripona) || !sirkaOk || px < 100 ||
        px > 8000 || !kvalitaOk || q < 1 || q > 100 || !datum) {
        v.err << "helvarek-export render: expected DIR DATE --out FILE.png|.bmp|.jpg, a width 100..8000 and a quality 1..100"
              << Qt::endl;
        return SpatneZadani;
    }
    const auto d = nactiAdresar(parser.positionalArguments()[0], v);
    if (!d)
        return SpatneZadani;
    const int k = zaznamDne(d->store, *datum);
    if (k == 0) {
        v.err << "helvarek-export render: no record of " << parser.positionalArguments()[1] << Qt::endl;
        return SpatneZadani;
    }
    drawing::VolbyKresby volby;
    volby.meritko = drawing::meritko(px, false);
    volby.orientaceZV = parser.isSet(zv) ? -1 : 1;
    volby.orientaceSJ = parser.isSet(sj) ? -1 : 1;
    volby.ovaly = !parser.isSet(bezOvalu);
    QImage obrazek(px, drawing::naPixely(vyskaKresby, volby.meritko), QImage::Format_RGB32);
    obrazek.fill(Qt::white);
    {
        QPainter malir(&obrazek);
        drawing::kresliZakres(malir, d->store.zaznam(k), volby);
    }
    QString chyba;
    if (!ulozObrazek(obrazek, soubor, q, chyba)) {
        v.err << "helvarek-export render: " << chyba << Qt::endl;
        return SpatneZadani;
    }
    v.out << "written: " << soubor << '\n';
    return Uspech;
}

QString stavDne(app::StavDne stav, bool zkouska)
{
    switch (stav) {
    case app::StavDne::Ulozen:
        return zkouska ? QStringLiteral("would store") : QStringLiteral("stored");
    case app::StavDne::Nahrazen:
        return zkouska ? QStringLiteral("would replace") : QStringLiteral("replaced");
    case app::StavDne::VeStore:
        return QStringLiteral("skipped, the store holds this SRS day already (see --replace)");
    case app::StavDne::Vlastni:
        return QStringLiteral("skipped, the store holds an own record of the day, never replaced");
    case app::StavDne::Zdvojen:
        return QStringLiteral("skipped, an earlier file brings the same day");
    }
    return {};
}

int importSrs(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory; datax.dat is created when missing."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("NOAA SRS files."), QStringLiteral("FILE..."));
    const QCommandLineOption nahradit(QStringLiteral("replace"), QStringLiteral("Replace SRS days already in the store."));
    const QCommandLineOption zkouska(QStringLiteral("dry-run"), QStringLiteral("List what would be stored; write nothing."));
    parser.addOptions({nahradit, zkouska});
    int konec = Uspech;
    const Prikaz &p = *std::find_if(prikazy().begin(), prikazy().end(), [](const Prikaz &x) { return x.nazev == QLatin1String("import-srs"); });
    if (!rozeber(parser, p, argumenty, v, 2, konec, std::numeric_limits<int>::max() - 2))
        return konec;
    const QStringList a = parser.positionalArguments();
    if (!QFileInfo(a[0]).isDir()) {
        v.err << "helvarek-export import-srs: no such directory: " << a[0] << Qt::endl;
        return SpatneZadani;
    }
    Data d;
    d.nacteni = d.store.nacti(QDir(a[0]).absolutePath(), QDate::currentDate(), {.zaloha = false});
    if (!parser.isSet(zkouska) && !ulozeniBezpecne(d, p.nazev, v))
        return SpatneZadani;
    // A store without a method takes the heliographic one: the SRS gives heliographic positions.
    const data::Metoda m = data::metodaZPolomeru(d.store.zaznam(1).polomer);
    app::nastavMetodu(d.store, m.zvolena ? m.heliograficke : true, m.zvolena ? m.R : 125, false);

    const bool jenZkouska = parser.isSet(zkouska);
    const app::Import i = app::importujSrs(d.store, a.mid(1), {parser.isSet(nahradit), jenZkouska});
    if (!i.provedeno) {
        for (const QString &c : i.chyby)
            v.err << "helvarek-export import-srs: " << c << '\n';
        v.err << "nothing stored" << Qt::endl;
        return SpatneZadani;
    }
    for (const app::DenImportu &den : i.dny)
        v.out << data::textData(den.den) << ' ' << den.soubor.section(u'/', -1) << ": " << stavDne(den.stav, jenZkouska)
              << " (" << den.skupin << " groups, " << den.skvrn << " spots)\n";
    const int ulozeno = i.pocet(app::StavDne::Ulozen);
    const int nahrazeno = i.pocet(app::StavDne::Nahrazen);
    v.out << ulozeno << (jenZkouska ? " would be stored, " : " stored, ") << nahrazeno
          << (jenZkouska ? " would be replaced, " : " replaced, ") << int(i.dny.size()) - ulozeno - nahrazeno << " skipped; ";
    if (!i.chyby.isEmpty()) {
        v.out << "datax.dat NOT saved\n";
        for (const QString &c : i.chyby)
            v.err << "helvarek-export import-srs: " << c << '\n';
        return SpatneZadani;
    }
    v.out << (jenZkouska || ulozeno + nahrazeno == 0 ? "nothing written\n" : "datax.dat saved\n");
    return Uspech;
}

QString prehled()
{
    QString t = QStringLiteral("Usage: helvarek-export COMMAND [options] [arguments]\n\n"
                               "Works on a Helvarek program directory (the folder with datax.dat).\n\n"
                               "Commands:\n");
    // Two spaces at least between a name and its line, whatever the longest name.
    qsizetype sirka = 0;
    for (const Prikaz &p : prikazy())
        sirka = std::max(sirka, p.nazev.size());
    for (const Prikaz &p : prikazy())
        t += QStringLiteral("  %1  %2\n").arg(p.nazev, -int(sirka)).arg(p.souhrn);
    t += QStringLiteral("\nhelvarek-export COMMAND --help describes a command.\n"
                        "Exit status: 0 done, 1 check found problems or recompute left unreadable records,\n"
                        "2 bad arguments or data.\n");
    return t;
}

} // namespace

bool kresli(const QString &nazev)
{
    const auto p = std::find_if(prikazy().begin(), prikazy().end(), [&](const Prikaz &x) { return x.nazev == nazev; });
    return p != prikazy().end() && p->kresli;
}

const std::vector<Prikaz> &prikazy()
{
    static const std::vector<Prikaz> tabulka = {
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
        {QStringLiteral("render"), QStringLiteral("one day's drawing as a PNG, BMP or JPEG picture"),
         QStringLiteral("Paints the drawing of DATE from DIR as the drawing window shows it."), render, true},
        {QStringLiteral("ascii"), QStringLiteral("the groups of every record as DIR/SoubASCI.dat"),
         QStringLiteral("Writes the groups of every record to DIR/SoubASCI.dat, as the desktop program's \"Uložit jako ASCI\"."),
         ascii},
        {QStringLiteral("faculae-csv"), QStringLiteral("facular positions as DIR/CSVsoubory/Polohy fakuli.csv"),
         QStringLiteral("Writes the facular positions to DIR/CSVsoubory/Polohy fakuli.csv, as \"Polohy fakulí CSV\"."),
         facularCsv},
        {QStringLiteral("import-srs"), QStringLiteral("NOAA Solar Region Summaries as day records, saved atomically"),
         QStringLiteral("Makes each NOAA/SWPC Solar Region Summary a day record of DIR (observer \"NOAA\", station \"SWPC\",\n"
                        "one group per region) and saves datax.dat through a temporary file. Days the store holds already\n"
                        "are listed and left alone; --replace replaces earlier SRS days (never an own record).\n"
                        "00:00 UT is stored as 24:00 of the day before, as the SRS writes it. A file that cannot be read\n"
                        "stores nothing."),
         importSrs},
    };
    return tabulka;
}

int spust(const QStringList &argumenty, Vystup &v)
{
    if (argumenty.isEmpty() || argumenty[0] == QLatin1String("--help") || argumenty[0] == QLatin1String("-h")) {
        (argumenty.isEmpty() ? v.err : v.out) << prehled();
        return argumenty.isEmpty() ? SpatneZadani : Uspech;
    }
    for (const Prikaz &p : prikazy())
        if (p.nazev == argumenty[0])
            return p.spust(argumenty.mid(1), v);
    v.err << "helvarek-export: unknown command \"" << argumenty[0] << "\"\n\n" << prehled();
    return SpatneZadani;
}

} // namespace cli
