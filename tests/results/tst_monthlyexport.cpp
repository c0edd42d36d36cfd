// helvarek-export monthly against golden files. After a deliberate change of the tables run the
// test once with HELVAREK_REGENERATE=1 (it rewrites the files in tests/results/fixtures) and
// review the difference before committing it.
#include "../support/spusteni.h"
#include "../support/zaznamystatistiky.h"

#include "results/statistika.h"

#include <QtTest>

using namespace results;

namespace {

// Twenty months from November 2000: one to three records a month with changing values,
// a special record every fifth month (marked "s" every tenth), an ordinary record with a
// marked group 1, header values, and no record in June 2001.
std::vector<data::TZaznam> data20()
{
    std::vector<data::TZaznam> v;
    for (int m = 0; m < 20; ++m) {
        if (m == 7)
            continue;
        for (int d = 0; d <= m % 3; ++d) {
            // Days 3, 12 and 21 exist in each month, so addMonths never has to shorten a date. The
            // series holds 37 records from 3 November 2000 to 12 June 2002, 586 days, which is
            // enough for the smoothed table.
            const QDate den = QDate(2000, 11, 3 + 9 * d).addMonths(m);
            // Kept in a variable because the record is built from a pointer into these bytes.
            const QByteArray datum = den.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
            zkouska::Indexy n {m % 4 + d, 3 * m + d, 0, 2 * m, 5 + m, 7 * d, 100 + 13 * m, 55 + 7 * m};
            zkouska::Indexy j {d, m + 2, 0, m, 3, 4 + m, 20 * d, 9 * d};
            // r is set from g and f afterwards, so the three stay consistent whatever the formulas
            // above give.
            n.r = 10 * n.g + n.f;
            j.r = 10 * j.g + j.f;
            const bool zvlastni = m % 5 == 0 && d == 0;
            // Months 0 and 10 get the north mark, while 5 and 15 stay special without one. The
            // south mark needs a second record in month 4, which exists because 4 % 3 is 1.
            const zkouska::Znacka znacka = zvlastni && m % 10 == 0 ? zkouska::ZnackaSever
                                           : m == 4 && d == 1      ? zkouska::ZnackaJih
                                                                   : zkouska::BezZnacky;
            data::TZaznam z = zkouska::statisticky(datum.constData(), n, j,
                                                   zvlastni ? zkouska::Zvlastni : zkouska::Obycejny, znacka);
            z.gc = quint16(m % 3);
            z.fc = quint16(m % 5);
            // Month 8 gives 2 and 3 here, so 23.
            z.rc = quint16(10 * z.gc + z.fc);
            z.fpole = quint16(d + 1);
            z.pp = quint8(1 + m % 4);
            z.obr = quint8(2 + d);
            z.q = quint8(m % 7);
            v.push_back(z);
        }
    }
    return v;
}

// Reads the expected table from the directory named by HELVAREK_FIXTURES, which must be set: an
// unset variable reads as an empty string and the path would start at the root.
QByteArray golden(const QString &nazev)
{
    return zkouska::obsah(qEnvironmentVariable("HELVAREK_FIXTURES") + u'/' + nazev);
}

} // namespace

class TestMonthlyExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tables_data();
    void tables();
    void smoothedNeedsMoreThan400Days();
    void badHemisphere();

private:
    QTemporaryDir dir_;
    std::vector<data::TZaznam> zaznamy_;
};

// Qt Test calls this once before the other slots. The same records go into datax.dat for the
// command and stay in zaznamy_ for the library, so both sides of the later comparison start from
// equal data.
void TestMonthlyExport::initTestCase()
{
    zaznamy_ = data20();
    QVERIFY(zkouska::zapis(dir_.filePath(QStringLiteral("datax.dat")), zaznamy_));
}

void TestMonthlyExport::tables_data()
{
    QTest::addColumn<QStringList>("volby");
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<bool>("vyhlazena");
    QTest::addColumn<int>("oblast");
    QTest::newRow("measured, whole disk") << QStringList() << "monthly-total.txt" << false << 1;
    QTest::newRow("measured, north") << QStringList {"--hemisphere", "north"} << "monthly-north.txt" << false << 2;
    QTest::newRow("measured, south") << QStringList {"--hemisphere", "south"} << "monthly-south.txt" << false << 3;
    QTest::newRow("smoothed, whole disk") << QStringList {"--smoothed"} << "monthly-smoothed-total.txt" << true << 1;
    QTest::newRow("smoothed, north") << QStringList {"--smoothed", "--hemisphere", "north"}
                                     << "monthly-smoothed-north.txt" << true << 2;
}

// Runs the command with the row's options and compares its output twice: with the golden file,
// which shows a change of the table itself, and with the library's own text, which shows the
// command and the library drifting apart.
void TestMonthlyExport::tables()
{
    QFETCH(QStringList, volby);
    QFETCH(QString, soubor);
    QFETCH(bool, vyhlazena);
    QFETCH(int, oblast);
    const zkouska::Beh b = zkouska::spust(QStringList {"monthly", dir_.path()} + volby);
    const QByteArray vystup = b.out.toUtf8();
    QCOMPARE(b.konec, 0);
    QVERIFY(!b.err.contains("left out"));
    if (qEnvironmentVariableIsSet("HELVAREK_REGENERATE")) {
        // The file object ends with this block and is thereby flushed and closed before golden()
        // reads the file again. In this mode the golden comparison only confirms the write; the
        // comparison with the library still tests something.
        QFile f(qEnvironmentVariable("HELVAREK_FIXTURES") + u'/' + soubor);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(vystup) == vystup.size());
    }
    QCOMPARE(vystup, golden(soubor));
    const Zaznamy z(zaznamy_.data(), zaznamy_.size());
    const Statistika s = vyhlazena ? vyhlazenaStatistika(z, Oblast(oblast)) : namerenaStatistika(z, Oblast(oblast));
    QCOMPARE(vystup, textTabulky(s.tabulka).toUtf8());
}

// From 1 January 2001 to 5 February 2002 is exactly 400 days, the longest span that must still be
// refused, with exit code 2, nothing on standard output and the reason on standard error.
void TestMonthlyExport::smoothedNeedsMoreThan400Days()
{
    QTemporaryDir kratky;
    const std::vector<data::TZaznam> z {zkouska::sG("01.01.2001", 1, 0), zkouska::sG("05.02.2002", 2, 1)};
    QVERIFY(zkouska::zapis(kratky.filePath(QStringLiteral("datax.dat")), z));
    const zkouska::Beh b = zkouska::spust({"monthly", kratky.path(), "--smoothed"});
    QCOMPARE(b.konec, 2);
    QVERIFY(b.out.isEmpty());
    QVERIFY(b.err.contains(QStringLiteral("Nedostatek dat pro měsíční vyhlazené")));
    // The same two records are enough for the measured table, so the refusal belongs to the
    // smoothing alone.
    QCOMPARE(zkouska::spust({"monthly", kratky.path()}).konec, 0);
}

// An unknown value of the option must end with code 2 and must not print a table for some default
// region.
void TestMonthlyExport::badHemisphere()
{
    const zkouska::Beh b = zkouska::spust({"monthly", dir_.path(), "--hemisphere", "east"});
    QCOMPARE(b.konec, 2);
    QVERIFY(b.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestMonthlyExport)
#include "tst_monthlyexport.moc"
