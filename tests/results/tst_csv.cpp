/*
 * Tests the CSV exports: the official monthly report of a station, the months it is written for,
 * and the files of statistics and observers. The report tests write records to a temporary
 * directory, load them into a store and ask oficialniCsv for a month; the rows are then split at
 * semicolons and checked by row and field, counted from 0. In that report day d stands on row d +
 * 1 of the first block and on row d + 35 of the second.
 */
#include "mesice.h"

#include "results/csv.h"
#include "results/skupiny.h"

#include <QtTest>

using namespace results;
using mesice::den;
using mesice::polokoule;
using mesice::radky;
using V = std::vector<data::TZaznam>;

// Lets the type travel through a column of test data to QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(results::RozsahCsv)

namespace {

// The semicolon in the address would split a CSV cell; officialReport expects a comma in its
// place.
StaniceCsv stanice()
{
    return {QStringLiteral("Hvězdárna Úpice"), QStringLiteral("SL 123"), QStringLiteral("U Lipek 160; Úpice"),
            QStringLiteral("499 881 149, obs@example.org"), QStringLiteral("Refraktor"), QStringLiteral("150"),
            QStringLiteral("2250"), QStringLiteral("25"), QStringLiteral("Projekce ")};
}

QStringList pole(const QString &radek)
{
    return radek.split(u';');
}

} // namespace

class TestCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stationNumber_data();
    void stationNumber();
    void monthText_data();
    void monthText();
    void monthsOfTheButtons_data();
    void monthsOfTheButtons();
    void officialReport();
    void dayEnteredTwice();
    void tenObservers();
    void lastRecordWritesNothing();
    void panelFields();
    void statisticsAndObservers();
};

// The digits become a number of three places: 1 is padded to 001, and of 12345 the last three are
// kept. An empty cislo stands for no value, since the test turns a missing optional into an empty
// string.
void TestCsv::stationNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cislo");
    QTest::newRow("1") << "1" << "001";
    QTest::newRow("SL 123") << "SL 123" << "123";
    QTest::newRow("SL/07") << "SL/07" << "007";
    QTest::newRow("12345") << "12345" << "345";
    QTest::newRow("no digit") << "SL" << "";
    QTest::newRow("empty") << "" << "";
}

void TestCsv::stationNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, cislo);
    QCOMPARE(cisloStanice(text).value_or(QString()), cislo);
    if (!cislo.isEmpty())
        QVERIFY(cestaOficialnihoCsv(QStringLiteral("/p"), {2001, 3}, cislo).endsWith(QStringLiteral("/CSVsoubory/Rok2001/200103_") + cislo + QStringLiteral("a.csv")));
}

// Month, separator (comma or point) and year are read into year * 100 + month, so 11.2002 gives
// 200211. Four digits of the year count and what follows them is dropped, as in 3,2001.5 and
// 3,20015, but a letter among the four refuses the text.
void TestCsv::monthText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zvoleny");  // 0: refused
    QTest::newRow("1,2000") << "1,2000" << 200001;
    QTest::newRow("11.2002") << "11.2002" << 200211;
    QTest::newRow("comma first") << "3,2001.5" << 200103;
    QTest::newRow("year not a number") << "3,20x1" << 0;
    QTest::newRow("five year digits") << "3,20015" << 200103;
    QTest::newRow("month 13") << "13,2001" << 0;
    QTest::newRow("month 0") << "0,2001" << 0;
    QTest::newRow("text") << "III,2001" << 0;
    QTest::newRow("no separator") << "032001" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestCsv::monthText()
{
    QFETCH(QString, text);
    QFETCH(int, zvoleny);
    const std::optional<Mesic> m = ctiMesicCsv(text);
    QCOMPARE(m ? m->zvolenyMesic() : 0, zvoleny);
}

// The store runs from 5 October 2002 to the date in posledni. DoKonce and Rok leave out the month
// of the last record: one on 10 March 2003 gives January and February. DoKonce starts no earlier
// than the first record, while Rok lists the twelve months of 2002 although records begin in
// October.
void TestCsv::monthsOfTheButtons_data()
{
    QTest::addColumn<RozsahCsv>("rozsah");
    QTest::addColumn<int>("zadany");
    QTest::addColumn<QString>("posledni");
    QTest::addColumn<QList<int>>("mesice");
    QTest::newRow("Do konce from 11,2002") << RozsahCsv::DoKonce << 200211 << "10.02.2003" << QList<int> {200211, 200212, 200301};
    QTest::newRow("Do konce before the first record") << RozsahCsv::DoKonce << 199901 << "10.02.2003"
                                                     << QList<int> {200210, 200211, 200212, 200301};
    QTest::newRow("Celý rok, last record in January") << RozsahCsv::Rok << 2003 << "10.01.2003" << QList<int> {};
    QTest::newRow("Celý rok, last record in March") << RozsahCsv::Rok << 2003 << "10.03.2003" << QList<int> {200301, 200302};
    QTest::newRow("Celý rok, earlier year") << RozsahCsv::Rok << 2002 << "10.03.2003"
                                           << QList<int> {200201, 200202, 200203, 200204, 200205, 200206, 200207, 200208, 200209, 200210, 200211, 200212};
    QTest::newRow("Zadaný měsíc") << RozsahCsv::Mesic << 200212 << "10.03.2003" << QList<int> {200212};
}

void TestCsv::monthsOfTheButtons()
{
    QFETCH(RozsahCsv, rozsah);
    QFETCH(int, zadany);
    QFETCH(QString, posledni);
    QFETCH(QList<int>, mesice);
    const auto s = mesice::sklad({den("05.10.2002", {}, {}), den(posledni.toLatin1().constData(), {}, {})});
    // For Rok the number is a bare year; otherwise it is split, 200211 into 2002 and 11.
    const Mesic z = rozsah == RozsahCsv::Rok ? Mesic {zadany, 1} : Mesic {zadany / 100, zadany % 100};
    QList<int> dostal;
    for (const Mesic m : mesiceCsv(s->store, rozsah, z))
        dostal << m.zvolenyMesic();
    QCOMPARE(dostal, mesice);
}

void TestCsv::officialReport()
{
    // Days 1 and 3 ordinary (day 3 at 0:30 UT), day 5 special without a hemisphere mark,
    // day 7 special with one; April follows so that March is not the last month.
    V v {den("01.03.2001", {1035, 2, 1, 4, 14, 3, 1, 2}, {{"Dkc", 6, 0}, {"Cso", 5, 3500}}, "Novak; Jan"),
         den("03.03.2001", {30, 3}, {{"Eai", 14, 300, 600, 240}}, "Beta"),
         mesice::zvlastni("05.03.2001", {900, 4}, polokoule(2, 7, 20, 12, 40, 5, 6), polokoule(1, 0), false),
         mesice::zvlastni("07.03.2001", {1400, 5}, polokoule(1, 2, 5, 2, 8, 30, 40), polokoule(1, 3, 7, 3, 12, 50, 60), true),
         den("02.04.2001", {}, {{"Hrx", 1, 1800}})};
    const auto s = mesice::sklad(v);
    const std::optional<QByteArray> b = oficialniCsv(s->store, {2001, 3}, stanice(), QStringLiteral("123"));
    QVERIFY(b);
    const QStringList r = radky(*b);
    // Two header rows, 31 days, a row of separators, sums, means and 31 days again make 67; the
    // split adds an empty string after the last CR LF.
    QCOMPARE(r.size(), 67 + 1);  // the last line ends with CR LF too
    QCOMPARE(r[0], QStringLiteral("Den;U;T;g;f;r;gc;fc;rc;F;;;Oc;Obr.;Q;Č.Poz.;Poznámka;;Hvězdárna (stanice);Hvězdárna Úpice;"));
    QCOMPARE(r[1], QStringLiteral(";h;m;;;;;;;;rS;rJ;;;;;;;číslo (stanice);123"));
    for (int l = 2; l < 33; ++l)
        QCOMPARE(pole(r[l]).size() >= 19, true);
    QCOMPARE(r[3], QStringLiteral("2;") + QString(15, u';') + QStringLiteral(";;tel..   email;499 881 149, obs@example.org;"));
    QCOMPARE(pole(r[4]).mid(0, 3), (QStringList {"3", "0", "30"}));  // a drawing at 0:30 is a drawing
    // The record does have r for the hemispheres, 27 in the north, but without the mark it stays
    // blank; day 7 has the mark and shows 12.
    QCOMPARE(pole(r[6])[10], QString());  // special without mark: no rS, rJ
    QCOMPARE(pole(r[6])[11], QString());
    QCOMPARE(pole(r[8])[10], QStringLiteral("12"));
    QCOMPARE(r[2].section(u';', 18), QStringLiteral("Adresa    (stanice);U Lipek 160, Úpice;"));
    // Observers are listed from the row of day 10 on, in the order they first appear in the month:
    // Novak, Beta, then Alfa, the default name given by den.
    QCOMPARE(r[13], QStringLiteral("12;") + QString(15, u';') + QStringLiteral(";;;Alfa;"));
    QVERIFY(r[11].endsWith(QStringLiteral(";;Pozorovatelé:;Novak, Jan;")));
    QVERIFY(r[12].endsWith(QStringLiteral(";;;Beta;")));
    QCOMPARE(r[33], QString(16, u';'));
    QVERIFY(r[34].endsWith(QStringLiteral(";N=4;")));
    QVERIFY(r[35].endsWith(QStringLiteral(";12,90;")));  // 4 days of 31
    QCOMPARE(r[36 + 4], QStringLiteral("5;20;0;12;0;40;0;;;"));  // special: no corrected areas
    QCOMPARE(r[36 + 1], QStringLiteral("2;;;;;;;;;"));
    mesice::porovnejSeVzorem(*b, QStringLiteral("200103_123a.csv"));
}

void TestCsv::dayEnteredTwice()
{
    // Day 1 has two records, with f of 1 and 4. Taking the first, g is 1 + 1 = 2 over two days,
    // the north r is (11 + 11) / 2 = 11,0, and 2 of 31 days make 6,45. The April record keeps
    // March from being the last month, for which no report is made.
    V v {den("01.03.2001", {}, {{"Axx", 1, 0}}), den("01.03.2001", {}, {{"Bxo", 4, 0}}), den("02.03.2001", {}, {{"Axx", 1, 0}}),
         den("02.04.2001", {}, {})};
    const auto s = mesice::sklad(v);
    const QStringList r = radky(*oficialniCsv(s->store, {2001, 3}, stanice(), QStringLiteral("123")));
    // The first record of the day, as in the CV and SIDC files and the certificate.
    QCOMPARE(pole(r[2])[3], QStringLiteral("1"));    // g
    QCOMPARE(pole(r[2])[4], QStringLiteral("1"));    // f
    QVERIFY(r[34].endsWith(QStringLiteral(";N=2;")));
    QCOMPARE(pole(r[34])[3], QStringLiteral("2"));   // g summed over the days
    QCOMPARE(pole(r[35])[3], QStringLiteral("1,0"));
    QCOMPARE(pole(r[35])[10], QStringLiteral("11,0"));  // north r (11 and 11) over G = 2 days
    QVERIFY(r[35].endsWith(QStringLiteral(";6,45;")));
    QCOMPARE(r.size(), 68);  // still 31 rows in the second block
}

void TestCsv::tenObservers()
{
    V v;
    for (int i = 0; i < 10; ++i)
        v.push_back(den(QByteArray::number(10 + i).append(".03.2001").constData(), {}, {},
                        QByteArray("Poz").append(char('A' + i)).constData()));
    v.push_back(den("03.05.2000", {}, {}, "PozJ"));  // the same name in another year is no match
    v.push_back(den("02.04.2001", {}, {}));
    std::sort(v.begin(), v.end(), [](const data::TZaznam &a, const data::TZaznam &b) {
        return data::ctiDatum(a.datum.bytes()) < data::ctiDatum(b.datum.bytes());
    });
    const auto s = mesice::sklad(v);
    const QStringList r = radky(*oficialniCsv(s->store, {2001, 3}, stanice(), QStringLiteral("123")));
    QVERIFY(r[11].endsWith(QStringLiteral("Pozorovatelé:;PozA;")));
    QVERIFY(r[19].endsWith(QStringLiteral(";;;PozI;")));
    QVERIFY(r[20].endsWith(QStringLiteral(";;")));
    // Row 19 is day 18, the day of PozI, and field 15 holds the observer's number. The list ends
    // at nine names, so PozJ on the next day goes without one.
    QCOMPARE(pole(r[2 + 17])[15], QStringLiteral("9"));
    QCOMPARE(pole(r[2 + 18])[15], QString());  // the tenth observer has no number
}

// A month is reported when a record of a later month follows it. March holds the last record and
// April lies after it, so both give no value.
void TestCsv::lastRecordWritesNothing()
{
    const auto s = mesice::sklad({den("01.02.2001", {}, {}), den("05.03.2001", {}, {})});
    QVERIFY(!oficialniCsv(s->store, {2001, 3}, stanice(), QStringLiteral("123")));
    QVERIFY(!oficialniCsv(s->store, {2001, 4}, stanice(), QStringLiteral("123")));
    QVERIFY(oficialniCsv(s->store, {2001, 2}, stanice(), QStringLiteral("123")));
    QCOMPARE(dataProCsv(stanice(), QStringLiteral("123")).count("\r\n"), 5);
}

// With the panel empty, the name comes from place 5 of pristroj, not from place 0; places 2, 3 and
// 4 fill prumer, okular and ohnisko. Panel texts take over name, number and method, but the
// instrument still comes from pristroj.
void TestCsv::panelFields()
{
    const std::array<QString, 6> pristroj {"Hvězdárna", "Refraktor", "150", "25", "2250", "Stanice Úpice"};
    const StaniceCsv bez = staniceCsv({}, pristroj);
    QCOMPARE(bez.nazev, QStringLiteral("Stanice Úpice"));  // the observatory field as view 2 shows it
    QCOMPARE(bez.pristroj, QStringLiteral("Refraktor"));
    QCOMPARE(bez.prumer, QStringLiteral("150"));
    QCOMPARE(bez.okular, QStringLiteral("25"));
    QCOMPARE(bez.ohnisko, QStringLiteral("2250"));
    const StaniceCsv s = staniceCsv({"Jméno", "SL/07", "Adresa", "tel", "Vizuálně", "navíc"}, pristroj);
    QCOMPARE(s.nazev, QStringLiteral("Jméno"));
    QCOMPARE(s.cislo, QStringLiteral("SL/07"));
    QCOMPARE(s.metoda, QStringLiteral("Vizuálně"));
    QCOMPARE(s.pristroj, QStringLiteral("Refraktor"));
}

void TestCsv::statisticsAndObservers()
{
    // 2002 has no records but lies between years that have, so it keeps a column, holding a single
    // blank. Alfa has 1 in 2001 and 1 in 2003, hence 2 in Suma.
    const V v {den("01.02.2001", {}, {}, "Alfa"), den("01.05.2003", {}, {}, "Alfa"), den("01.06.2003", {}, {}, "Beta")};
    const Tabulka t = tabulkaPozorovatelu(poctyPozorovatelu(Zaznamy(v.data(), v.size()), {QStringLiteral("Alfa"), QStringLiteral("Beta")}));
    const QByteArray p = csvPozorovatelu(t);
    QCOMPARE(radky(p)[0], QStringLiteral(" ;2001;2002;2003;Suma;"));
    QCOMPARE(radky(p)[1], QStringLiteral("Alfa;    1; ;    1;    2;"));
    QCOMPARE(radky(p)[3], QStringLiteral(" ; ; ; ; ;"));
    // A failed check inside porovnejSeVzorem returns from that helper alone, so the statistics
    // below are still tested.
    mesice::porovnejSeVzorem(p, QStringLiteral("Pozorovatele.csv"));

    const Statistika sever = namerenaStatistika(Zaznamy(v.data(), v.size()), Oblast::Sever);
    const QByteArray s = csvStatistiky(sever.tabulka, true, Oblast::Sever);
    // mid keeps as many rows as the table has, which leaves out the empty string after the last CR
    // LF.
    for (const QString &r : radky(s).mid(0, sever.tabulka.radku))
        QCOMPARE(pole(r).size(), 9 + 1);  // nine fields, each followed by ";"
    mesice::porovnejSeVzorem(s, QStringLiteral("Namerene-sever.csv"));
    QCOMPARE(souborStatistiky(true, Oblast::Sever), QStringLiteral("Namerene-sever.csv"));
    QCOMPARE(souborStatistiky(false, Oblast::Celkova), QStringLiteral("Vyhlazene-celkove.csv"));
}

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
