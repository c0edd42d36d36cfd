/*
 * Checks the area correction korekcePlochy and the daily indices that vypoctiIndexy sums for the
 * two hemispheres. zaznam turns a list of Skupina into a record, an ephemeris gives the tilt B0 of
 * the disk, and the results are read from sever and jih. Many groups are put at uhel 0 and vzd 0,
 * the disk centre, where the sign of B0 alone picks the hemisphere; severniStred supplies a day on
 * which that is the north. Later tests mix hemispheres, go past the limb and overflow the sums.
 */
#include "astro/indexy.h"

#include <QtTest>

#include <cstring>

using namespace astro;

namespace {

// Filled in by position in the test tables, so the order of the fields matters. zaznam cuts the
// numbers to the record's types: pocet and spen hold at most 255, the others 65535.
struct Skupina {
    QByteArray typ;
    int pocet = 0;
    int spen = 0;
    int malych = 0;
    int plocha = 0;
    int uhel = 0;
    int vzd = 0;
};

// Record slots count from 1, the list from 0. The record starts zeroed, so slots past the list
// stay empty.
data::TZaznam zaznam(const QList<Skupina> &skupiny)
{
    data::TZaznam z {};
    z.pocskupin = int(skupiny.size());
    for (int k = 1; k <= skupiny.size(); ++k) {
        const Skupina &s = skupiny[k - 1];
        data::TSkupina &g = z.skupiny(k);
        g.typ.setBytes(s.typ);
        g.pocet = quint8(s.pocet);
        g.spen = quint8(s.spen);
        g.malych = quint16(s.malych);
        g.plocha = quint16(s.plocha);
        g.uhel = quint16(s.uhel);
        g.vzd = quint16(s.vzd);
    }
    return z;
}

// Expected hemisphere values.
struct Polokoule {
    int g, f, r, cv, sn, rb, plocha, plochak;
};

// A day with B0 > 0, so the disk centre lies in the north.
Efemeridy severniStred()
{
    return astro::efemeridy(QDate(2024, 9, 7), 1200);
}

bool jeNulova(const data::TPolokoule &h)
{
    static const data::TPolokoule nula {};
    return std::memcmp(&h, &nula, sizeof h) == 0;
}

} // namespace

// Lets QTest carry both types as table columns; it must stand outside the namespaces and before
// their use in addColumn.
Q_DECLARE_METATYPE(Polokoule)
Q_DECLARE_METATYPE(Skupina)

class TestIndexy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void korekcePlochy_data();
    void korekcePlochy();
    void oneGroup_data();
    void oneGroup();
    void noGroupsGivesZeroBlock();
    void hemispheres_data();
    void hemispheres();
    void sumsOverGroups();
    void positionBeyondTheLimbStillCounts();
    void sumsWrapAtSixteenBits_data();
    void sumsWrapAtSixteenBits();
};

void TestIndexy::korekcePlochy_data()
{
    QTest::addColumn<int>("A");
    QTest::addColumn<int>("vzd");
    QTest::addColumn<int>("ocekavano");

    QTest::newRow("centre: half") << 276 << 0 << 138;
    // The 0.0001 lifts 138.5 just above the half.
    QTest::newRow("centre, odd area") << 277 << 0 << 139;
    // 625 is half of the limb's 1250: 50 / sqrt(1 − 0.4999²) = 57.7, rounded to 58.
    QTest::newRow("half radius") << 100 << 625 << 58;
    // 0.5 / sqrt(1 - 0.9999^2) = 35.356…: the 0.0001 keeps the limb finite.
    QTest::newRow("limb, factor 35.36") << 1000 << 1250 << 35356;
    QTest::newRow("no area") << 0 << 1250 << 0;
}

void TestIndexy::korekcePlochy()
{
    QFETCH(int, A);
    QFETCH(int, vzd);
    QFETCH(int, ocekavano);
    QCOMPARE(astro::korekcePlochy(A, vzd), ocekavano);
}

// Traced for Dkc: r = 10 × 1 + 12 = 22, sn = 5 + 10 × 3 = 35, rb = 12 × 18 = 216, plocha = 200 + 5
// × 15.3 = 276.5, kept as 276, and plochak is half of that at the centre. cv = 55 belongs to the
// whole type, while the factor of rb goes by the first letter.
void TestIndexy::oneGroup_data()
{
    QTest::addColumn<QByteArray>("typ");
    QTest::addColumn<int>("pocet");
    QTest::addColumn<int>("spen");
    QTest::addColumn<int>("malych");
    QTest::addColumn<int>("plocha");
    QTest::addColumn<Polokoule>("sever");

    // g, f, r, cv, sn, rb, plocha, plochak
    QTest::newRow("Dkc") << QByteArray("Dkc") << 12 << 3 << 5 << 200
                         << Polokoule {1, 12, 22, 55, 35, 216, 276, 138};
    QTest::newRow("lower-case type has no CV or RB weight")
        << QByteArray("dkc") << 12 << 3 << 5 << 200
        << Polokoule {1, 12, 22, 0, 35, 0, 276, 138};
    // With spen 0 sn is pocet, 4, not the 7 of malych. The area still takes the small spots: 10 +
    // 7 × 15.3 = 117.1.
    QTest::newRow("no penumbra: SN counts the spots") << QByteArray("Axx") << 4 << 0 << 7 << 10
                                                       << Polokoule {1, 4, 14, 1, 4, 16, 117, 59};
    QTest::newRow("empty slot type") << QByteArray("***") << 2 << 1 << 0 << 40
                                     << Polokoule {1, 2, 12, 0, 10, 0, 40, 20};
    // J has an rb factor, 3 × 37 = 111, but Jxx has no cv value.
    QTest::newRow("class J, not a table type") << QByteArray("Jxx") << 3 << 1 << 0 << 0
                                               << Polokoule {1, 3, 13, 0, 10, 111, 0, 0};
    QTest::newRow("class H") << QByteArray("Hsx") << 1 << 1 << 0 << 90
                             << Polokoule {1, 1, 11, 10, 10, 44, 90, 45};
    QTest::newRow("class G") << QByteArray("Gxx") << 2 << 0 << 0 << 0
                             << Polokoule {1, 2, 12, 0, 2, 100, 0, 0};
    // The letter D is enough for rb, 1 × 18, but cv needs all three letters.
    QTest::newRow("two-letter type") << QByteArray("Dk") << 1 << 0 << 0 << 0
                                     << Polokoule {1, 1, 11, 0, 1, 18, 0, 0};
}

void TestIndexy::oneGroup()
{
    QFETCH(QByteArray, typ);
    QFETCH(int, pocet);
    QFETCH(int, spen);
    QFETCH(int, malych);
    QFETCH(int, plocha);
    QFETCH(Polokoule, sever);

    const Efemeridy e = severniStred();
    QVERIFY(e.B0 > 0);
    const data::TSouhrn s = vypoctiIndexy(zaznam({{typ, pocet, spen, malych, plocha, 0, 0}}), e);
    QCOMPARE(int(s.sever.g), sever.g);
    QCOMPARE(int(s.sever.f), sever.f);
    QCOMPARE(int(s.sever.r), sever.r);
    QCOMPARE(int(s.sever.cv), sever.cv);
    QCOMPARE(int(s.sever.sn), sever.sn);
    QCOMPARE(int(s.sever.rb), sever.rb);
    QCOMPARE(int(s.sever.plocha), sever.plocha);
    QCOMPARE(int(s.sever.plochak), sever.plochak);
    QVERIFY(jeNulova(s.jih));
}

void TestIndexy::noGroupsGivesZeroBlock()
{
    data::TZaznam z = zaznam({});
    // Fields of the record that must not reach the result, which has to be zero to the last byte.
    z.cas = 705;
    z.gc = 3;
    z.pp = 2;
    // Slots past pocskupin are not read.
    z.skupiny(1).typ.setBytes("Fkc");
    z.skupiny(1).pocet = 50;
    const data::TSouhrn s = vypoctiIndexy(z, severniStred());
    static const data::TSouhrn nula {};
    QVERIFY(std::memcmp(&s, &nula, sizeof s) == 0);
}

void TestIndexy::hemispheres_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<int>("cas");
    QTest::addColumn<int>("uhel");
    QTest::addColumn<int>("vzd");
    QTest::addColumn<bool>("sever");

    const struct {
        const char *nazev;
        QDate datum;
        int cas;
    } dny[] = {
        {"1 Jan 2000", QDate(2000, 1, 1), 1200},
        {"15 Mar 2024", QDate(2024, 3, 15), 930},
        {"7 Sep 2024", QDate(2024, 9, 7), 1200},
        {"23 Dec 2026", QDate(2026, 12, 23), 705},
    };
    // These codes in place of a position fix the hemisphere whatever the tilt; the dates include
    // B0 of both signs.
    for (const auto &d : dny) {
        QTest::addRow("%s, hemisphere-only north", d.nazev)
            << d.datum << d.cas << data::uhelSever << data::vzdPolokoule << true;
        QTest::addRow("%s, hemisphere-only south", d.nazev)
            << d.datum << d.cas << data::uhelJih << data::vzdPolokoule << false;
    }
    // At the centre the latitude is B0.
    QTest::newRow("centre, B0 < 0") << QDate(2024, 3, 15) << 930 << 0 << 0 << false;
    QTest::newRow("centre, B0 > 0") << QDate(2024, 9, 7) << 1200 << 0 << 0 << true;
}

void TestIndexy::hemispheres()
{
    QFETCH(QDate, datum);
    QFETCH(int, cas);
    QFETCH(int, uhel);
    QFETCH(int, vzd);
    QFETCH(bool, sever);

    const data::TSouhrn s = vypoctiIndexy(zaznam({{"Cao", 3, 1, 0, 50, uhel, vzd}}),
                                          astro::efemeridy(datum, quint16(cas)));
    QCOMPARE(int(s.sever.g), sever ? 1 : 0);
    QCOMPARE(int(s.jih.g), sever ? 0 : 1);
}

void TestIndexy::sumsOverGroups()
{
    const QList<Skupina> skupiny = {
        {"Dkc", 12, 3, 5, 200, 0, 0},        // north (centre, B0 > 0)
        {"Cao", 4, 2, 0, 60, 300, 800},      // north
        {"Hsx", 1, 1, 0, 100, 1700, 900},    // south
        {"Axx", 1, 0, 0, 0, data::uhelJih, data::vzdPolokoule},
        {"Eki", 30, 8, 12, 700, 2000, 400},  // south
    };
    const data::TSouhrn s = vypoctiIndexy(zaznam(skupiny), severniStred());
    QCOMPARE(int(s.sever.g), 2);
    QCOMPARE(int(s.sever.f), 16);
    // 10 × 2 groups + 16 spots; the south below gives 10 × 3 + 32 = 62.
    QCOMPARE(int(s.sever.r), 36);
    QCOMPARE(int(s.sever.cv), 55 + 8);
    // 5 + 10 × 3 for Dkc and 0 + 10 × 2 for Cao.
    QCOMPARE(int(s.sever.sn), 35 + 20);
    QCOMPARE(int(s.sever.rb), 216 + 32);
    QCOMPARE(int(s.sever.plocha), 276 + 60);
    QCOMPARE(int(s.sever.plochak), 138 + 39);  // 30 / sqrt(1 - 0.6399²) = 39.04
    QCOMPARE(int(s.jih.g), 3);
    QCOMPARE(int(s.jih.f), 32);
    QCOMPARE(int(s.jih.r), 62);
    QCOMPARE(int(s.jih.cv), 10 + 1 + 47);
    QCOMPARE(int(s.jih.sn), 10 + 1 + 92);
    QCOMPARE(int(s.jih.rb), 44 + 4 + 750);
    QCOMPARE(int(s.jih.plocha), 100 + 0 + 884);  // 700 + 12 × 15.3 = 883.6
}

void TestIndexy::positionBeyondTheLimbStillCounts()
{
    // vzd above 1250 is refused by the entry form but may come from a foreign file.
    const data::TSouhrn s = vypoctiIndexy(zaznam({{"Dkc", 12, 3, 5, 200, 900, 2000}}),
                                          severniStred());
    // Both sides are added, as the hemisphere of such a position is left open; what matters is
    // that the group is counted once and its area is kept.
    QCOMPARE(int(s.sever.g + s.jih.g), 1);
    QCOMPARE(int(s.sever.f + s.jih.f), 12);
    QCOMPARE(int(s.sever.plocha + s.jih.plocha), 276);
}

// Large sums come out modulo 65536, and the expected values pin that down. pole names the field to
// compare.
void TestIndexy::sumsWrapAtSixteenBits_data()
{
    QTest::addColumn<Skupina>("skupina");
    QTest::addColumn<int>("pocetSkupin");
    QTest::addColumn<QByteArray>("pole");
    QTest::addColumn<int>("ocekavano");

    // 40 × 50 × 255 = 510000 = 7 × 65536 + 51248
    QTest::newRow("RB of 40 class G groups of 255 spots")
        << Skupina {"Gxx", 255, 0, 0, 0, 0, 0} << 40 << QByteArray("rb") << 51248;
    // 80000 = 65536 + 14464.
    QTest::newRow("area of two 40000 groups")
        << Skupina {"Dkc", 1, 0, 0, 40000, 0, 0} << 2 << QByteArray("plocha") << 14464;
    // 40 × 20000 = 800000 = 12 × 65536 + 13568
    QTest::newRow("corrected area at the centre")
        << Skupina {"Dkc", 1, 0, 0, 40000, 0, 0} << 40 << QByteArray("plochak") << 13568;
    // 2 × (60000 + 10 × 100) = 122000
    QTest::newRow("SN of many small spots")
        << Skupina {"Dkc", 200, 100, 60000, 0, 0, 0} << 2 << QByteArray("sn") << 122000 - 65536;
}

void TestIndexy::sumsWrapAtSixteenBits()
{
    QFETCH(Skupina, skupina);
    QFETCH(int, pocetSkupin);
    QFETCH(QByteArray, pole);
    QFETCH(int, ocekavano);

    const data::TSouhrn s = vypoctiIndexy(zaznam(QList<Skupina>(pocetSkupin, skupina)),
                                          severniStred());
    const data::TPolokoule &h = s.sever;
    // An unlisted name falls through to sn, so a new row for another field needs a branch here.
    const int hodnota = pole == "rb" ? h.rb : pole == "plocha" ? h.plocha
                      : pole == "plochak" ? h.plochak : h.sn;
    QCOMPARE(hodnota, ocekavano);
    QCOMPARE(int(h.g), pocetSkupin);
}

// No application object is made, since nothing here needs one. The .moc file has to follow because
// the class with Q_OBJECT is defined in this .cpp.
QTEST_APPLESS_MAIN(TestIndexy)
#include "tst_indexy.moc"
