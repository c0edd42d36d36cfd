/*
 * Checks how data::nactiKoronu turns the yearly files KoronaX/HR1940.csv, HR1941.csv and so on
 * into one run of 78-byte day blocks, and how start-up passes the result on. Each test writes
 * generated lines into a new temporary folder, loads them and reads bytes back through bajt(day,
 * byte). Day 0 is 1 January 1940. The expected bytes come from the same formula as the written
 * fields, so a shift by a day or a field shows up.
 */
#include "data/korona.h"
#include "main/startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using data::KoronaData;

namespace {

// The value of field f (0-based) on the line of day n of the year: patterned so that a
// block read one day or one place off gives another number.
int vzor(int n, int f) { return (n * 7 + f * 3) % 250; }

// One line of a day with pocetPoli fields: day number, year, month, day, then the pattern.
QByteArray radek(QDate d, int n, int pocetPoli, int rok = -1)
{
    // The day number is cut to two digits, so day 100 is written as 0. A negative rok means the
    // year of the date itself.
    QByteArray r = QByteArray::number(n % 100) + ' ' + QByteArray::number(rok < 0 ? d.year() : rok) + '\t' +
                   QByteArray::number(d.month()) + ' ' + QByteArray::number(d.day());
    // Fields 0 to 3 are the day number and date written above. Fields divisible by 5 are written
    // negative, while the tests expect vzor itself, so the loader has to drop the sign.
    for (int f = 4; f < pocetPoli; ++f)
        r += ' ' + QByteArray::number(f % 5 == 0 ? -vzor(n, f) : vzor(n, f));
    return r + "\r\n";
}

QByteArray rokDat(int rok, int pocetPoli = 78)
{
    QByteArray out;
    // The loop ends when the date leaves the year, which gives 366 lines for 1940.
    for (QDate d(rok, 1, 1); d.year() == rok; d = d.addDays(1))
        out += radek(d, d.dayOfYear(), pocetPoli);
    return out;
}

void zapis(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    // A failed QVERIFY leaves only this helper; the test is marked as failed but its caller runs
    // on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

} // namespace

class TestKorona : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Runs before every test and every data row. Making the new folder destroys the previous
        // one with its files, so no test sees another's years.
        dir_.emplace();
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("KoronaX")));
    }
    // Qt Test does not run this as a test although it stands among the private slots, because it
    // takes an argument and returns a value.
    QString cesta(const QString &n) const { return dir_->path() + QStringLiteral("/KoronaX/") + n; }

    void missingFolderGivesAnEmptyStore();
    void fullYearIsOneBlockPerDay();
    void valuesAreTheLastSeventyTwoFields_data();
    void valuesAreTheLastSeventyTwoFields();
    void eachLineGoesToItsOwnDate();
    void badLinesAreSkippedWithOneMessage();
    void namesMatchWithoutCase();
    void yearsFollowUntilTheFirstMissingFile();
    void lineEnds_data();
    void lineEnds();
    void yearThatStopsTheDataIsNamed_data();
    void yearThatStopsTheDataIsNamed();
    void rowsAndFieldsBeyondTheLimitsAreIgnored();
    void accessorReadsZeroOutsideTheDays();
    void startupLoadsTheStoreAndGoesOn();

private:
    std::optional<QTemporaryDir> dir_;
};

void TestKorona::missingFolderGivesAnEmptyStore()
{
    // init() has already made the folder, so it has to go first. Its absence counts as no data and
    // gives no message.
    QVERIFY(QDir(dir_->path()).rmdir(QStringLiteral("KoronaX")));
    const KoronaData k = data::nactiKoronu(dir_->path());
    QVERIFY(k.prazdna());
    QVERIFY(k.zpravy.isEmpty());
    QCOMPARE(k.bajt(0, 1), quint8(0));
}

void TestKorona::fullYearIsOneBlockPerDay()
{
    zapis(cesta(QStringLiteral("HR1940.csv")), rokDat(1940));
    const KoronaData k = data::nactiKoronu(dir_->path());
    QCOMPARE(k.dnu(), 366);
    // Each day takes 78 bytes: 6 of header and 72 values.
    QCOMPARE(k.delka(), 366 * 78);
    QVERIFY(k.zpravy.isEmpty());
    QVERIFY(k.popis.endsWith(QStringLiteral("HR1940.csv     kolik souboru =1")));
    // Day 59 is 29 February: header bytes, then fields 6..77 at bytes 6..77.
    const int n = 60;
    QCOMPARE(int(k.bajt(59, 0)), n);
    // The year is stored less 1900, so 1940 reads as 40.
    QCOMPARE(int(k.bajt(59, 1)), 40);
    QCOMPARE(int(k.bajt(59, 2)), 2);
    QCOMPARE(int(k.bajt(59, 3)), 29);
    QCOMPARE(int(k.bajt(59, 4)), vzor(n, 4));
    QCOMPARE(int(k.bajt(59, 5)), vzor(n, 5));  // stored as its absolute value
    for (int f = 6; f < 78; ++f)
        QCOMPARE(int(k.bajt(59, f)), vzor(n, f));
    // Day 365 is the last of a leap year, 31 December.
    QCOMPARE(int(k.bajt(365, 3)), 31);
}

void TestKorona::valuesAreTheLastSeventyTwoFields_data()
{
    QTest::addColumn<int>("poli");
    QTest::addColumn<int>("prvniHodnota");
    // The first value field is the field count less 72: 80 - 72 = 8, so fields 6 and 7 are left
    // out.
    QTest::newRow("80 fields keep 0-5 and 8-79") << 80 << 8;
    QTest::newRow("78 fields keep 0-5 and 6-77") << 78 << 6;
    // Here 76 - 72 = 4, so header and values overlap: field 4 is read back both at byte 4 and at
    // byte 6.
    QTest::newRow("76 fields keep 0-5 and 4-75") << 76 << 4;
}

void TestKorona::valuesAreTheLastSeventyTwoFields()
{
    QFETCH(int, poli);
    QFETCH(int, prvniHodnota);
    // A single line is enough, as only the places of its fields matter here.
    zapis(cesta(QStringLiteral("HR1940.csv")), radek(QDate(1940, 1, 1), 1, poli));
    const KoronaData k = data::nactiKoronu(dir_->path());
    QCOMPARE(k.dnu(), 1);
    QCOMPARE(int(k.bajt(0, 4)), vzor(1, 4));
    for (int i = 0; i < 72; ++i)
        QCOMPARE(int(k.bajt(0, 6 + i)), vzor(1, prvniHodnota + i));
}

void TestKorona::eachLineGoesToItsOwnDate()
{
    // 3 January is missing and the year is written in two digits on 4 January; a store laid
    // day after day would put 4 January into the block of 3 January.
    QByteArray t = radek(QDate(1940, 1, 1), 1, 78) + radek(QDate(1940, 1, 2), 2, 78) +
                   radek(QDate(1940, 1, 4), 4, 78, 40);
    zapis(cesta(QStringLiteral("HR1940.csv")), t);
    // 2 January 1941 is day 366 + 1 = 367, so the store has 368 days. The four carriage returns
    // add empty rows, which count as neither days nor errors.
    zapis(cesta(QStringLiteral("HR1941.csv")), radek(QDate(1941, 1, 2), 5, 78) + QByteArray(4, '\r'));
    const KoronaData k = data::nactiKoronu(dir_->path());
    QCOMPARE(k.dnu(), 366 + 2);
    // The block of the missing day exists but holds zeros, so a zero day of the month marks a day
    // without data.
    QCOMPARE(int(k.bajt(2, 3)), 0);
    QCOMPARE(int(k.bajt(2, 10)), 0);
    QCOMPARE(int(k.bajt(3, 3)), 4);
    QCOMPARE(int(k.bajt(3, 10)), vzor(4, 10));
    QCOMPARE(int(k.bajt(367, 1)), 41);
    QCOMPARE(int(k.bajt(367, 10)), vzor(5, 10));
    QVERIFY(k.zpravy.isEmpty());
}

void TestKorona::badLinesAreSkippedWithOneMessage()
{
    QByteArray t = rokDat(1940);
    const qsizetype druhy = t.indexOf("\r\n") + 2;
    const qsizetype treti = t.indexOf("\r\n", druhy) + 2;
    t.replace(druhy, treti - druhy, "2 1940 1 2 abc 5 6\r\n");        // not a number
    // The search finds the end of the line just replaced, so this line is put in before that of 3
    // January.
    t.replace(t.indexOf("\r\n", druhy) + 2, 0, "3 1940 2 30 1 2 3\r\n");  // no such date, too short
    zapis(cesta(QStringLiteral("HR1940.csv")), t);
    zapis(cesta(QStringLiteral("HR1941.csv")), radek(QDate(1941, 1, 1), 9, 78) + "x\r\n");
    const KoronaData k = data::nactiKoronu(dir_->path());
    // Two bad lines in 1940 and the "x" in 1941 give one message for all files, with the count 3
    // and the place of the first.
    QCOMPARE(k.zpravy.size(), 1);
    QVERIFY2(k.zpravy[0].contains(QStringLiteral("3 řádky")), qPrintable(k.zpravy[0]));
    QVERIFY(k.zpravy[0].contains(QStringLiteral("KoronaX/HR1940.csv, řádek 2")));
    QCOMPARE(int(k.bajt(1, 3)), 0);  // the bad day stays empty
    QCOMPARE(int(k.bajt(2, 3)), 3);  // the lines after it keep their places
    QCOMPARE(int(k.bajt(366, 10)), vzor(9, 10));
}

void TestKorona::namesMatchWithoutCase()
{
    // The folder and the file both differ from the usual names in case only.
    QVERIFY(QDir(dir_->path()).rename(QStringLiteral("KoronaX"), QStringLiteral("koronax")));
    zapis(dir_->path() + QStringLiteral("/koronax/hr1940.CSV"), rokDat(1940));
    const KoronaData k = data::nactiKoronu(dir_->path());
    QCOMPARE(k.souboru, 1);
    QCOMPARE(k.dnu(), 366);
}

void TestKorona::yearsFollowUntilTheFirstMissingFile()
{
    // Empty files still count as present, so the 65 of them do not stop the reading before 2005.
    for (int rok = 1940; rok < 2005; ++rok)
        zapis(cesta(QStringLiteral("HR%1.csv").arg(rok)), {});
    zapis(cesta(QStringLiteral("HR2005.csv")), radek(QDate(2005, 3, 1), 1, 78));
    zapis(cesta(QStringLiteral("HR2007.csv")), radek(QDate(2007, 3, 1), 1, 78));
    const KoronaData k = data::nactiKoronu(dir_->path());
    // 65 empty files and 2005 make 66. 2006 is missing, so 2007 is not read.
    QCOMPARE(k.souboru, 66);
    const qint64 den = KoronaData::cisloDne(QDate(2005, 3, 1));
    // Days are numbered from 0 and the store ends with the last day loaded, hence one more than
    // its number.
    QCOMPARE(k.dnu(), den + 1);
    // 2005 - 1900 = 105, which still fits a byte.
    QCOMPARE(int(k.bajt(den, 1)), 105);
    QCOMPARE(QDate(1900 + k.bajt(den, 1), k.bajt(den, 2), k.bajt(den, 3)), QDate(2005, 3, 1));
}

void TestKorona::lineEnds_data()
{
    QTest::addColumn<QByteArray>("konec");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("CR LF") << QByteArray("\r\n");
}

// Lines ended by LF only, CR only or CR LF all load every day of the year.
void TestKorona::lineEnds()
{
    QFETCH(QByteArray, konec);
    // The generated lines end in CR LF; changing only the ends keeps the expected values the same
    // for each row.
    zapis(cesta(QStringLiteral("HR1940.csv")), rokDat(1940).replace("\r\n", konec));
    const KoronaData k = data::nactiKoronu(dir_->path());
    QCOMPARE(k.dnu(), 366);
    QVERIFY2(k.zpravy.isEmpty(), qPrintable(k.zpravy.join(u'\n')));
    for (int i = 0; i < 72; ++i)
        QCOMPARE(int(k.bajt(200, 6 + i)), vzor(201, 6 + i));
}

void TestKorona::yearThatStopsTheDataIsNamed_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("duvod");
    QTest::newRow("missing before later years") << "chybi" << "soubor KoronaX/HR1941.csv chybí, další roky (1942 a dál)";
    QTest::newRow("folder") << "slozka" << "KoronaX/HR1941.csv není obyčejný soubor";
    QTest::newRow("link to nothing") << "odkaz" << "KoronaX/HR1941.csv je odkaz na neexistující soubor";
}

// A year that stops the files is named in the start-up messages; the years before it load.
void TestKorona::yearThatStopsTheDataIsNamed()
{
    QFETCH(QString, druh);
    QFETCH(QString, duvod);
    zapis(cesta(QStringLiteral("HR1940.csv")), rokDat(1940));
    // 1942 is there in every row, to show that the files after the gap are left out even when they
    // exist.
    zapis(cesta(QStringLiteral("HR1942.csv")), rokDat(1942));
    // The row "chybi" matches neither branch: nothing is made in place of 1941.
    if (druh == QLatin1String("slozka"))
        QVERIFY(QDir().mkdir(cesta(QStringLiteral("HR1941.csv"))));
    else if (druh == QLatin1String("odkaz"))
        QVERIFY(QFile::link(cesta(QStringLiteral("nikde.csv")), cesta(QStringLiteral("HR1941.csv"))));
    const KoronaData k = data::nactiKoronu(dir_->path());
    QCOMPARE(k.souboru, 1);
    // Only the days of 1940 are loaded; with 1942 there would be far more.
    QCOMPARE(k.dnu(), 366);
    QCOMPARE(k.zpravy.size(), 1);
    QVERIFY2(k.zpravy[0].startsWith(QStringLiteral("Koronová data končí rokem 1940: ")) && k.zpravy[0].contains(duvod),
             qPrintable(k.zpravy[0]));
}

void TestKorona::rowsAndFieldsBeyondTheLimitsAreIgnored()
{
    QByteArray t = rokDat(1940, 90);  // 90 fields: the 81st and later are ignored
    t.prepend(QByteArray(10, '\r'));  // ten empty rows push the last days past row 371
    t += radek(QDate(1941, 1, 1), 1, 78);  // a day of another year in this file
    zapis(cesta(QStringLiteral("HR1940.csv")), t);
    const KoronaData k = data::nactiKoronu(dir_->path());
    // 371 rows less the ten empty ones leave 361 days. The line of 1941 is row 377 and falls
    // beyond the limit too.
    QCOMPARE(k.dnu(), 361);
    // Only 80 of the 90 fields count, so the values start at field 80 - 72 = 8.
    for (int i = 0; i < 72; ++i)
        QCOMPARE(int(k.bajt(100, 6 + i)), vzor(101, 8 + i));
}

void TestKorona::accessorReadsZeroOutsideTheDays()
{
    zapis(cesta(QStringLiteral("HR1940.csv")), rokDat(1940));
    const KoronaData k = data::nactiKoronu(dir_->path());
    QCOMPARE(int(k.bajt(365, 78)), 0);  // byte 0 of the day after the last
    // Bytes are addressed in one run, so byte 78 of a day is byte 0 of the next.
    QCOMPARE(int(k.bajt(364, 78)), int(k.bajt(365, 0)));
    QCOMPARE(int(k.bajt(-1, 5)), 0);
    QCOMPARE(int(k.bajt(365 + 114, 10)), 0);
    // The largest int times 78 does not fit an int, so the offset must not wrap round into the
    // data.
    QCOMPARE(int(k.bajt(std::numeric_limits<int>::max(), 10)), 0);
}

void TestKorona::startupLoadsTheStoreAndGoesOn()
{
    QByteArray t = rokDat(1940);
    // The bad line comes before the good one for the same day, so all 366 days still load and only
    // a message is added.
    t.insert(0, "1 1940 1 1 x\r\n");
    zapis(cesta(QStringLiteral("HR1940.csv")), t);
    data::RecordStore store;
    const app::Start s = app::spustit(store, dir_->path(), QDate(2026, 12, 31));
    QCOMPARE(s.korona.dnu(), 366);
    QCOMPARE(s.zpravy.filter(QStringLiteral("koronových")).size(), 1);
    // The folder has no datax.dat, so the single record is the placeholder.
    QCOMPARE(store.pocetZaznamu(), 1);  // the records are there as without corona data
}

QTEST_GUILESS_MAIN(TestKorona)
#include "tst_korona.moc"
