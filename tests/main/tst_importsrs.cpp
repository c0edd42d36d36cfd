#include "../support/datovysoubor.h"
#include "../support/srs.h"

#include "astro/indexy.h"
#include "astro/prevody.h"
#include "astro/pruchod.h"
#include "main/importsrs.h"
#include "maps/mapa.h"
#include "main/startup.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace app;

namespace {

// An angle difference brought into −180..180.
double rozdilUhlu(double a, double b)
{
    return std::remainder(a - b, 360.0);
}

// A store loaded from dir with the method as the program's start sets it (heliographic when
// record 1 names none).
void nactiStore(data::RecordStore &s, const QString &dir)
{
    s.nacti(dir, QDate(2026, 12, 31));
    const data::Metoda m = data::metodaZPolomeru(s.zaznam(1).polomer);
    nastavMetodu(s, m.zvolena ? m.heliograficke : true, m.zvolena ? m.R : 125, false);
}

Import importuj(const QString &dir, const QStringList &soubory, VolbyImportu volby = {})
{
    data::RecordStore s;
    nactiStore(s, dir);
    return importujSrs(s, soubory, volby);
}

data::Srs srs(const QString &soubor)
{
    const data::CteniSrs c = data::nactiSrs(soubor);
    Q_ASSERT(c.srs);
    return *c.srs;
}

// The factor korekcePlochy multiplies a stored area with at vzd.
double faktorKorekce(int vzd)
{
    const double x = vzd / 1250.0 - 0.0001;
    return 0.5 / std::sqrt(1 - x * x);
}

} // namespace

class TestImportSrs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void positionsReadBack_data();
    void positionsReadBack();
    void areasGiveTheSrsArea();
    void midnight_data();
    void midnight();
    void regionNumbers_data();
    void regionNumbers();
    void dayRecords();
    void cislorotPerRotation();
    void importTwiceChangesNothing();
    void ownRecordIsNeverReplaced();
    void badFileStoresNothing();
    void dryRunAndSameDayTwice();
    void messageNamesTwentySkippedDays();
};

void TestImportSrs::positionsReadBack_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<bool>("heliograficke");
    QTest::addColumn<double>("R");
    for (const QString &s : zkouska::souboryFixturSrs()) {
        const QString n = QFileInfo(s).baseName();
        QTest::newRow(qPrintable(n + QStringLiteral(" heliographic"))) << s << true << 125.0;
        QTest::newRow(qPrintable(n + QStringLiteral(" polar R 100"))) << s << false << 100.0;
    }
}

// The stored uhel and vzd give back the SRS latitude and L0 plus the central-meridian
// distance through the program's own conversion.
void TestImportSrs::positionsReadBack()
{
    QFETCH(QString, soubor);
    QFETCH(bool, heliograficke);
    QFETCH(double, R);
    const data::Srs d = srs(soubor);
    const data::TZaznam z = zaznamSrs(d, heliograficke, R);
    const DenSrs den = denSrs(d);
    const astro::Efemeridy e = astro::efemeridy(den.den, den.cas);
    QCOMPARE(int(z.pocskupin), int(d.oblasti.size()));
    for (int k = 1; k <= z.pocskupin; ++k) {
        const data::OblastSrs &o = d.oblasti[size_t(k - 1)];
        const data::TSkupina &s = z.skupiny(k);
        const astro::Helio h = astro::polarnahelio(s.vzd, s.uhel, e);
        const QByteArray kde = QByteArray::number(o.cislo) + " at line " + QByteArray::number(o.radek) + ": b " +
                               QByteArray::number(h.bhel) + " L " + QByteArray::number(h.Lhel);
        QVERIFY2(s.uhel < 3600 && s.vzd <= 1250, kde.constData());
        QVERIFY2(std::abs(h.bhel - o.sirka) <= 0.5, kde.constData());
        if (std::abs(o.odMeridianu) > 90) {
            // On the limb at its latitude, read back on its own side of the central meridian.
            QVERIFY2(s.vzd >= 1240, kde.constData());
            QVERIFY2(h.lhel * o.odMeridianu > 0 && std::abs(h.lhel) > 85, kde.constData());
        } else {
            QVERIFY2(std::abs(rozdilUhlu(h.Lhel, e.L0 - o.odMeridianu)) <= 0.5, kde.constData());
        }
    }
}

// The program's corrected area gives back the SRS area within 1 millionth for every region
// that is not placed on the limb. (Near the limb one stored unit counts several millionths,
// 4.4 for 9166 at S12W82, so this holds for these files, not for every possible area.)
void TestImportSrs::areasGiveTheSrsArea()
{
    int naOkraji = 0;
    for (const QString &soubor : zkouska::souboryFixturSrs()) {
        const data::Srs d = srs(soubor);
        const data::TZaznam z = zaznamSrs(d, true, 125);
        for (int k = 1; k <= z.pocskupin; ++k) {
            const data::TSkupina &s = z.skupiny(k);
            const data::OblastSrs &o = d.oblasti[size_t(k - 1)];
            const int korigovana = astro::korekcePlochy(data::celkovaPlocha(s), s.vzd);
            const QByteArray kde = QFileInfo(soubor).fileName().toLatin1() + " region " + QByteArray::number(o.cislo) +
                                   ": " + QByteArray::number(korigovana) + " for " + QByteArray::number(o.plocha);
            if (std::abs(o.odMeridianu) > 90) {
                // One unit counts faktorKorekce(vzd) millionths there: the nearest the program can give.
                QVERIFY2(std::abs(korigovana - o.plocha) <= faktorKorekce(s.vzd) / 2 + 1, kde.constData());
                ++naOkraji;
                continue;
            }
            QVERIFY2(std::abs(korigovana - o.plocha) <= 1, kde.constData());
        }
    }
    QCOMPARE(naOkraji, 1);
}

void TestImportSrs::midnight_data()
{
    QTest::addColumn<QDate>("platny");
    QTest::addColumn<int>("cas");
    QTest::addColumn<QDate>("den");
    QTest::addColumn<int>("ulozenyCas");
    QTest::newRow("05/2400Z") << QDate(1996, 1, 5) << 2400 << QDate(1996, 1, 5) << 2400;
    QTest::newRow("06/0000Z is the 5th at 2400") << QDate(1996, 1, 6) << 0 << QDate(1996, 1, 5) << 2400;
    QTest::newRow("01/0000Z of a year") << QDate(2015, 1, 1) << 0 << QDate(2014, 12, 31) << 2400;
    QTest::newRow("12/1200Z") << QDate(1996, 5, 12) << 1200 << QDate(1996, 5, 12) << 1200;
}

// 00:00 UT is stored as 24:00 of the day before: never the 0 a stored record reads as
// unknown, and the same ephemeris as 00:00 of the next day.
void TestImportSrs::midnight()
{
    QFETCH(QDate, platny);
    QFETCH(int, cas);
    QFETCH(QDate, den);
    QFETCH(int, ulozenyCas);
    data::Srs s;
    s.platnyDen = platny;
    s.platnyCas = cas;
    const DenSrs d = denSrs(s);
    QCOMPARE(d.den, den);
    QCOMPARE(int(d.cas), ulozenyCas);
    const data::TZaznam z = zaznamSrs(s, true, 125);
    QCOMPARE(int(z.cas), ulozenyCas);
    QCOMPARE(z.datum.text(), data::textData(den));
    if (ulozenyCas == 2400) {
        const astro::Efemeridy a = astro::efemeridy(den, 2400);
        const astro::Efemeridy b = astro::efemeridy(den.addDays(1), 0);
        QCOMPARE(a.L0, b.L0);
        QCOMPARE(a.rotaceC, b.rotaceC);
    }
}

void TestImportSrs::regionNumbers_data()
{
    QTest::addColumn<int>("cislo");
    QTest::addColumn<QDate>("den");
    QTest::addColumn<int>("plne");
    QTest::newRow("1996") << 7938 << QDate(1996, 1, 5) << 7938;
    QTest::newRow("9999 the day before 0000") << 9999 << QDate(2002, 6, 13) << 9999;
    QTest::newRow("0000 is 10000") << 0 << QDate(2002, 6, 14) << 10000;
    QTest::newRow("0001 in June 2002") << 1 << QDate(2002, 6, 23) << 10001;
    QTest::newRow("9997 still on the disk") << 9997 << QDate(2002, 6, 23) << 9997;
    QTest::newRow("9999 returning in July 2002") << 9999 << QDate(2002, 7, 10) << 9999;
    QTest::newRow("2015") << 2409 << QDate(2015, 9, 5) << 12409;
    QTest::newRow("9990 in 2040") << 9990 << QDate(2040, 1, 1) << 19990;
}

void TestImportSrs::regionNumbers()
{
    QFETCH(int, cislo);
    QFETCH(QDate, den);
    QFETCH(int, plne);
    QCOMPARE(plneCisloOblasti(cislo, den), plne);
}

// The thirteen files into a directory without datax.dat: one record per day, groups with
// the day's regions, g and f equal to the region and spot counts, the heliographic method.
void TestImportSrs::dayRecords()
{
    QTemporaryDir dir;
    const QStringList soubory = zkouska::souboryFixturSrs();
    const Import i = importuj(dir.path(), soubory);
    QVERIFY(i.provedeno);
    QVERIFY2(i.chyby.isEmpty(), qPrintable(i.chyby.join(u'\n')));
    QCOMPARE(i.pocet(StavDne::Ulozen), 13);

    data::RecordStore s;
    s.nacti(dir.path(), QDate(2026, 12, 31));
    QCOMPARE(s.pocetNaStartu(), 13);  // no record of today beside them
    QCOMPARE(data::metodaZPolomeru(s.zaznam(1).polomer).heliograficke, true);
    QCOMPARE(data::metodaZPolomeru(s.zaznam(1).polomer).R, 125.0);
    QCOMPARE(s.aktualni, 13);
    for (int k = 1; k <= 13; ++k) {
        const data::TZaznam &z = s.zaznam(k);
        const data::Srs d = srs(soubory[k - 1]);
        QCOMPARE(z.datum.text(), data::textData(denSrs(d).den));
        QCOMPARE(int(z.cas), 2400);
        QCOMPARE(z.pozorovatel.text(), QStringLiteral("NOAA"));
        QCOMPARE(z.stanice.text(), QStringLiteral("SWPC"));
        QCOMPARE(int(z.pocskupin), int(d.oblasti.size()));
        int skvrn = 0;
        for (int g = 1; g <= z.pocskupin; ++g) {
            const data::OblastSrs &o = d.oblasti[size_t(g - 1)];
            skvrn += o.pocet;
            QCOMPARE(int(z.skupiny(g).pocet), o.pocet);
            QCOMPARE(data::poradiTypu(z.skupiny(g).typ.bytes()) > 0, true);
            QCOMPARE(z.skupiny(g).typ.text().toUpper(), QString::fromLatin1(o.typ).toUpper());
        }
        QCOMPARE(int(z.souhrn.sever.g + z.souhrn.jih.g), int(d.oblasti.size()));
        QCOMPARE(int(z.souhrn.sever.f + z.souhrn.jih.f), skvrn);
        QCOMPARE(int(z.souhrn.cas), 2400);
        const astro::Efemeridy e = astro::efemeridy(*s.datumZaznamu(k), z.cas);
        QCOMPARE(int(z.rotace), int(quint16(e.rotaceC)));
        QCOMPARE(int(z.l0), int(std::trunc(e.L0)));
    }
    // The "NONE" day is a day without groups; 23 June 2002 holds the five-digit numbers.
    QCOMPARE(s.zaznam(2).datum.text(), QStringLiteral("29.04.1996"));
    QCOMPARE(int(s.zaznam(2).pocskupin), 0);
    QCOMPARE(int(s.zaznam(7).skupiny(1).cislo), 10001);
    QCOMPARE(int(s.zaznam(7).skupiny(8).cislo), 10014);
    QCOMPARE(int(s.zaznam(6).skupiny(1).cislo), 9169);
    QCOMPARE(s.zaznam(6).skupiny(6).typ.text(), QStringLiteral("Bxo"));
}

// Within the rotation of its central-meridian passage (the map it is drawn on) a region
// keeps its cislorot on every day, the numbers follow the regions' first appearance, and no
// two regions of a map share one.
void TestImportSrs::cislorotPerRotation()
{
    QTemporaryDir dir;
    // The files in reverse order: numbering follows the dates, not the list.
    QStringList soubory = zkouska::souboryFixturSrs();
    std::reverse(soubory.begin(), soubory.end());
    QVERIFY(importuj(dir.path(), soubory).provedeno);
    data::RecordStore s;
    s.nacti(dir.path(), QDate(2026, 12, 31));
    const astro::PolohyVsech polohy = astro::polohyVsech(s);
    QHash<int, QHash<int, int>> cisla;  // passage rotation -> region -> cislorot
    QHash<int, int> posledni;
    int sdilenych = 0;
    for (int k = 1; k <= s.pocetZaznamu(); ++k) {
        const data::TZaznam &z = s.zaznam(k);
        for (int g = 1; g <= z.pocskupin; ++g) {
            const data::TSkupina &sk = z.skupiny(g);
            const int R = astro::rotacePruchodu(polohy.dny[size_t(k - 1)]->e, polohy.skupiny(k)[size_t(g - 1)]);
            QHash<int, int> &c = cisla[R];
            if (c.contains(sk.cislo)) {
                QCOMPARE(int(sk.cislorot), c.value(sk.cislo));
                ++sdilenych;
            } else {
                QCOMPARE(int(sk.cislorot), posledni[R] + 1);
                posledni[R] = sk.cislorot;
                c.insert(sk.cislo, sk.cislorot);
            }
        }
    }
    QVERIFY(sdilenych >= 5);  // September 2000 and June 2002 share regions within a rotation

    // Region 9169, seen on 21.09.2000 before its passage and on 30.09.2000 after it (the
    // record's own rotation is 1968 then), is one group of the map of 1967.
    const int r9169 = cisla[1967].value(9169);
    QVERIFY(r9169 > 0);
    for (int k = 1; k <= s.pocetZaznamu(); ++k)
        for (int g = 1; g <= s.zaznam(k).pocskupin; ++g)
            if (s.zaznam(k).skupiny(g).cislo == 9169)
                QCOMPARE(int(s.zaznam(k).skupiny(g).cislorot), r9169);
    // The map of 1967 has one group for each region it shows.
    const maps::IndexRotaci index(s, polohy);
    const maps::ModelMapy mapa = maps::pripravMapu(index, polohy, 1967, false);
    QCOMPARE(int(mapa.skupiny.size()), int(cisla[1967].size()));
    QSet<int> ruzna;
    for (const int c : cisla[1967])
        ruzna.insert(c);
    QCOMPARE(int(ruzna.size()), int(cisla[1967].size()));
}

void TestImportSrs::importTwiceChangesNothing()
{
    QTemporaryDir dir;
    const QStringList soubory = zkouska::souboryFixturSrs();
    QVERIFY(importuj(dir.path(), soubory).provedeno);
    const QByteArray poprve = zkouska::obsah(dir.filePath("datax.dat"));
    QCOMPARE(poprve.size(), 13 * data::velikostZaznamu);

    const Import znovu = importuj(dir.path(), soubory);
    QCOMPARE(znovu.pocet(StavDne::VeStore), 13);
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), poprve);

    const Import nahrazeno = importuj(dir.path(), soubory, {true, false});
    QCOMPARE(nahrazeno.pocet(StavDne::Nahrazen), 13);
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), poprve);

    // One day replaced alone keeps the numbers the others give its regions.
    const Import jeden = importuj(dir.path(), {soubory[4]}, {true, false});
    QCOMPARE(jeden.pocet(StavDne::Nahrazen), 1);
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), poprve);
}

void TestImportSrs::ownRecordIsNeverReplaced()
{
    QTemporaryDir dir;
    data::TZaznam vlastni = zkouska::zaznam("05.01.1996", "Alfa", 1125);
    vlastni.cas = 930;
    QVERIFY(zkouska::zapis(dir.filePath("datax.dat"), {vlastni}));
    const QStringList soubory = zkouska::souboryFixturSrs();
    const Import i = importuj(dir.path(), soubory, {true, false});
    QCOMPARE(i.dny.front().stav, StavDne::Vlastni);
    QCOMPARE(i.pocet(StavDne::Ulozen), 12);
    QVERIFY(zpravaImportu(i).contains(QStringLiteral("05.01.1996 (19960106SRS.txt): den má vlastní zákres")));

    data::RecordStore s;
    s.nacti(dir.path(), QDate(2026, 12, 31));
    QCOMPARE(s.pocetZaznamu(), 13);
    QCOMPARE(s.zaznam(1).pozorovatel.text(), QStringLiteral("Alfa"));
    QCOMPARE(int(s.zaznam(1).cas), 930);
}

void TestImportSrs::badFileStoresNothing()
{
    QTemporaryDir dir;
    QVERIFY(zkouska::zapis(dir.filePath("datax.dat"), {zkouska::zaznam("01.01.2024", "Alfa", 125)}));
    const QByteArray predtim = zkouska::obsah(dir.filePath("datax.dat"));
    QByteArray text = zkouska::obsah(zkouska::souborSrs(QStringLiteral("20000927SRS.txt")));
    text.replace("0120 EAI", "00x0 EAI");
    const QString spatny = dir.filePath(QStringLiteral("spatny.txt"));
    QFile f(spatny);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();

    data::RecordStore s;
    nactiStore(s, dir.path());
    QStringList soubory = zkouska::souboryFixturSrs();
    soubory.insert(6, spatny);
    const Import i = importujSrs(s, soubory, {});
    QVERIFY(!i.provedeno);
    QCOMPARE(i.chyby, QStringList {spatny + QStringLiteral(", řádek 14: plocha \"00x0\" není číslo")});
    QCOMPARE(s.pocetZaznamu(), 1);
    QVERIFY(!s.zmenaDat());
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), predtim);
    QVERIFY(zpravaImportu(i).contains(spatny));
}

void TestImportSrs::dryRunAndSameDayTwice()
{
    QTemporaryDir dir;
    const QString soubor = zkouska::souborSrs(QStringLiteral("20150101SRS.txt"));
    const Import i = importuj(dir.path(), {soubor, soubor}, {false, true});
    QVERIFY(i.provedeno);
    QCOMPARE(int(i.dny.size()), 2);
    QCOMPARE(i.dny[0].stav, StavDne::Ulozen);
    QCOMPARE(i.dny[0].den, QDate(2014, 12, 31));
    QCOMPARE(i.dny[0].skupin, 6);
    QCOMPARE(i.dny[0].skvrn, 34);
    QCOMPARE(i.dny[1].stav, StavDne::Zdvojen);
    QVERIFY(!QFile::exists(dir.filePath("datax.dat")));
}

void TestImportSrs::messageNamesTwentySkippedDays()
{
    QTemporaryDir dir;
    const QStringList soubory(25, zkouska::souborSrs(QStringLiteral("20150306SRS.txt")));
    const QString zprava = zpravaImportu(importuj(dir.path(), soubory));
    QVERIFY2(zprava.startsWith(QStringLiteral("Z NOAA SRS uloženo dnů: 1, přeskočeno: 24.\n"
                                              "05.03.2015 (20150306SRS.txt): týž den přináší už jiný soubor\n")),
             qPrintable(zprava));
    QCOMPARE(zprava.count(QStringLiteral("týž den")), 20);
    QVERIFY(zprava.endsWith(QStringLiteral("\n… a dalších 4 dnů")));
}

QTEST_GUILESS_MAIN(TestImportSrs)
#include "tst_importsrs.moc"
