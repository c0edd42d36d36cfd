/*
 * Runs the export program's commands through spust and checks three things after each run: the
 * exit code, the exact messages and the bytes left in the store's folder. Records built here are
 * written to a temporary datax.dat, so an expected file can be cut from the same bytes by record
 * number. The steps of a test share one folder and build on each other, so their order matters.
 * The import is also done through the library in a second folder, and the two files are compared.
 */
#include "../support/datovysoubor.h"
#include "../support/spusteni.h"
#include "../support/srs.h"
#include "zaznamyprikazu.h"

#include "astro/vypocty.h"
#include "data/recordstore.h"
#include "main/importsrs.h"
#include "main/startup.h"

#include <QtTest>

// helvarek-export's commands that change the records: delete, and the method import-srs gives
// a new store.
namespace {

using zkouska::Beh;
using zkouska::spust;

data::TZaznam zaznam(const char *datum, const char *pozorovatel)
{
    return zaznamyprikazu::ulozeny(zaznamyprikazu::novyDen(datum, pozorovatel));
}

} // namespace

class TestSmazani : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deleteKeepsTheRecordAndNeedsTheTimeOfADoubleDay();
    void importSrsPolarOnlyForANewStore();
};

// A day entered twice is deleted only with --time; the record goes into datax-smazane.dat and
// datax.dat keeps the other records' bytes.
void TestSmazani::deleteKeepsTheRecordAndNeedsTheTimeOfADoubleDay()
{
    QTemporaryDir dir;
    data::TZaznam odpoledne = zaznam("02.03.2024", "B");
    // The second record of 2 March differs in time and observer, so the output shows which of the
    // two was chosen.
    odpoledne.cas = 1400;
    const std::vector<data::TZaznam> z = {zaznam("01.03.2024", "A"), zaznam("02.03.2024", "A"), odpoledne,
                                          zaznam("03.03.2024", "A")};
    const QByteArray puvodni = zkouska::bajty(z);
    const QString d = zkouska::adresarSDaty(dir, puvodni);
    const QString smazane = dir.filePath("datax-smazane.dat");
    // Joins records by their numbers counted from 1: {3} copies one record starting at byte 2 *
    // velikostZaznamu.
    const auto zaznamy = [&puvodni](std::initializer_list<int> k) {
        QByteArray b;
        for (const int i : k)
            b += puvodni.mid((i - 1) * data::velikostZaznamu, data::velikostZaznamu);
        return b;
    };

    const Beh bezCasu = spust({"delete", d, "02.03.2024"});
    QCOMPARE(bezCasu.konec, 2);
    QVERIFY2(bezCasu.err.contains("02.03.2024 has 2 records (times 0930, 1400); --time HHMM"), qPrintable(bezCasu.err));
    // The variable hides the namespace's name only where it stands alone; before :: the compiler
    // looks for a namespace or type, so zkouska::obsah below still works.
    const Beh zkouska = spust({"delete", d, "02.03.2024", "--time", "1400", "--dry-run"});
    QCOMPARE(zkouska.konec, 0);
    QCOMPARE(zkouska.out, QStringLiteral("record 3 of 4: 02.03.2024 1400 UT, observer B\n"));
    QCOMPARE(zkouska.err, QStringLiteral("would be deleted; nothing written\n"));
    // 1200 is a proper time that no record of the day has; 1375 below fails earlier, as 75 is no
    // minute.
    QCOMPARE(spust({"delete", d, "02.03.2024", "--time", "1200"}).konec, 2);
    QVERIFY(spust({"delete", d, "02.03.2024", "--time", "1375"}).err.contains("--time: 1375 is not a time hhmm"));
    // Neither the refused commands nor the dry run may have touched the store.
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), puvodni);
    QVERIFY(!QFile::exists(smazane));

    const Beh sCasem = spust({"delete", d, "02.03.2024", "--time", "1400"});
    QCOMPARE(sCasem.konec, 0);
    QCOMPARE(sCasem.out, QStringLiteral("record 3 of 4: 02.03.2024 1400 UT, observer B\n"));
    QCOMPARE(sCasem.err, QStringLiteral("deleted; kept in datax-smazane.dat, datax.dat saved\n"));
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), zaznamy({1, 2, 4}));
    QCOMPARE(zkouska::obsah(smazane), zaznamy({3}));
    // The day has one record now: no time needed; the ISO date is the same day.
    QCOMPARE(spust({"-q", "delete", d, "2024-03-02"}).err, QString());
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), zaznamy({1, 4}));
    // Deleted records are appended in the order of deletion, not by date.
    QCOMPARE(zkouska::obsah(smazane), zaznamy({3, 2}));
    // Both records of the day are gone, so the same command now fails.
    QCOMPARE(spust({"delete", d, "02.03.2024"}).konec, 2);
}

// --polar chooses the method for a new store only: the same days as the library stores them
// in the polar method; a store keeps its own.
void TestSmazani::importSrsPolarOnlyForANewStore()
{
    QTemporaryDir stary;
    data::TZaznam z = zaznam("01.03.2024", "Alfa");
    z.polomer = 100;
    zkouska::adresarSDaty(stary, zkouska::bajty({z}));
    QTemporaryDir novy, knihovna;
    QCOMPARE(spust(QStringList {"import-srs", novy.path(), "--polar"} + zkouska::souboryFixturSrs()).konec, 0);
    QVERIFY(spust({"info", novy.path()}).out.contains("method: polar (projection)\nradius: 125 mm\n"));
    QCOMPARE(spust({"check", novy.path()}).out, QStringLiteral("0 problems in 13 records\n"));
    data::RecordStore store;
    store.nacti(knihovna.path(), QDate(2026, 12, 31));
    // The method has to be set before the import, as the new records are stored by it.
    app::nastavMetodu(store, false, 125, false);
    QVERIFY(app::importujSrs(store, zkouska::souboryFixturSrs(), {}).provedeno);
    QCOMPARE(zkouska::obsah(novy.filePath("datax.dat")), zkouska::obsah(knihovna.filePath("datax.dat")));
    // Radius 100 tells the store's own setting from the 125 that --polar gives a new store.
    QCOMPARE(spust({"import-srs", stary.path(), "--polar", "--replace", zkouska::souborSrs("20150906SRS.txt")}).konec, 0);
    QVERIFY(spust({"info", stary.path()}).out.contains("radius: 100 mm\n"));
}

QTEST_GUILESS_MAIN(TestSmazani)
#include "tst_smazani.moc"
