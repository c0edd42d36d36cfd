/*
 * Runs the built helvarek-export as a separate process on data files in temporary directories and
 * checks its exit code, what it prints and what it leaves on disk. In a Beh, konec is the exit
 * code, out the standard output and err the error output. The code is 0 for success, 1 when the
 * command ran but found problems or left records alone, and 2 when it refused to work. Where the
 * desktop program has a counterpart, the test calls the library functions in this process and
 * compares files or pictures. zaznam() makes a day with one group; ulozeny() adds the computed
 * fields.
 */
#include "../support/datovysoubor.h"
#include "../support/spusteni.h"
#include "../support/tiskpdf.h"
#include "../support/srs.h"
#include "zaznamyprikazu.h"

#include "astro/vypocty.h"
#include "data/recordstore.h"
#include "drawing/geometrie.h"
#include "drawing/prepocet.h"
#include "drawing/zakres.h"
#include "graphs/obrazkygrafu.h"
#include "main/exporty.h"
#include "main/importsrs.h"
#include "main/startup.h"
#include "data/zaznam.h"

#include <QPainter>
#include <QtTest>

namespace {

using zkouska::Beh;
using zkouska::spust;

// A day as typed, with one group at 45.0° and half the radius. Its computed fields are not filled
// in, so recompute finds work on it unless it goes through ulozeny() first.
data::TZaznam zaznam(const char *datum, const char *pozorovatel)
{
    data::TZaznam z = zaznamyprikazu::novyDen(datum, pozorovatel);
    z.pocskupin = 1;
    data::TSkupina &s = z.skupiny(1);
    s.typ.setBytes("Dkc");
    s.pocet = 12;
    s.uhel = 450;
    s.vzd = 625;
    s.plocha = 200;
    return z;
}

using zaznamyprikazu::ulozeny;

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ephemeris_data();
    void ephemeris();
    void infoDescribesTheFile();
    void checkCleanData();
    void checkFindsProblems();
    void exportsMatchTheDesktop_data();
    void exportsMatchTheDesktop();
    void recomputeMatchesKeyP();
    void recomputeDryRunWritesNothing();
    void recomputeRefusesToDropRecords();
    void renderPaintsAsTheWindow_data();
    void renderPaintsAsTheWindow();
    void graphPaintsAsTheWindows_data();
    void graphPaintsAsTheWindows();
    void graphPdfIsOnePage();
    void tablePaintsAsTheWindow();
    void importSrsMatchesTheLibrary();
    void importSrsKeepsTheMethodOfTheStore();
    void importSrsRefusesBadFiles();
    void renderBitmapKeepsTheDiskColour();
    void badArguments_data();
    void badArguments();
    void helpForEveryCommand();
    void unreadableStoreLeavesOutputsAsTheyWere_data();
    void unreadableStoreLeavesOutputsAsTheyWere();
    void recomputeLeavesUnreadableDates();
    void recomputeRefusesFileWithoutReadableDate();
    void recomputeRotation();
    void recordTextsPrintedEscaped();
    void noSessionWarnings_data();
    void noSessionWarnings();
    void infoWithoutMethod();
};

void TestExport::initTestCase()
{
    // When initTestCase fails, Qt Test skips the other tests, so a missing program gives one clear
    // message and not a failure in each of them.
    QVERIFY2(QFileInfo(qEnvironmentVariable("HELVAREK_EXPORT")).isExecutable(),
             "HELVAREK_EXPORT must name the built helvarek-export (ctest sets it)");
}

void TestExport::ephemeris_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("radek");
    QTest::newRow("2000 noon") << QStringList {"01.01.2000"} << "mjdatum=51544.5 B0=-3.02 P=2.13 L0=1.46 rotation=1957\n";
    // mjdatum is the value at noon, ending in .5, also in the rows with 09:30 and 07:05. Without
    // --precision two decimals are printed.
    QTest::newRow("2024 09:30") << QStringList {"15.03.2024", "930"} << "mjdatum=60384.5 B0=-7.15 P=-24.56 L0=327.81 rotation=2282\n";
    QTest::newRow("precision 4") << QStringList {"23.12.2026", "705", "--precision", "4"}
                                 << "mjdatum=61397.5 B0=-1.9119 P=6.3675 L0=276.2498 rotation=2319\n";
}

void TestExport::ephemeris()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, radek);
    const Beh b = spust(QStringList {"ephemeris"} + argumenty);
    QCOMPARE(b.konec, 0);
    QCOMPARE(b.out, radek);
}

void TestExport::infoDescribesTheFile()
{
    QTemporaryDir dir;
    std::vector<data::TZaznam> z = {ulozeny(zaznam("01.03.2024", "Beta")), ulozeny(zaznam("02.03.2024", "Alfa")),
                                    ulozeny(zaznam("03.03.2024", "Beta"))};
    // polomer holds method and radius in one number: 1125 stands for the heliographic method with
    // 125 mm, a plain 100 for the polar one with 100 mm, and 0 for no choice, as tests further
    // down show.
    z[0].polomer = 1125;
    z[2].zvlastni.setBytes(data::znackaZvlastni());
    // raw writes the count byte directly, so the 44 reaches the file as a damaged count would.
    z[1].pocskupin.raw = 44;
    // Ten bytes are less than a record. They are reported and passed over, and the file keeps
    // them.
    const QByteArray datax = zkouska::bajty(z) + QByteArray(10, 'x');
    const Beh b = spust({"info", zkouska::adresarSDaty(dir, datax)});
    QCOMPARE(b.konec, 0);
    QVERIFY2(b.out.contains("records: 3\n"), qPrintable(b.out));
    QVERIFY(b.out.contains("first date: 01.03.2024\n"));
    QVERIFY(b.out.contains("last date: 03.03.2024\n"));
    QVERIFY(b.out.contains("method: heliographic (visual)\nradius: 125 mm\n"));
    QVERIFY(b.out.contains("special records: 1\n"));
    // Beta has two records but is listed once, and the names come sorted.
    QVERIFY(b.out.contains("observers: Alfa, Beta\n"));
    QVERIFY(b.out.contains("10 trailing bytes ignored"));
    QVERIFY(b.out.contains("02.03.2024: group or facular count above 40"));
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), datax);  // read only
    // Neither a backup nor any other file may appear next to the data.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"datax.dat"});
}

void TestExport::checkCleanData()
{
    QTemporaryDir dir;
    const Beh b = spust({"check", zkouska::adresarSDaty(dir, zkouska::bajty({ulozeny(zaznam("01.03.2024", "A")), ulozeny(zaznam("02.03.2024", "A"))}))});
    QCOMPARE(b.out, QStringLiteral("0 problems in 2 records\n"));
    QCOMPARE(b.konec, 0);
}

void TestExport::checkFindsProblems()
{
    QTemporaryDir dir;
    // Record 2 goes back in time, record 3 repeats the date of record 1, and record 6 has a date
    // that cannot be read. Records 4 and 5 have good dates, so that the faults put into them below
    // are reported under those dates.
    std::vector<data::TZaznam> z = {ulozeny(zaznam("05.03.2024", "A")), ulozeny(zaznam("02.03.2024", "A")),
                                    ulozeny(zaznam("05.03.2024", "A")), ulozeny(zaznam("06.03.2024", "A")),
                                    ulozeny(zaznam("07.03.2024", "A")), ulozeny(zaznam("32.13.2024", "A"))};
    z[3].skupiny(1).typ.setBytes("Qqq");
    z[3].skupiny(1).vzd = 1300;
    // ulozeny() has put the right l0 there; a difference of 1 is enough to be reported.
    z[4].l0 = quint16(z[4].l0 + 1);
    const QByteArray datax = zkouska::bajty(z);
    const Beh b = spust({"check", zkouska::adresarSDaty(dir, datax)});
    // 1 says that the check ran and found something; a store that cannot be read gives 2.
    QCOMPARE(b.konec, 1);
    for (const char *hledany : {"record 6: unreadable date \"32.13.2024\"", "record 2 (02.03.2024) is out of date order",
                                "record 3 has the same date 05.03.2024 as record 1",
                                "06.03.2024: group 1 has type \"Qqq\", not a McIntosh type",
                                "06.03.2024: group 1 lies beyond the limb (vzd 1300)",
                                "07.03.2024: stored rotation"})
        QVERIFY2(b.out.contains(QString::fromUtf8(hledany)), hledany);
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), datax);
}

void TestExport::exportsMatchTheDesktop_data()
{
    QTest::addColumn<QString>("prikaz");
    QTest::addColumn<QString>("vystup");
    QTest::newRow("ascii") << "ascii" << "SoubASCI.dat";
    QTest::newRow("faculae") << "faculae-csv" << "CSVsoubory/Polohy fakuli.csv";
}

void TestExport::exportsMatchTheDesktop()
{
    QFETCH(QString, prikaz);
    QFETCH(QString, vystup);
    std::vector<data::TZaznam> z = {ulozeny(zaznam("01.03.2024", "Beta")), ulozeny(zaznam("02.03.2024", ""))};
    z[1].pocfakuli = 1;
    // Three vertices, encoded from (40, 31), (80, 32) and (120, 33), give the facular export
    // something to compare.
    for (int j = 1; j <= 3; ++j)
        z[1].fakule(1).vrchol(j) = data::zakodujVrchol(40 * j, 30 + j);
    const QByteArray datax = zkouska::bajty(z);

    QTemporaryDir prikazovy;
    const Beh b = spust({prikaz, zkouska::adresarSDaty(prikazovy, datax)});
    QCOMPARE(b.konec, 0);
    QCOMPARE(b.out, QString());
    // The message about the written file goes to the error output, so the standard output stays
    // empty.
    QVERIFY(b.err.startsWith("written: "));
    QCOMPARE(zkouska::obsah(prikazovy.filePath("datax.dat")), datax);

    // The desktop program's path: the store as loaded at start, the main window's export.
    QTemporaryDir okenni;
    data::RecordStore store;
    store.nacti(zkouska::adresarSDaty(okenni, datax), QDate(2026, 12, 31));
    QVERIFY(prikaz == QLatin1String("ascii") ? app::ulozAscii(store).ok : app::ulozPolohyFakuli(store).ok);

    const QByteArray ocekavany = zkouska::obsah(okenni.filePath(vystup));
    // Two empty results would compare equal, so the expected file must hold something first.
    QVERIFY(!ocekavany.isEmpty());
    QCOMPARE(zkouska::obsah(prikazovy.filePath(vystup)), ocekavany);
}

namespace {

// A small day with groups, faculae and stale computed fields, as after a batch of corrections.
std::vector<data::TZaznam> opravovanaData()
{
    // The middle record alone has been through ulozeny(). Its facula is added afterwards, so its
    // facular area is the one thing out of date, while the other two need their indices as well.
    std::vector<data::TZaznam> z = {zaznam("01.03.2024", "Beta"), ulozeny(zaznam("02.03.2024", "Alfa")),
                                    zaznam("03.03.2024", "")};
    z[0].polomer = 1125;
    // A time of 0 counts as not given, and recompute sets it to 1200.
    z[0].cas = 0;
    z[1].pocfakuli = 1;
    for (int j = 1; j <= 4; ++j)
        z[1].fakule(1).vrchol(j) = data::zakodujVrchol(60 * j, 40 + 5 * j);
    return z;
}

} // namespace

void TestExport::recomputeMatchesKeyP()
{
    const QByteArray datax = zkouska::bajty(opravovanaData());
    QTemporaryDir prikazovy;
    const Beh b = spust({"recompute", zkouska::adresarSDaty(prikazovy, datax)});
    QCOMPARE(b.konec, 0);
    QVERIFY2(b.err.contains("records changed; datax.dat saved"), qPrintable(b.out + b.err));

    // The desktop path: start, method from record 1, key P, save.
    QTemporaryDir okenni;
    data::RecordStore store;
    store.nacti(zkouska::adresarSDaty(okenni, datax), QDate(2026, 12, 31));
    // The order matters: loading normalises the records, the method is read from record 1 and set
    // before the recomputation, and saving comes last.
    const data::Metoda m = data::metodaZPolomeru(store.zaznam(1).polomer);
    app::nastavMetodu(store, m.heliograficke, m.R, false);
    drawing::prepocitejZaznamy(store, {});
    QVERIFY(store.uloz().ok);

    const QByteArray ocekavany = zkouska::obsah(okenni.filePath("datax.dat"));
    QCOMPARE(zkouska::obsah(prikazovy.filePath("datax.dat")), ocekavany);
    // Without a real change the comparison above would also pass for a command that does nothing.
    QVERIFY(ocekavany != datax);
    data::TZaznam prvni;
    // The file begins with the first record in the layout of TZaznam, so its bytes can be copied
    // straight into one.
    std::memcpy(&prvni, ocekavany.constData(), sizeof prvni);
    QCOMPARE(int(prvni.cas), 1200);
    QCOMPARE(int(prvni.polomer), 1125);
    QCOMPARE(QDir(prikazovy.path()).entryList(QDir::Files), QStringList {"datax.dat"});
}

void TestExport::recomputeDryRunWritesNothing()
{
    QTemporaryDir dir;
    const QByteArray datax = zkouska::bajty(opravovanaData());
    const Beh b = spust({"recompute", zkouska::adresarSDaty(dir, datax), "--dry-run"});
    QCOMPARE(b.konec, 0);
    QVERIFY2(b.out.contains("record 1 (01.03.2024): indices, time 0 -> 1200"), qPrintable(b.out));
    QVERIFY(b.out.contains("record 2 (02.03.2024): facular area"));
    // Record 3 came straight from zaznam(), so even its text for the facular area is empty and
    // becomes "0". Record 2 lacks the word indices in its line, because those were right already.
    QVERIFY(b.out.contains("record 3 (03.03.2024): indices, facular area \"\" -> \"0\", normalised as at start"));
    QVERIFY(b.err.contains("3 of 3 records would change; nothing written"));
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), datax);
}

void TestExport::recomputeRefusesToDropRecords()
{
    QTemporaryDir dir;
    // A save would drop the 100 bytes at the end, which are no whole record. recompute therefore
    // stops with 2, where info, which writes nothing, just reports such bytes.
    const QByteArray datax = zkouska::bajty(opravovanaData()) + QByteArray(100, 'x');
    const Beh b = spust({"recompute", zkouska::adresarSDaty(dir, datax)});
    QCOMPARE(b.konec, 2);
    QVERIFY(b.err.contains("100 trailing bytes ignored"));
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), datax);
}

void TestExport::renderPaintsAsTheWindow_data()
{
    QTest::addColumn<QStringList>("volby");
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("orientaceZV");
    QTest::addColumn<bool>("ovaly");
    QTest::newRow("default") << QStringList {} << 800 << 1 << true;
    QTest::newRow("mirrored, narrow, no ovals") << QStringList {"--mirror-ew", "--width", "600", "--no-ovals"} << 600 << -1 << false;
}

void TestExport::renderPaintsAsTheWindow()
{
    QFETCH(QStringList, volby);
    QFETCH(int, sirka);
    QFETCH(int, orientaceZV);
    QFETCH(bool, ovaly);
    QTemporaryDir dir;
    std::vector<data::TZaznam> z = opravovanaData();
    z[1].skupiny(1).pomocna1 = data::zakodujVrchol(60, 70);
    const QString cesta = dir.filePath("den.png");
    // adresarSDaty writes the data and returns the directory, so the file is there before the
    // command starts.
    const Beh b = spust(QStringList {"render", zkouska::adresarSDaty(dir, zkouska::bajty(z)), "02.03.2024", "--out", cesta} + volby);
    QCOMPARE(b.konec, 0);
    const QImage obrazek(cesta);
    // The width is checked against the option. The expected picture then takes its size from the
    // file, so that the two can be compared pixel by pixel.
    QCOMPARE(obrazek.width(), sirka);

    data::RecordStore store;
    store.nacti(dir.path(), QDate(2026, 12, 31));
    drawing::VolbyKresby v;
    v.meritko = drawing::meritko(sirka, false);
    v.orientaceZV = orientaceZV;
    v.ovaly = ovaly;
    QImage ocekavany(obrazek.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the white ground has to be laid before the drawing.
    ocekavany.fill(Qt::white);
    QPainter p(&ocekavany);
    drawing::kresliZakres(p, store.zaznam(2), v);
    // The painter has to let go of the image before its pixels are compared.
    p.end();
    // A PNG may be loaded in another pixel format, so it is brought to that of the expected
    // picture first.
    QCOMPARE(obrazek.convertToFormat(QImage::Format_RGB32), ocekavany);
}

namespace {

// Two years of records with indices in both hemispheres, one special day among them.
std::vector<data::TZaznam> grafovaData()
{
    std::vector<data::TZaznam> z = zkouska::sIndexy(700, 3);
    z[5].zvlastni.setBytes("x");
    return z;
}

} // namespace

void TestExport::graphPaintsAsTheWindows_data()
{
    QTest::addColumn<QStringList>("volby");
    // 3 is the monthly and 4 the yearly asymmetry; both take the branch that loads the store.
    QTest::addColumn<int>("druh");  // 0 daily, 1 smoothed, 2 asymmetry
    QTest::newRow("daily g, three panels") << QStringList {"g"} << 0;
    QTest::newRow("daily area, north, scrolled") << QStringList {"area", "--hemisphere", "north", "--scroll", "300"} << 0;
    QTest::newRow("smoothed r, north and south") << QStringList {"r", "--smoothed", "--hemisphere", "all"} << 1;
    QTest::newRow("asymmetry ratio of g") << QStringList {"g", "--asymmetry", "ratio"} << 2;
    QTest::newRow("monthly asymmetry of r") << QStringList {"r", "--asymmetry", "difference", "--period", "month"} << 3;
    QTest::newRow("yearly asymmetry of g") << QStringList {"g", "--asymmetry", "ratio", "--period", "year"} << 4;
}

void TestExport::graphPaintsAsTheWindows()
{
    QFETCH(QStringList, volby);
    QFETCH(int, druh);
    QTemporaryDir dir;
    const std::vector<data::TZaznam> z = grafovaData();
    const QString cesta = dir.filePath("graf.png");
    const QString adr = zkouska::adresarSDaty(dir, zkouska::bajty(z));
    const Beh b = spust(QStringList {"graph", adr} + volby + QStringList {"--out", cesta, "--width", "900", "--height", "600"});
    QCOMPARE(b.konec, 0);
    const QImage obrazek(cesta);
    QCOMPARE(obrazek.size(), QSize(900, 600));

    const QSize klient(900, 600);
    QImage ocekavany;
    if (druh == 0) {
        graphs::StavDenniho s;
        s.rada = *graphs::radaPodleExportu(volby[0]);
        s.typ = volby.contains("north") ? graphs::TypZobrazeni::Sever : graphs::TypZobrazeni::Vsechny;
        // With no --scroll the command has to open at the position worked out from the time axis,
        // not at 0 or at a fixed place.
        s.posun = volby.contains("--scroll") ? 300 : graphs::pocatecniPosun(graphs::casovaOsa(z, s.D));
        ocekavany = graphs::obrazekDenniho(z, astro::polohyZaznamu(z), s, klient);
    } else if (druh == 1) {
        graphs::ModelVyhlazeny m;
        // The number picks the index: 3 goes with r here and 1 with g in the next branch, as in
        // the options of the rows.
        m.hlavni = graphs::pripravVyhlazene(z, 3);
        m.Y0 = 2024;
        graphs::VolbyVyhlazeneho v;
        v.H = graphs::Cast::SeverAJih;
        ocekavany = graphs::obrazekVyhlazeneho(m, v, klient);
    } else if (druh == 2) {
        // The asymmetry by record gets no monthly or yearly table, so both are left empty.
        const auto m = graphs::pripravAsymetrii(z, 1, graphs::TypAsymetrie::Zaznamovy, graphs::FormaAsymetrie::Podilova, {}, {});
        ocekavany = graphs::obrazekAsymetrie(m, {}, klient);
    } else {
        // The store as loaded: the special day of the data is left out of the tables.
        data::RecordStore store;
        store.nacti(dir.path(), QDate(2026, 1, 1));
        const astro::TabulkyAsymetrie t = astro::spoctiAsymetrii(astro::zaznamyStore(store));
        const bool mesicni = druh == 3;
        const auto m = graphs::pripravAsymetrii(z, mesicni ? 3 : 1, mesicni ? graphs::TypAsymetrie::Mesicni : graphs::TypAsymetrie::Rocni,
                                                mesicni ? graphs::FormaAsymetrie::Rozdilova : graphs::FormaAsymetrie::Podilova,
                                                graphs::ctiTabulku(t.asymetrieMesicni), graphs::ctiTabulku(t.asymetrieRocni));
        // Two graphs without columns could look the same, so there must be something to draw.
        QVERIFY(!m.sloupce.empty());
        ocekavany = graphs::obrazekAsymetrie(m, {}, klient);
    }
    QCOMPARE(obrazek.convertToFormat(QImage::Format_RGB32), ocekavany);
}

void TestExport::graphPdfIsOnePage()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath("graf.pdf");
    // The ending of the --out path picks the format: pdf here, png or bmp in other tests, while
    // txt is refused.
    const Beh b = spust({"graph", zkouska::adresarSDaty(dir, zkouska::bajty(grafovaData())), "r", "--out", cesta});
    QCOMPARE(b.konec, 0);
    QCOMPARE(zkouska::stranPdf(cesta), 1);
}

void TestExport::tablePaintsAsTheWindow()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath("tabulka.png");
    const Beh b = spust({"table", zkouska::adresarSDaty(dir, zkouska::bajty(grafovaData())), "1992", "--months", "1", "--out", cesta});
    QCOMPARE(b.konec, 0);
    // --months 1 goes with page 0. The expected page is made from the year alone, so the records
    // in the file must have no influence, and 900 by 1000 has to be the size the command uses when
    // none is given.
    const graphs::StranaTabulky s = graphs::stranaTabulky(1992, 0);
    QCOMPARE(QImage(cesta).convertToFormat(QImage::Format_RGB32), graphs::obrazekTabulky(s, 16, 0, QSize(900, 1000)));
}

// The command stores what the library's import stores, the records pass check and a
// recomputation, and a second run writes nothing.
void TestExport::importSrsMatchesTheLibrary()
{
    QTemporaryDir dir, knihovna;
    const QStringList soubory = zkouska::souboryFixturSrs();
    // This local variable does not hide the namespace of the same name: before :: the compiler
    // considers only names of namespaces and types, so zkouska::obsah still works below.
    const Beh zkouska = spust(QStringList {"import-srs", dir.path(), "--dry-run"} + soubory);
    QCOMPARE(zkouska.konec, 0);
    QVERIFY2(zkouska.err.endsWith("13 would be stored, 0 would be replaced, 0 skipped; nothing written\n"), qPrintable(zkouska.err));
    // A dry run into an empty directory must not even create the file.
    QVERIFY(!QFile::exists(dir.filePath("datax.dat")));

    const Beh b = spust(QStringList {"import-srs", dir.path()} + soubory);
    QCOMPARE(b.konec, 0);
    // The day stored is the one before the date in the file name: 19960106SRS.txt gives
    // 05.01.1996.
    QVERIFY2(b.out.startsWith("05.01.1996 19960106SRS.txt: stored (2 groups, 49 spots)\n"
                              "29.04.1996 19960430SRS.txt: stored (0 groups, 0 spots)\n"), qPrintable(b.out));
    QVERIFY(b.err.endsWith("13 stored, 0 replaced, 0 skipped; datax.dat saved\n"));

    data::RecordStore store;
    store.nacti(knihovna.path(), QDate(2026, 12, 31));
    // An empty store has no method yet. The command takes the heliographic one with 125 mm in that
    // case, so the library has to be given the same before its import, or the two files would
    // differ in polomer.
    app::nastavMetodu(store, true, 125, false);
    QVERIFY(app::importujSrs(store, soubory, {}).provedeno);
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), zkouska::obsah(knihovna.filePath("datax.dat")));

    QCOMPARE(spust({"check", dir.path()}).out, QStringLiteral("0 problems in 13 records\n"));
    // Only the facular area, which an SRS does not measure, would change.
    const QString prepocet = spust({"recompute", dir.path(), "--dry-run"}).out;
    // One hit for each of the 13 imported records: their text for the facular area is empty until
    // a recomputation writes "0".
    QCOMPARE(prepocet.count(QStringLiteral("facular area \"\" -> \"0\"")), 13);
    QVERIFY2(!prepocet.contains("indices") && !prepocet.contains("time") && !prepocet.contains("normalised"), qPrintable(prepocet));
    QVERIFY(spust({"info", dir.path()}).out.contains("method: heliographic (visual)\nradius: 125 mm\n"));

    const QByteArray poprve = zkouska::obsah(dir.filePath("datax.dat"));
    const Beh znovu = spust(QStringList {"import-srs", dir.path()} + soubory);
    QCOMPARE(znovu.konec, 0);
    // A day that is already there is left alone and the file is not written. With --replace the
    // days are stored again, and the file comes out with the same bytes as after the first run.
    QVERIFY(znovu.out.contains("05.01.1996 19960106SRS.txt: skipped, the store holds this SRS day already"));
    QVERIFY(znovu.err.endsWith("0 stored, 0 replaced, 13 skipped; nothing written\n"));
    const Beh nahrazeni = spust(QStringList {"import-srs", dir.path(), "--replace"} + soubory);
    QVERIFY(nahrazeni.err.endsWith("0 stored, 13 replaced, 0 skipped; datax.dat saved\n"));
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), poprve);
}

void TestExport::importSrsKeepsTheMethodOfTheStore()
{
    QTemporaryDir dir;
    data::TZaznam z = ulozeny(zaznam("01.03.2024", "Alfa"));
    z.polomer = 100;
    zkouska::adresarSDaty(dir, zkouska::bajty({z}));
    // The imported day of 2015 belongs before the record of 2024, so it has to go in front and not
    // at the end. It must also leave the store with its polar method and 100 mm, not bring in the
    // 125 mm of an empty store.
    const Beh b = spust({"import-srs", dir.path(), zkouska::souborSrs("20150906SRS.txt")});
    QCOMPARE(b.konec, 0);
    QVERIFY(spust({"info", dir.path()}).out.contains("method: polar (projection)\nradius: 100 mm\n"));
    // The two records come in date order.
    QCOMPARE(spust({"check", dir.path()}).out, QStringLiteral("0 problems in 2 records\n"));
}

void TestExport::importSrsRefusesBadFiles()
{
    QTemporaryDir dir;
    const QString spatny = dir.filePath("spatny.txt");
    QFile f(spatny);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // One letter in place of a digit spoils a single location; the rest of the file stays as it
    // was.
    f.write(zkouska::obsah(zkouska::souborSrs("19960106SRS.txt")).replace("N12W41", "N1ZW41"));
    f.close();
    // The good file comes first, so the error turns up behind a file that could have been stored.
    // Nothing of that one may be kept either: the import is all or nothing.
    const Beh b = spust({"import-srs", dir.path(), zkouska::souborSrs("20150906SRS.txt"), spatny});
    QCOMPARE(b.konec, 2);
    QVERIFY2(b.err.contains(spatny + QStringLiteral(", line 11: location \"N1ZW41\" is not a location like N12W41")), qPrintable(b.err));
    QVERIFY(b.err.contains("nothing stored"));
    QCOMPARE(b.out, QString());
    QVERIFY(!QFile::exists(dir.filePath("datax.dat")));
}

// The 8-bit BMP has the drawing's own palette: the pale disk is exactly RGB(255, 255, 180).
void TestExport::renderBitmapKeepsTheDiskColour()
{
    QTemporaryDir dir;
    const QString data = zkouska::adresarSDaty(dir, zkouska::bajty(opravovanaData()));
    const QString png = dir.filePath("den.png");
    const QString bmp = dir.filePath("den.bmp");
    QCOMPARE(spust({"render", data, "02.03.2024", "--out", png}).konec, 0);
    QCOMPARE(spust({"render", data, "02.03.2024", "--out", bmp}).konec, 0);
    // The PNG keeps exact colours and so shows where the disk is. The bitmap is looked up at those
    // pixels alone, as others may have moved to a near colour of its palette.
    const QImage presny = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage osmibit(bmp);
    QCOMPARE(osmibit.format(), QImage::Format_Indexed8);
    const QRgb disk = qRgb(255, 255, 180);
    int disku = 0;
    for (int y = 0; y < presny.height(); ++y)
        for (int x = 0; x < presny.width(); ++x)
            if (presny.pixel(x, y) == disk) {
                ++disku;
                QCOMPARE(osmibit.pixel(x, y), disk);
            }
    // Without disk pixels the loop would compare nothing and still pass, so a large number of them
    // is required.
    QVERIFY(disku > 100000);
}

void TestExport::badArguments_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("chyba");
    // No argument at all is an error, so the usage goes to the error output with code 2; asked for
    // by --help it goes to the standard output with 0.
    QTest::newRow("nothing") << QStringList {} << "Usage: helvarek-export";
    QTest::newRow("unknown command") << QStringList {"draw"} << "unknown command \"draw\"";
    QTest::newRow("missing directory") << QStringList {"info", "/nonexistent/helvarek"} << "no such directory";
    QTest::newRow("no argument") << QStringList {"check"} << "wrong number of arguments";
    QTest::newRow("bad date") << QStringList {"ephemeris", "31.02.2024"} << "expected a date";
    // 1260 would be 12 hours and 60 minutes.
    QTest::newRow("bad time") << QStringList {"ephemeris", "01.01.2024", "1260"} << "expected a date";
    QTest::newRow("bad option") << QStringList {"info", "--colour", "x"} << "Unknown option";
    // The directory "." exists, in this row and the others that use it, so it is the rest of the
    // arguments that has to be refused.
    QTest::newRow("render without output") << QStringList {"render", ".", "01.01.2024"} << "expected DIR DATE --out";
    QTest::newRow("import without files") << QStringList {"import-srs", "."} << "wrong number of arguments";
    QTest::newRow("import of no file") << QStringList {"import-srs", "/nonexistent/helvarek", "x.txt"} << "File x.txt does not exist.";
    // A dry run creates nothing, so the directory has to be there already.
    QTest::newRow("dry run into nothing") << QStringList {"import-srs", "/nonexistent/helvarek", "x.txt", "--dry-run"}
                                          << "DIR: /nonexistent/helvarek does not exist";
    QTest::newRow("render to text") << QStringList {"render", ".", "01.01.2024", "--out", "x.txt"} << "expected DIR DATE --out";
    QTest::newRow("graph of an unknown kind") << QStringList {"graph", ".", "x", "--out", "g.png"} << "expected DIR KIND";
    QTest::newRow("smoothed faculae") << QStringList {"graph", ".", "faculae", "--smoothed", "--out", "g.png"} << "expected DIR KIND";
    QTest::newRow("asymmetry of no form") << QStringList {"graph", ".", "g", "--asymmetry", "sum", "--out", "g.png"} << "expected DIR KIND";
    QTest::newRow("graph too narrow") << QStringList {"graph", ".", "g", "--width", "-5", "--out", "g.png"} << "expected DIR KIND";
    QTest::newRow("table of year 0") << QStringList {"table", ".", "0", "--out", "t.png"} << "expected DIR YEAR";
    QTest::newRow("table of page 2") << QStringList {"table", ".", "2024", "--months", "2", "--out", "t.png"} << "expected DIR YEAR";
    QTest::newRow("two-digit year") << QStringList {"ephemeris", "01.01.24"} << "expected a date";
    QTest::newRow("render, two-digit year") << QStringList {"render", ".", "01.01.24", "--out", "x.png"}
                                            << "expected DIR DATE --out";
}

void TestExport::badArguments()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, chyba);
    const Beh b = spust(argumenty);
    QCOMPARE(b.konec, 2);
    QVERIFY2(b.err.contains(chyba), qPrintable(b.err));
}

void TestExport::helpForEveryCommand()
{
    const Beh prehled = spust({"--help"});
    QCOMPARE(prehled.konec, 0);
    // The list is kept by hand: a new command has to be added here to be tested.
    for (const char *prikaz : {"info", "ephemeris", "check", "recompute", "render", "ascii", "faculae-csv", "import-srs", "graph", "table"}) {
        QVERIFY(prehled.out.contains(QStringLiteral("  %1 ").arg(QString::fromLatin1(prikaz))));
        const Beh b = spust({QString::fromLatin1(prikaz), "--help"});
        QCOMPARE(b.konec, 0);
        QVERIFY2(b.out.startsWith(QStringLiteral("Usage: helvarek-export %1 ").arg(QString::fromLatin1(prikaz))), qPrintable(b.out));
    }
}

void TestExport::unreadableStoreLeavesOutputsAsTheyWere_data()
{
    QTest::addColumn<QString>("prikaz");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("chyba");
    for (const char *prikaz : {"ascii", "faculae-csv", "info", "check"}) {
        QTest::addRow("%s, folder named datax.dat", prikaz) << prikaz << "slozka" << "is not a regular file";
        QTest::addRow("%s, empty datax.dat", prikaz) << prikaz << "prazdny" << "holds no record with a date";
        // bezdata leaves the first date empty and gives the second record a good one. The file is
        // refused all the same: a date later in the file does not help.
        QTest::addRow("%s, first date empty", prikaz) << prikaz << "bezdata" << "holds no record with a date";
    }
}

void TestExport::unreadableStoreLeavesOutputsAsTheyWere()
{
    QFETCH(QString, prikaz);
    QFETCH(QString, druh);
    QFETCH(QString, chyba);
    QTemporaryDir dir;
    if (druh == QLatin1String("slozka"))
        QVERIFY(QDir(dir.path()).mkdir("datax.dat"));
    else
        zkouska::adresarSDaty(dir, druh == QLatin1String("prazdny") ? QByteArray() : zkouska::bajty({zaznam("", "A"), zaznam("02.03.2024", "A")}));
    QVERIFY(QDir(dir.path()).mkdir("CSVsoubory"));
    // Both exports exist beforehand with known content, so a command that emptied its output
    // before it had read the data would be caught.
    for (const char *vystup : {"SoubASCI.dat", "CSVsoubory/Polohy fakuli.csv"}) {
        QFile f(dir.filePath(vystup));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("older export\r\n");
    }
    const Beh b = spust({prikaz, dir.path()});
    QCOMPARE(b.konec, 2);
    QVERIFY2(b.err.contains(chyba), qPrintable(b.err));
    QVERIFY2(b.out.isEmpty(), qPrintable(b.out));
    QCOMPARE(zkouska::obsah(dir.filePath("SoubASCI.dat")), QByteArray("older export\r\n"));
    QCOMPARE(zkouska::obsah(dir.filePath("CSVsoubory/Polohy fakuli.csv")), QByteArray("older export\r\n"));
}

void TestExport::recomputeLeavesUnreadableDates()
{
    std::vector<data::TZaznam> z = opravovanaData();
    z.push_back(zaznam("32.13.2024", "A"));
    const QByteArray datax = zkouska::bajty(z);
    QTemporaryDir dir;
    const Beh zkouska = spust({"recompute", zkouska::adresarSDaty(dir, datax), "--dry-run"});
    // 1 tells that not everything could be recomputed, in the dry run as in the real one below.
    QCOMPARE(zkouska.konec, 1);
    QVERIFY2(zkouska.out.contains("record 4: unreadable date \"32.13.2024\", left unchanged"), qPrintable(zkouska.out));
    // A change is printed as the record number with the date in brackets, so this form must not
    // appear for the record that is left alone.
    QVERIFY(!zkouska.out.contains("record 4 ("));

    const Beh b = spust({"recompute", dir.path()});
    QCOMPARE(b.konec, 1);
    QVERIFY2(b.out.contains("record 4: unreadable date \"32.13.2024\", left unchanged"), qPrintable(b.out));
    QVERIFY(b.err.contains("3 of 4 records changed; datax.dat saved"));
    const QByteArray ulozeny = zkouska::obsah(dir.filePath("datax.dat"));
    // The same size shows that the record with the unreadable date is kept in the file, not
    // dropped.
    QCOMPARE(ulozeny.size(), datax.size());
    // The unreadable record as it was loaded (only the start-up normalisation touches it).
    data::TZaznam ctvrty = z[3];
    data::normalizuj(ctvrty);
    // Records have a fixed length, so the fourth starts at 3 * velikostZaznamu and runs to the end
    // of the file.
    QCOMPARE(ulozeny.mid(3 * data::velikostZaznamu), zkouska::bajty({ctvrty}));
    QVERIFY(ulozeny.left(3 * data::velikostZaznamu) != datax.left(3 * data::velikostZaznamu));
}

void TestExport::recomputeRefusesFileWithoutReadableDate()
{
    std::vector<data::TZaznam> z = {zaznam("32.13.2024", "A"), zaznam("x", "A")};
    // A radius is given, so the method is known and the refusal has to come from the dates.
    z[0].polomer = 125;
    const QByteArray datax = zkouska::bajty(z);
    QTemporaryDir dir;
    const Beh b = spust({"recompute", zkouska::adresarSDaty(dir, datax)});
    QCOMPARE(b.konec, 2);
    QVERIFY2(b.err.contains("no record of datax.dat has a readable date"), qPrintable(b.err));
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), datax);
}

void TestExport::recomputeRotation()
{
    std::vector<data::TZaznam> z = {ulozeny(zaznam("01.03.2024", "A")), ulozeny(zaznam("02.03.2024", "A"))};
    const int rotace = z[1].rotace;
    const int l0 = z[1].l0;
    // Both stored values are put off, L0 by 3 and the rotation by 1, so check has something to
    // report and the repair has two numbers to restore.
    z[1].l0 = quint16(l0 + 3);
    z[1].rotace = quint16(rotace - 1);
    QTemporaryDir dir;
    const Beh pred = spust({"check", zkouska::adresarSDaty(dir, zkouska::bajty(z))});
    QCOMPARE(pred.konec, 1);
    QVERIFY2(pred.out.contains("(recompute --rotation repairs them)"), qPrintable(pred.out));

    // Without the option the stored rotation stays as it is.
    const Beh bez = spust({"recompute", dir.path(), "--dry-run"});
    QVERIFY2(!bez.out.contains("rotation"), qPrintable(bez.out));
    const Beh zkouska = spust({"recompute", dir.path(), "--rotation", "--dry-run"});
    QCOMPARE(zkouska.konec, 0);
    QVERIFY2(zkouska.out.contains(QStringLiteral("record 2 (02.03.2024): rotation %1 -> %2, L0 %3 -> %4")
                                      .arg(rotace - 1).arg(rotace).arg(l0 + 3).arg(l0)),
             qPrintable(zkouska.out));
    // Two dry runs have gone by, and the file must still hold the wrong values for the real run to
    // repair.
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), zkouska::bajty(z));

    QCOMPARE(spust({"recompute", dir.path(), "--rotation"}).konec, 0);
    const Beh po = spust({"check", dir.path()});
    QCOMPARE(po.out, QStringLiteral("0 problems in 2 records\n"));
}

void TestExport::recordTextsPrintedEscaped()
{
    // ESC ]2; would set a terminal's title and ESC [2J would clear its screen. The observer and
    // the date carry such bytes here, and they have to be printed as visible text, \x1b and \x07,
    // so that a data file cannot steer the terminal.
    std::vector<data::TZaznam> z = {ulozeny(zaznam("01.03.2024", "\x1b]2;owned\x07")), zaznam("\x1b[2J.3.24", "A")};
    QTemporaryDir dir;
    zkouska::adresarSDaty(dir, zkouska::bajty(z));
    for (const char *prikaz : {"info", "check"}) {
        const Beh b = spust({prikaz, dir.path()});
        QVERIFY2(!b.out.contains(QChar(0x1b)) && !b.out.contains(QChar(0x07)), prikaz);
        QVERIFY2(b.out.contains("unreadable date \"\\x1b[2J.3.24\""), qPrintable(b.out));
    }
    QVERIFY(spust({"info", dir.path()}).out.contains("observers: \\x1b]2;owned\\x07, A\n"));
}

void TestExport::noSessionWarnings_data()
{
    QTest::addColumn<QStringList>("argumenty");
    // The test looks at the first word alone; the full arguments need the temporary directory and
    // so are put together there.
    QTest::newRow("info") << QStringList {"info"};
    QTest::newRow("render") << QStringList {"render", "--out"};
}

// On a plain terminal (no session variables) a command prints its own lines only.
void TestExport::noSessionWarnings()
{
    QFETCH(QStringList, argumenty);
    QTemporaryDir dir;
    zkouska::adresarSDaty(dir, zkouska::bajty({ulozeny(zaznam("01.03.2024", "A"))}));
    const QStringList a = argumenty[0] == QLatin1String("info")
                              ? QStringList {"info", dir.path()}
                              : QStringList {"render", dir.path(), "01.03.2024", "--out", dir.filePath("den.png")};
    // The second list names the session variables the command has to do without. render must then
    // paint with no display and give no warning about it.
    const Beh b = spust(a, {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    QCOMPARE(b.konec, 0);
    // info has nothing to say on the error output, and render has exactly one line there, with the
    // path it was given.
    QCOMPARE(b.err, a[0] == QLatin1String("render") ? QStringLiteral("written: ") + a.last() + u'\n' : QString());
}

void TestExport::infoWithoutMethod()
{
    data::TZaznam z = ulozeny(zaznam("01.03.2024", "A"));
    // A polomer of 0 is no error for info: the method and the radius are reported as not chosen
    // and the exit code stays 0.
    z.polomer = 0;
    QTemporaryDir dir;
    const Beh b = spust({"info", zkouska::adresarSDaty(dir, zkouska::bajty({z}))});
    QCOMPARE(b.konec, 0);
    QVERIFY2(b.out.contains("method: not chosen\nradius: none chosen\n"), qPrintable(b.out));
}

// The tests paint the expected pictures in this process, and text drawn with QPainter needs a GUI
// application object.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
