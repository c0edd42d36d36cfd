#include "measure/mereni.h"
#include "measure/obrazmereni.h"
#include "measure/tform12.h"

#include <QtTest>

using namespace measure;

class TestTForm12 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintedSquareMeasuresItsSize();
    void lowScreenShowsTheExcerptSmaller();
};

// A black square of 50 × 50 picture pixels, shown in the excerpt and painted over exactly as
// far as it is shown, measures 50 × 50 picture pixels: the excerpt is not squeezed in height.
void TestTForm12::paintedSquareMeasuresItsSize()
{
    QImage obraz(1000, 1000, QImage::Format_RGB888);
    obraz.fill(Qt::white);
    for (int y = 430; y < 480; ++y)
        for (int x = 400; x < 450; ++x)
            obraz.setPixelColor(x, y, Qt::black);
    const int Rp = 500;
    TForm12 okno(obraz, {500, 500}, Rp, nullptr, 1080);  // a screen tall enough for the whole excerpt
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));

    const QImage videno = okno.grab().toImage();
    const QRect vyrezOkna = okno.oblastVyrezu();
    QRect cerne;
    for (int y = vyrezOkna.top(); y <= vyrezOkna.bottom(); ++y)
        for (int x = vyrezOkna.left(); x <= vyrezOkna.right(); ++x)
            if (qGray(videno.pixel(x, y)) < 128)
                cerne |= QRect(x, y, 1, 1);
    QCOMPARE(cerne.size(), QSize(100, 100));

    // Strokes of the 4 brush over every shown black pixel and no other.
    const auto stredy = [](int od, int po) {
        QList<int> s;
        for (int c = od + 2; c + 1 < po; c += 4)
            s << c;
        return s << po - 1;
    };
    for (const int y : stredy(cerne.top(), cerne.bottom()))
        for (const int x : stredy(cerne.left(), cerne.right())) {
            QTest::mousePress(&okno, Qt::RightButton, {}, {x, y});
            QTest::mouseRelease(&okno, Qt::RightButton, {}, {x, y});
        }
    QCOMPARE(spoctiPlochu(okno.rastr()), 100 * 100);
    const double mmNaBod = polomerStupnice / Rp;
    QCOMPARE(okno.prubezna(), 50 * 50 * mmNaBod * mmNaBod);
}

// On a 768-line screen the window with its title bar fits the height; the excerpt is shown
// smaller, and a click where a point of the raster is shown paints that point.
void TestTForm12::lowScreenShowsTheExcerptSmaller()
{
    QImage obraz(1000, 1000, QImage::Format_RGB888);
    obraz.fill(Qt::white);
    TForm12 okno(obraz, {500, 500}, 500, nullptr, 768);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QVERIFY2(okno.height() + 40 <= 768, qPrintable(QString::number(okno.height())));
    const QRect vyrez = okno.oblastVyrezu();
    QVERIFY(vyrez.width() < 800 && vyrez.width() == vyrez.height());
    QVERIFY(vyrez.right() < okno.width() && vyrez.bottom() < okno.height());
    const QPoint bod(250, 600);  // a raster point
    const double m = vyrez.width() / 800.0;
    const QPoint naOkne = vyrez.topLeft() + (QPointF(bod) * m).toPoint();
    QTest::mousePress(&okno, Qt::RightButton, {}, naOkne);
    QTest::mouseRelease(&okno, Qt::RightButton, {}, naOkne);
    QCOMPARE(spoctiPlochu(okno.rastr()), qint64(okno.sirkaStetce() * okno.sirkaStetce()));
    QCOMPARE(qGray(okno.rastr().pixel(bod)), 0);
}

QTEST_MAIN(TestTForm12)
#include "tst_tform12.moc"
