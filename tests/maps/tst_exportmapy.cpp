/*
 * Runs the export program named by HELVAREK_EXPORT as a separate process and judges it by exit
 * code, stderr and the file it leaves. The good cases expect 0 and either a picture equal to the
 * one the map view paints from the same records, or a PDF; wrong arguments expect 2, a layer
 * without its data 1. Each test writes its own temporary directory of records and passes that
 * directory on the command line.
 */
#include "mapydata.h"

#include "maps/pohledmapy.h"

#include "astro/pruchod.h"

#include <QDir>
#include <QImage>
#include <QProcess>

using namespace maps;

namespace {

struct Beh {
    // Stays -1 until a run has filled it, a value none of the tests expects.
    int konec = -1;
    QString err;
};

Beh spust(const QStringList &argumenty)
{
    QProcess p;
    p.start(qEnvironmentVariable("HELVAREK_EXPORT"), argumenty);
    // The wait must come before exitCode(), which means something only once the process has
    // finished.
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// Rotations 2282 and 2283 with a few groups and a facular field.
std::vector<data::TZaznam> zaznamy()
{
    auto z = zkouska::dnyRotace2282(QDate(2024, 3, 10), QDate(2024, 5, 10));
    // Group 5 is seen on 20 to 24 March, z[10] to z[14], drifting from longitude 250 to 238, so
    // the map has to make one group from five days.
    for (int k = 0; k < 5; ++k)
        zkouska::pridejSkupinuMapy(z[size_t(10 + k)], 5, 250 - 3 * k, 12, 800);
    zkouska::pridejSkupinuMapy(z[20], 6, 100, -20, 300).pomocna1 = data::zakodujVrchol(200, 30);
    // z[40] is 19 April, when the records already count as rotation 2283; the number 6 is used
    // again there for another group.
    zkouska::pridejSkupinuMapy(z[40], 6, 200, 8, 500);
    z[20].pocfakuli = 1;
    z[20].fakule(1) = zkouska::obdelnikFakule();
    return z;
}

} // namespace

class TestExportMapy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // If this fails, QtTest runs none of the test functions.
        QVERIFY2(QFileInfo(qEnvironmentVariable("HELVAREK_EXPORT")).isExecutable(), "HELVAREK_EXPORT must name helvarek-export");
    }
    void mapIsTheViewsPicture_data();
    void mapIsTheViewsPicture();
    void mapAsAPrintedPage();
    void badArguments_data();
    void badArguments();
    void layerWithoutItsDataFails_data();
    void layerWithoutItsDataFails();
};

void TestExportMapy::mapIsTheViewsPicture_data()
{
    QTest::addColumn<QString>("volba");
    QTest::addColumn<int>("rozlozeni");
    // No option at all must give the rotation map.
    QTest::newRow("rotation map") << QString() << int(Rozlozeni::Otocka);
    QTest::newRow("long") << "--long" << int(Rozlozeni::Dlouha);
    QTest::newRow("tall") << "--tall" << int(Rozlozeni::Vysoka);
    QTest::newRow("two") << "--two" << int(Rozlozeni::DveNadSebou);
}

void TestExportMapy::mapIsTheViewsPicture()
{
    QFETCH(QString, volba);
    QFETCH(int, rozlozeni);
    zkouska::Adresar a(zaznamy());
    const QString soubor = a.dir.filePath(QStringLiteral("mapa.png"));
    QStringList argumenty {QStringLiteral("map"), a.dir.path(), QStringLiteral("2282"), QStringLiteral("--out"), soubor,
                           QStringLiteral("--width"), QStringLiteral("1200"), QStringLiteral("--height"), QStringLiteral("700")};
    if (!volba.isEmpty())
        argumenty << volba;
    const Beh b = spust(argumenty);
    QVERIFY2(b.konec == 0, qPrintable(b.err));

    const data::KoronaData zadna;
    const astro::PolohyVsech polohy = astro::polohyVsech(a.store);
    PohledMapy pohled(a.store, polohy, zadna, a.dir.path());
    pohled.nastaveni.R = 2282;
    pohled.nastaveni.rozlozeni = Rozlozeni(rozlozeni);
    // Called after the settings, so that the view is filled for rotation 2282 and the layout of
    // this row.
    pohled.naplnit();
    const QImage okno = obrazekMapy(pohled, QSize(1200, 700));
    // A loaded PNG may come in another pixel format than the painted image, so it is converted
    // before the comparison; the sizes are compared first, for a clearer failure.
    const QImage vyvezeny = QImage(soubor).convertToFormat(okno.format());
    QCOMPARE(vyvezeny.size(), okno.size());
    QVERIFY(vyvezeny == okno);
    // Not a blank picture: the map drew its groups.
    int cernych = 0;
    for (int y = 0; y < okno.height(); ++y)
        for (int x = 0; x < okno.width(); ++x)
            cernych += okno.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    QVERIFY(cernych > 100);
}

void TestExportMapy::mapAsAPrintedPage()
{
    zkouska::Adresar a(zaznamy());
    const QString soubor = a.dir.filePath(QStringLiteral("mapa.pdf"));
    const Beh b = spust({QStringLiteral("map"), a.dir.path(), QStringLiteral("2282"), QStringLiteral("--tall"),
                         QStringLiteral("--out"), soubor});
    QVERIFY2(b.konec == 0, qPrintable(b.err));
    QFile f(soubor);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes; the content of the page is not compared.
    QVERIFY(f.read(5) == "%PDF-");
}

void TestExportMapy::badArguments_data()
{
    QTest::addColumn<QStringList>("argumenty");
    // Rows start at the rotation; badArguments() puts the command and the directory in front.
    QTest::newRow("rotation not a number") << QStringList {"abc", "--out", "x.png"};
    QTest::newRow("two layouts") << QStringList {"2282", "--long", "--tall", "--out", "x.png"};
    QTest::newRow("bmp") << QStringList {"2282", "--out", "x.bmp"};
    QTest::newRow("no output") << QStringList {"2282"};
    QTest::newRow("tiny") << QStringList {"2282", "--out", "x.png", "--width", "0"};
}

void TestExportMapy::badArguments()
{
    QFETCH(QStringList, argumenty);
    zkouska::Adresar a(zaznamy());
    const Beh b = spust(QStringList {QStringLiteral("map"), a.dir.path()} + argumenty);
    QCOMPARE(b.konec, 2);
    QVERIFY(!QFile::exists(a.dir.filePath(QStringLiteral("x.png"))));
}

void TestExportMapy::layerWithoutItsDataFails_data()
{
    QTest::addColumn<QString>("volba");
    QTest::addColumn<QString>("slozka");  // made empty first, when given
    QTest::addColumn<QString>("zprava");
    QTest::newRow("corona, no KoronaX") << "--corona" << QString() << "no corona data for rotation 2282";
    // The folder holds January 1940 only, so the message must name the loaded years rather than
    // report that nothing is there.
    QTest::newRow("corona, years before the rotation") << "--corona" << "KoronaX" << "years 1940 to 1940 loaded";
    QTest::newRow("magnetosphere, no Magneto") << "--magnetosphere" << QString() << "(no folder Magneto)";
    QTest::newRow("magnetosphere, no day files") << "--magnetosphere" << "Magneto" << "no magnetosphere data for rotation 2282";
}

// A layer asked for without its data says so on stderr and exits 1, writing nothing.
void TestExportMapy::layerWithoutItsDataFails()
{
    QFETCH(QString, volba);
    QFETCH(QString, slozka);
    QFETCH(QString, zprava);
    zkouska::Adresar a(zaznamy());
    if (!slozka.isEmpty())
        QVERIFY(QDir(a.dir.path()).mkdir(slozka));
    if (slozka == QLatin1String("KoronaX")) {  // January 1940 only
        QFile f(a.dir.filePath(QStringLiteral("KoronaX/HR1940.csv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int d = 1; d <= 31; ++d) {
            // A row is 4 leading columns and 74 values, k from 4 to 77, so 78 columns in all, with
            // one row for each day of the month.
            QByteArray t = "1 1940 1 " + QByteArray::number(d);
            for (int k = 4; k < 78; ++k)
                t += " 10";
            f.write(t + "\r\n");
        }
    }
    const QString soubor = a.dir.filePath(QStringLiteral("mapa.png"));
    const Beh b = spust({QStringLiteral("map"), a.dir.path(), QStringLiteral("2282"), volba, QStringLiteral("--out"), soubor});
    // Exit code 1 is for missing data; badArguments() expects 2 for a wrong command line.
    QCOMPARE(b.konec, 1);
    QVERIFY2(b.err.contains(zprava), qPrintable(b.err));
    QVERIFY(!QFile::exists(soubor));
}

QTEST_MAIN(TestExportMapy)
#include "tst_exportmapy.moc"
