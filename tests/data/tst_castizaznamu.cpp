#include "../support/motylek.h"

#include "data/castizaznamu.h"
#include "data/recordstore.h"
#include "data/zmenyzaznamu.h"

#include <QtTest>

#include <cstddef>

using namespace data;

Q_DECLARE_METATYPE(data::Cast)

namespace {

// A record with every byte set, so that each part has bytes to change.
TZaznam plnyZaznam()
{
    TZaznam z = zkouska::denMotylku(QDate(2020, 3, 1));
    auto *b = reinterpret_cast<quint8 *>(&z);
    for (size_t i = sizeof z.datum; i < sizeof z; ++i)
        b[i] = quint8(i * 7 + 3);
    return z;
}

} // namespace

class TestCastiZaznamu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyByteIsInItsPart_data();
    void everyByteIsInItsPart();
    void editsNameWhatTheyChanged();
    void tablesAreRebuiltOnlyForPartsTheyRead();
};

void TestCastiZaznamu::everyByteIsInItsPart_data()
{
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("po");  // not included
    QTest::addColumn<Cast>("cast");
    const auto radek = [](const char *nazev, size_t od, size_t po, Cast c) {
        QTest::newRow(nazev) << int(od) << int(po) << c;
    };
    radek("datum", offsetof(TZaznam, datum), offsetof(TZaznam, pp), Cast::Datum);
    radek("pp obr q", offsetof(TZaznam, pp), offsetof(TZaznam, pocskupin), Cast::Hlavicka);
    radek("pocskupin", offsetof(TZaznam, pocskupin), offsetof(TZaznam, pocfakuli), Cast::Skupiny);
    radek("pocfakuli", offsetof(TZaznam, pocfakuli), offsetof(TZaznam, cas), Cast::Fakule);
    radek("cas", offsetof(TZaznam, cas), offsetof(TZaznam, gc), Cast::Cas);
    radek("gc … reserved", offsetof(TZaznam, gc), offsetof(TZaznam, pozorovatel), Cast::Hlavicka);
    radek("texts", offsetof(TZaznam, pozorovatel), offsetof(TZaznam, plochaFakuli), Cast::Texty);
    radek("plochaFakuli", offsetof(TZaznam, plochaFakuli), offsetof(TZaznam, polomer), Cast::PlochaFakuli);
    radek("polomer", offsetof(TZaznam, polomer), offsetof(TZaznam, slot), Cast::Polomer);
    for (const int i : {0, 17, 39}) {
        const size_t slot = offsetof(TZaznam, slot) + size_t(i) * sizeof(TSlot);
        radek(qPrintable(QStringLiteral("group of slot %1").arg(i + 1)), slot, slot + offsetof(TSlot, fakule), Cast::Skupiny);
        radek(qPrintable(QStringLiteral("field and reserve of slot %1").arg(i + 1)), slot + offsetof(TSlot, fakule),
              slot + sizeof(TSlot), Cast::Fakule);
    }
    radek("souhrn", offsetof(TZaznam, souhrn), sizeof(TZaznam), Cast::Souhrn);
}

// A change of any one byte names exactly the part the byte belongs to; and every byte of the
// 1774 is in one part, so no change goes unnamed.
void TestCastiZaznamu::everyByteIsInItsPart()
{
    QFETCH(int, od);
    QFETCH(int, po);
    QFETCH(Cast, cast);
    const TZaznam a = plnyZaznam();
    for (int i = od; i < po; ++i) {
        TZaznam b = a;
        reinterpret_cast<quint8 *>(&b)[i] ^= 0x81;
        QVERIFY2(rozdil(a, b) == Casti(cast), qPrintable(QStringLiteral("byte %1").arg(i)));
    }
    QCOMPARE(rozdil(a, a), Casti());
    for (size_t i = 0; i < sizeof(TZaznam); ++i) {
        TZaznam b = a;
        reinterpret_cast<quint8 *>(&b)[i] ^= 1;
        const Casti c = rozdil(a, b);
        QVERIFY2(c && !(c & Cast::Zaznamy) && !(c & Cast::Pracovni) && (c.toInt() & (c.toInt() - 1)) == 0,
                 qPrintable(QStringLiteral("byte %1").arg(i)));
    }
}

// Rewriting fields names the parts whose bytes differ afterwards (the working copy when it
// changes with the current record); a rewrite that leaves every byte raises no notice; an
// edit that adds or removes records names every part.
void TestCastiZaznamu::editsNameWhatTheyChanged()
{
    zkouska::Ulozene u({plnyZaznam(), zkouska::denMotylku(QDate(2020, 3, 2)), zkouska::denMotylku(QDate(2020, 3, 3))});
    RecordStore &s = u.store;
    s.vyberZaznam(1);
    ZmenyZaznamu zmeny(s);
    QList<Casti> oznameni;
    QObject::connect(&zmeny, &ZmenyZaznamu::zmeneno, [&](Casti c) { oznameni << c; });

    s.prepisPole([](int k, TZaznam &z) { if (k == 2) z.plochaFakuli.setBytes("12"); }, Ukladani::Pozdeji);
    s.prepisPole([](int, TZaznam &z) { z.cas = quint16(z.cas); }, Ukladani::Pozdeji);
    s.prepisPole([](int k, TZaznam &z) { if (k == 1) z.souhrn.rc = z.souhrn.rc + 1; }, Ukladani::Pozdeji);
    TZaznam z = s.zaznam(3);
    z.cas = 900;
    z.fakule(4).vrchol(2) = 77;
    s.nahradZaznam(3, z, Ukladani::Pozdeji);
    s.nahradZaznam(3, z, Ukladani::Pozdeji);
    s.pracovni.q = 9;  // the entry form's unsaved change, dropped when the current record is replaced
    s.nahradZaznam(1, s.zaznam(1), Ukladani::Pozdeji);
    s.smaz(2, Ukladani::Pozdeji);
    QCOMPARE(oznameni, (QList<Casti> {Cast::PlochaFakuli, Cast::Souhrn | Cast::Pracovni, Cast::Cas | Cast::Fakule,
                                      Cast::Pracovni, vsechnyCasti}));
}

// A table is rebuilt on a notice that changed a part it reads or the records themselves, and
// kept otherwise; one that says nothing reads every part.
void TestCastiZaznamu::tablesAreRebuiltOnlyForPartsTheyRead()
{
    zkouska::Ulozene u({zkouska::denMotylku(QDate(2020, 3, 1)), zkouska::denMotylku(QDate(2020, 3, 2))});
    ZmenyZaznamu zmeny(u.store);
    struct Sestaveni { int n = 0; };
    struct Vse { int n = 0; };
    int sestaveniCasu = 0, sestaveniVseho = 0;
    zmeny.pridejTabulku<Sestaveni>([&](const RecordStore &) { return Sestaveni {++sestaveniCasu}; }, Cast::Cas | Cast::Datum);
    zmeny.pridejTabulku<Vse>([&](const RecordStore &) { return Vse {++sestaveniVseho}; });
    QCOMPARE(zmeny.tabulka<Sestaveni>()->n, 1);
    QCOMPARE(zmeny.tabulka<Vse>()->n, 1);

    zmeny.oznam(Cast::PlochaFakuli | Cast::Souhrn | Cast::Pracovni);
    QCOMPARE(sestaveniCasu, 1);
    QCOMPARE(sestaveniVseho, 2);
    zmeny.oznam(Cast::Cas);
    QCOMPARE(sestaveniCasu, 2);
    zmeny.oznam(Cast::Zaznamy);
    QCOMPARE(sestaveniCasu, 3);
    zmeny.oznam({});
    QCOMPARE(sestaveniCasu, 3);
    QCOMPARE(sestaveniVseho, 4);
    zmeny.oznam();
    QCOMPARE(sestaveniCasu, 4);
    QCOMPARE(sestaveniVseho, 5);
}

QTEST_GUILESS_MAIN(TestCastiZaznamu)
#include "tst_castizaznamu.moc"
