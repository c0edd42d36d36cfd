/*
 * Checks that the command-line "butterfly" export draws the same diagram as the application
 * window, and that it handles whole-diagram, PDF and faulty requests properly. The tests write
 * synthetic observations into a fresh temporary directory and run the export on it as a separate
 * process. The comparison test also opens the main window on that directory, drives the diagram
 * through its buttons and compares the two images. The other tests judge the export by exit code,
 * error text and output file alone.
 */
#include "../support/motylek.h"
#include "../support/odpovedi.h"
#include "../support/spusteni.h"
#include "../support/tiskpdf.h"

#include "graphs/tform5.h"
#include "main/tform1.h"

#include <QAction>
#include <QProcess>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

namespace {

using zkouska::Beh;
using zkouska::spust;

// Builds 244 records, one every third day from 1 January 2013 to 31 December 2014. Integer
// division makes the two groups drift in steps: the first value falls from 25 to 7 (25 - 729 /
// 40), the second rises from -22 to -8.
std::vector<data::TZaznam> dvaRoky()
{
    std::vector<data::TZaznam> dny;
    for (int i = 0; i < 730; i += 3) {
        data::TZaznam z = zkouska::denMotylku(QDate(2013, 1, 1).addDays(i));
        const double L0 = astro::efemeridyZaznamu(z)->L0;
        zkouska::pridejSkupinu(z, 25 - i / 40, L0 + 20, 1 + i % 7);
        zkouska::pridejSkupinu(z, -22 + i / 50, L0 - 15, 10 + i % 5);
        // The count has to match the entries filled below, which are indexed from 1: two vertices
        // in the first, one in the second.
        z.pocfakuli = 2;
        z.fakule(1).vrchol(1) = data::zakodujVrchol(30 + i % 20, 70);
        z.fakule(1).vrchol(2) = data::zakodujVrchol(40 + i % 20, 80);
        z.fakule(2).vrchol(1) = data::zakodujVrchol(200, 90);
        dny.push_back(z);
    }
    return dny;
}

// Fills the contents of Motfakul.dat: 1000 triples from offset 0, then 1000 pairs from 15000 and
// from 20000. Bytes not set here stay zero, including the second byte of each pair from 20000.
QByteArray doplnkova()
{
    QByteArray d(25000, '\0');
    for (int r = 0; r < 1000; ++r) {
        d[r * 3] = char(128 + r % 40 - 20);
        d[r * 3 + 1] = char(128 - r % 30);
        d[r * 3 + 2] = char(255);
        d[15000 + r * 2] = char(128 + r % 35);
        d[20000 + r * 2] = char(128 + r % 35 + 5);
        d[15000 + r * 2 + 1] = char(255);
    }
    return d;
}

} // namespace

class TestExportMotylku : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsTheWindow_data();
    void sameAsTheWindow();
    void wholeDiagramAndPdf();
    void badArguments_data();
    void badArguments();
};

void TestExportMotylku::sameAsTheWindow_data()
{
    // Each row states one setting twice, as clicks and as options, and both must change together.
    // Two "vpravo" clicks pair with --zoom 4 and one with --zoom 2; two "vetsi" clicks pair with
    // --height 5.
    QTest::addColumn<QStringList>("tlacitka");
    QTest::addColumn<int>("posun");
    QTest::addColumn<QStringList>("volby");
    QTest::newRow("groups") << QStringList {} << 0 << QStringList {};
    QTest::newRow("both, curves, 4 per rotation")
        << QStringList {"skvrfak", "vse", "vpravo", "vpravo"} << 0 << QStringList {"--both", "--curves", "--zoom", "4"};
    QTest::newRow("faculae as bars, supplementary, taller, scrolled")
        << QStringList {"fakule", "sirfakule", "vetsi", "vetsi", "vypnout", "vpravo"} << 700
        << QStringList {"--faculae", "--bars", "--height", "5", "--supplementary", "--zoom", "2"};
}

// The companion paints the window's picture pixel for pixel.
void TestExportMotylku::sameAsTheWindow()
{
    QFETCH(QStringList, tlacitka);
    QFETCH(int, posun);
    QFETCH(QStringList, volby);
    QTemporaryDir dir;
    QVERIFY(zkouska::zapis(dir.filePath(QStringLiteral("datax.dat")), dvaRoky()));
    QFile f(dir.filePath(QStringLiteral("Motfakul.dat")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(doplnkova());
    // Closing flushes the data, so the window and the separate process both find the complete
    // file.
    f.close();

    zkouska::Odpovedi odpovedi;
    app::TForm1 okno(app::Prostredi {dir.path(), QDate(2024, 6, 1), QSize(1920, 1080)});
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.spust(app::Prikaz::motylek1);
    auto *m = static_cast<graphs::Tform5 *>(okno.otevreneOkno(QStringLiteral("Form5")));
    QVERIFY(m);
    // Names are looked up first among the main window's tool buttons, then among the diagram's
    // actions.
    for (const QString &t : tlacitka)
        if (QToolButton *b = okno.findChild<QToolButton *>(t))
            b->click();
        else
            m->findChild<QAction *>(t)->trigger();
    m->posuv()->setValue(posun);
    // A scroll bar clamps values to its range, so this confirms the requested offset really took
    // effect before it is passed to --scroll.
    QCOMPARE(m->volby().H, posun);
    const QImage ocekavany = m->obrazek().convertToFormat(QImage::Format_RGB32);

    const QString cesta = dir.filePath(QStringLiteral("motylek.png"));
    // The canvas size goes to --size, since images of different dimensions could never be equal.
    const Beh b = spust(QStringList {"butterfly", dir.path(), "--out", cesta, "--size",
                                     QStringLiteral("%1x%2").arg(m->platno().width()).arg(m->platno().height()), "--scroll",
                                     QString::number(posun)} +
                        volby);
    QVERIFY2(b.konec == 0, qPrintable(b.err));
    // No --scale: the labels take the window's scale from Zvetsit.zve and the screen.
    const QImage vyrobeny = QImage(cesta).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(vyrobeny.size(), ocekavany.size());
    QVERIFY(vyrobeny == ocekavany);
}

void TestExportMotylku::wholeDiagramAndPdf()
{
    QTemporaryDir dir;
    QVERIFY(zkouska::zapis(dir.filePath(QStringLiteral("datax.dat")), dvaRoky()));
    const Beh png = spust({"butterfly", dir.path(), "--zoom", "16", "--out", dir.filePath(QStringLiteral("m.png"))});
    QCOMPARE(png.konec, 0);
    // Base 2100, the data end in rotation 2160: all of it in the picture.
    QVERIFY(QImage(dir.filePath(QStringLiteral("m.png"))).width() >= (2160 - 2100) * 16 + 50);
    // Requires at least 17000 pixels, far more than the 1010 demanded above.
    QVERIFY(QImage(dir.filePath(QStringLiteral("m.png"))).width() >= 16 * 1000 + 1000);
    QCOMPARE(QImage(dir.filePath(QStringLiteral("m.png"))).height(), 180 * 3 + 80);
    const Beh pdf = spust({"butterfly", dir.path(), "--both", "--out", dir.filePath(QStringLiteral("m.pdf"))});
    QCOMPARE(pdf.konec, 0);
    QCOMPARE(zkouska::stranPdf(dir.filePath(QStringLiteral("m.pdf"))), 1);
    const Beh korona = spust({"butterfly", dir.path(), "--corona", "--out", dir.filePath(QStringLiteral("k.png"))});
    // The records hold no corona data, so the export must refuse and leave no file behind.
    QCOMPARE(korona.konec, 2);
    QVERIFY(korona.err.contains(QStringLiteral("no corona data")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("k.png"))));
}

void TestExportMotylku::badArguments_data()
{
    QTest::addColumn<QStringList>("argumenty");
    // Apart from the first row, every row supplies --out, so the missing output cannot be what
    // gets rejected.
    QTest::newRow("no output") << QStringList {};
    QTest::newRow("text output") << QStringList {"--out", "x.txt"};
    QTest::newRow("zoom 3") << QStringList {"--out", "x.png", "--zoom", "3"};
    QTest::newRow("height 10") << QStringList {"--out", "x.png", "--height", "10"};
    QTest::newRow("size without x") << QStringList {"--out", "x.png", "--size", "800"};
    QTest::newRow("size too small") << QStringList {"--out", "x.png", "--size", "5x5"};
}

void TestExportMotylku::badArguments()
{
    QFETCH(QStringList, argumenty);
    QTemporaryDir dir;
    // Valid data is present, so the failure comes from the arguments and not from an empty
    // directory.
    QVERIFY(zkouska::zapis(dir.filePath(QStringLiteral("datax.dat")), dvaRoky()));
    const Beh b = spust(QStringList {"butterfly", dir.path()} + argumenty);
    QCOMPARE(b.konec, 2);
    QVERIFY(!b.err.isEmpty());
}

// Supplies main() with the application object that the widgets need; the moc include follows
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestExportMotylku)
#include "tst_exportmotylku.moc"
