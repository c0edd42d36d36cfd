/*
 * Runs the companion's import-silso and kfactor commands as separate processes and holds their
 * exit codes, stdout and stderr against the app:: functions called directly on the same data. One
 * set of records feeds everything: it is written as the store, it generates the reference files,
 * and it is passed to app::spocitejK for the expected numbers. The store and its imported
 * reference are made once in initTestCase and shared by the tests after it, so a test that needs a
 * different or damaged reference works in a folder of its own.
 */
#include "../support/silso.h"
#include "../support/spusteni.h"

#include "main/importsilso.h"
#include "main/koeficientk.h"
#include "main/sidc.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using zkouska::Beh;
using zkouska::spust;

namespace {

// Opening with WriteOnly empties an existing file, and a short write counts as failure. The file
// is closed on return, before a child process is started to read it.
bool zapisSoubor(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size();
}

} // namespace

// Qt Test runs initTestCase before the other slots and skips them if it fails. A slot with the
// suffix _data fills the rows for the slot of the same name, which then runs once for each row.
class TestKfactor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void importMatchesTheLibrary();
    void importRefusesBadLine();
    void kfactorPrintsTheLibrarysNumbers_data();
    void kfactorPrintsTheLibrarysNumbers();
    void kfactorJsonAndCsv();
    void kfactorBadArguments_data();
    void kfactorBadArguments();
    void kfactorWithoutCommonDaysOrReference();

private:
    QString soubor(const char *nazev) const { return dir_.filePath(QString::fromLatin1(nazev)); }
    QTemporaryDir dir_;
    QString program_;  // the program directory with the store and the imported reference
    // Must stay the same records that initTestCase writes to datax.dat, because the expected k is
    // computed from this vector and the companion's from the file.
    std::vector<data::TZaznam> zaznamy_ = zkouska::vlastniRada();
};

void TestKfactor::initTestCase()
{
    program_ = dir_.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(program_));
    QVERIFY(zkouska::zapis(program_ + QStringLiteral("/datax.dat"), zaznamy_));
    // The reference is derived from the records with a known factor of 0.77, which the kfactor
    // tests must then find again.
    const auto ref = zkouska::reference(zaznamy_, {.k = 0.77});
    QVERIFY(zapisSoubor(soubor("SN_d_tot_V2.0.txt"), zkouska::celkovySoubor(ref, false)));
    QVERIFY(zapisSoubor(soubor("SN_d_hem_V2.0.csv"), zkouska::polokoulovySoubor(ref, true)));
    const Beh b = spust({"import-silso", program_, soubor("SN_d_tot_V2.0.txt"), soubor("SN_d_hem_V2.0.csv")});
    QCOMPARE(b.konec, 0);
    QVERIFY(b.out.isEmpty());  // the status goes to stderr
    QCOMPARE(b.err, QStringLiteral("2023-2024: 2 years, 2 written, 0 unchanged; 675 days with a value, 40 provisional\n"));
}

// The companion writes the bytes the library (and so the menu item) writes.
void TestKfactor::importMatchesTheLibrary()
{
    const QString knihovna = dir_.filePath(QStringLiteral("knihovna"));
    QVERIFY(QDir().mkpath(knihovna));
    QVERIFY(app::importujSilso(knihovna, {soubor("SN_d_tot_V2.0.txt"), soubor("SN_d_hem_V2.0.csv")}).status.ok);
    for (const char *rok : {"dssn2023.dat", "dssn2024.dat"})
        QCOMPARE(zkouska::obsah(program_ + QStringLiteral("/SIDC/") + QLatin1String(rok)),
                 zkouska::obsah(knihovna + QStringLiteral("/SIDC/") + QLatin1String(rok)));
    // The same input a second time must leave both year files alone, so this run does not disturb
    // the shared folder. The quiet import below goes to knihovna, because it brings only one of
    // the two source files.
    const Beh znovu = spust({"import-silso", program_, soubor("SN_d_tot_V2.0.txt"), soubor("SN_d_hem_V2.0.csv")});
    QVERIFY(znovu.err.contains(QStringLiteral("0 written, 2 unchanged")));
    QVERIFY(spust({"import-silso", "-q", knihovna, soubor("SN_d_tot_V2.0.txt")}).err.isEmpty());
}

void TestKfactor::importRefusesBadLine()
{
    const QString cil = dir_.filePath(QStringLiteral("spatny"));
    QVERIFY(QDir().mkpath(cil));
    // The first line is valid and only the second has an impossible date. That SIDC is not even
    // created shows that the whole input is checked before anything is written.
    QVERIFY(zapisSoubor(soubor("zly.csv"), "2024;01;01;2024.001;  100; 5.0;  20;1\n2024;02;30;2024.160;  100; 5.0;  20;1\n"));
    const Beh b = spust({"import-silso", cil, soubor("zly.csv")});
    QCOMPARE(b.konec, 2);
    QVERIFY2(b.err.contains(QStringLiteral("zly.csv, line 2: the date 30.2.2024 does not exist; nothing written")), qPrintable(b.err));
    QVERIFY(!QDir(cil + QStringLiteral("/SIDC")).exists());
}

void TestKfactor::kfactorPrintsTheLibrarysNumbers_data()
{
    QTest::addColumn<QStringList>("volby");
    QTest::addColumn<int>("slozka");
    QTest::addColumn<QDate>("od");
    QTest::addColumn<QDate>("po");
    // A null QDate leaves that end of the span open, and slozka is the number cast to
    // app::SlozkaK: 0 when no hemisphere is given, 1 for north, 2 for south.
    QTest::addColumn<bool>("mesicne");
    QTest::newRow("whole store") << QStringList {} << 0 << QDate() << QDate() << false;
    // Both spellings of a month are used in one call. FROM counts from its first day and TO
    // through its last, so 03.2023 and 2023-08 give 1 March to 31 August.
    QTest::newRow("span, monthly") << QStringList {"03.2023", "2023-08", "--monthly"} << 0 << QDate(2023, 3, 1) << QDate(2023, 8, 31) << true;
    QTest::newRow("north") << QStringList {"--hemisphere", "north"} << 1 << QDate() << QDate() << false;
    QTest::newRow("south, a year") << QStringList {"01.2024", "12.2024", "--hemisphere", "south", "-q"} << 2 << QDate(2024, 1, 1)
                                   << QDate(2024, 12, 31) << false;
}

void TestKfactor::kfactorPrintsTheLibrarysNumbers()
{
    QFETCH(QStringList, volby);
    QFETCH(int, slozka);
    QFETCH(QDate, od);
    QFETCH(QDate, po);
    QFETCH(bool, mesicne);
    const Beh b = spust(QStringList {"kfactor", program_} + volby);
    QCOMPARE(b.konec, 0);
    const app::SidcData s = app::nactiSidc(program_, QDate::currentDate().year());
    const app::KoeficientK k = app::spocitejK(zaznamy_, s, {od, po}, app::SlozkaK(slozka));
    QCOMPARE(b.out, app::textK(k, mesicne));
    // The text comparison alone would pass if the library and the companion were wrong together,
    // so k is also held to the factor built into the reference: strictly between 0.765 and 0.775.
    QVERIFY(std::abs(*k.k - 0.77) < 0.005);
}

// JSON: the span's numbers and the months; CSV: the months as rows, the same fields.
void TestKfactor::kfactorJsonAndCsv()
{
    const app::KoeficientK k = app::spocitejK(zaznamy_, app::nactiSidc(program_, QDate::currentDate().year()));
    const Beh j = spust({"kfactor", program_, "--format", "json"});
    QCOMPARE(j.konec, 0);
    const QJsonObject o = QJsonDocument::fromJson(j.out.toUtf8()).object();
    // The expected value goes through the printed text and back to a number, because the JSON
    // carries k as textCislaK rounds it and not at full precision.
    QCOMPARE(o.value(QStringLiteral("k")).toDouble(), app::textCislaK(k.k).toDouble());
    QCOMPARE(o.value(QStringLiteral("days")).toInt(), k.dnu);
    QCOMPARE(o.value(QStringLiteral("sd")).toDouble(), app::textCislaK(k.sdMesicu).toDouble());
    const QJsonArray mesice = o.value(QStringLiteral("months")).toArray();
    QCOMPARE(mesice.size(), qsizetype(k.mesice.size()));
    const QJsonObject posledni = mesice.last().toObject();
    QCOMPARE(posledni.value(QStringLiteral("month")).toString(), QStringLiteral("2024-12"));
    QCOMPARE(posledni.value(QStringLiteral("k")).toDouble(), app::textCislaK(k.mesice.back().k).toDouble());
    QCOMPARE(posledni.value(QStringLiteral("provisional")).toInt(), 1);

    const Beh c = spust({"kfactor", program_, "--format", "csv"});
    QCOMPARE(c.konec, 0);
    // Skipping empty parts drops the piece after the final newline, which leaves the header and
    // one row for each month.
    const QStringList radky = c.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(radky.size(), qsizetype(k.mesice.size()) + 1);
    QCOMPARE(radky[0], QStringLiteral("month,days,own,ref,k,provisional"));
    const app::MesicK &m = k.mesice.front();
    // The first arg fills %1, and the call with three strings fills %2 to %4 at once. The closing
    // 0 is the provisional count of January 2023.
    QCOMPARE(radky[1], QStringLiteral("2023-01,%1,%2,%3,%4,0")
                           .arg(m.dnu)
                           .arg(app::textCislaK(m.vlastni, 1), app::textCislaK(m.reference, 1), app::textCislaK(m.k)));
}

void TestKfactor::kfactorBadArguments_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("FROM without TO") << QStringList {"01.2023"} << "kfactor: TO: missing; give both FROM and TO";
    QTest::newRow("not a month") << QStringList {"2023", "2024-05"} << "kfactor: FROM: \"2023\" is not a month mm.yyyy or yyyy-mm";
    QTest::newRow("TO before FROM") << QStringList {"05.2024", "04.2024"} << "kfactor: TO: 04.2024 is before FROM";
    // For this row and the next only the start of the message is compared, so the list of accepted
    // values may change without breaking the test.
    QTest::newRow("unknown hemisphere") << QStringList {"--hemisphere", "east"} << "kfactor: --hemisphere: \"east\" is not";
    QTest::newRow("unknown format") << QStringList {"--format", "xml"} << "kfactor: --format: \"xml\" is not";
}

void TestKfactor::kfactorBadArguments()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, chyba);
    const Beh b = spust(QStringList {"kfactor", program_} + argumenty);
    QCOMPARE(b.konec, 2);
    QVERIFY2(b.err.contains(chyba), qPrintable(b.err));
    // With bad arguments nothing may reach stdout, so a script reading it never takes an error for
    // a result.
    QVERIFY(b.out.isEmpty());
}

// Exit 1 with the line of dashes when the reference misses the records' years, 2 without any
// reference.
void TestKfactor::kfactorWithoutCommonDaysOrReference()
{
    QTemporaryDir bez;
    QVERIFY(zkouska::zapis(bez.filePath(QStringLiteral("datax.dat")), zaznamy_));
    QVERIFY(QDir().mkpath(bez.filePath(QStringLiteral("SIDC"))));
    // The bytes are those of 2023 and only the name says 2021. The expected 0 common days
    // therefore also show that the year is taken from the file name.
    QVERIFY(zapisSoubor(bez.filePath(QStringLiteral("SIDC/dssn2021.dat")), zkouska::obsah(program_ + QStringLiteral("/SIDC/dssn2023.dat"))));
    const Beh b = spust({"kfactor", bez.path()});
    QCOMPARE(b.konec, 1);
    QVERIFY2(b.err.contains(QStringLiteral("only 0 common days with the reference, k needs 5")), qPrintable(b.err));
    // Too few common days still give a line on stdout, with dashes for the missing values, unlike
    // exit 2 below, where stdout stays empty.
    QCOMPARE(b.out, QStringLiteral("k=- days=0 median=- months=0 sd=-\n"));

    // The SIDC folder itself stays, so this covers a folder without year files and not a missing
    // folder.
    QVERIFY(QFile::remove(bez.filePath(QStringLiteral("SIDC/dssn2021.dat"))));
    const Beh bezReference = spust({"kfactor", bez.path()});
    QCOMPARE(bezReference.konec, 2);
    QVERIFY(bezReference.err.contains(QStringLiteral("no reference: SIDC holds no dssnYYYY.dat")));
    QVERIFY(bezReference.out.isEmpty());
}

QTEST_MAIN(TestKfactor)
#include "tst_kfactor.moc"
