/*
 * Tests the map's arithmetic and drawing without any window: which records and groups belong to a
 * rotation, how longitudes near 0° and 360° are averaged and moved, and where the circles land.
 * Many tests go the same way: build daily records, place groups at a known longitude and latitude,
 * write and reload them through Adresar, make a ModelMapy with pripravMapu() and look at its
 * groups or at pixels of a painted image. At scale a = 16 a position lies at x = 740 − 2L, y = 220
 * − 2b, which gives the pixel numbers in those tests.
 */
#include "mapydata.h"

#include "maps/kresbamapy.h"
#include "maps/mapa.h"

#include "astro/pruchod.h"

#include <QImage>
#include <QPainter>

using namespace maps;
using zkouska::denMapy;
using zkouska::pridejSkupinuMapy;

namespace {

const QDate zacatek2282(2024, 3, 13);

// Circular distance of two longitudes in degrees.
double uhlovaVzdalenost(double a, double b)
{
    // The difference may be taken either way round the circle and the shorter way counts: 359.9
    // and 0 give 359.9, then min(359.9, 0.1) = 0.1.
    const double d = std::fmod(std::abs(a - b), 360);
    return std::min(d, 360 - d);
}

// Gives a pointer into m.skupiny, so the model must outlive it, or nullptr when no group has the
// number.
const SkupinaMapy *skupina(const ModelMapy &m, int cislorot)
{
    for (const SkupinaMapy &s : m.skupiny)
        if (s.cislorot == cislorot)
            return &s;
    return nullptr;
}

// The rotation map painted 960 × 510 (scale a = 16: one map unit is one pixel).
QImage mapa(const ModelMapy &m, const VolbyMapy &v = {}, QSize velikost = {960, 510})
{
    QImage obr(velikost, QImage::Format_RGB32);
    obr.fill(Qt::white);
    QPainter p(&obr);
    kresliMapuOtocky(p, velikost, m, v);
    return obr;
}

bool cerny(const QImage &obr, int x, int y)
{
    // Exact black only: a blended edge pixel would not count, so the tests look inside a circle or
    // well away from it.
    return obr.pixelColor(x, y) == QColor(Qt::black);
}

} // namespace

class TestMapa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rotationDates_data();
    void rotationDates();
    void rotationListSkipsTheFirstRecordsRotation();
    void recordsOfARotation();
    void groupSeenOnFiveDaysIsDrawnOnceAtItsMean();
    void groupAcrossTheSeamStaysNearZero_data();
    void groupAcrossTheSeamStaysNearZero();
    void groupOnTheEastLimbOfThePreviousRotationEntersTheMap();
    void groupNumbersOutsideOneToSeventyAreLeftOut_data();
    void groupNumbersOutsideOneToSeventyAreLeftOut();
    void specialRecordIsLeftOut();
    void areaMultipleDoublesTheCircles();
    void positionsPastTheLimbAreSkipped();
    void longitudeMoves_data();
    void longitudeMoves();
    void tableListsGroupsByDecreasingLongitude();
    void smallAndEmptyCanvases_data();
    void smallAndEmptyCanvases();
    void histogramCountsLongitude360AsZero();
    void longAndTallMapsPlaceGroups();
    void mapFitsItsAreaWithItsSmallestGroups_data();
    void mapFitsItsAreaWithItsSmallestGroups();
    void separateLayerAndStripsFitTheirArea_data();
    void separateLayerAndStripsFitTheirArea();
};

void TestMapa::rotationDates_data()
{
    QTest::addColumn<int>("R");
    QTest::addColumn<QDate>("prvni");
    QTest::addColumn<QDate>("posledni");
    QTest::newRow("2282") << 2282 << QDate(2024, 3, 13) << QDate(2024, 4, 9);
    QTest::newRow("1853 starts on a leap day") << 1853 << QDate(1992, 2, 29) << QDate(1992, 3, 27);
}

void TestMapa::rotationDates()
{
    QFETCH(int, R);
    QFETCH(QDate, prvni);
    QFETCH(QDate, posledni);
    const DatyRotace d = datyRotace(R);
    QCOMPARE(d.prvni, prvni);
    QCOMPARE(d.posledni, posledni);
    QCOMPARE(titulekMapy(R), QStringLiteral("Mapa   ") + data::textData(prvni) + QStringLiteral(" - ") +
                                 data::textData(posledni));
    if (R == 2282) {
        QCOMPARE(titulekMapy(R), QStringLiteral("Mapa   13.03.2024 - 09.04.2024"));
        // Day 1 is 1 January 1940: 13.03.2024 comes 30753 days after it, hence 30754.
        QCOMPARE(d.denOd1940, 30754);  // Round(17898 + 12855.05 + 1)
    }
}

void TestMapa::rotationListSkipsTheFirstRecordsRotation()
{
    std::vector<data::TZaznam> z;
    // Days around the start of rotation 2282, so every stored number is one the date can give.
    for (const int r : {2280, 2280, 2281, 2281, 2282, 2281, 2283}) {
        z.push_back(denMapy(QDate(2024, 3, 10).addDays(qint64(z.size()))));
        z.back().rotace = quint16(r);
    }
    zkouska::Adresar a(z);
    const auto s = seznamRotaci(a.store);
    QCOMPARE(s.size(), size_t(3));
    QCOMPARE(s[0].rotace, 2281);
    // zaznam counts records from 1 and names the first one of the rotation; the stray 2281 in
    // record 6 adds no second entry.
    QCOMPARE(s[0].zaznam, 3);
    QCOMPARE(s[1].rotace, 2282);
    QCOMPARE(s[1].zaznam, 5);
    QCOMPARE(s[2].rotace, 2283);
    QCOMPARE(s[2].zaznam, 7);
    QCOMPARE(polozkaRotace(s, 2282), std::optional<int>(1));
    QVERIFY(!polozkaRotace(s, 2280));
}

void TestMapa::recordsOfARotation()
{
    // 05.03.2024 rotace 2281 l0 98; 06.03 l0 85 starts 2282; 16.04 rotace 2283 l0 264 ends it.
    zkouska::Adresar a(zkouska::dnyRotace2282(QDate(2024, 3, 5), QDate(2024, 4, 17)));
    const IndexRotaci index(a.store, astro::polohyVsech(a.store));
    // The range is wider than the rotation's own dates. On 06.03 l0 is 85, so the east limb at 85
    // − 90 = −5 already shows longitude 355 of rotation 2282; on 16.04 l0 is 264 and the west limb
    // at 354 no longer reaches the seam at 360.
    const Rozsah r = index.rozsah(2282);
    QCOMPARE(a.store.zaznam(r.od).datum.text(), QStringLiteral("06.03.2024"));
    QCOMPARE(a.store.zaznam(r.po).datum.text(), QStringLiteral("15.04.2024"));
    QVERIFY(index.rozsah(2290).prazdny());
    QVERIFY(index.rozsah(1).prazdny());
    QCOMPARE(index.posledniRotace(), 2283);
}

void TestMapa::groupSeenOnFiveDaysIsDrawnOnceAtItsMean()
{
    auto z = zkouska::dnyRotace2282();
    for (int k = 0; k < 5; ++k)
        pridejSkupinuMapy(z[zkouska::indexDne(z, QDate(2024, 3, 20 + k))], 5, 190 + 5 * k, 10, 1000);
    zkouska::Adresar a(z);
    const ModelMapy m = pripravMapu(IndexRotaci(a.store, astro::polohyVsech(a.store)), astro::polohyVsech(a.store), 2282);
    QCOMPARE(m.skupiny.size(), size_t(1));
    const SkupinaMapy &s = m.skupiny[0];
    QCOMPARE(s.cislorot, 5);
    QCOMPARE(s.odmocniny.size(), size_t(5));
    QVERIFY2(std::abs(s.L - 200) < 0.3, qPrintable(QString::number(s.L)));
    QVERIFY(std::abs(s.b - 10) < 0.3);
    const QImage obr = mapa(m);
    // Longitudes 190 to 210 average to 200: x = 740 − 400 = 340, y = 220 − 20 = 200. The first and
    // last day alone would lie at x 360 and 320.
    QVERIFY(cerny(obr, 340, 200));   // L 200, b 10
    QVERIFY(!cerny(obr, 360, 200));  // not at the first day's place
    QVERIFY(!cerny(obr, 320, 200));  // nor at the last day's
}

void TestMapa::groupAcrossTheSeamStaysNearZero_data()
{
    QTest::addColumn<double>("prvni");
    QTest::addColumn<double>("druhy");
    QTest::addColumn<double>("prumer");
    // A plain mean would give 180, the opposite side of the Sun. Counted through the seam, 359.5
    // is −0.5, so the means are (−0.5 + 0.5) / 2 = 0 and, in the next row, (−0.5 + 1.5) / 2 = 0.5.
    QTest::newRow("359.5 and 0.5") << 359.5 << 0.5 << 0.0;
    QTest::newRow("359.5 and 1.5") << 359.5 << 1.5 << 0.5;
    QTest::newRow("358.5 and 1.5") << 358.5 << 1.5 << 0.0;
}

void TestMapa::groupAcrossTheSeamStaysNearZero()
{
    QFETCH(double, prvni);
    QFETCH(double, druhy);
    QFETCH(double, prumer);
    // A long-lived group near 0°: west of the meridian early in the rotation, back at the
    // east limb at its end; both passages belong to this rotation.
    auto z = zkouska::dnyRotace2282();
    pridejSkupinuMapy(z[zkouska::indexDne(z, QDate(2024, 3, 14))], 7, prvni, -5, 1000);  // L0 340
    pridejSkupinuMapy(z[zkouska::indexDne(z, QDate(2024, 4, 6))], 7, druhy, -5, 1000);   // L0 36
    zkouska::Adresar a(z);
    const IndexRotaci index(a.store, astro::polohyVsech(a.store));
    const ModelMapy m = pripravMapu(index, astro::polohyVsech(a.store), 2282);
    QCOMPARE(m.skupiny.size(), size_t(1));
    // Positions are stored in tenths, so the mean is only close to the expected one, and around 0
    // it may come out as 359.9; hence the circular distance.
    QVERIFY2(uhlovaVzdalenost(m.skupiny[0].L, prumer) < 0.25, qPrintable(QString::number(m.skupiny[0].L)));
    QVERIFY(m.skupiny[0].L >= 0 && m.skupiny[0].L < 360);
    const QImage obr = mapa(m);
    QVERIFY(!cerny(obr, 380, 230));  // never in the middle of the map (L 180)
    // With a mean of 0 the spot may fall at either end of the map, so only 0.5 has a fixed place:
    // x = 740 − 1 = 739, y = 220 + 10 = 230.
    if (prumer > 0)
        QVERIFY(cerny(obr, 739, 230));
}

void TestMapa::groupOnTheEastLimbOfThePreviousRotationEntersTheMap()
{
    auto z = zkouska::dnyRotace2282(QDate(2024, 3, 9), QDate(2024, 4, 12));
    data::TZaznam &den = z[zkouska::indexDne(z, QDate(2024, 3, 11))];  // rotace 2281, l0 19
    QCOMPARE(int(den.rotace), 2281);
    // Longitude at the central meridian falls as the days go by, so what lies below 0 on this day
    // belongs to the next rotation: 19 − 70 = −51, given as 309, is on map 2282, while 19 + 30 =
    // 49 in the line below is still in 2281.
    pridejSkupinuMapy(den, 3, den.l0 - 70 + 360, 15);   // 70° east of the central meridian
    pridejSkupinuMapy(den, 4, den.l0 + 30, 15);         // past the meridian: rotation 2281
    zkouska::Adresar a(z);
    const ModelMapy m = pripravMapu(IndexRotaci(a.store, astro::polohyVsech(a.store)), astro::polohyVsech(a.store), 2282);
    QVERIFY(skupina(m, 3));
    QVERIFY(!skupina(m, 4));
}

void TestMapa::groupNumbersOutsideOneToSeventyAreLeftOut_data()
{
    QTest::addColumn<int>("cislorot");
    QTest::addColumn<bool>("nakresli");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("70") << 70 << true;
    QTest::newRow("71") << 71 << false;
    QTest::newRow("65535") << 65535 << false;
}

void TestMapa::groupNumbersOutsideOneToSeventyAreLeftOut()
{
    QFETCH(int, cislorot);
    QFETCH(bool, nakresli);
    auto z = zkouska::dnyRotace2282();
    pridejSkupinuMapy(z[zkouska::indexDne(z, QDate(2024, 3, 25))], cislorot, 150, 0, 1000);
    zkouska::Adresar a(z);
    const ModelMapy m = pripravMapu(IndexRotaci(a.store, astro::polohyVsech(a.store)), astro::polohyVsech(a.store), 2282);
    QCOMPARE(m.skupiny.size(), size_t(nakresli ? 1 : 0));
    QCOMPARE(cerny(mapa(m), 440, 220), nakresli);
}

void TestMapa::specialRecordIsLeftOut()
{
    auto z = zkouska::dnyRotace2282();
    data::TZaznam &den = z[zkouska::indexDne(z, QDate(2024, 3, 25))];
    pridejSkupinuMapy(den, 9, 150, 0, 1000);
    den.fakule(1).vrchol(1) = data::zakodujVrchol(10, 10);
    den.pocfakuli = 1;
    // This mark is what keeps the record out: group 9 has a valid number and place, and the
    // facular field has a vertex, so both lists would otherwise have an entry.
    den.zvlastni.setBytes(data::znackaZvlastni());
    zkouska::Adresar a(z);
    const ModelMapy m = pripravMapu(IndexRotaci(a.store, astro::polohyVsech(a.store)), astro::polohyVsech(a.store), 2282);
    QVERIFY(m.skupiny.empty());
    QVERIFY(m.fakule.empty());
}

void TestMapa::areaMultipleDoublesTheCircles()
{
    auto z = zkouska::dnyRotace2282();
    data::TSkupina &s = pridejSkupinuMapy(z[zkouska::indexDne(z, QDate(2024, 3, 25))], 2, 150, 0, 1000);
    const auto [vzd, uhel] = zkouska::polohaNaDisku(z[zkouska::indexDne(z, QDate(2024, 3, 25))], 140, 0);
    // polohaNaDisku() gives tenths, while zakodujVrchol() takes whole degrees and whole units of
    // distance, hence the division by 10.
    s.pomocna1 = data::zakodujVrchol(uhel / 10, vzd / 10);
    s.plocha1 = 1000;
    zkouska::Adresar a(z);
    const ModelMapy m = pripravMapu(IndexRotaci(a.store, astro::polohyVsech(a.store)), astro::polohyVsech(a.store), 2282);
    QCOMPARE(polomerMapy(m.skupiny[0].odmocniny, 16), 4);  // Round(√(1000 × 0.36) × 16) div 64
    VolbyMapy v;
    const QImage jednou = mapa(m, v);
    v.nasobek = 2;
    const QImage dvakrat = mapa(m, v);
    // The circle's centre is at x = 440. With a radius of about 4, x = 443 is inside and 446
    // outside; the doubled radius takes 446 in.
    QVERIFY(cerny(jednou, 443, 220));
    QVERIFY(!cerny(jednou, 446, 220));
    QVERIFY(cerny(dvakrat, 446, 220));
    // The auxiliary spot grows too, the oval between them stays as long.
    const QPoint spot(740 - 2 * int(std::lround(m.skupiny[0].pomocne[0].L)), 220);
    // Longitude grows to the left, so the spot at L 140, about x = 460, is right of its group at
    // 440; x + 6 is on the side away from the group.
    QCOMPARE(jednou.pixelColor(spot.x() + 6, spot.y()) == QColor(150, 150, 255), false);
    QCOMPARE(dvakrat.pixelColor(spot.x() - 6, spot.y()), QColor(150, 150, 255));
}

void TestMapa::positionsPastTheLimbAreSkipped()
{
    auto z = zkouska::dnyRotace2282();
    data::TZaznam &den = z[zkouska::indexDne(z, QDate(2024, 3, 25))];
    data::TSkupina &s = pridejSkupinuMapy(den, 2, 150, 0);
    // The disc's radius is 125, set by Adresar in the first record, so 127 lies outside it. Only
    // this auxiliary position drops out; the group stays.
    s.pomocna1 = data::zakodujVrchol(90, 127);      // past the limb
    data::TSkupina &pres = pridejSkupinuMapy(den, 3, 150, 20);
    pres.vzd = 1260;                                 // past the limb
    // Three fields are announced, yet one is expected on the map: field 1 keeps two of its three
    // vertices, fields 2 and 3 keep none.
    den.pocfakuli = 3;
    den.fakule(1).vrchol(1) = data::zakodujVrchol(45, 127);
    den.fakule(1).vrchol(2) = data::zakodujVrchol(45, 20);
    den.fakule(1).vrchol(3) = data::zakodujVrchol(50, 20);
    den.fakule(2).vrchol(1) = data::zakodujVrchol(45, 126);  // nothing left
    // field 3 has no vertex at all
    zkouska::Adresar a(z);
    const ModelMapy m = pripravMapu(IndexRotaci(a.store, astro::polohyVsech(a.store)), astro::polohyVsech(a.store), 2282);
    QCOMPARE(m.skupiny.size(), size_t(1));
    QVERIFY(!m.skupiny[0].pomocne[0].je);
    QCOMPARE(m.fakule.size(), size_t(1));
    QCOMPARE(m.fakule[0].vrcholy.size(), size_t(2));
    QVERIFY(std::isfinite(m.fakule[0].stred.x()) && std::isfinite(m.fakule[0].stred.y()));
}

void TestMapa::longitudeMoves_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("R");
    QTest::addColumn<int>("rec");
    QTest::addColumn<int>("l0");
    QTest::addColumn<int>("posunute");
    // In each row L is seen from a record of rotation rec with the central longitude l0, and the
    // map shows R. Moved values leave the range 0 to 360: 10 + 360 = 370 here, 355 − 360 = −5
    // further down.
    QTest::newRow("next rotation, l0 > 270, L < 90") << 10 << 2282 << 2281 << 300 << 370;
    QTest::newRow("next rotation, l0 < 180, L < 180") << 100 << 2282 << 2281 << 30 << 460;
    QTest::newRow("next rotation, l0 200, L 100") << 100 << 2282 << 2281 << 200 << 100;
    QTest::newRow("own rotation, l0 > 270, L < 90") << 5 << 2282 << 2282 << 340 << 365;
    QTest::newRow("own rotation, l0 < 90, L 355") << 355 << 2282 << 2282 << 10 << -5;
    QTest::newRow("own rotation, l0 < 90, L 270") << 270 << 2282 << 2282 << 10 << 270;
    QTest::newRow("previous rotation, l0 > 270, L > 180") << 200 << 2282 << 2283 << 300 << -160;
    // L 5 and l0 340 are moved by 360 in the record's own rotation; three rotations away they must
    // not be.
    QTest::newRow("far rotation") << 5 << 2282 << 2285 << 340 << 5;
}

void TestMapa::longitudeMoves()
{
    QFETCH(int, L);
    QFETCH(int, R);
    QFETCH(int, rec);
    QFETCH(int, l0);
    QFETCH(int, posunute);
    QCOMPARE(posunDelky(L, R, rec, l0), posunute);
}

void TestMapa::tableListsGroupsByDecreasingLongitude()
{
    ModelMapy m;
    m.R = 2282;
    for (const auto &[c, L] : std::vector<std::pair<int, double>> {{1, 100}, {2, 300}, {3, 200}})
        m.skupiny.push_back({c, L, 0, {10}, {}});
    const auto v = podleDelky(m);
    // Decreasing longitude is also the map's order from left to right: L 300 lies at x 140, L 100
    // at x 540.
    QCOMPARE(v[0]->cislorot, 2);
    QCOMPARE(v[1]->cislorot, 3);
    QCOMPARE(v[2]->cislorot, 1);
}

void TestMapa::smallAndEmptyCanvases_data()
{
    QTest::addColumn<QSize>("velikost");
    QTest::newRow("400 px wide") << QSize(400, 300);
    QTest::newRow("20 px high") << QSize(300, 20);
    QTest::newRow("empty") << QSize(0, 0);
    QTest::newRow("no height") << QSize(500, 0);
}

void TestMapa::smallAndEmptyCanvases()
{
    QFETCH(QSize, velikost);
    // Whole-number scaling can give 0 for such sizes, for example 20 × 16 / 510, and the scale
    // must not fall below 1.
    QVERIFY(meritkoMapy(velikost) >= 1);
    QCOMPARE(meritkoPrehledu(400), 1);  // Round(400 / 960) would be 0
    ModelMapy m;
    m.R = 2282;
    m.skupiny.push_back({5, 200, 10, {31.6}, {}});
    // A painter cannot work on an image of size 0, so an empty canvas is given one pixel while the
    // drawing functions still get the empty size.
    QImage obr(velikost.isEmpty() ? QSize(1, 1) : velikost, QImage::Format_RGB32);
    obr.fill(Qt::white);
    QPainter p(&obr);
    kresliMapuOtocky(p, velikost, m, {});
    kresliDlouhouMapu(p, velikost, {m}, meritkoPrehledu(velikost.width()));
    kresliVysokouMapu(p, velikost, std::span(&m, 1), meritkoPrehledu(velikost.width()), false);
    kresliDveMapy(p, velikost, m, m);
    p.end();
    if (velikost.isEmpty())
        QCOMPARE(obr.pixelColor(0, 0), QColor(Qt::white));
}

void TestMapa::histogramCountsLongitude360AsZero()
{
    // Rotation 2000 lies in the histogram's rotations 1933..2032; the groups of 2282 do not count.
    const DatyRotace d = datyRotace(2000);
    auto z = zkouska::dnyRotace2282(d.prvni.addDays(-3), d.posledni.addDays(3));
    // 359.8 rounds to 360, which has to be counted in column 0 and not in a column of its own.
    pridejSkupinuMapy(z[zkouska::indexDne(z, d.prvni.addDays(1))], 7, 359.8, 0);
    pridejSkupinuMapy(z[zkouska::indexDne(z, d.prvni.addDays(14))], 8, 150, 0);
    const auto z2282 = zkouska::dnyRotace2282();
    z.insert(z.end(), z2282.begin(), z2282.end());
    // The records of 2282 run to 12 April, so this is 3 April; the sum of 2 below shows that group
    // 9 was not counted.
    pridejSkupinuMapy(z[z.size() - 10], 9, 100, 0);
    zkouska::Adresar a(z);
    const auto h = histogramDelek(IndexRotaci(a.store, astro::polohyVsech(a.store)), astro::polohyVsech(a.store));
    QCOMPARE(h[0], 1);
    QCOMPARE(h[150], 1);
    int suma = 0;
    for (const int n : h)
        suma += n;
    QCOMPARE(suma, 2);
}

void TestMapa::longAndTallMapsPlaceGroups()
{
    ModelMapy m;
    m.R = 2282;
    m.skupiny.push_back({5, 180, 0, {100}, {}});  // radius Round(3 × 100) div 16 = 18 at s = 1
    QCOMPARE(polomerPrehledu(m.skupiny[0].odmocniny, 1), 18);
    QImage obr(960, 700, QImage::Format_RGB32);
    obr.fill(Qt::white);
    {
        QPainter p(&obr);
        kresliDlouhouMapu(p, obr.size(), {m}, 1);
    }
    // x = 0 + Round(60 − 180 × 0.166666 / 2) = 45, y = 350
    QCOMPARE(obr.pixelColor(45, 350), QColor(125, 125, 125));
    obr.fill(Qt::white);
    {
        QPainter p(&obr);
        const std::vector<ModelMapy> dve {m, m};
        kresliVysokouMapu(p, obr.size(), dve, 1, false);
    }
    QCOMPARE(radkuVysokeMapy(510, 1), 12);
    // row 1: centre y = (80 + 60) / 2 = 70; x = 20 + 18 + Round(480 − 180 × 2.666666 / 2) = 278
    QCOMPARE(obr.pixelColor(278, 72), QColor(125, 125, 125));
}

// The slots defined below this line run as well: moc reads their declarations in the class, not
// the place of their bodies.
QTEST_MAIN(TestMapa)
#include "tst_mapa.moc"

void TestMapa::mapFitsItsAreaWithItsSmallestGroups_data()
{
    QTest::addColumn<QSize>("velikost");
    QTest::addColumn<int>("a");
    // The smaller of two whole-number scales counts, width × 16 / 760 or height × 16 / 510: here
    // 40 and 26, so 26.
    QTest::newRow("1080 lines: by height") << QSize(1904, 850) << 850 * 16 / 510;
    QTest::newRow("2160 lines: by width") << QSize(1904, 1930) << 1904 * 16 / 760;
    QTest::newRow("1280 x 1024") << QSize(1264, 790) << 790 * 16 / 510;
    QTest::newRow("narrowed to 820") << QSize(820, 865) << 820 * 16 / 760;
}

// Groups at both ends of the longitudes, one of 4 millionths (radius under one pixel), are
// drawn inside the area at every shape of it; the first table row stays inside too.
void TestMapa::mapFitsItsAreaWithItsSmallestGroups()
{
    QFETCH(QSize, velikost);
    QFETCH(int, a);
    QCOMPARE(meritkoMapy(velikost), a);
    QCOMPARE(polomerMapy({2.0}, a), 1);  // √4 × 0.6 × a / 64 rounds to 0
    ModelMapy m;
    m.R = 2282;
    m.skupiny.push_back({1, 2, 10, {2.0}, {}});     // L 2, b 10, 4 millionths
    m.skupiny.push_back({2, 358, -10, {2.0}, {}});  // L 358
    const QImage obr = mapa(m, {}, velikost);
    for (const SkupinaMapy &g : m.skupiny) {
        // Same formula as at scale 16, then scaled and cut to whole pixels. With a = 26 the group
        // at L 358 lies at x = 24 × 26 / 16 = 39, near the left edge.
        const QPoint c((740 - 2 * int(g.L)) * a / 16, (220 - 2 * int(g.b)) * a / 16);
        QVERIFY2(obr.rect().contains(c) && cerny(obr, c.x(), c.y()), qPrintable(QStringLiteral("L %1").arg(g.L)));
    }
    QVERIFY(760 * a / 16 <= velikost.width());
    QVERIFY((391 + 30 + 12 + 12) * a / 16 <= velikost.height());  // l values of the first table row
}

void TestMapa::separateLayerAndStripsFitTheirArea_data()
{
    QTest::addColumn<QSize>("plocha");
    QTest::addColumn<int>("sirkaOkna");
    QTest::newRow("1080 lines, narrowed to 820") << QSize(820, 865) << 1920;
    QTest::newRow("2160 lines") << QSize(820, 1945) << 1920;
    QTest::newRow("1280 x 1024") << QSize(820, 740) << 1280;
    QTest::newRow("wide and low") << QSize(1900, 400) << 1920;
}

// "Magnetosféra zvlášť": the layer (400 units) below the map's frame and first table row, all
// of it inside the area; the two "Srovnávání" strips inside the area left of their panel.
void TestMapa::separateLayerAndStripsFitTheirArea()
{
    QFETCH(QSize, plocha);
    QFETCH(int, sirkaOkna);
    const RozvrhZvlast z = rozvrhZvlast(plocha);
    // Table and layer need 445 + 400 = 845 units of height, so the map's own scale can be too
    // large: for 820 × 865 it is 17, and 472 + 425 = 897 would not fit, while 16 gives 845.
    QVERIFY(z.a <= meritkoMapy(plocha));
    QVERIFY(z.posun >= (391 + 30 + 12 + 12) * z.a / 16);
    QVERIFY(z.posun + 400 * z.a / 16 <= plocha.height());
    QVERIFY(760 * z.a / 16 <= plocha.width());
    const int a = meritkoPasu(sirkaOkna, plocha);
    // A window narrower than 256 pixels would give 0 or less, hence the floor of 1; for a window
    // of 1920 the cap is 1920 / 64 − 3 = 27.
    QVERIFY(a <= std::max(1, sirkaOkna / 64 - 3));
    // For 1900 × 400 the height decides: a = 7 needs 175 + 181 = 356 rows, a = 8 already 200 + 207
    // = 407.
    QVERIFY(25 * a + (400 + 15) * a / 16 <= plocha.height());
    QVERIFY(760 * a / 16 <= plocha.width() * 680 / 1024);
}
