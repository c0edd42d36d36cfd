#include "results/tiskstatistiky.h"

#include <QtTest>

using namespace results;

Q_DECLARE_METATYPE(results::RozsahTisku)

class TestTiskStatistiky : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plan_data();
    void plan();
    void label();
};

void TestTiskStatistiky::plan_data()
{
    QTest::addColumn<RozsahTisku>("rozsah");
    QTest::addColumn<int>("radku");
    QTest::addColumn<int>("kurzor");
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("po");
    QTest::addColumn<int>("stran");
    QTest::addColumn<int>("poslednaStranaOd");
    using enum RozsahTisku;
    QTest::newRow("all, through the last row") << VsechnyHodnoty << 100 << 30 << 1 << 100 << 3 << 81;
    QTest::newRow("all, exactly one page") << VsechnyHodnoty << 40 << 1 << 1 << 40 << 1 << 1;
    QTest::newRow("all, one row more") << VsechnyHodnoty << 41 << 1 << 1 << 41 << 2 << 41;
    QTest::newRow("from the cursor") << VseOdKurzoru << 100 << 30 << 30 << 100 << 2 << 70;
    QTest::newRow("one page from row 30") << StranaOdKurzoru << 100 << 30 << 30 << 69 << 1 << 30;
    QTest::newRow("one page near the end") << StranaOdKurzoru << 100 << 90 << 90 << 100 << 1 << 90;
    QTest::newRow("one page on the last row") << StranaOdKurzoru << 100 << 100 << 100 << 100 << 1 << 100;
    QTest::newRow("cursor beyond the grid") << VseOdKurzoru << 10 << 50 << 10 << 10 << 1 << 10;
    QTest::newRow("empty grid") << VsechnyHodnoty << 0 << 1 << 1 << 0 << 0 << 1;
}

void TestTiskStatistiky::plan()
{
    QFETCH(RozsahTisku, rozsah);
    QFETCH(int, radku);
    QFETCH(int, kurzor);
    QFETCH(int, od);
    QFETCH(int, po);
    QFETCH(int, stran);
    QFETCH(int, poslednaStranaOd);
    const PlanTisku p = planTisku(rozsah, radku, kurzor, 40);
    QCOMPARE(p.od, od);
    QCOMPARE(p.po, po);
    QCOMPARE(p.stran, stran);
    if (stran > 0) {
        QCOMPARE(p.odNaStrane(stran), poslednaStranaOd);
        QCOMPARE(p.poNaStrane(stran), po);
    }
    QCOMPARE(planTisku(rozsah, radku, kurzor, 0).naStranu, 1);
}

void TestTiskStatistiky::label()
{
    QCOMPARE(popisTisku(21, 0.5), QStringLiteral("Počet hodnot je = 21   ( .5  str.)"));
    QCOMPARE(popisTisku(879, 17.58), QStringLiteral("Počet hodnot je = 879   ( 17.6  str.)"));
}

QTEST_APPLESS_MAIN(TestTiskStatistiky)
#include "tst_tiskstatistiky.moc"
