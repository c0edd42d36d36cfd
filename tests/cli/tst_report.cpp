/*
 * Runs the report command through spust and judges it by exit status, stderr text and the files
 * left in the station directory. Every test builds its own directory with adresarBrezna, so a
 * report written for one data row cannot affect another. The golden rows compare the output byte
 * for byte with the fixtures, the SIDC test goes through a refusal and then --force, and the
 * bad-argument rows expect status 2 and no Vlastni directory.
 */
#include "../results/mesice.h"
#include "../support/spusteni.h"

#include "results/cvzprava.h"
#include "results/ulozeni.h"

#include <QProcess>
#include <QtTest>

namespace {

using zkouska::Beh;
using zkouska::spust;

// Expected bytes, looked up by bare file name in the directory that HELVAREK_RESULTS_FIXTURES
// gives; with the variable unset the path shrinks to "/" plus the name.
QByteArray vzor(const QString &nazev)
{
    return zkouska::obsah(qEnvironmentVariable("HELVAREK_RESULTS_FIXTURES") + u'/' + nazev);
}

// The fixture month with the station description of the golden files.
std::unique_ptr<mesice::Sklad> adresarBrezna()
{
    auto s = mesice::sklad(mesice::brezen2001());
    QFile f(s->dir.filePath(QStringLiteral("Popis.txt")));
    f.open(QIODevice::WriteOnly);
    // Written as CP1250 with CRLF line ends. The last line, ONDR, is the one that the SIDC report
    // must show after OBSERVR.
    f.write(data::cp1250::encode(u"obs@example.org\r\nspots\r\nJ. Novák\r\nHvězdárna\r\nRefraktor 80/1350\r\n"
                                 u"projekce\r\n ONDR\r\n"));
    return s;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheGoldenFiles_data();
    void writesTheGoldenFiles();
    void existingSidcReportKeptWithoutForce();
    void refusesBadArguments_data();
    void refusesBadArguments();
};

void TestReport::writesTheGoldenFiles_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QStringList>("soubory");
    QTest::newRow("own") << QStringList {"own"} << QStringList {"Vlastni/VL-03_2001.Txt", "Vlastni/VLR-03_2001.Txt"};
    QTest::newRow("sidc") << QStringList {"sidc", "--observer", "J. NOVAK "} << QStringList {"Mesice/200103.txt"};
    QTest::newRow("cv") << QStringList {"cv"} << QStringList {"CVdata/CV-03_2001.Txt"};
}

void TestReport::writesTheGoldenFiles()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QStringList, soubory);
    const auto s = adresarBrezna();
    // The kind goes before the directory and the month after it, with the options last: report
    // sidc DIR 03.2001 --observer ...
    QStringList a {"report", argumenty[0], s->adresar(), "03.2001"};
    a << argumenty.mid(1);
    const Beh b = spust(a);
    QCOMPARE(b.konec, 0);
    for (const QString &soubor : soubory) {
        QVERIFY(b.err.contains(QStringLiteral("written: ") + s->dir.filePath(soubor)));
        QCOMPARE(zkouska::obsah(s->dir.filePath(soubor)), vzor(QFileInfo(soubor).fileName()));
    }
    // Counts all files beside the expected ones, so a stray extra fails too: own must leave two in
    // Vlastni, cv one in CVdata.
    QCOMPARE(QDir(s->dir.filePath(QFileInfo(soubory[0]).path())).entryList(QDir::Files).size(), soubory.size());
}

void TestReport::existingSidcReportKeptWithoutForce()
{
    const auto s = adresarBrezna();
    QVERIFY(QDir(s->adresar()).mkdir(QStringLiteral("Mesice")));
    const QString cesta = s->dir.filePath(QStringLiteral("Mesice/200103.txt"));
    {
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("sent already");
    }
    // A one-digit month must still lead to 200103.txt. Keeping the old report gives status 1, not
    // the 2 of bad arguments.
    Beh b = spust({"report", "sidc", s->adresar(), "3.2001"});
    QCOMPARE(b.konec, 1);
    QVERIFY(b.err.contains(QStringLiteral("--force")));
    QCOMPARE(zkouska::obsah(cesta), QByteArray("sent already"));

    b = spust({"report", "sidc", s->adresar(), "03.2001", "--force"});
    QCOMPARE(b.konec, 0);
    const QStringList r = mesice::radky(zkouska::obsah(cesta));
    QCOMPARE(r[1], QStringLiteral("OBSERVR. (CZECH REP.) ONDR"));

    // The CV report is replaced without a question.
    QCOMPARE(spust({"report", "cv", s->adresar(), "03.2001"}).konec, 0);
    // The first run left its file in place, so this one meets an existing report.
    QCOMPARE(spust({"report", "cv", s->adresar(), "03.2001"}).konec, 0);
}

void TestReport::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::newRow("unknown kind") << QStringList {"csv", "DIR", "03.2001"};
    QTest::newRow("month 13") << QStringList {"own", "DIR", "13.2001"};
    QTest::newRow("no month") << QStringList {"own", "DIR", "2001"};
    // A well-formed month, but the fixture holds March 2001.
    QTest::newRow("month without records") << QStringList {"own", "DIR", "04.2002"};
    QTest::newRow("missing month") << QStringList {"own", "DIR"};
}

void TestReport::refusesBadArguments()
{
    QFETCH(QStringList, argumenty);
    const auto s = adresarBrezna();
    argumenty.replaceInStrings(QStringLiteral("DIR"), s->adresar());
    const Beh b = spust(QStringList {"report"} + argumenty);
    QCOMPARE(b.konec, 2);
    QVERIFY(!b.err.isEmpty());
    QVERIFY(!QFileInfo::exists(s->dir.filePath(QStringLiteral("Vlastni"))));
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
