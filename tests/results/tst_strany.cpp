#include "mesice.h"

#include "results/strany.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QPainter>
#include <QtTest>

using namespace results;

namespace {

const Pristroj pristroj = {QStringLiteral("Hvězdárna Úpice"), QStringLiteral("Refraktor"), QStringLiteral("80"),
                           QStringLiteral("18"), QStringLiteral("1350"), QStringLiteral("Upice Observatory")};

// A page painted on white, saved for a look when HELVAREK_PAGES names a folder.
template <typename F>
QImage namaluj(QSize velikost, const QString &nazev, F kresli)
{
    QImage obraz(velikost, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        kresli(p);
    }
    if (qEnvironmentVariableIsSet("HELVAREK_PAGES"))
        obraz.save(qEnvironmentVariable("HELVAREK_PAGES") + u'/' + nazev + QStringLiteral(".png"));
    return obraz;
}

bool cerny(const QImage &obraz, int x, int y)
{
    return obraz.pixelColor(x, y) == Qt::black;
}

// Dark pixels in a rectangle: where a text was written.
int tmavych(const QImage &obraz, QRect r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(obraz.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

} // namespace

class TestStrany : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void protokolVeSkale_data();
    void protokolVeSkale();
    void certifikat();
    void certificateTextsNeverMeet_data();
    void certificateTextsNeverMeet();
    void tiskProtokoluCelaCisla();
    void tiskCv();
};

void TestStrany::protokolVeSkale_data()
{
    QTest::addColumn<int>("lupa");
    QTest::newRow("8: one pixel per unit") << 8;
    QTest::newRow("12: opened") << 12;
    QTest::newRow("15: created") << 15;
}

void TestStrany::protokolVeSkale()
{
    QFETCH(int, lupa);
    const auto s = mesice::sklad(mesice::brezen2001());
    const StranaProtokolu strana = stranaProtokolu(s->store, zaznamyMesice(s->store, {2001, 3}));
    const int sirka = 770 * lupa / 8;
    const auto u = [lupa](int x) { return x * lupa / 8; };
    const QImage obraz = namaluj(QSize(sirka + 20, u(400)), QStringLiteral("protokol-%1").arg(lupa),
                                 [&](QPainter &p) { kresliProtokol(p, strana, pristroj, lupa, sirka); });
    const std::array<int, 32> x = sloupce(sirka);
    // The table: its top line, the day column's lines and the last row's line under the
    // four rows.
    QVERIFY(cerny(obraz, u(20), u(210)));
    QVERIFY(cerny(obraz, u(1), u(230)));
    QVERIFY(cerny(obraz, u(28), u(230)));
    QVERIFY(cerny(obraz, x[31] - u(1), u(230)));
    QVERIFY(cerny(obraz, u(20), u(16 * 5 + 220)));
    QVERIFY(!cerny(obraz, u(20), u(16 * 6 + 220)));
    // The title, and the sums row below the table.
    QVERIFY(tmavych(obraz, QRect(u(100), u(90), u(400), u(20))) > 50);
    QVERIFY(tmavych(obraz, QRect(x[0], u(16 * 5 + 236), u(10), u(12))) > 5);
}

void TestStrany::certifikat()
{
    const auto s = mesice::sklad(mesice::brezen2001());
    const Certifikat c = results::certifikat(s->store, zaznamyMesice(s->store, {2001, 3}));
    const QImage obraz =
        namaluj(QSize(720, 820), QStringLiteral("certifikat"), [&](QPainter &p) { kresliCertifikat(p, c, pristroj, 1, 0); });
    QVERIFY(cerny(obraz, 60, 300));    // the line before DATUM
    QVERIFY(cerny(obraz, 710, 300));   // the last line
    QVERIFY(cerny(obraz, 100, 266));   // the first row line
    QVERIFY(cerny(obraz, 100, 810));   // the last row line
    QVERIFY(tmavych(obraz, QRect(60, 16 * 5 + 270, 80, 12)) > 10);   // the date of day 5
    QVERIFY(tmavych(obraz, QRect(220, 16 * 5 + 271, 30, 11)) > 3);   // its g
    QCOMPARE(tmavych(obraz, QRect(220, 16 * 4 + 271, 30, 11)), 0);   // day 4 has no drawing

    // Scrolled by 100 units on a doubled scale: the row line 266 moves to 2 × 166.
    const QImage posunuty = namaluj(QSize(1440, 1640), QStringLiteral("certifikat-posunuty"),
                                    [&](QPainter &p) { kresliCertifikat(p, c, pristroj, 2, 100); });
    QVERIFY(cerny(posunuty, 200, 2 * 166));
    QVERIFY(!cerny(posunuty, 200, 2 * 266 + 1));
}

void TestStrany::certificateTextsNeverMeet_data()
{
    QTest::addColumn<bool>("papir");
    QTest::newRow("window") << false;
    QTest::newRow("A4 page at 300 dpi") << true;
}

// A month of large groups in both hemispheres by an observer of a long name, an instrument of
// long names: no two texts of the certificate meet, each lies inside the page, and a number
// narrowed to its cell keeps at least half its width.
void TestStrany::certificateTextsNeverMeet()
{
    QFETCH(bool, papir);
    std::vector<data::TZaznam> z;
    for (int d = 1; d <= 31; ++d) {
        const QByteArray datum = QStringLiteral("%1.03.2001").arg(d, 2, 10, QChar(u'0')).toLatin1();
        z.push_back(mesice::den(datum.constData(), {1035, 2, 1, 4, 14, 3, 1, 2},
                                {{"Fkc", 168, 0, 600, 1909}, {"Eko", 149, 1800, 300, 759}, {"Dkc", 98, 300, 500, 400},
                                 {"Ekc", 120, 1700, 700, 600}},
                                "\xC8" "ern\xFD Vladislav"));
    }
    const auto s = mesice::sklad(z);
    const Certifikat c = results::certifikat(s->store, zaznamyMesice(s->store, {2001, 3}));
    const Pristroj dlouhy = {QStringLiteral("Hvězdárna Úpice"), QStringLiteral("Refraktor Zeiss"), QStringLiteral("150"),
                             QStringLiteral("25"), QStringLiteral("2250"), QStringLiteral("Hvězdárna v Úpici, Česká republika")};
    QBuffer pdf;
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    QPdfWriter tiskarna(&pdf);
    tiskarna.setPageSize(QPageSize(QPageSize::A4));
    tiskarna.setResolution(300);
    QImage okno(720, 820, QImage::Format_RGB32);
    const QPaintDevice *zarizeni = papir ? static_cast<const QPaintDevice *>(&tiskarna) : &okno;
    const QRect strana(0, 0, zarizeni->width(), zarizeni->height());
    const int V = papir ? std::max(1, strana.width() / 700) : 1;
    const std::vector<Popisek> popisky = rozvrhCertifikatu(c, dlouhy, V, 0, zarizeni);
    QVERIFY(popisky.size() > 31 * 11);
    for (size_t i = 0; i < popisky.size(); ++i) {
        const Popisek &a = popisky[i];
        if (a.text.trimmed().isEmpty())
            continue;
        QVERIFY2(strana.contains(a.obdelnik), qPrintable(a.text));
        const int delka = QFontMetrics(a.pismo, zarizeni).horizontalAdvance(a.text);
        QVERIFY2(a.obdelnik.width() * 2 >= delka, qPrintable(a.text));
        for (size_t j = i + 1; j < popisky.size(); ++j) {
            const Popisek &b = popisky[j];
            QVERIFY2(b.text.trimmed().isEmpty() || !a.obdelnik.intersects(b.obdelnik),
                     qPrintable(QStringLiteral("\"%1\" meets \"%2\"").arg(a.text, b.text)));
        }
    }
}

void TestStrany::tiskProtokoluCelaCisla()
{
    std::vector<data::TZaznam> z;
    for (int d = 1; d <= 3; ++d) {
        const QByteArray datum = QStringLiteral("%1.07.2004").arg(d, 2, 10, QChar(u'0')).toLatin1();
        z.push_back(mesice::den(datum.constData(), {}, {{"Fkc", 50, 0, 400, 40000}}));
    }
    const auto s = mesice::sklad(z);
    const Protokol t = protokol(s->store, zaznamyMesice(s->store, {2004, 7}));
    const QSize a4(1240, 1754);
    const int a = a4.width() / 60;
    const QImage obraz = namaluj(a4, QStringLiteral("tisk-protokolu"),
                                 [&](QPainter &p) { kresliTiskProtokolu(p, t, {2004, 7}, a4); });
    // Half B's area sum 120000 and mean 40000.0 end at the twelfth cell: written whole, they
    // fill the cell and leave the gap before it empty.
    const int w = 13 * a / 4;
    for (const int radek : {33, 34}) {
        const int y = a * (radek + 43);
        QVERIFY(tmavych(obraz, QRect(w * 11 + w / 12 + 1, y, w / 6, a)) > 3);
        QCOMPARE(tmavych(obraz, QRect(w * 11 - 1, y, w / 12, a)), 0);
    }
}

void TestStrany::tiskCv()
{
    const auto s = mesice::sklad(mesice::brezen2001());
    const RadkyCv r = radkyCv(s->store, zaznamyMesice(s->store, {2001, 3}));
    const QSize a4(1240, 1754);
    const QImage obraz =
        namaluj(a4, QStringLiteral("tisk-cv"), [&](QPainter &p) { kresliTiskCv(p, r, {}, {2001, 3}, a4); });
    const int h = a4.height() / 60;
    const int h2 = qRound(0.8 * h);
    const int b = qRound(0.8 * (h * 50 / 36));
    QVERIFY(tmavych(obraz, QRect(2 * b, h2 * (5 + 11), 20 * b, h2)) > 50);     // day 5 with its types
    QVERIFY(tmavych(obraz, QRect(4 * b, h2 * (4 + 11), 20 * b, h2)) == 0);    // day 4 only its number
    QVERIFY(tmavych(obraz, QRect(3 * b, h2 * (31 + 13), 12 * b, h2)) > 20);  // AVRG
}

QTEST_MAIN(TestStrany)
#include "tst_strany.moc"
