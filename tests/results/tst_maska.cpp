/*
 * Checks how numbers become text under masks of 0 and #, and how such text is set to the right in
 * a field. Qt Test runs each private slot; a slot ending in _data fills the table whose rows the
 * slot of the same name fetches one at a time. The first pair compares value and mask with the
 * exact text, rounding, zeros, signs and non-finite values included. The second pair adds a width
 * and reaches the same text in two ways.
 */
#include "results/maska.h"

#include <QtTest>

using namespace results;

class TestMaska : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cislo_data();
    void cislo();
    void vpravo_data();
    void vpravo();
};

void TestMaska::cislo_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("maska");
    QTest::addColumn<QString>("text");

    QTest::newRow("0: one digit at least") << 0.0 << "0" << "0";
    QTest::newRow("0: a larger number whole") << 123456.0 << "0" << "123456";
    // 2.5 has an exact binary form, so this is a true half: it must go up to 3, where rounding
    // halves to even would give 2.
    QTest::newRow("0: rounds to the nearest") << 2.5 << "0" << "3";
    QTest::newRow("00: day") << 5.0 << "00" << "05";
    QTest::newRow("000: spots") << 12.0 << "000" << "012";
    QTest::newRow("000: more digits") << 1234.0 << "000" << "1234";
    QTest::newRow("0000: time") << 35.0 << "0000" << "0035";
    QTest::newRow("00000: area") << 987.0 << "00000" << "00987";
    QTest::newRow("00000: sum above 99999") << 123456.0 << "00000" << "123456";
    // The zeros count digits only; the minus comes on top of them, so the text has four
    // characters.
    QTest::newRow("000: negative") << -5.0 << "000" << "-005";
    QTest::newRow("0.0: mean") << 3.25 << "0.0" << "3.3";
    QTest::newRow("0.0: half away from zero") << 0.05 << "0.0" << "0.1";
    QTest::newRow("0.0: negative half") << -0.15 << "0.0" << "-0.2";
    QTest::newRow("00.0: padded") << 3.0 << "00.0" << "03.0";
    QTest::newRow("000.0: padded") << 42.66 << "000.0" << "042.7";
    QTest::newRow("0000.0: padded") << 1234.56 << "0000.0" << "1234.6";
    QTest::newRow("0000.0: carry into a new digit") << 9999.96 << "0000.0" << "10000.0";
    // The double nearest to 2.675 lies just below it, so rounding the stored value would give
    // 2.67. The expected 2.68 holds only if the rounding works from the decimal notation.
    QTest::newRow("0.00: decimal, not binary, rounding") << 2.675 << "0.00" << "2.68";
    QTest::newRow("0.00: 1.005") << 1.005 << "0.00" << "1.01";
    QTest::newRow("0.0: rounds to zero, no minus") << -0.04 << "0.0" << "0.0";
    QTest::newRow("0: rounds to zero, no minus") << -0.4 << "0" << "0";
    QTest::newRow("###.##: two decimals") << 20.333333 << "###.##" << "20.33";
    QTest::newRow("###.##: trailing zero dropped") << 12.5 << "###.##" << "12.5";
    QTest::newRow("###.##: point dropped") << 12.0 << "###.##" << "12";
    QTest::newRow("###.##: no leading zero") << 0.25 << "###.##" << ".25";
    QTest::newRow("###.##: rounds to whole") << 11.999 << "###.##" << "12";
    QTest::newRow("###.##: a larger number") << 1234.5 << "###.##" << "1234.5";
    // With # alone 0.25 loses its leading zero, but a plain zero must still leave one digit and
    // not an empty text.
    QTest::newRow("###.##: zero") << 0.0 << "###.##" << "0";
    QTest::newRow("##: whole") << 3.0 << "##" << "3";
    QTest::newRow("##: zero") << 0.0 << "##" << "0";
    QTest::newRow("#0: zero") << 0.0 << "#0" << "0";
    QTest::newRow("#0: two digits") << 17.0 << "#0" << "17";
    QTest::newRow("##.00: fixed decimals") << 12.0 << "##.00" << "12.00";
    QTest::newRow("##.00: below one") << 0.5 << "##.00" << ".50";
    QTest::newRow("##.00: zero") << 0.0 << "##.00" << ".00";
    QTest::newRow("##.#: page estimate") << 2.46 << "##.#" << "2.5";
    QTest::newRow("not a number") << qQNaN() << "0.0" << "?";
    QTest::newRow("infinite") << qInf() << "000" << "?";
}

void TestMaska::cislo()
{
    QFETCH(double, x);
    QFETCH(QString, maska);
    QFETCH(QString, text);
    QCOMPARE(maska::cislo(x, maska), text);
}

void TestMaska::vpravo_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("maska");
    QTest::addColumn<int>("sirka");
    QTest::addColumn<QString>("text");

    QTest::newRow("mean in 4") << 3.25 << "0.0" << 4 << " 3.3";
    QTest::newRow("mean in 6") << 3.5 << "0.00" << 6 << "  3.50";
    QTest::newRow("exactly the width") << 123.45 << "0.00" << 6 << "123.45";
    // The width is a minimum: a longer number keeps all its digits and is not cut to 3 characters.
    QTest::newRow("longer than the width kept whole") << 12345.0 << "0" << 3 << "12345";
    QTest::newRow("negative in 5") << -1.0 << "0.0" << 5 << " -1.0";
}

void TestMaska::vpravo()
{
    QFETCH(double, x);
    QFETCH(QString, maska);
    QFETCH(int, sirka);
    QFETCH(QString, text);
    QCOMPARE(maska::cislo(x, maska, sirka), text);
    // The width given to cislo and a separate call of vpravo must agree.
    QCOMPARE(maska::vpravo(maska::cislo(x, maska), sirka), text);
}

QTEST_APPLESS_MAIN(TestMaska)
#include "tst_maska.moc"
