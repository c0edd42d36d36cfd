/*
 * Builds small months of observation records and checks what the monthly outputs make of them: the
 * two text files, the protocol page with its sums and means, and the protocol's tables a and b.
 * These tests follow one path: mesice::sklad makes a store, zaznamyMesice picks one month from it,
 * and the output functions take the store together with that selection. The last tests need no
 * store; they check zoom steps, instrument fields and magnifications on plain values.
 */
#include "mesice.h"

#include "results/pristroj.h"
#include "results/vlastni.h"

#include <QtTest>

using namespace results;
using mesice::den;

class TestVlastni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void souboryMesiceSeVzorem();
    void hlavickyANazvy();
    void jenDnyTriAPet();
    void delkaUnora_data();
    void delkaUnora();
    void denZadanyDvakrat();
    void zvlastniBezZnackyNaStrance();
    void velkySoucetCely();
    void lupa();
    void pristrojProPohled();
    void zvetseni_data();
    void zvetseni();
};

void TestVlastni::souboryMesiceSeVzorem()
{
    const auto s = mesice::sklad(mesice::brezen2001());
    const ZaznamyMesice m = zaznamyMesice(s->store, {2001, 3});
    mesice::porovnejSeVzorem(souborVL(s->store, m), QStringLiteral("VL-03_2001.Txt"));
    mesice::porovnejSeVzorem(souborVLR(s->store, m), QStringLiteral("VLR-03_2001.Txt"));

    // The worked day as the day line and the means line lay it out.
    const QStringList vl = mesice::radky(souborVL(s->store, m));
    // One header, 31 days, three closing lines (empty, sum, mean) and the empty string that
    // splitting leaves behind the last CR LF: 36 entries.
    QCOMPARE(vl.size(), 1 + 31 + 3 + 1);
    // The header has index 0, so the index of a line is its day of the month. The values come in
    // threes, whole, north and south, and the third triple is ten times the first plus the second:
    // 10 * 3 + 12 = 42.
    QCOMPARE(vl[5], QStringLiteral("05   10:35  003   003   000   0012   0012   0000   0042   0042   0000   001   0004"
                                   "   0014    003   01    02    02"));
    // A day without a record is its bare two-digit number, with no padding behind it.
    QCOMPARE(vl[1], QStringLiteral("01"));
    QVERIFY(vl[34].startsWith(QStringLiteral("    Průměr   ")));
    QCOMPARE(vl.last(), QString());  // every line ends with CR LF
}

void TestVlastni::hlavickyANazvy()
{
    const auto s = mesice::sklad(mesice::brezen2001());
    const ZaznamyMesice m = zaznamyMesice(s->store, {2001, 3});
    const QString vl = mesice::radky(souborVL(s->store, m)).first();
    const QString vlr = mesice::radky(souborVLR(s->store, m)).first();
    QCOMPARE(vl.size(), delkaHlavickyVL);
    QCOMPARE(vlr.size(), delkaHlavickyVLR);
    // Trailing blanks belong to the headers. Trimming the lines would break both the lengths above
    // and these endings.
    QVERIFY(vl.endsWith(QStringLiteral("Q ")));
    QVERIFY(vlr.endsWith(QStringLiteral("pkj  ")));
    QCOMPARE(nazevVL({2003, 12}), QStringLiteral("VL-12_2003.Txt"));
    QCOMPARE(nazevVLR({2003, 12}), QStringLiteral("VLR-12_2003.Txt"));
}

// Only two days of May have a record. The page lists just those two, while the tables and the
// files keep a row for every day of the month.
void TestVlastni::jenDnyTriAPet()
{
    const auto s = mesice::sklad({den("03.05.2002", {800}, {{"Cso", 4, 0}}),
                                  den("05.05.2002", {930}, {{"Axx", 1, 1800}})});
    const ZaznamyMesice m = zaznamyMesice(s->store, {2002, 5});

    const StranaProtokolu strana = stranaProtokolu(s->store, m);
    QCOMPARE(strana.radky.size(), size_t(2));
    QCOMPARE(strana.radky[0].den, 3);
    QCOMPARE(strana.radky[1].den, 5);
    QCOMPARE(strana.radky[1].cas, QStringLiteral("09:30"));
    QCOMPARE(strana.soucty[1], QStringLiteral("2"));  // g of both days
    // Means divide by the days with a record, not by the length of the month: 2 / 2 = 1.0, where
    // 31 days would give 0.1. The leading blank is part of the cell.
    QCOMPARE(strana.prumery[1], QStringLiteral(" 1.0"));

    const Protokol p = protokol(s->store, m);
    // Rows of both tables are indexed by the day itself, so a[3] is the 3rd. In a month of 31 days
    // the sums stand in row 33 and the means in row 34.
    QCOMPARE(p.a[1][0], QStringLiteral("01"));
    QCOMPARE(p.a[1][1], QString());
    QCOMPARE(p.a[3][1], QStringLiteral("08:00"));
    QCOMPARE(p.a[3][5], QStringLiteral("4"));
    QCOMPARE(p.b[5][1], QStringLiteral("09:30"));
    QCOMPARE(p.a[31][0], QStringLiteral("31"));
    QCOMPARE(p.a[33][0], QStringLiteral("Suma"));
    // Spots of both days, 4 + 1 = 5, and below them the mean 5 / 2 = 2.5.
    QCOMPARE(p.a[33][5], QStringLiteral("5"));
    QCOMPARE(p.a[34][5], QStringLiteral("2.5"));

    for (const QByteArray &soubor : {souborVL(s->store, m), souborVLR(s->store, m)}) {
        const QStringList r = mesice::radky(soubor);
        QCOMPARE(r.size(), 36);
        QCOMPARE(r[1], QStringLiteral("01"));
        QVERIFY(r[3].startsWith(QStringLiteral("03   08:00  ")));
        QCOMPARE(r[4], QStringLiteral("04"));
        QVERIFY(r[5].startsWith(QStringLiteral("05   09:30  ")));
        QCOMPARE(r[31], QStringLiteral("31"));
        QCOMPARE(r[32], QString());
    }
}

void TestVlastni::delkaUnora_data()
{
    QTest::addColumn<int>("rok");
    QTest::addColumn<int>("dni");
    // The Gregorian rule: 1900 divides by 100 but not by 400 and has 28 days, 2000 divides by 400
    // and has 29. A plain division by four would pass the other three rows and fail only on 1900.
    QTest::newRow("2000, divisible by 400") << 2000 << 29;
    QTest::newRow("2004") << 2004 << 29;
    QTest::newRow("1900, a century") << 1900 << 28;
    QTest::newRow("2001") << 2001 << 28;
}

void TestVlastni::delkaUnora()
{
    QFETCH(int, rok);
    QFETCH(int, dni);
    const QByteArray datum = QStringLiteral("10.02.%1").arg(rok).toLatin1();
    const auto s = mesice::sklad({den(datum.constData(), {}, {{"Axx", 1, 0}})});
    const ZaznamyMesice m = zaznamyMesice(s->store, {rok, 2});
    const QStringList vl = mesice::radky(souborVL(s->store, m));
    // The 10th is the only record, so the line of the last day holds nothing but its number.
    QCOMPARE(vl[dni], QString::number(dni));
    QCOMPARE(vl[dni + 1], QString());  // the empty line after the last day
    // Header, days, three closing lines and the empty string at the end: 1 + dni + 3 + 1, which is
    // 34 for a leap February and 33 otherwise.
    QCOMPARE(vl.size(), dni + 5);
    QCOMPARE(mesice::radky(souborVLR(s->store, m)).size(), dni + 5);
    const Protokol p = protokol(s->store, m);
    QCOMPARE(p.a[size_t(dni)][0], QString::number(dni));
    // The row after the last day must have an empty day cell; filling the table up to 31
    // regardless of the month would put a number there.
    QCOMPARE(p.a[size_t(dni + 1)][0], QString());
}

void TestVlastni::denZadanyDvakrat()
{
    // Day 10 twice: the first record counts, the second is left out, and the days after
    // it are all there.
    const auto s = mesice::sklad({den("09.06.2003", {}, {{"Axx", 1, 0}}), den("10.06.2003", {1000}, {{"Cso", 4, 0}}),
                                  den("10.06.2003", {1500}, {{"Dso", 9, 0}}), den("11.06.2003", {1100}, {{"Bxo", 2, 0}}),
                                  den("30.06.2003", {1200}, {{"Hsx", 1, 0}})});
    const ZaznamyMesice m = zaznamyMesice(s->store, {2003, 6});
    // This counts days, not records: five records go in, two of them share the 10th.
    QCOMPARE(m.pocetDnuSeZaznamem(), 4);

    const StranaProtokolu strana = stranaProtokolu(s->store, m);
    QCOMPARE(strana.radky.size(), size_t(4));
    QCOMPARE(strana.radky[1].cas, QStringLiteral("10:00"));
    // The 11th follows directly on the 10th. If the duplicate took a place of its own, the later
    // days would move and the 30th would no longer be the fourth row.
    QCOMPARE(strana.radky[2].den, 11);
    QCOMPARE(strana.radky[3].den, 30);
    QCOMPARE(strana.soucty[4], QStringLiteral("8"));  // f: 1 + 4 + 2 + 1

    const Protokol p = protokol(s->store, m);
    QCOMPARE(p.a[10][1], QStringLiteral("10:00"));
    QCOMPARE(p.a[11][1], QStringLiteral("11:00"));
    QCOMPARE(p.a[30][1], QStringLiteral("12:00"));

    const QStringList vl = mesice::radky(souborVL(s->store, m));
    QVERIFY(vl[10].startsWith(QStringLiteral("10   10:00  001")));
    QVERIFY(vl[11].startsWith(QStringLiteral("11   11:00  001")));
    QVERIFY(vl[30].startsWith(QStringLiteral("30   12:00  001")));
    // Sums and means take the four counted records only: 4 groups and 8 spots, so 1.0 and 2.0 a
    // day. With the second record of the 10th they would be 5 groups and 17 spots.
    QVERIFY(vl[32].startsWith(QStringLiteral("    Suma    004   004   000   0008")));
    QVERIFY(vl[33].startsWith(QStringLiteral("    Průměr   01.0  01.0  00.0  002.0")));
    const QStringList vlr = mesice::radky(souborVLR(s->store, m));
    QVERIFY(vlr[30].startsWith(QStringLiteral("30   12:00  00010")));
}

void TestVlastni::zvlastniBezZnackyNaStrance()
{
    const auto s = mesice::sklad(mesice::brezen2001());
    const ZaznamyMesice m = zaznamyMesice(s->store, {2001, 3});
    const StranaProtokolu strana = stranaProtokolu(s->store, m);
    QCOMPARE(strana.radky.size(), size_t(4));
    const RadekProtokolu &oznaceny = strana.radky[2];  // day 20
    const RadekProtokolu &bezZnacky = strana.radky[3];  // day 25
    QCOMPARE(oznaceny.den, 20);
    QCOMPARE(oznaceny.bunky[0], QStringLiteral("2"));
    QCOMPARE(oznaceny.bunky[1], QStringLiteral("2"));   // its hemispheres are known
    QCOMPARE(oznaceny.bunky[18], QString());            // but a special record has no areas
    QCOMPARE(bezZnacky.bunky[0], QStringLiteral("2"));
    // The first eighteen cells run in threes, whole value first, then the hemispheres. The list
    // skips the whole values (0, 3, 6, 9, 12, 15), takes the hemispheres, and adds all of 18 to
    // 23, the area cells.
    for (int j : {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23})
        QCOMPARE(bezZnacky.bunky[size_t(j)], QString());
    QCOMPARE(bezZnacky.bunky[24], QStringLiteral("0"));

    // g north over the three rows with known hemispheres: 3 + 2 + 2; the areas over the two
    // ordinary rows only.
    QCOMPARE(strana.soucty[2], QStringLiteral("7"));
    // Each mean has its own divisor: 7 / 3 = 2.3 over the rows with known hemispheres, against 10
    // / 4 = 2.5 over all four rows for the whole value below.
    QCOMPARE(strana.prumery[2], QStringLiteral(" 2.3"));
    QCOMPARE(strana.prumery[1], QStringLiteral(" 2.5"));  // g whole: 3 + 3 + 2 + 2 over 4

    // Both files write every value of the record.
    const QStringList vl = mesice::radky(souborVL(s->store, m));
    QVERIFY(vl[25].startsWith(QStringLiteral("25   14:00  002   001   001   0005   0002   0003")));
    const QStringList vlr = mesice::radky(souborVLR(s->store, m));
    QVERIFY(vlr[25].startsWith(QStringLiteral("25   14:00  00012  00005  00007")));
    // Whole, north and south again: 80 = 30 + 50 and 100 = 40 + 60. The page leaves these cells
    // blank for the same day.
    QVERIFY(vlr[25].contains(QStringLiteral("00080  00030  00050  00100  00040  00060")));
}

void TestVlastni::velkySoucetCely()
{
    std::vector<data::TZaznam> z;
    for (int d = 1; d <= 3; ++d) {
        // Pads the day with a zero to two digits, giving 01.07.2004 and so on.
        const QByteArray datum = QStringLiteral("%1.07.2004").arg(d, 2, 10, QChar(u'0')).toLatin1();
        z.push_back(den(datum.constData(), {}, {{"Fkc", 50, 0, 400, 40000}}));
    }
    const auto s = mesice::sklad(z);
    const ZaznamyMesice m = zaznamyMesice(s->store, {2004, 7});
    const Protokol p = protokol(s->store, m);
    // 3 * 40000 = 120000 is more than 16 bits can hold (65535) and has one digit more than the
    // five-digit values of the day lines in VLR, yet it must come out whole.
    QCOMPARE(p.b[33][11], QStringLiteral("120000"));
    QCOMPARE(p.b[34][11], QStringLiteral("40000.0"));
    const QString suma = mesice::radky(souborVLR(s->store, m))[33];
    QVERIFY(suma.startsWith(QStringLiteral("    Suma    ")));
    // The blanks on both sides show that no digit is cut off and that the sum does not run into
    // its neighbours.
    QVERIFY(suma.contains(QStringLiteral("  120000  ")));
}

void TestVlastni::lupa()
{
    QCOMPARE(vetsiLupa(12), 13);
    QCOMPARE(vetsiLupa(59), 60);
    // The two directions end differently: stepping up from 60 goes round to 20, not to the lower
    // limit, while stepping down stays at 8.
    QCOMPARE(vetsiLupa(60), 20);
    QCOMPARE(mensiLupa(12), 11);
    QCOMPARE(mensiLupa(9), 8);
    QCOMPARE(mensiLupa(8), 8);
}

void TestVlastni::pristrojProPohled()
{
    QCOMPARE(radekObservatore(1), 1);
    QCOMPARE(radekObservatore(2), 6);
    QCOMPARE(radekObservatore(9), 6);

    Pristroj p = {QStringLiteral("Hvězdárna"), QStringLiteral("Refraktor"), QStringLiteral("80"),
                  QStringLiteral("18"), QStringLiteral("1350"), QStringLiteral("Station")};
    QCOMPARE(poleObservatore(p, 1, QStringLiteral("X")), QStringLiteral("Hvězdárna"));
    QCOMPARE(poleObservatore(p, 2, QStringLiteral("X")), QStringLiteral("Station"));
    p[5].clear();
    // With the sixth field empty, the text passed by the caller stands in for it.
    QCOMPARE(poleObservatore(p, 2, QStringLiteral("X")), QStringLiteral("X"));

    // OK in the certificate's view keeps the observatory's name.
    const PolePristroje pole {QStringLiteral("Upice Observatory"), QStringLiteral("Coudé"), QStringLiteral("150"),
                              QStringLiteral("25"), QStringLiteral("2250")};
    const Pristroj poDvojce = potvrdPristroj(p, 2, pole);
    // View 2 writes the name into the last field and leaves the first alone. The four fields
    // between them are common to both views, so its new values replace the old ones there.
    QCOMPARE(poDvojce, (Pristroj {QStringLiteral("Hvězdárna"), QStringLiteral("Coudé"), QStringLiteral("150"),
                                  QStringLiteral("25"), QStringLiteral("2250"), QStringLiteral("Upice Observatory")}));
    const Pristroj poJednicce = potvrdPristroj(poDvojce, 1, {QStringLiteral("Hvězdárna Úpice"), pole.pristroj,
                                                             pole.prumer, pole.okular, pole.ohnisko});
    QCOMPARE(poJednicce[0], QStringLiteral("Hvězdárna Úpice"));
    QCOMPARE(poJednicce[5], QStringLiteral("Upice Observatory"));
    // potvrdPristroj returned new sets and left p as it was, so only the field cleared above has
    // to be filled again.
    p[5] = QStringLiteral("Station");
    // Six lines, each closed by CR LF, in a single-byte Central European encoding: ě is the one
    // byte EC and á the byte E1, where UTF-8 would take two bytes for each.
    QCOMPARE(souborPristroje(p), QByteArray("Hv\xec" "zd\xe1rna\r\nRefraktor\r\n80\r\n18\r\n1350\r\nStation\r\n"));
}

void TestVlastni::zvetseni_data()
{
    QTest::addColumn<QString>("ohnisko");
    QTest::addColumn<QString>("okular");
    QTest::addColumn<QString>("protokol");
    QTest::addColumn<QString>("certifikat");
    QTest::newRow("1350 / 18") << "1350" << "18" << " 75" << "   75";
    // 1000 / 16 = 62.5, and both outputs give 62, not 63.
    QTest::newRow("rounded against whole division") << "1000" << "16" << " 62" << "   62";
    // Where no magnification can be worked out, a question mark fills the same width as a number:
    // three characters in the protocol, five in the certificate.
    QTest::newRow("eyepiece 0") << "1350" << "0" << "  ?" << "    ?";
    QTest::newRow("eyepiece empty") << "1350" << "" << "  ?" << "    ?";
    QTest::newRow("focal length no number") << "f" << "18" << "  ?" << "    ?";
    // 1350 / 12.5 = 108 in the protocol, while the certificate accepts no fraction here and shows
    // the question mark.
    QTest::newRow("real eyepiece") << "1350" << "12.5" << "108" << "    ?";
}

void TestVlastni::zvetseni()
{
    QFETCH(QString, ohnisko);
    QFETCH(QString, okular);
    QFETCH(QString, protokol);
    QFETCH(QString, certifikat);
    QCOMPARE(zvetseniProtokolu(ohnisko, okular), protokol);
    QCOMPARE(zvetseniCertifikatu(ohnisko, okular), certifikat);
}

// A core application without a GUI is enough, as the tests compare only texts, bytes and numbers.
QTEST_GUILESS_MAIN(TestVlastni)
#include "tst_vlastni.moc"
