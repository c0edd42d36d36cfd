/*
 * Tests the record store's edits against a datax.dat in a temporary directory. A test usually
 * writes the file, loads it with nacti, runs an edit and compares the order in memory, the current
 * record and the bytes on disk. uprav puts six kinds of edit behind one call, so that the
 * data-driven tests can hold them to common rules on saving, notices and undo. Records are
 * numbered from 1, and datumy shows them as "date/observer" texts, while vPameti gives their bytes
 * for comparison with the file.
 */
#include "zaznamydne.h"

#include "data/recordstore.h"
#include "data/zmenyzaznamu.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace data;
using namespace zaznamydne;

namespace {

// Every record's day number is that of its date text as it stands now.
bool dnyOdpovidaji(const RecordStore &s)
{
    for (int k = 1; k <= s.pocetZaznamu(); ++k) {
        // A record whose date cannot be read must have bezData, so a number left over from an
        // earlier text or an earlier order is found as well.
        const auto d = ctiDatum(s.zaznam(k).datum.bytes());
        if (s.den(k) != (d ? qint32(d->toJulianDay()) : bezData))
            return false;
    }
    return true;
}

// The store's edits, as the program's writers make them.
enum class Uprava { Vlozeni, Nahrazeni, Pole, Davka, Necitelne, Smazani };

// The calls are made for a store with records of 1, 2 and 3 January 2020: two of them address
// record 2 and the batch replaces record 3. Vlozeni and Necitelne do not use ukladani, so a data
// row for them has to name the mode their call really has.
Ulozeni uprav(RecordStore &s, Uprava uprava, Ukladani ukladani)
{
    switch (uprava) {
    case Uprava::Vlozeni:
        s.pracovni = zaznamDne("01.01.2019", "N");
        return s.ulozZadany(Rezim::Novy, {});
    case Uprava::Nahrazeni:
        return s.nahradZaznam(2, zaznamDne("02.01.2020", "N"), ukladani);
    case Uprava::Pole:
        // The function is given the record's number, so the three records get 901, 902 and 903 and
        // a mix-up between them would show.
        return s.prepisPole([](int k, TZaznam &z) { z.cas = quint16(900 + k); }, ukladani);
    case Uprava::Davka: {
        // The number in nahradit is the one the record has before the merge. The added record of
        // 2019 sorts to the front, so the replaced record 3 ends as number 4.
        Davka d;
        d.nahradit = {{3, zaznamDne("03.01.2020", "N")}};
        d.pridat = {zaznamDne("01.01.2019", "N")};
        return s.sluc(d, ukladani);
    }
    case Uprava::Necitelne:
        // opravNecitelnaData returns a count, so the result is put together here: a success if the
        // count is above zero, with no messages.
        return {s.opravNecitelnaData() > 0, {}};
    case Uprava::Smazani:
        return s.smaz(2, ukladani);
    }
    return {};
}

} // namespace

// addColumn and QFETCH need these types known to Qt's metatype system. The macro specialises a Qt
// template, so it has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(Uprava)
Q_DECLARE_METATYPE(data::Ukladani)

// The record store's edits: dates and the sort, entry, replacement, merge and removal, the
// notice after each, refused edits and "Zpět".
class TestUpravyZaznamu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void sortOrder_data();
    void sortOrder();
    void sortManyOutOfOrderIsStable();
    void sortRefusesUnreadableDate();
    void findByDateTakesFirst();
    void storeEnteredEarliestBecomesFirst();
    void storeCorrectionOfTwoSorts();
    void storeCopiesSummaryIntoStoredRecordOnly();
    void insertionBeyondCapacityRefused();
    void capacityGrowsKeepingRecords();
    void newRecordTakesStationOfRecordOne();
    void warningAfter198New();
    void dateParsing_data();
    void dateParsing();
    void dayNumberOfEveryUsualDate();
    void editSortsMarksSavesAndNotifiesOnce_data();
    void editSortsMarksSavesAndNotifiesOnce();
    void editWhoseSaveFailsKeepsTheFileAndSaysWhy_data();
    void editWhoseSaveFailsKeepsTheFileAndSaysWhy();
    void refusedEditChangesNothing_data();
    void refusedEditChangesNothing();
    void removedRecordKeptAndUndoRestoresTheBytes_data();
    void removedRecordKeptAndUndoRestoresTheBytes();

private:
    // init replaces it before each test function and each data row, and the old directory is
    // deleted with the old object. No datax.dat is therefore carried from one case to the next.
    std::unique_ptr<QTemporaryDir> dir_;
    QString datax() const { return dir_->path() + QStringLiteral("/datax.dat"); }
    // A fixed day handed to nacti, so that the results do not depend on when the tests run.
    const QDate dnes {2026, 12, 31};
};

void TestUpravyZaznamu::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestUpravyZaznamu::sortOrder_data()
{
    QTest::addColumn<QStringList>("vstup");
    QTest::addColumn<QStringList>("poradi");
    QTest::newRow("two are sorted") << QStringList {"02.01.2020/A", "01.01.2020/B"}
                                    << QStringList {"01.01.2020/B", "02.01.2020/A"};
    // As text the order would be 01.02.2019, 02.01.2020, 15.06.2019; by the calendar June 2019
    // comes before January 2020.
    QTest::newRow("calendar not text") << QStringList {"02.01.2020/A", "01.02.2019/B", "15.06.2019/C"}
                                       << QStringList {"01.02.2019/B", "15.06.2019/C", "02.01.2020/A"};
    QTest::newRow("equal dates keep order")
        << QStringList {"03.01.2020/A", "02.01.2020/B", "03.01.2020/C", "02.01.2020/D", "01.01.2020/E"}
        << QStringList {"01.01.2020/E", "02.01.2020/B", "02.01.2020/D", "03.01.2020/A", "03.01.2020/C"};
    // The last record, E of 5 January, has to pass D of 9 January and stop behind B and C, which
    // have its own date.
    QTest::newRow("moved back after its equals")
        << QStringList {"01.01.2020/A", "05.01.2020/B", "05.01.2020/C", "09.01.2020/D", "05.01.2020/E"}
        << QStringList {"01.01.2020/A", "05.01.2020/B", "05.01.2020/C", "05.01.2020/E", "09.01.2020/D"};
    // "1.1.2020" and "01.01.2020" are the same day in different spelling: they count as equal,
    // keep their order, and their texts are not rewritten.
    QTest::newRow("sorted stays") << QStringList {"1.1.2020/A", "01.01.2020/B", "02.01.2020/C"}
                                  << QStringList {"1.1.2020/A", "01.01.2020/B", "02.01.2020/C"};
}

void TestUpravyZaznamu::sortOrder()
{
    QFETCH(QStringList, vstup);
    QFETCH(QStringList, poradi);
    std::vector<TZaznam> zaznamy;
    for (const QString &v : vstup) {
        const QStringList c = v.split(u'/');
        zaznamy.push_back(zaznamDne(c[0].toLatin1(), c[1].toLatin1()));
    }
    zapis(datax(), zkouska::bajty(zaznamy));
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    // Zero means sorted; otherwise the result is the number of a record whose date cannot be read.
    QCOMPARE(s.seraditdata(), 0);
    QCOMPARE(datumy(s), poradi);
    QVERIFY(dnyOdpovidaji(s));
}

void TestUpravyZaznamu::sortManyOutOfOrderIsStable()
{
    // Enough records out of place to take the whole-array path; the result must still be
    // the stable order, records of one date in their old order.
    std::vector<TZaznam> zaznamy;
    std::vector<std::pair<QDate, QString>> ocekavane;
    for (int i = 0; i < 60; ++i) {
        // 37 leaves 4 when divided by 11, so the offsets run 0, 4, 8, 1, 5 and so on through
        // eleven days, and each day gets five or six records spread over the whole input.
        const QDate d = QDate(2020, 1, 1).addDays((i * 37) % 11);
        // The observer holds the input position, which later tells records of one day apart.
        const QByteArray kdo = QByteArray::number(i);
        zaznamy.push_back(zaznamDne(d.toString("dd.MM.yyyy").toLatin1(), kdo));
        ocekavane.emplace_back(d, QString::fromLatin1(kdo));
    }
    // Only the dates are compared. Comparing whole pairs would order equal days by the text of the
    // number, with "13" before "2", and the expected order would no longer be the input order.
    std::stable_sort(ocekavane.begin(), ocekavane.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    zapis(datax(), zkouska::bajty(zaznamy));
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    QCOMPARE(s.seraditdata(), 0);
    for (int k = 1; k <= 60; ++k)
        QCOMPARE(s.zaznam(k).pozorovatel.text(), ocekavane[size_t(k - 1)].second);
    QVERIFY(dnyOdpovidaji(s));
}

void TestUpravyZaznamu::sortRefusesUnreadableDate()
{
    // Records 1 and 3 are out of order, so a sort that went ahead in spite of record 2 would show
    // in the comparison below.
    zapis(datax(), zkouska::bajty({zaznamDne("03.01.2020"), zaznamDne("32.13.2024"), zaznamDne("01.01.2020")}));
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    const QStringList pred = datumy(s);
    QCOMPARE(s.seraditdata(), 2);
    QCOMPARE(datumy(s), pred);
}

void TestUpravyZaznamu::findByDateTakesFirst()
{
    zapis(datax(), zkouska::bajty({zaznamDne("01.01.2020", "A"), zaznamDne("02.01.2020", "B"),
                              zaznamDne("02.01.2020", "C")}));
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    // The search takes its date from the working record. Records 2 and 3 both have it, and the
    // lower number is returned.
    QCOMPARE(s.najdiPodleData(), 2);  // the working record is a copy of record 3
    s.pracovni.datum.setBytes("2.1.2020");  // same day, other text: byte comparison
    // Zero means that nothing was found, as record numbers start at 1.
    QCOMPARE(s.najdiPodleData(), 0);
}

void TestUpravyZaznamu::storeEnteredEarliestBecomesFirst()
{
    std::vector<TZaznam> zaznamy;
    for (int d = 10; d < 20; ++d)
        zaznamy.push_back(zaznamDne(QStringLiteral("%1.03.2020").arg(d).toLatin1()));
    zapis(datax(), zkouska::bajty(zaznamy));
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    s.pripravNovy();
    s.pracovni.datum.setBytes("01.01.2019");
    s.pracovni.pozorovatel.setBytes("Nový");
    bool efemeridy = false;
    // The first function is called with the record being stored. The second is left empty here,
    // and the entry must succeed without it.
    const Vypocty v {[&](TZaznam &) { efemeridy = true; }, {}};
    QVERIFY(s.ulozZadany(Rezim::Novy, v));
    QVERIFY(efemeridy);
    QCOMPARE(s.pocetZaznamu(), 11);
    // The selection follows the new record to the place where the sort puts it.
    QCOMPARE(s.aktualni, 1);
    QCOMPARE(s.zaznam(1).datum.text(), QStringLiteral("01.01.2019"));
    // The mark is still set although the file has just been written; saving after an edit does not
    // clear it.
    QVERIFY(s.zmenaDat());
    QCOMPARE(zkouska::obsah(datax()).size(), 11 * velikostZaznamu);
    // A record begins with its date as a length byte, 0x0A for ten characters, and then the text.
    // The literal is in two parts because the hexadecimal escape would otherwise take the digits
    // 01 as its own.
    QCOMPARE(zkouska::obsah(datax()).mid(0, 11), QByteArray("\x0A" "01.01.2019"));
}

void TestUpravyZaznamu::storeCorrectionOfTwoSorts()
{
    // Two records entered in reverse date order come into order at the next stored entry.
    zapis(datax(), zkouska::bajty({zaznamDne("05.01.2020", "A"), zaznamDne("01.01.2020", "B")}));
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    s.vyberZaznam(1);
    // The value marks the corrected record, so that it can be recognised after the sort has moved
    // it from place 1 to place 2.
    s.pracovni.q = 7;
    QVERIFY(s.ulozZadany(Rezim::Oprava, {}));
    QCOMPARE(datumy(s), (QStringList {"01.01.2020/B", "05.01.2020/A"}));
    QCOMPARE(int(s.zaznam(2).q), 7);
    QCOMPARE(s.aktualni, 2);  // the corrected record stays current
    QCOMPARE(zkouska::datumZaznamu(zkouska::obsah(datax()), 1), QByteArray("01.01.2020"));
}

void TestUpravyZaznamu::storeCopiesSummaryIntoStoredRecordOnly()
{
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    s.pripravNovy();
    s.pracovni.datum.setBytes("01.06.2021");
    s.pracovni.cas = 705;
    s.pracovni.gc = 2; s.pracovni.fc = 3; s.pracovni.rc = 23; s.pracovni.fpole = 4;
    s.pracovni.pp = 1; s.pracovni.obr = 2; s.pracovni.q = 3;
    // A value that must survive in the working record: the computed summary, with 1 in this field,
    // may go only to the stored one.
    s.pracovni.souhrn.sever.g = 99;
    // The function returns a summary without the time and the other single values. The stored
    // summary has them all the same, since they are copied from the record, and the 5 put into
    // nula here must come out as 0.
    const Vypocty v {{}, [](const TZaznam &) {
                         TSouhrn h {};
                         h.sever.g = 1;
                         h.nula = 5;
                         return h;
                     }};
    QVERIFY(s.ulozZadany(Rezim::Novy, v));
    const TZaznam &z = s.zaznam(s.aktualni);
    QCOMPARE(z.datum.text(), QStringLiteral("01.06.2021"));
    QCOMPARE(int(z.souhrn.sever.g), 1);
    QCOMPARE(int(z.souhrn.cas), 705);
    QCOMPARE(int(z.souhrn.gc), 2); QCOMPARE(int(z.souhrn.fc), 3);
    QCOMPARE(int(z.souhrn.rc), 23); QCOMPARE(int(z.souhrn.fpole), 4);
    QCOMPARE(int(z.souhrn.pp), 1); QCOMPARE(int(z.souhrn.obr), 2); QCOMPARE(int(z.souhrn.q), 3);
    QCOMPARE(int(z.souhrn.nula), 0);
    QCOMPARE(int(s.pracovni.souhrn.sever.g), 99);
}

void TestUpravyZaznamu::insertionBeyondCapacityRefused()
{
    zapis(datax(), zkouska::bajty({zaznamDne("01.01.2020")}));
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    // One record is loaded, so kapacita() - 1 insertions fill the store exactly.
    for (int i = 1; i < s.kapacita(); ++i)
        QVERIFY(s.vlozNovy());
    QCOMPARE(s.pocetZaznamu(), s.kapacita());
    const Status st = s.vlozNovy();
    QVERIFY(!st.ok);
    QVERIFY(!st.zprava.isEmpty());
    QCOMPARE(s.pocetZaznamu(), s.kapacita());
    s.pripravNovy();
    s.pracovni.datum.setBytes("01.01.2000");
    // ulozZadany has to refuse a full store as vlozNovy does, even for a date that would sort to
    // the front.
    QVERIFY(!s.ulozZadany(Rezim::Novy, {}).vlozeno);
    QCOMPARE(zkouska::obsah(datax()).size(), velikostZaznamu);  // nothing written
}

void TestUpravyZaznamu::capacityGrowsKeepingRecords()
{
    zapis(datax(), zkouska::bajty({zaznamDne("01.01.2024"), zaznamDne("02.01.2024", "B")}));
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    s.zvetsiKapacitu(100);  // smaller: nothing changes
    QCOMPARE(s.kapacita(), 2002);
    s.zvetsiKapacitu(5000);
    QCOMPARE(s.kapacita(), 5000);
    QCOMPARE(datumy(s), (QStringList {"01.01.2024/A", "02.01.2024/B"}));
    // Two records are loaded, so 4998 insertions reach the new capacity and the next one must
    // fail.
    for (int i = s.pocetZaznamu(); i < 5000; ++i)
        QVERIFY(s.vlozNovy());
    QVERIFY(!s.vlozNovy());
    // The inserted records repeat the working record, which after loading is a copy of the last
    // one, B.
    QCOMPARE(s.zaznam(5000).pozorovatel.text(), QStringLiteral("B"));
}

void TestUpravyZaznamu::newRecordTakesStationOfRecordOne()
{
    std::vector<TZaznam> zaznamy = {zaznamDne("01.01.2020"), zaznamDne("02.01.2020")};
    zaznamy[0].stanice.setBytes("Brno");
    zaznamy[1].stanice.setBytes("Praha");
    zapis(datax(), zkouska::bajty(zaznamy));
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    s.pripravNovy();
    // The working record came from record 2 with Praha, so Brno can only have been taken from
    // record 1.
    QCOMPARE(s.pracovni.stanice.text(), QStringLiteral("Brno"));
    QCOMPARE(int(s.pracovni.cas), 1200);
    QCOMPARE(s.pracovni.skupiny(40).typ.text(), QStringLiteral("***"));

    // With a single record in the store, the station already in the working record is kept: Zlín
    // stays, although record 1 has Praha.
    RecordStore jeden;
    zapis(datax(), zkouska::bajty({zaznamy[1]}));
    jeden.nacti(dir_->path(), dnes);
    jeden.pracovni.stanice.setText(u"Zlín");
    jeden.pripravNovy();
    QCOMPARE(jeden.pracovni.stanice.text(), QStringLiteral("Zlín"));
}

void TestUpravyZaznamu::warningAfter198New()
{
    zapis(datax(), zkouska::bajty({zaznamDne("01.01.2020")}));
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    for (int i = 0; i < 198; ++i) {
        // Checked before each insertion, so the warning must be absent with 0 to 197 new records
        // and appear with the 198th.
        QVERIFY(!s.mnohoNovych());
        s.vlozNovy();
    }
    QVERIFY(s.mnohoNovych());
}

void TestUpravyZaznamu::dateParsing_data()
{
    QTest::addColumn<QByteArray>("text");
    // An invalid QDate is the expected value for a text that must be refused.
    QTest::addColumn<QDate>("datum");
    QTest::newRow("full") << QByteArray("23.12.2026") << QDate(2026, 12, 23);
    QTest::newRow("short parts") << QByteArray("1.2.2000") << QDate(2000, 2, 1);
    QTest::newRow("leap day") << QByteArray("29.02.2024") << QDate(2024, 2, 29);
    QTest::newRow("no leap day") << QByteArray("29.02.2023") << QDate();
    QTest::newRow("month 13") << QByteArray("32.13.2024") << QDate();
    QTest::newRow("letters") << QByteArray("ab.cd.efgh") << QDate();
    QTest::newRow("two parts") << QByteArray("01.2020") << QDate();
    QTest::newRow("empty") << QByteArray() << QDate();
    QTest::newRow("blanks around") << QByteArray(" 5.06.2001\t") << QDate(2001, 6, 5);
    QTest::newRow("day 0") << QByteArray("00.01.2000") << QDate();
    // Years 1 to 9999 are accepted; this row and the next ones test both ends of that range from
    // inside and outside.
    QTest::newRow("year 0") << QByteArray("01.01.0000") << QDate();
    QTest::newRow("year 1") << QByteArray("1.1.1") << QDate(1, 1, 1);
    QTest::newRow("last year") << QByteArray("31.12.9999") << QDate(9999, 12, 31);
    QTest::newRow("five digits") << QByteArray("01.01.10000") << QDate();
    QTest::newRow("century not leap") << QByteArray("29.02.1900") << QDate();
    QTest::newRow("400 years leap") << QByteArray("29.02.2000") << QDate(2000, 2, 29);
    QTest::newRow("sign") << QByteArray("01.01.-200") << QDate();
}

// The date and the day number every pass compares read the same text alike.
void TestUpravyZaznamu::dateParsing()
{
    QFETCH(QByteArray, text);
    QFETCH(QDate, datum);
    const auto d = ctiDatum(text);
    QCOMPARE(d.value_or(QDate()), datum);
    QCOMPARE(denData(text), datum.isValid() ? qint32(datum.toJulianDay()) : bezData);
    // Turning the day number back into a date must give the same day, and bezData must give no
    // date.
    QCOMPARE(datumDne(denData(text)).value_or(QDate()), datum);
}

// The usual spelling dd.mm.yyyy is read without a QDate: every day of the years around the
// ends of the range and the leap rules' turns, and the day after each month's last, give what
// QDate gives.
void TestUpravyZaznamu::dayNumberOfEveryUsualDate()
{
    for (QDate d(1, 1, 1); d.isValid() && d.year() <= 9999; d = d.addDays(1)) {
        // Jumps over the years in between: the loop covers 1 to 4, 1582 to 1584, 1896 to 1904,
        // 1996 to 2104 and 9996 to 9999. That takes in 1900 and 2100, which have no leap day, and
        // 2000, which has one.
        if (const int r = d.year(); r == 5 || r == 1585 || r == 1905 || r == 2105)
            d = QDate(r == 5 ? 1582 : r == 1585 ? 1896 : r == 1905 ? 1996 : 9996, 1, 1);
        const QByteArray text = d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
        if (denData(text) != d.toJulianDay())
            QFAIL(text.constData());
        // After the last day of a shorter month the next day number is tried in the same month:
        // 28.02.1900 gives 29.02.1900 and 30.04.1900 gives 31.04.1900, and both must be refused.
        if (d.addDays(1).month() != d.month() && d.day() < 31) {
            const QByteArray dalsi = QByteArray::number(d.day() + 1).rightJustified(2, '0') + text.mid(2);
            if (denData(dalsi) != bezData)
                QFAIL(dalsi.constData());
        }
    }
}

void TestUpravyZaznamu::editSortsMarksSavesAndNotifiesOnce_data()
{
    QTest::addColumn<Uprava>("uprava");
    QTest::addColumn<Ukladani>("ukladani");
    QTest::addColumn<QStringList>("ocekavane");
    // The number of the current record after the edit; record 2 is selected before it.
    QTest::addColumn<int>("aktualni");
    const QStringList puvodni = {"01.01.2020/A", "02.01.2020/A", "03.01.2020/A"};
    const QStringList vlozeny = QStringList {"01.01.2019/N"} + puvodni;
    for (const Ukladani u : {Ukladani::Hned, Ukladani::Pozdeji}) {
        const char *rezim = u == Ukladani::Hned ? "saved at once" : "saved later";
        QTest::addRow("replace one, %s", rezim) << Uprava::Nahrazeni << u
                                               << QStringList {"01.01.2020/A", "02.01.2020/N", "03.01.2020/A"} << 2;
        QTest::addRow("fields of all, %s", rezim) << Uprava::Pole << u << puvodni << 2;
        QTest::addRow("batch, %s", rezim) << Uprava::Davka << u
                                         << QStringList {"01.01.2019/N", "01.01.2020/A", "02.01.2020/A", "03.01.2020/N"} << 4;
        // The record of 3 January moves up into the freed place 2 and becomes the current one.
        QTest::addRow("remove one, %s", rezim) << Uprava::Smazani << u << QStringList {"01.01.2020/A", "03.01.2020/A"} << 2;
    }
    QTest::newRow("entered record") << Uprava::Vlozeni << Ukladani::Hned << vlozeny << 1;
    // The unreadable record is put in as number 2, so the selected record is itself removed; the
    // selection then ends on the last of the three that stay.
    QTest::newRow("unreadable date removed") << Uprava::Necitelne << Ukladani::Pozdeji << puvodni << 3;
}

// Every edit: the records changed and sorted, the working copy the current record, the store
// marked, the file written only in the mode that saves, and one notice that comes after all
// of it.
void TestUpravyZaznamu::editSortsMarksSavesAndNotifiesOnce()
{
    QFETCH(Uprava, uprava);
    QFETCH(Ukladani, ukladani);
    QFETCH(QStringList, ocekavane);
    QFETCH(int, aktualni);
    std::vector<TZaznam> zaznamy = {zaznamDne("01.01.2020"), zaznamDne("02.01.2020"), zaznamDne("03.01.2020")};
    if (uprava == Uprava::Necitelne)
        zaznamy.insert(zaznamy.begin() + 1, zaznamDne("32.13.2020"));
    const QByteArray puvodni = zkouska::bajty(zaznamy);
    zapis(datax(), puvodni);
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    s.vyberZaznam(2);
    // Created after the loading and the selection, so that the count covers the edit alone.
    ZmenyZaznamu zmeny(s);
    int oznameni = 0;
    // The checks run inside the notice, so they fail if it comes before the sort, the mark or the
    // save. A failed QCOMPARE is recorded but returns only from this lambda, and the test goes on.
    QObject::connect(&zmeny, &ZmenyZaznamu::zmeneno, [&] {
        ++oznameni;
        QCOMPARE(datumy(s), ocekavane);
        QVERIFY(s.zmenaDat());
        QCOMPARE(zkouska::obsah(datax()), ukladani == Ukladani::Hned ? vPameti(s) : puvodni);
    });

    const Ulozeni u = uprav(s, uprava, ukladani);
    QVERIFY(u);
    QCOMPARE(oznameni, 1);
    QCOMPARE(datumy(s), ocekavane);
    QCOMPARE(s.aktualni, aktualni);
    // The entry form keeps its own working record; every other edit selects a stored one.
    if (uprava != Uprava::Vlozeni)
        QCOMPARE(std::memcmp(&s.pracovni, &s.zaznam(aktualni), sizeof s.pracovni), 0);
    QVERIFY(s.zmenaDat());
    QCOMPARE(zkouska::obsah(datax()), ukladani == Ukladani::Hned ? vPameti(s) : puvodni);
    if (uprava == Uprava::Pole)
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(int(s.zaznam(k).cas), 900 + k);
    QVERIFY(dnyOdpovidaji(s));
}

void TestUpravyZaznamu::editWhoseSaveFailsKeepsTheFileAndSaysWhy_data()
{
    QTest::addColumn<Uprava>("uprava");
    QTest::newRow("entered record") << Uprava::Vlozeni;
    QTest::newRow("replace one") << Uprava::Nahrazeni;
    QTest::newRow("fields of all") << Uprava::Pole;
    QTest::newRow("batch") << Uprava::Davka;
}

// The file stays as it was and the message names it and the reason; the edit is kept in
// memory, marked, so that a later save (the closing one) still writes it, and the windows hear
// of it.
void TestUpravyZaznamu::editWhoseSaveFailsKeepsTheFileAndSaysWhy()
{
    QFETCH(Uprava, uprava);
    const QByteArray puvodni = zkouska::bajty({zaznamDne("01.01.2020"), zaznamDne("02.01.2020"), zaznamDne("03.01.2020")});
    zapis(datax(), puvodni);
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    s.vyberZaznam(2);
    ZmenyZaznamu zmeny(s);
    int oznameni = 0;
    QObject::connect(&zmeny, &ZmenyZaznamu::zmeneno, [&] { ++oznameni; });

    // As on a full disk: no file of more than one record can be written.
    rlimit puvodniLimit {};
    getrlimit(RLIMIT_FSIZE, &puvodniLimit);
    rlimit maly = puvodniLimit;
    // One record still fits, but the two or more that these edits save do not. Only the soft limit
    // is lowered, so the process may raise it again afterwards.
    maly.rlim_cur = velikostZaznamu;
    // By default this signal ends the process. When it is ignored, the write beyond the limit
    // fails with an error that the store can report.
    const auto puvodniSignal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &maly);
    const Ulozeni u = uprav(s, uprava, Ukladani::Hned);
    // Restored before the first check, because a failed QVERIFY leaves the function at once and
    // the limit would stay in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &puvodniLimit);
    std::signal(SIGXFSZ, puvodniSignal);

    // The edit counts as made even though its save failed; a refused edit has vlozeno false
    // instead.
    QVERIFY(u.vlozeno);
    QCOMPARE(u.zpravy.size(), 1);
    QVERIFY2(u.zpravy[0].contains(QStringLiteral("datax.dat")) && u.zpravy[0].contains(QStringLiteral("překročil")),
             qPrintable(u.zpravy[0]));
    QCOMPARE(zkouska::obsah(datax()), puvodni);
    QVERIFY(s.zmenaDat());
    QCOMPARE(oznameni, 1);
    QVERIFY(s.uloz());
    QCOMPARE(zkouska::obsah(datax()), vPameti(s));
}

void TestUpravyZaznamu::refusedEditChangesNothing_data()
{
    // pripad selects the branch in the test body, and zprava is the beginning of the expected
    // message.
    QTest::addColumn<int>("pripad");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("batch beyond the capacity") << 0 << QStringLiteral("Záznamy nelze přidat");
    QTest::newRow("replace a record not there") << 1 << QStringLiteral("Záznam 4 není v datech.");
    QTest::newRow("correction without a selection") << 2 << QStringLiteral("Není vybrán žádný záznam k opravě.");
    QTest::newRow("entry beyond the capacity") << 3 << QStringLiteral("Záznam nelze přidat");
    QTest::newRow("removal without its safety copy") << 4 << QStringLiteral("Soubor datax-smazane.dat nemá celé záznamy");
}

void TestUpravyZaznamu::refusedEditChangesNothing()
{
    QFETCH(int, pripad);
    QFETCH(QString, zprava);
    const QByteArray puvodni = zkouska::bajty({zaznamDne("01.01.2020"), zaznamDne("02.01.2020"), zaznamDne("03.01.2020")});
    zapis(datax(), puvodni);
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    s.vyberZaznam(2);
    // Zero stands for no selection.
    if (pripad == 2)
        s.aktualni = 0;
    while (pripad == 3 && s.pocetZaznamu() < s.kapacita()) {
        s.pracovni = zaznamDne("04.01.2020");
        QVERIFY(s.vlozNovy());
    }
    // Taken after the store has been filled for case 3, so the preparation is not counted as a
    // change. vlozNovy alone does not set the mark either, as the check of zmenaDat below
    // requires.
    const QByteArray vPametiPred = vPameti(s);
    const int aktualniPred = s.aktualni;
    ZmenyZaznamu zmeny(s);
    int oznameni = 0;
    QObject::connect(&zmeny, &ZmenyZaznamu::zmeneno, [&] { ++oznameni; });

    Ulozeni u;
    if (pripad == 0) {
        Davka d;
        // One record more than there are free places. The batch must be refused as a whole, not
        // filled up to the capacity.
        d.pridat.assign(size_t(s.kapacita() - s.pocetZaznamu() + 1), zaznamDne("01.01.2019"));
        u = s.sluc(d, Ukladani::Hned);
    } else if (pripad == 1) {
        u = s.nahradZaznam(4, zaznamDne("04.01.2020"), Ukladani::Hned);
    } else if (pripad == 4) {
        // These eleven bytes are not a whole number of records, so nothing can be appended to the
        // file, and the removal must stop before the store or datax.dat changes.
        zapis(dir_->filePath(QStringLiteral("datax-smazane.dat")), "not records");
        u = s.smaz(2, Ukladani::Hned);
    } else {
        s.pracovni = zaznamDne("05.01.2020");
        u = s.ulozZadany(pripad == 2 ? Rezim::Oprava : Rezim::Novy, {});
    }
    QVERIFY(!u.vlozeno);
    QCOMPARE(u.zpravy.size(), 1);
    QVERIFY2(u.zpravy[0].startsWith(zprava), qPrintable(u.zpravy[0]));
    QCOMPARE(vPameti(s), vPametiPred);
    QCOMPARE(s.aktualni, aktualniPred);
    QVERIFY(!s.zmenaDat());
    QCOMPARE(oznameni, 0);
    QCOMPARE(zkouska::obsah(datax()), puvodni);
}

void TestUpravyZaznamu::removedRecordKeptAndUndoRestoresTheBytes_data()
{
    QTest::addColumn<Uprava>("uprava");
    QTest::addColumn<bool>("lzeVratit");
    QTest::newRow("entry") << Uprava::Vlozeni << true;
    QTest::newRow("correction or measurement") << Uprava::Nahrazeni << true;
    QTest::newRow("removal") << Uprava::Smazani << true;
    QTest::newRow("key P's rewrite of fields") << Uprava::Pole << false;
    QTest::newRow("merge") << Uprava::Davka << false;
}

// A removal appends the record to datax-smazane.dat before datax.dat is saved; "Zpět" after an
// entry, a correction or a removal gives datax.dat its previous bytes exactly, once.
void TestUpravyZaznamu::removedRecordKeptAndUndoRestoresTheBytes()
{
    QFETCH(Uprava, uprava);
    QFETCH(bool, lzeVratit);
    const std::vector<TZaznam> zaznamy = {zaznamDne("01.01.2020"), zaznamDne("02.01.2020", "B"), zaznamDne("03.01.2020")};
    zapis(datax(), zkouska::bajty(zaznamy));
    const QString smazane = dir_->filePath(QStringLiteral("datax-smazane.dat"));
    // With a record already in the file of removed ones, the test can tell appending from
    // overwriting.
    const QByteArray drivejsi = zkouska::bajty({zaznamDne("15.12.2019", "X")});
    zapis(smazane, drivejsi);
    RecordStore s;
    s.nacti(dir_->path(), dnes);
    QVERIFY(s.uloz());  // the file as the program keeps it
    const QByteArray puvodni = zkouska::obsah(datax());
    const QByteArray druhy = puvodni.mid(velikostZaznamu, velikostZaznamu);
    s.vyberZaznam(2);
    // Neither loading nor a save without an edit gives anything to take back.
    QVERIFY(!s.lzeVratit());
    QVERIFY(uprav(s, uprava, Ukladani::Hned));
    if (uprava == Uprava::Smazani) {
        QCOMPARE(zkouska::obsah(smazane), drivejsi + druhy);
        // The first record and everything from the third on: the file without its middle record.
        QCOMPARE(zkouska::obsah(datax()), puvodni.left(velikostZaznamu) + puvodni.mid(2 * velikostZaznamu));
    }
    QCOMPARE(s.lzeVratit(), lzeVratit);
    if (!lzeVratit) {
        QCOMPARE(s.vratZpet().zpravy, QStringList {QStringLiteral("Není co vrátit zpět.")});
        return;
    }
    // Makes sure the edit reached the file, or the comparison after the undo would prove nothing.
    QVERIFY(zkouska::obsah(datax()) != puvodni);
    ZmenyZaznamu zmeny(s);
    int oznameni = 0;
    QObject::connect(&zmeny, &ZmenyZaznamu::zmeneno, [&] { ++oznameni; });
    QVERIFY(dnyOdpovidaji(s));
    QVERIFY(s.vratZpet());
    QCOMPARE(oznameni, 1);
    QVERIFY(dnyOdpovidaji(s));
    QCOMPARE(zkouska::obsah(datax()), puvodni);
    QCOMPARE(vPameti(s), puvodni);
    // The undo also brings back the selection from before the edit, even where an entry had moved
    // it to record 1.
    QCOMPARE(s.aktualni, 2);
    QVERIFY(!s.lzeVratit());  // one level
}

// No application object is created; the signals here are delivered as direct calls within one
// thread and need no event loop.
QTEST_APPLESS_MAIN(TestUpravyZaznamu)
#include "tst_upravyzaznamu.moc"
