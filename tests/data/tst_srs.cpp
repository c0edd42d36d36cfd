/*
 * Reads stored SRS reports and damaged copies of them and checks what comes back. nactiSrs takes a
 * path and ctiSrs a text already in memory; both give a CteniSrs whose srs tests false after a
 * refusal, with the reason in chyba. The accepting tests compare dates, times, region counts and
 * spot sums with numbers kept in this file, then single columns of a few regions. The refusal
 * tests build cut or altered texts from a good fixture and expect the message to name the source,
 * the line and the reason.
 */
#include "../support/datovysoubor.h"
#include "../support/srs.h"

#include "data/srs.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace data;

namespace {

QByteArray fixtura(const char *nazev)
{
    return zkouska::obsah(zkouska::souborSrs(QString::fromLatin1(nazev)));
}

// The first n lines of a fixture, each with its line end.
QByteArray radky(const char *nazev, int n)
{
    // Splitting at '\n' leaves a '\r' at the end of its piece, so adding '\n' back restores the
    // line's bytes. If n exceeds the number of pieces, the loop stops at the end of the list.
    const QList<QByteArray> r = fixtura(nazev).split('\n');
    QByteArray t;
    for (int i = 0; i < n && i < r.size(); ++i)
        t += r[i] + '\n';
    return t;
}

QByteArray nahrazeno(const char *nazev, const char *co, const char *cim)
{
    QByteArray t = fixtura(nazev);
    // Without a match the fixture would come back intact and a refusal case would test a good
    // file. Q_ASSERT does nothing when QT_NO_DEBUG is defined.
    Q_ASSERT(t.contains(co));
    // Replaces every occurrence, so the search text must be specific: "026 BETA" takes in the next
    // column for that.
    return t.replace(co, cim);
}

} // namespace

class TestSrs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyFixture_data();
    void everyFixture();
    void allRegionsAndSpots();
    void regionColumns();
    void refused_data();
    void refused();
    void tooLargeFile();
};

void TestSrs::everyFixture_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QDate>("vydano");
    QTest::addColumn<QDate>("platny");
    QTest::addColumn<int>("cas");
    QTest::addColumn<int>("oblasti");
    QTest::addColumn<int>("skvrn");
    // Valid at 05/2400Z on a file issued on the 6th: the 5th, 2400 as written.
    QTest::newRow("1996-01-06") << "19960106SRS.txt" << QDate(1996, 1, 6) << QDate(1996, 1, 5) << 2400 << 2 << 49;
    // A day without regions is an accepted report: srs is set and its list is empty, which is not
    // the same as a refusal.
    QTest::newRow("1996-04-30 none") << "19960430SRS.txt" << QDate(1996, 4, 30) << QDate(1996, 4, 29) << 2400 << 0 << 0;
    QTest::newRow("1996-05-13") << "19960513SRS.txt" << QDate(1996, 5, 13) << QDate(1996, 5, 12) << 2400 << 2 << 15;
    QTest::newRow("2000-09-22") << "20000922SRS.txt" << QDate(2000, 9, 22) << QDate(2000, 9, 21) << 2400 << 5 << 148;
    QTest::newRow("2000-09-27") << "20000927SRS.txt" << QDate(2000, 9, 27) << QDate(2000, 9, 26) << 2400 << 9 << 133;
    QTest::newRow("2000-10-01 month before") << "20001001SRS.txt" << QDate(2000, 10, 1) << QDate(2000, 9, 30) << 2400 << 8 << 75;
    QTest::newRow("2002-06-24 mixed case") << "20020624SRS.txt" << QDate(2002, 6, 24) << QDate(2002, 6, 23) << 2400 << 8 << 64;
    QTest::newRow("2002-06-28") << "20020628SRS.txt" << QDate(2002, 6, 28) << QDate(2002, 6, 27) << 2400 << 6 << 46;
    QTest::newRow("2010-06-21 corrected copy") << "20100621SRS.txt" << QDate(2010, 6, 21) << QDate(2010, 6, 20) << 2400 << 1 << 3;
    QTest::newRow("2010-09-29") << "20100929SRS.txt" << QDate(2010, 9, 29) << QDate(2010, 9, 28) << 2400 << 3 << 19;
    QTest::newRow("2015-01-01 year before") << "20150101SRS.txt" << QDate(2015, 1, 1) << QDate(2014, 12, 31) << 2400 << 6 << 34;
    QTest::newRow("2015-03-06") << "20150306SRS.txt" << QDate(2015, 3, 6) << QDate(2015, 3, 5) << 2400 << 2 << 11;
    QTest::newRow("2015-09-06") << "20150906SRS.txt" << QDate(2015, 9, 6) << QDate(2015, 9, 5) << 2400 << 2 << 4;
}

void TestSrs::everyFixture()
{
    QFETCH(QString, soubor);
    QFETCH(QDate, vydano);
    QFETCH(QDate, platny);
    QFETCH(int, cas);
    QFETCH(int, oblasti);
    QFETCH(int, skvrn);
    const CteniSrs c = nactiSrs(zkouska::souborSrs(soubor));
    QVERIFY2(c.srs, qPrintable(c.chyba));
    QCOMPARE(c.srs->vydano, vydano);
    // Among the fixtures only 20100621SRS.txt has this prefix and expects 45; 20100929SRS.txt does
    // not match and expects 30 like the rest.
    QCOMPARE(c.srs->casVydani, soubor.startsWith(QLatin1String("2010062")) ? 45 : 30);
    QCOMPARE(c.srs->platnyDen, platny);
    QCOMPARE(c.srs->platnyCas, cas);
    QCOMPARE(int(c.srs->oblasti.size()), oblasti);
    int n = 0;
    for (const OblastSrs &o : c.srs->oblasti)
        n += o.pocet;
    QCOMPARE(n, skvrn);
}

// The totals are the sums of the columns in everyFixture_data: 13 rows, 54 regions, 601 spots and
// one row with no region. A new fixture needs a row there and new totals here.
void TestSrs::allRegionsAndSpots()
{
    int oblasti = 0, skvrn = 0, dnuBezOblasti = 0;
    const QStringList soubory = zkouska::souboryFixturSrs();
    QCOMPARE(soubory.size(), 13);
    for (const QString &s : soubory) {
        const CteniSrs c = nactiSrs(s);
        QVERIFY2(c.srs, qPrintable(c.chyba));
        oblasti += int(c.srs->oblasti.size());
        dnuBezOblasti += c.srs->oblasti.empty();
        for (const OblastSrs &o : c.srs->oblasti)
            skvrn += o.pocet;
    }
    QCOMPARE(oblasti, 54);
    QCOMPARE(skvrn, 601);
    QCOMPARE(dnuBezOblasti, 1);
}

void TestSrs::regionColumns()
{
    const CteniSrs c = ctiSrs(fixtura("20000922SRS.txt"), QStringLiteral("x"));
    QVERIFY(c.srs);
    const OblastSrs &o = c.srs->oblasti[3];
    QCOMPARE(o.cislo, 9169);
    QCOMPARE(o.sirka, 9);
    QCOMPARE(o.odMeridianu, 32);  // E32: east positive
    QCOMPARE(o.lo, 76);
    QCOMPARE(o.plocha, 1910);
    QCOMPARE(o.typ, QByteArray("FKC"));
    QCOMPARE(o.ll, 19);
    QCOMPARE(o.pocet, 68);
    QCOMPARE(o.magneticky, QByteArray("BETA-GAMMA-DELTA"));
    // The line number in the file, counted from 1; the refusal messages count the same way.
    QCOMPARE(o.radek, 14);
    const OblastSrs &jih = c.srs->oblasti[1];  // 9166 S12W16
    // South and west are negative, so S12W16 gives -12 and -16.
    QCOMPARE(jih.sirka, -12);
    QCOMPARE(jih.odMeridianu, -16);

    // Four-digit numbers after the change of June 2002 are read as written; W92 lies beyond the limb.
    const CteniSrs cerven = ctiSrs(fixtura("20020624SRS.txt"), QStringLiteral("x"));
    QCOMPARE(cerven.srs->oblasti.front().cislo, 1);
    // The letter case of the type is kept as read, not raised to capitals.
    QCOMPARE(cerven.srs->oblasti.front().typ, QByteArray("Cko"));
    const CteniSrs rijen = ctiSrs(fixtura("20001001SRS.txt"), QStringLiteral("x"));
    QCOMPARE(rijen.srs->oblasti.front().odMeridianu, -92);
}

// radek is the line the message must name. For a text that ends too early it is the last line
// present: 8 after eight lines, 13 after thirteen, and 1 for empty input.
void TestSrs::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("radek");
    QTest::addColumn<QString>("duvod");
    QTest::newRow("empty") << QByteArray() << 1 << "bez části";
    QTest::newRow("header only") << radky("19960106SRS.txt", 8) << 8 << "bez části";
    QTest::newRow("truncated in Part I") << radky("20000922SRS.txt", 13) << 13 << "neúplný";
    QTest::newRow("truncated in a line") << radky("20000922SRS.txt", 12) + "9167 N12E17   091  01\n" << 13 << "sloupce";
    QTest::newRow("location N1ZW41") << nahrazeno("19960106SRS.txt", "N12W41", "N1ZW41") << 11 << "N1ZW41";
    // The search text includes the blank after the location, so the replacement has the same seven
    // characters and the later columns keep their places.
    QTest::newRow("location beyond 180") << nahrazeno("19960106SRS.txt", "N12W41 ", "N12W241") << 11 << "N12W241";
    QTest::newRow("area 00x0") << nahrazeno("19960106SRS.txt", "0270", "00x0") << 11 << "00x0";
    QTest::newRow("number 79A8") << nahrazeno("19960106SRS.txt", "7938", "79A8") << 11 << "79A8";
    QTest::newRow("spots 999") << nahrazeno("19960106SRS.txt", "026 BETA", "999 BETA") << 11 << "999";
    // The valid time 2400 is accepted in the fixtures, so the limit lies between it and 2500.
    QTest::newRow("valid time 2500") << nahrazeno("19960106SRS.txt", "05/2400Z", "05/2500Z") << 9 << "Valid";
    QTest::newRow("no column header") << nahrazeno("19960106SRS.txt", "NMBR LOCATION", "XXXX LOCATION") << 10 << "záhlaví";
    // Both the date after ":Issued:" and the words "ISSUED AT" are spoiled before the report
    // counts as having no issue date.
    QTest::newRow("no issue date") << nahrazeno("19960106SRS.txt", ":Issued: 1996 Jan 06", ":Issued: 1996 Jxn 06")
                                          .replace("ISSUED AT", "ISSUED BY")
                                   << 9 << "vydání";
}

void TestSrs::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, radek);
    QFETCH(QString, duvod);
    const CteniSrs c = ctiSrs(text, QStringLiteral("den.txt"));
    QVERIFY(!c.srs);
    QVERIFY2(c.chyba.startsWith(QStringLiteral("den.txt, řádek %1: ").arg(radek)), qPrintable(c.chyba));
    QVERIFY2(c.chyba.contains(duvod), qPrintable(c.chyba));
}

void TestSrs::tooLargeFile()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("velky.txt"));
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(fixtura("19960106SRS.txt"));
    // Padding by nejvetsiSrs blanks makes the file longer than that constant by the length of the
    // fixture. The file still begins as a good report.
    f.write(QByteArray(nejvetsiSrs, ' '));
    // QFile buffers its writes; without closing it first, nactiSrs could see a shorter file.
    f.close();
    const CteniSrs c = nactiSrs(cesta);
    QVERIFY(!c.srs);
    QVERIFY(c.chyba.contains(cesta));
    QVERIFY(!nactiSrs(dir.filePath(QStringLiteral("neni.txt"))).srs);
}

QTEST_GUILESS_MAIN(TestSrs)
#include "tst_srs.moc"
