/*
 * Checks the calculation of the coefficient k, which relates the station's own sunspot numbers to
 * the SILSO reference, and the texts and table made from it. Most tests share one path: a
 * reference with a known k is derived from the station's own records, written as SILSO files,
 * imported into a temporary directory and read back, and spocitejK must then recover that k.
 * Component 0 is the total, 1 the north and 2 the south. The last test fills the result by hand,
 * so it checks the output formats alone.
 */
#include "../support/silso.h"

#include "main/importsilso.h"
#include "main/koeficientk.h"
#include "main/sidc.h"
#include "results/csv.h"
#include "results/tabulkak.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace app;
using namespace results;

namespace {

// The reference read from the SIDC folder of a fresh directory after importing the files made
// from zaznamy.
app::SidcData importovana(const QTemporaryDir &dir, const std::vector<data::TZaznam> &zaznamy, const zkouska::Reference &r,
                          bool celkovy, bool polokoulovy)
{
    const auto ref = zkouska::reference(zaznamy, r);
    QStringList soubory;
    // Writes one file and adds its full path to soubory, the list handed to the import. With both
    // flags false, that list would stay empty.
    auto zapis = [&](const QString &nazev, const QByteArray &obsah) {
        QFile f(dir.filePath(nazev));
        f.open(QIODevice::WriteOnly);
        f.write(obsah);
        soubory << f.fileName();
    };
    if (celkovy)
        zapis(QStringLiteral("SN_d_tot_V2.0.csv"), zkouska::celkovySoubor(ref, r.csv));
    if (polokoulovy)
        zapis(QStringLiteral("SN_d_hem_V2.0.txt"), zkouska::polokoulovySoubor(ref, !r.csv));
    const app::ImportSilso i = app::importujSilso(dir.path(), soubory);
    Q_ASSERT(i.status.ok);
    return app::nactiSidc(dir.path(), 2024);
}

// Common days counted without the routine: records with a reference value on their day.
int spolecneDny(const std::vector<data::TZaznam> &zaznamy, const app::SidcData &s, int slozka)
{
    // ctiDatum is dereferenced without a check, so the records must have valid dates. A day
    // without a reference value for the chosen component adds 0.
    int n = 0;
    for (const data::TZaznam &z : zaznamy)
        n += app::hodnotaSidc(s, *data::ctiDatum(z.datum.bytes()), slozka).has_value();
    return n;
}

} // namespace

class TestKoeficientK : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kRecovered_data();
    void kRecovered();
    void monthlyValuesAndSpread();
    void dayCountsOnceOrdinaryWithTime();
    void tooFewCommonDays();
    void noReference();
    void outputs();

private:
    // The series starts on 1 January 2023 and covers 24 months. All tests share it, so a test that
    // needs other records works on a copy.
    std::vector<data::TZaznam> zaznamy_ = zkouska::vlastniRada();
};

void TestKoeficientK::kRecovered_data()
{
    QTest::addColumn<double>("k");
    QTest::addColumn<int>("slozka");
    QTest::addColumn<bool>("celkovy");
    QTest::addColumn<bool>("polokoulovy");
    QTest::addColumn<bool>("csv");
    QTest::newRow("total file, CSV") << 0.832 << 0 << true << false << true;
    QTest::newRow("total file, text") << 1.64 << 0 << true << false << false;
    QTest::newRow("both files") << 0.6 << 0 << true << true << true;
    // With the hemispheric file alone, the north must be calculated without any total file.
    QTest::newRow("north, hemispheric file alone") << 0.91 << 1 << false << true << true;
    QTest::newRow("south, both files") << 1.25 << 2 << true << true << false;
}

// Reference = own R × k with ±5 % noise, missing days and a provisional tail: k comes back
// within 0.005 over the whole store, with the median near it.
void TestKoeficientK::kRecovered()
{
    QFETCH(double, k);
    QFETCH(int, slozka);
    QFETCH(bool, celkovy);
    QFETCH(bool, polokoulovy);
    QFETCH(bool, csv);
    QTemporaryDir dir;
    const app::SidcData s = importovana(dir, zaznamy_, {.k = k, .csv = csv}, celkovy, polokoulovy);
    // The empty period takes in the whole store.
    const KoeficientK v = spocitejK(zaznamy_, s, {}, SlozkaK(slozka));
    QVERIFY(v.reference);
    // k is optional. When it is missing, the reason from the routine becomes the failure message,
    // and the dereference below is not reached.
    QVERIFY2(v.k, qPrintable(v.duvod));
    QVERIFY2(std::abs(*v.k - k) < 0.005, qPrintable(QString::number(*v.k)));
    QVERIFY(std::abs(*v.median - k) < 0.02);
    QCOMPARE(v.dnu, spolecneDny(zaznamy_, s, slozka));
    QVERIFY(v.dnu < int(zaznamy_.size()));  // the missing days are left out
    QCOMPARE(v.mesicuSK, 24);
}

// Monthly k over a span: a row per month with its own and reference means, their mean and
// spread; the last months carry the provisional mark.
void TestKoeficientK::monthlyValuesAndSpread()
{
    QTemporaryDir dir;
    const app::SidcData s = importovana(dir, zaznamy_, {.k = 0.8}, true, false);
    // Both end dates belong to the period: April to September gives six months.
    const KoeficientK v = spocitejK(zaznamy_, s, {QDate(2023, 4, 1), QDate(2023, 9, 30)});
    QCOMPARE(v.mesice.size(), size_t(6));
    QCOMPARE(v.mesicuSK, 6);
    const MesicK &duben = v.mesice.front();
    QCOMPARE(duben.rok, 2023);
    QCOMPARE(duben.mesic, 4);
    double vlastni = 0, reference = 0;
    int dnu = 0;
    for (const data::TZaznam &z : zaznamy_) {
        const QDate d = *data::ctiDatum(z.datum.bytes());
        const auto ref = app::hodnotaSidc(s, d, 0);
        // The April figures are added up here without the routine, over the days that have a
        // reference value. The station's own number is the sum of north and south.
        if (d.year() == 2023 && d.month() == 4 && ref) {
            ++dnu;
            vlastni += z.souhrn.sever.r + z.souhrn.jih.r;
            reference += *ref;
        }
    }
    QCOMPARE(duben.dnu, dnu);
    QCOMPARE(duben.vlastni, vlastni / dnu);
    QCOMPARE(duben.reference, reference / dnu);
    // The k of a month is the ratio of the two sums, not the mean of the daily ratios.
    QCOMPARE(*duben.k, reference / vlastni);
    QVERIFY(std::abs(*v.prumerMesicu - 0.8) < 0.01);
    // The noise in the reference must leave some spread between the months, but a small one.
    QVERIFY(*v.sdMesicu > 0 && *v.sdMesicu < 0.02);
    QVERIFY(!duben.predbezny);

    const KoeficientK konec = spocitejK(zaznamy_, s, {QDate(2024, 11, 1), QDate(2024, 12, 31)});
    QCOMPARE(konec.mesice.size(), size_t(2));
    QVERIFY(konec.mesice[0].predbezny && konec.mesice[1].predbezny);
}

// A second record of a day, a special record, one without a valid time and a NOAA day add nothing.
void TestKoeficientK::dayCountsOnceOrdinaryWithTime()
{
    QTemporaryDir dir;
    // No noise and no missing days: every day in March has its reference, so a record wrongly
    // counted would show in the number of days or in k.
    const app::SidcData s = importovana(dir, zaznamy_, {.k = 0.8, .sum = 0, .chybiKazdy = 0}, true, false);
    const ObdobiK brezen {QDate(2023, 3, 1), QDate(2023, 3, 31)};
    const KoeficientK zaklad = spocitejK(zaznamy_, s, brezen);
    std::vector<data::TZaznam> z = zaznamy_;
    // Index 70 is 31 days of January + 28 of February + 11. The high number set on the copy would
    // shift k clearly if it were counted.
    data::TZaznam druhy = z[70];  // 12 March 2023
    druhy.souhrn.sever.r = 900;
    data::TZaznam zvlastni = zkouska::zaznam("05.03.2023");
    zvlastni.cas = 900;
    zvlastni.souhrn.sever.r = 500;
    zvlastni.zvlastni.setBytes(data::znackaZvlastni());
    data::TZaznam bezCasu = zkouska::zaznam("07.03.2023");
    // 25:75 is no time of day, so this record must be refused.
    bezCasu.cas = 2575;
    bezCasu.souhrn.sever.r = 400;
    data::TZaznam noaa = zkouska::zaznam("14.03.2023", "NOAA");
    noaa.stanice.setBytes("SWPC");
    // The time is valid here, so it cannot be the reason for leaving the record out.
    noaa.cas = 2400;
    noaa.souhrn.sever.r = 300;
    // The copy goes right behind the original of the same day, so the original comes first and is
    // the one counted.
    z.insert(z.begin() + 71, druhy);
    z.push_back(zvlastni);
    z.push_back(bezCasu);
    z.push_back(noaa);
    const KoeficientK v = spocitejK(z, s, brezen);
    QCOMPARE(v.dnu, zaklad.dnu);
    QCOMPARE(*v.k, *zaklad.k);
    // druhy passes this check because pocitaSeDoK looks at a single record; the repeated day is
    // left out by spocitejK.
    QVERIFY(!pocitaSeDoK(zvlastni) && !pocitaSeDoK(bezCasu) && !pocitaSeDoK(noaa) && pocitaSeDoK(druhy));
    // With another observer the record counts, although its station is still SWPC.
    noaa.pozorovatel.setBytes("Alfa");
    QVERIFY(pocitaSeDoK(noaa));  // 24:00 is a time
    // A time of 0 is treated as not given.
    bezCasu.cas = 0;
    QVERIFY(!pocitaSeDoK(bezCasu));
}

// Fewer than five common days give no k and say why; five give one.
void TestKoeficientK::tooFewCommonDays()
{
    QTemporaryDir dir;
    const app::SidcData s = importovana(dir, zaznamy_, {.k = 0.8, .chybiKazdy = 0}, true, false);
    const KoeficientK ctyri = spocitejK(zaznamy_, s, {QDate(2023, 1, 1), QDate(2023, 1, 4)});
    QCOMPARE(ctyri.dnu, 4);
    QVERIFY(!ctyri.k && !ctyri.median);
    QVERIFY(ctyri.duvod.contains(QStringLiteral("jen 4")));
    QCOMPARE(radekK(ctyri), QStringLiteral("k=- days=4 median=- months=0 sd=-"));
    // One more day reaches the limit of five, and k is there.
    QVERIFY(spocitejK(zaznamy_, s, {QDate(2023, 1, 1), QDate(2023, 1, 5)}).k);
}

void TestKoeficientK::noReference()
{
    // An empty SidcData stands for a directory where nothing was imported. The reason must point
    // the user to the missing SIDC data.
    const KoeficientK v = spocitejK(zaznamy_, app::SidcData {});
    QVERIFY(!v.reference && !v.k);
    QVERIFY(v.duvod.contains(QStringLiteral("SIDC")));
}

// The key=value line, the month line, the text and the view's table and CSV hold the same numbers.
void TestKoeficientK::outputs()
{
    KoeficientK v;
    v.reference = true;
    v.dnu = 213;
    // The values have more digits than are printed: k, median and spread come out with three
    // decimals, so 0.83249 gives 0.832, and the monthly means with one.
    v.k = 0.83249;
    v.median = 0.829;
    v.mesicuSK = 2;
    v.sdMesicu = 0.0412;
    // The second month has no k, which prints as a dash, and is provisional, which the month line
    // shows as 1 and the table as an asterisk after the date.
    v.mesice = {{2024, 1, 18, 45.33, 38.1, 0.841, false}, {2024, 2, 3, 40, 30, std::nullopt, true}};
    QCOMPARE(radekK(v), QStringLiteral("k=0.832 days=213 median=0.829 months=2 sd=0.041"));
    QCOMPARE(radekMesiceK(v.mesice[0]), QStringLiteral("month=01.2024 days=18 own=45.3 ref=38.1 k=0.841 provisional=0"));
    QCOMPARE(radekMesiceK(v.mesice[1]), QStringLiteral("month=02.2024 days=3 own=40.0 ref=30.0 k=- provisional=1"));
    const Tabulka t = tabulkaK(v);
    // The heading, two months and the total.
    QCOMPARE(t.radku, 4);
    // The expected text is in single-byte encoding with a separator after the last field too. The
    // literal is split after \xed because the c that follows would be read as a further hex digit.
    QCOMPARE(csvTabulky(t, sloupcuK),
             QByteArray("M\xec" "s\xed" "c;Spole\xe8n\xe9 dny;Vlastn\xed R;Referen\xe8n\xed R;k;\r\n"
                        "01.2024;18;45.3;38.1;0.841;\r\n"
                        "02.2024 *;3;40.0;30.0;-;\r\n"
                        "Celkem;213;;;0.832;\r\n"));
    // With true the month lines come before the summary line; with false the summary stands alone.
    QCOMPARE(textK(v, true), radekMesiceK(v.mesice[0]) + u'\n' + radekMesiceK(v.mesice[1]) + u'\n' + radekK(v) + u'\n');
    QCOMPARE(textK(v, false), radekK(v) + u'\n');
}

QTEST_MAIN(TestKoeficientK)
#include "tst_koeficientk.moc"
