/*
 * Checks the monthly CV output in three forms: the text file from souborCv, the day lines with
 * average and count from radkyCv, and the grid from mrizkaCv. Test records go into a store through
 * mesice::sklad, zaznamyMesice picks one month out of it, and that selection is passed on together
 * with the same store. The expected CV of a day is the sum of the list positions of its groups'
 * McIntosh types, so the figures can be worked out by hand.
 */
#include "mesice.h"

#include "results/cvzprava.h"

#include <QtTest>

using namespace results;
using mesice::den;

namespace {

// Days 2 and 4 of June 2007 (30 days), and a record of July 5 after them when dalsi.
std::vector<data::TZaznam> cerven2007(bool dalsi)
{
    std::vector<data::TZaznam> z = {den("31.05.2007", {}, {{"Axx", 1, 0}}),
                                    den("02.06.2007", {45, 2}, {{"Dkc", 8, 0}, {"axx", 1, 1800}}),
                                    den("04.06.2007", {1305, 3}, {{"Hsx", 1, 0}})};
    if (dalsi)
        z.push_back(den("05.07.2007", {}, {{"Bxo", 2, 0}}));
    return z;
}

} // namespace

// Each test slot builds its own store, so the slots do not depend on their order. Qt Test feeds
// dnyDvaACtyri from dnyDvaACtyri_data by the name suffix.
class TestCv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zpravaMesiceSeVzorem();
    void dnyDvaACtyri_data();
    void dnyDvaACtyri();
    void prumerAPocet();
    void denZadanyDvakrat();
    void mrizka();
    void ctyricetSkupin();
};

void TestCv::zpravaMesiceSeVzorem()
{
    const auto s = mesice::sklad(mesice::brezen2001());
    const ZaznamyMesice m = zaznamyMesice(s->store, {2001, 3});
    mesice::porovnejSeVzorem(souborCv(s->store, m, mesice::popisStanice()), QStringLiteral("CV-03_2001.Txt"));
    // An empty station description changes the text, so this case has a reference file of its own.
    mesice::porovnejSeVzorem(souborCv(s->store, m, {}), QStringLiteral("CV-03_2001-bez-popisu.Txt"));
    QCOMPARE(nazevCv({2001, 3}), QStringLiteral("CV-03_2001.Txt"));
}

void TestCv::dnyDvaACtyri_data()
{
    QTest::addColumn<bool>("dalsi");
    QTest::addColumn<QString>("konec");
    QTest::newRow("records of the next month follow") << true << "";
    // With no later record in the store, the lines after day 4 are expected to end in two extra
    // spaces.
    QTest::newRow("day 4 is the store's last record") << false << "  ";
}

void TestCv::dnyDvaACtyri()
{
    QFETCH(bool, dalsi);
    QFETCH(QString, konec);
    const auto s = mesice::sklad(cerven2007(dalsi));
    const QStringList r = mesice::radky(souborCv(s->store, zaznamyMesice(s->store, {2007, 6}), {}));
    QCOMPARE(r[13], QStringLiteral("  01"));
    // Dkc counts 54 and Axx 1, so day 2 gives 055; the lower-case axx is printed in capitals.
    QCOMPARE(r[14], QStringLiteral("  02  055  00:45  2    DKC AXX "));
    QCOMPARE(r[15], QStringLiteral("  03"));
    QCOMPARE(r[16], QStringLiteral("  04  010  13:05  3    HSX "));
    QCOMPARE(r[15], QStringLiteral("  03"));
    // Day d stands at index 12 + d, from day 1 at 13 to day 30 at 42.
    for (int d = 5; d <= 30; ++d)
        QCOMPARE(r[12 + d], QStringLiteral("  %1").arg(d, 2, 10, QChar(u'0')) + konec);
    QCOMPARE(r[43], QStringLiteral(" "));
    QCOMPARE(r[44], QStringLiteral(" "));
    // (55 + 10) / 2 = 32.5: the average runs over the two days with records, not over the 30 days
    // of June.
    QCOMPARE(r[45], QStringLiteral("    AVRG  = 32.5"));
    QCOMPARE(r[46], QStringLiteral("    OBS   =  2"));
    QCOMPARE(r[47], QString());
}

void TestCv::prumerAPocet()
{
    // CV 10, 20 and 31: "Hsx", "Eao" and "Dac" are the 10th, 20th and 31st McIntosh types.
    const auto s = mesice::sklad({den("01.09.2008", {}, {{"Hsx", 1, 0}}), den("02.09.2008", {}, {{"Eao", 8, 0}}),
                                  den("03.09.2008", {}, {{"Dac", 9, 0}}), den("01.10.2008", {}, {})});
    // (10 + 20 + 31) / 3 = 20.33. The October record lies outside the month and must change
    // neither figure.
    const RadkyCv r = radkyCv(s->store, zaznamyMesice(s->store, {2008, 9}));
    QCOMPARE(r.prumer, QStringLiteral("20.33"));
    QCOMPARE(r.pocet, QStringLiteral("3"));
    QCOMPARE(r.dny.size(), 30);
}

void TestCv::denZadanyDvakrat()
{
    const auto s = mesice::sklad({den("10.06.2003", {1000}, {{"Cso", 4, 0}, {"Axx", 1, 0}}),
                                  den("10.06.2003", {1500}, {{"Dso", 9, 0}}), den("11.06.2003", {1100}, {{"Bxo", 2, 0}}),
                                  den("30.06.2003", {1200}, {{"Hsx", 1, 0}})});
    const ZaznamyMesice m = zaznamyMesice(s->store, {2003, 6});
    const RadkyCv r = radkyCv(s->store, m);
    // The first record gives Cso 11 + Axx 1 = 012, and the Dso of the second must not appear. dny
    // counts from 0, so day 10 is at index 9.
    QCOMPARE(r.dny[9], QStringLiteral("  10  012  10:00  1    CSO AXX "));
    QCOMPARE(r.dny[10], QStringLiteral("  11  002  11:00  1    BXO "));
    QCOMPARE(r.dny[29], QStringLiteral("  30  010  12:00  1    HSX "));
    // Four records, but three different days: 10, 11 and 30.
    QCOMPARE(r.pocet, QStringLiteral("3"));

    // The grid shows the first record of the day, as the file does; the notice names the day.
    const MrizkaCv g = mrizkaCv(s->store, m);
    QCOMPARE(g[10][1], QStringLiteral("12"));
    // The grid writes hours and minutes as plain numbers, so 1000 becomes 10:0 where the file has
    // 10:00.
    QCOMPARE(g[10][2], QStringLiteral("10:0"));
    QCOMPARE(g[10][4], QStringLiteral("Cso"));
    QCOMPARE(g[10][5], QStringLiteral("Axx"));
    QCOMPARE(m.dnyVicekrat(), std::vector<int> {10});
    QVERIFY(zpravaDnuVicekrat(m)->startsWith(QStringLiteral("Den 10.06.2003 je zadán vícekrát.")));
    QCOMPARE(zpravaDnuVicekrat(zaznamyMesice(s->store, {2003, 7})), std::nullopt);
    QCOMPARE(g[11][4], QStringLiteral("Bxo"));
    QCOMPARE(g[30][4], QStringLiteral("Hsx"));
}

void TestCv::mrizka()
{
    const auto s = mesice::sklad(cerven2007(true));
    const MrizkaCv g = mrizkaCv(s->store, zaznamyMesice(s->store, {2007, 6}));
    QCOMPARE(g[0][0], QStringLiteral("Date"));
    QCOMPARE(g[0][3], QStringLiteral("Cond"));
    QCOMPARE(g[0][4], QStringLiteral("1"));
    QCOMPARE(g[0][sloupcuCv - 1], QStringLiteral("40"));
    // The row index is the day, and row 31 is there even though June has 30 days.
    QCOMPARE(g[31][0], QStringLiteral("31"));
    QCOMPARE(g[2][1], QStringLiteral("55"));
    QCOMPARE(g[2][2], QStringLiteral("0:45"));
    QCOMPARE(g[2][3], QStringLiteral("2"));
    QCOMPARE(g[2][5], QStringLiteral("axx"));  // as stored
    QCOMPARE(g[4][2], QStringLiteral("13:5"));
    QCOMPARE(g[3][1], QString());
}

void TestCv::ctyricetSkupin()
{
    data::TZaznam z = den("15.01.2009", {}, {});
    // The record is made without groups, so the count is set by hand along with groups 1 to 40.
    z.pocskupin = 40;
    for (int k = 1; k <= 40; ++k) {
        // Groups count from 1 and the type list from 0, so group 1 takes the second type, Bxo.
        // Group k is then looked up in grid column 3 + k.
        z.skupiny(k).typ.setBytes(data::typyMcIntosh[size_t(k)]);
        z.skupiny(k).pocet = 1;
        z.skupiny(k).vzd = 100;
    }
    const auto s = mesice::sklad({z});
    const ZaznamyMesice m = zaznamyMesice(s->store, {2009, 1});
    const MrizkaCv g = mrizkaCv(s->store, m);
    QCOMPARE(g[15][4], QStringLiteral("Bxo"));
    QCOMPARE(g[15][4 + 34], QStringLiteral("Fsc"));  // group 35
    QCOMPARE(g[15][4 + 39], QStringLiteral("Cho"));  // group 40
    // Groups 38 to 40 close the text line, which shows that a day with forty groups is not cut
    // short.
    QVERIFY(radkyCv(s->store, m).dny[14].endsWith(QStringLiteral(" CKI HHX CHO ")));
}

QTEST_GUILESS_MAIN(TestCv)
#include "tst_cv.moc"
