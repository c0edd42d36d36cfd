#include "../support/silso.h"
#include "../support/spusteni.h"

#include "main/importsilso.h"
#include "main/koeficientk.h"
#include "main/sidc.h"
#include "results/tabulkak.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using zkouska::Beh;
using zkouska::spust;

namespace {

bool zapisSoubor(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size();
}

} // namespace

class TestKfactor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void importMatchesTheLibrary();
    void importRefusesBadLine();
    void kfactorPrintsTheLibrarysNumbers_data();
    void kfactorPrintsTheLibrarysNumbers();
    void kfactorBadArguments_data();
    void kfactorBadArguments();
    void kfactorWithoutCommonDaysOrReference();

private:
    QString soubor(const char *nazev) const { return dir_.filePath(QString::fromLatin1(nazev)); }
    QTemporaryDir dir_;
    QString program_;  // the program directory with the store and the imported reference
    std::vector<data::TZaznam> zaznamy_ = zkouska::vlastniRada();
};

void TestKfactor::initTestCase()
{
    program_ = dir_.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(program_));
    QVERIFY(zkouska::zapis(program_ + QStringLiteral("/datax.dat"), zaznamy_));
    const auto ref = zkouska::reference(zaznamy_, {.k = 0.77});
    QVERIFY(zapisSoubor(soubor("SN_d_tot_V2.0.txt"), zkouska::celkovySoubor(ref, false)));
    QVERIFY(zapisSoubor(soubor("SN_d_hem_V2.0.csv"), zkouska::polokoulovySoubor(ref, true)));
    const Beh b = spust({"import-silso", program_, soubor("SN_d_tot_V2.0.txt"), soubor("SN_d_hem_V2.0.csv")});
    QCOMPARE(b.konec, 0);
    QCOMPARE(b.out, QStringLiteral("2023-2024: 2 years, 2 written, 0 unchanged; 675 days with a value, 40 provisional\n"));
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
    const Beh znovu = spust({"import-silso", program_, soubor("SN_d_tot_V2.0.txt"), soubor("SN_d_hem_V2.0.csv")});
    QVERIFY(znovu.out.contains(QStringLiteral("0 written, 2 unchanged")));
}

void TestKfactor::importRefusesBadLine()
{
    const QString cil = dir_.filePath(QStringLiteral("spatny"));
    QVERIFY(QDir().mkpath(cil));
    QVERIFY(zapisSoubor(soubor("zly.csv"), "2024;01;01;2024.001;  100; 5.0;  20;1\n2024;02;30;2024.160;  100; 5.0;  20;1\n"));
    const Beh b = spust({"import-silso", cil, soubor("zly.csv")});
    QCOMPARE(b.konec, 2);
    QVERIFY2(b.err.contains(QStringLiteral("zly.csv, řádek 2: datum 30.2.2024 neexistuje")), qPrintable(b.err));
    QVERIFY(!QDir(cil + QStringLiteral("/SIDC")).exists());
}

void TestKfactor::kfactorPrintsTheLibrarysNumbers_data()
{
    QTest::addColumn<QStringList>("volby");
    QTest::addColumn<int>("slozka");
    QTest::addColumn<QDate>("od");
    QTest::addColumn<QDate>("po");
    QTest::addColumn<bool>("mesicne");
    QTest::addColumn<int>("format");
    QTest::newRow("whole store") << QStringList {} << 0 << QDate() << QDate() << false << int(results::FormatK::Text);
    QTest::newRow("span, monthly") << QStringList {"03.2023", "2023-08", "--monthly"} << 0 << QDate(2023, 3, 1)
                                   << QDate(2023, 8, 31) << true << int(results::FormatK::Text);
    QTest::newRow("north") << QStringList {"--hemisphere", "north"} << 1 << QDate() << QDate() << false << int(results::FormatK::Text);
    QTest::newRow("south, a year, CSV") << QStringList {"01.2024", "12.2024", "--hemisphere", "south", "--format", "csv"} << 2
                                        << QDate(2024, 1, 1) << QDate(2024, 12, 31) << false << int(results::FormatK::Csv);
    QTest::newRow("JSON, monthly") << QStringList {"--format", "json", "--monthly"} << 0 << QDate() << QDate() << true
                                   << int(results::FormatK::Json);
}

void TestKfactor::kfactorPrintsTheLibrarysNumbers()
{
    QFETCH(QStringList, volby);
    QFETCH(int, slozka);
    QFETCH(QDate, od);
    QFETCH(QDate, po);
    QFETCH(bool, mesicne);
    QFETCH(int, format);
    const Beh b = spust(QStringList {"kfactor", program_} + volby);
    QCOMPARE(b.konec, 0);
    const app::SidcData s = app::nactiSidc(program_, QDate::currentDate().year());
    const app::KoeficientK k = app::spocitejK(zaznamy_, s, {od, po}, app::SlozkaK(slozka));
    QCOMPARE(b.out, results::vystupK(k, mesicne, results::FormatK(format)));
    QVERIFY(std::abs(*k.k - 0.77) < 0.005);
}

void TestKfactor::kfactorBadArguments_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("FROM without TO") << QStringList {"01.2023"} << "give both FROM and TO";
    QTest::newRow("not a month") << QStringList {"2023", "2024"} << "FROM and TO are months";
    QTest::newRow("TO before FROM") << QStringList {"05.2024", "04.2024"} << "FROM not after TO";
    QTest::newRow("unknown hemisphere") << QStringList {"--hemisphere", "east"} << "--hemisphere is north or south";
    QTest::newRow("unknown format") << QStringList {"--format", "xml"} << "--format is text, csv or json";
}

void TestKfactor::kfactorBadArguments()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, chyba);
    const Beh b = spust(QStringList {"kfactor", program_} + argumenty);
    QCOMPARE(b.konec, 2);
    QVERIFY2(b.err.contains(chyba), qPrintable(b.err));
    QVERIFY(b.out.isEmpty());
}

// Exit 1 with the line of dashes when the reference misses the records' years, 2 without any
// reference.
void TestKfactor::kfactorWithoutCommonDaysOrReference()
{
    QTemporaryDir bez;
    QVERIFY(zkouska::zapis(bez.filePath(QStringLiteral("datax.dat")), zaznamy_));
    QVERIFY(QDir().mkpath(bez.filePath(QStringLiteral("SIDC"))));
    QVERIFY(zapisSoubor(bez.filePath(QStringLiteral("SIDC/dssn2021.dat")), zkouska::obsah(program_ + QStringLiteral("/SIDC/dssn2023.dat"))));
    const Beh b = spust({"kfactor", bez.path()});
    QCOMPARE(b.konec, 1);
    QVERIFY2(b.err.contains(QStringLiteral("jen 0")), qPrintable(b.err));
    QCOMPARE(b.out, QStringLiteral("k=- days=0 median=- months=0 sd=-\n"));

    QVERIFY(QFile::remove(bez.filePath(QStringLiteral("SIDC/dssn2021.dat"))));
    const Beh bezReference = spust({"kfactor", bez.path()});
    QCOMPARE(bezReference.konec, 2);
    QVERIFY(bezReference.err.contains(QStringLiteral("Chybí referenční řada")));
    QVERIFY(bezReference.out.isEmpty());
}

QTEST_MAIN(TestKfactor)
#include "tst_kfactor.moc"
