/*
 * Checks the conversions between a position on the drawing and one on the Sun, the pixel marks of
 * groups and the longitude bands. Angles are stored in tenths of a degree and distances in 1250ths
 * of the radius. Most tests set the day's orientation by hand through orientace() or take a record
 * with one group from zaznamSeSkupinou(), so the expected numbers can be worked out on paper. The
 * round trip goes through polarnahelio and heliopolarni back to its start; the bands from the
 * tables are held against a direct calculation.
 */
#include "astro/prevody.h"

#include <QtTest>

#include <cmath>

using namespace astro;

namespace {

Efemeridy orientace(double B0, double P, double L0)
{
    Efemeridy e;
    e.B0 = B0;
    e.P = P;
    e.L0 = L0;
    return e;
}

// Group slots are numbered from 1, while the marks that polohySkupin returns are indexed from 0,
// so skupiny(1) becomes polohy[0].
data::TZaznam zaznamSeSkupinou(int uhel, int vzd, int plocha, int malych)
{
    data::TZaznam z {};
    z.pocskupin = 1;
    data::TSkupina &s = z.skupiny(1);
    s.typ.setBytes("Dkc");
    s.uhel = quint16(uhel);
    s.vzd = quint16(vzd);
    s.plocha = quint16(plocha);
    s.malych = quint16(malych);
    return z;
}

} // namespace

class TestPrevody : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void polarnahelio_data();
    void polarnahelio();
    void hemisphereOnlyPositions_data();
    void hemisphereOnlyPositions();
    void heliopolarniReturnsTheTypedPoint();
    void roundTripOverGrid_data();
    void roundTripOverGrid();
    void groupMark_data();
    void groupMark();
    void mirroredMarks_data();
    void mirroredMarks();
    void marksOnlyForEnteredGroups();
    void bandsOfEveryStoredPosition_data();
    void bandsOfEveryStoredPosition();
};

void TestPrevody::polarnahelio_data()
{
    QTest::addColumn<double>("uhel");
    QTest::addColumn<double>("vzd");
    QTest::addColumn<double>("L0");
    QTest::addColumn<double>("lhel");
    QTest::addColumn<double>("bhel");
    QTest::addColumn<double>("Lhel");

    // B0 = P = 0: half the radius is 30° from the centre.
    QTest::newRow("west of centre") << 900.0 << 625.0 << 0.0 << 30.0 << 0.0 << 330.0;
    QTest::newRow("north of centre") << 0.0 << 625.0 << 0.0 << 0.0 << 30.0 << 0.0;
    QTest::newRow("south of centre") << 1800.0 << 625.0 << 100.0 << 0.0 << -30.0 << 100.0;
    QTest::newRow("east of centre") << 2700.0 << 625.0 << 200.0 << -30.0 << 0.0 << 230.0;
    QTest::newRow("centre") << 0.0 << 0.0 << 123.0 << 0.0 << 0.0 << 123.0;
    QTest::newRow("Lhel below 0 wraps") << 900.0 << 625.0 << 10.0 << 30.0 << 0.0 << 340.0;
    QTest::newRow("Lhel above 360 wraps") << 2700.0 << 625.0 << 350.0 << -30.0 << 0.0 << 20.0;
}

void TestPrevody::polarnahelio()
{
    QFETCH(double, uhel);
    QFETCH(double, vzd);
    QFETCH(double, L0);
    QFETCH(double, lhel);
    QFETCH(double, bhel);
    QFETCH(double, Lhel);

    // The test slot has the same name and hides the function inside the class, so the call needs
    // astro:: in front.
    const Helio h = astro::polarnahelio(vzd, uhel, orientace(0, 0, L0));
    // The short degree factor 57.295779 costs 3e-7° at 30°.
    constexpr double tolerance = 1e-6;
    // The limit is absolute, because a relative comparison as in QCOMPARE is of no use where 0 is
    // expected.
    QVERIFY2(qAbs(h.lhel - lhel) < tolerance, qPrintable(QString::number(h.lhel, 'f', 9)));
    QVERIFY2(qAbs(h.bhel - bhel) < tolerance, qPrintable(QString::number(h.bhel, 'f', 9)));
    QVERIFY2(qAbs(h.Lhel - Lhel) < tolerance, qPrintable(QString::number(h.Lhel, 'f', 9)));
}

void TestPrevody::hemisphereOnlyPositions_data()
{
    QTest::addColumn<double>("B0");
    QTest::addColumn<double>("P");

    QTest::newRow("B0 = P = 0") << 0.0 << 0.0;
    QTest::newRow("15 Mar 2024") << -7.15 << -24.56;
    QTest::newRow("7 Sep 2024") << 7.25 << 22.6;
    QTest::newRow("largest P") << -7.25 << 26.3;
}

void TestPrevody::hemisphereOnlyPositions()
{
    QFETCH(double, B0);
    QFETCH(double, P);

    // "s" and "j" lie near the northern and southern limb whatever the day's orientation.
    const Efemeridy e = orientace(B0, P, 0);
    const Helio sever = astro::polarnahelio(data::vzdPolokoule, data::uhelSever, e);
    const Helio jih = astro::polarnahelio(data::vzdPolokoule, data::uhelJih, e);
    QVERIFY2(sever.bhel > 40, qPrintable(QString::number(sever.bhel)));
    QVERIFY2(jih.bhel < -40, qPrintable(QString::number(jih.bhel)));
}

void TestPrevody::heliopolarniReturnsTheTypedPoint()
{
    const Efemeridy e = orientace(5, 10, 100);
    const Helio h = astro::polarnahelio(625, 450, e);
    // 625 of 1250 at a radius of 125 mm is 62.5 mm. The angle comes back as 405, a whole turn
    // above the 45.0° put in, so a caller cannot count on 0..360.
    const Polarni p = astro::heliopolarni(float(h.bhel), float(h.Lhel), 125, e);
    // Single-precision angles: within 1e-4 in degrees and millimetres.
    QVERIFY2(qAbs(p.uhelPol - 405) < 1e-4, qPrintable(QString::number(p.uhelPol, 'f', 6)));
    QVERIFY2(qAbs(p.vzdPol - 62.5) < 1e-4, qPrintable(QString::number(p.vzdPol, 'f', 6)));
}

void TestPrevody::roundTripOverGrid_data()
{
    QTest::addColumn<double>("B0");
    QTest::addColumn<double>("P");
    QTest::addColumn<double>("R");

    for (const double B0 : {-7.25, 0.0, 4.0, 7.25})
        for (const double P : {-26.3, 0.0, 26.3})
            for (const double R : {125.0, 100.0})
                QTest::addRow("B0 %g, P %g, R %g", B0, P, R) << B0 << P << R;
}

void TestPrevody::roundTripOverGrid()
{
    QFETCH(double, B0);
    QFETCH(double, P);
    QFETCH(double, R);

    // Out to 0.8 of the radius: nearer the limb, close to the poles, a point can be more than
    // 90° from the central meridian, which the plain arctangent folds back.
    const Efemeridy e = orientace(B0, P, 200);
    // 72 angles by 40 distances. The centre is left out, as every angle gives the same point
    // there.
    for (int uhel = 0; uhel < 3600; uhel += 50) {
        for (int vzd = 25; vzd <= 1000; vzd += 25) {
            const Helio h = astro::polarnahelio(vzd, uhel, e);
            const Polarni p = astro::heliopolarni(float(h.bhel), float(h.Lhel), R, e);
            // R scales the distance: 1000 of 1250 is 100 mm at a radius of 125 and 80 mm at 100.
            const double mm = vzd * R / 1250;
            // remainder brings the difference into -180..180, so 405 against 45 counts as 0. It is
            // then weighed as an arc: 2.5 mm from the centre the limit of 0.001 mm allows about
            // 0.023°, and less farther out.
            const double uhelRozdil = std::remainder(p.uhelPol - uhel / 10.0, 360.0);
            // 1e-3 mm in distance and along the circle through the point.
            if (qAbs(p.vzdPol - mm) > 1e-3 || qAbs(uhelRozdil) * M_PI / 180 * mm > 1e-3)
                QFAIL(qPrintable(QStringLiteral("uhel %1 vzd %2 -> %3 deg %4 mm")
                                     .arg(uhel)
                                     .arg(vzd)
                                     .arg(p.uhelPol, 0, 'f', 6)
                                     .arg(p.vzdPol, 0, 'f', 6)));
        }
    }
}

void TestPrevody::groupMark_data()
{
    QTest::addColumn<int>("uhel");
    QTest::addColumn<int>("vzd");
    QTest::addColumn<int>("plocha");
    QTest::addColumn<int>("malych");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("c");

    QTest::newRow("no area, centre") << 0 << 0 << 0 << 0 << 280 << 280 << 0;
    // The disk has its centre at 280 and a radius of 250 pixels, and c is taken off both
    // coordinates: 280 - 9 = 271 here, and 280 - 250 - 9 = 21 at the north limb below.
    QTest::newRow("area 1000: c 9") << 0 << 0 << 1000 << 0 << 271 << 271 << 9;
    QTest::newRow("ten small spots: area 153, c 3") << 0 << 0 << 0 << 10 << 277 << 277 << 3;
    QTest::newRow("north limb") << 0 << 1250 << 1000 << 0 << 271 << 21 << 9;
    // The truncated factor 0.00174532 puts 90° and 180° just short of the axes, and the
    // pixel is truncated: 529.99999… gives 529, 404.99999… gives 404.
    QTest::newRow("south limb") << 1800 << 1250 << 0 << 0 << 280 << 529 << 0;
    QTest::newRow("90 degrees, half radius") << 900 << 625 << 0 << 0 << 404 << 279 << 0;
    QTest::newRow("270 degrees, half radius") << 2700 << 625 << 0 << 0 << 155 << 280 << 0;
}

void TestPrevody::groupMark()
{
    QFETCH(int, uhel);
    QFETCH(int, vzd);
    QFETCH(int, plocha);
    QFETCH(int, malych);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, c);

    const PolohySkupin polohy = polohySkupin(zaznamSeSkupinou(uhel, vzd, plocha, malych), 1, 1);
    QCOMPARE(polohy[0].x, x);
    QCOMPARE(polohy[0].y, y);
    QCOMPARE(polohy[0].c, c);
}

void TestPrevody::mirroredMarks_data()
{
    QTest::addColumn<int>("uhel");
    QTest::addColumn<int>("vzd");
    QTest::addColumn<int>("plocha");

    QTest::newRow("north-west") << 450 << 1000 << 500;
    QTest::newRow("south-east") << 2250 << 700 << 1500;
    QTest::newRow("near the limb") << 1234 << 1249 << 80;
    QTest::newRow("centre") << 0 << 0 << 300;
}

void TestPrevody::mirroredMarks()
{
    QFETCH(int, uhel);
    QFETCH(int, vzd);
    QFETCH(int, plocha);

    const data::TZaznam z = zaznamSeSkupinou(uhel, vzd, plocha, 0);
    // A centre truncated to 404 would mirror to 560 - 404 = 156, while the mirrored calculation is
    // itself truncated to 155, hence the pixel of leeway below. The axis that is not mirrored has
    // to agree exactly.
    const Znacka normalni = polohySkupin(z, 1, 1)[0];
    const Znacka zv = polohySkupin(z, -1, 1)[0];
    const Znacka sj = polohySkupin(z, 1, -1)[0];
    // Mirrored about x = 280 (or y = 280): the mark centres are symmetric up to the one pixel
    // that truncation can take on each side.
    QVERIFY(qAbs((zv.x + zv.c) - (560 - (normalni.x + normalni.c))) <= 1);
    QCOMPARE(zv.y, normalni.y);
    QVERIFY(qAbs((sj.y + sj.c) - (560 - (normalni.y + normalni.c))) <= 1);
    QCOMPARE(sj.x, normalni.x);
    QCOMPARE(zv.c, normalni.c);
}

void TestPrevody::marksOnlyForEnteredGroups()
{
    data::TZaznam z = zaznamSeSkupinou(900, 625, 1000, 0);
    // Slot 2 holds a full group, but pocskupin says 1: the count decides, and a slot past it gives
    // a mark of zeros. Once the count is raised below, the same slot gives c 9, the value for area
    // 1000.
    z.skupiny(2) = z.skupiny(1);
    z.pocskupin = 1;
    PolohySkupin polohy = polohySkupin(z, 1, 1);
    QCOMPARE(polohy[1].c, 0);
    QCOMPARE(polohy[1].x, 0);

    // A count byte above 40 is read as 40.
    z.pocskupin = 200;
    polohy = polohySkupin(z, 1, 1);
    QCOMPARE(polohy[1].c, 9);
}

void TestPrevody::bandsOfEveryStoredPosition_data()
{
    QTest::addColumn<double>("B0");
    QTest::addColumn<double>("P");
    // A P of whole tenths puts stored angles on the central meridian (lhel exactly 0, in no
    // band), where the tables' tangent is off by a unit in the last place.
    QTest::newRow("B0 0, P 0") << 0.0 << 0.0;
    QTest::newRow("B0 7.25, P 10") << 7.25 << 10.0;
    QTest::newRow("B0 -7.25, P -26.3") << -7.25 << -26.3;
    QTest::newRow("a real day") << astro::efemeridy(2003, 3, 1, 1230).B0 << astro::efemeridy(2003, 3, 1, 1230).P;
}

void TestPrevody::bandsOfEveryStoredPosition()
{
    QFETCH(double, B0);
    QFETCH(double, P);
    astro::Efemeridy e;
    e.B0 = B0;
    e.P = P;
    e.L0 = 200;
    const astro::Orientace o(e);
    const astro::PasmaDelky pasma(o);
    // Differences are counted and compared once after the loops, which go through 1301 * 3610
    // positions, about 4.7 million.
    int rozdilu = 0;
    // pasmo gives -1 for no band and 0 to 5 for the bands, so p + 1 is the index and element 0
    // counts the positions in no band.
    std::array<int, 7> pocty {};
    // Every stored distance and angle, and a few past them (damaged records).
    for (int vzd = 0; vzd <= 1300; ++vzd)
        for (int uhel = 0; uhel < 3600 + 10; ++uhel) {
            const int p = pasma.pasmo(vzd, uhel);
            ++pocty[size_t(p + 1)];
            rozdilu += p != astro::pasmoDelky(astro::polarnahelio(vzd, uhel, o).lhel);
        }
    QCOMPARE(rozdilu, 0);
    // The largest angle 16 bits can hold, far past a full turn; the tables have to agree with the
    // direct calculation there too.
    QCOMPARE(astro::pasmoDelky(astro::polarnahelio(500, 65535, o).lhel), pasma.pasmo(500, 65535));
    for (int p = 1; p < 7; ++p)
        QVERIFY(pocty[size_t(p)] > 100000);  // every band, and some in none
    QVERIFY(pocty[0] > 0);
}

QTEST_APPLESS_MAIN(TestPrevody)
#include "tst_prevody.moc"
