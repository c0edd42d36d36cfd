#include "../support/datovysoubor.h"

#include "drawing/geometrie.h"
#include "drawing/prepocet.h"
#include "drawing/zakres.h"

#include "astro/vypocty.h"
#include "drawing/obrazokna.h"
#include "data/recordstore.h"

#include <QtTest>

#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>

using namespace drawing;

namespace {

const QColor zluty(255, 255, 180);
const QColor cerveny(255, 0, 0);
const QColor bily(255, 255, 255);
const QColor sedy(125, 125, 125);
const QColor modry(10, 10, 205);
const QColor ruzovy(255, 200, 200);

// 1 January 2000, 12:00 UT: B0 −3.02, P 2.13, L0 1.46.
data::TZaznam den(const char *datum = "01.01.2000")
{
    data::TZaznam z {};
    z.datum.setBytes(datum);
    z.cas = 1200;
    z.pozorovatel.setBytes("N");
    for (data::TSlot &s : z.slot)
        s.skupina.typ.setBytes("***");
    return z;
}

// A group of class D east of the centre at half the radius (marker radius 9), with its first
// auxiliary spot 20 mm east of the centre.
void pridejSkupinu(data::TZaznam &z)
{
    const int k = z.pocskupin + 1;
    z.pocskupin = k;
    data::TSkupina &s = z.skupiny(k);
    s.typ.setBytes("Dao");
    s.pocet = 8;
    s.uhel = 900;
    s.vzd = 625;
    s.plocha = 1000;
    s.cislorot = 12;
    s.pomocna1 = data::zakodujVrchol(90, 20);
    s.plocha1 = 400;
}

// Facular fields: the rectangle of the test data (31 × 21 pixels with its outline) and a
// vertical line of 81 pixels.
data::TFakule cara()
{
    data::TFakule f {};
    f.vrchol(1) = data::zakodujVrchol(0, 10);
    f.vrchol(2) = data::zakodujVrchol(0, 50);
    return f;
}

struct Kresba {
    QImage obraz;
    VysledekKresby vysledek;
};

Kresba nakresli(const data::TZaznam &z, const VolbyKresby &v = {})
{
    Kresba k {QImage(800, 700, QImage::Format_RGB32), {}};
    k.obraz.fill(Qt::white);
    QPainter p(&k.obraz);
    k.vysledek = kresliZakres(p, z, v);
    return k;
}

QColor bod(const Kresba &k, QPoint logicky, quint16 S)
{
    return k.obraz.pixelColor(naPixely(logicky, S));
}

void zapisDatax(const QString &adresar, const QList<data::TZaznam> &zaznamy)
{
    QFile f(adresar + QStringLiteral("/datax.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (const data::TZaznam &z : zaznamy)
        f.write(reinterpret_cast<const char *>(&z), sizeof z);
}

} // namespace

class TestZakres : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void diskRadius_data();
    void diskRadius();
    void diskColour_data();
    void diskColour();
    void groupMark_data();
    void groupMark();
    void cardinalLetters();
    void zeroMeridian_data();
    void zeroMeridian();
    void facularArea_data();
    void facularArea();
    void damagedRecords();
    void recomputeAll();
    void recomputeMeasuresAsWholeRaster_data();
    void recomputeMeasuresAsWholeRaster();
    void passMeasuresAtTheEdges_data();
    void passMeasuresAtTheEdges();
    void samePictureUnderAMovedPainter();
    void eightBitPictureKeepsItsColours();
    void groupTableColumnsNeverOverlap_data();
    void groupTableColumnsNeverOverlap();
    void damagedClassStaysLegible_data();
    void damagedClassStaysLegible();
};

void TestZakres::diskRadius_data()
{
    QTest::addColumn<int>("S");
    QTest::addColumn<int>("stred");
    QTest::addColumn<int>("polomer");
    QTest::newRow("S 14") << 14 << 245 << 218;
    QTest::newRow("S 16") << 16 << 280 << 250;
}

// The limb, outline included, lies r pixels right of and below the centre pixel. The left and
// top limbs are not measured: the opaque boxes of the letters W and N may cover them.
void TestZakres::diskRadius()
{
    QFETCH(int, S);
    QFETCH(int, stred);
    QFETCH(int, polomer);
    VolbyKresby v;
    v.meritko = quint16(S);
    const Kresba k = nakresli(den(), v);
    const auto kLimbu = [&](QPoint krok) {
        QPoint p(stred, stred);
        while (k.obraz.pixelColor(p + krok) != bily)
            p += krok;
        return (p - QPoint(stred, stred)).manhattanLength();
    };
    QCOMPARE(kLimbu({1, 0}), polomer);
    QCOMPARE(kLimbu({0, 1}), polomer);
    QCOMPARE(k.obraz.pixelColor(stred + polomer, stred), QColor(Qt::black));
}

void TestZakres::diskColour_data()
{
    QTest::addColumn<bool>("zvlastni");
    QTest::addColumn<bool>("tisk");
    QTest::addColumn<QColor>("barva");
    QTest::newRow("ordinary") << false << false << zluty;
    QTest::newRow("ordinary printed") << false << true << bily;
    QTest::newRow("special") << true << false << cerveny;
    QTest::newRow("special printed") << true << true << cerveny;
}

void TestZakres::diskColour()
{
    QFETCH(bool, zvlastni);
    QFETCH(bool, tisk);
    QFETCH(QColor, barva);
    data::TZaznam z = den();
    if (zvlastni)
        z.zvlastni.setBytes(data::znackaZvlastni());
    VolbyKresby v;
    v.tisk = tisk;
    const Kresba k = nakresli(z, v);
    // Between the equator and the −10° parallel, away from the meridian.
    QCOMPARE(bod(k, {200, 290}, v.meritko), barva);
    QCOMPARE(bod(k, {600, 600}, v.meritko), bily);
}

void TestZakres::groupMark_data()
{
    QTest::addColumn<int>("zv");
    QTest::addColumn<int>("sj");
    QTest::addColumn<bool>("zvlastni");
    QTest::addColumn<QPoint>("znacka");  // logical centre of the marker
    QTest::addColumn<QPoint>("skvrna");  // logical centre of the first auxiliary spot
    QTest::addColumn<QColor>("naZnacce");
    const QColor oval = barvyTypu("Dao");
    QTest::newRow("as drawn") << 1 << 1 << false << QPoint(404, 279) << QPoint(319, 279) << sedy;
    QTest::newRow("east-west mirrored") << -1 << 1 << false << QPoint(155, 279) << QPoint(240, 279) << sedy;
    QTest::newRow("north-south flipped") << 1 << -1 << false << QPoint(404, 280) << QPoint(319, 280) << sedy;
    QTest::newRow("special: the oval's start, no marker") << 1 << 1 << true << QPoint(404, 279) << QPoint(319, 279) << oval;
}

// The grey marker sits where polohySkupin puts it, and nothing grey at its mirror image;
// the blue first spot follows the orientation; a special record has no marker.
void TestZakres::groupMark()
{
    QFETCH(int, zv);
    QFETCH(int, sj);
    QFETCH(bool, zvlastni);
    QFETCH(QPoint, znacka);
    QFETCH(QPoint, skvrna);
    QFETCH(QColor, naZnacce);
    data::TZaznam z = den();
    pridejSkupinu(z);
    if (zvlastni)
        z.zvlastni.setBytes(data::znackaZvlastni());
    const astro::Znacka m = astro::polohySkupin(z, zv, sj)[0];
    QCOMPARE(QPoint(m.x + m.c, m.y + m.c), znacka);

    VolbyKresby v;
    v.meritko = 16;
    v.orientaceZV = zv;
    v.orientaceSJ = sj;
    const Kresba k = nakresli(z, v);
    QCOMPARE(bod(k, znacka, v.meritko), naZnacce);
    QVERIFY(bod(k, {560 - znacka.x(), znacka.y()}, v.meritko) != sedy);
    QCOMPARE(bod(k, skvrna, v.meritko), modry);
    // The oval of class D runs between the two.
    QCOMPARE(bod(k, (znacka + skvrna) / 2, v.meritko), barvyTypu("Dao"));
}

// Mirrored east–west, W and E change places; flipped north–south, S stands where N stood.
void TestZakres::cardinalLetters()
{
    const auto nakresliOtocene = [](int zv, int sj) {
        VolbyKresby v;
        v.meritko = 16;
        v.orientaceZV = zv;
        v.orientaceSJ = sj;
        return nakresli(den(), v).obraz;
    };
    const QImage rovne = nakresliOtocene(1, 1);
    const QImage zrcadlo = nakresliOtocene(-1, 1);
    const QImage obracene = nakresliOtocene(1, -1);
    const auto pismeno = [](const QImage &obraz, QPoint kde) { return obraz.copy(QRect(kde, QSize(18, 20))); };
    const QPoint vlevo(10, 270), vpravo(540, 270), nahore(270, 10);
    QVERIFY(pismeno(rovne, vlevo) != pismeno(rovne, vpravo));
    QCOMPARE(pismeno(zrcadlo, vlevo), pismeno(rovne, vpravo));
    QCOMPARE(pismeno(zrcadlo, vpravo), pismeno(rovne, vlevo));
    QCOMPARE(pismeno(zrcadlo, nahore), pismeno(rovne, nahore));
    QVERIFY(pismeno(obracene, nahore) != pismeno(rovne, nahore));
    QCOMPARE(pismeno(obracene, vlevo), pismeno(rovne, vlevo));
}

void TestZakres::zeroMeridian_data()
{
    QTest::addColumn<QByteArray>("datum");
    QTest::addColumn<bool>("kresli");
    QTest::newRow("L0 1.5") << QByteArray("01.01.2000") << true;
    QTest::newRow("L0 on the far side") << QByteArray("15.01.2000") << false;
}

// Above the +40° parallel only the 0° meridian can draw black inside the disk.
void TestZakres::zeroMeridian()
{
    QFETCH(QByteArray, datum);
    QFETCH(bool, kresli);
    const data::TZaznam z = den(datum.constData());
    const auto e = astro::efemeridyZaznamu(z);
    QVERIFY(e);
    QCOMPARE(std::cos(e->L0 * M_PI / 180) > 0, kresli);

    const Kresba k = nakresli(z, VolbyKresby {16});
    int cernych = 0;
    for (int y = 40; y <= 90; ++y)
        for (int x = 40; x <= 520; ++x)
            if (std::hypot(x - 280, y - 280) < 240 && k.obraz.pixelColor(x, y) == QColor(Qt::black))
                ++cernych;
    QCOMPARE(cernych > 0, kresli);
}

void TestZakres::facularArea_data()
{
    QTest::addColumn<QList<data::TFakule>>("pole");
    QTest::addColumn<bool>("jenDoRastru");
    QTest::addColumn<bool>("zmereno");
    QTest::addColumn<int>("plocha");
    QTest::addColumn<QColor>("uprostred");  // at the rectangle's centre (281, 278)
    QTest::newRow("rectangle") << QList {zkouska::obdelnikFakule()} << false << true << 2951 << ruzovy;
    QTest::newRow("rectangle, raster only") << QList {zkouska::obdelnikFakule()} << true << true << 2951 << zluty;
    QTest::newRow("two-vertex line") << QList {cara()} << false << true << 367 << zluty;
    QTest::newRow("both") << QList {zkouska::obdelnikFakule(), cara()} << false << true << 3318 << ruzovy;
    QTest::newRow("the same field twice") << QList {zkouska::obdelnikFakule(), zkouska::obdelnikFakule()} << false << true << 2951 << ruzovy;
    QTest::newRow("no facular fields") << QList<data::TFakule>() << false << false << 0 << zluty;
}

void TestZakres::facularArea()
{
    QFETCH(QList<data::TFakule>, pole);
    QFETCH(bool, jenDoRastru);
    QFETCH(bool, zmereno);
    QFETCH(int, plocha);
    QFETCH(QColor, uprostred);
    data::TZaznam z = den();
    z.pocfakuli = int(pole.size());
    for (int i = 0; i < pole.size(); ++i)
        z.fakule(i + 1) = pole[i];
    VolbyKresby v;
    v.meritko = 16;
    v.fakuleJenDoRastru = jenDoRastru;
    const Kresba k = nakresli(z, v);
    QCOMPARE(k.vysledek.zmereno, zmereno);
    QCOMPARE(k.vysledek.plochaFakuli, plocha);
    QCOMPARE(bod(k, {281, 278}, v.meritko), uprostred);

    // The pass over all records measures the same.
    MereniFakuli mereni;
    QCOMPARE(mereni.zmer(z, {}), plocha);
    QCOMPARE(mereni.zmer(z, {}), plocha);
}

// Records of random bytes (counts up to 255, positions beyond the limb, areas up to 65535,
// any date) and a random magnetosphere buffer paint without crashing, whatever the scale.
void TestZakres::damagedRecords()
{
    QRandomGenerator g(6);
    QByteArray magneto(4000, Qt::Uninitialized);
    for (char &c : magneto)
        c = char(g.bounded(256));
    for (int i = 0; i < 60; ++i) {
        data::TZaznam z;
        auto *bajty = reinterpret_cast<quint8 *>(&z);
        for (size_t k = 0; k < sizeof z; ++k)
            bajty[k] = quint8(g.bounded(256));
        if (i % 2)
            z.datum.setBytes("29.02.2024");
        VolbyKresby v;
        v.meritko = quint16(g.bounded(40));
        v.orientaceZV = i % 3 ? 1 : -1;
        v.posunH = g.bounded(-300, 300);
        v.magneto = &magneto;
        const Kresba k = nakresli(z, v);
        QVERIFY(k.vysledek.plochaFakuli >= 0);
        QCOMPARE(k.vysledek.zmereno, z.pocfakuli > 0);
    }
}

// Every record gets its indices, header copies and facular area; the selected record
// changes in nothing else, and the working record is the selected record again.
void TestZakres::recomputeAll()
{
    data::TZaznam a = den("02.01.2000");
    pridejSkupinu(a);
    a.pocfakuli = 1;
    a.fakule(1) = cara();
    a.gc = 1; a.fc = 2; a.rc = 12; a.fpole = 3; a.pp = 1; a.obr = 2; a.q = 3;
    data::TZaznam b = den("03.01.2000");
    pridejSkupinu(b);
    pridejSkupinu(b);
    b.skupiny(2).uhel = 0;  // north of the centre
    b.pocfakuli = 1;
    b.fakule(1) = zkouska::obdelnikFakule();
    b.plochaFakuli.setBytes("1");
    b.souhrn.sever.g = 99;
    data::TZaznam c = den("04.01.2000");
    c.zvlastni.setBytes(data::znackaZvlastni());
    c.plochaFakuli.setBytes("999");

    QTemporaryDir dir;
    zapisDatax(dir.path(), {a, b, c});
    data::RecordStore store;
    store.nacti(dir.path(), QDate(2000, 1, 5));
    QCOMPARE(store.pocetZaznamu(), 3);
    store.zaznam(1).cas = 0;  // as loading would never leave it
    store.vyberZaznam(2);
    store.pracovni = c;
    const data::TZaznam vybranyPred = store.zaznam(2);

    QList<QPair<int, int>> prubeh;
    prepocitejZaznamy(store, {}, [&](int hotovo, int celkem) { prubeh.append({hotovo, celkem}); });
    QCOMPARE(prubeh, (QList<QPair<int, int>> {{1, 3}, {2, 3}, {3, 3}}));

    const auto indexy = astro::vypoctyZaznamu().indexy;
    const QList<QByteArray> plochy = {"367", "2951", "0"};
    for (int k = 1; k <= 3; ++k) {
        const data::TZaznam &z = store.zaznam(k);
        const data::TSouhrn ocekavane = indexy(z);
        QVERIFY(std::memcmp(&z.souhrn.sever, &ocekavane.sever, sizeof ocekavane.sever) == 0);
        QVERIFY(std::memcmp(&z.souhrn.jih, &ocekavane.jih, sizeof ocekavane.jih) == 0);
        QCOMPARE(z.plochaFakuli.bytes().toByteArray(), plochy[k - 1]);
        QCOMPARE(int(z.cas), 1200);
        QCOMPARE(int(z.souhrn.nula), 0);
    }
    const data::TSouhrn &s1 = store.zaznam(1).souhrn;
    QCOMPARE(int(s1.cas), 0);  // the time as it was before it became 1200
    QCOMPARE(int(s1.sever.g + s1.jih.g), 1);
    QCOMPARE(int(s1.gc), 1); QCOMPARE(int(s1.fc), 2); QCOMPARE(int(s1.rc), 12); QCOMPARE(int(s1.fpole), 3);
    QCOMPARE(int(s1.pp), 1); QCOMPARE(int(s1.obr), 2); QCOMPARE(int(s1.q), 3);
    QCOMPARE(int(store.zaznam(2).souhrn.cas), 1200);
    QCOMPARE(int(store.zaznam(2).souhrn.sever.g + store.zaznam(2).souhrn.jih.g), 2);

    data::TZaznam vybranyPo = store.zaznam(2);
    vybranyPo.souhrn = vybranyPred.souhrn;
    vybranyPo.plochaFakuli = vybranyPred.plochaFakuli;
    QVERIFY(std::memcmp(&vybranyPo, &vybranyPred, sizeof vybranyPo) == 0);
    QVERIFY(std::memcmp(&store.pracovni, &store.zaznam(2), sizeof store.pracovni) == 0);
    QCOMPARE(store.aktualni, 2);
}

void TestZakres::recomputeMeasuresAsWholeRaster_data()
{
    QTest::addColumn<int>("orientaceZV");
    QTest::addColumn<int>("posunH");
    QTest::newRow("as drawn") << 1 << 0;
    QTest::newRow("mirrored and scrolled") << -1 << 137;
}

// The pass spread over workers, counting only what the fill touched, gives every record what
// one raster counted and cleared whole, record after record in store order, gives: records of
// random bytes (fields far outside the measured square, up to 40 of them, two-vertex lines).
void TestZakres::recomputeMeasuresAsWholeRaster()
{
    QFETCH(int, orientaceZV);
    QFETCH(int, posunH);
    QRandomGenerator g(19);
    QList<data::TZaznam> zaznamy;
    for (int i = 0; i < 700; ++i) {
        data::TZaznam z;
        auto *bajty = reinterpret_cast<quint8 *>(&z);
        for (size_t k = 0; k < sizeof z; ++k)
            bajty[k] = quint8(g.bounded(256));
        z.datum.setText(data::textData(QDate(1990, 1, 1).addDays(i)));
        if (i % 5 == 0)
            z.pocfakuli = 0;
        zaznamy << z;
    }
    QTemporaryDir dir;
    zapisDatax(dir.path(), zaznamy);
    data::RecordStore store;
    store.nacti(dir.path(), QDate(2000, 1, 5));
    QCOMPARE(store.pocetZaznamu(), 700);
    const KresbaFakuli kresba {16, orientaceZV, 1, posunH};

    const auto indexy = astro::vypoctyZaznamu().indexy;
    QImage rastr = rastrFakuli();
    std::vector<data::TZaznam> ocekavane;
    for (int k = 1; k <= store.pocetZaznamu(); ++k) {
        data::TZaznam z = store.zaznam(k);
        z.souhrn = data::souhrnSHlavickou(indexy(z), z);
        if (z.cas == 0)
            z.cas = 1200;
        int plocha = 0;
        if (z.pocfakuli > 0) {
            kresliFakule(nullptr, rastr, z, kresba);
            plocha = plochaZBodu(spoctiBodyFakuli(rastr, 530));
        }
        zapisPlochuFakuli(z, plocha);
        ocekavane.push_back(z);
    }

    int hlaseni = 0;
    prepocitejZaznamy(store, kresba, [&](int hotovo, int celkem) {
        QCOMPARE(hotovo, ++hlaseni);
        QCOMPARE(celkem, 700);
    });
    QCOMPARE(hlaseni, 700);
    for (int k = 1; k <= store.pocetZaznamu(); ++k)
        QVERIFY2(std::memcmp(&store.zaznam(k), &ocekavane[size_t(k - 1)], sizeof ocekavane[0]) == 0,
                 qPrintable(QStringLiteral("record %1").arg(k)));
}

// A facular field of the given vertices (degrees, mm).
data::TFakule pole(std::initializer_list<std::pair<int, int>> vrcholy)
{
    data::TFakule f {};
    int i = 0;
    for (const auto &[stupne, mm] : vrcholy)
        f.vrchol(++i) = data::zakodujVrchol(stupne, mm);
    return f;
}

void TestZakres::passMeasuresAtTheEdges_data()
{
    QTest::addColumn<QList<data::TFakule>>("pole");
    // Near the limb at 2 px a mm: the north limb crosses rows 26..30, the south one 530..534.
    QTest::newRow("line along the north limb") << QList {pole({{350, 127}, {10, 127}})};
    QTest::newRow("triangle over the south limb") << QList {pole({{170, 127}, {190, 127}, {180, 110}})};
    QTest::newRow("rectangle") << QList {zkouska::obdelnikFakule()};
    QTest::newRow("vertical line") << QList {cara()};
    QTest::newRow("thin sliver, east to west") << QList {pole({{90, 120}, {270, 120}, {271, 120}})};
    QTest::newRow("hexagon crossing itself over the disk")
        << QList {pole({{10, 127}, {200, 90}, {300, 127}, {80, 60}, {150, 127}, {250, 20}})};
    QTest::newRow("overlapping fields") << QList {zkouska::obdelnikFakule(), cara(), pole({{0, 0}, {45, 30}, {135, 30}})};
}

// The pass's bit raster counts only the box of the vertices, in words of 64 columns: fields
// moved column by column across the whole raster (every word boundary, the measured square's
// first and last column, off either side), mirrored, and across the first and last measured
// rows, give what the whole raster counts; one measurement after another on the same raster.
void TestZakres::passMeasuresAtTheEdges()
{
    QFETCH(QList<data::TFakule>, pole);
    data::TZaznam z = den();
    z.pocfakuli = int(pole.size());
    for (int i = 0; i < pole.size(); ++i)
        z.fakule(i + 1) = pole[i];
    MereniFakuli mereni;
    QImage rastr = rastrFakuli();
    for (const int zv : {1, -1})
        for (int posun = -300; posun <= 320; ++posun) {
            const KresbaFakuli k {16, zv, 1, posun};
            kresliFakule(nullptr, rastr, z, k);
            const int cely = plochaZBodu(spoctiBodyFakuli(rastr, 530));
            const int pruchod = mereni.zmer(z, k);
            if (pruchod != cely)
                QFAIL(qPrintable(QStringLiteral("shift %1, mirrored %2: %3 instead of %4").arg(posun).arg(zv < 0).arg(pruchod).arg(cely)));
        }
}

// The window and the printer paint through moved and scaled painters: the drawing, texts
// included, must only move with them.
void TestZakres::samePictureUnderAMovedPainter()
{
    data::TZaznam z = den();
    pridejSkupinu(z);
    const Kresba primo = nakresli(z);
    QImage posunuty(900, 800, QImage::Format_RGB32);
    posunuty.fill(Qt::white);
    QPainter p(&posunuty);
    p.translate(100, 75);
    kresliZakres(p, z, {});
    p.end();
    QCOMPARE(posunuty.copy(100, 75, 800, 700), primo.obraz);
}

// An 8-bit picture of a drawing takes the drawing's own colours: the pale disk stays one exact
// colour instead of a dither of two palette colours, and a picture of at most 256 colours is
// kept pixel for pixel.
void TestZakres::eightBitPictureKeepsItsColours()
{
    data::TZaznam z = den();
    pridejSkupinu(z);
    z.pocfakuli = 1;
    z.fakule(1) = zkouska::obdelnikFakule();
    const Kresba k = nakresli(z);
    const QImage osmibit = drawing::osmibitovy(k.obraz);
    QCOMPARE(osmibit.format(), QImage::Format_Indexed8);
    QCOMPARE(osmibit.size(), k.obraz.size());
    QVERIFY(osmibit.colorCount() <= 256);

    int disku = 0;
    int jinych = 0;
    QSet<QRgb> barvy;
    for (int y = 0; y < k.obraz.height(); ++y)
        for (int x = 0; x < k.obraz.width(); ++x) {
            const QRgb puvodni = k.obraz.pixel(x, y);
            barvy.insert(puvodni);
            if (QColor(puvodni) == zluty) {
                ++disku;
                jinych += osmibit.pixel(x, y) != puvodni;
            }
        }
    QVERIFY(disku > 100000);
    QCOMPARE(jinych, 0);
    QCOMPARE(osmibit.pixelColor(naPixely(QPoint(280, 120), 14)), zluty);
    if (barvy.size() <= 256)
        QCOMPARE(osmibit.convertToFormat(QImage::Format_RGB32), k.obraz);

    // More than 256 colours: the frequent ones stay exact, the rest take the nearest.
    QImage pestry(300, 10, QImage::Format_RGB32);
    pestry.fill(zluty);
    for (int x = 0; x < 300; ++x)
        pestry.setPixel(x, 0, qRgb(x % 256, x / 256, 7));
    const QImage zmenseny = drawing::osmibitovy(pestry);
    QCOMPARE(zmenseny.colorCount(), 256);
    QCOMPARE(zmenseny.pixelColor(5, 5), zluty);
    const QColor blizky = zmenseny.pixelColor(299, 0);
    QVERIFY(std::abs(blizky.red() - 43) + std::abs(blizky.green() - 1) + std::abs(blizky.blue() - 7) < 20);
}

void TestZakres::groupTableColumnsNeverOverlap_data()
{
    QTest::addColumn<int>("meritko");
    QTest::newRow("window scale 14") << 14;
    QTest::newRow("enlarged 16") << 16;
    QTest::newRow("big screen 36") << 36;
}

// Five-digit group numbers side by side in the table under the disk: each stays inside its
// column, so a clear gap is left before the next one ("1240912411" was the fault).
void TestZakres::groupTableColumnsNeverOverlap()
{
    QFETCH(int, meritko);
    const quint16 S = quint16(meritko);
    data::TZaznam z = den();
    for (int k = 0; k < 4; ++k) {
        pridejSkupinu(z);
        z.skupiny(k + 1).cislo = quint16(12409 + 2 * k);
        z.skupiny(k + 1).cislorot = quint16(65 + k);
    }
    VolbyKresby v;
    v.meritko = S;
    Kresba k {QImage(naPixely(800, S), naPixely(700, S), QImage::Format_RGB32), {}};
    k.obraz.fill(Qt::white);
    QPainter p(&k.obraz);
    kresliZakres(p, z, v);
    p.end();

    const auto tmave = [&](int x0, int x1) {
        int n = 0;
        for (int y = naPixely(620, S); y < naPixely(640, S); ++y)
            for (int x = x0; x < x1; ++x)
                n += qGray(k.obraz.pixel(x, y)) < 160;
        return n;
    };
    for (int sloupec = 1; sloupec <= 4; ++sloupec) {
        const int zacatek = 38 * sloupec + 30;
        QVERIFY2(tmave(naPixely(zacatek, S), naPixely(zacatek + 36, S)) > 0, "the number is written");
        QCOMPARE(tmave(naPixely(zacatek + 36, S) + 1, naPixely(zacatek + 38, S)), 0);
    }
}

void TestZakres::damagedClassStaysLegible_data()
{
    QTest::addColumn<int>("meritko");
    QTest::newRow("window scale 14") << 14;
    QTest::newRow("big screen 36") << 36;
}

// A damaged class with a tab in it is far wider than its column: it is written in the
// smallest legible font instead of being shrunk to nothing ("QFont::setPixelSize: Pixel
// size <= 0" was the fault), so its letters stand at least 4 pixels tall in the class row.
void TestZakres::damagedClassStaysLegible()
{
    QFETCH(int, meritko);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Pixel size")));
    VolbyKresby v;
    v.meritko = quint16(meritko);
    const auto kresba = [&](const char *trida) {
        data::TZaznam z = den();
        pridejSkupinu(z);
        z.skupiny(1).typ.setBytes(trida);
        Kresba k {QImage(naPixely(800, v.meritko), naPixely(700, v.meritko), QImage::Format_RGB32), {}};
        k.obraz.fill(Qt::white);
        QPainter p(&k.obraz);
        kresliZakres(p, z, v);
        return k.obraz;
    };
    const QImage poskozena = kresba("\tFk");
    const QImage prazdna = kresba("");
    int horni = poskozena.height();
    int dolni = -1;
    for (int y = naPixely(540, v.meritko); y < naPixely(560, v.meritko); ++y)
        for (int x = 0; x < poskozena.width(); ++x)
            if (poskozena.pixel(x, y) != prazdna.pixel(x, y)) {
                horni = std::min(horni, y);
                dolni = std::max(dolni, y);
            }
    QVERIFY2(dolni - horni + 1 >= 4, qPrintable(QString::number(dolni - horni + 1)));
}

QTEST_MAIN(TestZakres)
#include "tst_zakres.moc"
