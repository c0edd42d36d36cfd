/*
 * Checks the arithmetic of printed pages without a printer: first the unit width and the rows that
 * fit on a page, then how a print range and the cursor row become a first row, a last row and a
 * number of pages. Sizes are plain pixel counts, and rows count from 1.
 */
#include "main/stranky.h"

#include <QtTest>

using namespace app;

class TestStranky : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaleAndRows_data();
    void scaleAndRows();
    void ranges_data();
    void ranges();
};

void TestStranky::scaleAndRows_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("vyska");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    // A4 at 600 dpi: 4960 × 7015 pixels.
    QTest::newRow("A4 600 dpi") << 4960 << 7015 << 7 << 63;
    // 9921 div 704 = 14, and (14031 − 400) div 210 = 64.
    QTest::newRow("A4 1200 dpi") << 9921 << 14031 << 14 << 64;
    // 700 div 704 is 0 and is raised to 1, so a row takes 15 pixels: 6615 div 15 = 441.
    QTest::newRow("narrower than one unit") << 700 << 7015 << 1 << 441;
    QTest::newRow("zero width") << 0 << 1000 << 1 << 40;
    QTest::newRow("shorter than the margins") << 4960 << 300 << 7 << 1;
}

// b = page width div 704, c = (page height − 400) div (15 b), never below 1.
void TestStranky::scaleAndRows()
{
    QFETCH(int, sirka);
    QFETCH(int, vyska);
    const int b = meritkoStranky(sirka, 704);
    QTEST(b, "b");
    QTEST(radkuNaStranu(vyska, 400, 15 * b), "c");
    // A divisor of 0 counts as 1, so the whole width or height comes back instead of a division by
    // zero.
    QCOMPARE(meritkoStranky(sirka, 0), std::max(1, sirka));
    QCOMPARE(radkuNaStranu(vyska, 0, 0), std::max(1, vyska));
}

void TestStranky::ranges_data()
{
    QTest::addColumn<int>("rozsah");
    QTest::addColumn<int>("radku");
    QTest::addColumn<int>("kurzor");
    QTest::addColumn<int>("naStranu");
    QTest::addColumn<int>("prvni");
    QTest::addColumn<int>("posledni");
    QTest::addColumn<int>("stran");
    const int vse = int(RozsahTisku::Vse), odKurzoru = int(RozsahTisku::OdKurzoru),
              jedna = int(RozsahTisku::JednaStrana);
    QTest::newRow("all, exact pages") << vse << 126 << 5 << 63 << 1 << 126 << 2;
    QTest::newRow("all, one row over") << vse << 127 << 5 << 63 << 1 << 127 << 3;
    QTest::newRow("from the cursor") << odKurzoru << 127 << 65 << 63 << 65 << 127 << 1;
    // The cursor row is part of the page: 30 + 63 − 1 = 92.
    QTest::newRow("one page from row 30") << jedna << 200 << 30 << 63 << 30 << 92 << 1;
    QTest::newRow("one page near the end takes the last row") << jedna << 40 << 30 << 63 << 30 << 40 << 1;
    // A cursor past the end is moved back to the last row, so one row is printed.
    QTest::newRow("cursor beyond the table") << odKurzoru << 10 << 50 << 63 << 10 << 10 << 1;
    // An empty table gives a last row before the first, and no pages.
    QTest::newRow("no rows") << vse << 0 << 1 << 63 << 1 << 0 << 0;
    QTest::newRow("zero rows a page") << vse << 5 << 1 << 0 << 1 << 5 << 5;
}

void TestStranky::ranges()
{
    QFETCH(int, rozsah);
    QFETCH(int, radku);
    QFETCH(int, kurzor);
    QFETCH(int, naStranu);
    const RozvrhTisku r = rozvrhTisku(RozsahTisku(rozsah), radku, kurzor, naStranu);
    QTEST(r.prvni, "prvni");
    QTEST(r.posledni, "posledni");
    QTEST(r.stran, "stran");
    // The pages' rows follow one another from the first row to the last, none left out.
    int dalsi = r.prvni;
    for (int n = 0; n < r.stran; ++n) {
        // Pages count from 0, while the rows in them count from 1.
        const auto [od, po] = r.radkyStrany(n);
        QCOMPARE(od, dalsi);
        QVERIFY(po >= od);
        dalsi = po + 1;
    }
    if (r.stran > 0)
        QCOMPARE(dalsi, r.posledni + 1);
}

QTEST_APPLESS_MAIN(TestStranky)
#include "tst_stranky.moc"
