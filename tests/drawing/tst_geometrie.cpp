/*
 * Checks the geometry, polygon fill, text layout and magnetic data reading of the drawing without
 * opening a window. Most tests are tables: a data function lists inputs with the expected pixels,
 * counts or strings, and its partner runs once for each row. Coordinates are logical units with
 * the disk centred at (280, 280), x growing to the right and y downwards. The fast polygon fill is
 * also compared, pixel by pixel, with a slow and simple fill kept here as the reference. Small
 * helpers build records, summaries and word buffers, so that each expectation can be worked out by
 * hand.
 */
#include "drawing/geometrie.h"
#include "drawing/magneto.h"
#include "drawing/polygon.h"
#include "drawing/textzakresu.h"

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

using namespace drawing;

namespace {

// Vertices are numbered from 1. Those not listed stay 0, which the polygon tests rely on as the
// mark of an empty vertex.
data::TFakule fakule(std::initializer_list<quint16> vrcholy)
{
    data::TFakule f {};
    int i = 1;
    for (const quint16 v : vrcholy)
        f.vrchol(i++) = v;
    return f;
}

// The texts of the block at a logical x, as "y:text" without leading spaces.
QStringList sloupec(const TextyZakresu &t, int x)
{
    // The x must match exactly, and the order of the block is kept, so the expected lists also fix
    // the order of the rows.
    QStringList out;
    for (const Napis &n : t.blok)
        if (n.poloha.x() == x)
            out << QStringLiteral("%1:%2").arg(n.poloha.y()).arg(n.text.trimmed());
    return out;
}

// North and south differ in every item, so a swapped column shows up. The sums expected in
// textRowsByKind_data follow from here: g 2 + 1 = 3, f 10 + 3 = 13, areas 300 + 50 = 350 and 160 +
// 27 = 187.
data::TSouhrn souhrn()
{
    data::TSouhrn s {};
    s.sever.g = 2; s.sever.f = 10; s.sever.r = 30; s.sever.cv = 40;
    s.sever.sn = 25; s.sever.rb = 100; s.sever.plocha = 300; s.sever.plochak = 160;
    s.jih.g = 1; s.jih.f = 3; s.jih.r = 13; s.jih.cv = 12;
    s.jih.sn = 3; s.jih.rb = 12; s.jih.plocha = 50; s.jih.plochak = 27;
    return s;
}

// Puts the low byte first whatever the machine's own byte order, so 64 becomes the bytes 64, 0.
QByteArray slova(std::initializer_list<quint16> w)
{
    QByteArray b;
    for (const quint16 x : w) {
        b.append(char(x & 0xff));
        b.append(char(x >> 8));
    }
    return b;
}

// The fill written the plain way, as the facular areas were first measured: each row's
// crossings in doubles sorted and paired, then every pixel of every edge's line.
std::vector<uchar> plainFill(const std::vector<QPoint> &body, int sirka, int vyska)
{
    std::vector<uchar> r(size_t(sirka * vyska), 0);
    // Clips every pixel to the raster, so the loops may run freely over coordinates outside it.
    const auto bod = [&](int x, int y) {
        if (x >= 0 && x < sirka && y >= 0 && y < vyska)
            r[size_t(y * sirka + x)] = 1;
    };
    const size_t n = body.size();
    for (int y = 0; y < vyska; ++y) {
        std::vector<double> xs;
        for (size_t i = 0; i < n; ++i) {
            const QPoint a = body[i], b = body[(i + 1) % n];
            // An edge owns its upper end but not its lower one. A vertex where the outline passes
            // on downwards is thus counted once, the crossings of a row stay even in number, and a
            // horizontal edge is skipped before the division by b.y − a.y could be by zero.
            if (y >= std::min(a.y(), b.y()) && y < std::max(a.y(), b.y()))
                xs.push_back(a.x() + double(y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings are taken in pairs, which is the even-odd rule: where the polygon overlaps
        // itself twice, it is empty. Rounding inwards keeps only the pixels lying between the two
        // crossings.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i])); x <= int(std::floor(xs[i + 1])); ++x)
                bod(x, y);
    }
    for (size_t i = 0; i < n; ++i) {
        QPoint a = body[i], b = body[(i + 1) % n];
        // The ends are ordered by row, then by column, so an edge gives the same pixels in either
        // direction. Without this a two-vertex polygon, whose line is walked there and back, could
        // light extra pixels.
        if (std::pair(b.y(), b.x()) < std::pair(a.y(), a.x()))
            std::swap(a, b);
        int x = a.x(), y = a.y();
        const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
        const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
        // Bresenham's line, with dy kept negative. For (1, 1) to (5, 3), dx = 4, dy = −2 and the
        // error starts at 2; the pixels are (1, 1), (2, 2), (3, 2), (4, 3), (5, 3), the five
        // expected in polygonPixels_data. Equal ends give one pixel.
        for (int chyba = dx + dy;;) {
            bod(x, y);
            if (x == b.x() && y == b.y())
                break;
            const int e2 = 2 * chyba;
            if (e2 >= dy) {
                chyba += dy;
                x += sx;
            }
            if (e2 <= dx) {
                chyba += dx;
                y += sy;
            }
        }
    }
    return r;
}

} // namespace

// QtTest pairs each slot with the one of the same name ending in _data. The names and types given
// to QFETCH must match the columns added there.
class TestGeometrie : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scale_data();
    void scale();
    void vertexPosition_data();
    void vertexPosition();
    void facularPolygon_data();
    void facularPolygon();
    void ovalEnds_data();
    void ovalEnds();
    void meridianOnNearSide_data();
    void meridianOnNearSide();
    void parallelsMirror();
    void polygonPixels_data();
    void polygonPixels();
    void polygonPixelsAsPlainFill_data();
    void polygonPixelsAsPlainFill();
    void facularArea_data();
    void facularArea();
    void textRowsByKind_data();
    void textRowsByKind();
    void headerAndValues();
    void utTime_data();
    void utTime();
    void magnetoFiles_data();
    void magnetoFiles();
    void magnetoPoints();
};

// The expected radii fit 250 · S / 16 cut down to a whole number: S = 14 gives 218.75 and so 218.
// The font sizes fit 12 · S / 16 rounded instead: 10.5 becomes 11 and 12.75 becomes 13. Zero width
// must give zeros.
void TestGeometrie::scale_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<bool>("zvetseno");
    QTest::addColumn<int>("S");
    QTest::addColumn<int>("polomer");
    QTest::addColumn<int>("pismo12");
    QTest::newRow("800 normal") << 800 << false << 14 << 218 << 11;
    QTest::newRow("800 enlarged") << 800 << true << 16 << 250 << 12;
    QTest::newRow("612 enlarged") << 612 << true << 12 << 187 << 9;
    QTest::newRow("1000 normal") << 1000 << false << 17 << 265 << 13;
    QTest::newRow("zero width") << 0 << false << 0 << 0 << 0;
}

void TestGeometrie::scale()
{
    QFETCH(int, sirka);
    QFETCH(bool, zvetseno);
    QFETCH(int, S);
    QFETCH(int, polomer);
    QFETCH(int, pismo12);
    const quint16 m = meritko(sirka, zvetseno);
    QCOMPARE(int(m), S);
    QCOMPARE(naPixely(polomerDisku, m), polomer);
    QCOMPARE(velikostPisma(12, m), pismo12);
}

// One millimetre is two units, so 50 mm north lies at y = 280 − 100 = 180 and the limb at 127 mm
// at y = 280 − 254 = 26. A zv of −1 mirrors x and an sj of −1 flips y, both about the centre.
void TestGeometrie::vertexPosition_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("mm");
    QTest::addColumn<int>("zv");
    QTest::addColumn<int>("sj");
    QTest::addColumn<QPoint>("poloha");
    // The truncated degree factor turns 90° a hair short: x truncates to 2r − 1 and y to 279.
    QTest::newRow("north") << 0 << 50 << 1 << 1 << QPoint(280, 180);
    QTest::newRow("east") << 90 << 50 << 1 << 1 << QPoint(379, 279);
    QTest::newRow("east mirrored") << 90 << 50 << -1 << 1 << QPoint(180, 279);
    QTest::newRow("north flipped") << 0 << 50 << 1 << -1 << QPoint(280, 380);
    QTest::newRow("limb at 360 and 127 mm") << 360 << 127 << 1 << 1 << QPoint(279, 26);
    QTest::newRow("centre") << 123 << 0 << 1 << 1 << QPoint(280, 280);
}

void TestGeometrie::vertexPosition()
{
    QFETCH(int, stupne);
    QFETCH(int, mm);
    QFETCH(int, zv);
    QFETCH(int, sj);
    QFETCH(QPoint, poloha);
    QCOMPARE(polohaVrcholu(data::zakodujVrchol(stupne, mm), zv, sj), poloha);
}

// The first two vertices are kept even when empty, so a single vertex still gives two points. From
// the third on, empty ones are dropped wherever they stand, and the later ones close up: a, b, 0,
// c gives three points.
void TestGeometrie::facularPolygon_data()
{
    QTest::addColumn<data::TFakule>("f");
    QTest::addColumn<int>("bodu");
    const quint16 a = data::zakodujVrchol(10, 40);
    const quint16 b = data::zakodujVrchol(20, 40);
    const quint16 c = data::zakodujVrchol(30, 40);
    QTest::newRow("two vertices") << fakule({a, b}) << 2;
    QTest::newRow("six vertices") << fakule({a, b, c, a, b, c}) << 6;
    QTest::newRow("empty second vertex kept") << fakule({a}) << 2;
    QTest::newRow("trailing empties dropped") << fakule({a, b, c, 0, 0, 0}) << 3;
    QTest::newRow("gap left out") << fakule({a, b, 0, c}) << 3;
    QTest::newRow("angle without distance is empty") << fakule({a, b, c, data::zakodujVrchol(90, 0), c}) << 4;
}

void TestGeometrie::facularPolygon()
{
    QFETCH(data::TFakule, f);
    QFETCH(int, bodu);
    const auto body = vrcholyFakule(f, 1, 1);
    QCOMPARE(int(body.size()), bodu);
    QCOMPARE(body.front(), polohaVrcholu(f.vrchol(1), 1, 1));
}

void TestGeometrie::ovalEnds_data()
{
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::newRow("down") << QPoint(100, 100) << QPoint(100, 200);
    QTest::newRow("up") << QPoint(100, 200) << QPoint(100, 100);
    QTest::newRow("right") << QPoint(100, 100) << QPoint(300, 100);
    QTest::newRow("left") << QPoint(300, 100) << QPoint(100, 100);
    QTest::newRow("diagonal") << QPoint(50, 60) << QPoint(110, 140);
    QTest::newRow("same point") << QPoint(70, 70) << QPoint(70, 70);
}

// The oval starts and ends at the start point, passes through the end point and is 0.42 of
// its length wide.
void TestGeometrie::ovalEnds()
{
    // Point 6 is the far end and points 3 and 9 lie on the two sides. A length of 100 gives a
    // width of 42, and 1.5 allows for whole-number coordinates. Two equal points give length and
    // width 0, which must pass as well.
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    const Oval o = ovalSkupiny(a, b);
    QCOMPARE(o.front(), a);
    QCOMPARE(o.back(), a);
    QCOMPARE(o[6], b);
    const double delka = std::hypot(b.x() - a.x(), b.y() - a.y());
    const double sirka = std::hypot(o[3].x() - o[9].x(), o[3].y() - o[9].y());
    QVERIFY(std::abs(sirka - 0.42 * delka) <= 1.5);
}

// The meridian is drawn when L0 is less than 90° from the centre in either direction. So 276.25,
// which is −83.75, is drawn, while 90.01 gives an empty list.
void TestGeometrie::meridianOnNearSide_data()
{
    QTest::addColumn<double>("L0");
    QTest::addColumn<bool>("kresli");
    QTest::newRow("central") << 1.46 << true;
    QTest::newRow("east limb side") << 89.0 << true;
    QTest::newRow("just past 90") << 90.01 << false;
    QTest::newRow("far side") << 190.0 << false;
    QTest::newRow("west limb side") << 276.25 << true;
}

void TestGeometrie::meridianOnNearSide()
{
    QFETCH(double, L0);
    QFETCH(bool, kresli);
    astro::Efemeridy e;
    e.L0 = L0;
    const auto body = nultyPolednik(e, 1, 1);
    QCOMPARE(!body.empty(), kresli);
    if (kresli) {
        // Index 83 is the middle one of the 167 points, so its side of x = 280 tells the side of
        // the whole curve.
        QCOMPARE(int(body.size()), 167);
        // Carrington longitude 0 lies east of the central meridian by L0: on the right.
        QCOMPARE(body[83].x() > 280, std::sin(L0 * M_PI / 180) > 0);
    }
}

void TestGeometrie::parallelsMirror()
{
    astro::Efemeridy e;
    e.B0 = 5;
    e.P = 20;
    const auto rovne = rovnobezka(30, e, 1, 1);
    const auto zrcadlo = rovnobezka(30, e, -1, 1);
    QCOMPARE(int(rovne.size()), 181);
    for (size_t i = 0; i < rovne.size(); ++i) {
        // Mirroring about x = 280 turns 280 + d into 280 − d, hence 560 − x. The equality is
        // exact, so rounding must not favour one side; the tilted axis makes sure that more than a
        // symmetrical curve is tried.
        QCOMPARE(zrcadlo[i].x(), 560 - rovne[i].x());
        QCOMPARE(zrcadlo[i].y(), rovne[i].y());
    }
    // B0 = P = 0: the equator is the horizontal diameter, from the east limb on the right.
    const auto rovnik = rovnobezka(0, astro::Efemeridy {}, 1, 1);
    // The disk radius is 250 units, so the ends are 280 + 250 = 530 and 280 − 250 = 30, with the
    // middle point, index 90, at the centre.
    QCOMPARE(rovnik.front(), QPoint(530, 280));
    QCOMPARE(rovnik[90], QPoint(280, 280));
    QCOMPARE(rovnik.back(), QPoint(30, 280));
}

// The outline belongs to the fill, so a square from 0 to 4 has 5 · 5 = 25 pixels, and the one from
// −2 to 2 keeps 3 · 3 = 9 after clipping. The bow tie's rows hold 2, 4, 5, 4 and 2 pixels,
// together 17.
void TestGeometrie::polygonPixels_data()
{
    QTest::addColumn<QList<QPoint>>("body");
    QTest::addColumn<int>("bodu");
    QTest::addColumn<QList<QPoint>>("prazdne");
    QTest::newRow("square with its outline") << QList<QPoint> {{0, 0}, {4, 0}, {4, 4}, {0, 4}} << 25 << QList<QPoint> {{5, 5}};
    QTest::newRow("clipped at the corner") << QList<QPoint> {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}} << 9 << QList<QPoint> {{3, 0}};
    QTest::newRow("two vertices: a line") << QList<QPoint> {{1, 1}, {5, 3}} << 5 << QList<QPoint> {{1, 2}};
    QTest::newRow("one vertex") << QList<QPoint> {{3, 3}} << 1 << QList<QPoint>();
    QTest::newRow("outside") << QList<QPoint> {{20, 20}, {30, 20}, {30, 30}} << 0 << QList<QPoint>();
    // The two triangles of a bow tie meet in the middle row only.
    QTest::newRow("bow tie") << QList<QPoint> {{0, 0}, {4, 4}, {4, 0}, {0, 4}} << 17 << QList<QPoint> {{2, 1}, {2, 3}};
}

void TestGeometrie::polygonPixels()
{
    QFETCH(QList<QPoint>, body);
    QFETCH(int, bodu);
    QFETCH(QList<QPoint>, prazdne);
    constexpr int strana = 10;
    std::array<bool, strana * strana> rastr {};
    const std::vector<QPoint> v(body.begin(), body.end());
    // The callback receives a row and the first and last column of a run, both included. Marking a
    // raster rather than adding up lengths counts a pixel once even if runs overlap. A failed
    // QVERIFY leaves only the callback, but does so before anything is written out of range.
    rastrujPolygon(v, strana, strana, [&](int y, int x1, int x2, bool) {
        QVERIFY(y >= 0 && y < strana && x1 >= 0 && x2 < strana && x1 <= x2);
        for (int x = x1; x <= x2; ++x)
            rastr[size_t(y * strana + x)] = true;
    });
    QCOMPARE(int(std::count(rastr.begin(), rastr.end(), true)), bodu);
    for (const QPoint &b : prazdne)
        QVERIFY(!rastr[size_t(b.y() * strana + b.x())]);
}

void TestGeometrie::polygonPixelsAsPlainFill_data()
{
    QTest::addColumn<int>("rozsah");
    QTest::addColumn<int>("vrcholu");
    QTest::addColumn<int>("strana");
    QTest::newRow("facular fields on the raster") << 532 << 6 << 532;
    QTest::newRow("small, many ties and repeated vertices") << 12 << 6 << 532;
    QTest::newRow("many vertices, far outside") << 1200 << 11 << 532;
    // Edges on the raster are drawn row by row up to 1023 pixels, longer ones pixel by pixel.
    QTest::newRow("edges both sides of 1023 pixels") << 1100 << 4 << 1100;
}

// Random polygons (lines, repeated vertices, self-crossings, parts off the raster) give the
// pixels of the plain fill, and nothing outside the raster.
void TestGeometrie::polygonPixelsAsPlainFill()
{
    QFETCH(int, rozsah);
    QFETCH(int, vrcholu);
    QFETCH(int, strana);
    // The raster is 32 rows lower than it is wide, so swapped sides would be noticed, and points
    // drawn from the full width can also fall below it.
    const int sirka = strana, vyska = strana - 32;
    // Centres a range wider than the raster: 1200 over 532 gives a shift of 334, so coordinates
    // run from −334 to 865 and polygons stick out on every side.
    const int posun = rozsah > sirka ? (rozsah - sirka) / 2 : 0;
    // The fixed seed gives the same polygons in each run, so the number in a failure message is
    // enough to find the polygon again.
    QRandomGenerator g(7);
    // One working memory serves all 300 polygons, so anything left over from a larger polygon that
    // disturbed the next would show up.
    PametPolygonu pamet;
    for (int pokus = 0; pokus < 300; ++pokus) {
        std::vector<QPoint> body(size_t(1 + g.bounded(vrcholu)));
        for (QPoint &b : body)
            b = QPoint(int(g.bounded(rozsah)) - posun, int(g.bounded(rozsah)) - posun);
        std::vector<uchar> r(size_t(sirka * vyska), 0);
        // Once set it stays set and stops the writing, so a bad run is reported below instead of
        // reaching std::fill with a range outside the vector.
        bool mimo = false;
        rastrujPolygon(body, sirka, vyska, pamet, [&](int y, int x1, int x2, bool) {
            mimo |= y < 0 || y >= vyska || x1 < 0 || x2 >= sirka || x1 > x2;
            if (!mimo)
                std::fill(r.begin() + y * sirka + x1, r.begin() + y * sirka + x2 + 1, uchar(1));
        });
        QVERIFY(!mimo);
        QVERIFY2(r == plainFill(body, sirka, vyska), qPrintable(QStringLiteral("polygon %1").arg(pokus)));
    }
}

// The expected values fit 4.533 per pixel, rounded: 81 pixels make 367.17 and so 367, 651 make
// 2950.98 and so 2951. The tie at 500 pixels goes to the even 2266.
void TestGeometrie::facularArea_data()
{
    QTest::addColumn<int>("bodu");
    QTest::addColumn<QByteArray>("plocha");
    QTest::newRow("none") << 0 << QByteArray("0");
    QTest::newRow("one pixel") << 1 << QByteArray("5");
    QTest::newRow("line of 81") << 81 << QByteArray("367");
    QTest::newRow("rectangle 31 x 21") << 651 << QByteArray("2951");
    QTest::newRow("half to even") << 500 << QByteArray("2266");  // 2266.5
}

void TestGeometrie::facularArea()
{
    QFETCH(int, bodu);
    QFETCH(QByteArray, plocha);
    data::TZaznam z {};
    // The field is filled with a long text first, so that digits left behind a shorter new value
    // would be found.
    z.plochaFakuli.setBytes("123456789012345678");
    zapisPlochuFakuli(z, plochaZBodu(bodu));
    QCOMPARE(z.plochaFakuli.bytes().toByteArray(), plocha);
}

void TestGeometrie::textRowsByKind_data()
{
    QTest::addColumn<QByteArray>("zvlastni");
    QTest::addColumn<int>("uhel1");
    QTest::addColumn<QStringList>("soucty");
    QTest::addColumn<QStringList>("sever");
    QTest::addColumn<QStringList>("jih");
    const QStringList vsechnySoucty = {"334:3", "352:13", "370:43", "388:52", "406:28", "424:112", "442:350", "460:187"};
    // The first six rows, y 334 to 424; the two area rows at 442 and 460 are left out for special
    // records.
    const QStringList sest = vsechnySoucty.mid(0, 6);
    const QStringList sever = {"334:2", "352:10", "370:30", "388:40", "406:25", "424:100", "442:300", "460:160",
                               "478:77"};
    const QStringList severSest = sever.mid(0, 6) + QStringList {"478:77"};
    const QStringList jih = {"334:1", "352:3", "370:13", "388:12", "406:3", "424:12", "442:50", "460:27"};
    QTest::newRow("ordinary") << QByteArray() << 900 << vsechnySoucty << sever << jih;
    QTest::newRow("ordinary, group at s") << QByteArray() << data::uhelSever << vsechnySoucty << sever << jih;
    QTest::newRow("special, north only") << QByteArray("zvl") << data::uhelSever << sest << severSest << jih.mid(0, 6);
    QTest::newRow("special, south only") << QByteArray("zvl") << data::uhelJih << sest << severSest << jih.mid(0, 6);
    QTest::newRow("special, positioned") << QByteArray("zvl") << 900 << sest << QStringList() << QStringList();
}

// Sums at x 650, north at 699 (with the facular area at y 478), south at 750.
void TestGeometrie::textRowsByKind()
{
    QFETCH(QByteArray, zvlastni);
    QFETCH(int, uhel1);
    QFETCH(QStringList, soucty);
    QFETCH(QStringList, sever);
    QFETCH(QStringList, jih);
    data::TZaznam z {};
    if (!zvlastni.isEmpty())
        z.zvlastni.setBytes(zvlastni);
    z.pocskupin = 1;
    z.skupiny(1).uhel = quint16(uhel1);
    // The distance is the hemisphere value in every row of the table, so with 900 it is the angle
    // alone that makes the group a positioned one.
    z.skupiny(1).vzd = data::vzdPolokoule;
    const TextyZakresu t = textyZakresu(z, astro::Efemeridy {}, souhrn(), 77);
    QCOMPARE(sloupec(t, 650), soucty);
    QCOMPARE(sloupec(t, 699), sever);
    QCOMPARE(sloupec(t, 750), jih);
    // The label of the facular area must come and go together with the north column that carries
    // its value.
    QCOMPARE(sloupec(t, 570).contains(QStringLiteral("478:Plocha fakulí")), !sever.isEmpty());
}

void TestGeometrie::headerAndValues()
{
    data::TZaznam z {};
    z.datum.setBytes("15.03.2024");
    z.pozorovatel.setText(u"Dvořák");
    z.stanice.setBytes("Ondrejov");
    z.cas = 930;
    z.pp = 2; z.obr = 3; z.q = 4;
    z.gc = 5; z.fc = 6; z.rc = 56; z.fpole = 7;
    astro::Efemeridy e;
    // The values have more decimals than are shown, so the rounding to two places is tested too:
    // −24.559 must read −24.56.
    e.rotaceC = 2282; e.L0 = 327.8123; e.B0 = -7.151; e.P = -24.559;
    const TextyZakresu t = textyZakresu(z, e, data::TSouhrn {}, 0);
    QCOMPARE(t.hlavicka.size(), size_t(3));
    QCOMPARE(t.hlavicka[0].text, QStringLiteral("Datum :             15.03.2024"));
    QCOMPARE(t.hlavicka[1].text, QStringLiteral("Pozorovatel :   Dvořák"));
    QCOMPARE(t.hlavicka[2].poloha, QPoint(540, 70));
    QCOMPARE(sloupec(t, 678), QStringList({"118:9:30:00", "136:2", "154:3", "172:4", "190:2282", "208:327.81",
                                           "226:-7.15", "244:-24.56", "262:5", "280:6", "298:56", "316:7"}));
    const QStringList popisky = sloupec(t, 570);
    QCOMPARE(popisky.first(), QStringLiteral("118:Čas UT"));
    // The rows are 18 units apart from y = 118, so the label with index 19 stands at 118 + 19 · 18
    // = 460.
    QCOMPARE(popisky[19], QStringLiteral("460:Polokoule"));
    for (const Napis &n : t.blok)
        if (n.poloha.x() == 678)
            QCOMPARE(n.zarovnani, 50);
}

// The word is hours · 100 + minutes, and minutes of 60 or more carry over: 1260 is 13:00. Exactly
// 24:00 stays as it is, but later times wrap round: 65535 is 655 h 35 min, and 655 − 27 · 24 = 7.
void TestGeometrie::utTime_data()
{
    QTest::addColumn<int>("cas");
    QTest::addColumn<QString>("text");
    QTest::newRow("morning") << 705 << "7:05:00";
    QTest::newRow("noon") << 1200 << "12:00:00";
    QTest::newRow("60 minutes") << 1260 << "13:00:00";
    QTest::newRow("end of the day") << 2400 << "24:00:00";
    QTest::newRow("past midnight") << 2430 << "0:30:00";
    QTest::newRow("largest word") << 65535 << "7:35:00";  // 655 h 35 min
}

void TestGeometrie::utTime()
{
    QFETCH(int, cas);
    QFETCH(QString, text);
    QCOMPARE(casUT(quint16(cas)), text);
}

// Only the missing folder brings a message; a missing day file is reported by the state alone. An
// empty file still counts as read, and a longer one is cut at 100000 bytes. A date that cannot be
// read ends as a missing file although a day file is there.
void TestGeometrie::magnetoFiles_data()
{
    QTest::addColumn<bool>("slozka");
    QTest::addColumn<qint64>("velikost");  // -1: no day file
    QTest::addColumn<QByteArray>("datum");
    QTest::addColumn<int>("stav");
    QTest::addColumn<qint64>("nacteno");
    QTest::addColumn<QString>("zprava");
    using S = NacteniMagneta::Stav;
    const QString nejsou = QStringLiteral("Nejsou data pro magnetosféru");
    QTest::newRow("no folder") << false << qint64(-1) << QByteArray("15.03.2024") << int(S::ChybiSlozka) << qint64(0) << nejsou;
    QTest::newRow("no day file") << true << qint64(-1) << QByteArray("15.03.2024") << int(S::ChybiSoubor) << qint64(0) << QString();
    QTest::newRow("small file") << true << qint64(1000) << QByteArray("15.03.2024") << int(S::Nacteno) << qint64(1000) << QString();
    QTest::newRow("empty file") << true << qint64(0) << QByteArray("15.03.2024") << int(S::Nacteno) << qint64(0) << QString();
    QTest::newRow("longer than the buffer") << true << qint64(150000) << QByteArray("15.03.2024") << int(S::Nacteno) << qint64(100000) << QString();
    QTest::newRow("unreadable date") << true << qint64(1000) << QByteArray("15.3") << int(S::ChybiSoubor) << qint64(0) << QString();
}

void TestGeometrie::magnetoFiles()
{
    QFETCH(bool, slozka);
    QFETCH(qint64, velikost);
    QFETCH(QByteArray, datum);
    QFETCH(int, stav);
    QFETCH(qint64, nacteno);
    QFETCH(QString, zprava);
    QTemporaryDir dir;
    if (slozka)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Magneto")));
    if (velikost >= 0) {
        // The name is the year, month and day in two digits each, so 15.03.2024 must lead to
        // 240315. Every row with a file also has the folder, without which the file could not be
        // opened.
        QFile f(dir.filePath(QStringLiteral("Magneto/240315")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(velikost, '\x40'));
    }
    const NacteniMagneta n = nactiMagneto(dir.path(), datum);
    QCOMPARE(int(n.stav), stav);
    QCOMPARE(n.data.size(), nacteno);
    QCOMPARE(n.zprava, zprava);
}

// One row of three points in the disk centre's column: they land at the top of the disk; the
// row end words and the final 0 are plotted as the walk reads them; data that end without a
// 0 word or in half a word stop at the end of the buffer.
void TestGeometrie::magnetoPoints()
{
    const QDate den(2000, 1, 1);  // k = 1
    const astro::Efemeridy e;
    // The column sits above the low seven bits, which hold the value: 213 · 128 = 27264, and
    // adding 5 leaves the column alone. The brightness expected below is value · 8 + 80, so 5
    // gives 120 and 7 gives 136.
    const quint16 stred = quint16(213 << 7);
    const QByteArray radek = slova({0, 0, 64, stred | 5, stred | 6, stred | 7, 64, 0});
    const auto body = bodyMagneta(radek, den, e, 1, 1);
    // Three points of the row, its closing 64 and the final 0 make five; the three words at the
    // start give none.
    QCOMPARE(int(body.size()), 5);
    QCOMPARE(body[0].jas, 5 * 8 + 80);
    QCOMPARE(body[2].jas, 7 * 8 + 80);
    // Row 1, column 213: 249 units north of the centre on a day with B0 = P = 0.
    for (int i = 0; i < 3; ++i)
        QVERIFY((body[size_t(i)].poloha - QPoint(280, 31)).manhattanLength() <= 2);

    QVERIFY(bodyMagneta(QByteArray(), den, e, 1, 1).empty());
    QCOMPARE(int(bodyMagneta(slova({0, 0, 64, stred}), den, e, 1, 1).size()), 1);
    // The odd byte is half a word and must add no point, so the count stays the same as in the
    // line before.
    QCOMPARE(int(bodyMagneta(slova({0, 0, 64, stred}) + '\x01', den, e, 1, 1).size()), 1);
    // These 100000 bytes are 50000 words without a single 0 word, so only the end of the buffer
    // can stop the walk; at least two words must give no point.
    QVERIFY(int(bodyMagneta(QByteArray(100000, '\x40'), den, e, 1, 1).size()) <= 49998);
}

// Runs on a QCoreApplication, since nothing here creates a widget; the tests therefore need no
// display.
QTEST_GUILESS_MAIN(TestGeometrie)
#include "tst_geometrie.moc"
