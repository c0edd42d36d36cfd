// The companion against stores and files as a hostile file or an unlucky user leaves them:
// records out of date order, pipes and links where files belong, full disks.
#include "../support/datovysoubor.h"
#include "../support/spusteni.h"

#include "astro/vypocty.h"
#include "data/zaznam.h"

#include <QDirIterator>
#include <QtTest>

#include <algorithm>
#include <random>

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

// The files of a folder by relative name with their bytes, datax.dat left out.
QMap<QString, QByteArray> soubory(const QString &adresar)
{
    QMap<QString, QByteArray> m;
    QDirIterator it(adresar, QDir::Files, QDirIterator::Subdirectories);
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

} // namespace

class TestOdolnost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void analysesIgnoreRecordOrder_data();
    void analysesIgnoreRecordOrder();
    void rotationOutOfRangeIsUnknown();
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
    QCOMPARE(QString(poskozeny.out).replace(b.path(), "@"), QString(cisty.out).replace(a.path(), "@"));
    QVERIFY2(poskozeny.out.contains(" x 620, rotations 2266 to 2295"), qPrintable(poskozeny.out));
}

QTEST_GUILESS_MAIN(TestOdolnost)
#include "tst_odolnost.moc"
