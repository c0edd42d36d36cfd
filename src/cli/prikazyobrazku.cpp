/*
 * Turns command-line arguments into pictures or PDF pages: a day's drawing, a graph, the butterfly
 * diagram and a synoptic map. A command declares its options, checks them through an Overeni that
 * gathers the complaints, and only then fills the drawing settings and paints. The checks return
 * optionals, so their values are dereferenced only after o.ok() has passed. The suffix of the
 * output file alone decides between the picture path and the PDF path. The table at the end ties
 * the command names to the functions, and the commands look themselves up by those same names.
 */
#include "spolecne.h"

#include "astro/motylek.h"
#include "astro/pruchod.h"
#include "data/korona.h"
#include "drawing/geometrie.h"
#include "drawing/obrazokna.h"
#include "drawing/pametobrazku.h"
#include "drawing/serie.h"
#include "drawing/zakres.h"
#include "graphs/obrazkygrafu.h"
#include "graphs/kresbamotylku.h"
#include "graphs/podkladmotylku.h"
#include "maps/pohledmapy.h"
#include "main/startfiles.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <limits>

namespace cli {

namespace {

// Logical height of a drawing: the disk, the group table under it and its last row.
constexpr int vyskaKresby = 680;

// The record of a date typed as dd.mm.yyyy, 0 when there is none.
int zaznamDne(const data::RecordStore &s, QDate datum)
{
    // Records are numbered from 1, which leaves 0 free to mean none. The first match wins, so on a
    // day with several records the one with the lowest number is taken.
    for (int k = 1; k <= s.pocetZaznamu(); ++k)
        if (s.datumZaznamu(k) == datum)
            return k;
    return 0;
}

int render(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    parser.addPositionalArgument(QStringLiteral("DATE"), QStringLiteral("Day of the drawing, dd.mm.yyyy or yyyy-mm-dd."));
    const QCommandLineOption vystup(QStringLiteral("out"), QStringLiteral("Picture to write: .png, .bmp, .jpg or .pdf (the printed page)."), QStringLiteral("FILE"));
    const QCommandLineOption sirka(QStringLiteral("width"), QStringLiteral("Width in pixels (default 800; of a .pdf, the window's)."), QStringLiteral("PX"), QStringLiteral("800"));
    const QCommandLineOption kvalita(QStringLiteral("quality"), QStringLiteral("JPEG quality 1..100 (default 90)."), QStringLiteral("Q"), QStringLiteral("90"));
    const QCommandLineOption zv(QStringLiteral("mirror-ew"), QStringLiteral("Mirror east and west."));
    const QCommandLineOption sj(QStringLiteral("mirror-ns"), QStringLiteral("Mirror north and south."));
    const QCommandLineOption bezOvalu(QStringLiteral("no-ovals"), QStringLiteral("Leave out the ovals joining groups to their spots."));
    parser.addOptions({vystup, sirka, kvalita, zv, sj, bezOvalu});
    // Carries the exit code out of rozeber: when rozeber returns false, the command ends at once
    // with whatever it stored here.
    int konec = Uspech;
    const Prikaz &p = *najdiPrikaz(u"render");
    // The 2 is the number of required positional arguments, DIR and DATE, so the indexes [0] and
    // [1] used below exist once this call has succeeded.
    if (!rozeber(parser, p, argumenty, v, 2, konec))
        return konec;
    Overeni o(QStringLiteral("render"), v);
    const auto datum = o.datum(QStringLiteral("DATE"), parser.positionalArguments()[1]);
    const QString soubor = o.soubor(parser, vystup, {QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("pdf")});
    // Empty when the text is no number or lies outside 100..8000. The checks carry on after a
    // failure, so one run can report several bad options; the dereferences wait until o.ok() has
    // passed.
    const auto sirkaPx = o.cislo(parser, sirka, 100, 8000);
    const auto kvalitaQ = o.cislo(parser, kvalita, 1, 100);
    if (!o.ok())
        return o.konec(QStringLiteral("expected DIR DATE --out FILE.png|.bmp|.jpg|.pdf, a width 100..8000 and a quality 1..100"));
    const int px = *sirkaPx;
    const int q = *kvalitaQ;
    const QString pripona = QFileInfo(soubor).suffix().toLower();
    // The data are loaded only after the arguments have passed, so a mistyped option is reported
    // without reading the directory.
    const auto d = nactiAdresar(parser.positionalArguments()[0], v);
    if (!d)
        return SpatneZadani;
    const int k = zaznamDne(d->store, *datum);
    if (k == 0) {
        v.err << "helvarek-export render: no record of " << parser.positionalArguments()[1] << Qt::endl;
        return SpatneZadani;
    }
    drawing::VolbyKresby volby;
    // The scale comes from the asked width and must be set before the height below, which is
    // converted with it.
    volby.meritko = drawing::meritko(px, false);
    // The orientations are signs: -1 turns the axis round, 1 leaves it as it is.
    volby.orientaceZV = parser.isSet(zv) ? -1 : 1;
    volby.orientaceSJ = parser.isSet(sj) ? -1 : 1;
    volby.ovaly = !parser.isSet(bezOvalu);
    // Only the width is free. The height is vyskaKresby taken through the same scale, which keeps
    // the proportions of the drawing at every --width.
    const QSize velikost(px, drawing::naPixely(vyskaKresby, volby.meritko));
    QString chyba;
    bool ok = false;
    if (pripona == QLatin1String("pdf")) {
        // The page the drawing window prints (portrait, the printer's default): its client area
        // is the picture and the cut columns.
        volby.tisk = true;
        // Only the width is enlarged, by the columns cut off at the right; the height stays that
        // of the picture. The page painter needs this client size as well as the page size st it
        // is handed.
        const QSize klient = velikost + QSize(drawing::orezVpravo, 0);
        // The lambda holds its surroundings by reference, which is enough because ulozPdf is
        // called while they are all still alive. The quality q has no part in this branch.
        ok = ulozPdf(soubor, [&](QPainter &malir, QSize st) { drawing::kresliStranu(malir, d->store.zaznam(k), volby, klient, st); },
                     chyba, QPageLayout::Portrait);
    } else {
        QImage obrazek = drawing::novyObrazek(velikost);
        // Whatever kresliZakres leaves unpainted has to come out as white paper, so the whole
        // image is filled before the painter starts.
        obrazek.fill(Qt::white);
        {
            // The inner block ends the painter before the image is saved. A QPainter still active
            // on a QImage would leave the painting unfinished when ulozObrazek reads it.
            QPainter malir(&obrazek);
            drawing::kresliZakres(malir, d->store.zaznam(k), volby);
        }
        ok = ulozObrazek(obrazek, soubor, q, chyba);
    }
    return ohlasZapis("render", ok, chyba, soubor, v);
}

// The choices of the graph command after checking. The members asymetrie and vyhlazeny pick the
// kind of graph: asymetrie is tested first, then vyhlazeny, and with neither the daily graph is
// drawn.
struct VolbyGrafu {
    QString druh;
    bool vyhlazeny = false;
    // Holding a value is itself the request for the asymmetry graph; the value then says whether
    // the difference or the ratio is plotted.
    std::optional<graphs::FormaAsymetrie> asymetrie;
    graphs::TypAsymetrie obdobi = graphs::TypAsymetrie::Zaznamovy;
    // The word as typed, empty when the option was not given. Empty means the whole in the
    // smoothed graph and all panels in the daily one, so it must not be filled with a common
    // default.
    QString polokoule;
    QSize velikost;
    // Empty means that the graph chooses: the daily one computes its opening position from the
    // time axis, the other two start at 0.
    std::optional<qint64> posun;
};

// Prepares both a finished image and a page painter for the chosen graph, then writes one of them.
// The kind in g.druh must be known to radaPodleExportu, because its result is dereferenced here
// without a test; graph() makes sure of that before calling.
int kresliGraf(const data::RecordStore &s, const VolbyGrafu &g, const QString &soubor, Vystup &v)
{
    const graphs::Zaznamy z = s.zaznamy();
    const bool pdf = QFileInfo(soubor).suffix().toLower() == QLatin1String("pdf");
    // Called only after the branch that set it has ended, so it must not refer to variables of
    // that branch. The image is declared out here, which is why the asymmetry branch may capture
    // it by reference.
    std::function<void(QPainter &, QSize)> stranka;
    QImage obrazek;
    if (g.asymetrie) {
        const int rada = int(*graphs::radaPodleExportu(g.druh));
        // The monthly and yearly tables only for their columns: the record lines do not read them.
        const astro::TabulkyAsymetrie t =
            g.obdobi == graphs::TypAsymetrie::Zaznamovy ? astro::TabulkyAsymetrie {} : astro::spoctiAsymetrii(z);
        // For the record period the monthly and yearly tables handed over are the empty ones made
        // above, so this call must come after t in every case.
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
        // Neither "total" nor a missing option has a test of its own: both fall through to Celek,
        // the default of the smoothed graph.
        vv.H = g.polokoule == QLatin1String("north") ? graphs::Cast::Sever
               : g.polokoule == QLatin1String("south") ? graphs::Cast::Jih
               : g.polokoule == QLatin1String("all")   ? graphs::Cast::SeverAJih
                                                        : graphs::Cast::Celek;
        vv.posun = g.posun.value_or(0);
        obrazek = graphs::obrazekVyhlazeneho(m, vv, g.velikost);
        // The model and the options are copied into the painter since they are local to this
        // branch and would be gone when the page is painted.
        stranka = [m, vv](QPainter &p, QSize st) { graphs::kresliStranuVyhlazeneho(p, st, m, vv); };
    } else {
        graphs::StavDenniho d;
        d.rada = *graphs::radaPodleExportu(g.druh);
        // Here the fall-through case is Vsechny, reached by "all" and by a missing option. The
        // same absent --hemisphere therefore gives all panels in the daily graph but the whole
        // disk in the smoothed one.
        d.typ = g.polokoule == QLatin1String("north") ? graphs::TypZobrazeni::Sever
                : g.polokoule == QLatin1String("south") ? graphs::TypZobrazeni::Jih
                : g.polokoule == QLatin1String("total") ? graphs::TypZobrazeni::Celkovy
                                                         : graphs::TypZobrazeni::Vsechny;
        // An explicit scroll position wins, even 0. The argument of value_or is evaluated either
        // way, so the time axis is built also when --scroll was given.
        d.posun = g.posun.value_or(graphs::pocatecniPosun(graphs::casovaOsa(z, d.D)));
        // Only the east / centre / west series reads the groups' positions: the other series
        // skip the pass over every group.
        const auto polohy = std::make_shared<const astro::PolohyVsech>(
            d.rada == graphs::RadaDenni::svz ? astro::polohyVsech(s) : astro::PolohyVsech {});
        obrazek = graphs::obrazekDenniho(z, *polohy, d, g.velikost);
        // Copying the shared pointer keeps the table of positions alive until the page is painted,
        // and copies of the std::function share that one table instead of duplicating it.
        stranka = [z, polohy, d](QPainter &p, QSize st) { graphs::kresliStranuDenniho(p, st, z, *polohy, d); };
    }
    QString chyba;
    // The asymmetry page reuses the image made above, while the smoothed and daily pages are
    // painted afresh from their models. This command has no quality option, so a JPEG is written
    // with 90.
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
    // Filled step by step below while the checks run. It may hold half-valid values in between,
    // which is harmless only because kresliGraf is not reached unless o.ok() is true.
    VolbyGrafu g;
    g.druh = parser.positionalArguments()[1];
    g.vyhlazeny = parser.isSet(vyhlazeny);
    g.polokoule = parser.value(polokoule);
    Overeni o(QStringLiteral("graph"), v);
    const QString soubor = o.soubor(parser, vystup, {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("pdf")});
    const auto rada = graphs::radaPodleExportu(g.druh);
    // False for an unknown KIND too, because rada is tested before it is dereferenced. The
    // complaints that follow then name the unknown kind alone.
    const bool jenDenni = rada && (*rada == graphs::RadaDenni::fakule || *rada == graphs::RadaDenni::svz);
    if (!rada)
        o.chyba(QStringLiteral("KIND"), QStringLiteral("\"%1\" is not g, f, r, cv, sn, rb, area, corrected, faculae or ecw").arg(g.druh));
    else if ((g.vyhlazeny || parser.isSet(asymetrie)) && jenDenni)
        o.chyba(QStringLiteral("KIND"), QStringLiteral("%1 has the daily graph only").arg(g.druh));
    // Checked only when given, as this option has no default value. The index returned by volba
    // follows the order of the list, so "difference" must stay first to match the test for 0.
    if (parser.isSet(asymetrie)) {
        if (const auto f = o.volba(parser, asymetrie, {QStringLiteral("difference"), QStringLiteral("ratio")}))
            g.asymetrie = *f == 0 ? graphs::FormaAsymetrie::Rozdilova : graphs::FormaAsymetrie::Podilova;
        if (g.vyhlazeny)
            o.chyba(nazevVolby(asymetrie), QStringLiteral("not with --smoothed"));
    }
    // The option has a default, so it is checked without asking isSet. The cast rests on the order
    // of the list: "record" has index 0 and becomes TypAsymetrie(1), "month" becomes 2 and "year"
    // 3.
    if (const auto ob = o.volba(parser, obdobi, {QStringLiteral("record"), QStringLiteral("month"), QStringLiteral("year")}))
        g.obdobi = graphs::TypAsymetrie(*ob + 1);
    // Only the complaint matters here and the index is dropped. The text itself goes on to
    // kresliGraf, which compares it word by word, so a word added to this list needs a branch
    // there or it draws the default.
    if (!g.polokoule.isEmpty())
        o.volba(parser, polokoule, {QStringLiteral("total"), QStringLiteral("north"), QStringLiteral("south"), QStringLiteral("all")});
    const auto w = o.cislo(parser, sirka, 200, 8000);
    const auto h = o.cislo(parser, vyska, 200, 8000);
    if (parser.isSet(posun)) {
        bool okP = false;
        // toLongLong accepts the whole text or nothing: "120" gives 120, while "120px" gives 0
        // with okP false. That 0 is never used, since the complaint below stops the command.
        g.posun = parser.value(posun).toLongLong(&okP);
        if (!okP)
            o.chyba(nazevVolby(posun), QStringLiteral("\"%1\" is not a whole number").arg(parser.value(posun)));
    }
    if (!o.ok())
        return o.konec(QStringLiteral("expected DIR KIND --out FILE.png|.jpg|.pdf; KIND g f r cv sn rb area corrected"
                                      " (faculae and ecw only for the daily graph), a size 200..8000"));
    g.velikost = QSize(*w, *h);
    const auto d = nactiAdresar(parser.positionalArguments()[0], v);
    if (!d)
        return SpatneZadani;
    return kresliGraf(d->store, g, soubor, v);
}

// The corona of DIR under the butterfly diagram; false, named, when DIR has none.
bool koronaMotylku(const QString &adresar, graphs::PodkladMotylku &podklad, graphs::VolbyMotylku &volby, Vystup &v)
{
    const data::KoronaData k = data::nactiKoronu(adresar);
    // Tested before anything is changed, so on a false return the options and the background are
    // as the caller left them.
    if (k.prazdna()) {
        v.err << "helvarek-export butterfly: --corona: no corona data (KoronaX) in " << adresar << Qt::endl;
        return false;
    }
    // Both halves are needed: the flag asks for the corona to be drawn and podklad holds what is
    // drawn. They are set together, before the caller works out the canvas size from the two.
    volby.korona = true;
    podklad.korona = graphs::koronaPodMotylek(k);
    return true;
}

// The butterfly diagram on a canvas of its size: a PDF page or a picture.
bool ulozMotylek(const QString &soubor, QSize platno, const graphs::DataMotylku &m, const graphs::VolbyMotylku &volby,
                 QString &chyba)
{
    if (QFileInfo(soubor).suffix().toLower() == QLatin1String("pdf")) {
        const auto stranka = [platno](QPdfWriter &pdf) {
            // The resolution must agree with the 96 in the page size below, so that one unit of
            // the painter is one canvas pixel. With other values the diagram would no longer fill
            // the page.
            pdf.setResolution(96);
            pdf.setPageMargins({});
            // Pixels at 96 per inch become points at 72 per inch. A canvas of 1000 x 620 pixels
            // thus makes a page of 750 x 465 points.
            pdf.setPageSize(QPageSize(QSizeF(platno) * 72.0 / 96, QPageSize::Point));
        };
        // The size offered by the PDF writer is ignored and the canvas size used, because the page
        // was made to fit the canvas and not the other way round.
        return zapisPdf(soubor, stranka, [&](QPainter &malir, QSize) { graphs::kresliMotylek(malir, platno, m, volby); }, chyba);
    }
    QImage obrazek = drawing::novyObrazek(platno);
    {
        // The painter has to be gone before the image is saved, hence the block.
        QPainter malir(&obrazek);
        graphs::kresliMotylek(malir, platno, m, volby);
    }
    return ulozObrazek(obrazek, soubor, 90, chyba);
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
    const QCommandLineOption skala(QStringLiteral("scale"), QStringLiteral("Interface scale of the labels in percent, 100..400 (default: the\nwindow's on a 1080-line screen with DIR's Zvetsit.zve)."), QStringLiteral("PCT"));
    parser.addOptions({vystup, fakule, obe, sloupce, zoom, vyska, krivky, doplnkova, korona, velikost, posun, skala});
    int konec = Uspech;
    // Parses and loads in one step, so the directory is read before the option values are checked.
    // The default label scale below needs the loaded directory.
    const auto d = dataPrikazu(parser, QStringLiteral("butterfly"), argumenty, v, konec);
    if (!d)
        return konec;

    graphs::VolbyMotylku volby;
    Overeni o(QStringLiteral("butterfly"), v);
    const QString soubor = o.soubor(parser, vystup, {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("pdf")});
    // The list holds the powers of two in rising order, so the index is the exponent: "8" has
    // index 3 and 1 << 3 is 8. A value put in out of order would give a wrong width.
    if (const auto z = o.volba(parser, zoom, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("16")}))
        volby.sirkaRotace = 1 << *z;
    // The 0 of value_or stands in only after a failed check, and then o.ok() ends the command
    // before anything is painted with it.
    volby.vyskaStupne = o.cislo(parser, vyska, 1, graphs::maxVyskaStupne).value_or(0);
    volby.H = o.cislo(parser, posun, 0, std::numeric_limits<int>::max()).value_or(0);
    // By default the labels are as the window's, whose scale comes from the screen and Zvetsit.zve.
    const int procent = parser.isSet(skala) ? o.cislo(parser, skala, 100, 400).value_or(100)
                                            : app::skalaPro(app::vyskaObrazovkyExportu,
                                                            app::ctiZvetseni(d->store.adresar()).faktorZvetseni);
    volby.pismo = graphs::pismoMotylku(procent);
    // Stays empty without --size; the canvas is then computed further down, once the background is
    // known.
    const std::optional<QSize> rozmer = parser.isSet(velikost) ? o.rozmer(parser, velikost, {10, 10}, {40000, 8000}) : std::nullopt;
    if (!o.ok())
        return o.konec(QStringLiteral("expected DIR --out FILE.png|.jpg|.pdf, a zoom of 1, 2, 4, 8 or 16, a height 1..9,"
                                      " a size WxH and a scale 100..400"));
    // When both options are given, --both wins over --faculae because it is tested first.
    volby.zobrazeni = parser.isSet(obe)       ? graphs::Zobrazeni::SkvrnyAFakule
                      : parser.isSet(fakule) ? graphs::Zobrazeni::Fakule
                                             : graphs::Zobrazeni::Skvrny;
    volby.sloupceFakuli = parser.isSet(sloupce);
    volby.vse = parser.isSet(krivky);
    volby.doplnkova = parser.isSet(doplnkova);

    // Only what the picture draws: the latitude tables for the curves, the facular fields when shown.
    const astro::PolohyVsech polohy = astro::polohyVsech(d->store);
    // Either call supplies the first rotation and the number of rotations, which the closing
    // report reads; without --curves the costlier tables are left out.
    const astro::Motylek tabulky = volby.vse ? astro::pripravMotylek(d->store, polohy) : astro::prazdnyMotylek(d->store, polohy);
    graphs::PodkladMotylku podklad = graphs::pripravPodklad(d->store, polohy, volby.zobrazeni != graphs::Zobrazeni::Skvrny);
    graphs::nactiDoplnkovaData(podklad, app::nactiDoplnkovaData(d->store.adresar()).doplnkovaData);
    // Has to stand after pripravPodklad, whose result it adds to, and before the canvas size,
    // which is computed from podklad and volby. Without --corona the corona files are not read.
    if (parser.isSet(korona) && !koronaMotylku(d->store.adresar(), podklad, volby, v))
        return SpatneZadani;
    // The default canvas is as wide as the scroll range of the data and as high as 180 degrees of
    // latitude plus 80 pixels: at the default 3 pixels per degree 180 * 3 + 80 = 620, at 9 it is
    // 1700.
    const QSize platno = rozmer.value_or(QSize(graphs::rozsahPosuvu(podklad, volby), 180 * volby.vyskaStupne + 80));
    QString chyba;
    if (!ulozMotylek(soubor, platno, {tabulky, podklad}, volby, chyba)) {
        v.err << "helvarek-export butterfly: " << chyba << Qt::endl;
        return SpatneZadani;
    }
    // The last rotation counts the first one in, hence the - 1: 10 rotations starting at 1900 end
    // at 1909.
    v.stav() << "written: " << soubor << " (" << platno.width() << " x " << platno.height() << ", rotations "
             << tabulky.rotace1 << " to " << tabulky.rotace1 + tabulky.kmax - 1 << ")" << Qt::endl;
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
    Overeni o(QStringLiteral("map"), v);
    const auto rotace = o.cislo(QStringLiteral("ROTATION"), parser.positionalArguments()[1], 1, 9999);
    const auto w = o.cislo(parser, sirka, 100, 8000);
    const auto h = o.cislo(parser, vyska, 100, 8000);
    const QString soubor = o.soubor(parser, vystup, {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("pdf")});
    // Each flag counts as 0 or 1, so a sum above 1 means that two or more layouts were asked for.
    // A sum of 0 is allowed and gives the map of a single rotation.
    if (int(parser.isSet(dlouha)) + int(parser.isSet(vysoka)) + int(parser.isSet(dve)) > 1)
        o.chyba(QStringLiteral("--long, --tall, --two"), QStringLiteral("give at most one"));
    if (!o.ok())
        return o.konec(QStringLiteral("expected DIR ROTATION (1..9999), at most one of --long, --tall, --two, "
                                      "--out FILE.png|.jpg|.pdf and sizes 100..8000"));
    const int R = *rotace;
    const QSize velikost(*w, *h);
    const QString pripona = QFileInfo(soubor).suffix().toLower();
    const auto d = nactiAdresar(parser.positionalArguments()[0], v);
    if (!d)
        return SpatneZadani;
    // Read only on request; otherwise an empty set takes its place, so the view always gets an
    // object.
    const data::KoronaData koronaData = parser.isSet(korona) ? data::nactiKoronu(d->store.adresar()) : data::KoronaData();
    // The view reads the group positions of its maps' records alone, as the window does.
    maps::PohledMapy pohled(d->store, koronaData, d->store.adresar());
    // A reference into the view, so the assignments below configure pohled itself. They must all
    // be made before naplnit().
    maps::NastaveniMapy &n = pohled.nastaveni;
    n.R = R;
    n.rozlozeni = parser.isSet(dlouha) ? maps::Rozlozeni::Dlouha
                  : parser.isSet(vysoka) ? maps::Rozlozeni::Vysoka
                  : parser.isSet(dve)    ? maps::Rozlozeni::DveNadSebou
                                         : maps::Rozlozeni::Otocka;
    n.korona = parser.isSet(korona);
    n.magnetosfera = parser.isSet(magneto);
    // A layer asked for without its data is an error, never a plain map.
    const bool otocka = n.rozlozeni == maps::Rozlozeni::Otocka;
    // Only the single-rotation layout is tested for missing corona data. In the other layouts the
    // flag is passed on and a lack of data is no error here.
    if (n.korona && otocka)
        if (const QString z = maps::chybiKoronaOtocky(koronaData, R); !z.isEmpty()) {
            v.err << "helvarek-export map: no corona data for rotation " << R << " in " << d->store.adresar() << "/KoronaX ("
                  << (koronaData.prazdna() ? QStringLiteral("none loaded")
                                           : QStringLiteral("years %1 to %2 loaded").arg(data::KoronaData::prvniRok).arg(maps::posledniRokKorony(koronaData)))
                  << ")" << Qt::endl;
            // The messages gathered while loading may explain why the years are missing, so they
            // follow the error instead of being dropped.
            for (const QString &t : koronaData.zpravy)
                v.err << t << Qt::endl;
            return Nalezeno;
        }
    // Gathers the data for the settings made above. The magnetosphere test has to wait for it,
    // whereas the corona test could be made from koronaData alone.
    pohled.naplnit();
    // The null test comes first and guards the access to body. A null pointer and an empty list of
    // points both count as no data.
    if (n.magnetosfera && otocka && (!pohled.magnetosfera() || pohled.magnetosfera()->body.empty())) {
        v.err << "helvarek-export map: no magnetosphere data for rotation " << R << " in " << d->store.adresar()
              << (pohled.magnetosfera() && pohled.magnetosfera()->slozka ? "/Magneto" : " (no folder Magneto)") << Qt::endl;
        return Nalezeno;
    }
    QString chyba;
    // A PDF is the printed page, painted as the window prints it.
    const auto strana = [&pohled](QPainter &malir, QSize rozmer) {
        const app::Platno platno {rozmer, true, 0};
        pohled.kresliSPrekryvy(malir, platno);
    };
    // The --width and --height options shape the picture only; a PDF page is painted at the size
    // its writer passes to strana.
    const bool ok = pripona == QLatin1String("pdf") ? ulozPdf(soubor, strana, chyba)
                                                    : ulozObrazek(maps::obrazekMapy(pohled, velikost), soubor, 90, chyba);
    return ohlasZapis("map", ok, chyba, soubor, v);
}

} // namespace

// The pictures and pages of the drawing, graph, butterfly and map windows.
std::vector<Prikaz> prikazyObrazku()
{
    // The name in each entry must equal the one the command passes to najdiPrikaz or dataPrikazu.
    // The result of najdiPrikaz is dereferenced without a test, so renaming only one side breaks
    // the command.
    return {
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
        {QStringLiteral("graph"), QStringLiteral("a daily, smoothed or asymmetry graph as PNG, JPEG or a PDF page"),
         QStringLiteral("Paints the graph of KIND from DIR as the graph windows show it; a .pdf is the printed page."), graph, true},
    };
}

} // namespace cli
