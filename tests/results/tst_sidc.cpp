/*
 * Checks the monthly SIDC report, the certificate made from the same month and the messages shown
 * before writing. Each report test builds a small store, picks the month's records with
 * zaznamyMesice and passes both to souborSidc or certifikat. The report is read as lines: three of
 * heading, one for each day of the month and a closing 99. Day d is therefore at index 3 + d - 1,
 * which the slots use throughout.
 */
#include "mesice.h"

#include "results/sidczprava.h"

#include <QtTest>

using namespace results;
using mesice::den;

class TestSidc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zpravaMesiceSeVzorem();
    void radekDnePodlePrikladu();
    void dnyJedenDvaATricetJedna();
    void posledniMesicSkladu();
    void denZadanyDvakrat();
    void pozorovatelBezOdpovedi();
    void unor1900();
    void certifikatMesice();
    void zpravyPredZapisem();
    void popisZRouryJePrazdny();
};

void TestSidc::zpravaMesiceSeVzorem()
{
    const auto s = mesice::sklad(mesice::brezen2001());
    const ZaznamyMesice m = zaznamyMesice(s->store, {2001, 3});
    const QByteArray zprava = souborSidc(s->store, m, mesice::popisStanice(), QStringLiteral("J. NOVAK "));
    mesice::porovnejSeVzorem(zprava, QStringLiteral("200103.txt"));
    // The report ends right after 99, with no line break behind it.
    QVERIFY(zprava.endsWith("\r\n99"));
    QCOMPARE(nazevSidc({2001, 3}), QStringLiteral("200103.txt"));
}

void TestSidc::radekDnePodlePrikladu()
{
    const auto s = mesice::sklad(mesice::brezen2001());
    const QStringList r = mesice::radky(souborSidc(s->store, zaznamyMesice(s->store, {2001, 3}), {}, vychoziPozorovatel));
    // After the day, the time and one more digit come blocks of groups, spots and 10 × groups +
    // spots: 3 groups with 12 spots give 042. The first block is the sum of the next two, here 3 +
    // 0 groups; the last one stands apart.
    QCOMPARE(r[3 + 5 - 1], QStringLiteral("05 1035 2 03 012 042 03 012 042 00 000 000 01 004 014"));
    // A day without a record keeps its line, with 9999 in place of the time, so later days do not
    // move up.
    QCOMPARE(r[3 + 4 - 1], QStringLiteral("04 9999"));
}

// Records stand only on days 1, 2 and 31, so both ends of the month and the filling between them
// are tested. The record of 1 September must not add a line.
void TestSidc::dnyJedenDvaATricetJedna()
{
    const auto s = mesice::sklad({den("01.08.2005", {900}, {{"Axx", 1, 0}}), den("02.08.2005", {905}, {{"Axx", 2, 0}}),
                                  den("31.08.2005", {910}, {{"Bxo", 3, 1800}}), den("01.09.2005", {}, {})});
    const QStringList r = mesice::radky(souborSidc(s->store, zaznamyMesice(s->store, {2005, 8}), {}, vychoziPozorovatel));
    QCOMPARE(r.size(), 3 + 31 + 1);
    QVERIFY(r[3].startsWith(QStringLiteral("01 0900 1 01 001 011 01 001 011 00 000 000")));
    QVERIFY(r[4].startsWith(QStringLiteral("02 0905 ")));
    for (int d = 3; d <= 30; ++d)
        QCOMPARE(r[3 + d - 1], QStringLiteral("%1 9999").arg(d, 2, 10, QChar(u'0')));
    // The same group as in the total appears in the third block this time, while day 1 has its
    // group in the second.
    QCOMPARE(r[33], QStringLiteral("31 0910 1 01 003 013 00 000 000 01 003 013 00 000 000"));
    QCOMPARE(r[34], QStringLiteral("99"));
}

// The store ends on 3 December, yet the report must run on to day 31 and not stop at the last
// record.
void TestSidc::posledniMesicSkladu()
{
    const auto s = mesice::sklad({den("30.11.2006", {}, {}), den("03.12.2006", {1130}, {{"Axx", 1, 0}})});
    const QStringList r = mesice::radky(souborSidc(s->store, zaznamyMesice(s->store, {2006, 12}), {}, vychoziPozorovatel));
    QVERIFY(r[5].startsWith(QStringLiteral("03 1130")));
    for (int d = 4; d <= 31; ++d)
        QCOMPARE(r[3 + d - 1], QStringLiteral("%1 9999").arg(d, 2, 10, QChar(u'0')));
    QCOMPARE(r.size(), 35);
}

// Of two records for 10 June the first is reported, 10:00 with 4 spots and not 15:00 with 9. The
// second must not push day 11 or day 30 off its line.
void TestSidc::denZadanyDvakrat()
{
    const auto s = mesice::sklad({den("10.06.2003", {1000}, {{"Cso", 4, 0}}), den("10.06.2003", {1500}, {{"Dso", 9, 0}}),
                                  den("11.06.2003", {1100}, {{"Bxo", 2, 0}}), den("30.06.2003", {1200}, {{"Hsx", 1, 0}})});
    const QStringList r = mesice::radky(souborSidc(s->store, zaznamyMesice(s->store, {2003, 6}), {}, vychoziPozorovatel));
    QVERIFY(r[3 + 10 - 1].startsWith(QStringLiteral("10 1000 1 01 004")));
    QVERIFY(r[3 + 11 - 1].startsWith(QStringLiteral("11 1100 1 01 002")));
    QVERIFY(r[3 + 30 - 1].startsWith(QStringLiteral("30 1200 1 01 001")));
    QCOMPARE(r.size(), 3 + 30 + 1);
}

void TestSidc::pozorovatelBezOdpovedi()
{
    const auto s = mesice::sklad(mesice::brezen2001());
    const ZaznamyMesice m = zaznamyMesice(s->store, {2001, 3});
    QStringList r = mesice::radky(souborSidc(s->store, m, mesice::popisStanice(), vychoziPozorovatel));
    QCOMPARE(r[0], QStringLiteral("SIDC200103 ONDR"));
    QCOMPARE(r[1], QStringLiteral("OBSERVR. (CZECH REP.) ONDR"));
    QCOMPARE(r[2], QStringLiteral("      "));
    // Without Popis.txt both lines end after the fixed texts; a typed line break cannot split
    // the header.
    r = mesice::radky(souborSidc(s->store, m, {}, QStringLiteral("A\r\nB ")));
    QCOMPARE(r[0], QStringLiteral("SIDC200103"));
    // The carriage return and the line feed each become one space, hence two between A and B; the
    // typed space at the end separates the name from the fixed text.
    QCOMPARE(r[1], QStringLiteral("A  B (CZECH REP.)"));
}

// 1900 is divisible by 100 but not by 400, so February has 28 days, and a simple test for division
// by four would add a line to the report and a day to the certificate.
void TestSidc::unor1900()
{
    const auto s = mesice::sklad({den("28.02.1900", {}, {{"Axx", 1, 0}}), den("01.03.1900", {}, {})});
    const ZaznamyMesice m = zaznamyMesice(s->store, {1900, 2});
    const QStringList r = mesice::radky(souborSidc(s->store, m, {}, vychoziPozorovatel));
    QCOMPARE(r.size(), 3 + 28 + 1);
    QVERIFY(r[30].startsWith(QStringLiteral("28 1200")));
    QCOMPARE(certifikat(s->store, m).dny.size(), size_t(28));
}

void TestSidc::certifikatMesice()
{
    const auto s = mesice::sklad(mesice::brezen2001());
    const Certifikat c = certifikat(s->store, zaznamyMesice(s->store, {2001, 3}));
    QCOMPARE(c.dny.size(), size_t(31));
    QCOMPARE(c.dny[0].datum, QStringLiteral("   1   3  2001"));
    QCOMPARE(c.dny[0].hodnoty[0], QString());
    // The list starts with day 1 at index 0, so index 4 is the 5th, the same day as in the
    // report's sample line: 3 groups and 12 spots, 42.
    const RadekCertifikatu &pata = c.dny[4];
    QCOMPARE(pata.hodnoty, (std::array<QString, 10> {"10 : 35", "3", "12", "42", "42", "0", "14", "3", "2", "Alfa"}));
    QCOMPARE(c.dny[11].hodnoty[9], QStringLiteral("Beta"));
    // Day 25 is special without a hemisphere mark: no North and South, not in G.
    QCOMPARE(c.dny[24].hodnoty[1], QStringLiteral("2"));
    QCOMPARE(c.dny[24].hodnoty[4], QString());
    QCOMPARE(c.dny[24].hodnoty[5], QString());
    QCOMPARE(c.dny[19].hodnoty[4], QStringLiteral("27"));  // day 20 has its mark
    // The third sum follows from the first two: 10 × 10 + 42 = 142.
    QCOMPARE(c.soucty, (std::array<QString, 9> {"10", "42", "142", "106", "11", "14", "4", "14", "4"}));
    // 10 groups over the four observed days, 5, 12, 20 and 25.
    QCOMPARE(c.prumery[0], QStringLiteral("  2.50"));
    QCOMPARE(c.prumery[3], QStringLiteral(" 35.33"));  // North over the three days with G
    // Four observed days out of 31 are 12.90 %.
    QCOMPARE(c.prumery[8], QStringLiteral(" 12.90%"));
}

void TestSidc::zpravyPredZapisem()
{
    QCOMPARE(zpravaPredZapisem(mesice::popisStanice(), false), QStringLiteral("Zapíší se data do souboru"));
    QCOMPARE(zpravaPredZapisem({}, false),
             QStringLiteral("       Není soubor popis.txt\rdata se zapíší bez popisu, doplnit ručně"));
    // The flag changes only the spelling of the first word; the two lines are separated by a
    // carriage return in both cases.
    QCOMPARE(zpravaPredZapisem({}, true),
             QStringLiteral("       Neni soubor popis.txt\rdata se zapíší bez popisu, doplnit ručně"));
}

// A pipe named Popis.txt would never end: it reads as no description, at once.
void TestSidc::popisZRouryJePrazdny()
{
    QTemporaryDir dir;
    QVERIFY(zkouska::pojmenovanaRoura(dir.filePath(QStringLiteral("Popis.txt"))));
    for (const QString &radek : nactiPopis(dir.path()).popis)
        QVERIFY(radek.isEmpty());
}

QTEST_GUILESS_MAIN(TestSidc)
#include "tst_sidc.moc"
