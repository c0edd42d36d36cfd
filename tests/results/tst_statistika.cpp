/*
 * Checks the monthly statistics built from dated records: the text of single cells, the measured
 * monthly means, the 13-month smoothed means and the parsing of a typed month. The table cases
 * build a few records, wrap them with span(), compute a table for the whole disk or one hemisphere
 * and compare its cells as finished strings, so rounding and padding are tested together with the
 * arithmetic. Row 0 of a table holds the headings and column 0 the month labels, so the data start
 * at cell (1, 1). The cases share no state.
 */
#include "../support/zaznamystatistiky.h"

#include "results/formatbunek.h"
#include "results/statistika.h"
#include "results/zadanimesice.h"

#include <QtTest>

using namespace results;
using zkouska::sG;
using zkouska::statisticky;
using Zaznamy_ = std::vector<data::TZaznam>;

// The registration lets addColumn and QFETCH carry the vector in a data column; the macro stands
// outside every namespace because it specializes a global Qt template.
Q_DECLARE_METATYPE(Zaznamy_)
Q_DECLARE_METATYPE(results::Oblast)

namespace {

// Passes on a pointer and a length. The callers hand in named vectors, not temporaries, and call
// this again after changing a vector, so the pointer stays valid while it is used.
Zaznamy span(const Zaznamy_ &v)
{
    return Zaznamy(v.data(), v.size());
}

// One record on the 5th of every month from January 2001, g = 2 north and 1 south.
Zaznamy_ mesicne(int mesicu)
{
    Zaznamy_ v;
    for (int m = 0; m < mesicu; ++m) {
        // Day 5 exists in every month, so addMonths never has to shorten the date. The byte array
        // is a named local because sG gets only its character pointer.
        const QByteArray d = QDate(2001, 1, 5).addMonths(m).toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
        v.push_back(sG(d.constData(), 2, 1));
    }
    return v;
}

} // namespace

// QtTest runs the private slots in the order of their declaration; a slot ending in _data is run
// first and its partner then once for each row.
class TestStatistika : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellFormats_data();
    void cellFormats();
    void oneRecordInEachPart_data();
    void oneRecordInEachPart();
    void divisors_data();
    void divisors();
    void headerAndWholeDiskColumns();
    void monthsWithoutRecordsAreEmptyRows();
    void recordsOutOfOrderOrUnreadable();
    void yearsBeyondTheTableAreLeftOut();
    void spanForSmoothing_data();
    void spanForSmoothing();
    void twentyMonthsShowRowsSevenToThirteen();
    void emptyMonthEntersSmoothingAsZero();
    void meansKeepThirtyTwoBits();
    void tooFewRecordsLeaveTheSmoothedGridEmpty();
    void monthAnswer_data();
    void monthAnswer();
    void recordsInMonth();
};

void TestStatistika::cellFormats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Numerator, denominator, decimals and, where given, the least width: 7 / 2 with two decimals
    // is 3.50, padded on the left to five characters. The next row shows that a longer number is
    // not cut.
    QTest::newRow("3.5 in columns 1..8") << podil(7, 2, 2, 5) << QStringLiteral(" 3.50");
    QTest::newRow("123.45 takes six") << podil(12345, 100, 2, 5) << QStringLiteral("123.45");
    QTest::newRow("1 in columns 9..15") << podil(1, 1, 1, 5) << QStringLiteral("  1.0");
    QTest::newRow("zero") << podil(0, 1, 2, 5) << QStringLiteral(" 0.00");
    // 1 / 8 is exactly 0.125, so this row tells rounding half up (0.13) from rounding half to even
    // (0.12).
    QTest::newRow("exact half rounds up") << podil(1, 8, 2, 5) << QStringLiteral(" 0.13");
    QTest::newRow("two thirds") << podil(2, 3, 2, 5) << QStringLiteral(" 0.67");
    QTest::newRow("smoothed 0.00 mask") << podil(720, 240, 2) << QStringLiteral("3.00");
    QTest::newRow("negative") << podil(-7, 2, 1) << QStringLiteral("-3.5");
    QTest::newRow("label of March 2001") << popisMesice(2001, 3) << QStringLiteral(" 03.2001");
    QTest::newRow("label of December 1999") << popisMesice(1999, 12) << QStringLiteral(" 12.1999");
    // The page mask keeps at most one decimal and drops digits that carry no value: 0.5 loses its
    // leading zero, 3 its decimals, and 0 leaves an empty text.
    QTest::newRow("pages 12.26") << maskaStran(12.26) << QStringLiteral("12.3");
    QTest::newRow("pages 0.5") << maskaStran(0.5) << QStringLiteral(".5");
    QTest::newRow("pages 3") << maskaStran(3) << QStringLiteral("3");
    QTest::newRow("pages 0") << maskaStran(0) << QString();
}

void TestStatistika::cellFormats()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestStatistika::oneRecordInEachPart_data()
{
    QTest::addColumn<Oblast>("oblast");
    QTest::addColumn<QString>("g");
    QTest::newRow("whole disk") << Oblast::Celkova << QStringLiteral(" 3.00");
    QTest::newRow("north") << Oblast::Sever << QStringLiteral(" 2.00");
    QTest::newRow("south") << Oblast::Jih << QStringLiteral(" 1.00");
}

void TestStatistika::oneRecordInEachPart()
{
    QFETCH(Oblast, oblast);
    QFETCH(QString, g);
    // A single record makes the divisor 1, so the sums appear unchanged: 2 north, 1 south and 2 +
    // 1 = 3 for the whole disk.
    const Zaznamy_ z {sG("05.03.2001", 2, 1)};
    const Statistika s = namerenaStatistika(span(z), oblast);
    QCOMPARE(s.tabulka.radku, 2);
    QCOMPARE(s.tabulka.sloupcu, 16);
    QCOMPARE(s.tabulka.bunka(1, 0), QStringLiteral(" 03.2001"));
    QCOMPARE(s.tabulka.bunka(1, 1), g);
}

void TestStatistika::divisors_data()
{
    QTest::addColumn<Zaznamy_>("zaznamy");
    QTest::addColumn<Oblast>("oblast");
    QTest::addColumn<int>("sloupec");
    QTest::addColumn<QString>("expected");

    zkouska::Indexy n, j, zn, zj;
    n.g = 2; n.plocha = 100;
    j.g = 1; j.plocha = 50;
    zn.g = 4; zn.plocha = 80;
    zj.g = 2;
    const Zaznamy_ sZvlastnim {statisticky("05.03.2001", n, j), statisticky("06.03.2001", zn, zj, zkouska::Zvlastni)};
    // (2 + 1 + 4 + 2) / 2 = 4.50: for the whole disk a special record enters both the sum of g and
    // the divisor.
    QTest::newRow("ordinary + special: whole g by 2") << sZvlastnim << Oblast::Celkova << 1 << QStringLiteral(" 4.50");
    // Without a hemisphere mark the special record enters neither the north sum nor its divisor: 2
    // / 1, not (2 + 4) / 2.
    QTest::newRow("ordinary + special: north g by 1") << sZvlastnim << Oblast::Sever << 1 << QStringLiteral(" 2.00");
    QTest::newRow("ordinary + special: south g by 1") << sZvlastnim << Oblast::Jih << 1 << QStringLiteral(" 1.00");
    // The area 80 of the special record is left out of the sum and of the divisor: (100 + 50) / 1.
    QTest::newRow("ordinary + special: whole area by 1") << sZvlastnim << Oblast::Celkova << 7 << QStringLiteral("150.00");
    QTest::newRow("ordinary + special: north area by 1") << sZvlastnim << Oblast::Sever << 7 << QStringLiteral("100.00");

    const Zaznamy_ oznacenyZvlastni {statisticky("05.03.2001", n, j),
                                     statisticky("06.03.2001", zn, zj, zkouska::Zvlastni, zkouska::ZnackaSever)};
    // A mark in group 1 admits the special record to the hemisphere means of g: (2 + 4) / 2 =
    // 3.00.
    QTest::newRow("special marked s: north g by 2") << oznacenyZvlastni << Oblast::Sever << 1 << QStringLiteral(" 3.00");
    // The mark s admits the record to the south as well, not to the north alone: (1 + 2) / 2 =
    // 1.50.
    QTest::newRow("special marked s: south g by 2") << oznacenyZvlastni << Oblast::Jih << 1 << QStringLiteral(" 1.50");
    QTest::newRow("special marked s: areas not summed") << oznacenyZvlastni << Oblast::Sever << 7
                                                      << QStringLiteral("100.00");

    const Zaznamy_ jenZvlastni {statisticky("06.03.2001", zn, zj, zkouska::Zvlastni, zkouska::ZnackaJih)};
    QTest::newRow("special marked j alone: north g") << jenZvlastni << Oblast::Sever << 1 << QStringLiteral(" 4.00");
    // No ordinary record means no area to sum and a divisor of 0; 1 takes its place, so the cell
    // reads 0.00 instead of dividing by zero.
    QTest::newRow("special alone: area divisor 0 is 1") << jenZvlastni << Oblast::Celkova << 7 << QStringLiteral(" 0.00");

    // A record without groups has no group 1, whatever bytes its first slot keeps.
    data::TZaznam bezSkupin = statisticky("06.03.2001", zn, zj, zkouska::Zvlastni, zkouska::ZnackaSever);
    // The mark stays in the first slot while the count says there are no groups; the record must
    // then be treated as unmarked, which keeps north g at 2 / 1.
    bezSkupin.pocskupin = 0;
    const Zaznamy_ staraZnacka {statisticky("05.03.2001", n, j), bezSkupin};
    QTest::newRow("special, stale mark in an empty slot") << staraZnacka << Oblast::Sever << 1 << QStringLiteral(" 2.00");

    // An ordinary record typed "s" in group 1 counts once in the hemisphere divisor.
    const Zaznamy_ oznacenyObycejny {sG("05.03.2001", 2, 0, zkouska::Obycejny, zkouska::ZnackaSever),
                                     sG("07.03.2001", 4, 2)};
    // (2 + 4) / 2 = 3.00. If the mark made the first record count twice, the divisor would be 3
    // and the cell 2.00.
    QTest::newRow("ordinary marked s: north by 2") << oznacenyObycejny << Oblast::Sever << 1 << QStringLiteral(" 3.00");
    QTest::newRow("ordinary marked s: whole by 2") << oznacenyObycejny << Oblast::Celkova << 1 << QStringLiteral(" 4.00");
}

void TestStatistika::divisors()
{
    QFETCH(Zaznamy_, zaznamy);
    QFETCH(Oblast, oblast);
    QFETCH(int, sloupec);
    QFETCH(QString, expected);
    QCOMPARE(namerenaStatistika(span(zaznamy), oblast).tabulka.bunka(1, sloupec), expected);
}

void TestStatistika::headerAndWholeDiskColumns()
{
    Zaznamy_ z {sG("05.03.2001", 2, 1), sG("20.03.2001", 1, 1)};
    // Each field is averaged over both records: gc (1 + 0) / 2 = 0.5, rc (13 + 0) / 2 = 6.5, pp (2
    // + 4) / 2 = 3.0.
    z[0].gc = 1; z[0].fc = 3; z[0].rc = 13; z[0].fpole = 4; z[0].pp = 2; z[0].obr = 3; z[0].q = 7;
    z[1].gc = 0; z[1].fc = 0; z[1].rc = 0; z[1].fpole = 1; z[1].pp = 4; z[1].obr = 3; z[1].q = 0;
    const Tabulka t = namerenaStatistika(span(z), Oblast::Celkova).tabulka;
    QCOMPARE(t.bunka(0, 0), QString());
    QCOMPARE(t.bunka(0, 1), QStringLiteral("   g  "));
    QCOMPARE(t.bunka(0, 7), QStringLiteral("   plo"));
    QCOMPARE(t.bunka(0, 15), QStringLiteral("   Q  "));
    const QStringList cekane {"  0.5", "  1.5", "  6.5", "  2.5", "  3.0", "  3.0", "  3.5"};
    QCOMPARE(t.bunka(1, 1), QStringLiteral(" 2.50"));
    for (int s = 9; s <= 15; ++s)
        QCOMPARE(t.bunka(1, s), cekane[s - 9]);

    // A hemisphere table keeps columns 9 to 15, but their cells stay empty: these values exist for
    // the whole disk only.
    const Tabulka sever = namerenaStatistika(span(z), Oblast::Sever).tabulka;
    for (int s = 9; s <= 15; ++s)
        QVERIFY(sever.bunka(1, s).isEmpty());
}

void TestStatistika::monthsWithoutRecordsAreEmptyRows()
{
    const Zaznamy_ z {sG("05.01.2001", 2, 1), sG("05.03.2001", 4, 0)};
    const Tabulka t = namerenaStatistika(span(z), Oblast::Celkova).tabulka;
    // January to March make three month rows under the headings. February gets its label but no
    // values, since 0.00 would read as a measured mean.
    QCOMPARE(t.radku, 4);
    QCOMPARE(t.bunka(2, 0), QStringLiteral(" 02.2001"));
    for (int s = 1; s < t.sloupcu; ++s)
        QVERIFY2(t.bunka(2, s).isEmpty(), qPrintable(QString::number(s)));
    QCOMPARE(t.bunka(3, 1), QStringLiteral(" 4.00"));
}

void TestStatistika::recordsOutOfOrderOrUnreadable()
{
    // Two records are never exchanged by the store's sort; an unreadable date stops it.
    Zaznamy_ z {sG("10.02.2001", 4, 0), sG("05.01.2001", 2, 1), sG("xx.01.2001", 9, 9), sG("15.02.2001", 2, 0)};
    // The rows run from January although a February record comes first. The record with day xx is
    // counted in vynechano and adds nothing to a mean: February is (4 + 2) / 2 = 3.00.
    const Statistika s = namerenaStatistika(span(z), Oblast::Celkova);
    QCOMPARE(s.tabulka.radku, 3);
    QCOMPARE(s.vynechano, 1);
    QCOMPARE(s.tabulka.bunka(1, 0), QStringLiteral(" 01.2001"));
    QCOMPARE(s.tabulka.bunka(1, 1), QStringLiteral(" 3.00"));
    QCOMPARE(s.tabulka.bunka(2, 1), QStringLiteral(" 3.00"));
}

void TestStatistika::yearsBeyondTheTableAreLeftOut()
{
    // The earliest month anchors the table. A record 7200 years later is left out and counted,
    // instead of stretching the table by a row for every month between.
    const Zaznamy_ pozdni {sG("05.01.2001", 2, 1), sG("05.02.9201", 4, 0)};
    const Statistika s = namerenaStatistika(span(pozdni), Oblast::Celkova);
    QCOMPARE(s.tabulka.radku, 2);
    QCOMPARE(s.vynechano, 1);

    // Here the year 0201 is the anchor, so the two records of 2001 are the ones left out.
    const Zaznamy_ brzky {sG("05.01.0201", 2, 1), sG("05.02.2001", 4, 0), sG("05.03.2001", 4, 0)};
    const Statistika b = namerenaStatistika(span(brzky), Oblast::Celkova);
    QCOMPARE(b.tabulka.radku, 2);
    QCOMPARE(b.vynechano, 2);
    QCOMPARE(b.tabulka.bunka(1, 0), QStringLiteral(" 01.0201"));
}

void TestStatistika::spanForSmoothing_data()
{
    QTest::addColumn<QByteArray>("posledni");
    QTest::addColumn<bool>("dost");
    // The limit is strict: 400 days between the first and the last date are too few, 401 are
    // enough.
    QTest::newRow("400 days") << QByteArray("05.02.2002") << false;
    QTest::newRow("401 days") << QByteArray("06.02.2002") << true;
}

void TestStatistika::spanForSmoothing()
{
    QFETCH(QByteArray, posledni);
    QFETCH(bool, dost);
    QCOMPARE(QDate(2001, 1, 1).daysTo(QDate(2002, 2, 5)), 400);
    // The earliest and latest dates count, whichever records hold them.
    const Zaznamy_ z {sG("01.03.2001", 1, 0), sG(posledni.constData(), 1, 0), sG("01.01.2001", 1, 0)};
    QCOMPARE(dostatekProVyhlazeni(rozsahZaznamu(span(z))), dost);
}

void TestStatistika::twentyMonthsShowRowsSevenToThirteen()
{
    const Zaznamy_ z = mesicne(20);
    const Tabulka t = vyhlazenaStatistika(span(z), Oblast::Celkova).tabulka;
    QCOMPARE(t.sloupcu, 9);
    QCOMPARE(t.radku, 21);
    QCOMPARE(t.bunka(0, 8), QStringLiteral("   pol"));
    for (int m = 1; m <= 20; ++m) {
        // Smoothing reaches six months to each side, so rows 1 to 6 have no full window. At the
        // other end the filled rows stop at 13 of 20, seven before the last.
        const bool plny = m >= 7 && m <= 13;
        // The label must roll over the year: for m = 13, 12 / 12 adds one year and 12 % 12 + 1
        // gives month 1, January 2002.
        QCOMPARE(t.bunka(m, 0), popisMesice(2001 + (m - 1) / 12, (m - 1) % 12 + 1));
        QVERIFY2(t.bunka(m, 1).isEmpty() != plny, qPrintable(QString::number(m)));
    }
    QCOMPARE(t.bunka(7, 1), QStringLiteral("3.00"));
    QCOMPARE(t.bunka(13, 2), QStringLiteral("0.00"));
    QCOMPARE(vyhlazenaStatistika(span(z), Oblast::Sever).tabulka.bunka(10, 1), QStringLiteral("2.00"));
}

void TestStatistika::emptyMonthEntersSmoothingAsZero()
{
    Zaznamy_ z = mesicne(24);
    z.erase(z.begin() + 9);  // no record in October 2001, row 10
    const Rozsah r = rozsahZaznamu(span(z));
    const std::vector<MesicniPrumer> M = mesicniPrumery(span(z), r, Oblast::Celkova);
    QCOMPARE(M.size(), size_t(24));
    // An empty month equals a value-initialized entry, so the smoothing cannot tell it from a
    // month whose means are all zero.
    QCOMPARE(M[9], MesicniPrumer {});
    // Means are held in tenths: g of 2 + 1 = 3.0 is stored as 30.
    QCOMPARE(M[8][0], 30);
    // Row 10 in the middle of the window: 11 full-weight months of 30 tenths, itself 0,
    // the two end months half weight: (2 × 10 × 30 + 30 + 30) / 240.
    const Vyhlazeni V = vyhlazeni13(M, 10, 0);
    QCOMPARE(V.citatel, qint64(660));
    // The weights add up to 11 × 2 + 2 × 1 = 24, and the tenths bring a further factor of 10,
    // hence 240; 660 / 240 is the 2.75 below.
    QCOMPARE(V.jmenovatel, qint64(240));
    QCOMPARE(vyhlazenaStatistika(span(z), Oblast::Celkova).tabulka.bunka(10, 1), QStringLiteral("2.75"));
    // Row 16 has row 10 as its first end month (half weight).
    QCOMPARE(vyhlazeni13(M, 16, 0).citatel, qint64(2 * 11 * 30 + 30));
}

void TestStatistika::meansKeepThirtyTwoBits()
{
    zkouska::Indexy n;
    n.sn = 7000;
    n.plocha = 60000;
    const Zaznamy_ z {statisticky("05.03.2001", n)};
    const Rozsah r = rozsahZaznamu(span(z));
    const MesicniPrumer M = mesicniPrumery(span(z), r, Oblast::Celkova)[0];
    // Quantities are numbered from 1, the array from 0. Ten times 7000 is 70000, more than the
    // 65535 that 16 bits can hold.
    QCOMPARE(M[Velicina::sn - 1], 70000);
    QCOMPARE(M[Velicina::plocha - 1], 240000);
}

void TestStatistika::tooFewRecordsLeaveTheSmoothedGridEmpty()
{
    Zaznamy_ z = mesicne(20);
    // Removes February to August 2001. The first and last dates stay, so the span is still over
    // 400 days and the table keeps its 21 rows; the number of records alone holds the smoothing
    // back.
    z.erase(z.begin() + 1, z.begin() + 8);  // 13 records over twenty months
    const Tabulka t = vyhlazenaStatistika(span(z), Oblast::Celkova).tabulka;
    QCOMPARE(t.radku, 21);
    for (int m = 1; m <= 20; ++m)
        QVERIFY(t.bunka(m, 1).isEmpty());
    // The fourteenth record is enough to fill row 7, even though it is appended out of date order.
    z.push_back(sG("06.05.2001", 1, 1));
    QVERIFY(!vyhlazenaStatistika(span(z), Oblast::Celkova).tabulka.bunka(7, 1).isEmpty());
}

void TestStatistika::monthAnswer_data()
{
    QTest::addColumn<QString>("odpoved");
    QTest::addColumn<int>("stav");
    QTest::addColumn<int>("zvolenyMesic");
    // A chosen month is coded as year × 100 + month. Rows that yield no month carry 0, which
    // monthAnswer() does not compare.
    QTest::newRow("empty ends") << QString() << int(OdpovedMesice::Konec) << 0;
    QTest::newRow("blank ends") << QStringLiteral("  ") << int(OdpovedMesice::Konec) << 0;
    QTest::newRow("month.year") << QStringLiteral("2.2000") << int(OdpovedMesice::Mesic) << 200002;
    QTest::newRow("comma") << QStringLiteral("11,1999") << int(OdpovedMesice::Mesic) << 199911;
    QTest::newRow("the first point separates") << QStringLiteral("3.2001.5") << int(OdpovedMesice::Mesic) << 200103;
    // Four characters after the separator are read as the year, so 20015 becomes 2001.
    QTest::newRow("four characters of year") << QStringLiteral("3.20015") << int(OdpovedMesice::Mesic) << 200103;
    QTest::newRow("month 13") << QStringLiteral("13.2001") << int(OdpovedMesice::Chyba) << 0;
    QTest::newRow("month 0") << QStringLiteral("0.2001") << int(OdpovedMesice::Chyba) << 0;
    QTest::newRow("no separator") << QStringLiteral("2001") << int(OdpovedMesice::Chyba) << 0;
    QTest::newRow("letters") << QStringLiteral("unor.2001") << int(OdpovedMesice::Chyba) << 0;
    QTest::newRow("no year") << QStringLiteral("2.") << int(OdpovedMesice::Chyba) << 0;
}

void TestStatistika::monthAnswer()
{
    QFETCH(QString, odpoved);
    QFETCH(int, stav);
    QFETCH(int, zvolenyMesic);
    const OdpovedMesice o = rozeberMesic(odpoved);
    QCOMPARE(int(o.stav), stav);
    if (o.stav == OdpovedMesice::Mesic)
        QCOMPARE(o.mesic.zvolenyMesic(), zvolenyMesic);
}

void TestStatistika::recordsInMonth()
{
    const Zaznamy_ z {sG("xx.02.2001", 1, 0), sG("05.01.2001", 1, 0), sG("05.03.2001", 1, 0)};
    QVERIFY(maZaznamyVMesici(span(z), {2001, 1}));
    // The February record has no readable day, so its month counts as empty. The next check shows
    // that the year is compared as well as the month.
    QVERIFY(!maZaznamyVMesici(span(z), {2001, 2}));
    QVERIFY(!maZaznamyVMesici(span(z), {2002, 3}));
}

// No application object is created, as these cases use no widgets. The moc include that follows is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestStatistika)
#include "tst_statistika.moc"
