/*
 * Checks the tables built from sunspot groups: their evolution over one rotation, the counts by
 * observer and by type, the data of the map and the largest groups of a year. The slots build
 * records in memory with den, or with vRotaci and cisla where the rotation and the group number
 * matter, and pass them on as a Zaznamy made by span. Evolution and map also need the positions
 * that astro::polohyZaznamu computes from the same records, so both arguments must come from one
 * vector. Most results are a Tabulka whose row 0 and column 0 hold the headings.
 */
#include "mesice.h"

#include "astro/pruchod.h"
#include "results/skupiny.h"

#include <QtTest>

using namespace results;
using mesice::den;
using V = std::vector<data::TZaznam>;

namespace {

Zaznamy span(const V &v)
{
    return Zaznamy(v.data(), v.size());
}

// A record of rotation R with its central-meridian longitude stored as l0.
data::TZaznam vRotaci(QDate d, int R, int l0, std::initializer_list<mesice::Skupina> skupiny = {})
{
    // Held in a variable so that the pointer given to den stays valid during the call.
    const QByteArray t = d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    data::TZaznam z = den(t.constData(), {}, skupiny);
    z.rotace = quint16(R);
    z.l0 = quint16(l0);
    return z;
}

// Numbers each group of z as cislorot; a group at the disk centre always belongs to the
// rotation stored with the record.
void cisla(data::TZaznam &z, std::initializer_list<int> n)
{
    int k = 0;
    // Groups are counted from 1, so the first number goes to group 1; the list must not be longer
    // than the record's groups.
    for (int c : n)
        z.skupiny(++k).cislorot = quint16(c);
}

} // namespace

class TestSkupiny : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void membership_data();
    void membership();
    void rotationWindow();
    void windowOfFortyFiveDrawings();
    void evolution();
    void evolutionOfSpecialFirstRecordIsEmpty();
    void evolutionCell_data();
    void evolutionCell();
    void observers();
    void observersTwoHundredAndOneUnlisted();
    void types();
    void mapData();
    void mapGrid();
    void largestGroups();
    void yearOfLargest_data();
    void yearOfLargest();
};

void TestSkupiny::membership_data()
{
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("L0");
    QTest::addColumn<int>("Rj");
    QTest::addColumn<bool>("patri");
    // R = 100 throughout.
    QTest::newRow("a: east end of the previous rotation") << 300.0 << 40.0 << 99 << true;
    QTest::newRow("b") << 200.0 << 120.0 << 100 << true;
    QTest::newRow("c") << 100.0 << 200.0 << 100 << true;
    QTest::newRow("b and c both: even") << 100.0 << 200.0 << 100 << true;
    // The opposite edge: at L0 = 300, early in rotation 101, a group at 50 in the west is still
    // one of rotation 100.
    QTest::newRow("d: start of the next rotation") << 50.0 << 300.0 << 101 << true;
    QTest::newRow("none") << 100.0 << 300.0 << 101 << false;
    QTest::newRow("other rotation") << 100.0 << 100.0 << 98 << false;
    // The same shape as the first row, but with the record itself in rotation 100, so the group
    // falls to the rotation after it.
    QTest::newRow("L > 180, L0 < 90, same rotation") << 200.0 << 50.0 << 100 << false;
}

void TestSkupiny::membership()
{
    QFETCH(double, L);
    QFETCH(double, L0);
    QFETCH(int, Rj);
    QFETCH(bool, patri);
    QCOMPARE(patriDoRotace(L, L0, Rj, 100), patri);
}

void TestSkupiny::rotationWindow()
{
    V v;
    const QDate d0(2003, 1, 1);
    // Records 0..4 in rotation 1999 (the last two with l0 < 90), 5..14 in 2000, 15.. in 2001
    // (from 17 on with l0 > 270).
    for (int i = 0; i < 25; ++i) {
        const int R = i < 5 ? 1999 : i < 15 ? 2000 : 2001;
        const int l0 = i < 3 ? 200 : i < 5 ? 50 : i < 17 ? 150 : 300;
        v.push_back(vRotaci(d0.addDays(i), R, l0));
    }
    const auto o = oknoRotace(span(v), 2000);
    QVERIFY(o);
    // Record 5 is the first of rotation 2000. The window reaches back to 3 because records 3 and
    // 4, still in rotation 1999, have l0 = 50 and may show groups of the next rotation.
    QCOMPARE(o->prvni, 5);
    QCOMPARE(o->od, 3);
    // Seven past record 17, the first with l0 above 270. That is 24, also the index of the last of
    // the 25 records.
    QCOMPARE(o->po, 17 + 7);
    // A rotation without records and an empty store both give no window, not an empty one.
    QVERIFY(!oknoRotace(span(v), 2005));
    QVERIFY(!oknoRotace({}, 2000));
    // The window is cut at the store's end.
    const auto posledni = oknoRotace(span(v), 2001);
    QCOMPARE(posledni->po, 24);
}

void TestSkupiny::windowOfFortyFiveDrawings()
{
    // Two drawings a day over 23 days: 45 rows, more than the 40 the old grid held; the
    // drawing 42 days after the start is left out with everything after it.
    V v;
    // i / 2 puts two drawings on each day, so i = 44 falls on 23 January, the date expected in the
    // last row.
    for (int i = 0; i < 45; ++i) {
        data::TZaznam z = vRotaci(QDate(2003, 1, 1).addDays(i / 2), 2000, 150, {{"Axx", 1, 0, 0}});
        cisla(z, {70});
        v.push_back(z);
    }
    v.push_back(vRotaci(QDate(2003, 2, 12), 2000, 150));
    const Tabulka t = vyvojSkupin(span(v), astro::polohyZaznamu(span(v)), 2000);
    // One heading row and 45 drawings; one date column and the group numbers 1 to 70. Number 70 is
    // used to test the last column.
    QCOMPARE(t.radku, 46);
    QCOMPARE(t.sloupcu, 71);
    QCOMPARE(t.bunka(45, 0), QStringLiteral("23.01.2003"));
    QCOMPARE(t.bunka(0, 70), QStringLiteral("   70"));
    QCOMPARE(t.bunka(45, 70), QStringLiteral("1  Axx  0"));
}

void TestSkupiny::evolution()
{
    // A group numbered 5 on five drawings, group 0 and 71 never shown.
    V v;
    for (int i = 0; i < 5; ++i) {
        data::TZaznam z = vRotaci(QDate(2003, 3, 1).addDays(i), 2000, 150,
                                  {{"Dkc", 6 + i, 0, 0, 100}, {"Bxo", 2, 0, 0}, {"Cso", 3, 0, 0}});
        // 0 and 71 lie just outside the columns 1 to 70, so these groups must be dropped without
        // touching a neighbouring cell.
        cisla(z, {5, 0, 71});
        v.push_back(z);
    }
    const Tabulka t = vyvojSkupin(span(v), astro::polohyZaznamu(span(v)), 2000);
    QCOMPARE(t.radku, 6);
    for (int r = 1; r <= 5; ++r) {
        QCOMPARE(t.bunka(r, 0), v[size_t(r - 1)].datum.text());
        // The cell holds the spot count, the type and the corrected area. The count grows by one a
        // day, 6 in row 1 and 10 in row 5, and an area of 100 at the centre gives 50.
        QCOMPARE(t.bunka(r, 5), QStringLiteral("%1  Dkc  50").arg(5 + r));
        for (int s = 1; s <= 70; ++s)
            if (s != 5)
                QVERIFY(t.bunka(r, s).isEmpty());
    }
    QCOMPARE(t.bunka(0, 5), QStringLiteral("   5"));
    // A number that does not occur in the window leaves its heading empty too.
    QVERIFY(t.bunka(0, 1).isEmpty());
}

// One special record at the start empties the whole table, headings and dates included, although
// the second record is an ordinary one with a numbered group.
void TestSkupiny::evolutionOfSpecialFirstRecordIsEmpty()
{
    V v {vRotaci(QDate(2003, 3, 1), 2000, 150, {{"Dkc", 6, 0, 0, 100}}),
         vRotaci(QDate(2003, 3, 2), 2000, 150, {{"Dkc", 6, 0, 0, 100}})};
    cisla(v[0], {3});
    cisla(v[1], {3});
    v[0].zvlastni.setBytes(data::znackaZvlastni());
    const Tabulka t = vyvojSkupin(span(v), astro::polohyZaznamu(span(v)), 2000);
    for (const QString &b : t.bunky)
        QVERIFY(b.isEmpty());
}

void TestSkupiny::evolutionCell_data()
{
    QTest::addColumn<int>("vzd");
    QTest::addColumn<int>("plocha");
    QTest::addColumn<int>("malych");
    QTest::addColumn<QString>("bunka");
    QTest::newRow("centre") << 0 << 100 << 0 << "4  Eai  50";
    QTest::newRow("small spots") << 0 << 0 << 10 << "4  Eai  77";  // round(153 × 0.5)
    // 751 / 1250 is about 0.6, where the foreshortening is about 0.8: 200 × 0.5 / 0.8 = 125.
    QTest::newRow("x = 0.6") << 751 << 200 << 0 << "4  Eai  125";
    // At the limb itself the division would be by zero. The expected 1118 matches 50 / √(1 −
    // 0.999²), a distance held just inside the edge.
    QTest::newRow("limb") << 1250 << 100 << 0 << "4  Eai  1118";
    // A distance beyond 1250 would put a negative number under the root, so it must give the
    // limb's value.
    QTest::newRow("damaged distance is the limb") << 1300 << 100 << 0 << "4  Eai  1118";
}

void TestSkupiny::evolutionCell()
{
    QFETCH(int, vzd);
    QFETCH(int, plocha);
    QFETCH(int, malych);
    QFETCH(QString, bunka);
    // Zeroed first, since only the fields the cell depends on are set below.
    data::TSkupina s {};
    s.typ.setBytes("Eai");
    s.pocet = 4;
    s.vzd = quint16(vzd);
    s.plocha = quint16(plocha);
    s.malych = quint16(malych);
    QCOMPARE(bunkaVyvoje(s), bunka);
}

void TestSkupiny::observers()
{
    const V v {den("01.02.2001", {}, {}, "Alfa"), den("03.02.2001", {}, {}, "Beta"), den("01.05.2003", {}, {}, "Alfa"),
               den("01.06.2003", {}, {}, "Alfa"), den("01.06.2003", {}, {}, "Nikdo")};
    const PoctyPozorovatelu p = poctyPozorovatelu(span(v), {QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Gama")});
    // The years run from the first record's to the last one's, 2001 to 2003, and 2002 keeps its
    // column although nobody observed in it.
    QCOMPARE(p.rok0, 2001);
    QCOMPARE(p.roku, 3);
    QCOMPARE(obdobiPozorovatele(p, 0), QStringLiteral("2001   -  2003"));
    QCOMPARE(obdobiPozorovatele(p, 1), QStringLiteral("2001   -  2001"));
    // A listed observer without a record has no period, yet keeps a row in the table.
    QCOMPARE(obdobiPozorovatele(p, 2), QString());
    const Tabulka t = tabulkaPozorovatelu(p);
    QCOMPARE(t.radku, 6);
    QCOMPARE(t.sloupcu, 5);
    QCOMPARE(t.bunka(0, 1), QStringLiteral("2001"));
    QCOMPARE(t.bunka(0, 4), QStringLiteral("Suma"));
    QCOMPARE(t.bunka(1, 0), QStringLiteral("Alfa"));
    QCOMPARE(t.bunka(1, 1), QStringLiteral("    1"));
    // A year without observations stays blank, while the sum column does print a zero, as the row
    // of the third observer shows.
    QCOMPARE(t.bunka(1, 2), QString());
    QCOMPARE(t.bunka(1, 3), QStringLiteral("    2"));
    QCOMPARE(t.bunka(1, 4), QStringLiteral("    3"));
    QCOMPARE(t.bunka(3, 4), QStringLiteral("    0"));
    QCOMPARE(t.bunka(5, 0), QStringLiteral("Suma"));
    QCOMPARE(t.bunka(5, 1), QStringLiteral("    2"));
    QCOMPARE(t.bunka(5, 3), QStringLiteral("    2"));  // the unlisted observer is not in the year's sum
    QCOMPARE(t.bunka(5, 4), QStringLiteral("    5"));  // all records
}

// 200 listed observers in 1900 and one unlisted in 2050 stretch the table both ways. The years
// 1900 to 2050 inclusive make 151, so 2050 has index 150.
void TestSkupiny::observersTwoHundredAndOneUnlisted()
{
    V v;
    QStringList jmena;
    for (int i = 0; i < 200; ++i) {
        const QByteArray j = "P" + QByteArray::number(1000 + i);
        jmena << QString::fromLatin1(j);
        v.push_back(den("01.01.1900", {}, {}, j.constData()));
    }
    v.push_back(den("01.01.2050", {}, {}, "Jiny"));
    const PoctyPozorovatelu p = poctyPozorovatelu(span(v), jmena);
    QCOMPARE(p.roku, 151);  // more than 100 years
    QCOMPARE(p.pocet(199, 0), 1);
    QCOMPARE(p.neuvedenych[150], 1);
    const Tabulka t = tabulkaPozorovatelu(p);
    QCOMPARE(t.radku, 203);
    QCOMPARE(t.bunka(202, 1), QStringLiteral("  200"));
    // The year's sum leaves the unlisted observer out, so nothing is left for 2050; a blank and a
    // printed zero are both accepted.
    QVERIFY(t.bunka(202, 151).trimmed().isEmpty() || t.bunka(202, 151) == QStringLiteral("    0"));
    // The grand total does count the unlisted record: 200 + 1.
    QCOMPARE(t.bunka(202, 152), QStringLiteral("  201"));
}

void TestSkupiny::types()
{
    const V v {den("01.02.2001", {}, {{"Axx", 1, 0}, {"Dkx", 1, 0}, {"Hsx", 1, 0}}),
               den("01.02.2002", {}, {{"Axx", 1, 0}, {"axx", 1, 0}})};
    const Tabulka t = tabulkaTypu(span(v));
    // A heading and the 60 classes of the McIntosh scheme. A class keeps its row even when it
    // never occurs, so poradiTypu can serve as the row number.
    QCOMPARE(t.radku, 61);
    QCOMPARE(t.sloupcu, 3);
    const int axx = data::poradiTypu("Axx");
    QCOMPARE(t.bunka(axx, 0), QStringLiteral("Axx"));
    QCOMPARE(t.bunka(axx, 1), QStringLiteral("    1"));
    QCOMPARE(t.bunka(axx, 2), QStringLiteral("    1"));
    int neprazdnych = 0;
    for (int r = 1; r < t.radku; ++r)
        for (int s = 1; s < t.sloupcu; ++s)
            neprazdnych += !t.bunka(r, s).isEmpty();
    QCOMPARE(neprazdnych, 3);  // Axx twice and Hsx; Dkx and axx are not types
}

void TestSkupiny::mapData()
{
    // Rotation 2000: group 3 in the north on five drawings, group 0 in the south, a group
    // exactly on the equator (latitude 0 at the centre when B0 = 0 is not met: checked by
    // counting the classes only). Rotation 2001 has no record at all; 2002 one record.
    V v;
    for (int i = 0; i < 5; ++i) {
        data::TZaznam z = vRotaci(QDate(2003, 3, 1).addDays(i), 2000, 150,
                                  {{"Dkc", 6, 0, 600}, {"Bxo", 2, 1800, 600}});
        cisla(z, {3, 0});
        v.push_back(z);
    }
    v.push_back(vRotaci(QDate(2003, 5, 1), 2002, 150, {{"Hsx", 1, 0, 600}}));
    const DataMapy m = dataMapy(span(v), astro::polohyZaznamu(span(v)));
    QCOMPARE(m.rotace0, 2000);
    // 2001 has no record but still takes an entry, because the rotation's number minus rotace0 is
    // its index.
    QCOMPARE(int(m.rotace.size()), 3);
    // Group 3 is counted once for the rotation, though it appears on five drawings; the group
    // numbered 0 is not counted in either hemisphere.
    QCOMPARE(m.rotace[0].sever, 1);
    QCOMPARE(m.rotace[0].jih, 0);
    // Classes, in contrast, are counted on each drawing. The index follows the order A, B, C, D,
    // E, F, H, so D is 3 and H is 6.
    QCOMPARE(m.rotace[0].typy[3], 5);  // D five times
    QCOMPARE(m.rotace[0].typy[1], 5);  // group 0 still counts for its class
    QCOMPARE(m.rotace[1].sever + m.rotace[1].jih, 0);
    QCOMPARE(m.rotace[2].typy[6], 1);
}

void TestSkupiny::mapGrid()
{
    // Rotation 2000 with latitudes from the butterfly tables, 2001 without any record.
    DataMapy d;
    d.rotace0 = 2000;
    d.rotace.resize(2);
    d.rotace[0].sever = 2;
    d.rotace[0].jih = 1;
    // 300 % 256 is 44, the number expected in the last column, H.
    d.rotace[0].typy = {0, 3, 0, 5, 0, 0, 300 % 256};
    astro::Motylek m = astro::prazdneTabulky(2000, 2, QDate(2003, 1, 1), 2003);
    // The latitudes are added first and dokonciTabulky is called after the last of them, before
    // the table is read.
    astro::zapoctiSkupinu(m, 1, 1, 12.5);
    astro::zapoctiSkupinu(m, 1, 1, 7.5);
    astro::zapoctiSkupinu(m, 1, 1, -4.25);
    astro::dokonciTabulky(m);
    const Tabulka t = tabulkaMapy(d, m);
    QCOMPARE(t.radku, 3);
    QCOMPARE(t.sloupcu, 19);
    QCOMPARE(t.bunka(0, 0), QStringLiteral("Rotace"));
    QCOMPARE(t.bunka(0, 18), QStringLiteral("   H"));
    const QStringList r1 {t.bunka(1, 0), t.bunka(1, 1), t.bunka(1, 2), t.bunka(1, 3), t.bunka(1, 4), t.bunka(1, 7),
                          t.bunka(1, 8), t.bunka(1, 9), t.bunka(1, 10), t.bunka(1, 11), t.bunka(1, 12), t.bunka(1, 13),
                          t.bunka(1, 18)};
    // The northern mean is (12.5 + 7.5) / 2 = 10.00 and the southern one -4.25; then come the
    // extremes of each hemisphere, and 5.75 is the sum of the two means. The classes start at
    // column 12.
    QCOMPARE(r1, (QStringList {"2000", "2", "1", "10.00", "-4.25", "12.5", "7.5", "-4.2", "-4.2", "5.75", "0", "3", "44"}));
    QCOMPARE(t.bunka(2, 0), QStringLiteral("2001"));
    // A rotation without records is shown by dashes and not by zeros, which would read as observed
    // and empty. Columns 5 and 6 have three dashes, the others checked here four.
    for (int c : {1, 2, 3, 4, 7, 8, 11, 12, 18})
        QCOMPARE(t.bunka(2, c), QStringLiteral("----"));
    QCOMPARE(t.bunka(2, 5), QStringLiteral("---"));
    QCOMPARE(t.bunka(2, 6), QStringLiteral("---"));
}

void TestSkupiny::largestGroups()
{
    V v;
    v.push_back(den("31.12.2002", {}, {{"Fkc", 1, 0, 400, 3000}}));
    // Thirty days with three groups each give 90 candidates for 50 places. The groups of 3000 and
    // 5000 in the neighbouring years would lead the list if the year were not respected.
    for (int i = 0; i < 30; ++i)
        v.push_back(den(QDate(2003, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy")).toLatin1().constData(), {},
                        {{"Dkc", 1, 0, 400, quint16(100 + i)}, {"Axx", 1, 0, 400, 200}, {"Bxo", 1, 0, 400, 0}}));
    v.push_back(den("01.01.2004", {}, {{"Fkc", 1, 0, 400, 5000}}));
    const std::vector<VelkaSkupina> g = nejvetsiSkupiny(span(v), 2003);
    QCOMPARE(int(g.size()), 50);
    QCOMPARE(g[0].plocha, 200);
    QCOMPARE(g[0].datum, QStringLiteral("01.01.2003"));  // equal areas in the order met
    QCOMPARE(g[1].datum, QStringLiteral("02.01.2003"));
    // The thirty groups of 200 take indexes 0 to 29. The Dkc groups follow from 129 downwards, so
    // index 49 has 129 - 19 = 110.
    QCOMPARE(g[30].plocha, 129);
    QCOMPARE(g[49].plocha, 110);
    const Tabulka t = tabulkaVelkych(g);
    QCOMPARE(t.bunka(1, 4), QStringLiteral("    Axx"));
    QCOMPARE(t.bunka(1, 6), QStringLiteral("2.39"));
    QCOMPARE(t.bunka(50, 0), QStringLiteral("   50"));
    QCOMPARE(t.bunka(0, 6), QStringLiteral("    1/Zem"));
}

void TestSkupiny::yearOfLargest_data()
{
    QTest::addColumn<int>("rok");
    QTest::addColumn<int>("prvni");
    QTest::addColumn<int>("posledni");
    QTest::addColumn<int>("vysledek");
    QTest::newRow("inside") << 2002 << 2001 << 2003 << 2002;
    QTest::newRow("above") << 2070 << 2001 << 2003 << 2003;
    QTest::newRow("below") << 19 << 2001 << 2003 << 2001;
    // The year is held within the data and within 1900 to 2070. 1850 is a year of the data, but
    // the lower limit lifts it to 1900.
    QTest::newRow("data before 1900") << 1850 << 1850 << 1950 << 1900;
    // The fixed limit wins over the data: 2070 is returned although the records start only in
    // 2080.
    QTest::newRow("data after 2070") << 2100 << 2080 << 2090 << 2070;
}

void TestSkupiny::yearOfLargest()
{
    QFETCH(int, rok);
    QFETCH(int, prvni);
    QFETCH(int, posledni);
    QFETCH(int, vysledek);
    QCOMPARE(rokVelkych(rok, {prvni, posledni}), vysledek);
}

QTEST_GUILESS_MAIN(TestSkupiny)
#include "tst_skupiny.moc"
