/*
 * Checks the picture side of measuring: a picture is brought to a working size and to RGB888,
 * adjusted through the brightness and contrast table, cut to an excerpt around a spot, and strokes
 * painted on a raster are counted as area. The steps work on plain QImage values, so no window is
 * needed.
 */
#include "measure/obrazmereni.h"

#include <QtTest>

using namespace measure;

class TestObrazMereni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesBroughtToTheMeasuredSize_data();
    void picturesBroughtToTheMeasuredSize();
    void greyExpandedToColour();
    void adjustmentAppliesTheTable();
    void excerptTakenAroundTheSpot();
    void strokeFootprintIsWhatIsCounted();
};

// poZmenseni is the width after reduction but before enlarging, hence 600 for the picture widened
// to 1200. Heights keep the proportion: 2001 * 2800 / 3000 = 1867.6 becomes 1868. Being 15 pixels
// narrower than the client is too little to enlarge.
void TestObrazMereni::picturesBroughtToTheMeasuredSize_data()
{
    QTest::addColumn<QSize>("velikost");
    QTest::addColumn<int>("klient");
    QTest::addColumn<QSize>("vysledek");
    QTest::addColumn<int>("poZmenseni");
    QTest::newRow("3000 wide reduced to 2800") << QSize(3000, 2001) << 1500 << QSize(2800, 1868) << 2800;
    QTest::newRow("tall picture kept whole") << QSize(2000, 9000) << 1500 << QSize(2000, 9000) << 2000;
    QTest::newRow("narrow one enlarged to the client") << QSize(600, 400) << 1200 << QSize(1200, 800) << 600;
    QTest::newRow("tall strip not widened") << QSize(100, 20000) << 1500 << QSize(100, 20000) << 100;
    QTest::newRow("just narrower than the client") << QSize(1185, 400) << 1200 << QSize(1185, 400) << 1185;
}

void TestObrazMereni::picturesBroughtToTheMeasuredSize()
{
    QFETCH(QSize, velikost);
    QFETCH(int, klient);
    QFETCH(QSize, vysledek);
    QFETCH(int, poZmenseni);
    QImage o(velikost, QImage::Format_RGB888);
    o.fill(Qt::white);
    const Pripraveny p = pripravObrazek(o, klient);
    QCOMPARE(p.obrazek.size(), vysledek);
    QCOMPARE(p.sirkaPoZmenseni, poZmenseni);
    QCOMPARE(p.obrazek.format(), QImage::Format_RGB888);
}

void TestObrazMereni::greyExpandedToColour()
{
    QImage sede(10, 10, QImage::Format_Grayscale8);
    sede.fill(77);
    const QImage c = pripravObrazek(sede, 0).obrazek;
    QCOMPARE(c.format(), QImage::Format_RGB888);
    QCOMPARE(c.pixelColor(3, 3), QColor(77, 77, 77));
    QVERIFY(pripravObrazek(QImage(), 100).obrazek.isNull());
}

// The table acts on each channel by itself: 200 becomes (200 - 156) * 151 / 80 = 83, while 100
// would be negative and is cut to 0.
void TestObrazMereni::adjustmentAppliesTheTable()
{
    QImage o(3, 1, QImage::Format_RGB888);
    o.setPixelColor(0, 0, QColor(100, 200, 255));
    o.setPixelColor(1, 0, QColor(0, 0, 0));
    o.setPixelColor(2, 0, QColor(180, 160, 170));
    const QImage u = upravObrazek(o, jaskon(-156, 151));
    QCOMPARE(u.pixelColor(0, 0), QColor(0, 83, 186));
    QCOMPARE(u.pixelColor(1, 0), QColor(0, 0, 0));
    QCOMPARE(u.pixelColor(2, 0), QColor(45, 7, 26));
}

void TestObrazMereni::excerptTakenAroundTheSpot()
{
    // 400 picture pixels across 800 window pixels and down 800: each counted window pixel is
    // a quarter of a picture pixel in both directions.
    QCOMPARE(velikostVyrezu, QSize(400, 400));
    QCOMPARE(vyrezNaOkne, QSize(800, 800));
    QImage o(1000, 1000, QImage::Format_RGB888);
    o.fill(Qt::white);
    o.setPixelColor(500, 500, Qt::black);
    const QImage v = vyrez(o, {500, 500});
    QCOMPARE(v.size(), velikostVyrezu);
    // The spot lands at column 200, row 171, so the excerpt begins at picture point (300, 329).
    // The shift (10, -5) moves the content by that amount.
    QCOMPARE(v.pixelColor(200, 171), QColor(Qt::black));
    QCOMPARE(vyrez(o, {500, 500}, {10, -5}).pixelColor(210, 166), QColor(Qt::black));
    // Outside the picture the excerpt is white.
    QCOMPARE(vyrez(o, {10, 10}).pixelColor(0, 0), QColor(Qt::white));
}

// A 16-pixel brush at (100, 100) covers 92 to 107 both ways, 256 pixels. Moved 4 to the right, it
// adds 4 columns of 16. The last stroke starts at row 801, below the 800 shown.
void TestObrazMereni::strokeFootprintIsWhatIsCounted()
{
    QImage r = rastrPlochy();
    QCOMPARE(spoctiPlochu(r), 0);
    tahni(r, {100, 100}, 16);
    QCOMPARE(spoctiPlochu(r), 256);
    QCOMPARE(stopaStetce({100, 100}, 16), QRect(92, 92, 16, 16));
    // Strokes over the same place count once; beyond the shown excerpt nothing is painted.
    tahni(r, {104, 100}, 16);
    QCOMPARE(spoctiPlochu(r), 256 + 4 * 16);
    tahni(r, {400, 805}, 8);
    QCOMPARE(spoctiPlochu(r), 256 + 4 * 16);
}

QTEST_GUILESS_MAIN(TestObrazMereni)
#include "tst_obrazmereni.moc"
