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
        if (k % 13 == 0)
            z.datum.setBytes(k % 2 ? "31.02.2024" : "x");
        z.cas = quint16(g.bounded(2400));
        z.pocskupin.raw = quint8(k % 29 == 0 ? 200 : g.bounded(12));
        for (int s = 1; s <= data::maxSlotu; ++s) {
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
