#include "mapydata.h"

#include "drawing/magneto.h"
#include "maps/kresbamapy.h"
#include "maps/pohledmapy.h"

#include "astro/pruchod.h"
#include "maps/vrstvy.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

using namespace maps;

namespace {

// A store of n days whose value i of day d is (d + 3i) mod 100.
data::KoronaData vzorKorony(int dnu)
{
    QByteArray b(qsizetype(dnu) * data::KoronaData::bajtuDne, '\0');
    for (int d = 0; d < dnu; ++d)
        for (int i = 1; i <= 72; ++i)
            b[qsizetype(d) * 78 + 5 + i] = char((d + 3 * i) % 100);
    return data::KoronaData(b);
}

QByteArray slova(std::initializer_list<quint16> w)
{
    QByteArray b;
    for (const quint16 x : w) {
        char c[2];
        qToLittleEndian(x, c);
        b.append(c, 2);
    }
    return b;
}

// The word of a point at column c with level v.
quint16 bod(int c, int v) { return quint16(c << 7 | v); }

// A day file with one point per row: rows 1..radek − 1 empty, then the given points in row radek.
QByteArray denniSoubor(int radek, std::initializer_list<quint16> body)
{
    QByteArray b = slova({0, 1});
    for (int r = 1; r < radek; ++r)
        b += slova({64});
    b += slova({64, 1});  // the word after a row end is passed over
    for (const quint16 w : body)
        b += slova({w});
    return b + slova({0});
}

void zapis(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

} // namespace

class TestVrstvy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        dir_.emplace();
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("Magneto")));
    }
    QString cesta(const QString &n) const { return dir_->filePath(n); }

    void coronaUnderTheMap();
    void coronaButterflyDividesBy27();
    void coronaGraphPositions();
    void dayFileWalk_data();
    void dayFileWalk();
    void dayFileNamesCoverOneCentury_data();
    void dayFileNamesCoverOneCentury();
    void layerKeepsPointsNearTheMeridian();
    void layerWithoutTheFolder();
    void separateLayerIsPaintedBelowTheMapInsideTheArea_data();
    void separateLayerIsPaintedBelowTheMapInsideTheArea();
    void levelColours();
    void summaryBlocks();
    void summaryOfAStoreEndingBeforeItsFirstRotation_data();
    void summaryOfAStoreEndingBeforeItsFirstRotation();
    void summaryCanBeCancelled();
    void comparisonFields_data();
    void comparisonFields();
    void comparisonPoints();
    void rotationPicture();

private:
    std::optional<QTemporaryDir> dir_;
};

void TestVrstvy::coronaUnderTheMap()
{
    const QDate prvni(1940, 2, 1);  // day 31
    const data::KoronaData k = vzorKorony(100);
    const auto b = koronaPodMapu(k, prvni, 60);
    QVERIFY(b);
    // Day 31 + i, rows j and 36 + j: 255 − ((31 + i + 3j) mod 100) − ((31 + i + 108 + 3j) mod 100).
    const auto c = [](int i, int j) { return std::max(0, 255 - (31 + i + 3 * j) % 100 - (31 + i + 3 * (36 + j)) % 100); };
    QCOMPARE(int((*b)[0][0]), c(1, 1));
    QCOMPARE(int((*b)[35][35]), c(36, 36));
    QCOMPARE(int((*b)[9][20]), c(10, 21));
    QVERIFY(koronaPoDni(k, 72));
    QVERIFY(!koronaPoDni(k, 73));
    QVERIFY(!koronaPodMapu(k, prvni, 73));  // fewer than 27 days follow the start
    // Near the end of the store the days past it read 0: all cells stay in range.
    const auto konec = koronaPodMapu(k, QDate(1940, 1, 1).addDays(90), 60);
    QVERIFY(konec);
    QCOMPARE(int((*konec)[35][0]), 255);
}

void TestVrstvy::coronaButterflyDividesBy27()
{
    QByteArray b(200 * 78, '\0');
    for (int d = 0; d < 200; ++d)
        b[qsizetype(d) * 78 + 6] = 27;  // value 1 of every day
    const data::KoronaData k(b);
    QCOMPARE(sloupcuMotylaKorony(k), 7);  // Round(200 / 27.2758)
    // Column 4 has 28 days (Trunc(109.1) − Trunc(81.8)); their sum is divided by 27.
    QCOMPARE(sloupecMotylaKorony(k, 4)[0], 28);
    QCOMPARE(sloupecMotylaKorony(k, 1)[0], 27);
    QCOMPARE(sloupecMotylaKorony(k, 1)[1], 0);
    // Past the end of the store the days read 0.
    // Column 6 reads days 191..217 (the days after the column's own, as the view always has);
    // the 18 past the store's end read 0.
    QCOMPARE(sloupecMotylaKorony(k, 6)[0], 9);
}

void TestVrstvy::coronaGraphPositions()
{
    QCOMPARE(zakladRotaceKorony, 1327);
    QCOMPARE(pocetRotaciKorony(vzorKorony(366)), 14);  // Round(366 / 27.2758) + 1
    QCOMPARE(pocetRotaciKorony(data::KoronaData()), 1);
    // Painting reads only through the bounded accessor: the last position and beyond are safe.
    QImage obr(1100, 700, QImage::Format_RGB32);
    obr.fill(Qt::white);
    QPainter p(&obr);
    kresliGrafKorony(p, vzorKorony(30), 5);
    kresliMotylKorony(p, obr.size(), vzorKorony(30), 0);
    kresliSkutecnouKoronu(p, obr.size(), vzorKorony(30), 40, {});
}

void TestVrstvy::dayFileWalk_data()
{
    QTest::addColumn<QByteArray>("soubor");
    QTest::addColumn<int>("bodu");
    QTest::addColumn<int>("radek");
    // Index 0 is not read, index 1 is passed over, then every word is a point until 0.
    QTest::newRow("one row") << slova({9, 9, bod(200, 3), bod(201, 4), 0, bod(1, 1)}) << 2 << 1;
    QTest::newRow("row end, the word after it passed over")
        << slova({9, 9, 64, 64, bod(5, 5), bod(200, 3), 0}) << 1 << 3;
    QTest::newRow("no end word") << slova({9, 9, bod(200, 3), 64, bod(7, 7), bod(201, 4)}) << 2 << 2;
    QTest::newRow("odd length") << slova({9, 9, bod(200, 3)}) + QByteArray(1, 'x') << 1 << 1;
    QTest::newRow("one word") << slova({9}) << 0 << 0;
    QTest::newRow("empty") << QByteArray() << 0 << 0;
}

void TestVrstvy::dayFileWalk()
{
    QFETCH(QByteArray, soubor);
    QFETCH(int, bodu);
    QFETCH(int, radek);
    const auto b = bodySnimku(soubor);
    QCOMPARE(int(b.size()), bodu);
    if (bodu > 0)
        QCOMPARE(b.back().h, radek);
    if (bodu > 0 && radek == 1)
        QCOMPARE(b[0].c, 200);
}

void TestVrstvy::dayFileNamesCoverOneCentury_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QDate>("den");
    QTest::addColumn<bool>("nacte");
    QTest::newRow("491231 is 2049") << "491231" << QDate(2049, 12, 31) << true;
    QTest::newRow("491231 is not 1949") << "491231" << QDate(1949, 12, 31) << false;
    QTest::newRow("500101 is 1950") << "500101" << QDate(1950, 1, 1) << true;
    QTest::newRow("500101 is not 2050") << "500101" << QDate(2050, 1, 1) << false;
}

void TestVrstvy::dayFileNamesCoverOneCentury()
{
    QFETCH(QString, nazev);
    QFETCH(QDate, den);
    QFETCH(bool, nacte);
    zapis(cesta(QStringLiteral("Magneto/") + nazev), slova({1, 2, 3}));
    const auto n = drawing::nactiMagneto(dir_->path(), den);
    QCOMPARE(n.stav == drawing::NacteniMagneta::Stav::Nacteno, nacte);
}

void TestVrstvy::layerKeepsPointsNearTheMeridian()
{
    // 25 March 2024 lies in the 39 days of rotation 2282. Row 213: the centre point (column
    // 250 on the map layer), a point about 45° east of the meridian and one off the disk.
    const QDate den(2024, 3, 25);
    zapis(cesta(QStringLiteral("Magneto/240325")), denniSoubor(213, {bod(250, 9), bod(99, 5), bod(2, 7)}));
    const VrstvaMagnetosfery v = vrstvaMagnetosfery(dir_->path(), 2282);
    QVERIFY(v.slozka);
    QCOMPARE(v.body.size(), size_t(1));
    const astro::Efemeridy e = astro::efemeridy(den, 0);
    QVERIFY2(std::abs(v.body[0].L - e.L0) < 1.5, qPrintable(QStringLiteral("%1 %2").arg(v.body[0].L).arg(e.L0)));
    QVERIFY(std::abs(v.body[0].b - e.B0) < 1.5);
    QCOMPARE(int(v.body[0].v), 9);
    // The same file is not part of rotation 2285.
    QVERIFY(vrstvaMagnetosfery(dir_->path(), 2285).body.empty());
    // Drawn at x = (760a − 2aL − 20a) div 16, y = (220a − 2ab) div 16 + offset.
    QImage obr(960, 510, QImage::Format_RGB32);
    obr.fill(Qt::white);
    {
        QPainter p(&obr);
        ModelMapy m;
        m.R = 2282;
        VolbyMapy volby;
        ObrazekVrstvy body;
        volby.obrazekVrstvy = &body.pro(v, meritkoMapy(obr.size()), obr.size());
        kresliMapuOtocky(p, obr.size(), m, volby);
    }
    const int x = int((760 * 16 - 32 * double(v.body[0].L) - 320) / 16);
    const int y = int((220 * 16 - 32 * double(v.body[0].b)) / 16);
    const auto c = barvaMagnetosfery(9);
    QCOMPARE(obr.pixelColor(x, y), QColor(c[0], c[1], c[2]));
}

void TestVrstvy::layerWithoutTheFolder()
{
    QVERIFY(QDir(cesta(QStringLiteral("Magneto"))).removeRecursively());
    QVERIFY(!vrstvaMagnetosfery(dir_->path(), 2282).slozka);
    QVERIFY(!drawing::jeSlozkaMagneta(dir_->path()));
}

void TestVrstvy::separateLayerIsPaintedBelowTheMapInsideTheArea_data()
{
    QTest::addColumn<QSize>("plocha");
    QTest::newRow("1080 lines, narrowed to 820") << QSize(820, 865);
    QTest::newRow("2160 lines") << QSize(820, 1945);
    QTest::newRow("1280 x 1024") << QSize(820, 740);
}

// "Magnetosféra zvlášť": the point of the centre of the disk is seen below the map on every
// screen, on the map's scale.
void TestVrstvy::separateLayerIsPaintedBelowTheMapInsideTheArea()
{
    QFETCH(QSize, plocha);
    zapis(cesta(QStringLiteral("Magneto/240325")), denniSoubor(213, {bod(250, 9)}));
    zkouska::Adresar a(zkouska::dnyRotace2282(QDate(2024, 3, 20), QDate(2024, 3, 26)));
    const astro::PolohyVsech polohy = astro::polohyVsech(a.store);
    const data::KoronaData korona;
    PohledMapy pohled(a.store, polohy, korona, dir_->path());
    pohled.nastaveni.R = 2282;
    pohled.nastaveni.magnetosferaZvlast = true;
    QVERIFY(pohled.naplnit());
    const QImage obr = obrazekMapy(pohled, plocha);
    const VrstvaMagnetosfery v = vrstvaMagnetosfery(dir_->path(), 2282);
    QCOMPARE(v.body.size(), size_t(1));
    const RozvrhZvlast z = rozvrhZvlast(plocha);
    const int x = int((760 * z.a - 2 * z.a * double(v.body[0].L) - 20 * z.a) / 16);
    const int y = int((220 * z.a - 2 * z.a * double(v.body[0].b)) / 16) + z.posun;
    QVERIFY(y > (400 + 15) * z.a / 16 && y < plocha.height());
    const auto c = barvaMagnetosfery(9);
    QCOMPARE(obr.pixelColor(x, y), QColor(c[0], c[1], c[2]));
}

void TestVrstvy::levelColours()
{
    QCOMPARE(barvaMagnetosfery(0), (std::array<int, 3> {0, 0, 255}));
    QCOMPARE(barvaMagnetosfery(7), (std::array<int, 3> {224, 224, 255}));
    QCOMPARE(barvaMagnetosfery(8), (std::array<int, 3> {255, 255 - 16, 255 - 16}));
    QCOMPARE(barvaMagnetosfery(63), (std::array<int, 3> {255, 255 - 240, 255 - 240}));
}

void TestVrstvy::summaryBlocks()
{
    // 15 March 1982, rotation 1719: the centre point counts into the summary.
    zapis(cesta(QStringLiteral("Magneto/820315")), denniSoubor(213, {bod(213, 5)}));
    int dotazu = 0;
    const Souhrn s = sestavSouhrn(dir_->path(), QDate(1982, 4, 30), 1720, [&](int hotovo, int celkem) {
        ++dotazu;
        return hotovo <= celkem;
    });
    QVERIFY(!s.preruseno);
    QCOMPARE(dotazu, 120);  // 1 January .. 30 April 1982
    QCOMPARE(s.bajty.size(), qsizetype(2 * velikostBlokuSouhrnu));
    int nenulovych = 0;
    for (const char c : s.bajty)
        if (c != 0) {
            ++nenulovych;
            QCOMPARE(quint8(c), quint8((16 * (bod(213, 5) & 0xFF)) & 0xFF));
        }
    QCOMPARE(nenulovych, 1);
}

void TestVrstvy::summaryOfAStoreEndingBeforeItsFirstRotation_data()
{
    QTest::addColumn<int>("rotace");
    QTest::newRow("1718") << 1718;
    QTest::newRow("1717") << 1717;
    QTest::newRow("1500") << 1500;
}

void TestVrstvy::summaryOfAStoreEndingBeforeItsFirstRotation()
{
    QFETCH(int, rotace);
    zapis(cesta(QStringLiteral("Magneto/820101")), denniSoubor(213, {bod(213, 5), bod(250, 5)}));
    const Souhrn s = sestavSouhrn(dir_->path(), QDate(1982, 1, 5), rotace, {});
    QVERIFY(s.bajty.isEmpty());
}

void TestVrstvy::summaryCanBeCancelled()
{
    const Souhrn s = sestavSouhrn(dir_->path(), QDate(2020, 1, 1), 2225, [](int hotovo, int) { return hotovo < 10; });
    QVERIFY(s.preruseno);
    QVERIFY(s.bajty.isEmpty());
}

void TestVrstvy::comparisonFields_data()
{
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("po");
    QTest::addColumn<QString>("cykly");
    QTest::addColumn<QString>("otocka");
    QTest::addColumn<bool>("platne");
    QTest::newRow("defaults") << "20" << "10" << "3" << "1958" << true;
    QTest::newRow("Cykly abc") << "20" << "10" << "abc" << "1958" << false;
    QTest::newRow("Cykly 0") << "20" << "10" << "0" << "1958" << false;
    QTest::newRow("Cykly 10^6") << "20" << "10" << "1000000" << "1958" << false;
    QTest::newRow("Cykly 20") << "20" << "10" << "20" << "1958" << true;
    QTest::newRow("Od 12.5") << "12.5" << "10" << "3" << "1958" << false;
    QTest::newRow("Od below Do") << "10" << "20" << "3" << "1958" << false;
    QTest::newRow("Od 95") << "95" << "10" << "3" << "1958" << false;
    QTest::newRow("Otočka before the data") << "20" << "10" << "3" << "1700" << false;
    QTest::newRow("Otočka after the data") << "20" << "10" << "3" << "2400" << false;
}

void TestVrstvy::comparisonFields()
{
    QFETCH(QString, od);
    QFETCH(QString, po);
    QFETCH(QString, cykly);
    QFETCH(QString, otocka);
    QFETCH(bool, platne);
    const OvereniPorovnani o = overPorovnani(od, po, cykly, otocka, true, 1800, 2300);
    QCOMPARE(bool(o.zadani), platne);
    QCOMPARE(o.zprava.isEmpty(), platne);
    if (platne)
        QCOMPARE(o.zadani->meritko, 2);
}

void TestVrstvy::comparisonPoints()
{
    // Cycle 1 after rotation 2281 reads 70 days from the start of 2282 (13 March 2024); the
    // centre point of 25 March (centre column 213) lies at b ≈ B0 = −7°.
    zapis(cesta(QStringLiteral("Magneto/240325")), denniSoubor(213, {bod(213, 6), bod(250, 6)}));
    ZadaniPorovnani z;
    z.od = 0;
    z.po = -10;
    z.cykly = 2;
    z.otocka = 2281;
    const auto body = porovnaniMagnetosfery(dir_->path(), z);
    QVERIFY(body);
    QCOMPARE(body->size(), size_t(2));  // both lie within 40° of the meridian and in the latitude band
    QCOMPARE((*body)[0].cyklus, 1);
    QCOMPARE((*body)[0].posunRotace, 0);
    QVERIFY((*body)[0].b < 0 && (*body)[0].b > -10);
    z.od = 30;
    z.po = 20;
    QVERIFY(porovnaniMagnetosfery(dir_->path(), z)->empty());
    int dotazu = 0, celkem = 0;
    QVERIFY(!porovnaniMagnetosfery(dir_->path(), z, [&](int, int vsech) {
        celkem = vsech;
        return ++dotazu < 5;
    }));
    QCOMPARE(dotazu, 5);
    QCOMPARE(celkem, 140);
}

void TestVrstvy::rotationPicture()
{
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("magnetOBR")));
    QImage maly(2, 2, QImage::Format_RGB32);
    maly.fill(QColor(0, 0, 200));
    maly.setPixelColor(1, 1, QColor(200, 0, 0));
    QVERIFY(maly.save(cesta(QStringLiteral("magnetOBR/On2282.bmp")), "BMP"));
    const QImage o = nactiObrazekMagnetosfery(dir_->path(), 2282);
    QCOMPARE(o.size(), QSize(2, 2));
    QVERIFY(nactiObrazekMagnetosfery(dir_->path(), 2283).isNull());
    // Stretched over the map frame (20..740, 40..400 map units).
    QImage obr(960, 510, QImage::Format_RGB32);
    obr.fill(Qt::white);
    {
        QPainter p(&obr);
        ModelMapy m;
        VolbyMapy v;
        v.obrazekMagnetosfery = &o;
        kresliMapuOtocky(p, obr.size(), m, v);
    }
    QCOMPARE(obr.pixelColor(110, 110), QColor(0, 0, 200));
    QCOMPARE(obr.pixelColor(710, 390), QColor(200, 0, 0));
    // A bitmap header asking for 40 000 × 40 000 pixels is refused, not allocated.
    QByteArray hlava = QByteArray("BM") + QByteArray(52, '\0');
    qToLittleEndian<quint32>(54, hlava.data() + 10);
    qToLittleEndian<quint32>(40, hlava.data() + 14);
    qToLittleEndian<qint32>(40000, hlava.data() + 18);
    qToLittleEndian<qint32>(40000, hlava.data() + 22);
    qToLittleEndian<quint16>(1, hlava.data() + 26);
    qToLittleEndian<quint16>(24, hlava.data() + 28);
    zapis(cesta(QStringLiteral("magnetOBR/On2284.bmp")), hlava);
    QVERIFY(nactiObrazekMagnetosfery(dir_->path(), 2284).isNull());
}

QTEST_MAIN(TestVrstvy)
#include "tst_vrstvy.moc"
