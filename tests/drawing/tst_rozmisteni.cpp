/*
 * Checks how boxes are stacked in a window from the bottom right corner upwards, then in further
 * columns to the left. Each row gives exact positions, and the test also verifies the general rule
 * that boxes stay inside the window and clear of the panel and of one another.
 */
#include "drawing/rozmisteni.h"

#include <QtTest>

using namespace drawing;

// Qt Test stores column values in QVariant, and these types must be declared before the data
// functions use them.
Q_DECLARE_METATYPE(std::vector<QSize>)
Q_DECLARE_METATYPE(std::vector<QPoint>)

class TestRozmisteni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boxesNeverOverlap_data();
    void boxesNeverOverlap();
};

void TestRozmisteni::boxesNeverOverlap_data()
{
    QTest::addColumn<QSize>("okno");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<std::vector<QSize>>("boxy");
    QTest::addColumn<std::vector<QPoint>>("mista");
    const QSize okno(800, 700);
    // With a gap of 10 the box lands at 800 − 10 − 200 = 590 and 700 − 10 − 100 = 590.
    QTest::newRow("one box at the bottom right") << okno << QRect() << std::vector<QSize> {{200, 100}}
                                                 << std::vector<QPoint> {{590, 590}};
    QTest::newRow("the next one above it") << okno << QRect() << std::vector<QSize> {{200, 100}, {300, 150}}
                                           << std::vector<QPoint> {{590, 590}, {490, 430}};
    // Above the second box the third would start at 80 − 10 − 200 = −130, so it opens a column
    // left of the widest box: 490 − 10 − 250 = 230.
    QTest::newRow("a new column when the top is reached")
        << okno << QRect() << std::vector<QSize> {{200, 300}, {300, 300}, {250, 200}}
        << std::vector<QPoint> {{590, 390}, {490, 80}, {230, 490}};
    // Stacked, the second box would cover rows 330 to 429 and hit the panel, which reaches row
    // 385.
    QTest::newRow("the distance panel at the top right is kept clear")
        << okno << QRect(570, 10, 220, 376) << std::vector<QSize> {{200, 250}, {300, 100}}
        << std::vector<QPoint> {{590, 440}, {280, 590}};
}

void TestRozmisteni::boxesNeverOverlap()
{
    QFETCH(QSize, okno);
    QFETCH(QRect, panel);
    QFETCH(std::vector<QSize>, boxy);
    const std::vector<QPoint> mista = rozmistiBoxy(okno, panel, boxy, 10);
    // A mismatch ends the test here, so the indexing below relies on one position per box.
    QTEST(mista, "mista");
    for (size_t i = 0; i < boxy.size(); ++i) {
        const QRect a(mista[i], boxy[i]);
        QVERIFY(QRect(QPoint(0, 0), okno).contains(a));
        QVERIFY(!a.intersects(panel));
        for (size_t j = i + 1; j < boxy.size(); ++j)
            QVERIFY(!a.intersects(QRect(mista[j], boxy[j])));
    }
}

QTEST_GUILESS_MAIN(TestRozmisteni)
#include "tst_rozmisteni.moc"
