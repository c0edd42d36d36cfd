/*
 * Checks the yearly table of solar coordinates from its data to its print, without opening a
 * window. stranaTabulky builds a page of four months from a year and a month offset, and
 * kresliTabulku paints such a page at a scale k, here onto an image and into a PDF. Data-driven
 * slots take their rows from the function of the same name ending in _data, so the column names
 * there must match the QFETCH names. The print test reads the words back from the finished PDF and
 * is skipped when the tool for that is not installed.
 */
#include "graphs/kreslitabulku.h"
#include "graphs/rocnitabulka.h"

#include "../support/textpdf.h"

#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace graphs;

class TestRocniTabulka : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dnyMesicu_data();
    void dnyMesicu();
    void hodnoty();
    void zacatkyRotaci_data();
    void zacatkyRotaci();
    void zadani_data();
    void zadani();
    void nazevObrazku();
    void kresbaMeritka();
    void tiskNaStranu_data();
    void tiskNaStranu();
};

void TestRocniTabulka::dnyMesicu_data()
{
    QTest::addColumn<int>("rok");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("sloupec");
    QTest::addColumn<int>("dnu");
    // Columns count from 0 within a page and the offset is the number of months before it. August
    // is offset 4, column 3, since 4 + 3 + 1 = 8. The year 1900 is divisible by 100 but not by
    // 400, so its February has 28 days.
    QTest::newRow("February 2024") << 2024 << 0 << 1 << 29;
    QTest::newRow("February 2023") << 2023 << 0 << 1 << 28;
    QTest::newRow("February 1900") << 1900 << 0 << 1 << 28;
    QTest::newRow("August 2023") << 2023 << 4 << 3 << 31;
    QTest::newRow("December 2023") << 2023 << 8 << 3 << 31;
    QTest::newRow("November 2023") << 2023 << 8 << 2 << 30;
}

void TestRocniTabulka::dnyMesicu()
{
    QFETCH(int, rok);
    QFETCH(int, offset);
    QFETCH(int, sloupec);
    QFETCH(int, dnu);
    const StranaTabulky s = stranaTabulky(rok, offset);
    QCOMPARE(int(s.mesice.size()), 4);
    QCOMPARE(s.mesice[size_t(sloupec)].mesic, offset + sloupec + 1);
    QCOMPARE(int(s.mesice[size_t(sloupec)].dny.size()), dnu);
}

void TestRocniTabulka::hodnoty()
{
    const StranaTabulky s = stranaTabulky(2000, 0);
    // Month 0, day 0 is 1 January 2000. The values are compared as text with one decimal, so
    // rounding is part of what is checked.
    const RadekTabulky &r = s.mesice[0].dny[0];
    QCOMPARE(r.L, QStringLiteral("8.0"));
    QCOMPARE(r.B, QStringLiteral("-3.0"));
    QCOMPARE(r.P, QStringLiteral("2.4"));
    QCOMPARE(s.mesice[0].nazev, QStringLiteral("leden"));
    // P of 6 January 1992 is −0.04°: written as 0.0, not −0.0.
    QCOMPARE(stranaTabulky(1992, 0).mesice[0].dny[5].P, QStringLiteral("0.0"));
}

void TestRocniTabulka::zacatkyRotaci_data()
{
    QTest::addColumn<int>("rok");
    QTest::addColumn<int>("mesic");
    QTest::addColumn<QStringList>("texty");
    QTest::addColumn<QList<int>>("y");
    // The lines are placed from the bottom up: the last rotation of a month stands at 900 and the
    // one before it at 880. A month with a single rotation uses only 900.
    QTest::newRow("January 2023") << 2023 << 1 << QStringList {QStringLiteral("2- 2266"), QStringLiteral("29- 2267")} << QList<int> {880, 900};
    // L0 above 347 on the 1st: the rotation began within the day before.
    QTest::newRow("August 1952") << 1952 << 8 << QStringList {QStringLiteral("1- 1323"), QStringLiteral("28- 1324")} << QList<int> {880, 900};
    QTest::newRow("June 1950") << 1950 << 6 << QStringList {QStringLiteral("2- 1294"), QStringLiteral("30- 1295")} << QList<int> {880, 900};
    // The rotation of 29 February is listed in February and not again in March.
    QTest::newRow("February 1992, the 29th") << 1992 << 2 << QStringList {QStringLiteral("2- 1852"), QStringLiteral("29- 1853")} << QList<int> {880, 900};
    QTest::newRow("March 1992") << 1992 << 3 << QStringList {QStringLiteral("28- 1854")} << QList<int> {900};
}

void TestRocniTabulka::zacatkyRotaci()
{
    QFETCH(int, rok);
    QFETCH(int, mesic);
    QFETCH(QStringList, texty);
    QFETCH(QList<int>, y);
    // Integer division finds the page and the remainder the column. August gives 7 / 4 * 4 = 4 and
    // 7 % 4 = 3.
    const StranaTabulky s = stranaTabulky(rok, (mesic - 1) / 4 * 4);
    const MesicTabulky &m = s.mesice[size_t((mesic - 1) % 4)];
    QStringList nalezene;
    QList<int> polohy;
    for (const ZacatekRotace &z : m.rotace) {
        nalezene << z.text;
        polohy << z.y;
        const int j = (mesic - 1) % 4 + 1;
        // A rotation starting on the 1st stands 80 further left than the others. In the fourth
        // column, j = 4, that is 670 in place of 750. The hyphen in "1-" keeps days such as 11 out
        // of this case.
        QCOMPARE(z.x, z.text.startsWith(QLatin1String("1-")) ? 200 * j - 130 : 200 * j - 50);
    }
    QCOMPARE(nalezene, texty);
    QCOMPARE(polohy, y);
}

void TestRocniTabulka::zadani_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("platny");
    QTest::newRow("year") << QStringLiteral("2024") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("zero") << QStringLiteral("0") << false;
    QTest::newRow("negative") << QStringLiteral("-5") << false;
    QTest::newRow("huge") << QStringLiteral("99999999999") << false;
    QTest::newRow("text") << QStringLiteral("rok") << false;
}

void TestRocniTabulka::zadani()
{
    QFETCH(QString, text);
    QFETCH(bool, platny);
    QCOMPARE(rokTabulky(text).has_value(), platny);
    // A scale follows the same rules as a year but must not exceed 160, so "2024" is a valid year
    // and no valid scale. The text is converted only when platny holds.
    QCOMPARE(meritkoTabulky(text).has_value(), platny && text.toInt() <= 160);
    QCOMPARE(meritkoTabulky(QStringLiteral("32")).value_or(0), 32);
}

void TestRocniTabulka::nazevObrazku()
{
    QCOMPARE(nazevObrazkuTabulky(2024, 0), QStringLiteral("Souřadnice 2024 1 - 4.bmp"));
    // The offset is 8, so the name runs from month 8 + 1 to month 8 + 4.
    QCOMPARE(nazevObrazkuTabulky(1992, 8), QStringLiteral("Souřadnice 1992 9 - 12.bmp"));
}

// Doubling k doubles every position: the title line starts at 160 k / 16.
void TestRocniTabulka::kresbaMeritka()
{
    const StranaTabulky s = stranaTabulky(2024, 0);
    // Paints the table on white and returns the first column with a pixel of another colour inside
    // a band of rows. The band is given for k = 16 and scaled along: 110 to 140 becomes 220 to 280
    // at k = 32. An empty band gives −1, which fails the checks below.
    auto prvniCernySloupec = [&](int k, int y0, int y1) {
        QImage obraz(900 * k / 16, 1000 * k / 16, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        kresliTabulku(p, s, k, 0);
        p.end();
        for (int x = 0; x < obraz.width(); ++x)
            for (int y = y0 * k / 16; y < y1 * k / 16; ++y)
                if (obraz.pixel(x, y) != qRgb(255, 255, 255))
                    return x;
        return -1;
    };
    const int x16 = prvniCernySloupec(16, 110, 140);
    const int x32 = prvniCernySloupec(32, 110, 140);
    QVERIFY(x16 >= 160 && x16 < 170);
    QVERIFY(x32 >= 320 && x32 < 340);
}


void TestRocniTabulka::tiskNaStranu_data()
{
    QTest::addColumn<bool>("naSirku");
    QTest::newRow("A4 na šířku") << true;
    QTest::newRow("A4 na výšku") << false;
}

// The printed page holds every day of its months and every rotation line, all on the page:
// the row of the 31st has the day and L, B, P of October and December.
void TestRocniTabulka::tiskNaStranu()
{
    QFETCH(bool, naSirku);
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("t.pdf"));
    // Offset 8 gives September to December, a page on which only the second and fourth months have
    // a 31st.
    const StranaTabulky s = stranaTabulky(2024, 8);
    {
        // The block ends the painter and then the writer, in that order, which completes the PDF
        // before it is read below.
        QPdfWriter pdf(cesta);
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(naSirku ? QPageLayout::Landscape : QPageLayout::Portrait);
        QPainter p(&pdf);
        // The scale is computed after size and orientation are set, because the writer's width and
        // height depend on them.
        kresliTabulku(p, s, meritkoTisku(QSize(pdf.width(), pdf.height())), 0);
    }
    const zkouska::TextPdf t = zkouska::textPdf(cesta);
    if (!t.precteno)
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QRectF stranka(QPointF(0, 0), t.stranka);
    QStringList slova;
    for (const zkouska::SlovoPdf &w : t.slova) {
        QVERIFY2(stranka.contains(w.ram), qPrintable(w.text));
        slova << w.text;
    }
    QVERIFY(slova.contains(QStringLiteral("prosinec")));
    int rotaci = 0;
    for (const MesicTabulky &m : s.mesice)
        for (const ZacatekRotace &z : m.rotace) {
            // The text is split because a PDF reader returns single words: of "29- 2267" the part
            // looked up is "2267".
            QVERIFY2(slova.contains(z.text.split(u' ', Qt::SkipEmptyParts).last()), qPrintable(z.text));
            ++rotaci;
        }
    QVERIFY(rotaci >= 4);
    const auto den31 = std::find_if(t.slova.begin(), t.slova.end(), [](const auto &w) { return w.text == QStringLiteral("31"); });
    QVERIFY(den31 != t.slova.end());
    // Words whose centre lies within half a word height of the "31" count as the same row. One day
    // number and three values for each of two months make 1 + 2 × 3 = 7.
    const auto naRadku = std::count_if(t.slova.begin(), t.slova.end(), [&](const auto &w) {
        return std::abs(w.ram.center().y() - den31->ram.center().y()) < den31->ram.height() / 2;
    });
    QCOMPARE(naRadku, 7);
}

QTEST_MAIN(TestRocniTabulka)
#include "tst_rocnitabulka.moc"
