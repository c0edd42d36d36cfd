/*
 * Checks that the shared pass over the store, polohyVsech, gives the same days and group positions
 * as a calculation record by record, and that dnyVsech followed by doplnPolohy gives them for
 * chosen records. The records are made with a random generator of fixed seed, so each run sees the
 * same data, and are written to a file and loaded again before the comparison.
 */
#include "../support/datovysoubor.h"

#include "astro/pruchod.h"

#include <QtTest>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstring>

using namespace astro;

class TestPruchod : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsRecordByRecord_data();
    void sameAsRecordByRecord();
};

void TestPruchod::sameAsRecordByRecord_data()
{
    QTest::addColumn<int>("pocet");
    QTest::newRow("one thread") << 40;
    QTest::newRow("spread over the cores") << 7000;
}

// Every record's day and every group's position come out bit for bit as efemeridyZaznamu and
// polarnahelio give them record by record, in store order; unreadable dates give nothing and
// take no positions, whatever their group counts.
void TestPruchod::sameAsRecordByRecord()
{
    QFETCH(int, pocet);
    QRandomGenerator g(3);
    std::vector<data::TZaznam> zaznamy;
    for (int k = 1; k <= pocet; ++k) {
        data::TZaznam z = zkouska::denni(k);
        // Record 13 gets a day that does not exist and record 26 a text that is no date, and so on
        // in turn.
        if (k % 13 == 0)
            z.datum.setBytes(k % 2 ? "31.02.2024" : "x");
        z.cas = quint16(g.bounded(2400));
        // raw sets the count byte as a damaged file would hold it; 200 is read as 40. All slots
        // are filled below whatever the count, so positions taken past it would be noticed.
        z.pocskupin.raw = quint8(k % 29 == 0 ? 200 : g.bounded(12));
        for (int s = 1; s <= data::maxSlotu; ++s) {
            // Up to 1299, past the limb at 1250, where the calculated position is NaN.
            z.skupiny(s).vzd = quint16(g.bounded(1300));
            z.skupiny(s).uhel = quint16(g.bounded(3600));
        }
        zaznamy.push_back(z);
    }
    QTemporaryDir dir;
    QVERIFY(zkouska::zapis(dir.path() + QStringLiteral("/datax.dat"), zaznamy));
    data::RecordStore store;
    store.nacti(dir.path(), QDate(2026, 1, 1), {.zaloha = false});
    QCOMPARE(store.pocetZaznamu(), pocet);

    const PolohyVsech p = polohyVsech(store);
    QCOMPARE(int(p.dny.size()), pocet);
    // Days alone, then the positions of every third record: the same days and, of those
    // records, the same positions; the others have none.
    PolohyVsech vybrane = dnyVsech(store);
    QVERIFY(vybrane.helio.empty());
    // Record numbers start at 1, so there is one flag more than records and element 0 is unused;
    // dny is indexed from 0, hence the k - 1 below.
    std::vector<bool> sPolohami(size_t(pocet) + 1, false);
    for (int k = 1; k <= pocet; k += 3)
        sPolohami[size_t(k)] = true;
    doplnPolohy(vybrane, store, sPolohami);
    for (int k = 1; k <= pocet; ++k) {
        const auto &a = p.dny[size_t(k - 1)], &b = vybrane.dny[size_t(k - 1)];
        QCOMPARE(b.has_value(), a.has_value());
        if (!a)
            continue;
        QVERIFY(a->e.D == b->e.D && a->e.B0 == b->e.B0 && a->e.P == b->e.P && a->e.L0 == b->e.L0 &&
                a->e.rotaceC == b->e.rotaceC && a->datum == b->datum);
        const auto mam = p.skupiny(k), vyber = vybrane.skupiny(k);
        QCOMPARE(int(vyber.size()), sPolohami[size_t(k)] ? int(mam.size()) : 0);
        for (size_t s = 0; s < vyber.size(); ++s) {
            const Helio x = mam[s], y = vyber[s];
            // Bytes are compared because a NaN does not equal itself.
            QVERIFY(std::memcmp(&x, &y, sizeof x) == 0);
        }
    }
    for (int k = 1; k <= pocet; ++k) {
        const data::TZaznam &z = store.zaznam(k);
        const auto den = denZaznamu(z);
        QCOMPARE(p.dny[size_t(k - 1)].has_value(), den.has_value());
        const auto skupiny = p.skupiny(k);
        if (!den) {
            QVERIFY(skupiny.empty());
            continue;
        }
        QCOMPARE(p.dny[size_t(k - 1)]->datum, den->datum);
        const Efemeridy &e = p.dny[size_t(k - 1)]->e;
        QVERIFY(e.D == den->e.D && e.B0 == den->e.B0 && e.P == den->e.P && e.L0 == den->e.L0);
        QCOMPARE(e.rotaceC, den->e.rotaceC);
        QCOMPARE(int(skupiny.size()), int(z.pocskupin));
        for (int s = 1; s <= z.pocskupin; ++s) {
            const Helio h = polarnahelio(z.skupiny(s).vzd, z.skupiny(s).uhel, den->e);
            const Helio ulozena = skupiny[size_t(s - 1)];
            QVERIFY(std::memcmp(&ulozena, &h, sizeof h) == 0);  // NaN beyond the limb too
        }
    }
}

QTEST_GUILESS_MAIN(TestPruchod)
#include "tst_pruchod.moc"
