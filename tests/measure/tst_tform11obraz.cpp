/*
 * Drives the measurement window through the running program: a test builds its own Program, starts
 * it with made-up records, opens the window, presses buttons by object name and clicks at points
 * given in picture pixels. Results are read from the window's own state, such as the calibration,
 * the outlines and the original picture, and from the message texts collected in p.odpovedi.
 * Replies to a dialog are queued before the button that opens it is pressed, because the checks
 * follow straight after the press. Most pictures are generated, saved as JPEG and opened from the
 * file, so the decoding is tested too.
 */
#include "oknomereni.h"

#include "astro/indexy.h"
#include "drawing/tform2.h"
#include "entry/tform4.h"
#include "main/tform1.h"
#include "measure/tform11.h"
#include "measure/tform13.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>

using namespace measure;
using namespace oknomereni;

// The measurement window itself: where it opens, the pictures it opens or refuses, their
// orientation, brightness and contrast, the calibration and its magnifier, the caption.
class TestTForm11Obraz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnceFromFotoAndTheDrawingWindow();
    void notInTheHeliographicMethod();
    void cancellingThePictureDialogKeepsTheWork();
    void picturesReducedAndStartValues();
    void northOnTheCentreRefused();
    void axisTakesPOfTheRecord();
    void badPicturesRefused_data();
    void badPicturesRefused();
    void largeScanOpensReduced();
    void cmykScanOpens();
    void orientationOnlyBeforeCalibration();
    void captionFollowsTheSelectedRecord();
    void magnifierFollowsTheCalibration();
    void newRecordThroughTheEntryForm();
};

// F in the drawing window and the zfota command are both used while the window is open, and the
// count must stay at 1. Once the window has closed, F has to open a new one.
void TestTForm11Obraz::opensOnceFromFotoAndTheDrawingWindow()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024"), zkouska::zaznam("02.03.2024")});
    QVERIFY(p.okno->findChild<QToolButton *>(QStringLiteral("zfota"))->isEnabled());
    TForm11 *m = p.otevri();
    QVERIFY(m);
    // No record was picked, so the caption shows that the last of the two is the selected one.
    QCOMPARE(m->windowTitle(), QStringLiteral("Měření fakulí     02.03.2024"));
    auto *zakres = p.okno->findChild<drawing::TForm2 *>();
    QTest::keyRelease(zakres, Qt::Key_F);
    QTest::keyRelease(zakres, Qt::Key_6, Qt::KeypadModifier);
    p.okno->spust(app::Prikaz::zfota);
    QCOMPARE(p.mereni().size(), 1);
    // The window stays when the drawing window or the date list is activated.
    QVERIFY(!m->isHidden());

    // The window goes away only once events are processed, so the count is polled; m is not to be
    // used from here on.
    stiskni(m, "SpeedButton1");
    QTRY_COMPARE(p.mereni().size(), 0);
    QTest::keyRelease(zakres, Qt::Key_F);
    QCOMPARE(p.mereni().size(), 1);
}

// The disabled button alone would not prove the refusal, since F in the drawing window is a
// separate way in; both are tried.
void TestTForm11Obraz::notInTheHeliographicMethod()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024", "Alfa", 1125)});
    QVERIFY(!p.okno->findChild<QToolButton *>(QStringLiteral("zfota"))->isEnabled());
    QTest::keyRelease(p.okno->findChild<drawing::TForm2 *>(), Qt::Key_F);
    QCOMPARE(p.mereni().size(), 0);
}

// Rp is the distance in picture pixels between the two calibration clicks: 600 − 200 = 400. That
// value, the single vertex from the right click and the width 2000 show afterwards whether a
// cancelled dialog or an unreadable file has touched the work.
void TestTForm11Obraz::cancellingThePictureDialogKeepsTheWork()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *m = naBilemObrazku(p);
    stiskni(m, "param");
    kalibruj(m, {800, 600}, {800, 200});
    klikni(m, {900, 500}, Qt::RightButton);
    QCOMPARE(m->kalibrace().Rp, 400);

    p.odpovedi.kroky.push_back([](QDialog &d) { d.reject(); });
    stiskni(m, "Otevrit");
    QCOMPARE(m->kalibrace().Rp, 400);
    QCOMPARE(int(m->obrysy()[0].size()), 1);
    QCOMPARE(m->puvodni().width(), 2000);

    // A file that is no picture gives its message and keeps everything too.
    QFile jine(p.cesta(QStringLiteral("b.jpg")));
    QVERIFY(jine.open(QIODevice::WriteOnly));
    jine.write("not a picture");
    jine.close();
    otevriObrazek(p, m, jine.fileName());
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QCOMPARE(m->kalibrace().Rp, 400);
    QCOMPARE(int(m->obrysy()[0].size()), 1);
}

void TestTForm11Obraz::picturesReducedAndStartValues()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *m = p.otevri();
    // 3000 × 1500 comes out as 2800 × 1400: both sides are multiplied by 14/15, so the shape is
    // kept.
    QImage siroky(3000, 1500, QImage::Format_Grayscale8);
    siroky.fill(200);
    otevriObrazek(p, m, ulozJpeg(siroky, p.cesta(QStringLiteral("siroky.jpg"))));
    QCOMPARE(m->puvodni().size(), QSize(2800, 1400));
    // The file is greyscale, yet the original is held as RGB888; its pixel format must not follow
    // the file.
    QCOMPARE(m->puvodni().format(), QImage::Format_RGB888);
    QCOMPARE(dite<QScrollBar>(m, "jas")->value(), -156);
    QCOMPARE(dite<QScrollBar>(m, "kont")->value(), 151);

    // A second picture in the same window gets start values of its own; the earlier −156 and 151
    // must not carry over.
    QImage sken(1600, 2000, QImage::Format_RGB32);
    sken.fill(Qt::white);
    otevriObrazek(p, m, ulozJpeg(sken, p.cesta(QStringLiteral("sken.jpg"))));
    QCOMPARE(dite<QScrollBar>(m, "jas")->value(), -70);
    QCOMPARE(dite<QScrollBar>(m, "kont")->value(), 450);
    // Brightness and contrast rebuild the adjusted picture: (255 − 70) × 450 div 80 → 255.
    QCOMPARE(m->upraveny().pixelColor(5, 5), QColor(255, 255, 255));
    // At 80 the contrast cancels out: (255 − 70) × 80 div 80 = 185. The brightness then shows
    // without the limit of 255 that hid it above.
    dite<QScrollBar>(m, "kont")->setValue(80);
    QCOMPARE(m->upraveny().pixelColor(5, 5).red(), 185);
}

// The offered north point lies 3 pixels right of the centre and 4 below it, a distance of 5, which
// is refused as a radius. The refusal leaves the calibration invalid and GroupBox1 disabled but
// keeps the centre, so one more click is enough.
void TestTForm11Obraz::northOnTheCentreRefused()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *m = naBilemObrazku(p);
    stiskni(m, "paramskvr");
    kalibruj(m, {800, 600}, {803, 604}, "sk");
    QVERIFY(!m->kalibrace().platna());
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QVERIFY(!dite<QGroupBox>(m, "GroupBox1")->isEnabled());
    // The next click on the limb calibrates.
    klikni(m, {800, 100});
    // Measured from the centre (800, 600) clicked before the refusal: 600 − 100 = 500.
    QCOMPARE(m->kalibrace().Rp, 500);
    QVERIFY(dite<QGroupBox>(m, "GroupBox1")->isEnabled());
}

void TestTForm11Obraz::axisTakesPOfTheRecord()
{
    Program p;
    // The same record, time included, goes to the program and to efemeridyZaznamu below. P changes
    // with the moment, so the two sides have to start from the same one.
    data::TZaznam z = zkouska::zaznam("02.03.2024");
    z.cas = 930;
    p.spust({z});
    TForm11 *m = naBilemObrazku(p);
    stiskni(m, "param");
    stiskni(m, "stredvv");
    klikni(m, {800, 600});
    // After dennipf the next click marks the axis instead of the north point, so the window needs
    // P from the record to find north.
    stiskni(m, "dennipf");
    klikni(m, {800, 100});
    // The axis straight up: the drawing's north lies P anticlockwise of it.
    const double P = astro::efemeridyZaznamu(z)->P;
    // remainder folds the sum into −180 to 180, so an angle kept as 359.995 instead of −0.005
    // still counts as close to zero.
    QVERIFY(std::abs(std::remainder(m->kalibrace().natoceni + P, 360.0)) < 0.01);
    QCOMPARE(p.odpovedi.texty().size(), 1);  // the reminder that the record must be the right one

    // A working record whose date cannot be read gives no axis.
    Program q;
    q.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *n = naBilemObrazku(q);
    // Spoiled only after the window is open, and only in the working record. The text has the form
    // of a date, but February has no 31st day; without a date there is no P and so no calibration.
    q.okno->store().pracovni.datum.setBytes("31.02.2024");
    stiskni(n, "param");
    stiskni(n, "stredvv");
    klikni(n, {800, 600});
    stiskni(n, "dennipf");
    klikni(n, {800, 100});
    QVERIFY(!n->kalibrace().platna());
    QVERIFY(q.odpovedi.texty().last().contains(QStringLiteral("31.02.2024")));
}

// veZprave is a piece of text the message has to contain: the cause or the declared size where
// that is expected, otherwise the name of the file.
void TestTForm11Obraz::badPicturesRefused_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("veZprave");
    QTest::newRow("truncated") << "pulka" << "poškozený nebo neúplný";
    QTest::newRow("header only") << "hlavicka" << "spatny.jpg";
    QTest::newRow("not a JPEG") << "text" << "spatny.jpg";
    // Refused for its declared size: 60000 × 60000 pixels at three bytes each would take 10.8 GB.
    QTest::newRow("header declaring 60000 x 60000") << "bomba" << "60000 × 60000";
}

// A picture that cannot be opened leaves the open one, its calibration and outlines.
void TestTForm11Obraz::badPicturesRefused()
{
    QFETCH(QString, druh);
    QFETCH(QString, veZprave);
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    // The picture is opened and calibrated here with Rp 500, and the right click then starts an
    // outline, so there is work that a failed opening could lose.
    TForm11 *m = naBilemObrazku(p, "param");
    klikni(m, {900, 500}, Qt::RightButton);

    const QByteArray bajty = zkouska::obsah(p.cesta(QStringLiteral("bily.jpg")));
    QByteArray spatny;
    // The first two files are cut from the bytes of the good picture. Half of it ends inside the
    // picture data; cut before the marker FF DA, which starts that data, it keeps only the header.
    if (druh == QLatin1String("pulka"))
        spatny = bajty.left(bajty.size() / 2);
    else if (druh == QLatin1String("hlavicka"))
        spatny = bajty.left(bajty.indexOf(QByteArray("\xFF\xDA", 2)));
    else if (druh == QLatin1String("text"))
        spatny = "GIF89a, not a JPEG";
    else {
        spatny = bajty;
        // The search starts at 2, past the opening marker FF D8. A marker not found gives −1, and
        // the writes below would then hit the wrong bytes, hence the check.
        const qsizetype sof = spatny.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        // Counted from the marker FF C0, two bytes of length and one of precision come first, so
        // the height is at 5 and 6 and the width at 7 and 8, high byte first. 60000 is EA60 in
        // hexadecimal, written as EA and then 60.
        for (int i : {5, 7}) {
            spatny[sof + i] = char(60000 >> 8);
            spatny[sof + i + 1] = char(60000 & 0xFF);
        }
    }
    QVERIFY(!spatny.isEmpty());
    QFile f(p.cesta(QStringLiteral("spatny.jpg")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(spatny);
    f.close();
    otevriObrazek(p, m, f.fileName());
    const QStringList texty = p.odpovedi.texty();
    QCOMPARE(texty.size(), 1);
    QVERIFY2(texty[0].contains(veZprave), qPrintable(texty[0]));
    QCOMPARE(m->puvodni().size(), QSize(2000, 1500));
    QCOMPARE(m->kalibrace().Rp, 500);
    QCOMPARE(int(m->obrysy()[0].size()), 1);
}

void TestTForm11Obraz::largeScanOpensReduced()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *m = p.otevri();
    // 20 million pixels: above the decoder's limit, decoded at half size, then measured as is.
    QImage sken(5000, 4000, QImage::Format_RGB888);
    sken.fill(QColor(255, 255, 180));
    otevriObrazek(p, m, ulozJpeg(sken, p.cesta(QStringLiteral("sken.jpg"))));
    QCOMPARE(p.odpovedi.texty(), QStringList {});
    // Halving already brings the width under 2800, so no second reduction follows; scaled to that
    // width the picture would be 2800 × 2240.
    QCOMPARE(m->puvodni().size(), QSize(2500, 2000));
}

// A scanner's CMYK file (Adobe's inverted inks, every sample 100) opens as RGB.
void TestTForm11Obraz::cmykScanOpens()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *m = p.otevri();
    // The folder comes from the environment. With the variable unset the path is just /cmyk.jpg,
    // and the test does not find its picture.
    otevriObrazek(p, m, qEnvironmentVariable("HELVAREK_FIXTURES") + QStringLiteral("/cmyk.jpg"));
    QCOMPARE(p.odpovedi.texty(), QStringList {});
    QVERIFY(!m->puvodni().isNull());
    const QColor c = m->puvodni().pixelColor(0, 0);
    // With inverted inks a channel is ink × black / 255: 100 × 100 / 255 = 39. Three levels either
    // way allow for rounding, and the channels must be equal because the inks are.
    QVERIFY2(qAbs(c.red() - 39) <= 3 && c.red() == c.green() && c.green() == c.blue(), qPrintable(c.name()));
}

void TestTForm11Obraz::orientationOnlyBeforeCalibration()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *m = p.otevri();
    QImage o(2000, 1500, QImage::Format_RGB32);
    o.fill(Qt::white);
    // One marked corner tells the flip: from (0, 0) it moves to the last column, (1999, 0). JPEG
    // smears a single black pixel, so the check asks for dark, below 100, and not for black.
    o.setPixelColor(0, 0, Qt::black);
    otevriObrazek(p, m, ulozJpeg(o, p.cesta(QStringLiteral("a.jpg"))));
    stiskni(m, "Horizont");
    QVERIFY(qGray(m->puvodni().pixel(1999, 0)) < 100);
    stiskni(m, "param");
    kalibruj(m, {800, 600}, {800, 100});
    // A picture flipped after the calibration would no longer match its centre and north, so the
    // whole picture is compared and not one pixel.
    const QImage pred = m->puvodni();
    stiskni(m, "vertikal");
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QCOMPARE(m->puvodni(), pred);
    // Zooming keeps the calibration in picture pixels.
    stiskni(m, "vet");
    QCOMPARE(m->kalibrace().stred, QPointF(800, 600));
}

void TestTForm11Obraz::captionFollowsTheSelectedRecord()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024"), zkouska::zaznam("02.03.2024")});
    TForm11 *m = naBilemObrazku(p);
    QCOMPARE(m->windowTitle(), QStringLiteral("Měření fakulí     02.03.2024"));
    auto *seznam = p.okno->seznamDat()->findChild<QListWidget *>(QStringLiteral("ListBox1"));
    // A click on the first row, not a call into the store, so the whole way from the list through
    // the store to the caption is tested.
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualItemRect(seznam->item(0)).center());
    QCOMPARE(p.okno->store().aktualni, 1);
    QCOMPARE(m->windowTitle(), QStringLiteral("Měření fakulí     01.03.2024"));
    // "Zobrazit výběr" brings the list in front and this window back; neither closes it.
    auto *mdi = p.okno->findChild<QMdiArea *>();
    QApplication::setActiveWindow(p.okno.get());
    // The area activates the QMdiSubWindow frame, which is the parent of the measurement window,
    // and not the widget inside it.
    mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(m->parentWidget()));
    stiskni(m, "zobraz");
    QCOMPARE(mdi->activeSubWindow()->widget(), static_cast<QWidget *>(p.okno->seznamDat()));
    QCOMPARE(dite<QPushButton>(m, "zobraz")->text(), QStringLiteral("Skrýt výběr"));
    stiskni(m, "zobraz");
    QCOMPARE(mdi->activeSubWindow()->widget(), static_cast<QWidget *>(m));
    QCOMPARE(dite<QPushButton>(m, "zobraz")->text(), QStringLiteral("Zobrazit výběr"));
    QCOMPARE(p.mereni().size(), 1);
}

void TestTForm11Obraz::magnifierFollowsTheCalibration()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *m = naBilemObrazku(p);
    stiskni(m, "param");
    stiskni(m, "stredvv");
    // The magnifier comes up with its cross while the centre is being picked and hides once the
    // north click completes the calibration. Opened again with lupe it follows the pointer without
    // the cross.
    auto *lupa = m->findChild<TForm13 *>();
    QVERIFY(lupa && lupa->isVisible());
    QVERIFY(lupa->kriz());
    klikni(m, {800, 600});
    stiskni(m, "severvv");
    klikni(m, {800, 100});
    QVERIFY(!lupa->isVisible());
    dite<QToolButton>(m, "lupe")->click();
    QVERIFY(lupa->isVisible());
    QWidget *plocha = dite<QWidget>(m, "Image");
    // Built by hand and sent straight to the picture area, so the result does not depend on where
    // the real pointer is.
    QMouseEvent pohyb(QEvent::MouseMove, QPointF(50, 50), plocha->mapToGlobal(QPointF(50, 50)), Qt::NoButton, {}, {});
    QApplication::sendEvent(plocha, &pohyb);
    // (50, 50) is a point of the widget; naObraz turns it into picture pixels before the distance
    // from the centre is worked out in millimetres.
    QCOMPARE(dite<QLabel>(m, "vzdL")->text(), textVzdalenosti(naPolarni(m->kalibrace(), m->naObraz({50, 50})).mm));
    QVERIFY(!lupa->kriz());
    // A QPointer turns null when its object is destroyed, so it can still be asked after the
    // window has closed, when lupa itself would dangle.
    const QPointer<TForm13> hlidac(lupa);
    stiskni(m, "SpeedButton1");
    QTRY_VERIFY(hlidac.isNull());
}

void TestTForm11Obraz::newRecordThroughTheEntryForm()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *m = naBilemObrazku(p);
    // False until the queued step runs, so a form that never opened cannot pass. The step sets it
    // and takes it back if either box is not hidden.
    bool bezMrizek = false;
    p.odpovedi.kroky.push_back([&](QDialog &d) {
        bezMrizek = true;
        for (QGroupBox *b : d.findChildren<QGroupBox *>())
            if (b->title() == QStringLiteral("Skupiny") || b->title() == QStringLiteral("Fakule"))
                bezMrizek = bezMrizek && b->isHidden();
        d.reject();
    });
    stiskni(m, "novyzakres");
    QCOMPARE(p.odpovedi.pocet(QStringLiteral("TForm3")), 1);
    QVERIFY(bezMrizek);
    // Cancelling the form must leave the action for a new record usable.
    QVERIFY(p.okno->findChild<QAction *>(QStringLiteral("novy"))->isEnabled());
}

QTEST_MAIN(TestTForm11Obraz)
#include "tst_tform11obraz.moc"
