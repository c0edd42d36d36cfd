#include "zaznamydne.h"

#include "data/recordstore.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace data;
using zaznamydne::vPameti;

namespace {

// Few dates and two observers, so that records share dates and whole bytes; now and then a
// date that cannot be read.
TZaznam nahodny(QRandomGenerator &g)
{
    static const char *const dny[] = {"01.03.2020", "02.03.2020", "03.03.2020", "05.03.2020", "31.02.2020"};
    const int d = g.bounded(100) < 8 ? 4 : g.bounded(4);
    return zkouska::zaznam(dny[d], g.bounded(2) ? "A" : "B");
}

} // namespace

// "Zpět" keeps only what the edit changed; whatever the store held, in date order or not,
// undoing an entry, a correction (which the sort may move past records of the same date), a
// replaced record or a removal gives memory and datax.dat their previous bytes and record.
class TestVratZpet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoRestoresTheBytesOfAnyStore();
};

void TestVratZpet::undoRestoresTheBytesOfAnyStore()
{
    QRandomGenerator g(30);
    int vraceno = 0;
    for (int pokus = 0; pokus < 400; ++pokus) {
        std::vector<TZaznam> zaznamy(size_t(1 + g.bounded(7)));
        for (TZaznam &z : zaznamy)
            z = nahodny(g);
        if (g.bounded(2))
            std::stable_sort(zaznamy.begin(), zaznamy.end(), [](const TZaznam &a, const TZaznam &b) {
                return ctiDatum(a.datum.bytes()).value_or(QDate()) < ctiDatum(b.datum.bytes()).value_or(QDate());
            });
        QTemporaryDir dir;
        QVERIFY(zkouska::zapis(dir.filePath(QStringLiteral("datax.dat")), zaznamy));
        RecordStore s;
        s.nacti(dir.path(), QDate(2024, 1, 1));
        QVERIFY(s.uloz());
        const int n = s.pocetZaznamu();
        s.vyberZaznam(1 + g.bounded(n));
        const QByteArray pred = vPameti(s);
        const int aktualni = s.aktualni;
        const QByteArray soubor = zkouska::obsah(dir.filePath(QStringLiteral("datax.dat")));

        const int uprava = g.bounded(4);
        const QByteArray popis = QByteArray::number(pokus) + " edit " + QByteArray::number(uprava);
        Ulozeni u;
        if (uprava <= 1) {
            s.pracovni = nahodny(g);
            u = s.ulozZadany(uprava == 0 ? Rezim::Novy : Rezim::Oprava, {});
        } else if (uprava == 2) {
            u = s.nahradZaznam(1 + g.bounded(n), nahodny(g), Ukladani::Hned);
        } else {
            u = s.smaz(1 + g.bounded(n), Ukladani::Hned);
        }
        if (!u.vlozeno || !s.lzeVratit())
            continue;  // a removal of the only record, a store sorting refused
        QVERIFY2(s.vratZpet(), popis.constData());
        QVERIFY2(vPameti(s) == pred, popis.constData());
        QVERIFY2(zkouska::obsah(dir.filePath(QStringLiteral("datax.dat"))) == soubor, popis.constData());
        QCOMPARE(s.aktualni, aktualni);
        ++vraceno;
    }
    QVERIFY(vraceno > 300);
}

QTEST_APPLESS_MAIN(TestVratZpet)
#include "tst_vratzpet.moc"
