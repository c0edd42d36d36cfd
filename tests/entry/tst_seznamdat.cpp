/*
 * Checks the scrolling list of records: the text of a row, which records the window shows, and how
 * scroll positions and keys move it, plus the store's removal of records with unreadable dates.
 * Each test on stored data writes records to a datax.dat in a temporary directory and loads them
 * into a store; the list tests then build a SeznamDat on it. They set the number of rows first,
 * since the window and the scroll limits are worked out from it. Records count from 1, rows from
 * 0.
 */
#include "../support/datovysoubor.h"

#include "data/recordstore.h"
#include "entry/seznamdat.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace entry;

namespace {

// A store loaded from a datax.dat holding the given records.
struct Data {
    QTemporaryDir adresar;
    data::RecordStore store;

    explicit Data(const std::vector<data::TZaznam> &zaznamy)
    {
        // The file has to exist before nacti reads it. The load gets a fixed day, so the result
        // does not depend on when the test runs.
        zkouska::zapis(adresar.filePath(QStringLiteral("datax.dat")), zaznamy);
        store.nacti(adresar.path(), QDate(2024, 6, 1));
    }
};

} // namespace

class TestSeznamDat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowText_data();
    void rowText();
    void windowOfRecords_data();
    void windowOfRecords();
    void scrollBarMovesTheWindow();
    void keysMoveTheCurrentRecord_data();
    void keysMoveTheCurrentRecord();
    void recordOutsideTheWindowIsBroughtIntoView();
    void unreadableDatesAreRemoved();
    void lastRecordStaysEvenWhenUnreadable();
};

void TestSeznamDat::rowText_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("radek");
    QTest::newRow("record 12") << 12 << QDate(2024, 3, 5) << QStringLiteral("   12     05 03 2024");
    QTest::newRow("five digits") << 12345 << QDate(1999, 12, 31) << QStringLiteral("12345     31 12 1999");
    // The number is padded to 5 characters, then come 5 spaces and a 10-character date. Ten digits
    // make 10 + 5 + 10 = 25 characters, one over the limit, so the last 9 of the year is lost.
    QTest::newRow("ten digits cut to 24") << 1234567890 << QDate(1999, 12, 31)
                                          << QStringLiteral("1234567890     31 12 199");
}

void TestSeznamDat::rowText()
{
    QFETCH(int, k);
    QFETCH(QDate, datum);
    QFETCH(QString, radek);
    QCOMPARE(radekSeznamu(k, datum), radek);
}

void TestSeznamDat::windowOfRecords_data()
{
    QTest::addColumn<int>("zaznamu");
    QTest::addColumn<int>("radku");
    QTest::addColumn<bool>("posouvani");
    QTest::addColumn<int>("prvni");
    QTest::addColumn<int>("posledni");
    QTest::newRow("5 records, 20 rows") << 5 << 20 << false << 1 << 5;
    QTest::newRow("20 records, 20 rows") << 20 << 20 << false << 1 << 20;
    // With one record too many the window stands at the end: 21 - 20 + 1 = 2, so record 1 is the
    // one left out.
    QTest::newRow("21 records, 20 rows") << 21 << 20 << true << 2 << 21;
    QTest::newRow("200 records, 20 rows") << 200 << 20 << true << 181 << 200;
}

void TestSeznamDat::windowOfRecords()
{
    QFETCH(int, zaznamu);
    QFETCH(int, radku);
    Data d(zkouska::denni(1, zaznamu));
    SeznamDat s(d.store);
    s.nastavRadky(radku);
    QTEST(s.posouvani(), "posouvani");
    QTEST(s.prvni(), "prvni");
    QTEST(s.posledni(), "posledni");
    const QStringList radky = s.radky();
    QCOMPARE(radky.size(), s.posledni() - s.prvni() + 1);
    // Day 1 is 1 January 2024, so record n carries that date plus n - 1 days.
    QCOMPARE(radky.last(), radekSeznamu(zaznamu, QDate(2024, 1, 1).addDays(zaznamu - 1)));
    QCOMPARE(s.zaznamRadku(int(radky.size()) - 1), zaznamu);
    QCOMPARE(d.store.aktualni, zaznamu);
}

void TestSeznamDat::scrollBarMovesTheWindow()
{
    Data d(zkouska::denni(1, 200));
    SeznamDat s(d.store);
    s.nastavRadky(20);
    QCOMPARE(s.minimum(), 20);
    QCOMPARE(s.maximum(), 200);
    // The scroll value is the number of the bottom record: 50 gives the window 50 - 19 = 31 to 50.
    // Values outside the range are brought to its limits, so 3 acts as 20 and 500 as 200.
    s.posun(50);
    QCOMPARE(s.prvni(), 31);
    QCOMPARE(s.zaznamRadku(0), 31);
    QCOMPARE(s.radekZaznamu(50), 19);
    QCOMPARE(s.radekZaznamu(51), -1);
    s.posun(3);
    QCOMPARE(s.prvni(), 1);
    s.posun(500);
    QCOMPARE(s.posledni(), 200);
}

void TestSeznamDat::keysMoveTheCurrentRecord_data()
{
    QTest::addColumn<int>("zaznamu");
    QTest::addColumn<int>("pozice");
    QTest::addColumn<int>("aktualni");
    QTest::addColumn<int>("pohyb");
    QTest::addColumn<int>("novy");
    QTest::addColumn<int>("prvni");
    // 200 records, 20 rows; the window 81..100 is shown.
    QTest::newRow("down inside") << 200 << 100 << 85 << int(Pohyb::Dolu) << 86 << 81;
    QTest::newRow("down on the bottom row scrolls by one") << 200 << 100 << 100 << int(Pohyb::Dolu) << 101 << 82;
    QTest::newRow("up on the top row scrolls by one") << 200 << 100 << 81 << int(Pohyb::Nahoru) << 80 << 80;
    QTest::newRow("up on the first record stays") << 200 << 20 << 1 << int(Pohyb::Nahoru) << 1 << 1;
    QTest::newRow("down on the last record stays") << 200 << 200 << 200 << int(Pohyb::Dolu) << 200 << 181;
    // A page is the 20 rows: 90 + 20 = 110 lies below 81..100, becomes the bottom row and gives
    // 110 - 19 = 91 as the top. Going up, 70 becomes the top row itself.
    QTest::newRow("page down") << 200 << 100 << 90 << int(Pohyb::StrankaDolu) << 110 << 91;
    QTest::newRow("page up") << 200 << 100 << 90 << int(Pohyb::StrankaNahoru) << 70 << 70;
    QTest::newRow("page up near the start") << 200 << 100 << 85 << int(Pohyb::StrankaNahoru) << 65 << 65;
    QTest::newRow("page down near the end") << 200 << 200 << 195 << int(Pohyb::StrankaDolu) << 200 << 181;
    QTest::newRow("home") << 200 << 100 << 90 << int(Pohyb::Zacatek) << 1 << 1;
    QTest::newRow("end") << 200 << 100 << 90 << int(Pohyb::Konec) << 200 << 181;
    QTest::newRow("current scrolled out of view, down") << 200 << 100 << 150 << int(Pohyb::Dolu) << 151 << 132;
    QTest::newRow("current scrolled out above, up") << 200 << 100 << 30 << int(Pohyb::Nahoru) << 29 << 29;
    QTest::newRow("all records fit") << 5 << 5 << 3 << int(Pohyb::StrankaDolu) << 5 << 1;
}

void TestSeznamDat::keysMoveTheCurrentRecord()
{
    QFETCH(int, zaznamu);
    QFETCH(int, pozice);
    QFETCH(int, aktualni);
    QFETCH(int, pohyb);
    Data d(zkouska::denni(1, zaznamu));
    SeznamDat s(d.store);
    s.nastavRadky(20);
    s.posun(pozice);
    const int novy = s.pohni(aktualni, Pohyb(pohyb));
    QTEST(novy, "novy");
    QTEST(s.prvni(), "prvni");
    // radekZaznamu gives -1 for a record outside the window, so this holds only if the move kept
    // its target visible.
    QVERIFY(s.radekZaznamu(novy) >= 0);
}

void TestSeznamDat::recordOutsideTheWindowIsBroughtIntoView()
{
    Data d(zkouska::denni(1, 200));
    SeznamDat s(d.store);
    s.nastavRadky(20);
    s.ukaz(190);
    QCOMPARE(s.posledni(), 200);
    // Record 190 was already inside 181..200, so nothing moved. Record 7 brings the window to
    // 1..20 and lands on row 6, not on the top row where a key move would put it.
    s.ukaz(7);
    QCOMPARE(s.posledni(), 20);
    QCOMPARE(s.radekZaznamu(7), 6);
}

void TestSeznamDat::unreadableDatesAreRemoved()
{
    std::vector<data::TZaznam> z = zkouska::denni(1, 5);
    z[2] = zkouska::zaznam("32.13.2024", "Gama");
    Data d(z);
    QCOMPARE(d.store.opravNecitelnaData(), 1);
    QCOMPARE(d.store.pocetZaznamu(), 4);
    QVERIFY(d.store.zmenaDat());
    // Day 3 was the one replaced, so the records left are days 1, 2, 4 and 5, still in order.
    const int puvodni[] = {1, 2, 4, 5};
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(d.store.zaznam(k).datum, zkouska::denni(puvodni[k - 1]).datum);
}

void TestSeznamDat::lastRecordStaysEvenWhenUnreadable()
{
    // February 2024 has 29 days, so this date is unreadable too, yet the store keeps it rather
    // than become empty.
    Data d({zkouska::zaznam("31.02.2024")});
    QCOMPARE(d.store.opravNecitelnaData(), 0);
    QCOMPARE(d.store.pocetZaznamu(), 1);
}

QTEST_GUILESS_MAIN(TestSeznamDat)
#include "tst_seznamdat.moc"
