/*
 * Checks the caption of a printout, which joins the number of values with the number of pages. The
 * page count is shown to a tenth, so 17.58 reads 17.6, with no zero before the point (.5) and no
 * empty decimal (2).
 */
#include "results/tiskstatistiky.h"

#include <QtTest>

using namespace results;

class TestTiskStatistiky : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void label_data();
    void label();
};

void TestTiskStatistiky::label_data()
{
    QTest::addColumn<int>("radku");
    QTest::addColumn<double>("stran");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half a page") << 21 << 0.5 << QStringLiteral("Počet hodnot je = 21   ( .5  str.)");
    QTest::newRow("rounded to a tenth") << 879 << 17.58 << QStringLiteral("Počet hodnot je = 879   ( 17.6  str.)");
    QTest::newRow("whole pages") << 120 << 2.0 << QStringLiteral("Počet hodnot je = 120   ( 2  str.)");
}

void TestTiskStatistiky::label()
{
    QFETCH(int, radku);
    QFETCH(double, stran);
    QFETCH(QString, expected);
    QCOMPARE(popisTisku(radku, stran), expected);
}

QTEST_APPLESS_MAIN(TestTiskStatistiky)
#include "tst_tiskstatistiky.moc"
