/*
 * Checks the latitude tables per rotation and per year that pripravMotylek builds from a record
 * store. Tests of whole records make days with denMotylku and pridejSkupinu, store them through
 * zkouska::Ulozene and build the tables with motylek(). Smoothing and the equator case skip the
 * store and call prazdneTabulky, zapoctiSkupinu and dokonciTabulky, in that order. Rotation index
 * 1 is the first record's rotation, so a later one has the index rotace - rotace1 + 1.
 */
#include "../support/motylek.h"

#include "astro/motylek.h"
#include "astro/pruchod.h"
#include "data/zmenyzaznamu.h"

#include <QtTest>

#include <cstring>

using namespace astro;
using zkouska::denMotylku;
using zkouska::pridejSkupinu;

namespace {

// The first day from d on whose L0 lies in [od, do_).
QDate denSL0(QDate d, double od, double do_)
{
    // L0 falls by about 13° a day, more than the 10° windows asked for below, so a rotation can
    // step over the window; the search then goes on into the next ones.
    while (true) {
        const double L0 = efemeridy(d, 1200).L0;
        // The interval is half open and must not cross 0: with od 350 and do_ 10 no L0 would pass
        // both tests and no day would be found.
        if (L0 >= od && L0 < do_)
            return d;
        d = d.addDays(1);
    }
}

bool stejne(const SirkaRotace &a, const SirkaRotace &b)
{
    return a.sumN == b.sumN && a.sumS == b.sumS && a.countN == b.countN && a.countS == b.countS && a.maxN == b.maxN &&
           a.minN == b.minN && a.minS == b.minS && a.maxS == b.maxS;
}

void porovnejTabulky(const Motylek &a, const Motylek &b)
{
    // QCOMPARE and QVERIFY2 leave just this helper when they fail, so the calling test goes on,
    // though it is marked as failed. The equal kmax has to be settled first, because a.kmax bounds
    // the loop over both tables.
    QCOMPARE(a.rotace1, b.rotace1);
    QCOMPARE(a.kmax, b.kmax);
    for (int k = -1; k <= a.kmax + 1; ++k)
        QVERIFY2(stejne(a.sirkyRotaci(k), b.sirkyRotaci(k)), qPrintable(QString::number(k)));
}

// The tables as the run builds them, on the shared pass over the store.
Motylek motylek(const data::RecordStore &store)
{
    return pripravMotylek(store, polohyVsech(store));
}

} // namespace

class TestMotylek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void latitudeInTwoStepsIsTheConversionsOwn();
    void meansAndExtremesPerRotationAndYear();
    void groupRotationNearZeroLongitude_data();
    void groupRotationNearZeroLongitude();
    void groupPastZeroGoesToTheNextRotation();
    void smoothing_data();
    void smoothing();
    void equatorCountsSouth();
    void recordsAndGroupsLeftOut_data();
    void recordsAndGroupsLeftOut();
    void tablesSizedToTheData();
    void rebuiltWithTheRecordsNotAddedOnto();
};

void TestMotylek::latitudeInTwoStepsIsTheConversionsOwn()
{
    for (const QDate d : {QDate(2014, 3, 6), QDate(2014, 9, 8), QDate(1990, 12, 24)}) {
        const Orientace o(efemeridy(d, 930));
        for (int vzd = 0; vzd <= 1250; vzd += 25)
            for (int uhel = 0; uhel < 3600; uhel += 45) {
                // QCOMPARE on doubles forgives a tiny relative difference; the memcmp checks
                // further down do not, and they also tell 0 from -0.
                const double b = sirkaZeSinu(sinusSirky(vzd, uhel, o));
                const Helio h = polarnahelio(vzd, uhel, o);
                QCOMPARE(b, h.bhel);
                // The longitude and the sine in one step, the same to the last bit.
                const DelkaASinus d = delkaASinus(vzd, uhel, o);
                QVERIFY(std::memcmp(&d.lhel, &h.lhel, sizeof d.lhel) == 0);
                const double s = sinusSirky(vzd, uhel, o);
                QVERIFY(std::memcmp(&d.sinus, &s, sizeof s) == 0);
            }
    }
}

void TestMotylek::meansAndExtremesPerRotationAndYear()
{
    // Three days of one rotation: two northern groups, one southern, a northern one later.
    const QDate d = denSL0(QDate(2014, 3, 1), 200, 210);
    // Two days take L0 from 200..210 down to about 174..184, far from 0, so both records stay in
    // one rotation; the comparison of rotace below makes sure of it.
    data::TZaznam a = denMotylku(d), b = denMotylku(d.addDays(2));
    const data::TSkupina s1 = pridejSkupinu(a, 12, efemeridy(d, 1200).L0);
    const data::TSkupina s2 = pridejSkupinu(a, -20, efemeridy(d, 1200).L0 + 10);
    const data::TSkupina s3 = pridejSkupinu(b, 25, efemeridy(d.addDays(2), 1200).L0 - 5);
    QCOMPARE(a.rotace, b.rotace);
    const zkouska::Ulozene u({a, b});
    const Motylek m = motylek(u.store);

    // A group is stored in whole units of angle and distance, so it need not lie exactly at 12,
    // -20 or 25. The expected values are therefore those of the stored positions.
    const double b1 = zkouska::poloha(a, s1).bhel, b2 = zkouska::poloha(a, s2).bhel, b3 = zkouska::poloha(b, s3).bhel;
    QCOMPARE(m.rotace1, int(a.rotace));
    QCOMPARE(m.kmax, 1);
    QCOMPARE(m.prvniDatum, d);
    const SirkaRotace r = m.sirkyRotaci(1);
    QCOMPARE(r.countN, 2);
    QCOMPARE(r.countS, 1);
    // In finished tables sumN holds the mean, not the sum: latitudes near 12 and 25 give about
    // 18.5.
    QCOMPARE(r.sumN, (float(b1) + float(b3)) / 2);
    QCOMPARE(r.sumS, float(b2));
    // The extremes of a rotation are whole tenths of a degree, so a latitude near 25 is kept as
    // about 250 and one near -20 as about -200. Those of the year further down are plain degrees
    // in float.
    QCOMPARE(int(r.maxN), data::zaokrouhli(10 * b3));
    QCOMPARE(int(r.minN), data::zaokrouhli(10 * b1));
    QCOMPARE(int(r.minS), data::zaokrouhli(10 * b2));
    QCOMPARE(int(r.maxS), data::zaokrouhli(10 * b2));
    const SirkaRoku rok = m.sirkyRoku(1);
    QCOMPARE(rok.maxN, float(b3));
    QCOMPARE(rok.minN, float(b1));
    QCOMPARE(rok.minS, float(b2));
    QCOMPARE(rok.maxS, float(b2));
    // Entries without groups have their unused extremes at 0.
    QCOMPARE(int(m.sirkyRotaci(0).minN), 0);
    QCOMPARE(int(m.sirkyRotaci(2).maxS), 0);
    QCOMPARE(m.sirkyRoku(2).minN, 0.f);
}

void TestMotylek::groupRotationNearZeroLongitude_data()
{
    QTest::addColumn<double>("Lhel");
    QTest::addColumn<double>("L0");
    QTest::addColumn<int>("k");
    // L0 runs down from 360 to 0 within a rotation. With L0 at 30 a group at 300 is reached after
    // the wrap, so it counts to rotation 11; with L0 at 300 a group at 60 was passed before the
    // last wrap, in rotation 9.
    QTest::newRow("Lhel 300, L0 30: next") << 300.0 << 30.0 << 11;
    QTest::newRow("Lhel 60, L0 300: previous") << 60.0 << 300.0 << 9;
    QTest::newRow("Lhel 300, L0 120") << 300.0 << 120.0 << 10;
    QTest::newRow("Lhel 60, L0 200") << 60.0 << 200.0 << 10;
    QTest::newRow("Lhel 270 is not past it") << 270.0 << 30.0 << 10;
    QTest::newRow("L0 90 is not near 0") << 300.0 << 90.0 << 10;
    QTest::newRow("Lhel 90, L0 300") << 90.0 << 300.0 << 10;
}

void TestMotylek::groupRotationNearZeroLongitude()
{
    QFETCH(double, Lhel);
    QFETCH(double, L0);
    QFETCH(int, k);
    QCOMPARE(rotaceSkupiny(10, Lhel, L0), k);
}

void TestMotylek::groupPastZeroGoesToTheNextRotation()
{
    // L0 about 30: a group 70° east of the central meridian has Lhel about 320.
    const QDate d = denSL0(QDate(2015, 5, 1), 25, 35);
    data::TZaznam z = denMotylku(d);
    const data::TSkupina s = pridejSkupinu(z, 15, 320);
    QVERIFY(zkouska::poloha(z, s).Lhel > 270);
    // A second day without groups, more than one rotation of about 27 days later, stretches kmax
    // to at least 2, so that entry 2 is inside the tables.
    data::TZaznam dalsi = denMotylku(d.addDays(30));
    const zkouska::Ulozene u({z, dalsi});
    const Motylek m = motylek(u.store);
    QCOMPARE(m.sirkyRotaci(1).countN, 0);
    QCOMPARE(m.sirkyRotaci(2).countN, 1);
}

void TestMotylek::smoothing_data()
{
    QTest::addColumn<int>("kmax");
    QTest::addColumn<float>("k3");
    // With kmax 6 the value at 3 is the mean of entries 1 to 5, (1 + 2 + 3 + 4 + 5) / 5 = 3.
    // Smoothing starts at 3 and ends at kmax - 3, so kmax 5 leaves nothing to smooth.
    QTest::newRow("means 1..5") << 6 << 3.0f;
    QTest::newRow("kmax 5: nothing smoothed") << 5 << 0.0f;
}

void TestMotylek::smoothing()
{
    QFETCH(int, kmax);
    QFETCH(float, k3);
    Motylek m = prazdneTabulky(2300, kmax, QDate(2020, 1, 1), 2020);
    for (int k = 1; k <= 5; ++k) {
        zapoctiSkupinu(m, k, 1, k);
        zapoctiSkupinu(m, k, 1, -2.0 * k);
    }
    dokonciTabulky(m);
    QCOMPARE(m.vyhlazeneSirky(3).sever, k3);
    QCOMPARE(m.vyhlazeneSirky(3).jih, -2 * k3);
    // The first two and the last three entries stay at 0. With kmax 5, kmax - 2 is 3, which was
    // checked above.
    for (int k : {1, 2, kmax - 2, kmax - 1, kmax})
        if (k != 3)
            QCOMPARE(m.vyhlazeneSirky(k).sever, 0.0f);
}

void TestMotylek::equatorCountsSouth()
{
    Motylek m = prazdneTabulky(2300, 1, QDate(2020, 1, 1), 2020);
    zapoctiSkupinu(m, 1, 1, 0.0);
    dokonciTabulky(m);
    QCOMPARE(m.sirkyRotaci(1).countN, 0);
    // minS is 0 for a group on the equator and for an entry without groups alike; the count tells
    // them apart.
    QCOMPARE(m.sirkyRotaci(1).countS, 1);
    QCOMPARE(int(m.sirkyRotaci(1).minS), 0);
    QCOMPARE(m.sirkyRoku(1).minS, 0.0f);
}

void TestMotylek::recordsAndGroupsLeftOut_data()
{
    QTest::addColumn<int>("vada");
    QTest::newRow("special record") << 0;
    QTest::newRow("group of the north, position unknown") << 1;
    QTest::newRow("group of the south, position unknown") << 2;
    QTest::newRow("distance beyond the limb") << 3;
    QTest::newRow("unreadable date") << 4;
    QTest::newRow("rotation 0 first") << 5;
    // The first and last records set rotace1 and kmax, so a rotation of 0 at either end would give
    // tables of the wrong size if it were not passed over.
    QTest::newRow("rotation 0 last") << 6;
    QTest::newRow("rotation past the last record's") << 7;
}

// The tables of a store with a bad record or group are those of the store without it.
void TestMotylek::recordsAndGroupsLeftOut()
{
    QFETCH(int, vada);
    const QDate d(2016, 7, 3);
    data::TZaznam prvni = denMotylku(d), druhy = denMotylku(d.addDays(40));
    pridejSkupinu(prvni, 10, efemeridy(d, 1200).L0);
    pridejSkupinu(druhy, -14, efemeridy(d.addDays(40), 1200).L0 + 20);
    const zkouska::Ulozene cista({prvni, druhy});
    const Motylek ocekavane = motylek(cista.store);

    data::TZaznam zly = denMotylku(d.addDays(20));
    // s refers into zly, so the switch can damage the record through it. The vector took its
    // copies before, which is why the damaged zly is put in again after the switch.
    data::TSkupina &s = pridejSkupinu(zly, 30, efemeridy(d.addDays(20), 1200).L0);
    std::vector<data::TZaznam> zaznamy {prvni, zly, druhy};
    switch (vada) {
    case 0:
        zly.zvlastni.setBytes(data::znackaZvlastni());
        break;
    case 1:
        s.uhel = data::uhelSever;
        s.vzd = data::vzdPolokoule;
        break;
    case 2:
        s.uhel = data::uhelJih;
        s.vzd = data::vzdPolokoule;
        break;
    case 3:
        s.vzd = 1300;
        break;
    case 4:
        zly.datum.setBytes("32.13.2016");
        break;
    case 5:
        zly.rotace = 0;
        zaznamy = {zly, prvni, druhy};
        break;
    case 6:
        zly.rotace = 0;
        zaznamy = {prvni, druhy, zly};
        break;
    case 7:
        zly.rotace = quint16(druhy.rotace + 5);
        break;
    }
    if (vada != 5 && vada != 6)
        zaznamy[1] = zly;
    else
        zaznamy[vada == 5 ? 0 : 2] = zly;
    const zkouska::Ulozene u(zaznamy);
    porovnejTabulky(motylek(u.store), ocekavane);
}

void TestMotylek::tablesSizedToTheData()
{
    // 60 years of rotations between the two records, far beyond 600 and 1300 rotations of room.
    data::TZaznam a = denMotylku(QDate(1960, 1, 10)), b = denMotylku(QDate(2040, 1, 10));
    pridejSkupinu(b, 5, efemeridy(QDate(2040, 1, 10), 1200).L0);
    const zkouska::Ulozene u({a, b});
    const Motylek m = motylek(u.store);
    // From 1960 to 2040 there are some 1070 rotations of 27.3 days. The first record has no group
    // but still sets where the tables start.
    QCOMPARE(m.kmax, b.rotace - a.rotace + 1);
    QVERIFY(m.kmax > 1000);
    QCOMPARE(int(m.rotace.size()), m.kmax + 3);
    QCOMPARE(m.sirkyRotaci(m.kmax).countN, 1);
    QCOMPARE(m.pocetRoku(), 81);
    QCOMPARE(m.sirkyRotaci(m.kmax + 2).countN, 0);
    QCOMPARE(m.sirkyRotaci(-5).countN, 0);
}

void TestMotylek::rebuiltWithTheRecordsNotAddedOnto()
{
    const QDate d(2018, 2, 1);
    data::TZaznam z = denMotylku(d);
    pridejSkupinu(z, 10, efemeridy(d, 1200).L0);
    zkouska::Ulozene u({z});
    data::ZmenyZaznamu zmeny(u.store);
    zmeny.pridejTabulku<Motylek>(&motylek);
    QCOMPARE(zmeny.tabulka<Motylek>()->sirkyRotaci(1).countN, 1);
    // Nothing has changed since the first build. A table added onto would now count the group
    // twice and give 2.
    zmeny.oznam();
    QCOMPARE(zmeny.tabulka<Motylek>()->sirkyRotaci(1).countN, 1);
    porovnejTabulky(*zmeny.tabulka<Motylek>(), motylek(u.store));

    pridejSkupinu(u.store.zaznam(1), -8, efemeridy(d, 1200).L0 + 3);
    zmeny.oznam();
    QCOMPARE(zmeny.tabulka<Motylek>()->sirkyRotaci(1).countN, 1);
    QCOMPARE(zmeny.tabulka<Motylek>()->sirkyRotaci(1).countS, 1);
}

QTEST_GUILESS_MAIN(TestMotylek)
#include "tst_motylek.moc"
