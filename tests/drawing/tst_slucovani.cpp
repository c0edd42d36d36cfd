/*
 * Checks how records from another data file are read and merged into a record store, without
 * opening a window. Sklad writes the given records to datax.dat in a temporary directory, reads
 * them back through the store and selects record 1, so each test starts from a loaded, unmodified
 * store. The merging tests then call the functions under test directly and compare the store's
 * dates, selection and changed flag. Successful merges must sort the records and select the last
 * one, while refused merges must leave the store as it was and give one message.
 */
#include "../support/datovysoubor.h"

#include "drawing/slucovani.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace drawing;

namespace {

// A fixed date passed to nacti(), so the results do not depend on the day the tests run.
const QDate dnes(2024, 6, 1);

// A store read from a datax.dat holding the given records.
struct Sklad {
    QTemporaryDir adresar;
    data::RecordStore store;

    explicit Sklad(const std::vector<data::TZaznam> &zaznamy)
    {
        QVERIFY(zkouska::zapis(adresar.filePath(QStringLiteral("datax.dat")), zaznamy));
        store.nacti(adresar.path(), dnes);
        store.vyberZaznam(1);
    }
    QStringList data() const
    {
        QStringList d;
        for (int k = 1; k <= store.pocetZaznamu(); ++k)
            d << store.zaznam(k).datum.text();
        return d;
    }
};

std::vector<data::TZaznam> dny(std::initializer_list<int> k)
{
    std::vector<data::TZaznam> v;
    for (const int d : k)
        v.push_back(zkouska::denni(d));
    return v;
}

QStringList textyDnu(std::initializer_list<int> k)
{
    // The expected texts go through the same record builder as the stored records, so both sides
    // of a comparison have the same date format.
    QStringList t;
    for (const data::TZaznam &z : dny(k))
        t << z.datum.text();
    return t;
}

// A facular field whose first vertex is at the given angle.
data::TFakule fakule(int stupne)
{
    // The braces zero the whole field, so the vertices not set here are the same in every field
    // built. Different angles give first vertices that tell the fields apart after a merge.
    data::TFakule f {};
    f.vrchol(1) = data::zakodujVrchol(stupne, 40);
    f.vrchol(2) = data::zakodujVrchol(stupne + 5, 45);
    return f;
}

} // namespace

class TestSlucovani : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingTheFile_data();
    void readingTheFile();
    void hugeOrNonRegularFileRefused_data();
    void hugeOrNonRegularFileRefused();
    void merging_data();
    void merging();
    void mergeBeyondTheCapacityChangesNothing();
    void mergeWithAnUnreadableDateChangesNothing();
    void facularMerge();
    void facularMergeOfTooManyNewDays();
    void duplicateDates();
};

void TestSlucovani::readingTheFile_data()
{
    QTest::addColumn<int>("pocet");
    QTest::addColumn<bool>("prijat");
    QTest::newRow("1999 records") << 1999 << true;
    QTest::newRow("2000 records") << 2000 << false;
}

void TestSlucovani::readingTheFile()
{
    QFETCH(int, pocet);
    QFETCH(bool, prijat);
    QTemporaryDir d;
    const QString cesta = d.filePath(QStringLiteral("jiny.dat"));
    QVERIFY(zkouska::zapis(cesta, zkouska::denni(1, pocet)));
    // The limit is inclusive: 1999 records pass and 2000 are refused. A refusal returns no records
    // at all, not the first 1999.
    const SouborZaznamu s = nactiZaznamy(cesta, nejvicePridanych);
    QCOMPARE(s.status.ok, prijat);
    QCOMPARE(int(s.zaznamy.size()), prijat ? pocet : 0);
    if (!prijat)
        QCOMPARE(s.status.zprava, zpravaMocZaznamu);
}

void TestSlucovani::hugeOrNonRegularFileRefused_data()
{
    QTest::addColumn<bool>("roura");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("sparse 30 GB file") << false << QStringLiteral("příliš velký");
    QTest::newRow("named pipe") << true << QStringLiteral("není obyčejný soubor");
}

// F12 reads any file without a limit on its records: the size is checked before anything
// is allocated, and a pipe is never opened.
void TestSlucovani::hugeOrNonRegularFileRefused()
{
    QFETCH(bool, roura);
    QFETCH(QString, zprava);
    QTemporaryDir d;
    const QString cesta = d.filePath(QStringLiteral("jiny.dat"));
    // The cast comes before the shift because 30 << 30 does not fit a 32-bit int. The result is 30
    // × 2^30 = 32212254720 bytes.
    QVERIFY(roura ? zkouska::pojmenovanaRoura(cesta) : zkouska::ridkySoubor(cesta, qint64(30) << 30));
    const SouborZaznamu s = nactiZaznamy(cesta, 0);
    QVERIFY(!s.status.ok);
    QVERIFY2(s.status.zprava.contains(zprava), qPrintable(s.status.zprava));
    QVERIFY(s.zaznamy.empty());
    QVERIFY(QFile::remove(cesta));
}

void TestSlucovani::merging_data()
{
    QTest::addColumn<std::vector<int>>("soubor");
    QTest::addColumn<bool>("vyloucit");
    QTest::addColumn<int>("shod");
    QTest::addColumn<QStringList>("vysledek");
    QTest::newRow("all dates present, excluded") << std::vector<int> {3, 1, 2} << true << 3 << textyDnu({1, 2, 3, 5});
    // With the matches kept, days 1 and 3 stand twice: four stored records and two from the file
    // give six.
    QTest::newRow("all dates present, kept")
        << std::vector<int> {3, 1} << false << 2 << textyDnu({1, 1, 2, 3, 3, 5});
    QTest::newRow("no matching dates") << std::vector<int> {9, 4} << false << 0 << textyDnu({1, 2, 3, 4, 5, 9});
    // Day 5 matches and is left out, so day 4 is the one record added.
    QTest::newRow("some matching, excluded") << std::vector<int> {4, 5} << true << 1 << textyDnu({1, 2, 3, 4, 5});
}

void TestSlucovani::merging()
{
    QFETCH(std::vector<int>, soubor);
    QFETCH(bool, vyloucit);
    QFETCH(int, shod);
    QFETCH(QStringList, vysledek);
    // Out of order on purpose: the merge sorts whatever it finds.
    Sklad s(dny({1, 3, 2, 5}));
    // Both values are set so that the merge has something to replace: day 1 stays first after
    // sorting, yet its polomer must read 125 afterwards, and heliograficke must be cleared.
    s.store.zaznam(1).polomer = 1200;
    s.store.heliograficke = true;
    std::vector<data::TZaznam> zaznamy;
    for (const int d : soubor)
        zaznamy.push_back(zkouska::denni(d));
    const Shody shody = najdiShody(s.store, zaznamy);
    QCOMPARE(shody.pocet, shod);
    // A null pointer in place of the match list appends the file's records whole, including those
    // whose date is already stored.
    const data::Ulozeni u = pripojZaznamy(s.store, zaznamy, vyloucit ? &shody.shodne : nullptr);
    QVERIFY(u.vlozeno);
    QVERIFY(u.zpravy.isEmpty());
    QCOMPARE(s.data(), vysledek);
    QCOMPARE(int(s.store.zaznam(1).polomer), 125);
    QVERIFY(!s.store.heliograficke);
    QCOMPARE(s.store.aktualni, s.store.pocetZaznamu());
    QCOMPARE(s.store.pracovni.datum.text(), vysledek.last());
    QVERIFY(s.store.zmenaDat());
}

void TestSlucovani::mergeBeyondTheCapacityChangesNothing()
{
    Sklad s(dny({1, 2, 3}));
    const QStringList pred = s.data();
    // A successful merge selects the last record, so selecting the middle one shows that a refused
    // merge leaves the selection alone.
    s.store.vyberZaznam(2);
    // One record more than there is room for. With a capacity of 10 and 3 records stored this
    // would be 8.
    const int nevejde = s.store.kapacita() - s.store.pocetZaznamu() + 1;
    const data::Ulozeni u = pripojZaznamy(s.store, zkouska::denni(3000, nevejde), nullptr);
    QVERIFY(!u.vlozeno);
    QCOMPARE(u.zpravy.size(), 1);
    QCOMPARE(s.data(), pred);
    QCOMPARE(s.store.aktualni, 2);
    QVERIFY(!s.store.zmenaDat());
}

void TestSlucovani::mergeWithAnUnreadableDateChangesNothing()
{
    Sklad s(dny({1, 2}));
    // The valid day 7 comes before the impossible date, so a merge that appended records while
    // still checking them would leave day 7 behind.
    const data::Ulozeni u = pripojZaznamy(s.store, {zkouska::denni(7), zkouska::zaznam("31.02.2024")}, nullptr);
    QVERIFY(!u.vlozeno);
    QCOMPARE(u.zpravy.size(), 1);
    QVERIFY(u.zpravy.first().contains(QStringLiteral("31.02.2024")));
    QCOMPARE(s.data(), textyDnu({1, 2}));
}

void TestSlucovani::facularMerge()
{
    std::vector<data::TZaznam> store = dny({1, 2, 4});
    store[1].datum.setBytes("2.1.2024");  // the same day written without leading zeros
    store[1].zvlastni.setBytes("mraky");
    store[1].fakule(2) = fakule(100);
    store[1].pocfakuli = 2;
    Sklad s(store);

    // Day 3 is new and counts as added. Day 2 gains fields 1 and 3 and counts as changed. Day 1
    // brings no faculae and counts as neither.
    std::vector<data::TZaznam> soubor = dny({3, 2, 1});
    soubor[0].fakule(1) = fakule(10);
    soubor[0].pocfakuli = 1;
    soubor[1].fakule(1) = fakule(20);
    soubor[1].fakule(2) = fakule(100);  // the same as stored: left alone
    soubor[1].fakule(3) = fakule(30);
    soubor[1].pocfakuli = 3;
    const SlouceniFakuli v = slucFakule(s.store, soubor);
    QVERIFY(v.provedeno);
    QVERIFY(v.zpravy.isEmpty());
    QCOMPARE(v.pridano, 1);
    QCOMPARE(v.upraveno, 1);
    QCOMPARE(s.data(), textyDnu({1, 2, 3, 4}));
    const data::TZaznam &druhy = s.store.zaznam(2);
    QCOMPARE(quint16(druhy.fakule(1).vrchol(1)), quint16(fakule(20).vrchol(1)));
    QCOMPARE(quint16(druhy.fakule(2).vrchol(1)), quint16(fakule(100).vrchol(1)));
    QCOMPARE(quint16(druhy.fakule(3).vrchol(2)), quint16(fakule(30).vrchol(2)));
    QCOMPARE(int(druhy.pocfakuli), 3);
    // The text "mraky" does not survive the update of day 2.
    QVERIFY(druhy.zvlastni.isEmpty());
    QCOMPARE(int(s.store.zaznam(3).pocfakuli), 1);
    QCOMPARE(int(s.store.zaznam(1).pocfakuli), 0);
    QCOMPARE(s.store.aktualni, 4);
}

void TestSlucovani::facularMergeOfTooManyNewDays()
{
    Sklad s(dny({1}));
    const SlouceniFakuli v = slucFakule(s.store, zkouska::denni(2, nejviceNovychDnu + 1));
    QVERIFY(!v.provedeno);
    QCOMPARE(v.zpravy.size(), 1);
    QCOMPARE(s.store.pocetZaznamu(), 1);
    QVERIFY(!s.store.zmenaDat());
    // The refused call left the store untouched, so the same store can show that exactly
    // nejviceNovychDnu new days are accepted.
    QVERIFY(slucFakule(s.store, zkouska::denni(2, nejviceNovychDnu)).provedeno);
    QCOMPARE(s.store.pocetZaznamu(), 1 + nejviceNovychDnu);
}

void TestSlucovani::duplicateDates()
{
    Sklad s(dny({1, 2, 2, 3, 4, 4}));
    // The result holds record numbers counted from 1. Records 2 and 3 share day 2 and both are
    // listed.
    const std::vector<int> k = shodnaData(s.store);
    // The last record is never checked, though it repeats the fifth.
    QCOMPARE(k, (std::vector<int> {2, 3, 5}));
    QCOMPARE(zpravaShodnychDat(s.store.zaznam(2)), QStringLiteral("Shodné datumy !     02.01.2024"));
}

// No application object is created, as nothing here uses widgets or an event loop.
QTEST_APPLESS_MAIN(TestSlucovani)
#include "tst_slucovani.moc"
