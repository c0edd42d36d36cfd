#include "astro/vypocty.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace data;

namespace {

// A confirmed entry of 23 Dec 2026 07:05 with one Dkc group at the centre. Its rotace, l0
// and souhrn hold stale values, as a working record copied from another day does.
TZaznam zadanyZaznam(QByteArrayView datum)
{
    TZaznam z = prazdnyZaznam(QDate(2026, 12, 23));
    vycistiProNovy(z);
    z.datum.setBytes(datum);
    z.cas = 705;
    z.pozorovatel.setBytes("Novak");
    z.gc = 1;
    z.fc = 12;
    z.rc = 22;
    z.fpole = 4;
    z.pp = 2;
    z.obr = 3;
    z.q = 7;
    z.pocskupin = 1;
    TSkupina &s = z.skupiny(1);
    s.typ.setBytes("Dkc");
    s.pocet = 12;
    s.spen = 3;
    s.malych = 5;
    s.plocha = 200;
    z.rotace = 1234;
    z.l0 = 56;
    std::memset(&z.souhrn, 0xAB, sizeof z.souhrn);
    return z;
}

bool stejneBajty(const TSouhrn &a, const TSouhrn &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestVypocty : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storingFillsComputedFields();
    void unreadableDateKeepsEphemerisFields();
};

void TestVypocty::storingFillsComputedFields()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RecordStore store;
    store.nacti(dir.path(), QDate(2026, 12, 31));
    store.pracovni = zadanyZaznam("23.12.2026");
    const TSouhrn stary = store.pracovni.souhrn;

    QVERIFY(store.ulozZadany(Rezim::Novy, astro::vypoctyZaznamu()));

    // The working copy gets rotace and l0 but keeps its old block.
    QCOMPARE(int(store.pracovni.rotace), 2319);
    QCOMPARE(int(store.pracovni.l0), 276);
    QVERIFY(stejneBajty(store.pracovni.souhrn, stary));

    // The record as written to datax.dat.
    RecordStore znovu;
    znovu.nacti(dir.path(), QDate(2026, 12, 31));
    QCOMPARE(znovu.pocetZaznamu(), 1);  // the entry took the place of the placeholder
    znovu.pracovni.datum.setBytes("23.12.2026");
    const int k = znovu.najdiPodleData();
    QVERIFY(k > 0);
    const TZaznam &z = znovu.zaznam(k);
    QCOMPARE(int(z.rotace), 2319);
    QCOMPARE(int(z.l0), 276);
    // 23 Dec 2026 has B0 < 0: the centre is in the south.
    const TPolokoule &h = z.souhrn.jih;
    QCOMPARE(int(h.g), 1);
    QCOMPARE(int(h.f), 12);
    QCOMPARE(int(h.r), 22);
    QCOMPARE(int(h.cv), 55);
    QCOMPARE(int(h.sn), 35);
    QCOMPARE(int(h.rb), 216);
    QCOMPARE(int(h.plocha), 276);
    QCOMPARE(int(h.plochak), 138);
    QCOMPARE(int(z.souhrn.sever.g), 0);
    QCOMPARE(int(z.souhrn.cas), 705);
    QCOMPARE(int(z.souhrn.gc), 1);
    QCOMPARE(int(z.souhrn.fpole), 4);
    QCOMPARE(int(z.souhrn.q), 7);
    QCOMPARE(int(z.souhrn.nula), 0);
}

void TestVypocty::unreadableDateKeepsEphemerisFields()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RecordStore store;
    store.nacti(dir.path(), QDate(2026, 12, 31));
    store.pracovni = zadanyZaznam("32.13.2026");

    store.ulozZadany(Rezim::Novy, astro::vypoctyZaznamu());

    const TZaznam &z = store.zaznam(store.aktualni);
    QCOMPARE(QByteArray(z.datum.bytes().toByteArray()), QByteArray("32.13.2026"));
    QCOMPARE(int(z.rotace), 1234);
    QCOMPARE(int(z.l0), 56);
    // The indices do not depend on the date, only the hemisphere split does.
    QCOMPARE(int(z.souhrn.sever.g + z.souhrn.jih.g), 1);
    QCOMPARE(int(z.souhrn.sever.cv + z.souhrn.jih.cv), 55);
}

QTEST_APPLESS_MAIN(TestVypocty)
#include "tst_vypocty.moc"
