#include "prikazy.h"

#include "kontrola.h"

#include "astro/efemeridy.h"
#include "astro/vypocty.h"
#include "astro/motylek.h"
#include "astro/pruchod.h"
#include "data/korona.h"
#include "data/recordstore.h"
#include "data/atomicfile.h"
#include "drawing/geometrie.h"
#include "drawing/jpeg.h"
#include "drawing/prepocet.h"
#include "drawing/zakres.h"
#include "graphs/obrazkygrafu.h"
#include "drawing/obrazokna.h"
#include "graphs/kresbamotylku.h"
#include "graphs/podkladmotylku.h"
#include "main/exporty.h"
#include "maps/pohledmapy.h"
#include "main/importsrs.h"
#include "main/startfiles.h"
#include "main/startup.h"
#include "data/pozorovatele.h"
#include "astro/obdobi.h"
#include "results/aktivita.h"
#include "results/csv.h"
#include "results/skupiny.h"
#include "results/statistika.h"
#include "results/popis.h"
#include "results/sidczprava.h"
#include "results/ulozeni.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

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

// The table's entry of command nazev, nothing for a name it does not hold.
const Prikaz *najdiPrikaz(QStringView nazev)
{
    const auto p = std::find_if(prikazy().begin(), prikazy().end(), [&](const Prikaz &x) { return x.nazev == nazev; });
    return p != prikazy().end() ? &*p : nullptr;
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
    if (!rozeber(parser, *najdiPrikaz(nazev), argumenty, v, 1, konec))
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
    const QImage zapis = pripona == QLatin1String("bmp") ? drawing::osmibitovy(obrazek) : obrazek;
    if (zapis.save(cesta, pripona == QLatin1String("bmp") ? "BMP" : "PNG"))
        return true;
    chyba = QStringLiteral("cannot write ") + cesta;
    return false;
}

// How a command that wrote one picture or page ends: its error, or the file's name.
int ohlasZapis(const QString &prikaz, bool ok, const QString &chyba, const QString &soubor, Vystup &v)
{
    if (!ok) {
        v.err << "helvarek-export " << prikaz << ": " << chyba << Qt::endl;
        return SpatneZadani;
    }
    v.out << "written: " << soubor << '\n';
    return Uspech;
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
    const Prikaz &p = *najdiPrikaz(u"render");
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
    const bool ok = ulozObrazek(obrazek, soubor, q, chyba);
    return ohlasZapis("render", ok, chyba, soubor, v);
}

// The month's report files of DIR, written atomically where the results window writes them.
int report(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("KIND"), QStringLiteral("own, sidc or cv."));
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    parser.addPositionalArgument(QStringLiteral("MONTH"), QStringLiteral("The month as MM.YYYY."));
    const QCommandLineOption pozorovatel(QStringLiteral("observer"),
                                         QStringLiteral("Observer text of the SIDC report (default \"OBSERVR. \")."),
                                         QStringLiteral("TEXT"), results::vychoziPozorovatel);
    const QCommandLineOption prepsat(QStringLiteral("force"), QStringLiteral("Replace an existing SIDC report."));
    parser.addOptions({pozorovatel, prepsat});
    int konec = Uspech;
    const Prikaz &p = *najdiPrikaz(u"report");
    if (!rozeber(parser, p, argumenty, v, 3, konec))
        return konec;
    const QStringList a = parser.positionalArguments();
    const QStringList druhy {QStringLiteral("own"), QStringLiteral("sidc"), QStringLiteral("cv")};
    const results::OdpovedMesice mesic = results::rozeberMesic(a[2]);
    if (!druhy.contains(a[0]) || mesic.stav != results::OdpovedMesice::Mesic) {
        v.err << "helvarek-export report: expected own, sidc or cv, then DIR and a month MM.YYYY" << Qt::endl;
        return SpatneZadani;
    }
    const auto druh = a[0] == druhy[0] ? results::Zprava::Vlastni
                      : a[0] == druhy[1] ? results::Zprava::Sidc : results::Zprava::Cv;
    const auto d = nactiAdresar(a[1], v);
    if (!d)
        return SpatneZadani;
    const results::ZaznamyMesice zaznamy = results::zaznamyMesice(d->store, mesic.mesic);
    if (zaznamy.prazdny()) {
        v.err << "helvarek-export report: no records in " << a[2] << Qt::endl;
        return SpatneZadani;
    }
    const results::Popis popis = results::nactiPopis(d->store.adresar()).popis;
    if (druh != results::Zprava::Vlastni && popis[0].isEmpty())
        v.err << "note: no Popis.txt in " << a[1] << "; the report is written without the station description" << Qt::endl;
    const auto soubory = results::souboryZpravy(druh, d->store, zaznamy, popis, parser.value(pozorovatel));
    for (const results::SouborZpravy &s : soubory) {
        if (druh == results::Zprava::Sidc && !parser.isSet(prepsat) && QFileInfo::exists(s.cesta)) {
            v.err << "helvarek-export report: " << s.cesta << " exists; --force replaces it" << Qt::endl;
            return Nalezeno;
        }
        if (const data::Status st = results::ulozSoubor(s.cesta, s.obsah); !st) {
            v.err << "helvarek-export report: " << st.zprava << Qt::endl;
            return SpatneZadani;
        }
        v.out << "written: " << s.cesta << '\n';
    }
    return Uspech;
}

// A PDF of one page, A4 landscape at the resolution of printed pages.
bool ulozPdf(const QString &cesta, const std::function<void(QPainter &, QSize)> &kresli, QString &chyba)
{
    QPdfWriter pdf(cesta);
    pdf.setResolution(graphs::rozliseniTisku);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    QPainter p;
    if (!p.begin(&pdf)) {
        chyba = QStringLiteral("cannot write ") + cesta;
        return false;
    }
    kresli(p, QSize(pdf.width(), pdf.height()));
    return p.end();
}

struct VolbyGrafu {
    QString druh;
    bool vyhlazeny = false;
    std::optional<graphs::FormaAsymetrie> asymetrie;
    graphs::TypAsymetrie obdobi = graphs::TypAsymetrie::Zaznamovy;
    QString polokoule;
    QSize velikost;
    std::optional<qint64> posun;
};

int kresliGraf(const data::RecordStore &s, const VolbyGrafu &g, const QString &soubor, Vystup &v)
{
    const graphs::Zaznamy z(&s.zaznam(1), size_t(s.pocetZaznamu()));
    const bool pdf = QFileInfo(soubor).suffix().toLower() == QLatin1String("pdf");
    std::function<void(QPainter &, QSize)> stranka;
    QImage obrazek;
    if (g.asymetrie) {
        const int rada = int(*graphs::radaPodleExportu(g.druh));
        const astro::TabulkyAsymetrie t = astro::spoctiAsymetrii(z);
        const graphs::ModelAsymetrie m = graphs::pripravAsymetrii(z, rada, g.obdobi, *g.asymetrie,
                                                                  graphs::ctiTabulku(t.asymetrieMesicni),
                                                                  graphs::ctiTabulku(t.asymetrieRocni));
        obrazek = graphs::obrazekAsymetrie(m, {4, g.posun.value_or(0), false}, g.velikost);
        stranka = [&](QPainter &p, QSize st) { graphs::kresliStranuAsymetrie(p, st, obrazek); };
    } else if (g.vyhlazeny) {
        graphs::ModelVyhlazeny m;
        m.hlavni = graphs::pripravVyhlazene(z, int(*graphs::radaPodleExportu(g.druh)));
        m.Y0 = m.hlavni.mesicni.Y0;
        graphs::VolbyVyhlazeneho vv;
        vv.H = g.polokoule == QLatin1String("north") ? graphs::Cast::Sever
               : g.polokoule == QLatin1String("south") ? graphs::Cast::Jih
               : g.polokoule == QLatin1String("all")   ? graphs::Cast::SeverAJih
                                                        : graphs::Cast::Celek;
        vv.posun = g.posun.value_or(0);
        vv.rozsah = qint64(g.velikost.width() + 200) * vv.W;
        obrazek = graphs::obrazekVyhlazeneho(m, vv, g.velikost);
        stranka = [m, vv](QPainter &p, QSize st) { graphs::kresliStranuVyhlazeneho(p, st, m, vv); };
    } else {
        graphs::StavDenniho d;
        d.rada = *graphs::radaPodleExportu(g.druh);
        d.typ = g.polokoule == QLatin1String("north") ? graphs::TypZobrazeni::Sever
                : g.polokoule == QLatin1String("south") ? graphs::TypZobrazeni::Jih
                : g.polokoule == QLatin1String("total") ? graphs::TypZobrazeni::Celkovy
                                                         : graphs::TypZobrazeni::Vsechny;
        d.posun = g.posun.value_or(graphs::pocatecniPosun(graphs::casovaOsa(z, d.D)));
        const auto polohy = std::make_shared<const astro::PolohyVsech>(astro::polohyVsech(s));
        obrazek = graphs::obrazekDenniho(z, *polohy, d, g.velikost);
        stranka = [z, polohy, d](QPainter &p, QSize st) { graphs::kresliStranuDenniho(p, st, z, *polohy, d); };
    }
    QString chyba;
    const bool ok = pdf ? ulozPdf(soubor, stranka, chyba) : ulozObrazek(obrazek, soubor, 90, chyba);
    return ohlasZapis("graph", ok, chyba, soubor, v);
}

int graph(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    parser.addPositionalArgument(QStringLiteral("KIND"), QStringLiteral("g, f, r, cv, sn, rb, area, corrected, faculae or ecw."));
    const QCommandLineOption polokoule(QStringLiteral("hemisphere"), QStringLiteral("total, north, south or all (default all: three panels;\nwith --smoothed: total)."), QStringLiteral("H"));
    const QCommandLineOption vyhlazeny(QStringLiteral("smoothed"), QStringLiteral("The smoothed graph: monthly means and the 13-month curve."));
    const QCommandLineOption asymetrie(QStringLiteral("asymmetry"), QStringLiteral("The north-south asymmetry: difference or ratio."), QStringLiteral("FORM"));
    const QCommandLineOption obdobi(QStringLiteral("period"), QStringLiteral("Of the asymmetry: record (default), month or year."), QStringLiteral("P"), QStringLiteral("record"));
    const QCommandLineOption vystup(QStringLiteral("out"), QStringLiteral("Picture to write: .png, .jpg or .pdf (a printed page)."), QStringLiteral("FILE"));
    const QCommandLineOption sirka(QStringLiteral("width"), QStringLiteral("Width of the window in pixels (default 1200)."), QStringLiteral("PX"), QStringLiteral("1200"));
    const QCommandLineOption vyska(QStringLiteral("height"), QStringLiteral("Height of the window in pixels (default 800)."), QStringLiteral("PX"), QStringLiteral("800"));
    const QCommandLineOption posun(QStringLiteral("scroll"), QStringLiteral("Horizontal scroll position (default: as the window opens)."), QStringLiteral("PX"));
    parser.addOptions({polokoule, vyhlazeny, asymetrie, obdobi, vystup, sirka, vyska, posun});
    int konec = Uspech;
    const Prikaz &p = *najdiPrikaz(u"graph");
    if (!rozeber(parser, p, argumenty, v, 2, konec))
        return konec;
    VolbyGrafu g;
    g.druh = parser.positionalArguments()[1];
    g.vyhlazeny = parser.isSet(vyhlazeny);
    g.polokoule = parser.value(polokoule);
    bool okS = false, okV = false, okP = true;
    g.velikost = QSize(parser.value(sirka).toInt(&okS), parser.value(vyska).toInt(&okV));
    if (parser.isSet(posun))
        g.posun = parser.value(posun).toLongLong(&okP);
    if (parser.isSet(asymetrie)) {
        const QString f = parser.value(asymetrie);
        if (f == QLatin1String("difference"))
            g.asymetrie = graphs::FormaAsymetrie::Rozdilova;
        else if (f == QLatin1String("ratio"))
            g.asymetrie = graphs::FormaAsymetrie::Podilova;
    }
    const QStringList obdobi3 {QStringLiteral("record"), QStringLiteral("month"), QStringLiteral("year")};
    g.obdobi = graphs::TypAsymetrie(obdobi3.indexOf(parser.value(obdobi)) + 1);
    const QString soubor = parser.value(vystup);
    const auto rada = graphs::radaPodleExportu(g.druh);
    const bool jenDenni = rada && (*rada == graphs::RadaDenni::fakule || *rada == graphs::RadaDenni::svz);
    const bool spatne = soubor.isEmpty() || !QStringList {"png", "jpg", "jpeg", "pdf"}.contains(QFileInfo(soubor).suffix().toLower()) ||
                        !rada || ((g.vyhlazeny || parser.isSet(asymetrie)) && jenDenni) || (parser.isSet(asymetrie) && !g.asymetrie) ||
                        (g.vyhlazeny && parser.isSet(asymetrie)) || !obdobi3.contains(parser.value(obdobi)) ||
                        !(g.polokoule.isEmpty() || QStringList {"total", "north", "south", "all"}.contains(g.polokoule)) ||
                        !okS || !okV || !okP || g.velikost.width() < 200 || g.velikost.height() < 200 ||
                        g.velikost.width() > 8000 || g.velikost.height() > 8000;
    if (spatne) {
        v.err << "helvarek-export graph: expected DIR KIND --out FILE.png|.jpg|.pdf; KIND g f r cv sn rb area corrected"
                 " (faculae and ecw only for the daily graph), a size 200..8000; see --help" << Qt::endl;
        return SpatneZadani;
    }
    const auto d = nactiAdresar(parser.positionalArguments()[0], v);
    if (!d)
        return SpatneZadani;
    return kresliGraf(d->store, g, soubor, v);
}

int table(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory (the table needs no data)."));
    parser.addPositionalArgument(QStringLiteral("YEAR"), QStringLiteral("Year of the table."));
    const QCommandLineOption stranka(QStringLiteral("months"), QStringLiteral("First month of the page: 1, 5 or 9 (default 1)."), QStringLiteral("M"), QStringLiteral("1"));
    const QCommandLineOption vystup(QStringLiteral("out"), QStringLiteral("Picture to write: .png, .bmp or .pdf."), QStringLiteral("FILE"));
    const QCommandLineOption sirka(QStringLiteral("width"), QStringLiteral("Width in pixels (default 900: the window's scale)."), QStringLiteral("PX"), QStringLiteral("900"));
    parser.addOptions({stranka, vystup, sirka});
    int konec = Uspech;
    const Prikaz &p = *najdiPrikaz(u"table");
    if (!rozeber(parser, p, argumenty, v, 2, konec))
        return konec;
    bool okS = false;
    const int px = parser.value(sirka).toInt(&okS);
    const auto rok = graphs::rokTabulky(parser.positionalArguments()[1]);
    const int prvni = parser.value(stranka).toInt();
    const QString soubor = parser.value(vystup);
    const QString pripona = QFileInfo(soubor).suffix().toLower();
    if (!rok || !QList<int> {1, 5, 9}.contains(prvni) || !okS || px < 100 || px > 8000 ||
        !QStringList {"png", "bmp", "pdf"}.contains(pripona)) {
        v.err << "helvarek-export table: expected DIR YEAR --out FILE.png|.bmp|.pdf, a page 1, 5 or 9 and a width 100..8000"
              << Qt::endl;
        return SpatneZadani;
    }
    const graphs::StranaTabulky s = graphs::stranaTabulky(*rok, prvni - 1);
    QString chyba;
    const int k = graphs::meritkoStranky(px);
    const bool ok = pripona == QLatin1String("pdf")
                        ? ulozPdf(soubor, [&](QPainter &malir, QSize st) { graphs::kresliTabulku(malir, s, graphs::meritkoStranky(st.width()), 0); }, chyba)
                        : ulozObrazek(graphs::obrazekTabulky(s, k, 0, QSize(900 * k / 16, 1000 * k / 16)), soubor, 90, chyba);
    return ohlasZapis("table", ok, chyba, soubor, v);
}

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

// Writes each file where the results window writes it and names it.
int zapisSoubory(const QString &prikaz, const std::vector<std::pair<QString, QByteArray>> &soubory, Vystup &v)
{
    for (const auto &[cesta, obsah] : soubory) {
        const data::Status st = results::ulozSoubor(cesta, obsah);
        if (const int konec = ohlasZapis(prikaz, bool(st), st.zprava, cesta, v); konec != Uspech)
            return konec;
    }
    return Uspech;
}

// The official monthly CSV reports of a month or of a year, as "Zadaný měsíc" and
// "Celý  rok " of the CSV panel write them, with the station of DataproCSV.txt.
int csv(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    parser.addPositionalArgument(QStringLiteral("PERIOD"), QStringLiteral("MM.YYYY for a month, YYYY for a year."));
    const QCommandLineOption stanice(QStringLiteral("station"), QStringLiteral("Station number when DataproCSV.txt has none."),
                                     QStringLiteral("NNN"));
    parser.addOption(stanice);
    int konec = Uspech;
    const Prikaz &p = *najdiPrikaz(u"csv");
    if (!rozeber(parser, p, argumenty, v, 2, konec))
        return konec;
    const QStringList a = parser.positionalArguments();
    bool rokCislem = false;
    const int rok = a[1].toInt(&rokCislem);
    const std::optional<results::Mesic> mesic =
        rokCislem && a[1].size() == 4 ? std::optional<results::Mesic>({rok, 1}) : results::ctiMesicCsv(a[1]);
    if (!mesic) {
        v.err << "helvarek-export csv: expected DIR, then a month MM.YYYY or a year YYYY" << Qt::endl;
        return SpatneZadani;
    }
    const auto d = nactiAdresar(a[0], v);
    if (!d)
        return SpatneZadani;
    results::StaniceCsv st = results::nactiStaniciCsv(d->store.adresar(), app::nactiPristroj(d->store.adresar()).pristroj).stanice;
    if (results::cisloStanice(st.cislo) == std::nullopt)
        st.cislo = parser.value(stanice);
    const std::optional<QString> cislo = results::cisloStanice(st.cislo);
    if (!cislo) {
        v.err << "helvarek-export csv: no station number in DataproCSV.txt; give --station NNN" << Qt::endl;
        return SpatneZadani;
    }
    const auto rozsah = rokCislem && a[1].size() == 4 ? results::RozsahCsv::Rok : results::RozsahCsv::Mesic;
    std::vector<std::pair<QString, QByteArray>> soubory;
    for (results::SouborCsv &f : results::oficialniSoubory(d->store, d->store.adresar(), rozsah, *mesic, st, *cislo))
        soubory.emplace_back(f.cesta, std::move(f.obsah));
    if (soubory.empty()) {
        v.err << "helvarek-export csv: no closed month with records in " << a[1] << "; nothing written" << Qt::endl;
        return Nalezeno;
    }
    return zapisSoubory(QStringLiteral("csv"), soubory, v);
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

// The butterfly diagram of DIR over all its rotations, painted by the window's routine.
int butterfly(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    const QCommandLineOption vystup(QStringLiteral("out"), QStringLiteral("Picture to write: .png, .jpg or .pdf."), QStringLiteral("FILE"));
    const QCommandLineOption fakule(QStringLiteral("faculae"), QStringLiteral("The facular fields in place of the groups."));
    const QCommandLineOption obe(QStringLiteral("both"), QStringLiteral("Groups and facular fields."));
    const QCommandLineOption sloupce(QStringLiteral("bars"), QStringLiteral("Facular fields as bars."));
    const QCommandLineOption zoom(QStringLiteral("zoom"), QStringLiteral("Pixels per rotation: 1, 2, 4, 8 or 16 (default 1)."), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption vyska(QStringLiteral("height"), QStringLiteral("Pixels per degree of latitude, 1..9 (default 3)."), QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption krivky(QStringLiteral("curves"), QStringLiteral("The mean, smoothed and envelope curves."));
    const QCommandLineOption doplnkova(QStringLiteral("supplementary"), QStringLiteral("The supplementary data of Motfakul.dat."));
    const QCommandLineOption korona(QStringLiteral("corona"), QStringLiteral("The corona under the diagram (KoronaX)."));
    const QCommandLineOption velikost(QStringLiteral("size"), QStringLiteral("Canvas WxH in pixels (default: all rotations)."), QStringLiteral("WxH"));
    const QCommandLineOption posun(QStringLiteral("scroll"), QStringLiteral("Horizontal scroll position in pixels (default 0)."), QStringLiteral("PX"), QStringLiteral("0"));
    const QCommandLineOption skala(QStringLiteral("scale"), QStringLiteral("Interface scale of the labels in percent, 100..400 (default 100)."), QStringLiteral("PCT"), QStringLiteral("100"));
    parser.addOptions({vystup, fakule, obe, sloupce, zoom, vyska, krivky, doplnkova, korona, velikost, posun, skala});
    int konec = Uspech;
    const auto d = dataPrikazu(parser, QStringLiteral("butterfly"), argumenty, v, konec);
    if (!d)
        return konec;

    graphs::VolbyMotylku volby;
    bool ok1 = false, ok2 = false, ok3 = false, ok4 = false;
    const int procent = parser.value(skala).toInt(&ok4);
    volby.sirkaRotace = parser.value(zoom).toInt(&ok1);
    volby.vyskaStupne = parser.value(vyska).toInt(&ok2);
    volby.H = parser.value(posun).toInt(&ok3);
    volby.zobrazeni = parser.isSet(obe)       ? graphs::Zobrazeni::SkvrnyAFakule
                      : parser.isSet(fakule) ? graphs::Zobrazeni::Fakule
                                             : graphs::Zobrazeni::Skvrny;
    volby.sloupceFakuli = parser.isSet(sloupce);
    volby.vse = parser.isSet(krivky);
    volby.doplnkova = parser.isSet(doplnkova);
    volby.pismo = graphs::pismoMotylku(procent);
    const QString soubor = parser.value(vystup);
    const QString pripona = QFileInfo(soubor).suffix().toLower();
    const QStringList rozmer = parser.value(velikost).split(u'x');
    const bool zoomOk = ok1 && QList<int> {1, 2, 4, 8, 16}.contains(volby.sirkaRotace);
    if (soubor.isEmpty() || !QStringList {"png", "jpg", "jpeg", "pdf"}.contains(pripona) || !zoomOk || !ok2 ||
        volby.vyskaStupne < 1 || volby.vyskaStupne > graphs::maxVyskaStupne || !ok3 || volby.H < 0 || !ok4 ||
        procent < 100 || procent > 400 ||
        (parser.isSet(velikost) && rozmer.size() != 2)) {
        v.err << "helvarek-export butterfly: expected DIR --out FILE.png|.jpg|.pdf, a zoom of 1, 2, 4, 8 or 16, a height 1..9"
                 " a size WxH and a scale 100..400"
              << Qt::endl;
        return SpatneZadani;
    }

    const astro::PolohyVsech polohy = astro::polohyVsech(d->store);
    const astro::Motylek tabulky = astro::pripravMotylek(d->store, polohy);
    graphs::PodkladMotylku podklad = graphs::pripravPodklad(d->store, polohy);
    graphs::nactiDoplnkovaData(podklad, app::nactiDoplnkovaData(d->store.adresar()).doplnkovaData);
    if (parser.isSet(korona)) {
        const data::KoronaData k = data::nactiKoronu(d->store.adresar());
        if (k.prazdna()) {
            v.err << "helvarek-export butterfly: no corona data (KoronaX) in " << d->store.adresar() << Qt::endl;
            return SpatneZadani;
        }
        volby.korona = true;
        podklad.korona = graphs::koronaPodMotylek(k);
    }
    QSize platno(graphs::rozsahPosuvu(podklad, volby), 180 * volby.vyskaStupne + 80);
    if (parser.isSet(velikost)) {
        bool w = false, h = false;
        platno = QSize(rozmer[0].toInt(&w), rozmer[1].toInt(&h));
        if (!w || !h || platno.width() < 10 || platno.height() < 10 || platno.width() > 40000 || platno.height() > 8000) {
            v.err << "helvarek-export butterfly: a size from 10x10 to 40000x8000" << Qt::endl;
            return SpatneZadani;
        }
    }
    const graphs::DataMotylku m {tabulky, podklad};
    if (pripona == QLatin1String("pdf")) {
        QPdfWriter pdf(soubor);
        pdf.setResolution(96);
        pdf.setPageMargins({});
        pdf.setPageSize(QPageSize(QSizeF(platno) * 72.0 / 96, QPageSize::Point));
        QPainter malir;
        if (!malir.begin(&pdf)) {
            v.err << "helvarek-export butterfly: cannot write " << soubor << Qt::endl;
            return SpatneZadani;
        }
        graphs::kresliMotylek(malir, platno, m, volby);
        malir.end();
    } else {
        QImage obrazek(platno, QImage::Format_RGB32);
        {
            QPainter malir(&obrazek);
            graphs::kresliMotylek(malir, platno, m, volby);
        }
        QString chyba;
        if (!ulozObrazek(obrazek, soubor, 90, chyba)) {
            v.err << "helvarek-export butterfly: " << chyba << Qt::endl;
            return SpatneZadani;
        }
    }
    v.out << "written: " << soubor << " (" << platno.width() << " x " << platno.height() << ", rotations "
          << tabulky.rotace1 << " to " << tabulky.rotace1 + tabulky.kmax - 1 << ")\n";
    return Uspech;
}

// A synoptic map of DIR as the map window paints it: a picture, or a printed page as PDF.
int map(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    parser.addPositionalArgument(QStringLiteral("ROTATION"), QStringLiteral("Carrington rotation of the map."));
    const QCommandLineOption vystup(QStringLiteral("out"), QStringLiteral("File to write: .png, .jpg or .pdf."), QStringLiteral("FILE"));
    const QCommandLineOption dlouha(QStringLiteral("long"), QStringLiteral("16 rotations side by side (\"Dlouhá  mapa\")."));
    const QCommandLineOption vysoka(QStringLiteral("tall"), QStringLiteral("Rotations in rows (\"Vysoká  mapa\")."));
    const QCommandLineOption dve(QStringLiteral("two"), QStringLiteral("The rotation and the next one above it (\"Dvě nadsebou\")."));
    const QCommandLineOption korona(QStringLiteral("corona"), QStringLiteral("The corona under the rotation map."));
    const QCommandLineOption magneto(QStringLiteral("magnetosphere"), QStringLiteral("The magnetosphere points under the rotation map."));
    const QCommandLineOption sirka(QStringLiteral("width"), QStringLiteral("Picture width in pixels (default 1400)."), QStringLiteral("PX"), QStringLiteral("1400"));
    const QCommandLineOption vyska(QStringLiteral("height"), QStringLiteral("Picture height in pixels (default 760)."), QStringLiteral("PX"), QStringLiteral("760"));
    parser.addOptions({vystup, dlouha, vysoka, dve, korona, magneto, sirka, vyska});
    int konec = Uspech;
    const Prikaz &p = *najdiPrikaz(u"map");
    if (!rozeber(parser, p, argumenty, v, 2, konec))
        return konec;
    bool rOk = false, sOk = false, vOk = false;
    const int R = parser.positionalArguments()[1].toInt(&rOk);
    const QSize velikost(parser.value(sirka).toInt(&sOk), parser.value(vyska).toInt(&vOk));
    const QString soubor = parser.value(vystup);
    const QString pripona = QFileInfo(soubor).suffix().toLower();
    const int rozlozeni = int(parser.isSet(dlouha)) + int(parser.isSet(vysoka)) + int(parser.isSet(dve));
    if (soubor.isEmpty() || !QStringList {"png", "jpg", "jpeg", "pdf"}.contains(pripona) || !rOk || R < 1 || R > 9999 ||
        !sOk || !vOk || velikost.width() < 100 || velikost.width() > 8000 || velikost.height() < 100 ||
        velikost.height() > 8000 || rozlozeni > 1) {
        v.err << "helvarek-export map: expected DIR ROTATION (1..9999), at most one of --long, --tall, --two, "
                 "--out FILE.png|.jpg|.pdf and sizes 100..8000" << Qt::endl;
        return SpatneZadani;
    }
    const auto d = nactiAdresar(parser.positionalArguments()[0], v);
    if (!d)
        return SpatneZadani;
    const data::KoronaData koronaData = parser.isSet(korona) ? data::nactiKoronu(d->store.adresar()) : data::KoronaData();
    const astro::PolohyVsech polohy = astro::polohyVsech(d->store);
    maps::PohledMapy pohled(d->store, polohy, koronaData, d->store.adresar());
    maps::NastaveniMapy &n = pohled.nastaveni;
    n.R = R;
    n.rozlozeni = parser.isSet(dlouha) ? maps::Rozlozeni::Dlouha
                  : parser.isSet(vysoka) ? maps::Rozlozeni::Vysoka
                  : parser.isSet(dve)    ? maps::Rozlozeni::DveNadSebou
                                         : maps::Rozlozeni::Otocka;
    n.korona = parser.isSet(korona);
    n.magnetosfera = parser.isSet(magneto);
    pohled.naplnit();
    QString chyba;
    // A PDF is the printed page, painted as the window prints it.
    const auto strana = [&pohled](QPainter &malir, QSize rozmer) {
        const app::Platno platno {rozmer, true, 0};
        pohled.kresliSPrekryvy(malir, platno);
    };
    const bool ok = pripona == QLatin1String("pdf") ? ulozPdf(soubor, strana, chyba)
                                                    : ulozObrazek(maps::obrazekMapy(pohled, velikost), soubor, 90, chyba);
    return ohlasZapis("map", ok, chyba, soubor, v);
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
    const Prikaz &p = *najdiPrikaz(u"import-srs");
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
    const Prikaz *p = najdiPrikaz(nazev);
    return p && p->kresli;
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
        {QStringLiteral("butterfly"), QStringLiteral("the butterfly diagram as a PNG, JPEG or PDF picture"),
         QStringLiteral("Paints the butterfly diagram of DIR as its window shows it, over all rotations of the data\n"
                        "unless --size gives the window's canvas."),
         butterfly, true},
        {QStringLiteral("map"), QStringLiteral("a synoptic map of a rotation as PNG, JPEG or PDF"),
         QStringLiteral("Paints the synoptic map of ROTATION from DIR as the map window shows it; --long, --tall and\n"
                        "--two give the long map, the tall map and two rotations above each other. A PDF is the\n"
                        "printed page."),
         map, true},
        {QStringLiteral("ascii"), QStringLiteral("the groups of every record as DIR/SoubASCI.dat"),
         QStringLiteral("Writes the groups of every record to DIR/SoubASCI.dat, as the desktop program's \"Uložit jako ASCI\"."),
         ascii},
        {QStringLiteral("faculae-csv"), QStringLiteral("facular positions as DIR/CSVsoubory/Polohy fakuli.csv"),
         QStringLiteral("Writes the facular positions to DIR/CSVsoubory/Polohy fakuli.csv, as \"Polohy fakulí CSV\"."),
         facularCsv},
        {QStringLiteral("graph"), QStringLiteral("a daily, smoothed or asymmetry graph as PNG, JPEG or a PDF page"),
         QStringLiteral("Paints the graph of KIND from DIR as the graph windows show it; a .pdf is the printed page."), graph, true},
        {QStringLiteral("table"), QStringLiteral("the yearly table of L0, B0 and P as a picture or a PDF page"),
         QStringLiteral("Paints four months of the yearly coordinate table of YEAR, as \"Souřadnice středu slunce\" shows it."), table, true},
        {QStringLiteral("monthly"), QStringLiteral("measured or smoothed monthly statistics as text"),
         QStringLiteral("Prints the monthly statistics of DIR as the results window shows them (\"Naměřená\", or\n"
                        "\"Vyhlazená\" with --smoothed) for the whole disk, the north or the south."),
         monthly},
        {QStringLiteral("csv"), QStringLiteral("the official monthly CSV reports of a month or a year"),
         QStringLiteral("Writes the official CSV report of the month MM.YYYY, or of every closed month of the year YYYY,\n"
                        "into CSVsoubory/RokYYYY of DIR as the results window's CSV panel does (\"Zadaný měsíc\",\n"
                        "\"Celý  rok \"). The station and its texts come from DataproCSV.txt, the instrument from\n"
                        "pristroj.dat; --station gives the number when DataproCSV.txt has none."),
         csv},
        {QStringLiteral("stats"), QStringLiteral("observers, types, largest groups, spotless days, asymmetry and position tables"),
         QStringLiteral("observers writes Pozorovatele.csv, asymmetry and positions write their text files into\n"
                        "Polohy-skupin, as the results window does; types, largest YEAR and spotless print the table."),
         stats},
        {QStringLiteral("import-srs"), QStringLiteral("NOAA Solar Region Summaries as day records, saved atomically"),
         QStringLiteral("Makes each NOAA/SWPC Solar Region Summary a day record of DIR (observer \"NOAA\", station \"SWPC\",\n"
                        "one group per region) and saves datax.dat through a temporary file. Days the store holds already\n"
                        "are listed and left alone; --replace replaces earlier SRS days (never an own record).\n"
                        "00:00 UT is stored as 24:00 of the day before, as the SRS writes it. A file that cannot be read\n"
                        "stores nothing."),
         importSrs},
        {QStringLiteral("report"), QStringLiteral("a month's own results, SIDC or CV report file"),
         QStringLiteral("Writes the report of MONTH from DIR where the results window's \"Uložit do souboru\" writes it:\n"
                        "own: Vlastni/VL-MM_YYYY.Txt and VLR-MM_YYYY.Txt; sidc: Mesice/YYYYMM.txt, an existing one\n"
                        "only with --force (exit 1 otherwise); cv: CVdata/CV-MM_YYYY.Txt. Popis.txt of DIR gives the\n"
                        "station description."),
         report},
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
