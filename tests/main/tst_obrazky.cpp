/*
 * Checks the button pictures by their pixels and ties them to the table of panel buttons. There
 * are two separately indexed sets: obrazek gives a single 20 by 20 square, obrazek4 a strip of
 * four such squares side by side. Distinctness is checked across the first set only.
 */
#include "main/nastroje.h"
#include "main/obrazky.h"

#include <QSet>
#include <QtTest>

using namespace app;

class TestObrazky : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPictureIsItsOwn();
    void everyIndexOfAButtonHasAPicture();
    void scaledSizes_data();
    void scaledSizes();
};

// Two buttons look alike only where they share an index.
void TestObrazky::everyPictureIsItsOwn()
{
    QSet<QByteArray> videne;
    for (int i = 0; i < pocetObrazku; ++i) {
        const QImage o = obrazek(i);
        QCOMPARE(o.size(), QSize(20, 20));
        // This constructor copies the bytes, so the set's entries outlive the image.
        const QByteArray pixely(reinterpret_cast<const char *>(o.constBits()), o.sizeInBytes());
        QImage bily(o.size(), o.format());
        bily.fill(Qt::white);
        QVERIFY2(o != bily, qPrintable(QStringLiteral("picture %1 is empty").arg(i)));
        QVERIFY2(!videne.contains(pixely), qPrintable(QStringLiteral("picture %1 repeats another").arg(i)));
        videne.insert(pixely);
    }
    for (int i = 0; i < pocetObrazku4; ++i) {
        const QImage o = obrazek4(i);
        QCOMPARE(o.size(), QSize(80, 20));
        const QImage nahoru = o.copy(0, 0, 20, 20);
        QVERIFY(nahoru != o.copy(20, 0, 20, 20));
        // The second square, starting at x = 20, must be pure grey and differ from the first.
        QVERIFY(o.copy(20, 0, 20, 20).allGray());
    }
}

void TestObrazky::everyIndexOfAButtonHasAPicture()
{
    for (const Tlacitko &t : tlacitkaPanelu()) {
        QVERIFY2(t.obrazek < pocetObrazku && t.obrazek4 < pocetObrazku4, qPrintable(t.nazev));
        // A negative index means no picture of that set; with both negative the button needs a
        // caption.
        QVERIFY2(t.obrazek >= 0 || t.obrazek4 >= 0 || !t.popis.isEmpty(),
                 qPrintable(t.nazev + QStringLiteral(" shows neither a picture nor a caption")));
    }
}

void TestObrazky::scaledSizes_data()
{
    QTest::addColumn<int>("skala");
    QTest::addColumn<QSize>("ctverec");
    QTest::addColumn<QSize>("ctyrstavovy");
    QTest::newRow("100") << 100 << QSize(20, 20) << QSize(80, 20);
    QTest::newRow("130") << 130 << QSize(26, 26) << QSize(104, 26);
    // 20 * 1.62 = 32.4 gives 32 and 80 * 1.62 = 129.6 gives 129: the strip is scaled as a whole,
    // not as 4 * 32 = 128.
    QTest::newRow("162, truncated") << 162 << QSize(32, 32) << QSize(129, 32);
}

void TestObrazky::scaledSizes()
{
    QFETCH(int, skala);
    QTEST(zvetsenyObrazek(obrazek(0), skala).size(), "ctverec");
    QTEST(zvetsenyObrazek4(obrazek4(0), skala).size(), "ctyrstavovy");
}

QTEST_MAIN(TestObrazky)
#include "tst_obrazky.moc"
