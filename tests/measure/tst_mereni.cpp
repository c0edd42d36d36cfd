/*
 * Checks the measuring arithmetic and the storing of its results without a window. A calibration
 * turns picture points into angle and distance and back, outlines are packed into facular fields,
 * and typed cells become group entries. The storing tests follow one path: Sklad writes three days
 * to a temporary datax.dat and loads them, cilMereni notes the selected record, and zapisFakule or
 * zapisSkupiny writes to it only while it is still the same day. Many results are compared as raw
 * record bytes, so a change outside the written part fails too. Record, field, vertex and column
 * numbers start at 1, arrays and lists at 0.
 */
#include "../support/datovysoubor.h"

#include "astro/indexy.h"
#include "measure/mereni.h"
#include "measure/tabulkaskupin.h"
#include "measure/zapismereni.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace measure;

namespace {

// Gives Rp 400 with north straight up. The limb lies at 125 mm, so 1 mm is 400 / 125 = 3.2 picture
// pixels. kalibruj returns no value for points too close together, so the two must stay well apart
// here.
Kalibrace stredNaSever()
{
    return *kalibruj({500, 500}, {500, 100});
}

// Angle and distance are in tenths: 1237 is 123.7° and 611 is 61.1 mm. The remaining members get
// fixed nonzero values, so that one lost on the way shows up in a byte comparison.
data::TSkupina skupina(const char *typ, quint16 uhel, quint16 vzd, quint16 plocha, quint16 cislorot = 7)
{
    data::TSkupina s {};
    s.typ.setBytes(typ);
    s.pocet = 12;
    s.spen = 3;
    s.uhel = uhel;
    s.vzd = vzd;
    s.plocha = plocha;
    s.malych = 4;
    s.cislo = 1234;
    s.cislorot = cislorot;
    s.pomocna1 = data::zakodujVrchol(45, 30);
    s.plocha1 = 61;
    s.pomocna2 = data::zakodujVrchol(300, 99);
    s.plocha2 = 1001;
    return s;
}

// The summary is computed last because it is derived from the groups already in z. The date must
// be one that efemeridyZaznamu can read, since its result is dereferenced. The groups put stored
// words near their limits: an angle of 359.9°, a distance of 124.9 mm, areas of 3 and 65535.
data::TZaznam denSeSkupinami(const char *datum)
{
    data::TZaznam z = zkouska::zaznam(datum);
    z.cas = 930;
    z.pocskupin = 3;
    z.skupiny(1) = skupina("Dkc", 1237, 611, 1001);
    z.skupiny(2) = skupina("Axx", 3599, 1249, 3);
    z.skupiny(3) = skupina("Hsx", 5, 7, 65535);
    z.pocfakuli = 1;
    z.fakule(1) = zkouska::obdelnikFakule();
    z.souhrn = data::souhrnSHlavickou(astro::vypoctiIndexy(z, *astro::efemeridyZaznamu(z)), z);
    return z;
}

// A store of three days in a temporary directory, the second one current.
struct Sklad {
    // Declared before store, so it is destroyed after it and the directory outlives the store that
    // works in it.
    QTemporaryDir adresar;
    data::RecordStore store;

    explicit Sklad(const std::vector<data::TZaznam> &zaznamy)
    {
        // The file must be in place before nacti runs; from an empty directory the store would
        // hold only a placeholder record.
        QVERIFY(zkouska::zapis(adresar.filePath(QStringLiteral("datax.dat")), zaznamy));
        store.nacti(adresar.path(), QDate(2024, 6, 1));
        store.vyberZaznam(2);
    }
    QByteArray soubor() const { return zkouska::obsah(adresar.filePath(QStringLiteral("datax.dat"))); }
};

std::vector<data::TZaznam> triDny()
{
    return {denSeSkupinami("01.03.2024"), denSeSkupinami("02.03.2024"), denSeSkupinami("03.03.2024")};
}

// The copy has the layout of datax.dat, where records follow one another without a header, so
// record 2 starts at offset velikostZaznamu. Comparing it catches changed bytes in members that a
// test does not name.
QByteArray bajty(const data::TZaznam &z)
{
    return QByteArray(reinterpret_cast<const char *>(&z), data::velikostZaznamu);
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot with the same name before that, so the two names must match or QFETCH
// finds no data.
class TestMereni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calibrationFromCentreAndNorth();
    void calibrationRefusesClicksOnTheCentre();
    void axisCalibrationTurnsByP();
    void pointsAndPositionsAreInverse_data();
    void pointsAndPositionsAreInverse();
    void verticesBeyondTheLimbRefused();
    void outlinesPackedAsVertices();
    void brightnessContrastTable_data();
    void brightnessContrastTable();
    void paintedPixelsAsArea();

    void groupsSurviveLoadingAndStoring_data();
    void groupsSurviveLoadingAndStoring();
    void typedCells_data();
    void typedCells();
    void badCellsNameTheirColumn_data();
    void badCellsNameTheirColumn();
    void entriesCompacted();

    void writesOnlyOwnedPartsAndSaves();
    void onlyTheOutlinedFieldsAreWritten_data();
    void onlyTheOutlinedFieldsAreWritten();
    void changedSelectionWritesNothing();
    void unreadableDateWritesNoGroups();
    void measurementOfTheFirstStartIsSaved();
};

void TestMereni::calibrationFromCentreAndNorth()
{
    const Kalibrace k = stredNaSever();
    QCOMPARE(k.Rp, 400);
    // The angle may come out a hair above 0 or a hair below 360, which is the same direction, so
    // both are accepted.
    QVERIFY(std::abs(k.natoceni) < 0.01 || std::abs(k.natoceni - 360) < 0.01);
    // Picture y grows downwards and angles run clockwise: 400 pixels to the right of the centre,
    // one full Rp, is 90° at 125 mm.
    const Polarni p = naPolarni(k, {900, 500});
    QCOMPARE(textUhlu(p.uhel), QStringLiteral("90.0"));
    QCOMPARE(textVzdalenosti(p.mm), QStringLiteral("125.0"));
    QCOMPARE(textUhlu(naPolarni(k, {500, 900}).uhel), QStringLiteral("180.0"));
    QCOMPARE(textUhlu(naPolarni(k, {100, 500}).uhel), QStringLiteral("270.0"));
}

// Clicks that nearly coincide give no reliable direction. (506, 507) is about 9.2 pixels from the
// centre and is refused, while 11 pixels are accepted.
void TestMereni::calibrationRefusesClicksOnTheCentre()
{
    QVERIFY(!kalibruj({500, 500}, {500, 500}));
    QVERIFY(!kalibruj({500, 500}, {506, 507}));
    QVERIFY(kalibruj({500, 500}, {500, 489}));
    QVERIFY(!Kalibrace {}.platna());
}

void TestMereni::axisCalibrationTurnsByP()
{
    // The axis end drawn 20° clockwise from the picture's top; P = 20 puts north at the top.
    const double a = 20 * M_PI / 180;
    // The axis end falls at about (502.6, 118.1), 300 pixels from the centre. Measured from it,
    // the point straight to the right would read 70.0°; the 20 passed as P moves the zero back to
    // the top, which gives 90.0°.
    const auto k = kalibruj({400, 400}, {400 + 300 * std::sin(a), 400 - 300 * std::cos(a)}, 20);
    QVERIFY(k);
    QCOMPARE(k->Rp, 300);
    QCOMPARE(textUhlu(naPolarni(*k, {700, 400}).uhel), QStringLiteral("90.0"));
}

void TestMereni::pointsAndPositionsAreInverse_data()
{
    QTest::addColumn<double>("natoceni");
    QTest::addColumn<double>("uhel");
    QTest::addColumn<double>("mm");
    QTest::newRow("north up, east") << 0.0 << 90.0 << 62.5;
    QTest::newRow("turned, north-west") << 37.0 << 300.0 << 110.0;
    QTest::newRow("turned past north") << 350.0 << 5.0 << 20.0;
    QTest::newRow("south, near limb") << 181.0 << 180.0 << 124.5;
}

void TestMereni::pointsAndPositionsAreInverse()
{
    QFETCH(double, natoceni);
    QFETCH(double, uhel);
    QFETCH(double, mm);
    Kalibrace k;
    k.stred = {1000, 800};
    k.Rp = 640;
    k.natoceni = natoceni;
    // This needs sub-pixel points from zPolarni: at Rp 640 a millimetre is 5.12 pixels, so the
    // 0.01 mm allowed is about 0.05 pixel. The angles are compared by plain difference, so a row
    // at 0° could come back as 359.99° and fail.
    const Polarni p = naPolarni(k, zPolarni(k, uhel, mm));
    QVERIFY2(std::abs(p.uhel - uhel) < 0.05, qPrintable(QString::number(p.uhel)));
    QVERIFY2(std::abs(p.mm - mm) < 0.01, qPrintable(QString::number(p.mm)));
}

void TestMereni::verticesBeyondTheLimbRefused()
{
    const Kalibrace k = stredNaSever();
    QVERIFY(!vrcholUvnitr(k, zPolarni(k, 45, 130)));
    // 125.2 mm is 400.64 pixels and 124.8 mm is 399.36, so the limit at Rp 400 has less than a
    // pixel of slack on either side.
    QVERIFY(!vrcholUvnitr(k, zPolarni(k, 45, 125.2)));
    QVERIFY(vrcholUvnitr(k, zPolarni(k, 45, 124.8)));
    QVERIFY(!vrcholUvnitr(Kalibrace {}, {1, 1}));
}

// A vertex is whole degrees × 128 plus whole millimetres. The angle is rounded, with 360 becoming
// 0, so 359.7° is stored as 0; the distance is cut, so 100.9 mm is stored as 100. The fractions in
// the test distances keep them clear of whole numbers, where a tiny floating-point error could
// lose a millimetre.
void TestMereni::outlinesPackedAsVertices()
{
    const Kalibrace k = stredNaSever();
    // One vertex at 90° and 62.4 mm: 90 × 128 + 62.
    const data::TFakule jeden = zabalObrys(k, {zPolarni(k, 90, 62.4)});
    QCOMPARE(quint16(jeden.vrchol(1)), quint16(11582));
    for (int i = 2; i <= 6; ++i)
        QCOMPARE(quint16(jeden.vrchol(i)), quint16(0));
    QCOMPARE(quint16(zabalVrchol(k, zPolarni(k, 359.7, 10.4))), data::zakodujVrchol(0, 10));

    std::array<Obrys, poliFakuli> obrysy;
    // With nothing outlined and nothing to remove there is no value at all, so the result has to
    // be tested before it is dereferenced.
    QVERIFY(!zabalFakule(k, obrysy));
    obrysy[1] = {zPolarni(k, 10, 50.4), zPolarni(k, 20, 50.4), zPolarni(k, 15, 60.4)};
    obrysy[4] = {zPolarni(k, 200, 100.9)};
    const auto f = zabalFakule(k, obrysy);
    QVERIFY(f);
    QVERIFY(!f->pole[0]);  // not outlined: left as stored
    QCOMPARE(quint16(f->pole[1]->vrchol(3)), data::zakodujVrchol(15, 60));
    QCOMPARE(quint16(f->pole[4]->vrchol(1)), data::zakodujVrchol(200, 100));
    // A field removed is written empty; removing alone is something to write.
    std::array<bool, poliFakuli> odstranit {};
    odstranit[6] = true;
    const auto bezObrysu = zabalFakule(k, {}, odstranit);
    QVERIFY(bezObrysu && bezObrysu->pole[6] && !bezObrysu->pole[5]);
    QCOMPARE(quint16(bezObrysu->pole[6]->vrchol(1)), quint16(0));
}

// The rows agree with (v + jas) * kont / 80 cut to 0..255. Brightness 0 with contrast 80 changes
// nothing, (255 - 156) * 151 / 80 gives 186, and (100 - 70) * 450 / 80 = 168.75 is truncated to
// 168.
void TestMereni::brightnessContrastTable_data()
{
    QTest::addColumn<int>("jas");
    QTest::addColumn<int>("kont");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("vysledek");
    QTest::newRow("identity") << 0 << 80 << 137 << 137;
    QTest::newRow("start values, dark") << -156 << 151 << 100 << 0;
    QTest::newRow("start values, white") << -156 << 151 << 255 << 186;
    QTest::newRow("clipped high") << 127 << 500 << 10 << 255;
    QTest::newRow("truncating division") << -70 << 450 << 100 << 168;
}

void TestMereni::brightnessContrastTable()
{
    QFETCH(int, jas);
    QFETCH(int, kont);
    QFETCH(int, v);
    QFETCH(int, vysledek);
    QCOMPARE(int(jaskon(jas, kont)[size_t(v)]), vysledek);
}

// At Rp 500 a millimetre is 4 picture pixels, and the excerpt is shown at double size, so 8 × 8 =
// 64 counted pixels make 1 mm²: 6400 give 100 and a single one 1 / 64. Rp 0, meaning no
// calibration, gives 0 instead of a division by zero.
void TestMereni::paintedPixelsAsArea()
{
    QCOMPARE(QString::number(plochaZPixelu(6400, 500), 'f', 1), QStringLiteral("100.0"));
    QCOMPARE(plochaZPixelu(1, 500), 0.015625);
    QCOMPARE(plochaZPixelu(100, 0), 0.0);
}

void TestMereni::groupsSurviveLoadingAndStoring_data()
{
    QTest::addColumn<double>("R");
    QTest::newRow("R 125") << 125.0;
    QTest::newRow("R 100") << 100.0;
    QTest::newRow("R 62.5") << 62.5;
}

// Showing an entry and reading it back must not alter it at any of the three radii, although the
// number shown for an area depends on R. The second round catches drift that appears only when a
// value already read back is converted again.
void TestMereni::groupsSurviveLoadingAndStoring()
{
    QFETCH(double, R);
    data::TZaznam z = denSeSkupinami("02.03.2024");
    z.skupiny(2).plocha = 1000;
    const data::TZaznam puvodni = z;
    TabulkaSkupin t = nactiSkupiny(z);
    // Every entry shown in the grid and written back as it stands, twice.
    for (int kolo = 0; kolo < 2; ++kolo) {
        for (int k = 1; k <= 3; ++k) {
            const auto s = ctiBunky(bunkySkupiny(t[size_t(k - 1)], R), t[size_t(k - 1)], R);
            QVERIFY(std::holds_alternative<data::TSkupina>(s));
            t[size_t(k - 1)] = std::get<data::TSkupina>(s);
        }
        zapisDoZaznamu(t, z);
    }
    // The whole record is compared, so zapisDoZaznamu must leave the summary and the facular
    // fields alone as well.
    QCOMPARE(bajty(z), bajty(puvodni));
    QCOMPARE(quint16(z.skupiny(1).uhel), quint16(1237));
}

void TestMereni::typedCells_data()
{
    QTest::addColumn<int>("sloupec");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("R");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<int>("hodnota");
    QTest::newRow("area 12.5 mm²") << 6 << "12.5" << 125.0 << "plocha" << 255;
    QTest::newRow("area with a comma") << 6 << "12,5" << 125.0 << "plocha" << 255;
    QTest::newRow("area at R 100") << 6 << "48" << 100.0 << "plocha" << 1224;
    QTest::newRow("angle rounded") << 4 << "123.75" << 125.0 << "uhel" << 1238;
    QTest::newRow("distance rounded") << 5 << "61.16" << 125.0 << "vzd" << 612;
    QTest::newRow("auxiliary angle") << 10 << "45.7" << 125.0 << "pomocna1" << 45 * 128 + 30;
    QTest::newRow("auxiliary distance") << 11 << "30.9" << 125.0 << "pomocna1" << 45 * 128 + 30;
    QTest::newRow("auxiliary area whole") << 12 << "3.4" << 125.0 << "plocha1" << 61;
}

void TestMereni::typedCells()
{
    QFETCH(int, sloupec);
    QFETCH(QString, text);
    QFETCH(double, R);
    QFETCH(QString, pole);
    QFETCH(int, hodnota);
    const data::TSkupina prazdna {};
    // The type and the rotation number are required, so they are filled in for each row. Columns
    // 10 and 11 are filled together because they share the word pomocna1. The type is given in
    // lower case to show that it is stored as Dkc.
    QStringList bunky = {QStringLiteral("dkc"), QStringLiteral("5"), QStringLiteral("1"), QString(), QString(),
                         QString(), QString(), QString(), QStringLiteral("12"), QStringLiteral("45.7"),
                         QStringLiteral("30.9"), QString(), QString(), QString(), QString()};
    bunky[sloupec - 1] = text;
    const auto v = ctiBunky(bunky, prazdna, R);
    QVERIFY(std::holds_alternative<data::TSkupina>(v));
    const data::TSkupina s = std::get<data::TSkupina>(v);
    QCOMPARE(s.typ.text(), QStringLiteral("Dkc"));
    // A row names the member it checks and the hash turns that name into the stored value. A
    // misspelt name would yield 0 and so fail against the nonzero hodnota.
    const QHash<QString, int> hodnoty = {{QStringLiteral("plocha"), s.plocha}, {QStringLiteral("uhel"), s.uhel},
                                         {QStringLiteral("vzd"), s.vzd},       {QStringLiteral("pomocna1"), s.pomocna1},
                                         {QStringLiteral("plocha1"), s.plocha1}};
    QCOMPARE(hodnoty.value(pole), hodnota);
}

// Each row spoils one cell by its range, its form or by leaving it out. An area of 5000 at R 125
// would become 5000 * 20.4 = 102000, too large for 16 bits; a cell holding just a space counts as
// empty.
void TestMereni::badCellsNameTheirColumn_data()
{
    QTest::addColumn<int>("sloupec");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("veZprave");
    QTest::newRow("angle 400") << 4 << "400" << "„úhel“";
    QTest::newRow("distance 200") << 5 << "200" << "„vzd.“";
    QTest::newRow("rotation number 71") << 9 << "71" << "„č.sk2“";
    QTest::newRow("spots 300") << 2 << "300" << "„poč“";
    QTest::newRow("penumbral -1") << 3 << "-1" << "„s pen.“";
    QTest::newRow("small spots abc") << 7 << "abc" << "„mal.s.“";
    QTest::newRow("group number 70000") << 8 << "70000" << "„č.sk1“";
    QTest::newRow("area beyond a word") << 6 << "5000" << "„plocha.“";
    QTest::newRow("auxiliary distance 126") << 14 << "126" << "„vzd.2“";
    QTest::newRow("unknown type") << 1 << "Qxx" << "Špatně zadaný typ skupiny";
    QTest::newRow("no type") << 1 << "" << "povinné";
    QTest::newRow("no rotation number") << 9 << " " << "povinné";
}

void TestMereni::badCellsNameTheirColumn()
{
    QFETCH(int, sloupec);
    QFETCH(QString, text);
    QFETCH(QString, veZprave);
    // The cells start out as a valid entry, so an error can only come from the one replaced below.
    const data::TSkupina puvodni = skupina("Dkc", 1237, 611, 1001);
    QStringList bunky = bunkySkupiny(puvodni, 125);
    bunky[sloupec - 1] = text;
    const auto v = ctiBunky(bunky, puvodni, 125);
    QVERIFY(std::holds_alternative<ChybaBunky>(v));
    QCOMPARE(std::get<ChybaBunky>(v).sloupec, sloupec);
    QVERIFY2(std::get<ChybaBunky>(v).zprava.contains(veZprave), qPrintable(std::get<ChybaBunky>(v).zprava));
}

// The gap at t[1] makes the entry from t[2] move up into slot 2 of the record. Slot 3 held a group
// before and must be cleared, or old data would remain behind the new count of 2.
void TestMereni::entriesCompacted()
{
    data::TZaznam z = denSeSkupinami("02.03.2024");
    TabulkaSkupin t {};
    t[0] = skupina("Axx", 100, 100, 0);
    t[2] = skupina("Bxo", 200, 200, 0);
    zapisDoZaznamu(t, z);
    QCOMPARE(int(z.pocskupin), 2);
    QCOMPARE(quint16(z.skupiny(2).uhel), quint16(200));
    QVERIFY(z.skupiny(3).typ.isEmpty());
    QCOMPARE(quint16(z.skupiny(3).plocha), quint16(0));
    // The facular part of the slots stays.
    QCOMPARE(quint16(z.fakule(1).vrchol(1)), quint16(zkouska::obdelnikFakule().vrchol(1)));
}

// The expected record starts as a copy of the stored one and receives just the changes a write may
// make. Writing facular fields leaves the summary as it was; writing groups computes it anew.
void TestMereni::writesOnlyOwnedPartsAndSaves()
{
    Sklad s(triDny());
    const Cil cil = cilMereni(s.store);
    QCOMPARE(cil.index, 2);
    const data::TZaznam pred = s.store.zaznam(2);

    Fakule f;
    f.pole[1] = data::TFakule {};
    f.pole[1]->vrchol(1) = 11582;
    Zapis z = zapisFakule(s.store, cil, f);
    QVERIFY(z.zapsano);
    QVERIFY(z.zpravy.isEmpty());
    data::TZaznam cekany = pred;
    cekany.fakule(2) = *f.pole[1];
    cekany.pocfakuli = 2;
    QCOMPARE(bajty(s.store.zaznam(2)), bajty(cekany));
    // The selected record also exists as the working copy pracovni, which must receive the same
    // write as the list and the file.
    QCOMPARE(bajty(s.store.pracovni), bajty(cekany));
    QCOMPARE(s.soubor().mid(data::velikostZaznamu, data::velikostZaznamu), bajty(cekany));

    TabulkaSkupin t {};
    t[0] = skupina("Ekc", 900, 625, 300);
    // The target taken before the first write still holds, because that write changed neither the
    // selection nor the date.
    z = zapisSkupiny(s.store, cil, t);
    QVERIFY(z.zapsano);
    cekany.pocskupin = 1;
    cekany.skupiny(1) = t[0];
    // The table replaces the day's groups as a whole, so the slots of the former second and third
    // group end up blank.
    cekany.skupiny(2) = {};
    cekany.skupiny(3) = {};
    cekany.souhrn = data::souhrnSHlavickou(astro::vypoctiIndexy(cekany, *astro::efemeridyZaznamu(cekany)), cekany);
    QCOMPARE(bajty(s.store.zaznam(2)), bajty(cekany));
    QCOMPARE(s.soubor().mid(data::velikostZaznamu, data::velikostZaznamu), bajty(cekany));
    // The one group must be counted once, in whichever half it falls, so the two counts are added.
    QVERIFY(s.store.zaznam(2).souhrn.sever.g + s.store.zaznam(2).souhrn.jih.g == 1);
}

// The expected pocfakuli is the number of the last used field, not how many are used: a new field
// 5 after three gives 5 although field 4 is empty, and removing field 2 leaves 3.
void TestMereni::onlyTheOutlinedFieldsAreWritten_data()
{
    QTest::addColumn<int>("pole");
    QTest::addColumn<bool>("odstranit");
    QTest::addColumn<int>("pocfakuli");
    QTest::newRow("field 2 of 3 outlined again") << 2 << false << 3;
    QTest::newRow("a new field 5") << 5 << false << 5;
    QTest::newRow("field 3 removed") << 3 << true << 2;
    QTest::newRow("field 2 removed, 3 stays") << 2 << true << 3;
}

// A day with three stored fields: only the field this measurement outlined (or removed)
// changes; the other two keep their bytes, in memory and in datax.dat.
void TestMereni::onlyTheOutlinedFieldsAreWritten()
{
    QFETCH(int, pole);
    QFETCH(bool, odstranit);
    QFETCH(int, pocfakuli);
    std::vector<data::TZaznam> dny = triDny();
    data::TZaznam &den = dny[1];
    den.pocfakuli = 3;
    for (int k = 1; k <= 3; ++k) {
        den.fakule(k) = zkouska::obdelnikFakule();
        // A different fifth vertex in each field, 1281, 2562 and 3843, makes them distinguishable,
        // so fields written to the wrong place are noticed.
        den.fakule(k).vrchol(5) = data::zakodujVrchol(10 * k, k);
    }
    Sklad s(dny);
    const data::TZaznam pred = s.store.zaznam(2);
    const Kalibrace k = stredNaSever();
    std::array<Obrys, poliFakuli> obrysy;
    std::array<bool, poliFakuli> smazat {};
    if (odstranit)
        smazat[size_t(pole - 1)] = true;
    else
        obrysy[size_t(pole - 1)] = {zPolarni(k, 40, 30.4), zPolarni(k, 50, 30.4), zPolarni(k, 45, 40.4)};
    // Each row either outlines or removes a field, so zabalFakule has a value to dereference here.
    const Zapis z = zapisFakule(s.store, cilMereni(s.store), *zabalFakule(k, obrysy, smazat));
    QVERIFY(z.zapsano);
    const data::TZaznam &po = s.store.zaznam(2);
    for (int f = 1; f <= poliFakuli; ++f) {
        const QByteArray a(reinterpret_cast<const char *>(&po.fakule(f)), sizeof(data::TFakule));
        const QByteArray b(reinterpret_cast<const char *>(&pred.fakule(f)), sizeof(data::TFakule));
        // For a removed field the check rests on the first vertex below, which must be 0. An
        // outlined one must differ from its old bytes and begin with 40 * 128 + 30 = 5150.
        if (f == pole)
            QVERIFY(a != b || odstranit);
        else
            QCOMPARE(a, b);
    }
    QCOMPARE(quint16(po.fakule(pole).vrchol(1)), odstranit ? quint16(0) : data::zakodujVrchol(40, 30));
    QCOMPARE(int(po.pocfakuli), pocfakuli);
    QCOMPARE(s.soubor().mid(data::velikostZaznamu, data::velikostZaznamu), bajty(po));
}

// A target stands for a record number together with its date, and a mismatch in either stops the
// write. The refusal gives one message naming both days, and neither the newly selected record nor
// the file changes.
void TestMereni::changedSelectionWritesNothing()
{
    Sklad s(triDny());
    const Cil cil = cilMereni(s.store);
    const QByteArray soubor = s.soubor();
    s.store.vyberZaznam(3);
    const data::TZaznam treti = s.store.zaznam(3);

    Fakule f;
    f.pole[0] = data::TFakule {};
    f.pole[0]->vrchol(1) = 11582;
    const Zapis z = zapisFakule(s.store, cil, f);
    QVERIFY(!z.zapsano);
    QCOMPARE(z.zpravy.size(), 1);
    QVERIFY(z.zpravy.first().contains(QStringLiteral("02.03.2024")));
    QVERIFY(z.zpravy.first().contains(QStringLiteral("03.03.2024")));
    QCOMPARE(bajty(s.store.zaznam(3)), bajty(treti));
    QCOMPARE(s.soubor(), soubor);

    // The same number holding another day after a re-sort counts as changed too.
    s.store.vyberZaznam(2);
    s.store.zaznam(2).datum.setBytes("05.03.2024");
    QVERIFY(zmenenyCil(s.store, cil));
    QVERIFY(!zapisSkupiny(s.store, cil, nactiSkupiny(treti)).zapsano);
}

// The date is spoiled only after loading, since denSeSkupinami needs a readable one for the
// summary. The target is taken after the change, so the refusal comes from the date itself and not
// from a changed selection.
void TestMereni::unreadableDateWritesNoGroups()
{
    std::vector<data::TZaznam> dny = triDny();
    Sklad s(dny);
    s.store.zaznam(2).datum.setBytes("31.02.2024");
    s.store.vyberZaznam(2);
    const data::TZaznam pred = s.store.zaznam(2);
    const Zapis z = zapisSkupiny(s.store, cilMereni(s.store), TabulkaSkupin {});
    QVERIFY(!z.zapsano);
    QVERIFY(z.zpravy.first().contains(QStringLiteral("31.02.2024")));
    QCOMPARE(bajty(s.store.zaznam(2)), bajty(pred));
}

// Without a data file the program holds only today's placeholder; a measurement written into
// it makes it a record of its own, saved like an entry.
void TestMereni::measurementOfTheFirstStartIsSaved()
{
    QTemporaryDir adresar;
    data::RecordStore store;
    store.nacti(adresar.path(), QDate(2024, 6, 1));
    QVERIFY(store.jenZastupny());
    store.vyberZaznam(1);
    Fakule f;
    f.pole[0] = data::TFakule {};
    f.pole[0]->vrchol(1) = 11582;
    const Zapis z = zapisFakule(store, cilMereni(store), f);
    QVERIFY(z.zapsano);
    QVERIFY(z.zpravy.isEmpty());
    QVERIFY(!store.jenZastupny());
    const QByteArray soubor = zkouska::obsah(adresar.filePath(QStringLiteral("datax.dat")));
    // Equality with a single record also rules out a placeholder saved beside the measurement.
    QCOMPARE(soubor, bajty(store.zaznam(1)));
    QCOMPARE(store.zaznam(1).pocfakuli, 1);
}

// This main creates a QCoreApplication, so the tests run without a display. The .moc include below
// is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestMereni)
#include "tst_mereni.moc"
