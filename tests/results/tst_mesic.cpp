/*
 * Checks how the records of one month are picked out of a store built from a short list of days.
 * The first slot mixes neighbouring months, a day entered twice and bad dates, then reads the
 * result both as a list and by day. The second asks for the month in which the store ends.
 */
#include "mesice.h"

#include "results/mesic.h"

#include <QtTest>

using namespace results;
using mesice::den;

class TestMesic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zaznamyMesice();
    void posledniZaznamSkladu();
};

void TestMesic::zaznamyMesice()
{
    // Dates written without leading zeros belong to their month too; an unreadable date and
    // a day that does not exist belong to none.
    const auto s = mesice::sklad({den("28.02.2001", {}, {}), den("5.3.2001", {}, {}), den("05.03.2001", {}, {}),
                                  den("07.03.2001", {}, {}), den("31.02.2001", {}, {}), den("0x.03.2001", {}, {}),
                                  den("31.03.2001", {}, {}), den("01.04.2001", {}, {})});
    const ZaznamyMesice m = results::zaznamyMesice(s->store, {2001, 3});
    QCOMPARE(m.pocetDni, 31);
    QCOMPARE(m.vsechny, (std::vector<int> {2, 3, 4, 7}));
    // Record numbers count from 1 in store order and 0 means none. Day 5 has records 2 and 3 and
    // keeps the first.
    QCOMPARE(m.dne[5], 2);
    QCOMPARE(m.dne[7], 4);
    QCOMPARE(m.dne[31], 7);
    QCOMPARE(m.dne[6], 0);
    QCOMPARE(m.pocetDnuSeZaznamem(), 3);
    QCOMPARE(m.prvni(), 2);
    // The store goes on into April, so its last record is not in March.
    QCOMPARE(m.denPoslednihoZaznamu, 0);
    QVERIFY(results::zaznamyMesice(s->store, {2001, 5}).prazdny());
}

void TestMesic::posledniZaznamSkladu()
{
    const auto s = mesice::sklad({den("03.12.2006", {}, {}), den("09.12.2006", {}, {}), den("09.12.2006", {}, {})});
    QCOMPARE(results::zaznamyMesice(s->store, {2006, 12}).denPoslednihoZaznamu, 9);
}

QTEST_GUILESS_MAIN(TestMesic)
#include "tst_mesic.moc"
