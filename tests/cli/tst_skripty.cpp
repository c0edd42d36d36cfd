/*
 * Drives helvarek-export through spust the way a script would, and checks the exit status, stdout
 * and stderr that come back in a Beh. initTestCase imports the SRS fixtures once into srs_, which
 * most tests then query or copy from; tests that need damaged or fresh data build a temporary
 * directory of their own. The helpers json and radkyCsv turn stdout into values, so that the text,
 * JSON and CSV forms of one result can be compared with each other. Data rows carry the
 * placeholder DIR, which each test replaces with its real directory before the run.
 */
#include "../support/datovysoubor.h"
#include "../support/spusteni.h"
#include "../support/srs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

// helvarek-export as a script uses it: JSON and CSV read back, ISO dates, data on stdout and
// status on stderr, -q, and faults that name the argument.
namespace {

using zkouska::Beh;
using zkouska::spust;

// Parses stdout as one JSON object. On a failure it prints a warning with both output streams and
// returns an empty object instead of stopping, so the caller's own comparison is what fails, with
// the cause already in the log.
QJsonObject json(const Beh &b)
{
    QJsonParseError chyba;
    const QJsonDocument d = QJsonDocument::fromJson(b.out.toUtf8(), &chyba);
    if (chyba.error != QJsonParseError::NoError || !d.isObject())
        qWarning("not a JSON object: %s\n%s", qPrintable(chyba.errorString()), qPrintable(b.out + b.err));
    return d.object();
}

// Splits on newlines and drops the one empty piece that a final newline leaves: "a\nb\n" gives two
// rows. An empty text gives an empty list, while blank lines inside the text are kept and counted.
QStringList radkyCsv(const QString &text)
{
    QStringList r = text.split(u'\n');
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

} // namespace

// One slot per promise the tool makes to scripts. Qt Test calls a slot once for each row of its
// _data partner, so locals such as temporary directories are new for every row.
class TestSkripty : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void jsonReadsBackAsTheText();
    void checkJsonAndCsv();
    void tablesAsCsv_data();
    void tablesAsCsv();
    void isoDatesAsDotted_data();
    void isoDatesAsDotted();
    void statusOnStderr_data();
    void statusOnStderr();
    void badArgumentNamed_data();
    void badArgumentNamed();
    void importSrsCreatesTheDirectory();
    void exitCodesOneTable();
    void damagedFilesInEnglish_data();
    void damagedFilesInEnglish();

private:
    // Shared by the whole run and removed with the test object. isoDatesAsDotted leaves its output
    // files in here, so a later test must not assume that datax.dat is the sole entry.
    QTemporaryDir srs_;  // the thirteen SRS days of the fixtures, imported
};

// Qt Test calls this before the other slots and skips them if it fails, so a missing program or a
// failed import is reported once and not as a failure of every test.
void TestSkripty::initTestCase()
{
    QVERIFY2(QFileInfo(qEnvironmentVariable("HELVAREK_EXPORT")).isExecutable(),
             "HELVAREK_EXPORT must name the built helvarek-export (ctest sets it)");
    QCOMPARE(spust(QStringList {"-q", "import-srs", srs_.path()} + zkouska::souboryFixturSrs()).konec, 0);
}

// Every JSON field holds what the text prints.
void TestSkripty::jsonReadsBackAsTheText()
{
    const QJsonObject info = json(spust({"info", srs_.path(), "--format", "json"}));
    QCOMPARE(info.value("records").toInt(), 13);
    QCOMPARE(info.value("first_date").toString(), QStringLiteral("1996-01-05"));
    QCOMPARE(info.value("last_date").toString(), QStringLiteral("2015-09-05"));
    QCOMPARE(info.value("method").toString(), QStringLiteral("heliographic"));
    QCOMPARE(info.value("radius_mm").toDouble(), 125.0);
    QCOMPARE(info.value("special_records").toInt(), 0);
    QCOMPARE(info.value("observers").toArray(), QJsonArray {"NOAA"});
    QCOMPARE(info.value("problems").toArray(), QJsonArray());

    // The time is the argument 930 in hhmm form, that is 9:30, and comes back as the number 930.
    // Comparing whole objects means that an added or missing field fails as well as a wrong value.
    const QJsonObject e = json(spust({"ephemeris", "2024-03-15", "930", "--format", "json"}));
    QCOMPARE(e, (QJsonObject {{"date", "2024-03-15"}, {"time", 930}, {"mjdatum", 60384.5}, {"B0", -7.15},
                              {"P", -24.56}, {"L0", 327.81}, {"rotation", 2282}}));

    const Beh text = spust({"monthly", srs_.path()});
    const QJsonObject m = json(spust({"monthly", srs_.path(), "--format", "json"}));
    QCOMPARE(m.value("smoothed").toBool(), false);
    QCOMPARE(m.value("hemisphere").toString(), QStringLiteral("total"));
    const QJsonArray mesice = m.value("months").toArray();
    // The text form starts with one heading line, hence the minus one. radkyCsv serves here as a
    // plain line splitter.
    QCOMPARE(mesice.size(), radkyCsv(text.out).size() - 1);
    const QJsonObject leden = mesice.first().toObject();
    QCOMPARE(leden.value("month").toString(), QStringLiteral("1996-01"));
    // The text's first month: 2.00 groups, 49.00 spots, R 69.00.
    QVERIFY2(text.out.split(u'\n')[1].simplified().startsWith("01.1996 2.00 49.00 69.00"), qPrintable(text.out));
    // The three values also fit the relative sunspot number, ten times the groups plus the spots:
    // 10 * 2 + 49 = 69.
    QCOMPARE(leden.value("g").toDouble(), 2.0);
    QCOMPARE(leden.value("f").toDouble(), 49.0);
    QCOMPARE(leden.value("r").toDouble(), 69.0);
    // isNull is true for an explicit null but false for a missing key, so the field must be
    // present even in a month without data.
    QVERIFY(mesice[1].toObject().value("g").isNull());  // February 1996 has no record

    // The year limits the ranking to 1996, and the first object must be the largest group of that
    // year, complete with all its fields.
    const QJsonArray velke = json(spust({"stats", srs_.path(), "largest", "1996", "--format", "json"})).value("groups").toArray();
    QCOMPARE(velke.first().toObject(), (QJsonObject {{"rank", 1}, {"date", "1996-01-05"}, {"rotation", 1904}, {"group", 1},
                                                     {"type", "Dsi"}, {"area", 391}, {"area_earths", 4.66}}));
    const QJsonObject typy = json(spust({"stats", srs_.path(), "types", "--format", "json"}));
    QCOMPARE(typy.value("years").toArray().first().toInt(), 1996);
    QCOMPARE(typy.value("types").toArray().first().toObject().value("type").toString(), QStringLiteral("Axx"));
    QCOMPARE(json(spust({"stats", srs_.path(), "spotless", "--format", "json"})).value("days").toArray(),
             (QJsonArray {QJsonObject {{"date", "1996-04-29"}}}));
}

// Feeds the same faulty directory to check in all three formats. The JSON list of problems then
// serves as the reference for both the text and the CSV, so no wording is repeated here apart from
// the date-order message at the end.
void TestSkripty::checkJsonAndCsv()
{
    QTemporaryDir dir;
    // The later date comes first, which makes the second record the one out of order; records are
    // numbered from 1 in the messages.
    QVERIFY(zkouska::zapis(dir.filePath("datax.dat"), {zkouska::zaznam("02.03.2024"), zkouska::zaznam("01.03.2024")}));
    const Beh text = spust({"check", dir.path()});
    const Beh j = spust({"check", dir.path(), "--format", "json"});
    const Beh c = spust({"check", dir.path(), "--format", "csv"});
    // Finding problems gives status 1 whatever the format, so a script can test the status without
    // reading the output.
    QCOMPARE(j.konec, 1);
    QCOMPARE(c.konec, 1);
    const QJsonArray problemy = json(j).value("problems").toArray();
    QVERIFY(!problemy.isEmpty());
    QCOMPARE(json(j).value("records").toInt(), 2);
    QVERIFY2(text.out.endsWith(QStringLiteral("%1 problems in 2 records\n").arg(problemy.size())), qPrintable(text.out));
    const QStringList radky = radkyCsv(c.out);
    QCOMPARE(radky.first(), QStringLiteral("record,text"));
    QCOMPARE(radky.size(), problemy.size() + 1);
    for (qsizetype i = 0; i < problemy.size(); ++i) {
        const QJsonObject p = problemy[i].toObject();
        QVERIFY(text.out.contains(QStringLiteral("problem: ") + p.value("text").toString() + u'\n'));
        const QString t = p.value("text").toString();
        // Rebuilds the CSV quoting: a text with a comma or a quote is wrapped in quotes and its
        // own quotes are doubled, so a "b", c becomes "a ""b"", c". Other texts stay bare. The
        // copy QString(t) is needed because replace changes the string it is called on.
        const QString bunka = t.contains(u',') || t.contains(u'"') ? u'"' + QString(t).replace(u'"', QStringLiteral("\"\"")) + u'"' : t;
        QCOMPARE(radky[i + 1], QString::number(p.value("record").toInt()) + u',' + bunka);
    }
    QVERIFY(text.out.contains("record 2 (01.03.2024) is out of date order"));
}

// klic is the JSON key that holds the array of rows, and hlavicka the exact first CSV line, whose
// column names are also the field names looked up in the JSON objects.
void TestSkripty::tablesAsCsv_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("klic");
    QTest::addColumn<QString>("hlavicka");
    QTest::newRow("monthly") << QStringList {"monthly"} << "months" << "month,g,f,r,Cv,SN,RB,plo,pol,gc,fc,rc,F,p,O,Q";
    QTest::newRow("monthly north") << QStringList {"monthly", "--hemisphere", "north"} << "months"
                                   << "month,g,f,r,Cv,SN,RB,plo,pol,gc,fc,rc,F,p,O,Q";
    QTest::newRow("largest") << QStringList {"stats", "largest", "2000"} << "groups" << "rank,date,rotation,group,type,area,area_earths";
    QTest::newRow("spotless") << QStringList {"stats", "spotless"} << "days" << "date";
}

// CSV has the JSON's fields as columns and one line per object.
void TestSkripty::tablesAsCsv()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, klic);
    QFETCH(QString, hlavicka);
    QStringList a = argumenty;
    // Puts the directory straight after the command, where the tool expects it: stats largest 2000
    // becomes stats DIR largest 2000.
    a.insert(1, srs_.path());
    const Beh c = spust(a + QStringList {"--format", "csv"});
    const Beh j = spust(a + QStringList {"--format", "json"});
    QCOMPARE(c.konec, 0);
    const QStringList radky = radkyCsv(c.out);
    QCOMPARE(radky.first(), hlavicka);
    const QJsonArray objekty = json(j).value(klic).toArray();
    QCOMPARE(radky.size(), objekty.size() + 1);
    const QStringList pole = hlavicka.split(u',');
    // A bare split on commas works while no cell of the first data row is quoted; a new table
    // whose first row holds a comma inside a cell would shift the columns. The table must also
    // have at least one data row.
    const QStringList prvni = radky[1].split(u',');
    for (qsizetype i = 0; i < pole.size(); ++i) {
        const QJsonValue h = objekty.first().toObject().value(pole[i]);
        // A JSON null must be an empty cell and a string must match exactly. Numbers are compared
        // by value, so a cell 2.00 equals a JSON 2.
        QVERIFY2(h.isNull() ? prvni[i].isEmpty() : h.isString() ? h.toString() == prvni[i] : h.toDouble() == prvni[i].toDouble(),
                 qPrintable(pole[i] + u' ' + prvni[i]));
    }
}

// Each row gives the same command twice, once with a dotted date and once with an ISO date. Where
// a file is written, soubor is its path below the directory.
void TestSkripty::isoDatesAsDotted_data()
{
    QTest::addColumn<QStringList>("tecky");
    QTest::addColumn<QStringList>("iso");
    QTest::addColumn<QString>("soubor");  // the file both write, empty for stdout
    QTest::newRow("ephemeris") << QStringList {"ephemeris", "23.12.2026", "705"} << QStringList {"ephemeris", "2026-12-23", "705"} << "";
    // The first number is the day: 1.2.2000 is 1 February, which the ISO form writes as
    // 2000-02-01.
    QTest::newRow("ephemeris, one-digit day") << QStringList {"ephemeris", "1.2.2000"} << QStringList {"ephemeris", "2000-02-01"} << "";
    QTest::newRow("render") << QStringList {"render", "DIR", "05.01.1996", "--out", "DIR/den.png"}
                            << QStringList {"render", "DIR", "1996-01-05", "--out", "DIR/den.png"} << "den.png";
    QTest::newRow("report own") << QStringList {"report", "own", "DIR", "1.1996"} << QStringList {"report", "own", "DIR", "1996-01"}
                                << "Vlastni/VL-01_1996.Txt";
    QTest::newRow("csv") << QStringList {"csv", "DIR", "01.1996", "--station", "123"}
                         << QStringList {"csv", "DIR", "1996-01", "--station", "123"} << "CSVsoubory/Rok1996/199601_123a.csv";
}

// Runs the dotted form, keeps its bytes, and requires the same bytes from the ISO form. This works
// for stdout and for files alike, so the expected content need not be stored anywhere.
void TestSkripty::isoDatesAsDotted()
{
    QFETCH(QStringList, tecky);
    QFETCH(QStringList, iso);
    QFETCH(QString, soubor);
    tecky.replaceInStrings("DIR", srs_.path());
    iso.replaceInStrings("DIR", srs_.path());
    const Beh b1 = spust(tecky);
    QCOMPARE(b1.konec, 0);
    const QByteArray prvni = soubor.isEmpty() ? b1.out.toUtf8() : zkouska::obsah(srs_.filePath(soubor));
    // Without this check two empty results would compare as equal.
    QVERIFY2(!prvni.isEmpty(), qPrintable(b1.err));
    // The first file has to go, or its leftover would pass for the output of the second run.
    if (!soubor.isEmpty())
        QVERIFY(QFile::remove(srs_.filePath(soubor)));
    const Beh b2 = spust(iso);
    QCOMPARE(b2.konec, 0);
    QCOMPARE(soubor.isEmpty() ? b2.out.toUtf8() : zkouska::obsah(srs_.filePath(soubor)), prvni);
}

// stav is the complete stderr text, with DIR standing for the directory there too, so any
// additional status line breaks the comparison.
void TestSkripty::statusOnStderr_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("stav");
    QTest::newRow("ascii") << QStringList {"ascii", "DIR"} << "SoubASCI.dat" << "written: DIR/SoubASCI.dat\n";
    QTest::newRow("render") << QStringList {"render", "DIR", "1996-01-05", "--out", "DIR/den.jpg"} << "den.jpg"
                            << "written: DIR/den.jpg\n";
    // The test directory holds nothing but a copy of datax.dat, so the description file is absent
    // and the note comes before the status line.
    QTest::newRow("report cv") << QStringList {"report", "cv", "DIR", "1996-01"} << "CVdata/CV-01_1996.Txt"
                               << "note: no Popis.txt in DIR; the report is written without the station description\n"
                                  "written: DIR/CVdata/CV-01_1996.Txt\n";
    // The imported days end in 2015, so this also shows that a year without records still yields a
    // table.
    QTest::newRow("table") << QStringList {"table", "DIR", "2024", "--out", "DIR/t.png"} << "t.png" << "written: DIR/t.png\n";
}

// Status lines go to stderr and stdout stays empty; -q before or after the command leaves
// the status out but the file is written all the same. Warnings stay.
void TestSkripty::statusOnStderr()
{
    // The first run sets the reference: its stderr must match stav and its file is kept as bytes.
    // Both quiet runs must then produce the same bytes again.
    QFETCH(QStringList, argumenty);
    QFETCH(QString, soubor);
    QFETCH(QString, stav);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(srs_.filePath("datax.dat"), dir.filePath("datax.dat")));
    argumenty.replaceInStrings("DIR", dir.path());
    stav.replace("DIR", dir.path());
    const Beh b = spust(argumenty);
    QCOMPARE(b.konec, 0);
    QCOMPARE(b.out, QString());
    QCOMPARE(b.err, stav);
    const QByteArray zapsany = zkouska::obsah(dir.filePath(soubor));
    QVERIFY(!zapsany.isEmpty());
    // Covers the short switch before the command and the long one after all the other arguments.
    for (const QStringList &tichy : {QStringList {"-q"} + argumenty, argumenty + QStringList {"--quiet"}}) {
        // Removed before each quiet run, so that finding the file afterwards proves that this run
        // wrote it.
        QVERIFY(QFile::remove(dir.filePath(soubor)));
        const Beh q = spust(tichy);
        QCOMPARE(q.konec, 0);
        QCOMPARE(q.out, QString());
        // For report cv the first line of stav is the note, which -q must keep, while the
        // "written:" line goes. The other rows have status lines alone, so their stderr must be
        // empty.
        QCOMPARE(q.err, stav.startsWith("note:") ? stav.section(u'\n', 0, 0) + u'\n' : QString());
        QCOMPARE(zkouska::obsah(dir.filePath(soubor)), zapsany);
    }
}

// chyba is compared as the start of stderr, after the program name. A row that ends in a newline
// fixes the whole first line; one without it, such as the graph kind, leaves the rest of the
// message open.
void TestSkripty::badArgumentNamed_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("width below") << QStringList {"render", "DIR", "1996-01-05", "--out", "x.png", "--width", "50"}
                                 << "render: --width: 50 is below 100\n";
    QTest::newRow("quality not a number") << QStringList {"render", "DIR", "1996-01-05", "--out", "x.png", "--quality", "best"}
                                          << "render: --quality: \"best\" is not a whole number\n";
    QTest::newRow("ISO day 30 February") << QStringList {"render", "DIR", "2024-02-30", "--out", "x.png"}
                                         << "render: DATE: \"2024-02-30\" is not a date dd.mm.yyyy or yyyy-mm-dd\n";
    QTest::newRow("output of text") << QStringList {"render", "DIR", "1996-01-05", "--out", "x.txt"}
                                    << "render: --out: x.txt is not a file .png, .bmp, .jpg, .jpeg or .pdf\n";
    QTest::newRow("map rotation 0") << QStringList {"map", "DIR", "0", "--out", "m.png"} << "map: ROTATION: 0 is below 1\n";
    QTest::newRow("graph height") << QStringList {"graph", "DIR", "g", "--out", "g.png", "--height", "9000"}
                                  << "graph: --height: 9000 is above 8000\n";
    QTest::newRow("graph kind") << QStringList {"graph", "DIR", "x", "--out", "g.png"} << "graph: KIND: \"x\" is not g, f, r";
    QTest::newRow("butterfly zoom") << QStringList {"butterfly", "DIR", "--out", "b.png", "--zoom", "3"}
                                    << "butterfly: --zoom: \"3\" is not 1, 2, 4, 8 or 16\n";
    QTest::newRow("table page") << QStringList {"table", "DIR", "2024", "--months", "2", "--out", "t.png"}
                                << "table: --months: \"2\" is not 1, 5 or 9\n";
    QTest::newRow("month 13") << QStringList {"report", "own", "DIR", "2001-13"}
                              << "report: MONTH: \"2001-13\" is not a month mm.yyyy or yyyy-mm\n";
    QTest::newRow("report kind") << QStringList {"report", "csv", "DIR", "03.2001"} << "report: KIND: \"csv\" is not own, sidc or cv\n";
    QTest::newRow("hemisphere") << QStringList {"monthly", "DIR", "--hemisphere", "east"}
                                << "monthly: --hemisphere: \"east\" is not total, north or south\n";
    QTest::newRow("format") << QStringList {"check", "DIR", "--format", "yaml"} << "check: --format: \"yaml\" is not text, json or csv\n";
    QTest::newRow("info has no csv") << QStringList {"info", "DIR", "--format", "csv"} << "info: --format: \"csv\" is not text or json\n";
    // This kind of stats makes a file and not a table on stdout, so the format option is refused
    // although json is a valid value elsewhere.
    QTest::newRow("a file, not a table") << QStringList {"stats", "DIR", "asymmetry", "--format", "json"}
                                         << "stats: --format: asymmetry writes a file";
    QTest::newRow("largest without year") << QStringList {"stats", "DIR", "largest"} << "stats: YEAR: missing";
    // 1275 would be 12 hours and 75 minutes: a valid number, but not a valid time.
    QTest::newRow("time") << QStringList {"ephemeris", "2024-01-01", "1275"} << "ephemeris: TIME: 1275 is not a time hhmm\n";
    QTest::newRow("argument count") << QStringList {"stats", "DIR"}
                                    << "stats: wrong number of arguments (1 given)\nUsage: helvarek-export stats [options] DIR KIND [YEAR]; see --help\n";
    QTest::newRow("precision") << QStringList {"ephemeris", "2024-01-01", "--precision", "18"}
                               << "ephemeris: --precision: 18 is above 17\n";
}

// The first line names the argument and what is wrong with it; nothing is written.
void TestSkripty::badArgumentNamed()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, chyba);
    argumenty.replaceInStrings("DIR", srs_.path());
    // Taken for each row just before the run, because earlier tests may have left files here. The
    // same listing afterwards must be equal.
    const QStringList pred = QDir(srs_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const Beh b = spust(argumenty);
    QCOMPARE(b.konec, 2);
    QVERIFY2(b.err.startsWith(QStringLiteral("helvarek-export ") + chyba), qPrintable(b.err));
    // The usage line has to follow the message, and it ends with this pointer to the help.
    QVERIFY2(b.err.contains("; see --help\n"), qPrintable(b.err));
    QCOMPARE(b.out, QString());
    QCOMPARE(QDir(srs_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), pred);
}

// Imports first a file that does not exist and then a real one into the same new path, so the
// second part also shows that the failed attempt does not stand in the way.
void TestSkripty::importSrsCreatesTheDirectory()
{
    QTemporaryDir dir;
    // Neither stanice nor slunce exists yet, so the tool has to create both levels.
    const QString novy = dir.filePath("stanice/slunce");
    const Beh spatny = spust({"import-srs", novy, dir.filePath("nic.txt")});
    QCOMPARE(spatny.konec, 2);
    QVERIFY2(spatny.err.contains("File " + dir.filePath("nic.txt") + " does not exist."), qPrintable(spatny.err));
    QVERIFY(!QFileInfo::exists(novy));  // a failed import leaves no directory behind

    const Beh b = spust({"import-srs", novy, zkouska::souborSrs("20150906SRS.txt")});
    QCOMPARE(b.konec, 0);
    // The record is dated one day before the date in the file name: 20150906SRS.txt is stored as
    // 05.09.2015. The line for each file is data and goes to stdout, while the created directory
    // and the totals are status on stderr.
    QCOMPARE(b.out, QStringLiteral("05.09.2015 20150906SRS.txt: stored (2 groups, 4 spots)\n"));
    QCOMPARE(b.err, QStringLiteral("created: %1\n1 stored, 0 replaced, 0 skipped; datax.dat saved\n").arg(novy));
    QCOMPARE(json(spust({"info", novy, "--format", "json"})).value("records").toInt(), 1);
}

namespace {

// The rows of the exit-status table as --help prints them: code -> text, wrapped lines joined.
QMap<int, QString> kodyNapovedy(const QString &napoveda)
{
    QMap<int, QString> k;
    int posledni = -1;
    // Takes everything after the heading. If the heading is missing the map stays empty, and the
    // caller's check of the keys fails.
    for (const QString &r : napoveda.section(QStringLiteral("Exit status:\n"), 1).split(u'\n')) {
        static const QRegularExpression radek(QStringLiteral("^  ([0-9])  (.*)$"));
        // A new entry is two spaces, one digit, two spaces and the text. A line with at least five
        // leading spaces continues the entry before it, joined by one space: "  1  kept" and "
        // it" give 1 -> "kept it". posledni stays -1 until a first code is seen, so earlier
        // indented lines are ignored.
        if (const auto m = radek.match(r); m.hasMatch())
            k[posledni = m.captured(1).toInt()] = m.captured(2);
        else if (r.startsWith(QStringLiteral("     ")) && posledni >= 0)
            k[posledni] += u' ' + r.trimmed();
    }
    return k;
}

} // namespace

// The README's companion section gives the table of --help (from which the manual page is made).
void TestSkripty::exitCodesOneTable()
{
    const QMap<int, QString> napoveda = kodyNapovedy(spust({"--help"}).out);
    // QMap returns its keys sorted, so this fixes the set of codes whatever order the help prints
    // them in.
    QCOMPARE(napoveda.keys(), (QList<int> {0, 1, 2}));
    QVERIFY(napoveda[1].contains("report sidc kept an existing report"));
    QMap<int, QString> readme;
    // Matches any README table row whose first cell is a single digit, so a second table of that
    // shape would add entries or overwrite these. Each description has to stay on one line of the
    // README.
    static const QRegularExpression radek(QStringLiteral("^\\| ([0-9]) \\| (.*) \\|$"));
    for (const QString &r : QString::fromUtf8(zkouska::obsah(qEnvironmentVariable("HELVAREK_README"))).split(u'\n'))
        if (const auto m = radek.match(r); m.hasMatch())
            readme[m.captured(1).toInt()] = m.captured(2).remove(u'`');
    QCOMPARE(readme, napoveda);
}

// poskozeni names the damage that the test sets up before the run. slozka, odkaz and datum spoil
// datax.dat itself; the three others keep a good copy and put an obstacle where the output should
// go. zprava is the part of stderr to look for.
void TestSkripty::damagedFilesInEnglish_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("poskozeni");
    QTest::addColumn<QString>("zprava");
    const QString neniSoubor = QStringLiteral("Entry DIR/datax.dat is not a regular file");
    const QString odkazNaNic = QStringLiteral("Entry DIR/datax.dat is a link to DIR/chybi.dat, which does not exist");
    // Three commands with two kinds of damage make six rows, so that commands which read the same
    // file must give the same message.
    for (const char *prikaz : {"info", "check", "ascii"}) {
        QTest::addRow("%s, folder named datax.dat", prikaz) << QStringList {prikaz, "DIR"} << "slozka" << neniSoubor;
        QTest::addRow("%s, datax.dat a dangling link", prikaz) << QStringList {prikaz, "DIR"} << "odkaz" << odkazNaNic;
    }
    QTest::newRow("render, --out a link") << QStringList {"render", "DIR", "1996-01-05", "--out", "DIR/den.jpg"} << "vystup odkaz"
                                          << "File DIR/den.jpg was not saved: it is a link to DIR/chybi.dat (the target does not exist)";
    QTest::newRow("table, --out a folder") << QStringList {"table", "DIR", "2024", "--out", "DIR/t.png"} << "vystup slozka"
                                           << "File DIR/t.png was not saved, its previous content is unchanged: a folder stands";
    QTest::newRow("ascii, SoubASCI.dat a link") << QStringList {"ascii", "DIR"} << "ascii odkaz"
                                                << "File DIR/SoubASCI.dat was not saved: it is a link to DIR/chybi.dat";
    QTest::newRow("ascii, unreadable date") << QStringList {"ascii", "DIR"} << "datum"
                                            << "Record 2 has an unreadable date \"xx.03.2024\", the file was not saved.";
}

// The companion's messages on damaged inputs and refused outputs come from the readers, the
// writer and the store it shares with the desktop: in English, naming the file, without a
// Czech word, and with nothing written.
void TestSkripty::damagedFilesInEnglish()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QString, poskozeni);
    QFETCH(QString, zprava);
    QTemporaryDir dir;
    const QString datax = dir.filePath("datax.dat");
    const QString chybi = dir.filePath("chybi.dat");
    // Exactly one branch provides datax.dat. Its last case, the copy, also serves the rows whose
    // damage is to the output and is set up below.
    if (poskozeni == QLatin1String("slozka"))
        QVERIFY(QDir(dir.path()).mkdir("datax.dat"));
    else if (poskozeni == QLatin1String("odkaz"))
        QVERIFY(QFile::link(chybi, datax));
    else if (poskozeni == QLatin1String("datum"))
        QVERIFY(zkouska::zapis(datax, {zkouska::zaznam("02.03.2024"), zkouska::zaznam("xx.03.2024")}));
    else
        QVERIFY(QFile::copy(srs_.filePath("datax.dat"), datax));
    if (poskozeni == QLatin1String("vystup odkaz"))
        QVERIFY(QFile::link(chybi, dir.filePath("den.jpg")));
    if (poskozeni == QLatin1String("ascii odkaz"))
        QVERIFY(QFile::link(chybi, dir.filePath("SoubASCI.dat")));
    if (poskozeni == QLatin1String("vystup slozka"))
        QVERIFY(QDir(dir.path()).mkdir("t.png"));
    argumenty.replaceInStrings("DIR", dir.path());
    zprava.replace("DIR", dir.path());
    // System is needed because Qt leaves links with a missing target out of the listing without
    // it, and Hidden brings in dot files, so a temporary file left behind would show as well.
    const QStringList predtim = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    const Beh b = spust(argumenty);
    // Unreadable input is status 2 for check too; its status 1 means that the records were read
    // and problems were found in them.
    QCOMPARE(b.konec, 2);
    QVERIFY2(b.err.contains(zprava), qPrintable(b.err));
    // Recognises Czech by its accented letters. The messages contain the directory, so the
    // temporary path has to be free of such letters as well.
    static const QRegularExpression cesky(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
    QVERIFY2(!b.err.contains(cesky) && !b.out.contains(cesky), qPrintable(b.err));
    QVERIFY(!b.err.contains("written"));
    // The same names must remain, which also means that chybi.dat was not created by writing
    // through a link.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden), predtim);
}

QTEST_GUILESS_MAIN(TestSkripty)
#include "tst_skripty.moc"
