/*
 * Drives RecordStore through whole sessions in a temporary folder and judges it by the bytes it
 * leaves there. A test usually writes datax.dat from records made by hand, calls nacti, changes or
 * inserts records, and then saves with uloz, ulozZadany or ulozZalohu. Loading comes first in each
 * session, because the later saves depend on what it found: the record count, a failed read, or
 * dated records after an empty date. The way of loading comes from a global data row, which
 * volby() adds to the options.
 */
#include "zaznamydne.h"

#include "data/atomicfile.h"
#include "data/recordstore.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace data;
using namespace zaznamydne;

// The record store's start from datax.dat and its saves: what is read, what is written, the
// backup and side files, and the files it refuses. Every case runs with the file read and with
// it mapped (the companion's load).
class TestNacteniUlozeni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase_data();
    void init();
    void mappedLoadEqualsRead_data();
    void mappedLoadEqualsRead();
    void startsWithEmptyRecordWithoutFile();
    void loadsWholeFileWithRoomForMore();
    void cutsAtFirstEmptyDate();
    void emptyFirstDateStartsLikeNoFile();
    void partialTrailingRecord();
    void countsAboveFortyClampedAndKept();
    void saveWritesRadiusWord_data();
    void saveWritesRadiusWord();
    void backupHoldsRecordsAsLoaded();
    void backupCopiedFromLoadedFile_data();
    void backupCopiedFromLoadedFile();
    void saveFailureKeepsPreviousFile();
    void saveIntoMissingDirectoryFails();
    void unreadableFileIsNeverOverwritten();
    void placeholderGivesPlaceToFirstEntry_data();
    void placeholderGivesPlaceToFirstEntry();
    void recordsAfterEmptyDateKeptInSideFile();
    void sideFileThatCannotBeWrittenStopsTheSave();
    void hugeOrNonRegularFileRefused_data();
    void hugeOrNonRegularFileRefused();
    void interruptedSaveLeavesTemporaryFileRemovedAtStart();

private:
    // Each new folder replaces the old one, which is deleted with its files when the pointer lets
    // it go.
    std::unique_ptr<QTemporaryDir> dir_;
    QString datax() const { return dir_->path() + QStringLiteral("/datax.dat"); }
    // Passed to nacti as today's date; the placeholder record takes it, so the tests do not depend
    // on the clock.
    const QDate dnes {2026, 12, 31};
    // v with the load of this run's row, read or mapped.
    static VolbyNacteni volby(VolbyNacteni v = {})
    {
        // Reads the row of initTestCase_data, so this works only while a test is running.
        QFETCH_GLOBAL(bool, mapovat);
        v.mapovat = mapovat;
        return v;
    }
};

// The table made here is global: Qt Test repeats every test, with all its own rows, once for each
// row here. mappedLoadEqualsRead loads both ways by itself and so does the same work twice.
void TestNacteniUlozeni::initTestCase_data()
{
    QTest::addColumn<bool>("mapovat");
    QTest::newRow("read") << false;
    QTest::newRow("mapped") << true;
}

void TestNacteniUlozeni::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// Records every load-time correction touches, and ones it leaves, then what follows the data:
// an empty date with dated records after it, or bytes of a partial record. The large store is
// looked over in parts side by side when mapped, the empty date in a later part.
void TestNacteniUlozeni::mappedLoadEqualsRead_data()
{
    QTest::addColumn<int>("pocet");
    QTest::addColumn<int>("prazdne");  // the record with an empty date, 0 for none
    QTest::addColumn<int>("prebytek");
    QTest::newRow("whole records") << 40 << 0 << 0;
    QTest::newRow("empty date, records after it") << 40 << 26 << 0;
    QTest::newRow("partial record after them") << 40 << 0 << 700;
    QTest::newRow("large") << 20000 << 0 << 0;
    QTest::newRow("large, empty date late") << 20000 << 15234 << 0;
}

void TestNacteniUlozeni::mappedLoadEqualsRead()
{
    QFETCH(int, pocet);
    QFETCH(int, prazdne);
    QFETCH(int, prebytek);
    std::vector<TZaznam> zaznamy;
    for (int i = 0; i < pocet; ++i) {
        TZaznam z = zaznamDne(QDate(1921, 3, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy")).toLatin1().constData(), i % 7 ? "Alfa" : "");
        z.cas = i % 5 ? 800 : 0;
        z.zvlastni.setBytes(i % 4 == 1 ? QByteArray("zvlastni") : i % 4 == 2 ? znackaZvlastni().toByteArray() : QByteArray());
        z.pocskupin.raw = quint8(i % 3 ? 1 : 0);
        // Over the limit of 40 at i = 17, 6024, 12031 and 18038, so the small store has one such
        // record, number 18, and the large one has them spread out.
        z.pocfakuli.raw = quint8(i % 6007 == 17 ? 200 : 0);
        z.skupiny(1 + i % 40).uhel = quint16(100 + i);  // cleared on spotless days only
        z.skupiny(40).vzd = quint16(i % 2 ? 900 : 0);
        zaznamy.push_back(z);
    }
    if (prazdne > 0) {
        // With prazdne = 26, records 26 and 30 lose their dates and record 31 gets the count 99.
        // The second empty date checks that the dated records after the first are counted one by
        // one.
        zaznamy[size_t(prazdne - 1)].datum.clear();
        zaznamy[size_t(prazdne + 3)].datum.clear();
        zaznamy[size_t(prazdne + 4)].pocskupin.raw = 99;  // after the data: never reported
    }
    // The extra bytes are fewer than one record, so they can only be an incomplete one.
    const QByteArray soubor = zkouska::bajty(zaznamy) + QByteArray(prebytek, 'x');
    zapis(datax(), soubor);
    RecordStore cteny, mapovany;
    const ZpravaNacteni c = cteny.nacti(dir_->path(), dnes, {.puvodniNormalizovanych = true});
    // Both stores load the same file, and only the way of loading differs; any difference below
    // comes from it.
    const ZpravaNacteni m = mapovany.nacti(dir_->path(), dnes, {.puvodniNormalizovanych = true, .mapovat = true});
    // The data end just before the first empty date: 25 records when number 26 is empty.
    QCOMPARE(mapovany.pocetZaznamu(), prazdne > 0 ? prazdne - 1 : pocet);
    QCOMPARE(vPameti(mapovany), vPameti(cteny));
    for (int k = 1; k <= cteny.pocetZaznamu(); ++k)
        QCOMPARE(mapovany.den(k), cteny.den(k));
    QCOMPARE(m.prebytecneBajty, c.prebytecneBajty);
    QCOMPARE(m.prvniPrazdne, c.prvniPrazdne);
    QCOMPARE(m.datovanychZaPrazdnym, c.datovanychZaPrazdnym);
    QCOMPARE(m.prvniDatumZaPrazdnym, c.prvniDatumZaPrazdnym);
    // For 40 records with 26 empty, 14 follow it and one of them has no date, which leaves 40 - 26
    // - 1 = 13.
    QCOMPARE(m.datovanychZaPrazdnym, prazdne > 0 ? pocet - prazdne - 1 : 0);
    QCOMPARE(m.bocniKopie, c.bocniKopie);
    QCOMPARE(m.nadLimit, c.nadLimit);
    // Record numbers start at 1, so i = 17 is record 18.
    QCOMPARE(m.nadLimit.front(), 18);
    QCOMPARE(m.puvodniNormalizovanych.size(), c.puvodniNormalizovanych.size());
    // Without this an empty list on both sides would pass the loop below unnoticed.
    QVERIFY(!m.puvodniNormalizovanych.empty());
    for (size_t i = 0; i < m.puvodniNormalizovanych.size(); ++i) {
        const auto &[k, z] = m.puvodniNormalizovanych[i];
        QCOMPARE(k, c.puvodniNormalizovanych[i].first);
        // The report must hold the record as it stood in the file, before the load corrected it.
        QCOMPARE(zkouska::bajty({z}), zkouska::bajty({zaznamy[size_t(k - 1)]}));
    }
    QCOMPARE(m.status.ok, c.status.ok);
    // The corrections are the mapping's own: the file keeps its bytes, also after an edit.
    mapovany.zaznam(3).pozorovatel.setBytes("Gama");
    QCOMPARE(zkouska::obsah(datax()), soubor);
}

void TestNacteniUlozeni::startsWithEmptyRecordWithoutFile()
{
    RecordStore s;
    const ZpravaNacteni z = s.nacti(dir_->path(), dnes, volby());
    QVERIFY(!z.souborExistuje);
    QVERIFY(z.status.ok);
    QCOMPARE(s.pocetZaznamu(), 1);
    // The placeholder is counted as a record in memory but not as one loaded.
    QCOMPARE(s.pocetNaStartu(), 0);
    // Room for 2000 records is added to those loaded; the next test gets 2002 for a file of two.
    QCOMPARE(s.kapacita(), 2000);
    QCOMPARE(s.aktualni, 1);
    QCOMPARE(s.zaznam(1).datum.text(), QStringLiteral("31.12.2026"));
    QCOMPARE(s.zaznam(1).pozorovatel.text(), QStringLiteral("N"));  // normalised
    QCOMPARE(int(s.zaznam(1).cas), 1200);
    QCOMPARE(s.pracovni.datum.text(), QStringLiteral("31.12.2026"));
    QVERIFY(!QFile::exists(datax()));  // nothing is written until a save
}

void TestNacteniUlozeni::loadsWholeFileWithRoomForMore()
{
    std::vector<TZaznam> zaznamy = {zaznamDne("01.01.2020", "Beta"), zaznamDne("02.01.2020", "")};
    // With no observer and no time, the second record needs both corrections: the observer becomes
    // N and the time 1200.
    zaznamy[1].cas = 0;
    zapis(datax(), zkouska::bajty(zaznamy));
    RecordStore s;
    const ZpravaNacteni z = s.nacti(dir_->path(), dnes, volby());
    QVERIFY(z.souborExistuje);
    QCOMPARE(z.prebytecneBajty, 0);
    QCOMPARE(s.pocetZaznamu(), 2);
    QCOMPARE(s.pocetNaStartu(), 2);
    QCOMPARE(s.kapacita(), 2002);
    // After loading, the last record is the current one and the working copy holds it.
    QCOMPARE(s.aktualni, 2);
    QCOMPARE(s.pracovni.datum.text(), QStringLiteral("02.01.2020"));
    QCOMPARE(s.zaznam(2).pozorovatel.text(), QStringLiteral("N"));
    QCOMPARE(int(s.zaznam(2).cas), 1200);
    // Corrections made while loading do not count as a change of the data.
    QVERIFY(!s.zmenaDat());
}

void TestNacteniUlozeni::cutsAtFirstEmptyDate()
{
    std::vector<TZaznam> zaznamy;
    for (const char *d : {"01.01.2020", "02.01.2020", "03.01.2020", "04.01.2020", "", "06.01.2020"})
        zaznamy.push_back(zaznamDne(d));
    zapis(datax(), zkouska::bajty(zaznamy));
    RecordStore s;
    const ZpravaNacteni z = s.nacti(dir_->path(), dnes, volby());
    QCOMPARE(z.prvniPrazdne, 5);
    // The count at start is of the whole records in the file, including the empty one and the one
    // after it; only four of the six stay in the store.
    QCOMPARE(s.pocetNaStartu(), 6);
    QCOMPARE(s.pocetZaznamu(), 4);
    QCOMPARE(s.pocetZalohy(), 4);
    QCOMPARE(s.aktualni, 4);
    QVERIFY(s.uloz());
    // The save writes just the four records kept in memory.
    QCOMPARE(zkouska::obsah(datax()).size(), 4 * velikostZaznamu);
    QVERIFY(s.ulozZalohu());
    // The backup also ends before the empty date, so it is the first four records and not the
    // whole file.
    QCOMPARE(zkouska::obsah(dir_->path() + QStringLiteral("/datax-zaloha.dat")),
             zkouska::bajty({zaznamy.begin(), zaznamy.begin() + 4}));
}

void TestNacteniUlozeni::emptyFirstDateStartsLikeNoFile()
{
    zapis(datax(), zkouska::bajty({zaznamDne(""), zaznamDne("02.01.2020")}));
    RecordStore s;
    s.nacti(dir_->path(), dnes, volby());
    QCOMPARE(s.pocetZaznamu(), 1);
    QCOMPARE(s.zaznam(1).datum.text(), QStringLiteral("31.12.2026"));
    // The placeholder did not come from the file, so there is nothing to back up.
    QCOMPARE(s.pocetZalohy(), 0);
}

void TestNacteniUlozeni::partialTrailingRecord()
{
    const QByteArray cely = zkouska::bajty({zaznamDne("01.01.2020"), zaznamDne("02.01.2020")});
    zapis(datax(), cely + QByteArray(100, 'x'));
    RecordStore s;
    const ZpravaNacteni z = s.nacti(dir_->path(), dnes, volby());
    // The rest is reported but does not fail the load, and both whole records are kept.
    QCOMPARE(z.prebytecneBajty, 100);
    QCOMPARE(s.pocetZaznamu(), 2);
    QCOMPARE(zkouska::obsah(datax()).size(), cely.size() + 100);  // untouched until saved
}

void TestNacteniUlozeni::countsAboveFortyClampedAndKept()
{
    std::vector<TZaznam> zaznamy = {zaznamDne("01.01.2020"), zaznamDne("02.01.2020")};
    // 41 is the first count over the limit and 255 the largest a byte can hold.
    zaznamy[1].pocskupin.raw = 41;
    zaznamy[1].pocfakuli.raw = 255;
    zapis(datax(), zkouska::bajty(zaznamy));
    RecordStore s;
    const ZpravaNacteni z = s.nacti(dir_->path(), dnes, volby());
    QCOMPARE(z.nadLimit, std::vector<int> {2});
    // Reading the count gives at most 40, the number of slots, while the raw byte stays as it was.
    // Code that goes through slots can rely on the read value.
    QCOMPARE(int(s.zaznam(2).pocskupin), 40);
    QCOMPARE(int(s.pracovni.pocfakuli), 40);
    s.polomerR = 0;
    QVERIFY(s.uloz());
    const QByteArray ulozeno = zkouska::obsah(datax());
    // Bytes 14 and 15 of a record are the two counts; adding velikostZaznamu reaches the second
    // record. The save must write back the file's own numbers, not the limited ones.
    QCOMPARE(int(quint8(ulozeno[velikostZaznamu + 14])), 41);
    QCOMPARE(int(quint8(ulozeno[velikostZaznamu + 15])), 255);
}

void TestNacteniUlozeni::saveWritesRadiusWord_data()
{
    QTest::addColumn<double>("R");
    QTest::addColumn<bool>("helio");
    QTest::addColumn<int>("polomer");
    QTest::newRow("R 0 becomes 125") << 0.0 << false << 125;
    QTest::newRow("polar 100") << 100.0 << false << 100;
    // The heliographic method is marked by adding 1000 to the radius: 125 becomes 1125.
    QTest::newRow("helio 125") << 125.0 << true << 1125;
    // 112.5 lies halfway between two integers and goes to the even one, 112.
    QTest::newRow("half to even") << 112.5 << false << 112;
}

void TestNacteniUlozeni::saveWritesRadiusWord()
{
    QFETCH(double, R);
    QFETCH(bool, helio);
    QFETCH(int, polomer);
    zapis(datax(), zkouska::bajty({zaznamDne("01.01.2020")}));
    RecordStore s;
    s.nacti(dir_->path(), dnes, volby());
    s.polomerR = R;
    s.heliograficke = helio;
    QVERIFY(s.uloz());
    const QByteArray b = zkouska::obsah(datax());
    QCOMPARE(b.size(), velikostZaznamu);
    // The word is stored low byte first: 1125 is 101 + 4 * 256, so byte 126 holds 101 and byte 127
    // holds 4.
    QCOMPARE(int(quint8(b[126]) | quint8(b[127]) << 8), polomer);
}

void TestNacteniUlozeni::backupHoldsRecordsAsLoaded()
{
    // The empty observer is corrected to N in memory, so a backup written from memory would differ
    // from this file.
    const QByteArray puvodni = zkouska::bajty({zaznamDne("01.01.2020", "")});
    zapis(datax(), puvodni);
    RecordStore s;
    s.nacti(dir_->path(), dnes, volby());
    s.pracovni = zaznamDne("05.01.2020");
    QVERIFY(s.vlozNovy());
    QVERIFY(s.ulozZalohu());
    // The backup is the file as it was, before normalisation and new records.
    QCOMPARE(zkouska::obsah(dir_->path() + QStringLiteral("/datax-zaloha.dat")), puvodni);
}

void TestNacteniUlozeni::backupCopiedFromLoadedFile_data()
{
    QTest::addColumn<QString>("poNacteni");
    QTest::addColumn<bool>("zaloha");
    QTest::newRow("after saves") << "saves" << true;
    QTest::newRow("file removed") << "removed" << true;
    // An empty poNacteni matches no branch below: nothing happens between the load and the backup.
    QTest::newRow("loaded without backup") << "" << false;
}

// The backup is the loaded file's first whole records, whatever happened to the name since.
void TestNacteniUlozeni::backupCopiedFromLoadedFile()
{
    QFETCH(QString, poNacteni);
    QFETCH(bool, zaloha);
    std::vector<TZaznam> zaznamy = {zaznamDne("01.01.2020", ""), zaznamDne("02.01.2020")};
    zaznamy[1].cas = 0;
    const QByteArray puvodni = zkouska::bajty(zaznamy);
    zapis(datax(), puvodni);
    RecordStore s;
    s.nacti(dir_->path(), dnes, volby({.zaloha = zaloha}));
    if (poNacteni == u"saves") {
        // Two saves in a row, so that datax.dat no longer holds what was loaded, neither in its
        // length nor in the corrected fields.
        for (const char *d : {"03.01.2020", "04.01.2020"}) {
            s.pracovni = zaznamDne(d);
            QVERIFY(s.vlozNovy());
            QVERIFY(s.uloz());
        }
    } else if (poNacteni == u"removed") {
        // The name is gone now, so the backup cannot be made by opening datax.dat again.
        QVERIFY(QFile::remove(datax()));
    }
    const QString zalohaCesta = dir_->path() + QStringLiteral("/datax-zaloha.dat");
    // Loading without a backup is a choice and not an error: the call still succeeds and just
    // writes no file.
    QVERIFY(s.ulozZalohu());
    QCOMPARE(QFile::exists(zalohaCesta), zaloha);
    if (zaloha)
        QCOMPARE(zkouska::obsah(zalohaCesta), puvodni);
}

void TestNacteniUlozeni::saveFailureKeepsPreviousFile()
{
    const QByteArray puvodni = zkouska::bajty({zaznamDne("01.01.2020")});
    zapis(datax(), puvodni);
    RecordStore s;
    s.nacti(dir_->path(), dnes, volby());
    // Nine new records and the loaded one make ten, well over the three that the limit below lets
    // through.
    for (int i = 0; i < 9; ++i) {
        s.pracovni = zaznamDne("02.01.2020");
        QVERIFY(s.vlozNovy());
    }
    // The file-size limit holds for every user, root included: the write of ten records
    // fails part-way as on a full disk.
    rlimit puvodniLimit {};
    getrlimit(RLIMIT_FSIZE, &puvodniLimit);
    rlimit maly = puvodniLimit;
    // Only the soft limit is lowered; a process without special rights may raise it again up to
    // the hard limit.
    maly.rlim_cur = 3 * velikostZaznamu;
    // By default this signal ends the process. When it is ignored, the write returns an error that
    // the store can report.
    const auto puvodniSignal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &maly);
    // The result is checked only after the limit and the signal are back, because a failed QVERIFY
    // leaves the function at once and would pass the limit on to the following tests.
    const Status st = s.uloz();
    setrlimit(RLIMIT_FSIZE, &puvodniLimit);
    std::signal(SIGXFSZ, puvodniSignal);

    QVERIFY(!st.ok);
    QVERIFY2(st.zprava.contains(QStringLiteral("datax.dat")), qPrintable(st.zprava));
    // The reason is named, and the old file did stay.
    QVERIFY2(st.zprava.contains(QStringLiteral("překročil")), qPrintable(st.zprava));
    QVERIFY2(st.zprava.contains(QStringLiteral("předchozí obsah zůstal")), qPrintable(st.zprava));
    QCOMPARE(zkouska::obsah(datax()), puvodni);
    // The part written before the failure must not stay behind as a temporary file.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList {QStringLiteral("datax.dat")});
}

void TestNacteniUlozeni::saveIntoMissingDirectoryFails()
{
    RecordStore s;
    // Loading from a folder that does not exist still gives a usable store; only the save fails.
    s.nacti(dir_->path() + QStringLiteral("/neni"), dnes, volby());
    s.pracovni = zaznamDne("01.01.2020");
    QVERIFY(s.vlozNovy());
    const Status st = s.uloz();
    QVERIFY(!st.ok);
    QVERIFY2(st.zprava.contains(QStringLiteral("složka neexistuje")), qPrintable(st.zprava));
    QVERIFY2(!st.zprava.contains(QStringLiteral("předchozí obsah")), qPrintable(st.zprava));  // there was none
    if (geteuid() != 0) {  // a read-only directory stops only users without root's rights
        RecordStore r;
        r.nacti(dir_->path(), dnes, volby());
        r.pracovni = zaznamDne("01.01.2020");
        QVERIFY(r.vlozNovy());
        QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!r.uloz().ok);
        // The folder needs its write permission back, or its contents could not be deleted at the
        // end of the test.
        QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void TestNacteniUlozeni::unreadableFileIsNeverOverwritten()
{
    QVERIFY(QDir().mkdir(datax()));  // a directory where the file should be cannot be read
    RecordStore s;
    const ZpravaNacteni z = s.nacti(dir_->path(), dnes, volby());
    // The failed load still leaves the one placeholder record, so the program can go on, but the
    // store remembers the failure and refuses to save over the name.
    QVERIFY(!z.status.ok);
    QCOMPARE(s.pocetZaznamu(), 1);
    QVERIFY(!s.uloz().ok);
    QVERIFY(QFileInfo(datax()).isDir());
}

void TestNacteniUlozeni::placeholderGivesPlaceToFirstEntry_data()
{
    QTest::addColumn<bool>("prazdnySoubor");
    QTest::newRow("no datax.dat") << false;
    QTest::newRow("empty datax.dat") << true;
}

void TestNacteniUlozeni::placeholderGivesPlaceToFirstEntry()
{
    QFETCH(bool, prazdnySoubor);
    // An empty file holds no record, so it has to behave like a missing one.
    if (prazdnySoubor)
        zapis(datax(), {});
    RecordStore s;
    s.nacti(dir_->path(), dnes, volby());
    QVERIFY(s.jenZastupny());
    QVERIFY(s.uloz());
    // uloz succeeds without writing: a missing file is not created, and an empty one stays empty.
    QCOMPARE(QFile::exists(datax()), prazdnySoubor);  // the placeholder day is never written
    QCOMPARE(zkouska::obsah(datax()).size(), 0);

    // An entry goes in three steps: pripravNovy prepares the working copy, the fields are filled
    // in, and ulozZadany inserts and saves it.
    s.pripravNovy();
    s.pracovni.datum.setBytes("15.12.2026");
    s.pracovni.pozorovatel.setBytes("Alfa");
    QVERIFY(s.ulozZadany(Rezim::Novy, {}));
    QVERIFY(!s.jenZastupny());
    // Nothing was loaded, so the closing backup leaves an older backup file as it is.
    zapis(dir_->path() + QStringLiteral("/datax-zaloha.dat"), "older backup");
    QVERIFY(s.ulozZalohu());
    QCOMPARE(zkouska::obsah(dir_->path() + QStringLiteral("/datax-zaloha.dat")), QByteArray("older backup"));
    // The entry took the placeholder's place instead of standing beside it, so the store still has
    // one record.
    QCOMPARE(datumy(s), QStringList {"15.12.2026/Alfa"});
    QCOMPARE(s.aktualni, 1);
    const QByteArray soubor = zkouska::obsah(datax());
    QCOMPARE(soubor.size(), velikostZaznamu);
    QCOMPARE(zkouska::datumZaznamu(soubor, 1), QByteArray("15.12.2026"));

    // The second entry is added beside the first.
    s.pripravNovy();
    s.pracovni.datum.setBytes("16.12.2026");
    QVERIFY(s.ulozZadany(Rezim::Novy, {}));
    QCOMPARE(zkouska::obsah(datax()).size(), 2 * velikostZaznamu);
}

void TestNacteniUlozeni::recordsAfterEmptyDateKeptInSideFile()
{
    const QByteArray puvodni = zkouska::bajty({zaznamDne("01.01.2020"), zaznamDne("02.01.2020"), zaznamDne(""),
                                               zaznamDne(""), zaznamDne("07.01.2020"), zaznamDne("08.01.2020")});
    zapis(datax(), puvodni);
    zapis(dir_->path() + QStringLiteral("/datax-puvodni.dat"), "older copy");  // never replaced
    RecordStore s;
    const ZpravaNacteni z = s.nacti(dir_->path(), dnes, volby());
    // Records 3 and 4 have no date. The first of them ends the data, and the two dated ones after
    // it are what a save would lose.
    QCOMPARE(z.prvniPrazdne, 3);
    QCOMPARE(z.datovanychZaPrazdnym, 2);
    QCOMPARE(z.prvniDatumZaPrazdnym, QStringLiteral("07.01.2020"));
    // The plain name is taken by the older copy, so the next free one gets the number 2.
    QCOMPARE(z.bocniKopie, QStringLiteral("datax-puvodni-2.dat"));
    const QString kopie = dir_->path() + u'/' + z.bocniKopie;
    QVERIFY(!QFile::exists(kopie));  // nothing is written at start

    s.pripravNovy();
    s.pracovni.datum.setBytes("03.01.2020");
    QVERIFY(s.ulozZadany(Rezim::Novy, {}));
    // The side file is the whole original file, not just the records cut off, and the first save
    // writes it.
    QCOMPARE(zkouska::obsah(kopie), puvodni);
    // Two records before the empty date and the new one make three.
    QCOMPARE(zkouska::obsah(datax()).size(), 3 * velikostZaznamu);
    QCOMPARE(zkouska::obsah(dir_->path() + QStringLiteral("/datax-puvodni.dat")), QByteArray("older copy"));

    // Once only: a later save leaves the copy of the file as it was at start.
    s.pripravNovy();
    s.pracovni.datum.setBytes("04.01.2020");
    QVERIFY(s.ulozZadany(Rezim::Novy, {}));
    QCOMPARE(zkouska::obsah(kopie), puvodni);
    // The older copy and the one made by the first save; the second save added no third.
    QCOMPARE(QDir(dir_->path()).entryList({QStringLiteral("datax-puvodni*")}).size(), 2);
}

void TestNacteniUlozeni::sideFileThatCannotBeWrittenStopsTheSave()
{
    const QByteArray puvodni = zkouska::bajty({zaznamDne(""), zaznamDne("07.01.2020")});
    zapis(datax(), puvodni);
    RecordStore s;
    const ZpravaNacteni z = s.nacti(dir_->path(), dnes, volby());
    QVERIFY(s.jenZastupny());  // the first record has no date
    // A folder under the side file's name keeps the copy from being written, also when the tests
    // run as root.
    QVERIFY(QDir(dir_->path()).mkdir(z.bocniKopie));
    s.pripravNovy();
    s.pracovni.datum.setBytes("03.01.2020");
    const Ulozeni u = s.ulozZadany(Rezim::Novy, {});
    // The entry is in the store's memory although the save failed, so the user's input is not
    // lost.
    QVERIFY(u.vlozeno);
    QCOMPARE(u.zpravy.size(), 1);
    QVERIFY2(u.zpravy[0].contains(z.bocniKopie), qPrintable(u.zpravy[0]));
    // Without the copy, the record of 7 January exists only in datax.dat, so that file must not be
    // replaced.
    QCOMPARE(zkouska::obsah(datax()), puvodni);
}

void TestNacteniUlozeni::hugeOrNonRegularFileRefused_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("sparse 30 GB file") << QStringLiteral("velky") << QStringLiteral("příliš velký");
    QTest::newRow("named pipe") << QStringLiteral("roura") << QStringLiteral("není obyčejný soubor");
}

void TestNacteniUlozeni::hugeOrNonRegularFileRefused()
{
    QFETCH(QString, druh);
    QFETCH(QString, zprava);
    // 30 GB is 30 * 2^30 bytes, more than an int holds, so the conversion comes before the shift.
    const qint64 velikost = qint64(30) << 30;
    QVERIFY(druh == QLatin1String("velky") ? zkouska::ridkySoubor(datax(), velikost) : zkouska::pojmenovanaRoura(datax()));
    RecordStore s;
    // Opening a pipe for reading normally waits for a writer, so the kind of file has to be found
    // out before it is opened.
    const ZpravaNacteni z = s.nacti(dir_->path(), dnes, volby());  // returns at once, allocates nothing
    QVERIFY(!z.status.ok);
    QVERIFY2(z.status.zprava.contains(zprava), qPrintable(z.status.zprava));
    QCOMPARE(s.pocetZaznamu(), 1);
    // No room may be reserved by the size of a refused file.
    QVERIFY(s.kapacita() <= RecordStore::rezerva);
    s.pracovni = zaznamDne("01.01.2020");
    QVERIFY(s.vlozNovy());
    QVERIFY(!s.uloz().ok);  // nothing is written over it
    // Only the size and kind are checked: reading 30 GB, or a pipe that nobody writes to, would
    // hold up the test.
    const QFileInfo info(datax());
    if (druh == QLatin1String("velky"))
        QCOMPARE(info.size(), velikost);
    else
        QVERIFY(!info.isFile() && info.exists());
    QVERIFY(QFile::remove(datax()));
}

void TestNacteniUlozeni::interruptedSaveLeavesTemporaryFileRemovedAtStart()
{
    zapis(datax(), zkouska::bajty({zaznamDne("01.01.2020")}));
    // Temporary files named as the writer names them, left by saves killed at the rename.
    QStringList zbytky;
    for (int i = 0; i < 2; ++i) {
        QTemporaryFile t(sablonaDocasneho(datax()));
        QVERIFY(t.open());
        // Without this the file would vanish when t goes out of scope at the end of the loop pass.
        t.setAutoRemove(false);
        QCOMPARE(t.write(zkouska::bajty(zkouska::denni(1, 3))), 3 * velikostZaznamu);
        zbytky << QFileInfo(t.fileName()).fileName();
    }
    // The random endings come in no order, and the lists compared below must have the same one.
    zbytky.sort();
    // Names that only look alike stay.
    const QStringList podobne = {QStringLiteral("datax.dat.backup"), QStringLiteral("datax.dat.ukladani-ab"),
                                 QStringLiteral("SoubASCI.dat.ukladani-AbCdEf"), QStringLiteral("xdatax.dat.ukladani-AbCdEf"),
                                 QStringLiteral("datax.dat.ukladani-AbCdEf.dat"), QStringLiteral("datax.dat.ukladani-AbC-Ef"),
                                 QStringLiteral("datax.dat.ukladani-ÁbCdEf"), QStringLiteral("datax.dat.ukladani-AbCdE")};
    for (const QString &jmeno : podobne)
        zapis(dir_->path() + u'/' + jmeno, "keep");

    RecordStore s;
    s.nacti(dir_->path(), dnes, volby());
    // Loading alone does not remove the files; this call does and returns their names.
    QCOMPARE(s.odstranZbytkyUkladani(), zbytky);
    // What remains is datax.dat and the eight names that only look alike.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 1 + podobne.size());
    QCOMPARE(zkouska::obsah(datax()), zkouska::bajty({zaznamDne("01.01.2020")}));
}

// Runs without an application object, so nothing tested here may need an event loop.
QTEST_APPLESS_MAIN(TestNacteniUlozeni)
#include "tst_nacteniulozeni.moc"
