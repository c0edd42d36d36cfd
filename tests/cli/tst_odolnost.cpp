// The companion against stores and files as a hostile file or an unlucky user leaves them:
// records out of date order, pipes and links where files belong, full disks.
#include "../support/datovysoubor.h"
#include "../support/spusteni.h"

#include "cli/spolecne.h"
#include "astro/pruchod.h"
#include "astro/vypocty.h"
#include "data/atomicfile.h"
#include "data/korona.h"
#include "data/recordstore.h"
#include "data/zaznam.h"
#include "drawing/magneto.h"
#include "drawing/serie.h"
#include "main/startfiles.h"
#include "main/startup.h"
#include "maps/kresbamapy.h"
#include "maps/vrstvy.h"
#include "results/csv.h"
#include "results/popis.h"
#include "results/skupiny.h"

#include <QDirIterator>
#include <QtTest>

#include <algorithm>
#include <fcntl.h>
#include <future>
#include <sys/mman.h>
#include <sys/wait.h>
#include <random>
#include <thread>
#include <unistd.h>

namespace {

using zkouska::Beh;
using zkouska::spust;

// Every fifth day over two years and a bit, one group wandering over the disk, stored as the
// desktop stores records (rotation, L0 and indices computed).
std::vector<data::TZaznam> dvaRoky()
{
    const data::Vypocty v = astro::vypoctyZaznamu();
    std::vector<data::TZaznam> zaznamy;
    for (int d = 0; d < 800; d += 5) {
        data::TZaznam z = data::prazdnyZaznam(QDate(2020, 1, 1));
        data::vycistiProNovy(z);
        z.datum.setBytes(QDate(2023, 1, 3).addDays(d).toString(QStringLiteral("dd.MM.yyyy")).toLatin1());
        z.pozorovatel.setBytes(d % 2 ? "Alfa" : "Beta");
        z.cas = 930;
        z.polomer = 125;
        z.pocskupin = 1;
        data::TSkupina &s = z.skupiny(1);
        s.typ.setBytes(d % 3 ? "Dkc" : "Bxo");
        s.pocet = quint16(1 + d % 17);
        s.uhel = quint16((d * 37) % 3600);
        s.vzd = quint16(100 + (d * 13) % 800);
        s.plocha = quint16(20 + d % 300);
        s.cislorot = 1;
        v.efemeridy(z);
        z.souhrn = data::souhrnSHlavickou(v.indexy(z), z);
        zaznamy.push_back(z);
    }
    return zaznamy;
}

// The regular files of a folder by relative name with their bytes, datax.dat left out.
QMap<QString, QByteArray> soubory(const QString &adresar)
{
    QMap<QString, QByteArray> m;
    QDirIterator it(adresar, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        const QString jmeno = QDir(adresar).relativeFilePath(cesta);
        if (jmeno != QLatin1String("datax.dat"))
            m.insert(jmeno, zkouska::obsah(cesta));
    }
    return m;
}

// Every analysis of the companion that does not list records one by one.
const QList<QStringList> analyzy {
    {"graph", "@", "r", "--smoothed", "--out", "@/vyhlazeny.png"},
    {"graph", "@", "g", "--smoothed", "--hemisphere", "all", "--out", "@/vyhlazeny-vse.png"},
    {"graph", "@", "r", "--out", "@/denni.png", "--scroll", "0"},
    {"graph", "@", "ecw", "--out", "@/svz.png", "--scroll", "0"},
    {"graph", "@", "r", "--asymmetry", "difference", "--out", "@/asymetrie.png"},
    {"graph", "@", "g", "--asymmetry", "ratio", "--period", "month", "--out", "@/asymetrie-mesice.png"},
    {"monthly", "@"},
    {"monthly", "@", "--smoothed", "--hemisphere", "north"},
    {"stats", "@", "types"},
    {"stats", "@", "spotless"},
    {"stats", "@", "largest", "2024"},
    {"stats", "@", "observers"},
    {"stats", "@", "asymmetry"},
    {"stats", "@", "positions", "--grouping", "month"},
    {"csv", "@", "2024", "--station", "123"},
    {"report", "own", "@", "03.2024"},
    {"report", "cv", "@", "03.2024"},
    {"butterfly", "@", "--out", "@/motyl.png", "--curves"},
    {"map", "@", "2270", "--out", "@/mapa.png"},
    {"map", "@", "2270", "--long", "--out", "@/dlouha.png"},
};

QStringList sAdresarem(QStringList a, const QString &adresar)
{
    for (QString &s : a)
        s.replace(u'@', adresar);
    return a;
}

// Everything each analysis says and writes for the records of datax in folder dir.
QStringList vysledky(const QString &adresar, const std::vector<data::TZaznam> &zaznamy, QMap<QString, QByteArray> &zapsane)
{
    zkouska::zapis(adresar + QStringLiteral("/datax.dat"), zaznamy);
    QStringList v;
    for (const QStringList &a : analyzy) {
        Beh b = spust(sAdresarem(a, adresar));
        v << a.join(u' ') + QStringLiteral(" → %1\n").arg(b.konec) + b.out.replace(adresar, QStringLiteral("@")) +
                 b.err.replace(adresar, QStringLiteral("@"));
    }
    zapsane = soubory(adresar);
    return v;
}

// Runs cti (a reader meeting the pipe roura) and tells whether it answered within ten
// seconds. A reader that waits on the pipe is released by opening its other end, so the test
// fails instead of hanging.
template <typename Cteni>
bool odpoviBezCekani(const QString &roura, Cteni &&cti)
{
    std::promise<void> hotovo;
    std::future<void> f = hotovo.get_future();
    std::thread t([&] {
        cti();
        hotovo.set_value();
    });
    const bool vcas = f.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!vcas) {
        const int fd = ::open(QFile::encodeName(roura).constData(), O_WRONLY | O_NONBLOCK);
        f.wait();
        if (fd >= 0)
            ::close(fd);
    }
    t.join();
    return vcas;
}

// A companion run that must end within ten seconds; a hanging one is killed.
Beh spustVcas(const QStringList &argumenty, bool &vcas)
{
    QProcess p;
    p.start(qEnvironmentVariable("HELVAREK_EXPORT"), argumenty);
    vcas = p.waitForFinished(10000);
    if (!vcas) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

bool odkaz(const QString &cil, const QString &jmeno)
{
    return ::symlink(QFile::encodeName(cil).constData(), QFile::encodeName(jmeno).constData()) == 0;
}

} // namespace

class TestOdolnost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void analysesIgnoreRecordOrder_data();
    void analysesIgnoreRecordOrder();
    void rotationWindowsIgnoreRecordOrder();
    void unsortedStoreSaidOnceAtStart();
    void rotationOutOfRangeIsUnknown();
    void pipeAtAReadersNameIsAnsweredAtOnce_data();
    void pipeAtAReadersNameIsAnsweredAtOnce();
    void mapWithMagnetospherePipeEnds();
    void linkAtAWrittenNameIsNeverFollowedNorReplaced_data();
    void linkAtAWrittenNameIsNeverFollowedNorReplaced();
    void symlinkedStoreNeverForks();
    void staleTemporariesRemovedAtTheNextWrite();
    void danglingLinkNamedAsALink();
    void textFileThatCannotBeItsFormatRefused_data();
    void textFileThatCannotBeItsFormatRefused();
    void unreadableStationFilesStopTheCompanion_data();
    void unreadableStationFilesStopTheCompanion();
    void fullDiskKeepsThePreviousPicture_data();
    void fullDiskKeepsThePreviousPicture();
    void storeShortenedUnderTheCommand_data();
    void storeShortenedUnderTheCommand();
};

void TestOdolnost::initTestCase()
{
    QVERIFY2(QFileInfo(qEnvironmentVariable("HELVAREK_EXPORT")).isExecutable(),
             "HELVAREK_EXPORT must name the built helvarek-export (ctest sets it)");
}

void TestOdolnost::analysesIgnoreRecordOrder_data()
{
    QTest::addColumn<int>("poradi");
    QTest::newRow("reversed") << 0;
    QTest::newRow("older period appended after a newer one") << 1;
    QTest::newRow("shuffled") << 2;
}

// A store out of date order (the store does not sort at load) gives every analysis exactly
// what the sorted store gives: same messages, same bytes, same pixels.
void TestOdolnost::analysesIgnoreRecordOrder()
{
    QFETCH(int, poradi);
    const std::vector<data::TZaznam> serazene = dvaRoky();
    std::vector<data::TZaznam> z = serazene;
    if (poradi == 0)
        std::reverse(z.begin(), z.end());
    else if (poradi == 1)
        std::rotate(z.begin(), z.begin() + qsizetype(z.size()) / 3, z.end());
    else
        std::shuffle(z.begin(), z.end(), std::mt19937(29));

    QTemporaryDir a, b;
    QMap<QString, QByteArray> souboryA, souboryB;
    const QStringList ocekavane = vysledky(a.path(), serazene, souboryA);
    const QStringList zjistene = vysledky(b.path(), z, souboryB);
    QStringList rozdily;
    for (qsizetype i = 0; i < ocekavane.size(); ++i)
        if (zjistene[i] != ocekavane[i])
            rozdily << zjistene[i];
    for (const QString &jmeno : souboryA.keys() + souboryB.keys())
        if (souboryB.value(jmeno) != souboryA.value(jmeno))
            rozdily << jmeno;
    QVERIFY2(rozdily.isEmpty(), qPrintable(rozdily.join(u'\n')));
}

// The results window's tables built on rotation windows (the groups' evolution, the map
// counts) are those of the sorted records for a reversed store.
void TestOdolnost::rotationWindowsIgnoreRecordOrder()
{
    const std::vector<data::TZaznam> serazene = dvaRoky();
    const std::vector<data::TZaznam> obracene(serazene.rbegin(), serazene.rend());
    const auto tabulky = [](const std::vector<data::TZaznam> &z) {
        const astro::PolohyVsech p = astro::polohyZaznamu(z);
        const results::DataMapy m = results::dataMapy(z, p);
        std::vector<QString> b = results::vyvojSkupin(z, p, 2270).bunky;
        b.push_back(QString::number(m.rotace0) + u'/' + QString::number(m.rotace.size()));
        for (const results::MapaRotace &r : m.rotace)
            b.push_back(QStringLiteral("%1 %2").arg(r.sever).arg(r.jih));
        return b;
    };
    const std::vector<QString> ocekavane = tabulky(serazene);
    QVERIFY(ocekavane.size() > 40);
    QCOMPARE(tabulky(obracene), ocekavane);
}

// At start an unsorted store is said once, with how many records are out of order; the file
// is left as it is.
void TestOdolnost::unsortedStoreSaidOnceAtStart()
{
    QTemporaryDir dir;
    std::vector<data::TZaznam> z = dvaRoky();
    std::rotate(z.begin(), z.begin() + 40, z.end());  // an older period after a newer one
    std::swap(z[2], z[3]);
    QVERIFY(zkouska::zapis(dir.filePath("datax.dat"), z));
    const QByteArray predtim = zkouska::obsah(dir.filePath("datax.dat"));
    data::RecordStore store;
    const app::Start s = app::spustit(store, dir.path(), QDate(2026, 12, 31));
    const QStringList o = s.zpravy.filter(QStringLiteral("nejsou seřazené podle data"));
    QCOMPARE(o.size(), 1);
    QVERIFY2(o[0].contains(QStringLiteral(" je 2.")), qPrintable(o[0]));
    QCOMPARE(zkouska::obsah(dir.filePath("datax.dat")), predtim);

    QVERIFY(zkouska::zapis(dir.filePath("datax.dat"), dvaRoky()));
    data::RecordStore serazeny;
    QVERIFY(app::spustit(serazeny, dir.path(), QDate(2026, 12, 31)).zpravy.filter(QStringLiteral("seřazené")).isEmpty());
}

// A stored rotace of 65535 (or any number its date cannot give) counts as unknown: the
// butterfly keeps its canvas and rotations, the map its rotation list.
void TestOdolnost::rotationOutOfRangeIsUnknown()
{
    std::vector<data::TZaznam> z = dvaRoky();
    QTemporaryDir a, b;
    zkouska::zapis(a.filePath("datax.dat"), z);
    z[40].rotace = 65535;
    z.front().rotace = 3;
    zkouska::zapis(b.filePath("datax.dat"), z);
    const Beh cisty = spust({"butterfly", a.path(), "--out", a.filePath("m.png")});
    const Beh poskozeny = spust({"butterfly", b.path(), "--out", b.filePath("m.png")});
    QCOMPARE(cisty.konec, 0);
    QCOMPARE(poskozeny.konec, 0);
    QCOMPARE(QString(poskozeny.err).replace(b.path(), "@"), QString(cisty.err).replace(a.path(), "@"));
    QVERIFY2(poskozeny.err.contains(" x 620, rotations 2266 to 2295"), qPrintable(poskozeny.err));
}

void TestOdolnost::pipeAtAReadersNameIsAnsweredAtOnce_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::newRow("magnetosphere day file") << "Magneto/240325";
    QTest::newRow("map layer's day file") << "Magneto/240320";
    QTest::newRow("rotation picture") << "magnetOBR/On2282.bmp";
    QTest::newRow("corona year") << "KoronaX/HR1941.csv";
}

// A pipe named like a reader's file is refused at once, as every reader refuses what is not
// a regular file: no reader waits for a writer.
void TestOdolnost::pipeAtAReadersNameIsAnsweredAtOnce()
{
    QFETCH(QString, jmeno);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(jmeno)).path()));
    QVERIFY(zkouska::pojmenovanaRoura(dir.filePath(jmeno)));
    if (jmeno == QLatin1String("Magneto/240325")) {
        drawing::NacteniMagneta n;
        QVERIFY(odpoviBezCekani(dir.filePath(jmeno), [&] { n = drawing::nactiMagneto(dir.path(), QDate(2024, 3, 25)); }));
        QCOMPARE(int(n.stav), int(drawing::NacteniMagneta::Stav::Chyba));
        QVERIFY2(n.zprava.contains(QStringLiteral("není obyčejný soubor")), qPrintable(n.zprava));
    } else if (jmeno.startsWith(QLatin1String("Magneto"))) {
        maps::VrstvaMagnetosfery v;
        QVERIFY(odpoviBezCekani(dir.filePath(jmeno), [&] { v = maps::vrstvaMagnetosfery(dir.path(), 2282); }));
        QVERIFY(v.slozka);
        QVERIFY(v.body.empty());
    } else if (jmeno.startsWith(QLatin1String("Korona"))) {
        QVERIFY(zkouska::zapis(dir.filePath("KoronaX/HR1940.csv"), {}));
        data::KoronaData k;
        QVERIFY(odpoviBezCekani(dir.filePath(jmeno), [&] { k = data::nactiKoronu(dir.path()); }));
        QCOMPARE(k.souboru, 1);
        QVERIFY2(k.zpravy.join(u' ').contains(QStringLiteral("KoronaX/HR1941.csv není obyčejný soubor")), qPrintable(k.zpravy.join(u' ')));
    } else {
        QImage obr;
        QVERIFY(odpoviBezCekani(dir.filePath(jmeno), [&] { obr = maps::nactiObrazekMagnetosfery(dir.path(), 2282); }));
        QVERIFY(obr.isNull());
    }
}

// helvarek-export map --magnetosphere ends at once with a pipe among the day files.
void TestOdolnost::mapWithMagnetospherePipeEnds()
{
    QTemporaryDir dir;
    zkouska::zapis(dir.filePath("datax.dat"), dvaRoky());
    QVERIFY(QDir(dir.path()).mkdir("Magneto"));
    QVERIFY(zkouska::pojmenovanaRoura(dir.filePath("Magneto/240320")));
    bool vcas = false;
    const Beh b = spustVcas({"map", dir.path(), "2282", "--magnetosphere", "--out", dir.filePath("m.png")}, vcas);
    QVERIFY(vcas);
    // The pipe is no day file: the rotation has no magnetosphere points.
    QCOMPARE(b.konec, 1);
    QVERIFY2(b.err.contains("no magnetosphere data"), qPrintable(b.err));
}

void TestOdolnost::linkAtAWrittenNameIsNeverFollowedNorReplaced_data()
{
    QTest::addColumn<bool>("serie");
    QTest::addColumn<bool>("visici");
    QTest::newRow("BMP series picture") << true << false;
    QTest::newRow("any output") << false << false;
    QTest::newRow("link to a missing file") << false << true;
}

// A link planted at an output's name: the write is refused with a message naming the target;
// the link and the file it points to stay as they were.
void TestOdolnost::linkAtAWrittenNameIsNeverFollowedNorReplaced()
{
    QFETCH(bool, serie);
    QFETCH(bool, visici);
    QTemporaryDir dir;
    const QString cil = dir.filePath("jinde.txt");
    if (!visici)
        QVERIFY(zkouska::zapis(cil, {zkouska::denni(1)}));
    const QByteArray predtim = zkouska::obsah(cil);
    const QString jmeno = dir.filePath(serie ? drawing::nazevVSerii("s", QDate(2024, 3, 1), drawing::FormatSerie::Bmp)
                                             : QStringLiteral("vystup.csv"));
    QVERIFY(odkaz(cil, jmeno));
    QImage obr(40, 30, QImage::Format_RGB32);
    obr.fill(Qt::red);
    const data::Status s = serie ? drawing::ulozObrazekZakresu(obr, jmeno, drawing::FormatSerie::Bmp, 90)
                                 : data::zapisAtomicky(jmeno, "novy obsah");
    QVERIFY(!s);
    QVERIFY2(s.zprava.contains(QStringLiteral("odkaz na ")) && s.zprava.contains(cil), qPrintable(s.zprava));
    QVERIFY(QFileInfo(jmeno).isSymLink());
    QCOMPARE(QFileInfo(jmeno).symLinkTarget(), cil);
    QCOMPARE(QFileInfo::exists(cil), !visici);
    QCOMPARE(zkouska::obsah(cil), predtim);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), visici ? 1 : 2);
}

// datax.dat shared through a link: the save is refused with the target named; the shared
// file keeps its records and the link stays a link (never a local copy that forks).
void TestOdolnost::symlinkedStoreNeverForks()
{
    QTemporaryDir sdilena, program;
    const QString cil = sdilena.filePath("datax.dat");
    QVERIFY(zkouska::zapis(cil, zkouska::denni(1, 3)));
    const QByteArray predtim = zkouska::obsah(cil);
    QVERIFY(odkaz(cil, program.filePath("datax.dat")));
    data::RecordStore store;
    store.nacti(program.path(), QDate(2026, 12, 31));
    QCOMPARE(store.pocetZaznamu(), 3);
    store.zaznam(2).pozorovatel.setBytes("Zmena");
    const data::Status s = store.uloz();
    QVERIFY(!s);
    QVERIFY2(s.zprava.contains(cil), qPrintable(s.zprava));
    QVERIFY(QFileInfo(program.filePath("datax.dat")).isSymLink());
    QCOMPARE(zkouska::obsah(cil), predtim);
}

// Temporary files of an interrupted write are removed at the next write of the same output,
// exactly those of its naming; other outputs' and look-alikes stay.
void TestOdolnost::staleTemporariesRemovedAtTheNextWrite()
{
    QTemporaryDir dir;
    const QStringList zbytky {"x.csv.ukladani-Ab12Cd", "x.csv.ukladani-9zZ9zz"};
    const QStringList zustanou {"x.csv.ukladani-Ab12C", "x.csv.ukladani-Ab12Cd7", "y.csv.ukladani-Ab12Cd", "x.csv.ukladani-odkaz1"};
    for (const QString &n : zbytky + zustanou.mid(0, 3))
        QVERIFY(zkouska::zapis(dir.filePath(n), {}));
    QVERIFY(odkaz(dir.filePath("y.csv.ukladani-Ab12Cd"), dir.filePath(zustanou.last())));
    QVERIFY(bool(data::zapisAtomicky(dir.filePath("x.csv"), "a;b\r\n")));
    QStringList ocekavane = zustanou + QStringList {"x.csv"};
    ocekavane.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name), ocekavane);
}

void TestOdolnost::danglingLinkNamedAsALink()
{
    QTemporaryDir dir;
    QVERIFY(odkaz(dir.filePath("chybi.dat"), dir.filePath("pristroj.dat")));
    const data::Obsah o = data::nactiCelySoubor(dir.filePath("pristroj.dat"), 1000);
    QVERIFY(o.existuje);
    QVERIFY(!o.status);
    QVERIFY2(o.status.zprava.contains(QStringLiteral("odkaz na neexistující")) && o.status.zprava.contains("chybi.dat") &&
                 !o.status.zprava.contains(QStringLiteral("roura")),
             qPrintable(o.status.zprava));
}

void TestOdolnost::textFileThatCannotBeItsFormatRefused_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("poskozeni");
    QTest::addColumn<QString>("zprava");
    for (const char *soubor : {"Popis.txt", "DataproCSV.txt", "pristroj.dat"}) {
        QTest::addRow("%s with NUL bytes", soubor) << soubor << "nuly" << "obsahuje nulové bajty";
        QTest::addRow("%s 30 GB sparse", soubor) << soubor << "ridky" << "je příliš velký";
        QTest::addRow("%s a folder", soubor) << soubor << "slozka" << "není obyčejný soubor";
    }
}

// A text file over its format's size, holding NUL bytes or not a regular file gives its
// reader's message and none of its bytes (a sparse Popis.txt once put 64 KiB of NUL bytes
// into the CV report's e-mail line).
void TestOdolnost::textFileThatCannotBeItsFormatRefused()
{
    QFETCH(QString, soubor);
    QFETCH(QString, poskozeni);
    QFETCH(QString, zprava);
    QTemporaryDir dir;
    const QString cesta = dir.filePath(soubor);
    if (poskozeni == QLatin1String("nuly")) {
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Stanice\r\n123\r\nadresa\0\0\0\r\n", 22));
    } else if (poskozeni == QLatin1String("ridky")) {
        QVERIFY(zkouska::ridkySoubor(cesta, qint64(30) << 30));
    } else {
        QVERIFY(QDir(dir.path()).mkdir(soubor));
    }
    data::Status s;
    bool prazdne = false;
    if (soubor == QLatin1String("Popis.txt")) {
        const results::NactenyPopis p = results::nactiPopis(dir.path());
        s = p.status;
        prazdne = std::all_of(p.popis.begin(), p.popis.end(), [](const QString &r) { return r.isEmpty(); });
    } else if (soubor == QLatin1String("DataproCSV.txt")) {
        const results::NactenaStanice n = results::nactiStaniciCsv(dir.path(), app::vychoziPristroj());
        s = n.status;
        prazdne = n.stanice.cislo.isEmpty() && n.stanice.adresa.isEmpty();
    } else {
        const app::NactenyPristroj n = app::nactiPristroj(dir.path());
        s = n.status;
        prazdne = n.pristroj == app::vychoziPristroj();
    }
    QVERIFY(!s);
    QVERIFY2(s.zprava.contains(zprava) && s.zprava.contains(soubor), qPrintable(s.zprava));
    QVERIFY(prazdne);
}

void TestOdolnost::unreadableStationFilesStopTheCompanion_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QStringList>("prikaz");
    const QStringList csv {"csv", "@", "03.2024", "--station", "123"};
    for (const char *soubor : {"pristroj.dat", "DataproCSV.txt"})
        for (const char *druh : {"folder", "pipe", "link to /dev/zero"})
            QTest::addRow("%s: %s", soubor, druh) << soubor << druh << csv;
    QTest::newRow("Popis.txt with NUL bytes: cv report") << "Popis.txt" << "nul" << QStringList {"report", "cv", "@", "03.2024"};
    QTest::newRow("Popis.txt a pipe: sidc report") << "Popis.txt" << "pipe" << QStringList {"report", "sidc", "@", "03.2024"};
}

// The companion says that pristroj.dat, DataproCSV.txt or Popis.txt cannot be read and ends
// with 2, writing nothing, instead of using the default instrument, reporting "no station
// number" or carrying NUL bytes into a report.
void TestOdolnost::unreadableStationFilesStopTheCompanion()
{
    QFETCH(QString, soubor);
    QFETCH(QString, druh);
    QFETCH(QStringList, prikaz);
    QTemporaryDir dir;
    zkouska::zapis(dir.filePath("datax.dat"), dvaRoky());
    const QString cesta = dir.filePath(soubor);
    if (druh == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(soubor));
    else if (druh == QLatin1String("pipe"))
        QVERIFY(zkouska::pojmenovanaRoura(cesta));
    else if (druh == QLatin1String("nul"))
        QVERIFY(zkouska::zapis(cesta, {zkouska::denni(1)}));
    else
        QVERIFY(odkaz(QStringLiteral("/dev/zero"), cesta));
    const QMap<QString, QByteArray> predtim = soubory(dir.path());
    bool vcas = false;
    const Beh b = spustVcas(sAdresarem(prikaz, dir.path()), vcas);
    QVERIFY(vcas);
    QCOMPARE(b.konec, 2);
    QVERIFY2(b.err.contains(soubor) && !b.err.contains("no station number"), qPrintable(b.err));
    QVERIFY(b.out.isEmpty() && !b.err.contains("written"));
    QCOMPARE(soubory(dir.path()), predtim);
}

void TestOdolnost::fullDiskKeepsThePreviousPicture_data()
{
    QTest::addColumn<QStringList>("prikaz");
    QTest::newRow("butterfly png") << QStringList {"butterfly", "@", "--out", "#/obr.png"};
    QTest::newRow("butterfly pdf") << QStringList {"butterfly", "@", "--out", "#/obr.pdf"};
    QTest::newRow("map png") << QStringList {"map", "@", "2270", "--out", "#/obr.png"};
    QTest::newRow("map pdf") << QStringList {"map", "@", "2270", "--out", "#/obr.pdf"};
    QTest::newRow("render png") << QStringList {"render", "@", "08.01.2023", "--out", "#/obr.png"};
    QTest::newRow("render bmp") << QStringList {"render", "@", "08.01.2023", "--out", "#/obr.bmp"};
    QTest::newRow("render jpg") << QStringList {"render", "@", "08.01.2023", "--out", "#/obr.jpg"};
    QTest::newRow("graph pdf") << QStringList {"graph", "@", "r", "--smoothed", "--out", "#/obr.pdf"};
    QTest::newRow("table bmp") << QStringList {"table", "@", "2024", "--out", "#/obr.bmp"};
}

// On a full disk a picture or page is not written: the reason is said, the command ends
// with 2 and the previous file at the name stays whole. A small tmpfs stands for the disk
// (mounted only when the tests run as root).
void TestOdolnost::fullDiskKeepsThePreviousPicture()
{
    QFETCH(QStringList, prikaz);
    if (::geteuid() != 0)
        QSKIP("a full disk needs a tmpfs mount, which needs root");
    QTemporaryDir dir, disk;
    zkouska::zapis(dir.filePath("datax.dat"), dvaRoky());
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", disk.path()}) != 0)
        QSKIP("tmpfs cannot be mounted here");
    struct Odpoj {
        QString cesta;
        ~Odpoj() { QProcess::execute("umount", {cesta}); }
    } odpoj {disk.path()};
    const QString obr = disk.filePath("obr" + QFileInfo(prikaz.last()).fileName().mid(3));
    QVERIFY(zkouska::zapis(obr, {zkouska::denni(1)}));
    const QByteArray predtim = zkouska::obsah(obr);
    {
        QFile vypln(disk.filePath("vypln"));
        QVERIFY(vypln.open(QIODevice::WriteOnly));
        const QByteArray kus(4096, 'v');
        while (vypln.write(kus) == kus.size() && vypln.flush()) {
        }
    }
    QStringList a = sAdresarem(prikaz, dir.path());
    a.last().replace(u'#', disk.path());
    const Beh b = spust(a);
    QCOMPARE(b.konec, 2);
    QVERIFY2(b.err.contains(QStringLiteral("no space left on the disk")), qPrintable(b.err));
    QVERIFY(!b.out.contains("written") && !b.err.contains("written"));
    QCOMPARE(zkouska::obsah(obr), predtim);
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

void TestOdolnost::storeShortenedUnderTheCommand_data()
{
    QTest::addColumn<bool>("prikazem");
    QTest::addColumn<bool>("jinySoubor");  // another mapped file is shortened, not datax.dat
    QTest::newRow("the companion's load") << true << false;
    QTest::newRow("a mapped store without the guard") << false << false;
    QTest::newRow("another file under the guard") << true << true;
}

// Another program shortens the mapped datax.dat after the load, while the command still reads
// records: the companion says so and ends with status 2 instead of dying of SIGBUS (which is
// what the same touch does to a mapped store without the guard). The guard answers only for
// the records: another mapped file cut off under it still ends the process with SIGBUS, not
// with a message blaming datax.dat. In a child process, which the signal may end.
void TestOdolnost::storeShortenedUnderTheCommand()
{
    QFETCH(bool, prikazem);
    QFETCH(bool, jinySoubor);
    QTemporaryDir dir;
    const QString datax = dir.filePath(QStringLiteral("datax.dat"));
    QVERIFY(zkouska::zapis(datax, zkouska::denni(1, 300)));
    int roura[2];
    QCOMPARE(::pipe(roura), 0);
    const pid_t potomek = ::fork();
    QVERIFY(potomek >= 0);
    if (potomek == 0) {
        ::dup2(roura[1], STDERR_FILENO);
        ::signal(SIGBUS, SIG_DFL);  // not the test framework's crash report
        data::nastavJazykZprav(data::Jazyk::Anglicky);
        QTextStream out(stdout), err(stderr);
        cli::Vystup v {out, err};
        std::unique_ptr<cli::Data> d;
        if (prikazem) {
            d = cli::nactiAdresar(dir.path(), v);
        } else {
            d = std::make_unique<cli::Data>();
            d->store.nacti(dir.path(), QDate(2026, 12, 31), {.zaloha = false, .mapovat = true});
        }
        if (!d || d->store.pocetZaznamu() != 300)
            ::_exit(3);
        if (jinySoubor) {
            const QByteArray jiny = QFile::encodeName(dir.filePath(QStringLiteral("jiny.bin")));
            const int fd = ::open(jiny.constData(), O_RDWR | O_CREAT, 0600);
            if (fd < 0 || ::ftruncate(fd, 65536) != 0)
                ::_exit(3);
            const auto *p = static_cast<const volatile char *>(::mmap(nullptr, 65536, PROT_READ, MAP_SHARED, fd, 0));
            if (p == MAP_FAILED || ::ftruncate(fd, 0) != 0)
                ::_exit(3);
            ::_exit(p[4096] == 0 ? 4 : 5);  // never reached: the page is gone
        }
        if (::truncate(QFile::encodeName(datax).constData(), 0) != 0)
            ::_exit(3);
        unsigned soucet = 0;
        for (int k = 1; k <= d->store.pocetZaznamu(); ++k)
            soucet += d->store.zaznam(k).souhrn.sever.r;
        ::_exit(soucet == 0 ? 4 : 5);  // never reached: the records past the new end are gone
    }
    ::close(roura[1]);
    QByteArray zprava;
    char kus[512];
    for (ssize_t n; (n = ::read(roura[0], kus, sizeof kus)) > 0;)
        zprava.append(kus, n);
    ::close(roura[0]);
    int stav = 0;
    QCOMPARE(::waitpid(potomek, &stav, 0), potomek);
    if (prikazem && !jinySoubor) {
        QVERIFY2(WIFEXITED(stav), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(stav))));
        QCOMPARE(WEXITSTATUS(stav), 2);
        QCOMPARE(QString::fromLocal8Bit(zprava),
                 QStringLiteral("helvarek-export: %1 was shortened by another program while the command was reading it; "
                                "the command stopped, and a file it was writing keeps its previous content.\n")
                     .arg(QDir(dir.path()).filePath(QStringLiteral("datax.dat"))));
    } else {
        QVERIFY2(WIFSIGNALED(stav), qPrintable(QStringLiteral("exited with %1").arg(WEXITSTATUS(stav))));
        QCOMPARE(WTERMSIG(stav), SIGBUS);
        QVERIFY2(zprava.isEmpty(), zprava.constData());
    }
}

QTEST_GUILESS_MAIN(TestOdolnost)
#include "tst_odolnost.moc"
