/*
 * Checks the two text exports, one line per spot group and one line per record for faculae, down
 * to the exact bytes. The line tests call the formatting functions directly with a simplified Sun,
 * so the expected numbers can be worked out by hand. The file tests write records as datax.dat,
 * load them into a store and export from it, covering success, an unreadable date and a blocked
 * target. Each test row works in its own temporary directory.
 */
#include "main/exporty.h"

#include <QtTest>

using namespace app;

namespace {

// A vertex or an auxiliary spot as (degrees, millimetres).
using Poloha = QPoint;

// x is the angle in whole degrees and y the distance in whole millimetres, whereas uhel and vzd of
// a group count tenths. So {90, 26} is the same place as uhel 900 with vzd 260, and both give
// longitude 088 in the tables below.
quint16 zabal(Poloha p)
{
    return data::zakodujVrchol(p.x(), p.y());
}

// The Sun with its axis upright and the disk centre on the equator: uhel 0 is north,
// uhel 900 west of the central meridian, and a position's latitude and longitude follow
// from the geometry alone.
astro::DenZaznamu rovnyDen(double L0)
{
    // Only L0 is set; the other values keep their defaults, on which the simple geometry rests.
    astro::Efemeridy e;
    e.L0 = L0;
    return {QDate(2024, 3, 15), e};
}

// One group as written in a test table. The rows fill it by position, so the order of the fields
// matters.
struct Skupina {
    const char *typ;
    int uhel;
    int vzd;
    int plocha;
    int malych;
    int cislorot;
    Poloha pomocna1;
    int plocha1;
};

// The numbers are narrowed to 16 bits without a check, so table values must lie between 0 and
// 65535.
void nastav(data::TSkupina &s, const Skupina &g)
{
    s.typ.setBytes(g.typ);
    s.uhel = quint16(g.uhel);
    s.vzd = quint16(g.vzd);
    s.plocha = quint16(g.plocha);
    s.malych = quint16(g.malych);
    s.cislorot = quint16(g.cislorot);
    s.pomocna1 = zabal(g.pomocna1);
    s.plocha1 = quint16(g.plocha1);
}

data::TZaznam zaznam(const char *datum, quint16 cas)
{
    // The braces zero the whole record, so anything a test does not set, such as the counts of
    // groups and faculae, is 0.
    data::TZaznam z {};
    z.datum.setBytes(datum);
    z.pozorovatel.setBytes("A");
    z.cas = cas;
    return z;
}

// Fields and vertices of a record are numbered from 1, the lists from 0, hence the shifted
// indexes. An empty inner list still counts as a field but writes no vertex.
void pridejFakule(data::TZaznam &z, const QList<QList<Poloha>> &pole)
{
    z.pocfakuli = int(pole.size());
    for (int j = 1; j <= pole.size(); ++j)
        for (int i = 1; i <= pole[j - 1].size(); ++i)
            z.fakule(j).vrchol(i) = zabal(pole[j - 1][i - 1]);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray obsah(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void zapis(const QString &cesta, const QByteArray &bajty)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bajty), bajty.size());
}

// The two text exports, for the tests that treat them alike.
struct TextovyExport {
    data::Status (*uloz)(const data::RecordStore &);
    QString (*cesta)(const QString &adresar);
};
const TextovyExport ascii {ulozAscii, cestaAscii};
const TextovyExport exportFakuli {ulozPolohyFakuli, cestaPolohFakuli};

} // namespace

// Lets a test table carry pointers to the two export descriptions. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(const TextovyExport *)

class TestExporty : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void asciiLine_data();
    void asciiLine();
    void facularLine_data();
    void facularLine();
    void wholeFiles();
    void unreadableDateEndsExportAndKeepsOldFile_data();
    void unreadableDateEndsExportAndKeepsOldFile();
    void unwritableTargetGivesSystemMessage_data();
    void unwritableTargetGivesSystemMessage();
    void messagesNameTheTarget();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString cesta(const QString &n) const { return dir_->path() + u'/' + n; }
    // Writes the records as datax.dat and loads them as the program does.
    void nactiStore(data::RecordStore &store, const std::vector<data::TZaznam> &zaznamy);
};

void TestExporty::init()
{
    // Runs before every test row; replacing the pointer deletes the previous directory with its
    // files.
    dir_ = std::make_unique<QTemporaryDir>();
}

void TestExporty::nactiStore(data::RecordStore &store, const std::vector<data::TZaznam> &zaznamy)
{
    // The records go out just as they lie in memory, so a TZaznam must take exactly
    // velikostZaznamu bytes.
    zapis(cesta("datax.dat"), QByteArray(reinterpret_cast<const char *>(zaznamy.data()),
                                         qsizetype(zaznamy.size()) * data::velikostZaznamu));
    const data::ZpravaNacteni n = store.nacti(dir_->path(), QDate(2024, 4, 1));
    QVERIFY(n.status.ok);
    // Loading must keep every record, including the one dated 31.02.2024 that a later test needs;
    // that date is to fail only in the export.
    QCOMPARE(store.pocetZaznamu(), int(zaznamy.size()));
}

void TestExporty::asciiLine_data()
{
    QTest::addColumn<Skupina>("skupina");
    QTest::addColumn<int>("cas");
    QTest::addColumn<QString>("radek");

    // On the upright Sun with L0 100, a group on the central meridian has L 100 and
    // vzd 118 puts it 5.4° from the equator.
    const QString bez = QString(13, u' ');
    // The auxiliary spot at 26 mm lies asin(26 / 125) = 12° from the meridian, so its longitude is
    // 100 - 12 = 088. The group's area adds 7.5 for each small spot: 12 + 2 * 7.5 = 27. The
    // auxiliary area 3 has its own column.
    QTest::newRow("Bxo with auxiliary spot")
        << Skupina {"Bxo", 1800, 118, 12, 2, 7, {90, 26}, 3} << 930
        << "15.03.2024 09 30 07 Bxo 100 -05 0027 088  00 0003";
    QTest::newRow("north 5.4") << Skupina {"Axx", 0, 118, 40, 0, 12, {}, 0} << 930
                               << "15.03.2024 09 30 12 Axx 100  05 0040 " + bez;
    // vzd 6 is 0.6 mm, about 0.3° south. It rounds to 0 but keeps its minus sign. Three small
    // spots add 22.5, written as 23.
    QTest::newRow("south by less than half a degree")
        << Skupina {"Axx", 1800, 6, 0, 3, 1, {}, 0} << 930 << "15.03.2024 09 30 01 Axx 100 -00 0023 " + bez;
    // Position (0, 0) stands for no auxiliary spot, so the columns stay blank although plocha1 is
    // 9.
    QTest::newRow("Bxo without auxiliary spot") << Skupina {"Bxo", 0, 0, 5, 0, 3, {}, 9} << 930
                                                << "15.03.2024 09 30 03 Bxo 100  00 0005 " + bez;
    QTest::newRow("auxiliary spot only for upper-case B")
        << Skupina {"bxo", 0, 0, 5, 0, 3, {90, 26}, 9} << 930 << "15.03.2024 09 30 03 bxo 100  00 0005 " + bez;
    QTest::newRow("auxiliary spot only for B types")
        << Skupina {"Cso", 0, 0, 5, 0, 3, {90, 26}, 9} << 930 << "15.03.2024 09 30 03 Cso 100  00 0005 " + bez;
    // 127 mm exceeds the disk radius of 125 mm, so there is no latitude or longitude to write, yet
    // the area still appears.
    QTest::newRow("auxiliary spot beyond the limb")
        << Skupina {"Bxi", 0, 0, 5, 0, 3, {90, 127}, 9} << 930 << "15.03.2024 09 30 03 Bxi 100  00 0005 NAN NAN 0009";
    // Three asterisks take the place of an empty type and keep the columns aligned.
    QTest::newRow("empty type") << Skupina {"", 900, 260, 5, 0, 44, {}, 0} << 2359
                                << "15.03.2024 23 59 44 *** 088  00 0005 " + bez;
    // The time is merely split into hundreds and remainder, so 1260 gives 12 60.
    QTest::newRow("time as stored") << Skupina {"Axx", 0, 0, 5, 0, 3, {}, 0} << 1260
                                    << "15.03.2024 12 60 03 Axx 100  00 0005 " + bez;
}

void TestExporty::asciiLine()
{
    QFETCH(Skupina, skupina);
    QFETCH(int, cas);
    QFETCH(QString, radek);
    data::TZaznam z = zaznam("15.03.2024", quint16(cas));
    z.pocskupin = 1;
    nastav(z.skupiny(1), skupina);
    QCOMPARE(radekAscii(z, 1, rovnyDen(100)), radek);
}

void TestExporty::facularLine_data()
{
    QTest::addColumn<double>("L0");
    QTest::addColumn<QList<QList<Poloha>>>("pole");
    QTest::addColumn<QString>("radek");

    // On the upright Sun with L0 10: (90°, 26 mm) lies at L 358, (90°, 17 mm) at L 2,
    // (270°, 17 mm) at L 18, (0°, n mm) on the central meridian at latitude asin(n / 125).
    const QString zacatek = QStringLiteral("15.03.2024;09 30;");
    // Longitudes are unwrapped around l0 before averaging: 358 becomes -2, and its mean with 2 is
    // 0. A plain mean would give 180, on the far side of the Sun.
    QTest::newRow("358 and 2 around l0 10") << 10.0 << QList<QList<Poloha>> {{{90, 26}, {90, 17}}}
                                            << zacatek + "000;00;";
    // Fields are written by falling unwrapped longitude, and the unwrapped value itself is
    // printed, so 358 appears as -002.
    QTest::newRow("decreasing longitude") << 10.0 << QList<QList<Poloha>> {{{270, 17}}, {{90, 17}}, {{90, 26}}}
                                          << zacatek + "018;00;002;00;-002;00;";
    // The fields at 40, 20 and 60 mm have latitudes 18.7°, 9.2° and 28.7°. With equal longitudes
    // they come out as fields 3, 2, 1, with the decimals cut off.
    QTest::newRow("equal longitudes, higher number first")
        << 10.0 << QList<QList<Poloha>> {{{0, 40}}, {{0, 20}}, {{0, 60}}} << zacatek + "010;28;010;09;010;18;";
    // A field without vertices gets longitude -500, which places it behind every real one.
    QTest::newRow("field without vertices last") << 10.0 << QList<QList<Poloha>> {{}, {{90, 17}}, {}}
                                                 << zacatek + "002;00;-500;00;-500;00;";
    // The mean of -18.7° and -9.2° is about -13.9°, written as -13; rounding would give -14.
    QTest::newRow("latitude truncated toward zero") << 10.0 << QList<QList<Poloha>> {{{180, 40}, {180, 20}}}
                                                    << zacatek + "010;-13;";
    QTest::newRow("vertex beyond the limb left out") << 10.0 << QList<QList<Poloha>> {{{0, 127}, {0, 20}}}
                                                     << zacatek + "010;09;";
    // L 2 and 338 around l0 350 unwrap to 362 and 338.
    QTest::newRow("small longitudes lifted near l0 350") << 350.0 << QList<QList<Poloha>> {{{270, 26}, {90, 26}}}
                                                         << zacatek + "350;00;";
    QTest::newRow("no faculae") << 10.0 << QList<QList<Poloha>> {} << zacatek;
}

void TestExporty::facularLine()
{
    QFETCH(double, L0);
    QFETCH(QList<QList<Poloha>>, pole);
    QFETCH(QString, radek);
    data::TZaznam z = zaznam("15.03.2024", 930);
    // The record's own l0 is set to match the day's L0, so both describe the same central
    // meridian.
    z.l0 = quint16(L0);
    pridejFakule(z, pole);
    QCOMPARE(radekPolohFakuli(z, rovnyDen(L0)), radek);
}

void TestExporty::wholeFiles()
{
    std::vector<data::TZaznam> zaznamy {zaznam("05.03.2024", 930), zaznam("15.03.2024", 930)};
    // This reference points into the vector, so no record may be added to it afterwards.
    data::TZaznam &z = zaznamy[1];
    z.l0 = 327;
    z.pocskupin = 3;
    nastav(z.skupiny(1), {"Bxo", 450, 600, 12, 2, 7, {45, 40}, 3});
    nastav(z.skupiny(2), {"Dkc", 2000, 300, 150, 5, 12, {}, 0});
    nastav(z.skupiny(3), {"Hsx", 3000, 900, 60, 0, 3, {}, 0});
    pridejFakule(z, {{{300, 50}, {310, 50}, {305, 60}}, {}, {{20, 30}, {25, 35}}});
    data::RecordStore store;
    nactiStore(store, zaznamy);

    QVERIFY(ulozAscii(store).ok);
    // The record of 05.03.2024 has no groups and leaves no line here, but the facular file below
    // still lists its date and time. The literal is split after \xE8 because the following a would
    // be read as another hexadecimal digit.
    QCOMPARE(obsah(cesta("SoubASCI.dat")),
             QByteArray("   Datum    \xE8" "as   \xE8 typ  l   b  ploch lv  bv plo.v\r\n"
                        "15.03.2024 09 30 07 Bxo 301  03 0027 310 -00 0003\r\n"
                        "15.03.2024 09 30 12 Dkc 338 -17 0188              \r\n"
                        "15.03.2024 09 30 03 Hsx 357  30 0060              \r\n"));
    QVERIFY(ulozPolohyFakuli(store).ok);
    // The second field is empty, so it moves behind the third. The heading always names four
    // pairs, while a line has one pair per field.
    QCOMPARE(obsah(cesta("CSVsoubory/Polohy fakuli.csv")),
             QByteArray("   Datum    \xE8" "as     l       b       l       b       l       b       l       b\r\n"
                        "05.03.2024;09 30;\r\n"
                        "15.03.2024;09 30;341;14;316;03;-500;00;\r\n"));
}

void TestExporty::unreadableDateEndsExportAndKeepsOldFile_data()
{
    QTest::addColumn<const TextovyExport *>("vystup");
    QTest::newRow("groups") << &ascii;
    QTest::newRow("faculae") << &exportFakuli;
}

void TestExporty::unreadableDateEndsExportAndKeepsOldFile()
{
    QFETCH(const TextovyExport *, vystup);
    data::RecordStore store;
    nactiStore(store, {zaznam("05.03.2024", 930), zaznam("31.02.2024", 930)});
    const QString soubor = vystup->cesta(dir_->path());
    // The facular export goes into a subfolder, which must exist before the old file can be placed
    // there.
    QVERIFY(QDir().mkpath(QFileInfo(soubor).path()));
    zapis(soubor, "old");

    const data::Status s = vystup->uloz(store);
    QVERIFY(!s.ok);
    QVERIFY2(s.zprava.contains(u"Záznam 2") && s.zprava.contains(u"31.02.2024"), qPrintable(s.zprava));
    // The first record is valid, so this also shows that a failure partway through leaves the old
    // content whole.
    QCOMPARE(obsah(soubor), QByteArray("old"));
}

void TestExporty::unwritableTargetGivesSystemMessage_data()
{
    QTest::addColumn<const TextovyExport *>("vystup");
    QTest::addColumn<QString>("prekazka");
    QTest::addColumn<bool>("jeAdresar");
    QTest::newRow("SoubASCI.dat is a folder") << &ascii << "SoubASCI.dat" << true;
    // A plain file with the folder's name prevents the folder from being created, so the export
    // fails before it reaches its own file.
    QTest::newRow("CSVsoubory is a file") << &exportFakuli << "CSVsoubory" << false;
    QTest::newRow("Polohy fakuli.csv is a folder") << &exportFakuli << "CSVsoubory/Polohy fakuli.csv" << true;
}

void TestExporty::unwritableTargetGivesSystemMessage()
{
    QFETCH(const TextovyExport *, vystup);
    QFETCH(QString, prekazka);
    QFETCH(bool, jeAdresar);
    data::RecordStore store;
    nactiStore(store, {zaznam("05.03.2024", 930)});
    if (jeAdresar)
        QVERIFY(QDir().mkpath(cesta(prekazka)));
    else
        zapis(cesta(prekazka), "x");

    const data::Status s = vystup->uloz(store);
    QVERIFY(!s.ok);
    // The message names the target and ends with the system's reason.
    QVERIFY2(s.zprava.contains(cesta(prekazka)) && !s.zprava.section(QStringLiteral(": "), -1).trimmed().isEmpty(),
             qPrintable(s.zprava));
    // The obstacle must still be what it was, neither removed nor replaced by the export.
    QCOMPARE(QFileInfo(cesta(prekazka)).isDir(), jeAdresar);
}

void TestExporty::messagesNameTheTarget()
{
    // Messages show paths with the system's own separators, so the expected text is converted the
    // same way. The group message names the file, the facular one only its folder.
    const QString adresar = QDir::toNativeSeparators(QStringLiteral("/data/helvarek"));
    QCOMPARE(zpravaAscii(QStringLiteral("/data/helvarek")),
             "Data skvrn budou uložena do souboru " + adresar + QDir::separator() + "SoubASCI.dat");
    QCOMPARE(zpravaPolohyFakuli(QStringLiteral("/data/helvarek")),
             "Pozice fakulí budou uloženy do adresáře " + adresar + QDir::separator() + "CSVsoubory");
}

// No windows are needed here, so the tests run with a QCoreApplication and no display.
QTEST_GUILESS_MAIN(TestExporty)
#include "tst_exporty.moc"
