/*
 * Checks what the program reads and writes when it starts and closes: the small settings files,
 * the SIDC series, the observer list, the caption, and the way from spustit to zavrit. A test puts
 * files into the temporary folder with zapis, calls a loader with the folder's path, and compares
 * the returned structure or the files left behind. Today's date or the current year is passed in
 * as an argument, so results do not depend on the clock. The expected numbers come from fixed line
 * layouts that the helpers below build byte by byte.
 */
#include "../support/datovysoubor.h"

#include "data/pozorovatele.h"
#include "main/sidc.h"
#include "main/startfiles.h"
#include "ui/skala.h"
#include "main/startup.h"
#include "data/zarovnani.h"

#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace app;
using data::pridejPozorovatele;
using data::seznamPozorovatelu;
using data::doplnNaDelku;
using data::zarovnejVpravo;
using ui::skaluj;

namespace {

// Creates the folder first, so a caller can name a file in SIDC before that folder exists. A
// QVERIFY that fails in here returns from this helper alone; the calling test goes on, already
// marked as failed.
void zapis(const QString &cesta, const QByteArray &obsah)
{
    QDir().mkpath(QFileInfo(cesta).path());
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

// One line of a daily file: 19 characters of date, then values of 3 characters, 4 apart.
QByteArray dssnRadek(const QList<int> &hodnoty, int delka)
{
    // delka counts the CR LF, so the text takes two characters less. With 25 there are 23
    // characters and room for one value at 19; with 40 there are 38 and the values stand at 19, 23
    // and 27.
    QByteArray r(delka - 2, ' ');
    // The same date stands on each line, even in files for other years. The tests can therefore
    // pass only if a day's place comes from the position of its line and not from the printed
    // date.
    r.replace(0, 10, "2024 01 01");
    for (int i = 0; i < hodnoty.size(); ++i)
        r.replace(19 + 4 * i, 3, QByteArray::number(hodnoty[i]).rightJustified(3, ' '));
    return r + "\r\n";
}

data::TZaznam zaznam(const char *datum, const char *pozorovatel)
{
    // The braces zero the whole record, so fields a test does not set, such as polomer, are 0 and
    // the bytes written to datax.dat are the same on each run.
    data::TZaznam z {};
    z.datum.setBytes(datum);
    z.pozorovatel.setBytes(pozorovatel);
    return z;
}

} // namespace

class TestStartFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void magnification_data();
    void magnification();
    void magnificationFileCreatedWhenMissing();
    void scale_data();
    void scale();
    void instrumentDefaultsAndLines();
    void supplementaryData();
    void firstSidcYear_data();
    void firstSidcYear();
    void dailyFileOneValue();
    void dailyFileThreeValues();
    void dailyYearsRunToCurrentAndSkipMissing();
    void dailyNeverWritesPastItsBlock();
    void areasAndFlux();
    void malformedAreasGiveMessageAndNoData();
    void observerList();
    void observerListStopsAt199();
    void observerAddedByEntry();
    void padding();
    void caption();
    void startupWithCutRecords();
    void startupAsksForMethod();
    void closingSavesAndOffersBackup_data();
    void closingSavesAndOffersBackup();
    void startupInFolderWithUndecodableName();
    void startupRemovesInterruptedSave();
    void hugeSidcFileRefused();

private:
    // Owns the folder of the current test. Replacing the pointer deletes the previous folder with
    // its files.
    std::unique_ptr<QTemporaryDir> dir_;
    QString cesta(const QString &n) const { return dir_->path() + u'/' + n; }
};

// Qt Test calls this before each test function and before each data row, so a file written by one
// row cannot reach the next.
void TestStartFiles::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
}

void TestStartFiles::magnification_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<float>("faktor");
    QTest::newRow("150") << QByteArray("150") << 1.5f;
    QTest::newRow("101") << QByteArray("101\r\n") << 1.01f;
    QTest::newRow("199") << QByteArray("199") << 1.99f;
    // 100 and 200 lie just outside the accepted percentages, while 101 and 199 above still count.
    // A rejected value gives 1.2, not the nearest accepted one.
    QTest::newRow("100 gives default") << QByteArray("100") << 1.2f;
    QTest::newRow("200 gives default") << QByteArray("200") << 1.2f;
    QTest::newRow("text gives default") << QByteArray("velký") << 1.2f;
    QTest::newRow("empty gives default") << QByteArray() << 1.2f;
    QTest::newRow("first line of two") << QByteArray("150\r\n120\r\n") << 1.5f;
    QTest::newRow("first line, LF") << QByteArray("150\nzvětšení pro nový monitor\n") << 1.5f;
    // A first line that cannot be read is not rescued by a good second line: 150 stands there, yet
    // the default is used.
    QTest::newRow("second line ignored") << QByteArray("abc\n150") << 1.2f;
}

void TestStartFiles::magnification()
{
    QFETCH(QByteArray, text);
    QFETCH(float, faktor);
    zapis(cesta("Zvetsit.zve"), text);
    const Zvetseni z = nactiZvetseni(dir_->path());
    QVERIFY(z.status.ok);
    QCOMPARE(z.faktorZvetseni, faktor);
    // A file that exists keeps its bytes even when its content was rejected. Writing "120" is
    // reserved for the missing file, as the next test shows.
    QCOMPARE(zkouska::obsah(cesta("Zvetsit.zve")), text);
}

void TestStartFiles::magnificationFileCreatedWhenMissing()
{
    const Zvetseni z = nactiZvetseni(dir_->path());
    QCOMPARE(z.faktorZvetseni, 1.2f);
    QCOMPARE(zkouska::obsah(cesta("Zvetsit.zve")), QByteArray("120"));
}

void TestStartFiles::scale_data()
{
    QTest::addColumn<int>("vyska");
    QTest::addColumn<float>("faktor");
    QTest::addColumn<int>("skala");
    // The scale is a tenth of the screen height times the factor, rounded: 108 * 1.5 = 162, and
    // 108 * 1.2 = 129.6 gives 130.
    QTest::newRow("1080 at 1.5") << 1080 << 1.5f << 162;
    QTest::newRow("1080 at 1.2") << 1080 << 1.2f << 130;
    QTest::newRow("768 at 1.2") << 768 << 1.2f << 100;  // 92 is raised to 100
    QTest::newRow("half to even") << 1050 << 1.5f << 158;  // 157.5
}

void TestStartFiles::scale()
{
    QFETCH(int, vyska);
    QFETCH(float, faktor);
    QFETCH(int, skala);
    QCOMPARE(skalaPro(vyska, faktor), skala);
    // Sizes are scaled in percent: 31 * 162 / 100 = 50.22, which gives 50.
    QCOMPARE(skaluj(31, 162), 50);
}

void TestStartFiles::instrumentDefaultsAndLines()
{
    const Pristroj vychozi = {"", "Přístroj", "80", "18", "1350", ""};
    QCOMPARE(nactiPristroj(dir_->path()).pristroj, vychozi);
    // The bytes EC and E1 are ě and á in the file's single-byte Czech encoding, so this also
    // checks the decoding.
    zapis(cesta("pristroj.dat"), "Hv\xECzd\xE1rna\r\nRefraktor\r\n150\r\n");
    const NactenyPristroj n = nactiPristroj(dir_->path());
    QVERIFY(n.status.ok);
    // Defaults stand in for a missing file, not for missing lines: the file has three lines, so
    // the last three fields come back empty and not as "18" and "1350".
    const Pristroj cteny = {"Hvězdárna", "Refraktor", "150", "", "", ""};
    QCOMPARE(n.pristroj, cteny);
}

void TestStartFiles::supplementaryData()
{
    // The block has 25000 bytes whatever the file holds: zeros when it is missing, a cut at 25000
    // when it is longer, and zeros after the end when it is shorter.
    QCOMPARE(nactiDoplnkovaData(dir_->path()).doplnkovaData, QByteArray(25000, '\0'));
    zapis(cesta("Motfakul.dat"), QByteArray(30000, 'x'));
    QCOMPARE(nactiDoplnkovaData(dir_->path()).doplnkovaData, QByteArray(25000, 'x'));
    zapis(cesta("Motfakul.dat"), "abc");
    const QByteArray d = nactiDoplnkovaData(dir_->path()).doplnkovaData;
    QCOMPARE(d.size(), 25000);
    // The length 4 must be given, because without it the constructor would stop at the zero byte
    // and compare three characters.
    QCOMPARE(d.left(4), QByteArray("abc\0", 4));
}

void TestStartFiles::firstSidcYear_data()
{
    QTest::addColumn<QStringList>("nazvy");
    QTest::addColumn<int>("rok");
    QTest::newRow("smallest") << QStringList {"dssn2001.dat", "dssn1982.dat", "Plochy.txt"} << 1982;
    QTest::newRow("any case") << QStringList {"dssn1990.DAT", "dssn2000.dat"} << 1990;
    // 2050 is the answer when no earlier year is found, so it is both the value for an empty list
    // and the upper limit: 2060 gives 2050 too.
    QTest::newRow("none") << QStringList {"Plochy.txt"} << 2050;
    QTest::newRow("only later") << QStringList {"dssn2060.dat"} << 2050;
    // The choice goes by the order of names, not by the smallest year. Upper case 'D' sorts before
    // 'd', so 2000 is returned although 1990 is in the list.
    QTest::newRow("upper case sorts first") << QStringList {"dssn1990.dat", "DSSN2000.DAT"} << 2000;
    // A .dat name without a year gives 0, which is below 2050 and is returned as it is.
    QTest::newRow("not a year") << QStringList {"a.dat"} << 0;
}

void TestStartFiles::firstSidcYear()
{
    QFETCH(QStringList, nazvy);
    QFETCH(int, rok);
    QCOMPARE(prvniRokSidc(nazvy), rok);
}

void TestStartFiles::dailyFileOneValue()
{
    // 9 000 bytes in a leap year: lines of round(9000 / 366) = 25 bytes.
    QByteArray f;
    // The value is the day's index modulo 300, so a wrong offset shows at once: day 299 holds 299
    // and day 359 holds 59.
    for (int d = 0; d < 366; ++d)
        f += dssnRadek({d % 300}, 25);
    // 9000 bytes are exactly 360 lines of 25, so days 360 to 365 have no line. The function still
    // returns 366, the length of the year, and leaves those days at 0.
    f.truncate(9000);
    // Each day takes three neighbouring places, so day d starts at 3 * d. The second array has one
    // place for a day, hence a third of the size.
    std::vector<quint16> denni(velikostSidcDenni, 0);
    std::vector<quint8> znacky(velikostSidcDenni / 3, 0);
    QCOMPARE(ctiRokDssn(f, 2024, denni, znacky, 0), 366);
    QCOMPARE(int(denni[0]), 0);
    QCOMPARE(int(denni[3 * 5]), 5);
    QCOMPARE(int(denni[3 * 5 + 1]), 0);
    QCOMPARE(int(denni[3 * 299]), 299);  // kept whole, not in one byte
    QCOMPARE(int(denni[3 * 359]), 59);
    QCOMPARE(int(denni[3 * 360]), 0);  // past the end of the file
}

void TestStartFiles::dailyFileThreeValues()
{
    QByteArray f;
    for (int d = 0; d < 365; ++d)
        f += dssnRadek({d % 200, 7, d == 3 ? -1 : 8}, 40);
    // 365 lines of 40 bytes make 14600, well above the 9000 bytes of the previous test, whose file
    // was read as one value a day. Here three values a day are expected.
    QVERIFY(f.size() >= 10000);
    std::vector<quint16> denni(velikostSidcDenni, 0);
    std::vector<quint8> znacky(velikostSidcDenni / 3, 0);
    QCOMPARE(ctiRokDssn(f, 2023, denni, znacky, 10), 365);
    // The last argument of the call is the day at which the year begins in the block. With 10, the
    // year's day 2 lands at 3 * (10 + 2).
    QCOMPARE(int(denni[3 * (10 + 2)]), 2);
    QCOMPARE(int(denni[3 * (10 + 2) + 1]), 7);
    QCOMPARE(int(denni[3 * (10 + 2) + 2]), 8);
    QCOMPARE(int(denni[3 * (10 + 3) + 2]), 1);  // the minus sign is ignored

    // Daily numbers above 255 are kept whole.
    QCOMPARE(ctiRokDssn(dssnRadek({312, 256, 999}, 40).repeated(365), 2023, denni, znacky, 0), 365);
    QCOMPARE(int(denni[0]), 312);
    QCOMPARE(int(denni[1]), 256);
    QCOMPARE(int(denni[2]), 999);
}

void TestStartFiles::dailyYearsRunToCurrentAndSkipMissing()
{
    // Each file is filled with the last two digits of its year, so a value in the block tells
    // which file it came from: 82, 83, 85 or 25.
    for (const int rok : {1982, 1983, 1985, 2025})
        zapis(cesta(QStringLiteral("SIDC/dssn%1.dat").arg(rok)), dssnRadek({rok % 100}, 25).repeated(365));
    const SidcData s = nactiSidc(dir_->path(), 2026);
    QCOMPARE(s.prvniRok, 1982);
    // Counts the files read, not the span of years: four files, although 1982 to 2025 covers 44
    // years.
    QCOMPARE(s.pocetRokuSidc, 4);
    QCOMPARE(s.posledniRokSidc, 2025);
    QCOMPARE(int(s.sidcDenni[0]), 82);
    // 1982 and 1983 have 365 days each, so 1983 starts at day 365 and 1984 at day 730.
    QCOMPARE(int(s.sidcDenni[3 * 365]), 83);
    // 1984 is missing: its 366 days stay empty and 1985 keeps its own place.
    QCOMPARE(int(s.sidcDenni[3 * 730]), 0);
    QCOMPARE(int(s.sidcDenni[3 * (730 + 365)]), 0);
    QCOMPARE(int(s.sidcDenni[3 * (730 + 366)]), 85);
    QVERIFY(s.zpravy.isEmpty());
    // The years missing up to the last file read, for the comparison to name.
    QCOMPARE(s.chybiRoky.size(), size_t(2025 - 1985 - 1 + 1));
    // 1984 and the 39 years from 1986 to 2024 make 40. The current year 2026 has no file either,
    // but it follows the last file read and is not listed.
    QCOMPARE(s.chybiRoky.front(), 1984);
    QCOMPARE(s.chybiRoky.back(), 2024);

    // A folder that does not exist gives an empty result with both counts at 0.
    const SidcData zadne = nactiSidc(dir_->path() + QStringLiteral("/neni"), 2026);
    QCOMPARE(zadne.pocetRokuSidc, 0);
    QCOMPARE(zadne.pocetPloch, 0);
}

void TestStartFiles::dailyNeverWritesPastItsBlock()
{
    const QByteArray rok = dssnRadek({1, 2, 3}, 40).repeated(366);
    // 101 years of three values a day are more than the block holds, so the loader has to stop by
    // itself.
    for (int r = 1900; r <= 2000; ++r)
        zapis(cesta(QStringLiteral("SIDC/dssn%1.dat").arg(r)), rok);
    const SidcData s = nactiSidc(dir_->path(), 2026);
    QCOMPARE(qsizetype(s.sidcDenni.size()), qsizetype(velikostSidcDenni));
    // 3 is the third value of a day, so this index has the form 3 * k + 2. The block thus ends
    // with one spare place that belongs to no whole day and must not be taken for the start of
    // one.
    QCOMPARE(int(s.sidcDenni[velikostSidcDenni - 2]), 3);  // the last whole day
    QVERIFY(s.pocetRokuSidc < 100);
}

void TestStartFiles::areasAndFlux()
{
    // Areas: 29 characters and CR LF, fields of 7 at positions 9, 16 and 23.
    zapis(cesta("SIDC/Plochy.txt"), "2024 01   123.4 1000.5    7.6\r\n"
                                     "2024 02     0.0           1.5\r\n");
    // Flux: 43 characters and CR LF, fields of 6 at positions 16, 26 and 37.
    QByteArray tok(43, ' ');
    tok.replace(0, 7, "2024 01");
    // The positions named above count from 1 and replace() counts from 0, so the field at 16 is
    // written at 15.
    tok.replace(15, 6, " 150.2");
    tok.replace(25, 6, "  70.0");
    tok.replace(36, 6, "  0.05");
    zapis(cesta("SIDC/tok-10cm.txt"), tok + "\r\n");
    const SidcData s = nactiSidc(dir_->path(), 2026);
    QCOMPARE(s.pocetPloch, 2);
    // 123.4, 1000.5 and 7.6 become 123, 1000 and 8. The blank middle field of the second line
    // becomes 0, so each line still gives three numbers.
    QCOMPARE(s.sidcPlochy, (std::vector<quint16> {123, 1000, 8, 0, 0, 2}));  // 1000.5 and 1.5 to even
    QCOMPARE(s.pocetToku, 1);
    // Flux is kept in tenths: 150.2 becomes 1502 and 70.0 becomes 700, while 0.05 is half a tenth
    // and goes to the even 0.
    QCOMPARE(s.sidcTok, (std::vector<quint16> {1502, 700, 0}));
    QVERIFY(s.zpravy.isEmpty());
}

void TestStartFiles::malformedAreasGiveMessageAndNoData()
{
    zapis(cesta("SIDC/Plochy.txt"), "2024 01   123.4 abcd.5    7.6\r\n");
    const SidcData s = nactiSidc(dir_->path(), 2026);
    // One unreadable field discards the whole file, including the 123.4 read before it, and leaves
    // one message that names the file.
    QCOMPARE(s.pocetPloch, 0);
    QVERIFY(s.sidcPlochy.empty());
    QCOMPARE(s.zpravy.size(), 1);
    QVERIFY(s.zpravy[0].contains(QStringLiteral("Plochy.txt")));
}

void TestStartFiles::observerList()
{
    zapis(cesta("datax.dat"), zkouska::bajty({zaznam("01.01.2020", "Beta"), zaznam("02.01.2020", "Alfa"),
                                     zaznam("03.01.2020", ""), zaznam("04.01.2020", "Beta"),
                                     zaznam("05.01.2020", "\x8A" "imon")}));
    data::RecordStore s;
    s.nacti(dir_->path(), QDate(2026, 1, 1));
    // The list is sorted, Beta appears once although two records have it, and an empty name is
    // shown as "N". Byte 8A is Š in Windows-1250.
    QCOMPARE(seznamPozorovatelu(s), (QStringList {"Alfa", "Beta", "N", "Šimon"}));
}

void TestStartFiles::observerListStopsAt199()
{
    std::vector<data::TZaznam> z;
    // 250 different names from 1000 to 1249. The list takes the first 199, so it ends with 1198.
    for (int i = 0; i < 250; ++i)
        z.push_back(zaznam("01.01.2020", QByteArray::number(1000 + i)));
    zapis(cesta("datax.dat"), zkouska::bajty(z));
    data::RecordStore s;
    s.nacti(dir_->path(), QDate(2026, 1, 1));
    const QStringList p = seznamPozorovatelu(s);
    QCOMPARE(p.size(), 199);
    QCOMPARE(p.last(), QStringLiteral("1198"));
}

void TestStartFiles::observerAddedByEntry()
{
    QStringList p {"Alfa", "Gama"};
    // A new name goes to its sorted place and a known one is not added twice.
    pridejPozorovatele(p, QStringLiteral("Beta"));
    pridejPozorovatele(p, QStringLiteral("Alfa"));
    QCOMPARE(p, (QStringList {"Alfa", "Beta", "Gama"}));
    QStringList plny;
    for (int i = 0; i < 200; ++i)
        plny << QString::number(1000 + i);
    pridejPozorovatele(plny, QStringLiteral("0999"));
    QCOMPARE(plny.size(), 200);
    QCOMPARE(plny.first(), QStringLiteral("0999"));
    QVERIFY(!plny.contains(QStringLiteral("1199")));  // entry 200 gave way
}

void TestStartFiles::padding()
{
    // Stands in for font metrics with 6 pixels a character, so the widths are exact and no font or
    // application object is needed.
    const auto sirka = [](const QString &t) { return int(t.size()) * 6; };
    QCOMPARE(zarovnejVpravo(QStringLiteral("12"), 30, sirka), QStringLiteral("     12"));  // d 18
    QCOMPARE(zarovnejVpravo(QStringLiteral("12"), 14, sirka), QStringLiteral("12"));  // d 2
    // 494 pixels are left to fill, but the padding stops at 15 spaces. doplnNaDelku below has the
    // same limit, and it returns a text longer than the requested length uncut.
    QCOMPARE(zarovnejVpravo(QStringLiteral("1"), 500, sirka), QString(15, u' ') + u'1');
    QCOMPARE(doplnNaDelku(QStringLiteral("7"), 4), QStringLiteral("   7"));
    QCOMPARE(doplnNaDelku(QStringLiteral("12345"), 4), QStringLiteral("12345"));
    QCOMPARE(doplnNaDelku(QStringLiteral("7"), 40), QString(15, u' ') + u'7');
}

void TestStartFiles::caption()
{
    // The argument is the radius in millimetres and the caption shows the diameter, 2 * 125 = 250.
    // The heliographic caption has no size in it.
    QCOMPARE(titulekOkna(false, 125),
             QStringLiteral("Zákresy Sluneční fotosféry  (Polární souřadnice)  (průměr zákresu  250 mm)"));
    QCOMPARE(titulekOkna(true, 125),
             QStringLiteral("Zákresy Sluneční fotosféry   Vizuálně   (Heliografické souřadnice)"));
}

void TestStartFiles::startupWithCutRecords()
{
    std::vector<data::TZaznam> z;
    // The empty fifth date ends the data: four records are loaded, and the sixth is reported in
    // the message instead of being joined to them.
    for (const char *d : {"01.01.2020", "02.01.2020", "03.01.2020", "04.01.2020", "", "06.01.2020"})
        z.push_back(zaznam(d, "Beta"));
    z[0].polomer = 1100;
    zapis(cesta("datax.dat"), zkouska::bajty(z));
    data::RecordStore s;
    const Start st = spustit(s, dir_->path(), QDate(2026, 12, 31));
    QCOMPARE(s.pocetZaznamu(), 4);
    QCOMPARE(s.aktualni, 4);
    QCOMPARE(st.pozorovatele, QStringList {"Beta"});
    QVERIFY(!st.volbaMetody);
    QVERIFY(s.heliograficke);
    // The first record's 1100 holds two things: 1000 marks the heliographic method and the
    // remaining 100 is the radius. After the start the method is in its own flag and the working
    // record has the bare radius.
    QCOMPARE(s.polomerR, 100.0);
    QCOMPARE(int(s.pracovni.polomer), 100);
    // The dated record after the empty one is named, with the side file that keeps it.
    QCOMPARE(st.zpravy.size(), 1);
    QVERIFY2(st.zpravy[0].contains(QStringLiteral("Záznamů s datem za ním: 1 (první z 06.01.2020)")), qPrintable(st.zpravy[0]));
    QVERIFY2(st.zpravy[0].contains(QStringLiteral("datax-puvodni.dat")), qPrintable(st.zpravy[0]));
    QCOMPARE(st.sidc.pocetRokuSidc, 0);
}

void TestStartFiles::startupAsksForMethod()
{
    data::RecordStore s;
    const Start st = spustit(s, dir_->path(), QDate(2026, 12, 31));
    QVERIFY(st.volbaMetody);
    // With no record to take the method from, the caller has to set it after spustit. The
    // heliographic choice with radius 125 is stored as 1000 + 125 = 1125, in the working record
    // and in record 1 alike.
    nastavMetodu(s, true, 125, true);
    QCOMPARE(int(s.pracovni.polomer), 1125);
    QCOMPARE(int(s.zaznam(1).polomer), 1125);
    // A start alone writes the magnification file but no data file.
    QVERIFY(!QFile::exists(cesta("datax.dat")));
    QVERIFY(QFile::exists(cesta("Zvetsit.zve")));
}

void TestStartFiles::closingSavesAndOffersBackup_data()
{
    QTest::addColumn<bool>("zmena");
    QTest::addColumn<bool>("odpoved");
    // The prepared answer is yes, but without a change nobody asks, so no backup may appear.
    QTest::newRow("no change") << false << true;
    QTest::newRow("change, backup") << true << true;
    QTest::newRow("change, no backup") << true << false;
}

void TestStartFiles::closingSavesAndOffersBackup()
{
    QFETCH(bool, zmena);
    QFETCH(bool, odpoved);
    const QByteArray puvodni = zkouska::bajty({zaznam("01.01.2020", "A")});
    zapis(cesta("datax.dat"), puvodni);
    data::RecordStore s;
    spustit(s, dir_->path(), QDate(2026, 12, 31));
    if (zmena) {
        data::Davka d;
        d.pridat = {zaznam("02.01.2020", "B")};
        // Pozdeji leaves the file on disk as it was, so saving the second record is up to zavrit.
        QVERIFY(s.sluc(d, data::Ukladani::Pozdeji).vlozeno);
    }
    QStringList otazky;
    const QStringList chyby = zavrit(s, [&](const QString &o) {
        otazky << o;
        return odpoved;
    });
    QVERIFY(chyby.isEmpty());
    // The question comes exactly once after a change. The answer decides about the backup alone:
    // the file grows to two records in both cases.
    QCOMPARE(otazky, zmena ? QStringList {otazkaZalohy} : QStringList {});
    QCOMPARE(zkouska::obsah(cesta("datax.dat")).size(), (zmena ? 2 : 1) * data::velikostZaznamu);
    QCOMPARE(QFile::exists(cesta("datax-zaloha.dat")), zmena && odpoved);
    // The backup holds the bytes from before the change, not a copy of the newly saved file.
    if (zmena && odpoved)
        QCOMPARE(zkouska::obsah(cesta("datax-zaloha.dat")), puvodni);
}

void TestStartFiles::startupInFolderWithUndecodableName()
{
    // A folder name that is not valid UTF-8: files are found relative to the working folder.
    const QByteArray jmeno = QFile::encodeName(dir_->path()) + "/poz\xe1rovani\xff";
    // The folder is made with POSIX calls because a QString cannot carry these bytes unchanged.
    QCOMPARE(::mkdir(jmeno.constData(), 0700), 0);
    const QByteArray zaznamy = zkouska::bajty({zaznam("01.01.2020", "Alfa"), zaznam("02.01.2020", "Beta")});
    const QByteArray datax = jmeno + "/datax.dat";
    FILE *f = std::fopen(datax.constData(), "wb");
    QVERIFY(f);
    QCOMPARE(std::fwrite(zaznamy.constData(), 1, size_t(zaznamy.size()), f), size_t(zaznamy.size()));
    std::fclose(f);
    const QString puvodni = QDir::currentPath();
    QCOMPARE(::chdir(jmeno.constData()), 0);
    data::RecordStore s;
    const Start st = spustit(s, adresarProgramu(), QDate(2026, 12, 31));
    // This must run before the working folder is restored, because the name is relative to it.
    const bool zvetseniVeSlozce = ::access("Zvetsit.zve", F_OK) == 0;
    QVERIFY(QDir::setCurrent(puvodni));
    // Removed before the checks below: a check that fails returns from the test, and the folder
    // would stay behind.
    for (const char *n : {"/datax.dat", "/Zvetsit.zve"})
        ::unlink((jmeno + n).constData());
    ::rmdir(jmeno.constData());
    QVERIFY2(st.zpravy.isEmpty(), qPrintable(st.zpravy.join(u'\n')));
    QCOMPARE(s.pocetZaznamu(), 2);
    QCOMPARE(st.pozorovatele, (QStringList {"Alfa", "Beta"}));
    QVERIFY(zvetseniVeSlozce);
}

void TestStartFiles::startupRemovesInterruptedSave()
{
    zapis(cesta("datax.dat"), zkouska::bajty({zaznam("01.01.2020", "Alfa")}));
    // A leftover of a save that did not finish is a complete record file here, yet it is deleted
    // and named in the one message; the data comes from datax.dat.
    zapis(cesta("datax.dat.ukladani-QwErTy"), zkouska::bajty({zaznam("01.01.2020", "Alfa")}));
    data::RecordStore s;
    const Start st = spustit(s, dir_->path(), QDate(2026, 12, 31));
    QCOMPARE(st.zpravy.size(), 1);
    QVERIFY2(st.zpravy[0].contains(QStringLiteral("datax.dat.ukladani-QwErTy")), qPrintable(st.zpravy[0]));
    QVERIFY(!QFile::exists(cesta("datax.dat.ukladani-QwErTy")));
}

void TestStartFiles::hugeSidcFileRefused()
{
    // Sparse files far beyond any reference series: refused before anything is read.
    QVERIFY(QDir().mkpath(cesta("SIDC")));
    // The cast comes before the shift because 30 << 30, 30 GiB, does not fit in an int. Sparse
    // files take almost no disk space.
    for (const char *jmeno : {"SIDC/Plochy.txt", "SIDC/dssn2024.dat"})
        QVERIFY(zkouska::ridkySoubor(cesta(jmeno), qint64(30) << 30));
    const SidcData d = nactiSidc(dir_->path(), 2024);
    // Each refused file brings its own message, so one refusal does not stop the other file from
    // being looked at.
    QCOMPARE(d.zpravy.size(), 2);
    for (const QString &z : d.zpravy)
        QVERIFY2(z.contains(QStringLiteral("příliš velký")), qPrintable(z));
    QCOMPARE(d.pocetPloch, 0);
    QCOMPARE(d.pocetRokuSidc, 0);
    QVERIFY(QFile::remove(cesta("SIDC/Plochy.txt")) && QFile::remove(cesta("SIDC/dssn2024.dat")));
}

QTEST_APPLESS_MAIN(TestStartFiles)
#include "tst_startfiles.moc"
