/*
 * Checks the day number, the solar ephemeris and the rotation count against fixed values, then
 * against rules that must hold over long spans of dates. The slots ending in _data fill a table,
 * and the slot of the same name runs once per row, fetching the columns by name. efemeridy gives
 * D, B0, P, L0 and rotaceC for a date and a time written as hours × 100 + minutes, so 930 is
 * 09:30. The last test runs the same calculation from a stored record, whose date text may be
 * unreadable.
 */
#include "astro/efemeridy.h"

#include <QtTest>

using namespace astro;

class TestEfemeridy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mjdatum_data();
    void mjdatum();
    void mjdatumIsJulianDateOfMidnight();
    void efemeridy_data();
    void efemeridy();
    void sixtyMinutesAreAnHour();
    void rotationBoundary_data();
    void rotationBoundary();
    void rotationStepsExactlyWhenL0Wraps();
    void recordEphemeris_data();
    void recordEphemeris();
};

void TestEfemeridy::mjdatum_data()
{
    QTest::addColumn<int>("rok");
    QTest::addColumn<int>("mesic");
    QTest::addColumn<int>("den");
    QTest::addColumn<float>("ocekavano");

    // The value is the Julian date at midnight less 2400000: 2451544.5 gives 51544.5, half a day
    // more than the usual modified Julian date.
    QTest::newRow("1 Jan 2000") << 2000 << 1 << 1 << 51544.5f;
    QTest::newRow("15 Jan 1989, January as month 13") << 1989 << 1 << 15 << 47541.5f;
    QTest::newRow("29 Feb 2024, February as month 14") << 2024 << 2 << 29 << 60369.5f;
    QTest::newRow("1 Mar 2024") << 2024 << 3 << 1 << 60370.5f;
    QTest::newRow("1 Mar 1900, century not leap") << 1900 << 3 << 1 << 15079.5f;
    QTest::newRow("23 Dec 2026") << 2026 << 12 << 23 << 61397.5f;
}

void TestEfemeridy::mjdatum()
{
    QFETCH(int, rok);
    QFETCH(int, mesic);
    QFETCH(int, den);
    QFETCH(float, ocekavano);
    // astro:: is needed because inside the class the plain name means the test slot.
    QCOMPARE(astro::mjdatum(quint16(rok), quint16(mesic), quint16(den)), ocekavano);
}

void TestEfemeridy::mjdatumIsJulianDateOfMidnight()
{
    // Every Gregorian day of four centuries: exact, since the day numbers are halves well
    // within single precision.
    for (QDate d(1800, 1, 1); d < QDate(2200, 1, 1); d = d.addDays(1)) {
        const float mjd = astro::mjdatum(quint16(d.year()), quint16(d.month()), quint16(d.day()));
        // toJulianDay() gives the number of the day's noon, 2451545 for 1 Jan 2000; taking off
        // 2400000.5 goes back to midnight, 51544.5.
        if (double(mjd) != double(d.toJulianDay()) - 2400000.5)
            QFAIL(qPrintable(QStringLiteral("%1: %2").arg(d.toString(Qt::ISODate)).arg(mjd)));
    }
}

void TestEfemeridy::efemeridy_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<int>("cas");
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("B0");
    QTest::addColumn<double>("P");
    QTest::addColumn<double>("L0");
    QTest::addColumn<int>("rotace");

    // Reference values from an independent double-precision evaluation; they round to the
    // published B0 −3.02, P 2.13, L0 1.46 and so on. Checked to 1e-9° so that a changed
    // constant (for example an exact 1/360 or a longer degree factor) shows.
    QTest::newRow("1 Jan 2000 12:00") << QDate(2000, 1, 1) << 1200 << 4017.5
                                      << -3.0162944309 << 2.1274336165 << 1.4642301078 << 1957;
    // D counts days from 1 Jan 1989 0:00: 60384.5 − 47527.5 = 12857 for the date, and 9.5 / 24 =
    // 0.3958333 for the time.
    QTest::newRow("15 Mar 2024 09:30") << QDate(2024, 3, 15) << 930 << 12857.3958333325
                                       << -7.1534385049 << -24.5550566037 << 327.8114098605 << 2282;
    QTest::newRow("23 Dec 2026 07:05") << QDate(2026, 12, 23) << 705 << 13870.2951388888
                                       << -1.9118997366 << 6.3675304758 << 276.2498053392 << 2319;
}

void TestEfemeridy::efemeridy()
{
    QFETCH(QDate, datum);
    QFETCH(int, cas);
    QFETCH(double, D);
    QFETCH(double, B0);
    QFETCH(double, P);
    QFETCH(double, L0);
    QFETCH(int, rotace);

    const Efemeridy e = astro::efemeridy(datum, quint16(cas));
    // 1e-9 day is under a tenth of a millisecond.
    constexpr double dny = 1e-9;
    constexpr double stupne = 1e-9;
    // Ten decimals, as the default six digits would hide a miss of this size.
    QVERIFY2(qAbs(e.D - D) < dny, qPrintable(QString::number(e.D, 'f', 10)));
    QVERIFY2(qAbs(e.B0 - B0) < stupne, qPrintable(QString::number(e.B0, 'f', 10)));
    QVERIFY2(qAbs(e.P - P) < stupne, qPrintable(QString::number(e.P, 'f', 10)));
    QVERIFY2(qAbs(e.L0 - L0) < stupne, qPrintable(QString::number(e.L0, 'f', 10)));
    QCOMPARE(e.rotaceC, rotace);
}

void TestEfemeridy::sixtyMinutesAreAnHour()
{
    // Minutes are not checked: 12:60 is 13:00, up to the short 1/60 factor (1e-6 day).
    const Efemeridy e1260 = astro::efemeridy(QDate(2026, 12, 23), 1260);
    const Efemeridy e1300 = astro::efemeridy(QDate(2026, 12, 23), 1300);
    QVERIFY(qAbs(e1260.D - e1300.D) < 1e-6);
    QVERIFY(qAbs(e1260.D - 13870.5416666) < 1e-6);
    // L0 moves about 13.2° a day, so 1e-6 day shifts it by about 1.3e-5°, well inside this limit.
    QVERIFY(qAbs(e1260.L0 - e1300.L0) < 1e-4);
    QCOMPARE(e1260.rotaceC, e1300.rotaceC);
}

void TestEfemeridy::rotationBoundary_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<int>("cas");
    QTest::addColumn<bool>("konecRotace");  // L0 < 15, else L0 > 345
    QTest::addColumn<int>("rotace");

    // Rotation 2283 starts on 9 Apr 2024 between 05:00 and 06:00 UT; the linear count alone
    // would still give 2282 at 06:00.
    QTest::newRow("8 Apr 2024 12:00, end of 2282") << QDate(2024, 4, 8) << 1200 << true << 2282;
    QTest::newRow("9 Apr 2024 05:00, end of 2282") << QDate(2024, 4, 9) << 500 << true << 2282;
    QTest::newRow("9 Apr 2024 06:00, start of 2283") << QDate(2024, 4, 9) << 600 << false << 2283;
    QTest::newRow("9 Apr 2024 12:00, start of 2283") << QDate(2024, 4, 9) << 1200 << false << 2283;
    // Here the linear count is a day early: it would already give 1424.
    QTest::newRow("15 Feb 1960 12:00, end of 1423") << QDate(1960, 2, 15) << 1200 << true << 1423;
}

void TestEfemeridy::rotationBoundary()
{
    QFETCH(QDate, datum);
    QFETCH(int, cas);
    QFETCH(bool, konecRotace);
    QFETCH(int, rotace);

    const Efemeridy e = astro::efemeridy(datum, quint16(cas));
    // At about 13.2° a day, 15° is a little more than a day of rotation, so the moment must lie
    // that close to the wrap, on the right side of it.
    if (konecRotace)
        QVERIFY2(e.L0 < 15, qPrintable(QString::number(e.L0)));
    else
        QVERIFY2(e.L0 > 345, qPrintable(QString::number(e.L0)));
    QCOMPARE(e.rotaceC, rotace);
}

void TestEfemeridy::rotationStepsExactlyWhenL0Wraps()
{
    // L0 decreases with time; the rotation number goes up by one exactly where L0 jumps back
    // to 360, and nowhere else. Every three hours over a century.
    Efemeridy predchozi = astro::efemeridy(QDate(1950, 1, 1), 0);
    for (QDate d(1950, 1, 1); d < QDate(2050, 1, 1); d = d.addDays(1)) {
        for (int hodina = 0; hodina < 24; hodina += 3) {
            const Efemeridy e = astro::efemeridy(d, quint16(hodina * 100));
            // In three hours L0 falls by about 1.65°, so a rise can only be the jump at 0, as from
            // 1° to 359.35°.
            const bool novaRotace = e.L0 > predchozi.L0;
            const int krok = e.rotaceC - predchozi.rotaceC;
            // Fails both on a step without a wrap and on a wrap without a step.
            if (krok != (novaRotace ? 1 : 0))
                QFAIL(qPrintable(QStringLiteral("%1 %2:00: L0 %3 -> %4, rotation %5 -> %6")
                                     .arg(d.toString(Qt::ISODate))
                                     .arg(hodina)
                                     .arg(predchozi.L0)
                                     .arg(e.L0)
                                     .arg(predchozi.rotaceC)
                                     .arg(e.rotaceC)));
            // 360 itself is excluded; it must come out as 0.
            QVERIFY(e.L0 >= 0 && e.L0 < 360);
            predchozi = e;
        }
    }
}

void TestEfemeridy::recordEphemeris_data()
{
    QTest::addColumn<QByteArray>("datum");
    QTest::addColumn<QDate>("ocekavano");  // invalid when the text is not a date

    QTest::newRow("readable") << QByteArray("23.12.2026") << QDate(2026, 12, 23);
    // Has the form of a date but names no real day, so no result may come back, rather than one
    // for a neighbouring day.
    QTest::newRow("no such day") << QByteArray("31.02.2024") << QDate();
    QTest::newRow("empty") << QByteArray("") << QDate();
    QTest::newRow("text") << QByteArray("vcera") << QDate();
}

void TestEfemeridy::recordEphemeris()
{
    QFETCH(QByteArray, datum);
    QFETCH(QDate, ocekavano);

    data::TZaznam z {};
    z.datum.setBytes(datum);
    z.cas = 705;
    const auto e = efemeridyZaznamu(z);
    QCOMPARE(e.has_value(), ocekavano.isValid());
    if (e) {
        // The record's result must match a direct call for the same date and 07:05, so what is
        // tested here is the reading of the record.
        const Efemeridy primo = astro::efemeridy(ocekavano, 705);
        QCOMPARE(e->D, primo.D);
        QCOMPARE(e->B0, primo.B0);
        QCOMPARE(e->P, primo.P);
        QCOMPARE(e->L0, primo.L0);
        QCOMPARE(e->rotaceC, primo.rotaceC);
    }
}

QTEST_APPLESS_MAIN(TestEfemeridy)
#include "tst_efemeridy.moc"
