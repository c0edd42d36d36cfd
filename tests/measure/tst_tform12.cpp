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
    TForm12 okno(obraz, {500, 500}, Rp);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));

    const QImage videno = okno.grab().toImage();
    const QRect vyrezOkna = TForm12::oblastVyrezu();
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

QTEST_MAIN(TestTForm12)
#include "tst_tform12.moc"
