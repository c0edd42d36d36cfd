/*
 * Checks the import of SILSO daily sunspot files into yearly files in a SIDC folder, from parsing
 * to the curves drawn from them. Most tests make a reference map of days from a synthetic record
 * series, write it out as a SILSO file in a temporary folder, import it and load the folder back
 * with nactiSidc. The loaded values are then compared with the reference, or two folders that
 * should agree are drawn and their images compared. In the reference and the parser's output -1
 * stands for a missing value, while hodnotaSidc gives an empty optional.
 */
#include "../support/silso.h"

#include "graphs/grafvyhlazeny.h"
#include "main/importsilso.h"
#include "main/koeficientk.h"
#include "main/sidc.h"
#include "main/startup.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace app;

namespace {

// True only when the file opens and takes every byte, so a short write counts as a failure. An
// existing file is replaced. The parent folder is not created, so callers make SIDC with mkpath
// first.
bool zapisSoubor(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size();
}

// The SIDC folder's files with their bytes.
std::map<QString, QByteArray> slozkaSidc(const QString &adresar)
{
    std::map<QString, QByteArray> m;
    const QDir d(adresar + QStringLiteral("/SIDC"));
    // A folder that does not exist lists nothing and gives an empty map. Subfolders are left out
    // and names keep their case, so two snapshots are equal only if no file was added, renamed or
    // changed.
    for (const QString &n : d.entryList(QDir::Files))
        m[n] = zkouska::obsah(d.filePath(n));
    return m;
}

// The comparison graph with the observatory's R and the Brussels curve only.
QImage brusel(const std::vector<data::TZaznam> &zaznamy, const SidcData &s, graphs::Cast H)
{
    graphs::ModelVyhlazeny m;
    m.hlavni = graphs::pripravVyhlazene(zaznamy, 3);
    m.Y0 = m.hlavni.mesicni.Y0;
    graphs::Porovnani po;
    po.nasR = m.hlavni;
    po.bruselR = graphs::bruselRady(s);
    m.porovnani = po;
    QImage obraz(1200, 500, QImage::Format_RGB32);
    QPainter p(&obraz);
    graphs::VolbyVyhlazeneho v;
    v.H = H;
    // This 4 and the 11 passed below return in the tests' pixel arithmetic as 11 * 4 / 22 = 2
    // pixels a month. Changing either here moves the columns those tests look at.
    v.W = 4;
    graphs::kresliVyhlazenyGraf(p, obraz.size(), 11, m, v);
    return obraz;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared; init and the _data slots only
// prepare them.
class TestImportSilso : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and again before each data row, so no row sees the files of another.
    void init();
    void layouts_data();
    void layouts();
    void badInputRefused_data();
    void badInputRefused();
    void fileOverLimitRefused();
    void importWritesCoveredYearsAndReadsBack();
    void hemisphericFileAlone();
    void yearThatCannotBeWrittenNamed();
    void importedYearDrawsAsOldLayout();
    void missingMonthsNotDrawnProvisionalDashed();
    void wholeSeriesCoversLaterStore();

private:
    QString cesta(const QString &nazev) const { return dir_->filePath(nazev); }
    std::unique_ptr<QTemporaryDir> dir_;
    // Built once with the test object and shared by all tests, so a test that changed it would
    // change the input of those after it.
    std::vector<data::TZaznam> zaznamy_ = zkouska::vlastniRada();
};

void TestImportSilso::init()
{
    // Assigning the new folder destroys the previous QTemporaryDir, which deletes its directory
    // with everything in it.
    dir_ = std::make_unique<QTemporaryDir>();
}

void TestImportSilso::layouts_data()
{
    QTest::addColumn<bool>("polokoulovy");
    QTest::addColumn<bool>("csv");
    QTest::newRow("total CSV") << false << true;
    QTest::newRow("total text") << false << false;
    QTest::newRow("hemispheric CSV") << true << true;
    QTest::newRow("hemispheric text") << true << false;
}

// Both layouts of both files give the same days: values, missing days and provisional marks.
void TestImportSilso::layouts()
{
    QFETCH(bool, polokoulovy);
    QFETCH(bool, csv);
    const auto ref = zkouska::reference(zaznamy_, {});
    const QByteArray soubor = polokoulovy ? zkouska::polokoulovySoubor(ref, csv) : zkouska::celkovySoubor(ref, csv);
    const data::CteniSilso c = data::ctiSilso(soubor, QStringLiteral("SN.txt"));
    QVERIFY2(c.status.ok, qPrintable(c.status.zprava));
    QCOMPARE(c.rada.druh, polokoulovy ? data::DruhSilso::Polokoulovy : data::DruhSilso::Celkovy);
    // The sizes must agree before the loop, which steps r along the reference without checking for
    // its end.
    QCOMPARE(c.rada.dny.size(), ref.size());
    int chybi = 0, predbeznych = 0;
    auto r = ref.begin();
    for (const data::DenSilso &d : c.rada.dny) {
        QCOMPARE(d.den, r->first);
        QCOMPARE(d.hodnoty[0], r->second.celek);
        // The values stand in the order total, north, south. A total file knows no hemispheres, so
        // both must read as missing, not as zero.
        QCOMPARE(d.hodnoty[1], polokoulovy ? r->second.sever : -1);
        QCOMPARE(d.hodnoty[2], polokoulovy ? r->second.jih : -1);
        QCOMPARE(d.predbezny, r->second.predbezny);
        chybi += d.hodnoty[0] < 0;
        predbeznych += d.predbezny;
        ++r;
    }
    // The 365 days of 2023 and 366 of 2024 make 731, and 731 / 13 rounds down to 56 missing days.
    // The two counts keep the loop from passing on a reference without missing or provisional
    // days.
    QCOMPARE(chybi, 731 / 13);
    QCOMPARE(predbeznych, 40);
}

void TestImportSilso::badInputRefused_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("ocekavano");
    const QByteArray dobry = "2024;01;01;2024.001;  100; 5.0;  20;1\n2024;01;02;2024.004;  101; 5.0;  20;1\n";
    QTest::newRow("column count") << dobry + "2024;01;03;2024.007;  102; 5.0;1\n" << QStringLiteral("řádek 3: 7 sloupců místo 8");
    // The decimal date is of 2023 too, so the row fails for the day alone and not for a year that
    // disagrees.
    QTest::newRow("date that does not exist") << dobry + "2023;02;29;2023.161;  102; 5.0;  20;1\n"
                                              << QStringLiteral("řádek 3: datum 29.2.2023 neexistuje");
    QTest::newRow("value above 999") << dobry + "2024;01;03;2024.007; 1000; 5.0;  20;1\n" << QStringLiteral("řádek 3: hodnota „1000“");
    // -1 is the mark of a missing day and is accepted, so the lower bound needs a value below it.
    QTest::newRow("value below -1") << dobry + "2024;01;03;2024.007;   -5; 5.0;  20;1\n" << QStringLiteral("řádek 3: hodnota „-5“");
    QTest::newRow("not a number") << dobry + "2024;01;03;2024.007;  abc; 5.0;  20;1\n" << QStringLiteral("řádek 3: hodnota „abc“");
    QTest::newRow("unknown marker") << dobry + "2024;01;03;2024.007;  102; 5.0;  20;x\n" << QStringLiteral("řádek 3: neznámá značka");
    QTest::newRow("day twice") << dobry + "\n2024;01;02;2024.004;  101; 5.0;  20;1\n" << QStringLiteral("řádek 4: den už je na řádku 2");
    QTest::newRow("decimal date of another year") << dobry + "2024;01;03;2023.007;  102; 5.0;  20;1\n"
                                                  << QStringLiteral("řádek 3: desetinné datum");
    QTest::newRow("another kind of file") << QByteArray("Datum;Hodnota\n2024-01-01;5\n") << QStringLiteral("řádek 1: není to denní řada SILSO");
    QTest::newRow("monthly series") << QByteArray("2024 01 2024.042  124.7  22.0  1018 0\n") << QStringLiteral("řádek 1: není to denní řada SILSO");
    // The earlier lines settle the layout as semicolons. A line with spaces only is then a single
    // column, not a change of layout.
    QTest::newRow("layouts mixed") << dobry + "2024 01 03 2024.007  102   5.0   20\n" << QStringLiteral("řádek 3: 1 sloupců místo 8");
    // With no line to blame, the message speaks of the file as a whole.
    QTest::newRow("empty") << QByteArray("\n\n") << QStringLiteral("neobsahuje žádný den");
}

// A bad line refuses the whole import naming file and line; the folder keeps its files.
void TestImportSilso::badInputRefused()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QString, ocekavano);
    QVERIFY(QDir().mkpath(cesta(QStringLiteral("SIDC"))));
    // The content is no valid year, so any rewriting of this file shows in the comparison of the
    // snapshots.
    QVERIFY(zapisSoubor(cesta(QStringLiteral("SIDC/dssn2024.dat")), "stary"));
    const QByteArray dobry = zkouska::polokoulovySoubor(zkouska::reference(zaznamy_, {}), true);
    QVERIFY(zapisSoubor(cesta(QStringLiteral("SN_d_hem_V2.0.csv")), dobry));
    // The good file comes first in the list and the bad one second, so a year written before all
    // files were read would be found in the folder.
    QVERIFY(zapisSoubor(cesta(QStringLiteral("SN_d_tot_V2.0.csv")), obsah));
    const auto pred = slozkaSidc(dir_->path());
    const ImportSilso i = importujSilso(dir_->path(), {cesta(QStringLiteral("SN_d_hem_V2.0.csv")), cesta(QStringLiteral("SN_d_tot_V2.0.csv"))});
    QVERIFY(!i.status.ok);
    QVERIFY2(i.status.zprava.contains(QStringLiteral("SN_d_tot_V2.0.csv")), qPrintable(i.status.zprava));
    QVERIFY2(i.status.zprava.contains(ocekavano), qPrintable(i.status.zprava));
    QVERIFY(i.roky.empty());
    QCOMPARE(slozkaSidc(dir_->path()), pred);
}

void TestImportSilso::fileOverLimitRefused()
{
    // One byte over the limit, the smallest size that must be refused.
    QVERIFY(zkouska::ridkySoubor(cesta(QStringLiteral("SN_d_tot_V2.0.txt")), data::nejvetsiSouborSilso + 1));
    const ImportSilso i = importujSilso(dir_->path(), {cesta(QStringLiteral("SN_d_tot_V2.0.txt"))});
    QVERIFY(!i.status.ok);
    QVERIFY2(i.status.zprava.contains(QStringLiteral("SN_d_tot_V2.0.txt")), qPrintable(i.status.zprava));
    // The refusal comes before the folder is made, not only before the years are written.
    QVERIFY(!QDir(cesta(QStringLiteral("SIDC"))).exists());
}

// Total and hemispheric files together: one file per year covered, other years untouched, the
// total from the total file, missing and provisional days read back as such; the same files
// again give the same bytes.
void TestImportSilso::importWritesCoveredYearsAndReadsBack()
{
    auto ref = zkouska::reference(zaznamy_, {});
    QVERIFY(zapisSoubor(cesta(QStringLiteral("tot.csv")), zkouska::celkovySoubor(ref, true)));
    // The hemispheric file's total differs on a day: the total file gives it.
    auto hem = ref;
    // North and south stay as they were. If the import took the total from this file, 1 March 2023
    // would read back 7 too high.
    hem[QDate(2023, 3, 1)].celek += 7;
    QVERIFY(zapisSoubor(cesta(QStringLiteral("hem.txt")), zkouska::polokoulovySoubor(hem, false)));
    QVERIFY(QDir().mkpath(cesta(QStringLiteral("SIDC"))));
    // 2022 is in neither imported file and must keep its bytes. 2023 is covered, and its
    // upper-case name must be reused: a second dssn2023.dat beside it would make four files where
    // three are expected.
    QVERIFY(zapisSoubor(cesta(QStringLiteral("SIDC/DSSN2022.DAT")), "jiny rok"));
    QVERIFY(zapisSoubor(cesta(QStringLiteral("SIDC/DSSN2023.DAT")), "stary"));

    const QStringList soubory {cesta(QStringLiteral("tot.csv")), cesta(QStringLiteral("hem.txt"))};
    const ImportSilso i = importujSilso(dir_->path(), soubory);
    QVERIFY2(i.status.ok, qPrintable(i.status.zprava));
    QCOMPARE(i.roky, (std::vector<int> {2023, 2024}));
    QCOMPARE(i.predbeznych, 40);
    QVERIFY(zpravaImportuSilso(i).contains(QStringLiteral("2023–2024")));
    const auto po = slozkaSidc(dir_->path());
    QCOMPARE(po.size(), size_t(3));  // the year of another case is written under its name
    QCOMPARE(po.at(QStringLiteral("DSSN2022.DAT")), QByteArray("jiny rok"));
    // One line of 34 bytes for each day of the leap year, 12444 bytes in all; missing days have
    // their line too.
    QCOMPARE(po.at(QStringLiteral("dssn2024.dat")).size(), 366 * 34);

    const ImportSilso znovu = importujSilso(dir_->path(), soubory);
    QVERIFY(znovu.status.ok);
    // Years whose bytes would not change are not counted as written.
    QCOMPARE(znovu.zapsanych, 0);
    QCOMPARE(slozkaSidc(dir_->path()), po);

    const SidcData s = nactiSidc(dir_->path(), 2024);
    // The first year comes from the old 2022 file, though its text holds no day.
    QCOMPARE(s.prvniRok, 2022);
    QCOMPARE(s.pocetRokuSidc, 3);
    for (const auto &[den, r] : ref) {
        for (int c = 0; c < 3; ++c) {
            const int v = c == 0 ? r.celek : c == 1 ? r.sever : r.jih;
            // A reference value of -1 must come back as no value, never as the number -1.
            QCOMPARE(hodnotaSidc(s, den, c), v < 0 ? std::nullopt : std::optional<int>(v));
        }
        QCOMPARE(predbeznySidc(s, den), r.predbezny);
    }
    QCOMPARE(*hodnotaSidc(s, QDate(2023, 3, 1), 0), ref[QDate(2023, 3, 1)].celek);
    // A day after the last loaded year gives no value.
    QVERIFY(!hodnotaSidc(s, QDate(2025, 1, 1), 0));
}

// A hemispheric file alone gives total, north and south.
void TestImportSilso::hemisphericFileAlone()
{
    const auto ref = zkouska::reference(zaznamy_, {.predbeznychNaKonci = 0});
    QVERIFY(zapisSoubor(cesta(QStringLiteral("hem.csv")), zkouska::polokoulovySoubor(ref, true)));
    const ImportSilso i = importujSilso(dir_->path(), {cesta(QStringLiteral("hem.csv"))});
    QVERIFY2(i.status.ok, qPrintable(i.status.zprava));
    const SidcData s = nactiSidc(dir_->path(), 2024);
    // This has to be a day with values in the reference: a missing one would be -1 there but an
    // empty optional from the folder.
    const QDate d(2024, 5, 6);
    QCOMPARE(hodnotaSidc(s, d, 0), std::optional<int>(ref.at(d).celek));
    QCOMPARE(hodnotaSidc(s, d, 1), std::optional<int>(ref.at(d).sever));
    QCOMPARE(hodnotaSidc(s, d, 2), std::optional<int>(ref.at(d).jih));
    QCOMPARE(i.predbeznych, 0);
}

// A year whose name is taken by a folder keeps it and is named; the other years are written.
void TestImportSilso::yearThatCannotBeWrittenNamed()
{
    QVERIFY(zapisSoubor(cesta(QStringLiteral("tot.csv")), zkouska::celkovySoubor(zkouska::reference(zaznamy_, {}), true)));
    // A folder under the file's name makes the write of that year fail while the rest of SIDC
    // stays writable.
    QVERIFY(QDir().mkpath(cesta(QStringLiteral("SIDC/dssn2023.dat"))));
    const ImportSilso i = importujSilso(dir_->path(), {cesta(QStringLiteral("tot.csv"))});
    QVERIFY(!i.status.ok);
    QVERIFY2(i.status.zprava.contains(QStringLiteral("dssn2023.dat")), qPrintable(i.status.zprava));
    // Unlike a bad input line, a failed write does not undo the rest: the status is an error, yet
    // roky lists the year that was stored.
    QCOMPARE(i.roky, (std::vector<int> {2024}));
    QVERIFY(QFileInfo(cesta(QStringLiteral("SIDC/dssn2023.dat"))).isDir());
    QCOMPARE(QFileInfo(cesta(QStringLiteral("SIDC/dssn2024.dat"))).size(), 366 * 34);
    QVERIFY(zpravaImportuSilso(i).contains(QStringLiteral("Ostatní roky (1)")));
}

// The Brussels curve of an imported year is the curve of the same year written by hand in
// the old layout (three values at bytes 19, 23, 27 of each line).
void TestImportSilso::importedYearDrawsAsOldLayout()
{
    // No missing and no provisional days, so the hand-written layout needs no mark for either.
    const auto ref = zkouska::reference(zaznamy_, {.chybiKazdy = 0, .predbeznychNaKonci = 0});
    QVERIFY(zapisSoubor(cesta(QStringLiteral("hem.csv")), zkouska::polokoulovySoubor(ref, true)));
    QVERIFY(importujSilso(dir_->path(), {cesta(QStringLiteral("hem.csv"))}).status.ok);
    const SidcData importovane = nactiSidc(dir_->path(), 2024);

    QTemporaryDir rucne;
    QVERIFY(QDir().mkpath(rucne.filePath(QStringLiteral("SIDC"))));
    std::map<int, QByteArray> roky;
    for (const auto &[den, r] : ref) {
        // Ten characters of date and eight spaces fill bytes 0 to 17. Each value then adds a space
        // and three places, which puts the numbers at 19, 23 and 27.
        QByteArray radek = den.toString(QStringLiteral("yyyy MM dd")).toLatin1() + "        ";
        for (const int v : {r.celek, r.sever, r.jih})
            radek += ' ' + QByteArray::number(v).rightJustified(3);
        // The line comes to 36 bytes with its CR LF, against 34 in an imported year, so the reader
        // has to manage both lengths.
        roky[den.year()] += radek + "   1\r\n";
    }
    for (const auto &[rok, obsah] : roky)
        QVERIFY(zapisSoubor(rucne.filePath(QStringLiteral("SIDC/dssn%1.dat").arg(rok)), obsah));
    const SidcData stare = nactiSidc(rucne.path(), 2024);

    // The monthly values are compared before the images, so a difference in the data shows as such
    // and not only as differing pixels.
    QCOMPARE(graphs::bruselRady(importovane).M, graphs::bruselRady(stare).M);
    for (const graphs::Cast H : {graphs::Cast::Celek, graphs::Cast::Sever, graphs::Cast::SeverAJih})
        QCOMPARE(brusel(zaznamy_, importovane, H), brusel(zaznamy_, stare, H));
}

// Monthly means divide by the days with a value; a month without any has no value and its
// curve is not drawn; the provisional tail is drawn dashed.
void TestImportSilso::missingMonthsNotDrawnProvisionalDashed()
{
    auto ref = zkouska::reference(zaznamy_, {.chybiKazdy = 0, .predbeznychNaKonci = 0});
    // The whole of October 2023 goes missing, and below it one day of November, to tell a month
    // without values from a month with a gap.
    for (QDate d(2023, 10, 1); d.month() == 10; d = d.addDays(1))
        ref[d] = {-1, -1, -1, false};
    ref[QDate(2023, 11, 4)] = {-1, -1, -1, false};
    QVERIFY(zapisSoubor(cesta(QStringLiteral("hem.csv")), zkouska::polokoulovySoubor(ref, true)));
    QVERIFY(importujSilso(dir_->path(), {cesta(QStringLiteral("hem.csv"))}).status.ok);
    const SidcData s = nactiSidc(dir_->path(), 2024);
    const graphs::BruselRady b = graphs::bruselRady(s);
    // M counts months from January 2023, the first year in the folder, so 9 is October and 10
    // November.
    QCOMPARE(b.M[9][0], graphs::bezHodnoty);
    qint64 listopad = 0;
    for (QDate d(2023, 11, 1); d.month() == 11; d = d.addDays(1))
        listopad += d.day() == 4 ? 0 : ref[d].celek;
    // November has 30 days and one is missing. Dividing by 30 would count that day as zero and
    // lower the mean.
    QCOMPARE(b.M[10][0], listopad / 29);
    // T.S starts at month T.od, so a month's index in it is the month less T.od. September, beside
    // the gap, must still have a smoothed value.
    QCOMPARE(b.T.S[9 - b.T.od][0], graphs::bezHodnoty);
    QVERIFY(b.T.S[8 - b.T.od][0] > 0);

    // The curve breaks at October 2023: no black pixel in the column of that month (the
    // observatory's month index 10, where Brussels' month 9 is drawn).
    const QImage obraz = brusel(zaznamy_, s, graphs::Cast::Celek);
    const int d = std::max(1, 11 * 4 / 22);
    // With d = 2 this is 10 * 2 + 30 = column 50.
    const int x = (9 + 1) * d + 30;
    int cerne = 0;
    for (int y = 22; y < 40 * 11 - 2; ++y)
        cerne += obraz.pixel(x, y) == qRgb(0, 0, 0);
    QCOMPARE(cerne, 0);

    // The same reference with a provisional tail changes only its months, into dashes.
    for (auto &[den, r] : ref)
        r.predbezny = den >= QDate(2024, 3, 1);
    // The values are unchanged and only the marks differ, so importing over the same folder must
    // rewrite the year for its marks alone.
    QVERIFY(zapisSoubor(cesta(QStringLiteral("hem.csv")), zkouska::polokoulovySoubor(ref, true)));
    QVERIFY(importujSilso(dir_->path(), {cesta(QStringLiteral("hem.csv"))}).status.ok);
    const SidcData sp = nactiSidc(dir_->path(), 2024);
    // 12 + 1 is February 2024, still definitive; 12 + 2 is March, the first provisional month.
    QCOMPARE(graphs::bruselRady(sp).predbezny[12 + 1], false);
    QCOMPARE(graphs::bruselRady(sp).predbezny[12 + 2], true);
    const QImage carkovany = brusel(zaznamy_, sp, graphs::Cast::Celek);
    // February 2024 is month 13, so its point is at 14 * 2 + 30 = 58 and columns 0 to 55 are
    // compared.
    const int xUnor = (13 + 1) * d + 30 - 2;  // the dashes start at February's point
    QCOMPARE(carkovany.copy(0, 0, xUnor, obraz.height()), obraz.copy(0, 0, xUnor, obraz.height()));
    // Without this the test would also pass if the provisional marks had no effect on the drawing.
    QVERIFY(carkovany != obraz);
}

// The whole series since 1818 is more days than the block holds; a store of 2000–2010 still
// gets at start the same k and the same Brussels curve over its years as from a folder of
// those years alone (the last six months of a curve take the months after them).
void TestImportSilso::wholeSeriesCoversLaterStore()
{
    // 4018 days are the eleven years 2000 to 2010, three of them leap years: 11 * 365 + 3.
    const std::vector<data::TZaznam> zaznamy = zkouska::vlastniRada(QDate(2000, 1, 1), 4018);
    auto vlastni = zkouska::reference(zaznamy, {.predbeznychNaKonci = 0});
    auto cela = vlastni;
    // try_emplace leaves the days already there, so the two references differ only outside 2000 to
    // 2010.
    for (QDate d(1818, 1, 1); d <= QDate(2026, 12, 31); d = d.addDays(1))
        cela.try_emplace(d, zkouska::DenReference {80, 50, 30, false});
    std::map<QString, SidcData> start;
    for (const auto &[nazev, ref] : {std::pair {QStringLiteral("vse"), &cela}, std::pair {QStringLiteral("jen"), &vlastni}}) {
        const QString adresar = cesta(nazev);
        QVERIFY(QDir().mkpath(adresar));
        // The records must be in the folder before spustit runs, as the first year loaded at start
        // follows from them.
        QVERIFY(zkouska::zapis(adresar + QStringLiteral("/datax.dat"), zaznamy));
        QVERIFY(zapisSoubor(adresar + QStringLiteral("/tot.csv"), zkouska::celkovySoubor(*ref, true)));
        QVERIFY(importujSilso(adresar, {adresar + QStringLiteral("/tot.csv")}).status.ok);
        data::RecordStore store;
        start[nazev] = spustit(store, adresar, QDate(2026, 6, 1)).sidc;
    }
    const SidcData &vse = start[QStringLiteral("vse")], &jen = start[QStringLiteral("jen")];
    QCOMPARE(vse.prvniRok, 2000);
    QCOMPARE(jen.prvniRok, 2000);
    QCOMPARE(nactiSidc(cesta(QStringLiteral("vse")), 2026).prvniRok, 1818);  // without records: the folder's first year

    const KoeficientK kVse = spocitejK(zaznamy, vse), kJen = spocitejK(zaznamy, jen);
    QVERIFY2(kJen.k, qPrintable(kJen.duvod));
    QCOMPARE(kVse.dnu, kJen.dnu);
    QCOMPARE(*kVse.k, *kJen.k);
    // Two equal coefficients could both be wrong, so the value itself is checked too.
    QVERIFY(std::abs(*kVse.k - 0.8) < 0.005);

    const graphs::BruselRady bVse = graphs::bruselRady(vse), bJen = graphs::bruselRady(jen);
    // The longer folder goes on after 2010, so only as many months as the shorter one has are
    // compared.
    QCOMPARE(std::vector(bVse.M.begin(), bVse.M.begin() + qsizetype(bJen.M.size())), bJen.M);
    // The short series has no months after December 2010 while the long one does, so the last
    // smoothed point is left out.
    const qsizetype hladkych = qsizetype(bJen.T.S.size()) - 1;
    QCOMPARE(bVse.T.od, bJen.T.od);
    QCOMPARE(std::vector(bVse.T.S.begin(), bVse.T.S.begin() + hladkych), std::vector(bJen.T.S.begin(), bJen.T.S.begin() + hladkych));
    const QImage obrazVse = brusel(zaznamy, vse, graphs::Cast::Celek), obrazJen = brusel(zaznamy, jen, graphs::Cast::Celek);
    const int d = std::max(1, 11 * 4 / 22);
    // The crop ends left of the last smoothed points compared above, before the curves may part.
    const int sirka = int(bJen.T.od + hladkych - 1) * d + 30 - 2;
    QCOMPARE(obrazVse.copy(0, 0, sirka, obrazVse.height()), obrazJen.copy(0, 0, sirka, obrazJen.height()));
}

// QTEST_MAIN makes a GUI application object, which Qt needs for fonts when graphs are painted. The
// moc file is included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestImportSilso)
#include "tst_importsilso.moc"
