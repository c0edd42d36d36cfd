/*
 * Checks the arithmetic behind the graphs without drawing anything: day positions on the time
 * axis, pixel heights of the daily series, monthly means and their smoothing, the Brussels
 * reference series, and the lines and columns of the asymmetry graph. Records are built in memory
 * and run through the functions in a fixed order: casovaOsa places the days before spoctiDenni
 * turns them into heights, and mesicniRady fills the month array before vyhlaz13 sums it. Many
 * expected values are truncated integers, so swapping a multiplication and a division in the
 * tested code shows up here. The tests share no state and can run alone.
 */
#include "../support/datovysoubor.h"

#include "graphs/asymetrie.h"
#include "graphs/denniserie.h"
#include "graphs/vyhlazene.h"
#include "main/sidc.h"

#include <QTest>

#include <map>

using namespace graphs;

namespace {

// A record for one date with only the two g counts set, which is enough for the axis, the monthly
// means and the asymmetry. The counts are narrowed to quint16, so arguments must lie in 0 to
// 65535.
data::TZaznam den(const char *datum, int gSever = 0, int gJih = 0)
{
    data::TZaznam z = zkouska::zaznam(datum);
    z.souhrn.sever.g = quint16(gSever);
    z.souhrn.jih.g = quint16(gJih);
    return z;
}

} // namespace

// Qt Test runs the private slots in the order declared here; a test left out of this section is
// never called. A slot ending in _data only supplies rows, and the slot of the same name without
// the suffix then runs once per row.
class TestGrafyLogika : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void casovaOsaPreskociNecitelne();
    void hodnotyPoPolokoulich();
    void plochaFakuliNeniCislo();
    void pasmaVSZ_data();
    void pasmaVSZ();
    void stredDiskuNeniNikde();
    void velkyStorePodleVelikosti();
    void textZobrazeniZTypu();
    void mezeraMeziMesici();
    void posledniMesicChybi();
    void mesiceVLibovolnemPoradi();
    void mesiceMnohaZaznamu();
    void vyhlazeniOdCervna();
    void bruselMesiceAKoeficient();
    void bruselChybejiciRok();
    void faktorSirky_data();
    void faktorSirky();
    void asymetrieHodnoty_data();
    void asymetrieHodnoty();
    void krokyZ();
    void caryAsymetriePreskakujiZvlastni();
    void sloupceZTabulek();
    void nazvyObrazku();
};

// The unreadable third date gets no position, yet zaznam still holds indices into the input
// vector, hence 0, 1, 3. Positions are days from the first record times the step 2: 3 January is 2
// days on, so 4, and 1 March 2025 is 366 + 59 = 425 days on, so 850. The range adds 200 to that,
// giving 1050.
void TestGrafyLogika::casovaOsaPreskociNecitelne()
{
    const std::vector<data::TZaznam> z {den("01.01.2024"), den("03.01.2024"), den("xx.01.2024"), den("01.03.2025")};
    const CasovaOsa osa = casovaOsa(z, 2);
    QCOMPARE(osa.Y0, 2024);
    QCOMPARE(osa.zaznam, (std::vector<int> {0, 1, 3}));
    QCOMPARE(osa.poloha, (std::vector<qint64> {0, 4, (366 + 59) * 2}));
    QCOMPARE(osa.rozsah(), qint64((366 + 59) * 2 + 200));
}

// North g 1 and south g 1 with U = 20 and step 3: each hemisphere 20 / 3 = 6 pixels, the total
// their sum 12, not 2 × 20 / 3 = 13.
void TestGrafyLogika::hodnotyPoPolokoulich()
{
    const std::vector<data::TZaznam> z {den("01.01.2024", 1, 1)};
    const CasovaOsa osa = casovaOsa(z, 2);
    const HodnotyDenni h = spoctiDenni(z, astro::polohyZaznamu(z), osa, RadaDenni::g, 20);
    QCOMPARE(h.horni, std::vector<int> {6});
    QCOMPARE(h.dolni, std::vector<int> {6});
    QVERIFY(h.treti.empty());
}

// The facula area is stored as text. At U = 100 the text 20000 becomes 200 pixels, and a leading
// blank does not spoil 40000, which becomes 400. Text that is no number counts as 0 instead of
// stopping the series, and spatnaFakule keeps the date of the offending record, here the second.
void TestGrafyLogika::plochaFakuliNeniCislo()
{
    // The third record keeps its area unset; it must give 0 and must not be the one reported.
    std::vector<data::TZaznam> z {den("01.01.2024"), den("02.01.2024"), den("03.01.2024"), den("04.01.2024"), den("05.01.2024")};
    z[0].plochaFakuli.setBytes("20000");
    z[1].plochaFakuli.setBytes("12a");
    z[3].plochaFakuli.setBytes("2.5");
    z[4].plochaFakuli.setBytes(" 40000");
    const CasovaOsa osa = casovaOsa(z, 2);
    const HodnotyDenni h = spoctiDenni(z, astro::polohyZaznamu(z), osa, RadaDenni::fakule, 100);
    QCOMPARE(h.horni, (std::vector<int> {200, 0, 0, 0, 400}));
    QCOMPARE(h.dolni, (std::vector<int> {0, 0, 0, 0, 0}));
    QCOMPARE(h.spatnaFakule, QStringLiteral("02.01.2024"));
}

void TestGrafyLogika::pasmaVSZ_data()
{
    QTest::addColumn<double>("lhel");
    QTest::addColumn<int>("pasmo");
    QTest::newRow("meridian") << 0.0 << int(PasmoVSZ::Zadne);
    QTest::newRow("30 east") << 30.0 << int(PasmoVSZ::Zadne);
    QTest::newRow("30 west") << -30.0 << int(PasmoVSZ::Zadne);
    QTest::newRow("29.9") << 29.9 << int(PasmoVSZ::Stred);
    QTest::newRow("-0.1") << -0.1 << int(PasmoVSZ::Stred);
    QTest::newRow("east") << 30.1 << int(PasmoVSZ::Vychod);
    QTest::newRow("west") << -75.0 << int(PasmoVSZ::Zapad);
}

void TestGrafyLogika::pasmaVSZ()
{
    QFETCH(double, lhel);
    QFETCH(int, pasmo);
    QCOMPARE(int(pasmoVSZ(lhel)), pasmo);
}

// Three groups, but only two are counted: the one at the disk centre has longitude 0, which is a
// zone border. The other two lie at the same distance and opposite angles, so one falls east and
// one west.
void TestGrafyLogika::stredDiskuNeniNikde()
{
    data::TZaznam z = den("10.06.2024");
    z.cas = 1000;
    z.pocskupin = 3;
    z.skupiny(1).vzd = 0;       // the disk centre: on the central meridian
    z.skupiny(2).vzd = 1000;    // far out, west or east by its angle
    z.skupiny(2).uhel = 900;
    z.skupiny(3).vzd = 1000;
    z.skupiny(3).uhel = 2700;
    const PolohaVSZ p = polohaVSZ(astro::polohyZaznamu({&z, 1}).skupiny(1));
    QCOMPARE(p.stred, 0);
    QCOMPARE(p.vychod + p.zapad, 2);
    QCOMPARE(p.vychod, 1);

    // The same record through the whole daily series: the middle count 0 goes to horni, and the
    // west count gives 1 × 20 div 2 = 10 in dolni.
    const std::vector<data::TZaznam> v {z};
    const CasovaOsa osa = casovaOsa(v, 2);
    const HodnotyDenni h = spoctiDenni(v, astro::polohyZaznamu(v), osa, RadaDenni::svz, 20);
    QCOMPARE(h.treti, std::vector<int> {10});  // east count 1 × 20 div 2
    QCOMPARE(h.horni, std::vector<int> {0});
    QCOMPARE(h.dolni, std::vector<int> {10});
}

// Arrays come from the store's size: 20 000 records and more are all on the axis.
void TestGrafyLogika::velkyStorePodleVelikosti()
{
    const std::vector<data::TZaznam> z = zkouska::denni(1, 20001);
    const CasovaOsa osa = casovaOsa(z, 2);
    QCOMPARE(int(osa.poloha.size()), 20001);
    // The first record sits at 0, so the last of 20001 daily records is 20000 days on, at 40000,
    // more than a signed 16-bit position could hold.
    QCOMPARE(osa.posledni(), qint64(20000 * 2));
    const HodnotyDenni h = spoctiDenni(z, astro::polohyZaznamu(z), osa, RadaDenni::r, 30);
    QCOMPARE(int(h.horni.size()), 20001);
}

// The comparison is exact, so the runs of spaces and the closing dash are part of the expected
// text.
void TestGrafyLogika::textZobrazeniZTypu()
{
    QCOMPARE(textZobrazeni(TypZobrazeni::Vsechny), QStringLiteral("Celkový   Sever   Jih  -"));
    QCOMPARE(textZobrazeni(TypZobrazeni::Sever), QStringLiteral("Sever   -"));
    QCOMPARE(textZobrazeni(TypZobrazeni::Jih), QStringLiteral("Jih   -"));
    QCOMPARE(textZobrazeni(TypZobrazeni::Celkovy), QStringLiteral("Celkový   -"));
}

// January (mean 1) and April (mean 4), May closing April: February 16 and March 24 (× 8).
void TestGrafyLogika::mezeraMeziMesici()
{
    const std::vector<data::TZaznam> z {den("05.01.2024", 1, 0), den("20.01.2024", 0, 1), den("10.04.2024", 2, 2),
                                        den("02.05.2024", 9, 9)};
    const MesicniRady r = mesicniRady(z, 1);
    QCOMPARE(r.Y0, 2024);
    // May has a record but is missing here: the latest month in the data counts as unfinished and
    // only closes the month before it.
    QCOMPARE(int(r.mesice.size()), 2);
    QCOMPARE(r.mesice[0].m, 1);
    // Two records in January, one north group and one south: the total is 2 × 8 div 2 = 8 and each
    // hemisphere 1 × 8 div 2 = 4. Keeping means times 8 preserves eighths in integer arithmetic.
    QCOMPARE(r.mesice[0].prumer8, (Trojice {8, 4, 4}));
    QCOMPARE(r.mesice[1].m, 4);
    QCOMPARE(int(r.A.size()), 5);
    QCOMPARE(r.A[1][Celek], 8);
    QCOMPARE(r.A[2][Celek], 16);
    QCOMPARE(r.A[3][Celek], 24);
    QCOMPARE(r.A[4][Celek], 32);
    QCOMPARE(r.A[2][Sever], 8);   // north 4 to 16: 4 + 12 / 3
    QCOMPARE(r.A[0][Celek], 0);
}

// With a single month there is no closed month, so the result is empty. A record in February
// closes January, and one month appears.
void TestGrafyLogika::posledniMesicChybi()
{
    const std::vector<data::TZaznam> z {den("05.01.2024", 3, 0)};
    QVERIFY(mesicniRady(z, 1).mesice.empty());
    const std::vector<data::TZaznam> dva {den("05.01.2024", 3, 0), den("05.02.2024", 3, 0)};
    QCOMPARE(int(mesicniRady(dva, 1).mesice.size()), 1);
}

// Data from March: the months before count 0 in the first sums; S starts at month index 6.
// Records out of date order (a reversed file, an older year appended after a newer one) give
// the months of the sorted records; the index of a month never runs past the series.
// Decades of records, summed in parts side by side: each month's means are those of its
// records, in date order and reversed alike.
void TestGrafyLogika::mesiceMnohaZaznamu()
{
    std::vector<data::TZaznam> z;
    // The expected sums are collected independently of mesicniRady. The map keeps its keys
    // ascending, so walking it later matches the order of the series, and a new entry starts with
    // zero sums.
    std::map<int, std::array<qint64, 4>> ocekavane;  // month: north, south, records, month index
    const QDate prvni(1990, 1, 1);
    for (int k = 0; k < 30000; ++k) {
        // Three records a day make 10000 days, from 1 January 1990 to 18 May 2017.
        const QDate d = prvni.addDays(k / 3);
        z.push_back(den(d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1().constData(), k % 7, k % 5));
        // Key 1 is January 1990, the same numbering as the m of the result; May 2017 is 27 × 12 +
        // 5 = 329.
        auto &o = ocekavane[(d.year() - 1990) * 12 + d.month()];
        o[0] += k % 7;
        o[1] += k % 5;
        ++o[2];
    }
    // The latest month is never reported, so it must leave the expectation as well; 328 months
    // remain.
    ocekavane.erase(std::prev(ocekavane.end()));
    for (const std::vector<data::TZaznam> &zaznamy : {z, std::vector<data::TZaznam>(z.rbegin(), z.rend())}) {
        const MesicniRady r = mesicniRady(zaznamy, 1);
        QCOMPARE(r.Y0, 1990);
        QCOMPARE(r.mesice.size(), ocekavane.size());
        size_t i = 0;
        for (const auto &[m, o] : ocekavane) {
            QCOMPARE(r.mesice[i].m, m);
            // The total is divided from its own sum, not added up from the two truncated
            // hemispheres. January 1990 has 93 records with sums 274 and 183: the total is 457 × 8
            // div 93 = 39, while north 23 and south 15 make only 38.
            QCOMPARE(r.mesice[i].prumer8, (Trojice {(o[0] + o[1]) * 8 / o[2], o[0] * 8 / o[2], o[1] * 8 / o[2]}));
            ++i;
        }
    }
}

void TestGrafyLogika::mesiceVLibovolnemPoradi()
{
    const std::vector<data::TZaznam> z {den("05.01.2023", 1, 0), den("20.03.2023", 0, 1), den("10.04.2024", 2, 2),
                                        den("02.05.2024", 9, 9), den("03.05.2024", 1, 1)};
    const MesicniRady serazene = mesicniRady(z, 1);
    // The second variant starts with 2024 and appends 2023, so a base year taken from the first
    // record would be wrong.
    for (const std::vector<data::TZaznam> &jine : {std::vector<data::TZaznam>(z.rbegin(), z.rend()),
                                                  std::vector<data::TZaznam> {z[2], z[3], z[4], z[0], z[1]}}) {
        const MesicniRady r = mesicniRady(jine, 1);
        QCOMPARE(r.Y0, 2023);
        QCOMPARE(int(r.mesice.size()), int(serazene.mesice.size()));
        for (size_t i = 0; i < r.mesice.size(); ++i) {
            QCOMPARE(r.mesice[i].m, serazene.mesice[i].m);
            QCOMPARE(r.mesice[i].prumer8, serazene.mesice[i].prumer8);
        }
        QCOMPARE(r.A, serazene.A);
        const CasovaOsa osa = casovaOsa(jine, 2);
        // Only positions are compared. The zaznam indices point into the input vector and so
        // differ between the orders.
        QCOMPARE(osa.poloha, casovaOsa(z, 2).poloha);
        QCOMPARE(osa.Y0, 2023);
    }
    QCOMPARE(serazene.posledni(), 16);  // April 2024; May is still being observed
}

// One record with one north group on the first of each month, March 2024 to December 2025.
// December is the unfinished month, so the series ends at 23, and the 13-month window fits around
// indices 6 to 17, which makes 12 values.
void TestGrafyLogika::vyhlazeniOdCervna()
{
    std::vector<data::TZaznam> z;
    for (int m = 3; m <= 24; ++m) {
        const QDate d = QDate(2024, 1, 1).addMonths(m - 1);
        z.push_back(den(d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1().constData(), 1, 0));
    }
    const MesicniRady r = mesicniRady(z, 1);
    QCOMPARE(r.posledni(), 23);
    const Vyhlazena S = vyhlaz13(r.A);
    QCOMPARE(S.od, 6);
    QCOMPARE(int(S.S.size()), 23 - 6 - 6 + 1);
    // Indices 0..2 are 0, 3..12 hold 8: 2 × 8 × 9 (3..11) + 8 (12) = 152.
    QCOMPARE(S.S[0][Celek], 152);
    // The two end months weigh 1 and the eleven between them 2, together 24. The sum is left
    // undivided, so a constant 8 gives 192.
    QCOMPARE(S.S[3][Celek], 24 * 8);  // index 9: all of 3..15 observed

    // With a last month below 12 nothing is smoothed.
    const std::vector<data::TZaznam> kratke(z.begin(), z.begin() + 10);
    QVERIFY(vyhlaz13(mesicniRady(kratke, 1).A).prazdna());
}

void TestGrafyLogika::bruselMesiceAKoeficient()
{
    app::SidcData s;
    s.prvniRok = 2000;
    s.posledniRokSidc = 2001;
    s.pocetRokuSidc = 2;
    // Two years, 366 + 365 days, with three consecutive values a day: total, north, south. The
    // writes go by index, so the buffer must already hold 3 × 731 = 2193 values.
    for (int d = 0; d < 731; ++d) {
        s.sidcDenni[size_t(3 * d)] = 300;  // more than one byte holds
        s.sidcDenni[size_t(3 * d + 1)] = 100;
        s.sidcDenni[size_t(3 * d + 2)] = 200;
    }
    const BruselRady b = bruselRady(s);
    QCOMPARE(int(b.M.size()), 24);
    QCOMPARE(b.M[1], (Trojice {300, 100, 200}));
    QCOMPARE(b.T.od, 6);
    QCOMPARE(int(b.T.S.size()), 24 - 6 - 6 + 1);
    QCOMPARE(b.T.S[0][Celek], 24 * 300);
    // The last smoothed value belongs to index 18 and its window is 12 to 24. Index 24 adds
    // nothing, so its weight 1 is lost and 23 of 24 remain.
    QCOMPARE(b.T.S.back()[Celek], 23 * 300);  // month 24 is outside the data

    QCOMPARE(textKoeficientu(koeficientBruselu(50)), QStringLiteral("0.667"));
    QCOMPARE(textKoeficientu(koeficientBruselu(0)), QStringLiteral("1.000"));
    QCOMPARE(koeficientBruselu(100), 2.0);
}

// Reads stay within the days held, whatever the years say.
void TestGrafyLogika::bruselChybejiciRok()
{
    app::SidcData s;
    // Only 400 days are held although the years claim 1900 to 2020. 1900 has 365 days and January
    // 1901 brings the count to 396, so four days are left for February, the 14th month.
    s.sidcDenni.assign(3 * 400, 7);
    s.prvniRok = 1900;
    s.posledniRokSidc = 2020;
    const BruselRady b = bruselRady(s);
    QCOMPARE(int(b.M.size()), 14);  // 400 days reach into the 14th month
    QCOMPARE(b.M[0][Celek], 7);

    app::SidcData zadne;
    QVERIFY(bruselRady(zadne).M.empty());
}

// Surrounding blanks are ignored. Zero, negative numbers and text that is no number fall back to
// 3, whereas a number above 9 is cut to 9.
void TestGrafyLogika::faktorSirky_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("W");
    QTest::newRow("1") << QStringLiteral("1") << 1;
    QTest::newRow("5") << QStringLiteral(" 5 ") << 5;
    QTest::newRow("0") << QStringLiteral("0") << 3;
    QTest::newRow("negative") << QStringLiteral("-4") << 3;
    QTest::newRow("text") << QStringLiteral("abc") << 3;
    QTest::newRow("empty") << QString() << 3;
    QTest::newRow("above 9") << QStringLiteral("12") << 9;
}

void TestGrafyLogika::faktorSirky()
{
    QFETCH(QString, text);
    QFETCH(int, W);
    // The qualifier is needed: inside this class the plain name finds the test slot, which hides
    // the free function.
    QCOMPARE(graphs::faktorSirky(text), W);
}

// The share is (N - S) × 100 div (N + S), truncated towards zero: 1:2 gives -100 div 3 = -33. The
// pair 0:0 must give 0 without dividing.
void TestGrafyLogika::asymetrieHodnoty_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("S");
    QTest::addColumn<int>("podil");
    QTest::addColumn<int>("rozdil");
    QTest::newRow("0:0") << 0 << 0 << 0 << 0;
    QTest::newRow("3:1") << 3 << 1 << 50 << 2;
    QTest::newRow("1:2") << 1 << 2 << -33 << -1;
    QTest::newRow("0:5") << 0 << 5 << -100 << -5;
}

void TestGrafyLogika::asymetrieHodnoty()
{
    QFETCH(int, N);
    QFETCH(int, S);
    QFETCH(int, podil);
    QFETCH(int, rozdil);
    QCOMPARE(hodnotaAsymetrie(N, S, FormaAsymetrie::Podilova), podil);
    QCOMPARE(hodnotaAsymetrie(N, S, FormaAsymetrie::Rozdilova), rozdil);
}

// Four steps take Z from 1 to its upper limit 16, where a further step changes nothing; the other
// direction goes from 16 to 8 and stops at 1.
void TestGrafyLogika::krokyZ()
{
    int Z = 1;
    for (int i = 0; i < 4; ++i)
        Z = zmensitZ(Z);
    QCOMPARE(Z, 16);
    QCOMPARE(zmensitZ(Z), 16);
    QCOMPARE(rozsiritZ(16, 100), 8);
    QCOMPARE(rozsiritZ(1, 100), 1);
    // 30 years of data: never wider than 32 000 pixels.
    const qint64 dnu = 30 * 365;
    int z = 16;
    for (int i = 0; i < 6; ++i) {
        z = rozsiritZ(z, dnu);
        QVERIFY(dnynabody(dnu, z) <= 32000);
    }
    // Six calls are more than the way from 16 down to 1 needs, so ending at 2 shows that the width
    // limit stopped the widening.
    QCOMPARE(z, 2);
}

// Four records give two lines: the first record of the series has none, and the one with zvlastni
// set is skipped. A day without groups stays in with value 0. The day is the distance from the
// first record plus that record's day of the month, so 4 January is 1 + 3 = 4.
void TestGrafyLogika::caryAsymetriePreskakujiZvlastni()
{
    std::vector<data::TZaznam> z {den("03.01.2024", 3, 1), den("04.01.2024", 3, 1), den("05.01.2024", 3, 1),
                                  den("10.01.2024", 0, 0)};
    z[2].zvlastni.setBytes("x");
    const auto cary = caryAsymetrie(z, 1, FormaAsymetrie::Podilova);
    QCOMPARE(int(cary.size()), 2);
    QCOMPARE(cary[0].den, qint64(1 + 3));
    QCOMPARE(cary[0].hodnota, 50);
    QCOMPARE(cary[1].den, qint64(7 + 3));
    QCOMPARE(cary[1].hodnota, 0);
}

void TestGrafyLogika::sloupceZTabulek()
{
    // The axis is widened to whole months at the start and to the end of the year at the other
    // end, so the 5 November start does not shift the month borders.
    const auto osa = mesiceOsy(QDate(2023, 11, 5), QDate(2024, 2, 1));
    QCOMPARE(int(osa.size()), 14);  // November 2023 … December 2024
    QCOMPARE(osa[2].zacatek, qint64(30 + 31));
    QCOMPARE(osa[2].mesic, 1);
    // The fake table encodes the cell address in its value, so a result tells which row and column
    // were read: 203 is row 2, column 3.
    auto tabulka = [](int radek, int sloupec) { return float(radek * 100 + sloupec); };
    const auto mesicni = sloupceAsymetrie(osa, TypAsymetrie::Mesicni, 2, FormaAsymetrie::Rozdilova, tabulka);
    QCOMPARE(int(mesicni.size()), 14);
    QCOMPARE(mesicni[0].do_, qint64(30));
    QCOMPARE(mesicni[0].od, qint64(0));
    QCOMPARE(mesicni[1].hodnota, 203.0f);  // row 2, column 2 × 1 + 1
    const auto rocni = sloupceAsymetrie(osa, TypAsymetrie::Rocni, 2, FormaAsymetrie::Podilova, tabulka);
    QCOMPARE(int(rocni.size()), 2);
    // The first yearly column covers only the part of 2023 on the axis, November and December: 30
    // + 31 = 61 days.
    QCOMPARE(rocni[0].do_, qint64(61));
    QCOMPARE(rocni[1].hodnota, 202.0f);
}

// The last two letters are the type and then the form, so R means yearly in the first place and
// difference in the second. An unknown export key yields an empty optional, not a default series.
void TestGrafyLogika::nazvyObrazku()
{
    QCOMPARE(nazevObrazkuAsymetrie(1, TypAsymetrie::Zaznamovy, FormaAsymetrie::Podilova), QStringLiteral("Asy_g_Z_P"));
    QCOMPARE(nazevObrazkuAsymetrie(8, TypAsymetrie::Rocni, FormaAsymetrie::Rozdilova), QStringLiteral("Asy_Polo_R_R"));
    QCOMPARE(popisDenni(RadaDenni::plochak).obrazek, QStringLiteral("Graf_Polo_"));
    QCOMPARE(radaPodleExportu(QStringLiteral("corrected")), std::optional<RadaDenni>(RadaDenni::plochak));
    QVERIFY(!radaPodleExportu(QStringLiteral("x")));
}

// The generated main creates no GUI application, so tests that need fonts or widgets do not belong
// in this class.
QTEST_GUILESS_MAIN(TestGrafyLogika)
#include "tst_grafylogika.moc"
