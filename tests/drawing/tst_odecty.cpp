/*
 * Checks the numbers read off the drawn solar disk: the heliographic position under a click, the
 * angle between two points of a drag and the distance of an auxiliary spot from its group. All of
 * them rest on the same geometry, where a point at a given share of the radius lies at the arcsine
 * of that share from the disk centre. The tests are pure calculation on the constants below and
 * keep no state between rows.
 */
#include "drawing/odecty.h"

#include <QtTest>

using namespace drawing;

namespace {

// A day seen square on: B0 = P = L0 = 0, so the read-outs are plain angles.
const astro::Efemeridy naproti {};
// At S = 16 a logical unit is a pixel: the disk centre is (280, 280), its radius 250.
constexpr quint16 S = 16;

} // namespace

class TestOdecty : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickReadOut_data();
    void clickReadOut();
    void clickReadOutText();
    void dragDistance_data();
    void dragDistance();
    void auxiliarySpotDistance_data();
    void auxiliarySpotDistance();
};

void TestOdecty::clickReadOut_data()
{
    // zv = −1 mirrors east and west, sj = −1 north and south. Screen rows grow downwards, so with
    // sj = 1 a smaller y is further north. Column 405 is (405 − 280) / 250 = 0.5 of the radius to
    // the right, 30° east, and L = 360 − 30 = 330.
    QTest::addColumn<int>("zv");
    QTest::addColumn<int>("sj");
    QTest::addColumn<QPoint>("mys");
    QTest::addColumn<bool>("naDisku");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("b");
    // Half a radius from the centre is 30° from the disk centre on the sphere.
    QTest::newRow("right half is east") << 1 << 1 << QPoint(405, 280) << true << 330.0 << 0.0;
    QTest::newRow("mirrored: right half is west") << -1 << 1 << QPoint(405, 280) << true << 30.0 << 0.0;
    QTest::newRow("left half is west") << 1 << 1 << QPoint(155, 280) << true << 30.0 << 0.0;
    QTest::newRow("upper half is north") << 1 << 1 << QPoint(280, 155) << true << 0.0 << 30.0;
    QTest::newRow("mirrored: upper half is south") << 1 << -1 << QPoint(280, 155) << true << 0.0 << -30.0;
    // Lower right with both mirrors is north-west: 0.5 of the radius west and 0.5 north.
    QTest::newRow("both mirrors") << -1 << -1 << QPoint(405, 405) << true << 35.26 << 30.0;
    // 249 / 250 = 0.996, whose arcsine is 84.87°, so L = 360 − 84.87 = 275.13. One pixel further
    // the share is exactly 1 and no longer counts as on the disk.
    QTest::newRow("just inside the limb") << 1 << 1 << QPoint(529, 280) << true << 275.13 << 0.0;
    QTest::newRow("on the limb is outside") << 1 << 1 << QPoint(530, 280) << false << 0.0 << 0.0;
    // 240 pixels off in both directions is about 339 from the centre, beyond the radius of 250.
    // Rows off the disk do not use L and b.
    QTest::newRow("corner outside") << 1 << 1 << QPoint(40, 40) << false << 0.0 << 0.0;
}

void TestOdecty::clickReadOut()
{
    QFETCH(int, zv);
    QFETCH(int, sj);
    QFETCH(QPoint, mys);
    QFETCH(bool, naDisku);
    QFETCH(double, L);
    QFETCH(double, b);
    const auto o = odectiPolohu(mys, S, zv, sj, naproti);
    QCOMPARE(o.has_value(), naDisku);
    if (!o)
        return;
    // The remainder folds the difference into −180 to 180, so 359.99 against an expected 0 counts
    // as −0.01 instead of failing.
    QVERIFY2(std::abs(std::remainder(o->helio.Lhel - L, 360.0)) < 0.05, qPrintable(QString::number(o->helio.Lhel)));
    QVERIFY2(std::abs(o->helio.bhel - b) < 0.05, qPrintable(QString::number(o->helio.bhel)));
}

void TestOdecty::clickReadOutText()
{
    // At S = 14 the centre is pixel 245 and the radius 218.75: the point is 0.4983 of the
    // radius east and north, so b = 29.89° and L = 360° − 35.08°.
    const auto o = odectiPolohu({245 + 109, 245 - 109}, 14, 1, 1, naproti);
    QVERIFY(o);
    // Longitude comes first, and both values are rounded to one decimal: 324.92 and 29.89.
    QCOMPARE(o->text, QStringLiteral("324.9 , 29.9"));
}

void TestOdecty::dragDistance_data()
{
    QTest::addColumn<QPoint>("od");
    QTest::addColumn<QPoint>("k");
    QTest::addColumn<quint16>("meritko");
    QTest::addColumn<QString>("text");
    // The points are offsets from the disk centre, not window pixels: 125 / 250 = 0.5 gives 30°.
    QTest::newRow("centre to half a radius") << QPoint(0, 0) << QPoint(125, 0) << quint16(16) << "30.00";
    QTest::newRow("same the other way") << QPoint(125, 0) << QPoint(0, 0) << quint16(16) << "30.00";
    QTest::newRow("upwards at S 14") << QPoint(0, 0) << QPoint(0, 109) << quint16(14) << "29.89";
    QTest::newRow("no move") << QPoint(40, -70) << QPoint(40, -70) << quint16(16) << "0.00";
    // An offset of 250 lies on the limb, which counts as outside, so the result is 0 and not 180.
    QTest::newRow("limb to limb is 0") << QPoint(-250, 0) << QPoint(250, 0) << quint16(16) << "0.00";
    QTest::newRow("start beyond the limb") << QPoint(400, 0) << QPoint(0, 0) << quint16(16) << "0.00";
}

void TestOdecty::dragDistance()
{
    QFETCH(QPoint, od);
    QFETCH(QPoint, k);
    QFETCH(quint16, meritko);
    QFETCH(QString, text);
    QCOMPARE(textVzdalenosti(uhlovaVzdalenost(od, k, meritko)), text);
}

void TestOdecty::auxiliarySpotDistance_data()
{
    QTest::addColumn<int>("uhel");
    QTest::addColumn<int>("vzd");
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("mm");
    QTest::addColumn<QString>("vzdalenost");
    // The group's angle and distance are in tenths, the spot's in whole degrees and millimetres.
    // The results fit a disk radius of 125 mm: 50 / 125 = 0.4 gives 23.6°.
    QTest::newRow("group at the centre") << 0 << 0 << 90 << 50 << "23.6";
    QTest::newRow("spot on the group") << 900 << 500 << 90 << 50 << "0.0";
    // On opposite sides the angles add up: 62.5 / 125 gives 30° and 62 / 125 gives 29.7°, together
    // 59.7°.
    QTest::newRow("across the centre") << 900 << 625 << 270 << 62 << "59.7";
    QTest::newRow("no auxiliary spot") << 900 << 625 << 0 << 0 << "";
}

void TestOdecty::auxiliarySpotDistance()
{
    QFETCH(int, uhel);
    QFETCH(int, vzd);
    QFETCH(int, stupne);
    QFETCH(int, mm);
    QFETCH(QString, vzdalenost);
    data::TSkupina s {};
    s.uhel = quint16(uhel);
    s.vzd = quint16(vzd);
    // A packed value of 0 means that there is no auxiliary spot, for which vzdalenostPomocne
    // returns no value.
    s.pomocna1 = stupne || mm ? data::zakodujVrchol(stupne, mm) : 0;
    const auto d = vzdalenostPomocne(s);
    QCOMPARE(d ? QString::number(*d, 'f', 1) : QString(), vzdalenost);
}

// Needs no application object at all, since nothing here uses events or files.
QTEST_APPLESS_MAIN(TestOdecty)
#include "tst_odecty.moc"
