/*
 * Checks that tables kept between edits never go stale. Three tables are built through
 * ZmenyZaznamu, which knows for each of them which parts of a record it reads. The test overwrites
 * chosen parts of the records with random bytes, asks for the table again, and compares its bytes
 * with those of one calculated directly from the changed records. The otisk functions turn a table
 * into bytes, and premichej makes the edit.
 */
#include "../support/motylek.h"

#include "astro/asymetrie.h"
#include "astro/motylek.h"
#include "astro/obdobi.h"
#include "astro/pruchod.h"
#include "data/zmenyzaznamu.h"
#include "main/sestava.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>

using data::Cast;
using data::Casti;

namespace {

template <class T>
void pridej(QByteArray &b, const T &x)
{
    // Copies the object's raw memory, so T must be a plain type without padding; padding bytes
    // could differ between two equal values.
    b.append(reinterpret_cast<const char *>(&x), sizeof x);
}

template <class T>
void pridej(QByteArray &b, const std::vector<T> &v)
{
    // The length goes first, so a value that moves from the end of one vector to the start of the
    // next still changes the bytes.
    pridej(b, v.size());
    b.append(reinterpret_cast<const char *>(v.data()), qsizetype(v.size() * sizeof(T)));
}

// Every value of a table as bytes, to tell a kept table from a freshly built one.
QByteArray otisk(const astro::PolohyVsech &p)
{
    QByteArray b;
    for (const auto &d : p.dny) {
        // The flag is written for empty days too, so a day without a position cannot be mistaken
        // for its neighbour. The values follow one by one, which keeps padding inside the
        // structures out of the comparison.
        pridej(b, d.has_value());
        if (d)
            for (const double x : {double(d->datum.toJulianDay()), d->e.D, d->e.B0, d->e.P, d->e.L0, double(d->e.rotaceC)})
                pridej(b, x);
    }
    pridej(b, p.prvni);
    pridej(b, p.helio);
    return b;
}

QByteArray otisk(const astro::TabulkyAsymetrie &t)
{
    QByteArray b;
    pridej(b, t.rok0);
    pridej(b, t.mesic0);
    pridej(b, t.asymetrieMesicni);
    pridej(b, t.asymetrieRocni);
    return b;
}

QByteArray otisk(const astro::Motylek &m)
{
    QByteArray b;
    pridej(b, m.rotace1);
    pridej(b, m.kmax);
    pridej(b, m.prvniDatum.toJulianDay());
    pridej(b, m.rotace);
    pridej(b, m.vyhlazene);
    pridej(b, m.roky);
    return b;
}

// Two years of days with groups in both hemispheres, facular fields, indices, areas, and
// every fifth a special record.
std::vector<data::TZaznam> zaznamy()
{
    // The fixed seed gives the same records on each run, so a failure can be repeated.
    QRandomGenerator g(3);
    std::vector<data::TZaznam> v;
    for (int i = 0; i < 240; ++i) {
        const QDate d = QDate(2019, 1, 1).addDays(3 * i);
        data::TZaznam z = zkouska::denMotylku(d, quint16(600 + g.bounded(900)));
        const double L0 = astro::efemeridy(d, z.cas).L0;
        // Zero to five groups, placed within 60 degrees of the day's L0 so that they lie on the
        // visible half of the disk.
        for (int k = int(g.bounded(6)); k > 0; --k)
            zkouska::pridejSkupinu(z, g.bounded(-35, 35), L0 + g.bounded(-60, 60), 1 + int(g.bounded(40)));
        z.pocfakuli = int(g.bounded(4));
        for (int f = 1; f <= z.pocfakuli; ++f)
            for (int n = 1; n <= 4; ++n)
                z.fakule(f).vrchol(n) = data::zakodujVrchol(int(g.bounded(360)), 1 + int(g.bounded(120)));
        z.souhrn.sever.r = quint16(g.bounded(200));
        z.souhrn.jih.r = quint16(g.bounded(200));
        z.gc = quint16(g.bounded(10));
        if (i % 5 == 4)
            z.zvlastni.setBytes(data::znackaZvlastni());
        v.push_back(z);
    }
    return v;
}

// Random bytes in every byte of the parts casti of every record.
void premichej(data::RecordStore &store, Casti casti)
{
    // Finds which bytes belong to the chosen parts by flipping one bit in each byte of a sample
    // record and asking rozdil what changed. The mask therefore follows the record's layout
    // without a list of offsets here.
    const data::TZaznam vzor = store.zaznam(1);
    std::vector<bool> meni(sizeof(data::TZaznam));
    for (size_t i = 0; i < meni.size(); ++i) {
        data::TZaznam z = vzor;
        reinterpret_cast<quint8 *>(&z)[i] ^= 1;
        meni[i] = bool(data::rozdil(vzor, z) & casti);
    }
    QRandomGenerator g(11);
    store.prepisPole(
        [&](int, data::TZaznam &z) {
            for (size_t i = 0; i < meni.size(); ++i)
                if (meni[i])
                    reinterpret_cast<quint8 *>(&z)[i] = quint8(g.bounded(256));
        },
        data::Ukladani::Pozdeji);
}

} // namespace

class TestTabulkyZmen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptTablesAreThoseTheChangedRecordsGive_data();
    void keptTablesAreThoseTheChangedRecordsGive();
};

void TestTabulkyZmen::keptTablesAreThoseTheChangedRecordsGive_data()
{
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<bool>("klavesaP");  // what key P rewrites, else every part the table does not read
    for (const char *t : {"pass", "asymmetry", "butterfly"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, key P").arg(QLatin1String(t)))) << QString::fromLatin1(t) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, all it does not read").arg(QLatin1String(t))))
            << QString::fromLatin1(t) << false;
    }
}

// After an edit that changes only parts a table does not read, the table kept is, value for
// value, the one built afresh from the changed records; a table that does read them is built
// again, so it is that one too.
void TestTabulkyZmen::keptTablesAreThoseTheChangedRecordsGive()
{
    QFETCH(QString, tabulka);
    QFETCH(bool, klavesaP);
    zkouska::Ulozene u(zaznamy());
    data::ZmenyZaznamu zmeny(u.store);
    // Registers the tables with zmeny; the calls to tabulka and cte below rely on it.
    app::sestavaProgramu().tabulky(zmeny);
    const auto otiskBehu = [&] {
        if (tabulka == QLatin1String("pass"))
            return otisk(*zmeny.tabulka<astro::PolohyVsech>());
        if (tabulka == QLatin1String("asymmetry"))
            return otisk(*zmeny.tabulka<astro::TabulkyAsymetrie>());
        return otisk(*zmeny.tabulka<astro::Motylek>());
    };
    const auto otiskZnovu = [&] {
        // Calculated from the store on each call and never through zmeny, so it cannot return a
        // kept table. The butterfly table needs the positions as its input, so these come first.
        const astro::PolohyVsech p = astro::polohyVsech(u.store);
        if (tabulka == QLatin1String("pass"))
            return otisk(p);
        if (tabulka == QLatin1String("asymmetry"))
            return otisk(astro::spoctiAsymetrii(astro::zaznamyStore(u.store)));
        return otisk(astro::pripravMotylek(u.store, p));
    };
    const Casti cte = tabulka == QLatin1String("pass")        ? zmeny.cte<astro::PolohyVsech>()
                      : tabulka == QLatin1String("asymmetry") ? zmeny.cte<astro::TabulkyAsymetrie>()
                                                              : zmeny.cte<astro::Motylek>();
    // A table that reads every part would leave nothing to overwrite, and the second kind of row
    // would prove nothing.
    QVERIFY(cte != data::vsechnyCasti);
    // This first request builds the table before the edit. Without it there would be no kept table
    // that could be stale afterwards.
    const QByteArray pred = otiskBehu();
    QCOMPARE(pred, otiskZnovu());
    // With key P the edit may touch parts the table reads, and then it has to be rebuilt;
    // otherwise the edit keeps to parts outside cte, down to random bytes.
    premichej(u.store, klavesaP ? Cast::Souhrn | Cast::PlochaFakuli : data::zaznamyCele & ~cte);
    QCOMPARE(otiskBehu(), otiskZnovu());
    QVERIFY(!pred.isEmpty());
}

QTEST_GUILESS_MAIN(TestTabulkyZmen)
#include "tst_tabulkyzmen.moc"
