/*
 * Checks the monthly and yearly asymmetry tables that spoctiAsymetrii makes from a list of
 * records. sG builds a record from a date and the group counts north and south, and span hands the
 * list on. Row 0 belongs to the earliest month or year. In a row, item 0 is north minus south in
 * percent of the total, item 1 the difference per record, and item 16 the number of records.
 */
#include "../support/zaznamystatistiky.h"

#include "astro/asymetrie.h"

#include <QtTest>

using namespace astro;
using zkouska::sG;
using Zaznamy_ = std::vector<data::TZaznam>;

namespace {

Zaznamy span(const Zaznamy_ &v)
{
    return Zaznamy(v.data(), v.size());
}

// Separates a row without data from one of equal hemispheres, which holds 0.0001 and a record
// count.
bool jeNulovy(const RadekAsymetrie &r)
{
    return r == RadekAsymetrie {};
}

} // namespace

class TestAsymetrie : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedPair();
    void equalHemispheres();
    void specialRecordsAreLeftOut();
    void yearsAndOrder();
    void unreadableAndFarDatesStayInside();
    void emptyStore();
};

// 05.01.2001 with g 2 north and 1 south, then 10.02.2001.
void TestAsymetrie::workedPair()
{
    const Zaznamy_ z {sG("05.01.2001", 2, 1), sG("10.02.2001", 1, 3)};
    const TabulkyAsymetrie t = spoctiAsymetrii(span(z));
    const RadekAsymetrie &leden = t.asymetrieMesicni[0];
    // (2 − 1 + 0.0001) × 100 / 3 = 33.337 percent, and 1.0001 for the one record.
    QVERIFY(qAbs(leden[0] - 33.337f) < 1e-3f);
    QVERIFY(qAbs(leden[1] - 1.0001f) < 1e-6f);
    QCOMPARE(leden[16], 1.0f);
    // f .. plochak are 0 in both hemispheres: equal.
    QCOMPARE(leden[2], 0.0001f);
    QCOMPARE(leden[15], 0.0001f);
    QVERIFY2(jeNulovy(t.asymetrieMesicni[1]), "the month of the last record stays open");
    const RadekAsymetrie &rok = t.asymetrieRocni[0];
    // The year takes in the February record too: north 3, south 4, so −1 over 7 groups and 2
    // records.
    QCOMPARE(rok[16], 2.0f);
    QVERIFY(qAbs(rok[0] - float((-1 + 0.0001) * 100 / 7)) < 1e-5f);
    QVERIFY(qAbs(rok[1] - float((-1 + 0.0001) / 2)) < 1e-6f);
    QVERIFY(jeNulovy(t.asymetrieRocni[1]));
}

void TestAsymetrie::equalHemispheres()
{
    const Zaznamy_ z {sG("05.01.2001", 2, 2), sG("05.02.2001", 0, 0), sG("05.03.2001", 1, 0)};
    const TabulkyAsymetrie t = spoctiAsymetrii(span(z));
    QCOMPARE(t.asymetrieMesicni[0][0], 0.0001f);
    QCOMPARE(t.asymetrieMesicni[0][1], 0.0001f);
    // No groups at all (T = 0): equal too.
    QCOMPARE(t.asymetrieMesicni[1][0], 0.0001f);
    QCOMPARE(t.asymetrieMesicni[1][16], 1.0f);
}

void TestAsymetrie::specialRecordsAreLeftOut()
{
    const Zaznamy_ z {sG("05.01.2001", 2, 1), sG("06.01.2001", 9, 0, zkouska::Zvlastni, zkouska::ZnackaSever),
                      sG("05.02.2001", 5, 0, zkouska::Zvlastni), sG("05.03.2001", 1, 0),
                      sG("05.04.2001", 5, 0, zkouska::Zvlastni)};
    const TabulkyAsymetrie t = spoctiAsymetrii(span(z));
    // Had the 9 groups of 6 January been taken in, the count would be 2.
    QCOMPARE(t.asymetrieMesicni[0][16], 1.0f);
    QVERIFY(qAbs(t.asymetrieMesicni[0][1] - 1.0001f) < 1e-6f);
    QVERIFY2(jeNulovy(t.asymetrieMesicni[1]), "a month of special records only has no data");
    // March holds the last ordinary record: open, whatever special records follow.
    QVERIFY(jeNulovy(t.asymetrieMesicni[2]));
    QCOMPARE(t.asymetrieRocni[0][16], 2.0f);
}

void TestAsymetrie::yearsAndOrder()
{
    // Stored newest first: the rows still count from the earliest month.
    const Zaznamy_ z {sG("05.03.2003", 1, 0), sG("05.12.2002", 0, 1), sG("05.11.2001", 3, 1)};
    const TabulkyAsymetrie t = spoctiAsymetrii(span(z));
    QCOMPARE(t.rok0, 2001);
    QCOMPARE(t.mesic0, 11);
    QCOMPARE(t.asymetrieMesicni[0][16], 1.0f);
    // December 2002 is 13 months after November 2001 and March 2003 is 16; that row is empty since
    // it holds the latest record.
    QCOMPARE(t.asymetrieMesicni[13][16], 1.0f);
    QVERIFY(jeNulovy(t.asymetrieMesicni[16]));
    QCOMPARE(t.asymetrieRocni[0][16], 1.0f);
    QCOMPARE(t.asymetrieRocni[1][16], 1.0f);
    QCOMPARE(t.asymetrieRocni[2][16], 1.0f);
    QVERIFY(qAbs(t.asymetrieRocni[2][0] - 100.01f) < 1e-3f);
}

void TestAsymetrie::unreadableAndFarDatesStayInside()
{
    // 31.02.2001 is no date and 9001 lies 7000 years past the first record: neither may enlarge
    // the tables or count towards 2001, whose three records are those of January, February and
    // April.
    const Zaznamy_ z {sG("05.01.2001", 2, 1), sG("31.02.2001", 2, 1), sG("05.02.2001", 2, 0),
                      sG("05.03.9001", 1, 0), sG("05.04.2001", 2, 0)};
    const TabulkyAsymetrie t = spoctiAsymetrii(span(z));
    QCOMPARE(t.asymetrieMesicni.size(), size_t(maxMesicu));
    QCOMPARE(t.asymetrieRocni.size(), size_t(maxRoku));
    QCOMPARE(t.asymetrieMesicni[0][16], 1.0f);
    QCOMPARE(t.asymetrieMesicni[1][16], 1.0f);
    QCOMPARE(t.asymetrieRocni[0][16], 3.0f);
}

void TestAsymetrie::emptyStore()
{
    const TabulkyAsymetrie t = spoctiAsymetrii({});
    QVERIFY(jeNulovy(t.asymetrieMesicni[0]));
    QVERIFY(jeNulovy(t.asymetrieRocni[0]));
}

QTEST_APPLESS_MAIN(TestAsymetrie)
#include "tst_asymetrie.moc"
