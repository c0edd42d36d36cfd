/*
 * Tests the diagram of sunspot groups, facula fields and corona, drawn by latitude against solar
 * rotation. A test typically makes day records, stores them in zkouska::Ulozene and hands the
 * store to Kresba, which prepares the tables and the drawing data; obrazek then paints them into a
 * QImage whose pixels are compared with exact colours and positions. Some tests skip the store and
 * fill PodkladMotylku by hand. Expected places follow one geometry: a rotation's column starts at
 * (rotation − base rotation) × width + 50 − H, and latitudes are counted in rows up or down from
 * row 350.
 */
#include "../support/motylek.h"

#include "astro/motylek.h"
#include "astro/pruchod.h"
#include "data/korona.h"
#include "graphs/kresbamotylku.h"

#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cstring>

#include <sched.h>

using namespace graphs;
using zkouska::denMotylku;
using zkouska::pridejSkupinu;

namespace {

const QSize platno(1200, 700);
// Half the canvas height. Rows count downwards, so a northern latitude is subtracted: 20° at 3
// pixels per degree is row 350 − 60 = 290.
constexpr int rovnik = 350;

QDate denRotace(int rotace)
{
    QDate d(1900, 1, 1);
    d = d.addDays(qint64((rotace - astro::efemeridy(d, 1200).rotaceC) * 27.2753));
    while (astro::efemeridy(d, 1200).rotaceC < rotace)
        d = d.addDays(1);
    while (astro::efemeridy(d.addDays(-1), 1200).rotaceC >= rotace)
        d = d.addDays(-1);
    return d;
}

// Holds what was prepared from a store. overlappingFieldsOfAColumn builds a Kresba from a
// temporary store and draws after that store is gone, so both members must own everything the
// drawing needs.
struct Kresba {
    astro::Motylek tabulky;
    PodkladMotylku podklad;

    // Computes the positions once and delegates, so that the tables and the drawing data rest on
    // the same ones. The other constructor lets a caller share positions between several drawings.
    explicit Kresba(const data::RecordStore &store)
        : Kresba(store, astro::polohyVsech(store))
    {
    }
    Kresba(const data::RecordStore &store, const astro::PolohyVsech &polohy)
        : tabulky(astro::pripravMotylek(store, polohy))
        , podklad(pripravPodklad(store, polohy))
    {
    }
    QImage obrazek(const VolbyMotylku &v, QSize velikost = platno) const
    {
        // QImage leaves its pixels uninitialised and nothing is filled here, so the tests count on
        // kresliMotylek to paint the whole background itself.
        QImage o(velikost, QImage::Format_RGB32);
        QPainter p(&o);
        kresliMotylek(p, velikost, {tabulky, podklad}, v);
        return o;
    }
};

// Rows of column x whose pixel has that colour.
std::vector<int> radky(const QImage &o, int x, QRgb barva)
{
    // Filled from the top down, so front() is the northernmost matching row. An empty result means
    // that the colour does not occur in the column.
    std::vector<int> r;
    for (int y = 0; y < o.height(); ++y)
        if (o.pixel(x, y) == barva)
            r.push_back(y);
    return r;
}

int pocet(const QImage &o, QRgb barva)
{
    int n = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x)
            n += o.pixel(x, y) == barva;
    return n;
}

// Both colours are matched with ==, so a blended or antialiased edge would not be found. Labels
// are black too, so a count of black over a whole image includes their text.
const QRgb cerna = qRgb(0, 0, 0);
const QRgb fakule = qRgb(255, 10, 10);

// A file of full length whose first byte is 0, which counts as no data present. Tests overwrite
// the leading bytes to put groups in.
QByteArray doplnkova()
{
    return QByteArray(konecDoplnkovychDat, '\0');
}

} // namespace

class TestKresbaMotylku : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void baseRotationAndAxes();
    void groupOnFiveDaysDrawnOnceAtItsMean();
    void groupNumberZeroNotDrawnButCounted();
    void eachRecordInItsOwnOrientation();
    void oneVertexFieldIsAPoint();
    void verticesBeyondTheDiskAreSkipped();
    void overlappingFieldsOfAColumn();
    // Qt Test runs the slot ending in _data first and then calls the slot of the same name without
    // the suffix once for each row, so the two names must stay paired.
    void supplementaryDataPresentAndBase_data();
    void supplementaryDataPresentAndBase();
    void supplementaryWalksStayInTheirParts();
    void coronaUnderTheSpotsOfTheSameDays();
    void coronaBandsAndColumns_data();
    void coronaBandsAndColumns();
    void scrollingShiftsThePicture();
    void scrollRangeCoversTheData();
    void sameSpreadOverTheCoresAsOnOne_data();
    void sameSpreadOverTheCoresAsOnOne();
};

void TestKresbaMotylku::baseRotationAndAxes()
{
    data::TZaznam z = denMotylku(denRotace(2345));
    QCOMPARE(int(z.rotace), 2345);
    // Placed on the central meridian (longitude L0) at 20° north, with the nonzero number 4, since
    // groups numbered 0 are not drawn.
    pridejSkupinu(z, 20, astro::efemeridyZaznamu(z)->L0, 4);
    const zkouska::Ulozene u({z});
    const Kresba k(u.store);
    VolbyMotylku v;
    // The base is the record's rotation rounded down to a hundred: 2345 gives 2300, which puts the
    // group at 2345 − 2300 + 50 = 95.
    QCOMPARE(zakladniRotace(k.podklad, v), 2300);
    const QImage o = k.obrazek(v);
    // The axis at x = 50 (no rotation grid at 1 pixel per rotation), rotation 2400 at x = 150.
    QCOMPARE(o.pixel(50, rovnik - 100), qRgb(200, 200, 200));
    QCOMPARE(o.pixel(150, rovnik - 100), qRgb(150, 150, 150));
    QCOMPARE(o.pixel(250, rovnik - 100), qRgb(150, 150, 150));
    // Rotation 2345 is the column x = 95, at 20° × 3 pixels above the equator.
    QVERIFY(!radky(o, 95, cerna).empty());
    QVERIFY(radky(o, 94, cerna).empty());
    // QVERIFY leaves the test on failure, so the check for an empty column above has to come
    // before front().
    const int y = radky(o, 95, cerna).front();
    QVERIFY(std::abs(y - (rovnik - 60)) <= 3);
    // Labels 2400 … 4300 below the diagram: the text of the 20th hundred lies at x = 2050.
    const QImage siroky = k.obrazek(v, QSize(2200, 700));
    bool text = false;
    for (int x = 2050; x < 2090; ++x)
        for (int yy = rovnik + 280; yy < rovnik + 300; ++yy)
            text = text || siroky.pixel(x, yy) == cerna;
    QVERIFY(text);
}

void TestKresbaMotylku::groupOnFiveDaysDrawnOnceAtItsMean()
{
    // Days 5 to 9 of the rotation, well away from both its ends, so that all five records fall
    // into one column.
    const QDate d = denRotace(2200).addDays(5);
    std::vector<data::TZaznam> dny;
    qint32 soucet = 0;
    for (int i = 0; i < 5; ++i) {
        data::TZaznam z = denMotylku(d.addDays(i));
        const data::TSkupina s = pridejSkupinu(z, 10 + 2 * i, astro::efemeridyZaznamu(z)->L0 + 30 - 10 * i, 7);
        // Each day's height is cut to whole pixels before summing, and the sum is then divided as
        // an integer. Truncating only the final mean could differ by a row. With latitudes of
        // exactly 10, 12, 14, 16 and 18° the sum is 30 + 36 + 42 + 48 + 54 = 210, so h = 42 and
        // the rectangle covers rows 306 to 308.
        soucet += qint32(std::trunc(3 * zkouska::poloha(z, s).bhel));
        dny.push_back(z);
    }
    const zkouska::Ulozene u(dny);
    const Kresba k(u.store);
    QCOMPARE(int(k.podklad.skupiny.size()), 1);
    QCOMPARE(k.podklad.skupiny[0].pocet, 5);
    const int h = soucet / 5;
    const QImage o = k.obrazek({});

    // One rectangle two columns wide, from rovnik − h − 2 down to rovnik + 1 − h.
    std::vector<int> ocekavane;
    for (int y = rovnik - h - 2; y < rovnik + 1 - h; ++y)
        ocekavane.push_back(y);
    // Rotation 2200 is its own base, so the group lies on the axis column 50. Equality of the
    // whole list also shows that no single day was drawn at its own latitude.
    QCOMPARE(radky(o, 50, cerna), ocekavane);
    QCOMPARE(radky(o, 51, cerna), ocekavane);
    QVERIFY(radky(o, 52, cerna).empty());
}

void TestKresbaMotylku::groupNumberZeroNotDrawnButCounted()
{
    data::TZaznam z = denMotylku(denRotace(2200).addDays(3));
    pridejSkupinu(z, 15, astro::efemeridyZaznamu(z)->L0, 0);
    const zkouska::Ulozene u({z});
    const Kresba k(u.store);
    QVERIFY(k.podklad.skupiny.empty());
    // The table still counts the group in the north, although the drawing data leave it out.
    QCOMPARE(k.tabulky.sirkyRotaci(1).countN, 1);
    // The labels are black as well, so the picture is compared with one of the same day without
    // groups instead of with zero.
    QCOMPARE(pocet(k.obrazek({}), cerna) - pocet(Kresba(zkouska::Ulozene({denMotylku(denRotace(2200).addDays(3))}).store)
                                                   .obrazek({}),
                                               cerna),
             0);
}

// Half a year apart B0 goes from −7° to +7°: a group 20° north, 40° east of the central
// meridian, converted with the other day's orientation would be drawn some 10° off.
void TestKresbaMotylku::eachRecordInItsOwnOrientation()
{
    data::TZaznam jaro = denMotylku(QDate(2014, 3, 6)), podzim = denMotylku(QDate(2014, 9, 8));
    pridejSkupinu(jaro, 20, astro::efemeridyZaznamu(jaro)->L0 - 40, 1);
    pridejSkupinu(podzim, 20, astro::efemeridyZaznamu(podzim)->L0 - 40, 1);
    const zkouska::Ulozene u({jaro, podzim});
    const Kresba k(u.store);
    const QImage o = k.obrazek({});
    for (const data::TZaznam &z : {jaro, podzim}) {
        // Base 2100, one pixel per rotation: the two days lie in different columns, so each group
        // can be looked for on its own.
        const std::vector<int> r = radky(o, z.rotace - 2100 + 50, cerna);
        QVERIFY(!r.empty());
        // The top row of a group's rectangle is rovnik − h − 2, here 350 − 60 − 2 = 288. An error
        // of 10° would move it by 30 rows, far beyond the tolerance of 1.
        QVERIFY2(std::abs(r.front() - (rovnik - 62)) <= 1, qPrintable(QString::number(r.front())));
    }
}

void TestKresbaMotylku::oneVertexFieldIsAPoint()
{
    data::TZaznam z = denMotylku(denRotace(2200).addDays(10));
    // Fields and vertices are numbered from 1, and pocfakuli has to be set for the field to be
    // taken into account.
    z.pocfakuli = 1;
    z.fakule(1).vrchol(1) = data::zakodujVrchol(30, 60);
    const zkouska::Ulozene u({z});
    const Kresba k(u.store);
    QCOMPARE(int(k.podklad.fakule.size()), 1);
    QCOMPARE(k.podklad.fakule[0].hi, k.podklad.fakule[0].lo);
    VolbyMotylku v;
    v.zobrazeni = Zobrazeni::Fakule;
    const QImage o = k.obrazek(v);
    QCOMPARE(pocet(o, fakule), 1);
    // A facula point lies one column to the left of where the rotation's groups begin.
    const int x = (k.podklad.fakule[0].rotace - 2200) + 50 - 1;
    // hi counts half degrees, hence the division by 2 at 3 pixels per degree: hi = 20 would give
    // (700 − 60) / 2 = 320, which is 10° above the equator.
    QCOMPARE(radky(o, x, fakule), std::vector<int> {(2 * rovnik - k.podklad.fakule[0].hi * 3) / 2});
    // As a bar: one row in columns x + 1 and x + 2.
    v.sloupceFakuli = true;
    // The bar takes the same two columns as a group's rectangle. Two pixels in all, with one in
    // each column, prove that it is a single row high.
    const QImage sloupec = k.obrazek(v);
    QCOMPARE(pocet(sloupec, fakule), 2);
    QCOMPARE(radky(sloupec, x + 1, fakule).size(), size_t(1));
    QCOMPARE(radky(sloupec, x + 2, fakule).size(), size_t(1));
}

void TestKresbaMotylku::verticesBeyondTheDiskAreSkipped()
{
    const QDate d = denRotace(2200).addDays(10);
    // Prepares one day with a single field made of the given (angle, mm) vertices. The list is
    // returned by value, so it outlives the temporary store and Kresba it came from.
    const auto cislo = [d](std::initializer_list<std::pair<int, int>> vrcholy) {
        data::TZaznam z = denMotylku(d);
        z.pocfakuli = 1;
        int i = 0;
        for (const auto &[stupne, mm] : vrcholy)
            z.fakule(1).vrchol(++i) = data::zakodujVrchol(stupne, mm);
        return Kresba(zkouska::Ulozene({z}).store).podklad.fakule;
    };
    // The first vertex beyond the limb (126..127 mm): the field is left out.
    QVERIFY(cislo({{30, 127}, {200, 100}}).empty());
    // 126 mm is already outside, and a second vertex well inside the disk does not save the field.
    QVERIFY(cislo({{30, 126}, {200, 100}}).empty());
    // A later vertex beyond it is left out of the field's range.
    const auto s = cislo({{30, 40}, {35, 126}, {40, 100}});
    const auto bez = cislo({{30, 40}, {40, 100}});
    QCOMPARE(int(s.size()), 1);
    QCOMPARE(s[0].hi, bez[0].hi);
    QCOMPARE(s[0].lo, bez[0].lo);
    // Without this the two comparisons above could pass on a range that had shrunk to a point.
    QVERIFY(bez[0].hi != bez[0].lo);
}

// Two fields of one column whose ranges overlap give the pixels of both.
void TestKresbaMotylku::overlappingFieldsOfAColumn()
{
    data::TZaznam z = denMotylku(denRotace(2200).addDays(10));
    z.pocfakuli = 3;
    // Fields 1 and 2 lie at the same angle and overlap between 70 and 80 mm. Field 3 is a separate
    // point.
    z.fakule(1).vrchol(1) = data::zakodujVrchol(20, 40);
    z.fakule(1).vrchol(2) = data::zakodujVrchol(20, 80);
    z.fakule(2).vrchol(1) = data::zakodujVrchol(20, 70);
    z.fakule(2).vrchol(2) = data::zakodujVrchol(20, 110);
    z.fakule(3).vrchol(1) = data::zakodujVrchol(160, 60);
    const zkouska::Ulozene u({z});
    const Kresba k(u.store);
    // Three fields give two entries: the overlapping pair is joined into one.
    QCOMPARE(int(k.podklad.fakule.size()), 2);
    VolbyMotylku v;
    v.zobrazeni = Zobrazeni::Fakule;
    QImage ocekavany(platno, QImage::Format_RGB32);
    {
        // Each field alone, painted over one another.
        QPainter p(&ocekavany);
        ocekavany.fill(Qt::white);
        for (int f = 1; f <= 3; ++f) {
            data::TZaznam jen = z;
            jen.pocfakuli = 1;
            // With pocfakuli at 1 only the first field is read, so the field under test is copied
            // there. The day stays the same, so the base and the column do too, and the pictures
            // can be laid over one another.
            jen.fakule(1) = z.fakule(f);
            Kresba jedna(zkouska::Ulozene({jen}).store);
            QImage o = jedna.obrazek(v);
            for (int y = 0; y < o.height(); ++y)
                for (int x = 0; x < o.width(); ++x)
                    if (o.pixel(x, y) == fakule)
                        ocekavany.setPixel(x, y, fakule);
        }
    }
    const QImage o = k.obrazek(v);
    // Compared in both directions: the joined range must neither lose a pixel of a field nor add
    // one between them.
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x)
            QVERIFY((o.pixel(x, y) == fakule) == (ocekavany.pixel(x, y) == fakule));
}

void TestKresbaMotylku::supplementaryDataPresentAndBase_data()
{
    QTest::addColumn<QByteArray>("soubor");
    QTest::addColumn<bool>("zobrazit");
    QTest::addColumn<bool>("pritomna");
    QTest::addColumn<int>("zaklad");
    QByteArray s = doplnkova();
    s[0] = char(150);
    s[1] = char(255);
    QTest::newRow("absent") << QByteArray() << true << false << 2200;
    QTest::newRow("first byte 0") << doplnkova() << true << false << 2200;
    // Data that are loaded but switched off count as present and yet leave the base at the
    // records' hundred. The base moves to 1200 only when they are also shown.
    QTest::newRow("present, switched off") << s << false << true << 2200;
    QTest::newRow("present, shown") << s << true << true << 1200;
}

void TestKresbaMotylku::supplementaryDataPresentAndBase()
{
    QFETCH(QByteArray, soubor);
    QFETCH(bool, zobrazit);
    QFETCH(bool, pritomna);
    QFETCH(int, zaklad);
    const zkouska::Ulozene u({denMotylku(denRotace(2234))});
    Kresba k(u.store);
    nactiDoplnkovaData(k.podklad, soubor);
    QCOMPARE(k.podklad.doplnkovaData, pritomna);
    VolbyMotylku v;
    v.doplnkova = zobrazit;
    QCOMPARE(zakladniRotace(k.podklad, v), zaklad);
}

// A walk that finds no end byte in its part stops at the part's end, and the zeros of a short
// file are no groups.
void TestKresbaMotylku::supplementaryWalksStayInTheirParts()
{
    PodkladMotylku p;
    QByteArray kratky = doplnkova();
    // A byte stores latitude + 128, and 255 ends a rotation, the first being 1266. These three
    // bytes are therefore 20° in 1266, the end mark, and −10° in 1267.
    kratky[0] = char(128 + 20);
    kratky[1] = char(255);
    kratky[2] = char(128 - 10);
    nactiDoplnkovaData(p, kratky);
    QCOMPARE(int(p.doplnkoveSkupiny.size()), 2);
    QCOMPARE(p.doplnkoveSkupiny[0].rotace, 1266);
    QCOMPARE(p.doplnkoveSkupiny[0].b1, 20);
    QCOMPARE(p.doplnkoveSkupiny[1].rotace, 1267);
    QCOMPARE(p.doplnkoveSkupiny[1].b1, -10);
    QVERIFY(p.doplnkoveFakule.empty());

    // No end bytes anywhere: the groups end at byte 15 000, the faculae at 20 000.
    QByteArray plny(konecDoplnkovychDat, char(100));
    // A facula field takes its two edges from two bytes 5000 apart, one in each of these blocks:
    // 200 − 128 = 72 and 50 − 128 = −78.
    plny.replace(zacatekDoplnkovychFakuli, 5000, QByteArray(5000, char(200)));
    plny.replace(20000, 5000, QByteArray(5000, char(50)));
    nactiDoplnkovaData(p, plny);
    // p still held the two groups of the short file, so the exact count also shows that loading
    // replaces the old lists and does not append to them.
    QCOMPARE(int(p.doplnkoveSkupiny.size()), zacatekDoplnkovychFakuli);
    QVERIFY(std::all_of(p.doplnkoveSkupiny.begin(), p.doplnkoveSkupiny.end(),
                        [](const DoplnkovaZnacka &d) { return d.b1 == -28 && d.rotace == 1266; }));
    QCOMPARE(int(p.doplnkoveFakule.size()), 5000);
    QCOMPARE(p.doplnkoveFakule.back().b1, 72);
    QCOMPARE(p.doplnkoveFakule.back().b2, -78);

    // A file cut short: nothing is read past its end.
    nactiDoplnkovaData(p, plny.left(16000));
    // The cut leaves 1000 bytes of first edges but none of their partners from byte 20 000 on, so
    // no field may come out.
    QCOMPARE(int(p.doplnkoveFakule.size()), 0);
}

// A corona rotation lies in the column of the records of the same days.
void TestKresbaMotylku::coronaUnderTheSpotsOfTheSameDays()
{
    const int R = 1175;
    const QDate od = denRotace(R);
    QVERIFY(astro::efemeridy(od.addDays(-1), 1200).rotaceC == R - 1);
    // The blocks run from prvniDen, and 60 days past the start of R cover all of R and days of the
    // next rotation, where a spill-over would show.
    const qint64 dnu = data::KoronaData::cisloDne(od) + 60;
    QByteArray bloky(dnu * data::KoronaData::bajtuDne, '\0');
    // Only days that efemeridy assigns to R get values. A corona rotation shifted by even a day
    // would mix in zeros and miss the grey 155, or darken a neighbour that should stay at 255.
    for (qint64 d = 0; d < dnu; ++d)
        if (astro::efemeridy(data::KoronaData::prvniDen().addDays(d), 1200).rotaceC == R)
            for (int i = 1; i <= data::KoronaData::hodnotDne; ++i)
                bloky[d * data::KoronaData::bajtuDne + 5 + i] = char(50);
    const data::KoronaData korona(bloky);
    const std::vector<KoronaRotace> rotace = koronaPodMotylek(korona);
    const auto it = std::find_if(rotace.begin(), rotace.end(), [&](const KoronaRotace &k) { return k.rotace == R; });
    QVERIFY(it != rotace.end());
    QCOMPARE(int(it->seda[0]), 155);
    for (const KoronaRotace &k : rotace)
        if (k.rotace != R)
            QCOMPARE(int(k.seda[10]), 255);

    data::TZaznam z = denMotylku(od.addDays(10));
    QCOMPARE(int(z.rotace), R);
    pridejSkupinu(z, 5, astro::efemeridyZaznamu(z)->L0, 2);
    const zkouska::Ulozene u({z});
    Kresba k(u.store);
    k.podklad.korona = rotace;
    VolbyMotylku v;
    v.korona = true;
    v.podkreslit = false;
    v.sirkaRotace = 2;
    QCOMPARE(zakladniRotace(k.podklad, v), 1100);
    const QImage o = k.obrazek(v);
    // The grey column of rotation R (two pixels wide) is the column of its group: x = 2 (R − 1100) + 50.
    const QRgb seda = qRgb(155, 155, 155);
    // 2 × 75 + 50 = 200. The columns on both sides are checked as well, so a shift by one pixel
    // fails.
    const int x = 2 * (R - 1100) + 50;
    QVERIFY(!radky(o, x, seda).empty());
    QVERIFY(!radky(o, x + 1, seda).empty());
    QVERIFY(radky(o, x - 1, seda).empty());
    QVERIFY(radky(o, x + 2, seda).empty());
    // The group is looked for only in this second picture. It has to cover the same two columns as
    // the grey did.
    v.podkreslit = true;
    const QImage sSkupinou = k.obrazek(v);
    QVERIFY(!radky(sSkupinou, x, cerna).empty());
    QVERIFY(!radky(sSkupinou, x + 1, cerna).empty());
    QVERIFY(radky(sSkupinou, x + 2, cerna).empty());
}

void TestKresbaMotylku::coronaBandsAndColumns_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("vyska");
    QTest::addColumn<int>("posun");
    QTest::newRow("1 per rotation") << 1 << 3 << 0;
    QTest::newRow("2 per rotation, scrolled") << 2 << 2 << 333;
    QTest::newRow("4 per rotation, taller") << 4 << 3 << 100;
    QTest::newRow("16 per rotation, flat") << 16 << 1 << 2000;
}

// Every band of every rotation in view has its grey: rotation R's column begins at
// (R − 1100) × sirka + 50 − H and band i spans 5 × vyska rows from the north pole down.
void TestKresbaMotylku::coronaBandsAndColumns()
{
    QFETCH(int, sirka);
    QFETCH(int, vyska);
    QFETCH(int, posun);
    PodkladMotylku p;
    // Later than the whole corona. With the corona shown the base is still 1100, on which the
    // expected columns rely.
    p.rotaceC1 = 1500;
    p.posledniRotace = 1500;
    // The fixed seed gives the same greys in every run. Staying below 200 keeps them apart from
    // the white background and the axis grey 200.
    QRandomGenerator g(7);
    for (int R = 1160; R < 1460; ++R) {
        KoronaRotace k;
        k.rotace = R;
        for (auto &s : k.seda)
            s = quint8(g.bounded(200));
        p.korona.push_back(k);
    }
    const astro::Motylek t;
    VolbyMotylku v;
    v.korona = true;
    v.sirkaRotace = sirka;
    v.vyskaStupne = vyska;
    v.H = posun;
    QImage o(platno, QImage::Format_RGB32);
    {
        QPainter malir(&o);
        kresliMotylek(malir, platno, {t, p}, v);
    }
    int overeno = 0;
    for (const KoronaRotace &k : p.korona) {
        // The first column of each rotation may carry a grid line.
        const int x = (k.rotace - 1100) * sirka + 50 - posun + (sirka > 1 ? 1 : 0);
        // Skips rotations not wholly in view and the grid lines at the hundreds. The latter
        // matters at width 1 alone, where x cannot step aside: rotation 1200 gives 100 % 100 = 0.
        if (x < 0 || x + sirka >= platno.width() || (x + posun - 50) % (100 * sirka) == 0)
            continue;
        for (int i = 1; i <= 36; ++i) {
            // The middle row of band i. With vyska 3, band 1 covers rows 80 to 94 and is read at
            // 350 − 270 + 0 + 7 + 1 = 88.
            const int y = rovnik - 90 * vyska + (i - 1) * 5 * vyska + (5 * vyska) / 2 + vyska / 2;
            const int sed = k.seda[size_t(i - 1)];
            QCOMPARE(o.pixel(x, y), qRgb(sed, sed, sed));
            ++overeno;
        }
        // Beside a column of 4 pixels or more per rotation, white until the next one.
        if (sirka >= 4)
            QCOMPARE(o.pixel(x - 1 + sirka - sirka / 2 + 1, rovnik - 90 * vyska + 2), qRgb(255, 255, 255));
    }
    // Demands more than 50 checked rotations, so that the skipping above cannot quietly empty the
    // test.
    QVERIFY(overeno > 36 * 50);
}

void TestKresbaMotylku::scrollingShiftsThePicture()
{
    std::vector<data::TZaznam> dny;
    for (int i = 0; i < 400; i += 3) {
        data::TZaznam z = denMotylku(QDate(2012, 1, 1).addDays(i));
        pridejSkupinu(z, 10 + i % 17, astro::efemeridyZaznamu(z)->L0 + i % 40 - 20, 1 + i % 9);
        pridejSkupinu(z, -12 - i % 13, astro::efemeridyZaznamu(z)->L0 - i % 30, 20 + i % 9);
        z.pocfakuli = 1;
        z.fakule(1).vrchol(1) = data::zakodujVrchol(i % 360, 50);
        z.fakule(1).vrchol(2) = data::zakodujVrchol((i + 20) % 360, 70);
        dny.push_back(z);
    }
    const zkouska::Ulozene u(dny);
    const Kresba k(u.store);
    for (int sirka : {1, 4, 16}) {
        VolbyMotylku v;
        v.sirkaRotace = sirka;
        v.zobrazeni = Zobrazeni::SkvrnyAFakule;
        v.vse = true;
        const QImage cely = k.obrazek(v, QSize(3000, 700));
        // 333 is no multiple of 4 or 16, so at those widths the left edge cuts through a rotation.
        // The copied part ends at 333 + 1500 = 1833, inside the 3000 pixels of the whole picture.
        v.H = 333;
        const QImage posunuty = k.obrazek(v, QSize(1500, 700));
        QCOMPARE(posunuty, cely.copy(333, 0, 1500, 700));
    }
}

void TestKresbaMotylku::scrollRangeCoversTheData()
{
    PodkladMotylku p;
    p.rotaceC1 = 1650;
    p.posledniRotace = 2450;
    VolbyMotylku v;
    v.korona = true;
    for (int s : {1, 2, 4, 8, 16}) {
        v.sirkaRotace = s;
        // Two lower bounds apply. At width 1 the data need 1351 + 50 = 1401 and the floor of 2000
        // decides; at width 16 they need 21 666, more than the floor's 17 000.
        QVERIFY(rozsahPosuvu(p, v) >= (2450 - 1100 + 1) * s + 50);
        QVERIFY(rozsahPosuvu(p, v) >= s * 1000 + 1000);
    }
    // Corona rotations past the records are in reach too.
    p.korona.push_back({3200, {}});
    v.sirkaRotace = 1;
    // 3200 − 1100 + 50 = 2150 exceeds the floor of 2000, so the corona itself must have widened
    // the range.
    QVERIFY(rozsahPosuvu(p, v) >= 3200 - 1100 + 50);
    v.korona = false;
    // Without the corona the base is 1600 and the records need just 2450 − 1600 + 1 + 50 = 901
    // pixels, so the floor applies exactly.
    QCOMPARE(rozsahPosuvu(p, v), 2000);
}

// Both tables of a few thousand days, built in parts side by side, come out bit for bit as on
// one core, also from a store out of date order (a rotation's days then lie in every part).
void TestKresbaMotylku::sameSpreadOverTheCoresAsOnOne_data()
{
    QTest::addColumn<bool>("zamichat");
    QTest::newRow("date order") << false;
    QTest::newRow("out of date order") << true;
}

void TestKresbaMotylku::sameSpreadOverTheCoresAsOnOne()
{
    QFETCH(bool, zamichat);
    QRandomGenerator g(11);
    std::vector<data::TZaznam> zaznamy;
    for (int d = 0; d < 6000; ++d) {
        data::TZaznam z = denMotylku(QDate(1990, 1, 1).addDays(d), quint16(g.bounded(2400)));
        for (int s = 0; s < int(g.bounded(6)); ++s)
            pridejSkupinu(z, g.bounded(70.0) - 35, g.bounded(360.0), int(g.bounded(72)));
        z.pocfakuli = quint8(g.bounded(4));
        for (int f = 1; f <= z.pocfakuli; ++f) {
            // Small fields, so that few of a column overlap.
            const int uhel = int(g.bounded(360)), mm = int(g.bounded(10, 120));
            for (int v = 1; v <= 1 + int(g.bounded(6)); ++v)
                z.fakule(f).vrchol(v) = data::zakodujVrchol((uhel + int(g.bounded(3))) % 360, mm + int(g.bounded(3)));
        }
        zaznamy.push_back(z);
    }
    if (zamichat)
        std::shuffle(zaznamy.begin(), zaznamy.end(), g);
    const zkouska::Ulozene u(zaznamy);
    // Computed once and given to both drawings, so a difference can come only from building the
    // tables.
    const astro::PolohyVsech polohy = astro::polohyVsech(u.store);
    const Kresba vsechna(u.store, polohy);
    cpu_set_t puvodni;
    QCOMPARE(sched_getaffinity(0, sizeof puvodni, &puvodni), 0);
    cpu_set_t jedno;
    CPU_ZERO(&jedno);
    // Takes the first CPU this thread is allowed to use. CPU 0 may be outside the permitted set,
    // and pinning to it would then fail.
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &puvodni)) {
            CPU_SET(c, &jedno);
            break;
        }
    QCOMPARE(sched_setaffinity(0, sizeof jedno, &jedno), 0);
    const Kresba jednoJadro(u.store, polohy);
    // Restored straight after the one build that needs it. The comparisons below leave the
    // function on failure, and the thread would otherwise stay pinned for later tests.
    QCOMPARE(sched_setaffinity(0, sizeof puvodni, &puvodni), 0);

    const astro::Motylek &a = vsechna.tabulky, &b = jednoJadro.tabulky;
    QCOMPARE(a.kmax, b.kmax);
    QVERIFY(a.kmax > 50);
    // Compares bytes, which is stricter than ==: 0.0 and −0.0 would differ, so a changed order of
    // summing shows even in the last bit.
    QVERIFY(std::memcmp(a.rotace.data(), b.rotace.data(), a.rotace.size() * sizeof a.rotace[0]) == 0);
    QVERIFY(std::memcmp(a.vyhlazene.data(), b.vyhlazene.data(), a.vyhlazene.size() * sizeof a.vyhlazene[0]) == 0);
    // The sizes must agree first, because memcmp reads a's length from both.
    QCOMPARE(a.roky.size(), b.roky.size());
    QVERIFY(std::memcmp(a.roky.data(), b.roky.data(), a.roky.size() * sizeof a.roky[0]) == 0);
    const PodkladMotylku &p = vsechna.podklad, &q = jednoJadro.podklad;
    QCOMPARE(p.skupiny.size(), q.skupiny.size());
    QVERIFY(p.skupiny.size() > 1000);
    // Compared index by index, so the order of the entries has to match too, not just their set.
    for (size_t i = 0; i < p.skupiny.size(); ++i)
        QVERIFY2(p.skupiny[i].k == q.skupiny[i].k && p.skupiny[i].pocet == q.skupiny[i].pocet &&
                     p.skupiny[i].vyska == q.skupiny[i].vyska,
                 qPrintable(QString::number(i)));
    QCOMPARE(p.fakule.size(), q.fakule.size());
    QVERIFY(p.fakule.size() > 5000);
    for (size_t i = 0; i < p.fakule.size(); ++i)
        QVERIFY(p.fakule[i].rotace == q.fakule[i].rotace && p.fakule[i].hi == q.fakule[i].hi && p.fakule[i].lo == q.fakule[i].lo);
}

QTEST_MAIN(TestKresbaMotylku)
#include "tst_kresbamotylku.moc"
