/*
 * Checks what the results code derives from a list of records: days without spots, groups and
 * spots counted by band of longitude, and tables of asymmetry, as grids and as exported text.
 * Records are built in memory; for the bands sPolohami works back from a wanted longitude to the
 * angle and distance stored in a drawing, so the counting has to find the longitude again. Exports
 * are also compared with golden files in the directory named by HELVAREK_FIXTURES.
 */
#include "mesice.h"

#include "results/aktivita.h"

#include "astro/efemeridy.h"
#include "astro/prevody.h"
#include "astro/pruchod.h"

#include <QtTest>

using namespace results;
using mesice::den;
using V = std::vector<data::TZaznam>;

namespace {

Zaznamy span(const V &v)
{
    return Zaznamy(v.data(), v.size());
}

QByteArray datum(QDate d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
}

// A drawing whose groups lie at the given longitudes from the central
// meridian, at latitude 10°, placed on the drawing by heliopolarni.
data::TZaznam sPolohami(QDate d, std::initializer_list<std::pair<const char *, double>> skupiny)
{
    // den gets no groups here, so z.souhrn is computed for an empty drawing and is not brought up
    // to date by the groups added below.
    data::TZaznam z = den(datum(d).constData(), {}, {});
    const astro::Efemeridy e = astro::efemeridy(d, z.cas);
    int k = 0;
    for (const auto &[typ, l] : skupiny) {
        // A positive l lowers the heliographic longitude: with L0 = 10 and l = 45 the group goes
        // to 325. The added 360 keeps the argument of fmod positive when L0 is smaller than l.
        const astro::Polarni p = astro::heliopolarni(10, float(std::fmod(e.L0 - l + 360, 360)), 125, e);
        data::TSkupina &s = z.skupiny(++k);
        s.typ.setBytes(typ);
        // k has been raised already, so the groups get 2, 3, 4 spots in turn and can be told apart
        // in the tables.
        s.pocet = quint8(k + 1);
        // Stored in tenths of a degree from 0 up: an angle of -10 becomes 350 and is stored as
        // 3500.
        s.uhel = quint16(data::zaokrouhli(std::fmod(p.uhelPol + 360, 360) * 10));
        s.vzd = data::mmNaVzd(p.vzdPol, 125);
    }
    z.pocskupin = k;
    return z;
}

} // namespace

class TestAktivita : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spotlessDays();
    void bands_data();
    void bands();
    void classFilter_data();
    void classFilter();
    void positionsPerDrawing();
    void positionsMonthly();
    void positionExport();
    void positionsAsThePassGivesThem();
    void asymmetryGrid();
    void asymmetryExport();
};

// The 6000 days run without a gap from 1990 into June 2006, so 5 May 2003 is entered twice, by the
// loop and as a special record. Getting 6001 with that date last means that bezAktivity neither
// sorts nor drops duplicates. The record of 6 May adds nothing, because it has a group.
void TestAktivita::spotlessDays()
{
    V v;
    for (int i = 0; i < 6000; ++i)
        v.push_back(den(datum(QDate(1990, 1, 1).addDays(i)).constData(), {}, {}));
    data::TZaznam zvlastni = den("05.05.2003", {}, {});
    zvlastni.zvlastni.setBytes(data::znackaZvlastni());
    v.push_back(zvlastni);
    v.push_back(den("06.05.2003", {}, {{"Axx", 1, 0}}));
    const std::vector<QDate> d = bezAktivity(span(v));
    QCOMPARE(int(d.size()), 6001);  // more than the 5041 the old table held
    QCOMPARE(d.back(), QDate(2003, 5, 5));
}

// Bands are 30 degrees wide and numbered 0 to 5 from -90 to 90, so 45, between 30 and 60, falls in
// band 4. The borders tested belong to no band and give -1, as do values that are not finite.
void TestAktivita::bands_data()
{
    QTest::addColumn<double>("l");
    QTest::addColumn<int>("pasmo");
    QTest::newRow("-75") << -75.0 << 0;
    QTest::newRow("-45") << -45.0 << 1;
    QTest::newRow("-0.1") << -0.1 << 2;
    QTest::newRow("0") << 0.0 << -1;
    QTest::newRow("0.1") << 0.1 << 3;
    QTest::newRow("30 exactly") << 30.0 << -1;
    QTest::newRow("45") << 45.0 << 4;
    QTest::newRow("89.9") << 89.9 << 5;
    QTest::newRow("90") << 90.0 << -1;
    QTest::newRow("-90") << -90.0 << -1;
    QTest::newRow("not a number") << qQNaN() << -1;
    QTest::newRow("infinite") << qInf() << -1;
}

void TestAktivita::bands()
{
    QFETCH(double, l);
    QFETCH(int, pasmo);
    QCOMPARE(pasmoDelky(l), pasmo);
}

void TestAktivita::classFilter_data()
{
    QTest::addColumn<QString>("filtr");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<bool>("vybrana");
    QTest::newRow("all") << "vše" << "Axx" << true;
    QTest::newRow("D") << "D" << "Dkc" << true;
    QTest::newRow("D, not E") << "D" << "Eki" << false;
    QTest::newRow("h means H") << "h" << "Hsx" << true;
    QTest::newRow("h, not a") << "h" << "axx" << false;
    QTest::newRow("empty type") << "D" << "" << false;
}

void TestAktivita::classFilter()
{
    QFETCH(QString, filtr);
    QFETCH(QString, typ);
    QFETCH(bool, vybrana);
    data::TSkupina s {};
    s.typ.setText(typ);
    QCOMPARE(tridaVybrana(s, filtr), vybrana);
}

void TestAktivita::positionsPerDrawing()
{
    // Groups 1 to 3 lie in bands 0, 4 and 3 and have 2, 3 and 4 spots. Column 0 holds the date,
    // columns 1 to 6 the groups by band, and columns 8 to 13 the spots, so band b is read at b + 1
    // and b + 8.
    V v {sPolohami(QDate(2003, 3, 1), {{"Dkc", -75}, {"Axx", 45}, {"Dkc", 15}}),
         sPolohami(QDate(2003, 3, 2), {{"Dkc", 45}})};
    v[1].zvlastni.setBytes(data::znackaZvlastni());
    const Polohy p = tabulkaPoloh(span(v), Seskupeni::Den, QStringLiteral("vše"));
    QCOMPARE(p.tabulka().radku, 3);
    QCOMPARE(p.tabulka().sloupcu, 14);
    const QStringList g {p.tabulka().bunka(1, 1), p.tabulka().bunka(1, 4), p.tabulka().bunka(1, 5), p.tabulka().bunka(1, 13)};
    QCOMPARE(g, (QStringList {"1", "1", "1", "0"}));
    QCOMPARE(p.tabulka().bunka(1, 8), QStringLiteral("2"));   // spots of group 1
    QCOMPARE(p.tabulka().bunka(1, 12), QStringLiteral("3"));  // spots of group 2
    QCOMPARE(p.tabulka().bunka(2, 0), QStringLiteral("02.03.2003"));
    QVERIFY(p.tabulka().bunka(2, 1).isEmpty());  // special: the date only
    QCOMPARE(p.tabulka().bunka(0, 3), QStringLiteral("  30°--0°"));
    QVERIFY(p.tabulka().bunka(0, 7).isEmpty());
    // The filter lowers counts but removes no rows: the Axx at 45 degrees drops out of column 5,
    // the Dkc at 15 degrees stays in column 4.
    const Polohy d = tabulkaPoloh(span(v), Seskupeni::Den, QStringLiteral("D"));
    QCOMPARE(d.tabulka().radku, 3);
    QCOMPARE(d.tabulka().bunka(1, 5), QStringLiteral("0"));
    QCOMPARE(d.tabulka().bunka(1, 4), QStringLiteral("1"));
}

void TestAktivita::positionsMonthly()
{
    V v;
    // Steps of three days give 11 drawings in March (1 to 31), 10 in April (3 to 30) and 3 in May,
    // 24 in the year; 15 degrees is band 3, hence column 4 below.
    for (QDate d(2003, 3, 1); d <= QDate(2003, 5, 10); d = d.addDays(3))
        v.push_back(sPolohami(d, {{"Axx", 15}}));
    const Polohy m = tabulkaPoloh(span(v), Seskupeni::Mesic, QStringLiteral("vše"));
    QCOMPARE(m.zapsanych(), 3);
    QCOMPARE(m.tabulka().bunka(1, 0), QStringLiteral("3 . 2003"));
    QCOMPARE(m.tabulka().bunka(3, 0), QStringLiteral("5 . 2003"));
    QCOMPARE(m.tabulka().bunka(1, 4), QStringLiteral("11"));
    QCOMPARE(m.tabulka().bunka(3, 4), QStringLiteral("3"));  // 3, 6 and 9 May
    const Polohy r = tabulkaPoloh(span(v), Seskupeni::Rok, QStringLiteral("vše"));
    QCOMPARE(r.zapsanych(), 1);
    QCOMPARE(r.tabulka().bunka(1, 0), QStringLiteral("2003"));
    QCOMPARE(r.tabulka().bunka(1, 4), QStringLiteral("24"));
}

void TestAktivita::positionExport()
{
    V v;
    for (int i = 0; i < 25; ++i)
        v.push_back(sPolohami(QDate(2003, 1, 1).addDays(i), {{"Axx", -45.0 + i}, {"Dkc", 70}}));
    const Polohy p = tabulkaPoloh(span(v), Seskupeni::Den, QStringLiteral("vše"));
    const QByteArray text = textPoloh(p);
    QCOMPARE(text.count("\r\n"), 4 + 25);
    mesice::porovnejSeVzorem(text, QStringLiteral("polohydeni.dat"));
}

// Drawings enough to be counted in parts side by side, with every stored angle and distance
// among them, special ones, and date texts that are padded, not ASCII or unreadable: the
// counts are those of the shared pass's longitudes, and the companion's export (rows written
// at their places) is the grid's.
void TestAktivita::positionsAsThePassGivesThem()
{
    QRandomGenerator g(17);
    // The literal with the escape xa0 is split because a hex escape would otherwise take in the
    // digits that follow.
    const QByteArray texty[] = {" 1.2.1995 ", "\xe8.01.1995", "32.13.1999", "1995-03-04", "\xa0" "09.09.1999", "01.01.1996 "};
    V v;
    for (int i = 0; i < 9000; ++i) {
        data::TZaznam z = den(datum(QDate(1990, 1, 1).addDays(i / 2)).constData(), {}, {});
        z.cas = quint16(g.bounded(24) * 100 + g.bounded(60));
        z.pocskupin = int(g.bounded(data::maxSlotu + 1));
        for (int k = 1; k <= z.pocskupin; ++k) {
            data::TSkupina &s = z.skupiny(k);
            s.typ.setBytes(QByteArray(1, "ABCDEFH"[g.bounded(7)]));
            s.pocet = quint8(g.bounded(256));
            // Group 1 takes its angle and distance from i in turn, so 9000 records pass through
            // the 3600 angles more than twice and the 1251 distances seven times. A record that
            // drew no groups skips its turn.
            s.uhel = quint16(k == 1 ? i % 3600 : g.bounded(3600));
            s.vzd = quint16(k == 1 ? i % 1251 : g.bounded(1251));
        }
        if (i % 97 == 3)
            z.zvlastni.setBytes(data::znackaZvlastni());
        if (i % 89 == 5)
            z.datum.setBytes(texty[(i / 89) % std::size(texty)]);
        v.push_back(z);
    }
    const astro::PolohyVsech polohy = astro::polohyZaznamu(span(v));
    for (const QString &trida : {vsechnyTridy, QStringLiteral("D")}) {
        const Polohy p = tabulkaPoloh(span(v), Seskupeni::Den, trida);
        int lisi = 0;
        for (size_t j = 0; j < v.size(); ++j) {
            std::array<int, 12> ocekavane {};
            const astro::SkupinyZaznamu skupiny = polohy.skupiny(int(j) + 1);
            for (int k = 1; k <= int(skupiny.size()) && !data::jeZvlastni(v[j]); ++k)
                if (const int b = pasmoDelky(skupiny[size_t(k - 1)].lhel); b >= 0 && tridaVybrana(v[j].skupiny(k), trida)) {
                    ++ocekavane[size_t(b)];
                    // Places 0 to 5 count groups and 6 to 11 add up spots: a group of 40 spots in
                    // band 2 adds 1 at place 2 and 40 at place 8.
                    ocekavane[size_t(6 + b)] += v[j].skupiny(k).pocet;
                }
            lisi += p.radky[j].pocty != ocekavane;
        }
        QCOMPARE(lisi, 0);
        QCOMPARE(textPoloh(span(v), Seskupeni::Den, trida), textPoloh(p));
    }
}

void TestAktivita::asymmetryGrid()
{
    astro::TabulkyAsymetrie a;
    a.rok0 = 2001;
    a.mesic0 = 3;
    // fill also sets place 16, the count shown in column 17, so the count has to be written after
    // it.
    a.asymetrieMesicni[0].fill(0.0001f);  // a month of equal hemispheres
    a.asymetrieMesicni[0][16] = 4;
    a.asymetrieMesicni[1][0] = 12.34f;
    a.asymetrieMesicni[1][1] = -0.25f;
    a.asymetrieMesicni[1][16] = 2;
    a.asymetrieRocni[0][16] = 6;
    const Tabulka m = tabulkaAsymetrie(a, 2002, true);
    QCOMPARE(m.radku, 1 + 10 + 12);  // March 2001 to December 2002
    QCOMPARE(m.bunka(0, 1), QStringLiteral("g    P"));
    QCOMPARE(m.bunka(0, 16), QStringLiteral("pol  R"));
    QCOMPARE(m.bunka(0, 17), QStringLiteral("p.zákre"));
    QCOMPARE(m.bunka(1, 0), QStringLiteral("   03 . 2001"));
    QCOMPARE(m.bunka(11, 0), QStringLiteral("   01 . 2002"));
    for (int s = 1; s <= 16; ++s)
        QCOMPARE(m.bunka(1, s), QStringLiteral("0.0"));
    QCOMPARE(m.bunka(1, 17), QStringLiteral("4"));
    QCOMPARE(m.bunka(2, 1), QStringLiteral("12.3"));
    QCOMPARE(m.bunka(2, 2), QStringLiteral("-0.3"));
    // May 2001 was left unset, so its row is there but blank, unlike the March row with its 0.0.
    QVERIFY(m.bunka(3, 1).isEmpty());
    QVERIFY(m.bunka(3, 17).isEmpty());
    const Tabulka r = tabulkaAsymetrie(a, 2002, false);
    QCOMPARE(r.radku, 3);
    QCOMPARE(r.bunka(2, 0), QStringLiteral("2002"));
    QCOMPARE(r.bunka(1, 17), QStringLiteral("6"));
    QCOMPARE(tabulkaAsymetrie(astro::TabulkyAsymetrie {}, 2002, true).radku, 1);
}

void TestAktivita::asymmetryExport()
{
    astro::TabulkyAsymetrie a;
    a.rok0 = 2001;
    a.mesic0 = 11;
    a.asymetrieMesicni[0] = {10.5f, 1, -20, -2, 3, 0.25f, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5};
    a.asymetrieMesicni[2][16] = 1;
    const QByteArray t = textAsymetrie(tabulkaAsymetrie(a, 2002, true));
    // November 2001 to December 2002 makes 14 months, so the header row of the grid is not
    // exported.
    QCOMPARE(t.count("\r\n"), 14);
    QCOMPARE(data::cp1250::decode(t).section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral(" 11 . 2001   10.5    1.0  -20.0   -2.0    3.0    0.3    0.0    0.0    1.0    1.0    2.0    2.0    3.0    3.0    4.0    4.0      5"));
    mesice::porovnejSeVzorem(t, QStringLiteral("asymemes.dat"));
}

// Starts a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAktivita)
#include "tst_aktivita.moc"
