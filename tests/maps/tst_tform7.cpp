/*
 * Drives the map window through the running main program: it starts the program on prepared
 * records, opens the map, presses its buttons and keys, and reads back the state, the picture, the
 * files and the message boxes. Every test makes its own Program, so nothing carries over from one
 * test to the next. Folders and data files a test needs are written into the program's directory
 * before spust, and answers to modal dialogs are queued before the action that opens them. Checks
 * go mostly through pohledMapy(), which holds the settings and overlays the picture is painted
 * from.
 */
#include "../support/program.h"
#include "../support/tiskpdf.h"
#include "mapydata.h"

#include "drawing/jpeg.h"
#include "drawing/obrazokna.h"
#include "entry/tform4.h"
#include "main/tform1.h"
#include "maps/tform7.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using namespace maps;
using app::Prekryvy;

namespace {

struct Program : zkouska::Program {
    // The records come by value, so changing the first one leaves the caller's vector alone. The
    // vector must not be empty, as element 0 is written without a check.
    void spust(std::vector<data::TZaznam> zaznamy, QSize obrazovka = zkouska::obrazovka)
    {
        zaznamy[0].polomer = 125;
        zkouska::Program::spust(zaznamy, {.obrazovka = obrazovka});
        // A failed check inside a helper returns only from that helper, so the test's failure
        // state is asked here before okno is used to open the map.
        if (!QTest::currentTestFailed())
            okno->spust(app::Prikaz::map);
    }
    // Looks the window up anew on each call, by its name. The cast is unchecked, so the name must
    // belong to a TForm7.
    TForm7 *mapa() const { return static_cast<TForm7 *>(okno->otevreneOkno(QStringLiteral("Form7"))); }
};

// Rotation 2282 with a group seen on five days, and the rotations around it.
std::vector<data::TZaznam> zaznamy()
{
    auto z = zkouska::dnyRotace2282(QDate(2024, 2, 1), QDate(2024, 4, 7));  // the last record in 2282
    // The days run from 20 to 24 March and the longitude grows by 5 a day: 190, 195, 200, 205,
    // 210. The middle day therefore puts the group at 200, the place
    // opensOnTheCurrentRecordsRotation looks for.
    for (int k = 0; k < 5; ++k)
        zkouska::pridejSkupinuMapy(z[zkouska::indexDne(z, QDate(2024, 3, 20 + k))], 5, 190 + 5 * k, 10, 1000);
    return z;
}

} // namespace

class TestTForm7 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheCurrentRecordsRotation();
    void damagedRotationOpensTheLatestKnown();
    void rotationFromTheListLeavesTheWorkingRecord();
    // Qt Test calls the slot ending in _data first and then runs its namesake once for each row,
    // fetching the columns by name. The two names must stay paired, and the column types must
    // match the QFETCH types.
    void pictureNamesAndF8_data();
    void pictureNamesAndF8();
    void pictureIsTheExportsRoutine();
    void layerWithoutDataSaysSoOnce_data();
    void layerWithoutDataSaysSoOnce();
    void comparisonFieldsAreChecked_data();
    void comparisonFieldsAreChecked();
    void areaMultipleButton();
    void histogramAndTypedTextStayOnRepaint();
    void printsToPdf_data();
    void printsToPdf();
    void closesOnDeactivation();
    void coronaViewsNameTheirPictures();
    void newRecordsReachTheList();
    void comparisonStrips();
    void leavingAModeRemovesItsOverlays();
    void coronaPastTheLoadedYearsIsSaid();
    void switchesRepaintTheCanvas_data();
    void switchesRepaintTheCanvas();
    void sizeLabelLeavesTheToolBarFree();
};

void TestTForm7::opensOnTheCurrentRecordsRotation()
{
    Program p;
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    QVERIFY(m);
    QCOMPARE(m->windowTitle(), QStringLiteral("Mapa   13.03.2024 - 09.04.2024"));
    // The last record, 7 April, lies between 13 March and 9 April, hence 2282 and the dates in the
    // title.
    QCOMPARE(*m->pohledMapy().nastaveni.R, 2282);
    QVERIFY(!p.okno->findChild<QWidget *>(QStringLiteral("promapu"))->isHidden());
    QCOMPARE(m->rotace().front().rotace, 2281);  // the first record's own rotation 2280 has no entry
    // The map's group: at L 200, b 10 on a map painted 510 high (a = 16).
    const QImage o = maps::obrazekMapy(m->pohledMapy(), QSize(960, 510));
    // At this scale x = 760 − 2 · 200 − 20 = 340 and y = 220 − 2 · 10 = 200. A change of the map's
    // margins or of its two pixels per degree moves this point.
    QCOMPARE(o.pixelColor(340, 200), QColor(Qt::black));
}

// A stored rotace of 65535 is no rotation of its date: the window opens the latest known
// rotation, not a map dated in the year 6747, and lists no such rotation.
void TestTForm7::damagedRotationOpensTheLatestKnown()
{
    auto z = zaznamy();
    // Only the last record is changed, since that is the one whose rotation the window opens on.
    // The other days of 2282 keep their number and supply the fallback.
    z.back().rotace = 65535;
    Program p;
    p.spust(z);
    TForm7 *m = p.mapa();
    QVERIFY(m);
    QCOMPARE(*m->pohledMapy().nastaveni.R, 2282);
    QCOMPARE(m->windowTitle(), QStringLiteral("Mapa   13.03.2024 - 09.04.2024"));
    for (const PolozkaRotace &r : m->rotace())
        QVERIFY(r.rotace <= 2282);
}

void TestTForm7::rotationFromTheListLeavesTheWorkingRecord()
{
    Program p;
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    // A copy taken before the list is used, so that the comparison at the end sees any byte the
    // choice of a rotation would change in the working record.
    const data::TZaznam pred = p.okno->stav().store.pracovni;
    p.tlacitko("rotacem")->click();
    auto *seznam = m->findChild<QListWidget *>(QStringLiteral("ListBox1"));
    QVERIFY(seznam->isVisible());
    QCOMPARE(seznam->currentItem()->text(), QStringLiteral("2282"));
    seznam->setCurrentRow(0);
    // Setting the current row does not activate an item, so the signal is emitted by hand, as a
    // double click or Enter would do. Row 0 is the oldest rotation, 2281.
    Q_EMIT seznam->itemActivated(seznam->item(0));
    QVERIFY(seznam->isHidden());
    QCOMPARE(*m->pohledMapy().nastaveni.R, 2281);
    QVERIFY(std::memcmp(&pred, &p.okno->stav().store.pracovni, sizeof pred) == 0);
}

void TestTForm7::pictureNamesAndF8_data()
{
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<QString>("soubor");
    QTest::newRow("rotation map") << "mapam" << "Mapa  2282.jpg";
    QTest::newRow("long") << "dlouham" << "Dlouhamapa  2282.jpg";
    QTest::newRow("tall") << "vysokam" << "Vysokamapa  2282.jpg";
}

void TestTForm7::pictureNamesAndF8()
{
    QFETCH(QString, tlacitko);
    QFETCH(QString, soubor);
    Program p;
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    p.okno->findChild<QToolButton *>(tlacitko)->click();
    // The answer is queued before F8 because the message box is modal: keyClick does not return
    // until the box is closed. The cast relies on the next dialog being a QMessageBox.
    p.odpovedi.kroky.push_back([](QDialog &d) { static_cast<QMessageBox &>(d).button(QMessageBox::Yes)->click(); });
    QTest::keyClick(m, Qt::Key_F8);
    const drawing::jpeg::Nacteny n = drawing::jpeg::nacti(p.adresar.filePath(QStringLiteral("Obrázek/") + soubor));
    // The saved picture is narrower than the canvas by orezVpravo pixels and has its full height.
    QCOMPARE(n.obrazek.size(), m->plocha().size() - QSize(drawing::orezVpravo, 0));
    QVERIFY(!m->pohledMapy().nastaveni.ovaly);  // F8 switches the ovals off
}

void TestTForm7::pictureIsTheExportsRoutine()
{
    Program p;
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    const astro::PolohyVsech polohy = astro::polohyVsech(p.okno->stav().store);
    // A second view built from the same store, positions, corona data and directory, without the
    // window. Equal pictures show that the window adds nothing of its own to what
    // maps::obrazekMapy paints.
    PohledMapy vlastni(p.okno->stav().store, polohy, p.okno->stav().start.korona, p.adresar.path());
    vlastni.nastaveni.R = 2282;
    // The rotation is set first, as naplnit fills the view for the rotation found in the settings.
    vlastni.naplnit();
    QVERIFY(m->obrazekMapy() == maps::obrazekMapy(vlastni, m->plocha().size()));
}

void TestTForm7::layerWithoutDataSaysSoOnce_data()
{
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("corona") << "koronazap" << "Nejsou data pro koronu";
    QTest::newRow("magnetosphere") << "magnetzap" << "Nejsou data pro magnetosféru";
}

void TestTForm7::layerWithoutDataSaysSoOnce()
{
    QFETCH(QString, tlacitko);
    QFETCH(QString, zprava);
    Program p;
    // Neither KoronaX nor Magneto is made in this test's directory, so both layers lack their
    // data.
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    auto *b = m->findChild<QToolButton *>(tlacitko);
    b->click();
    QCOMPARE(p.odpovedi.texty(), QStringList {zprava});
    QVERIFY(!b->isChecked());
    // Painting and resizing must not ask for the missing layer again. If the message came from the
    // paint path, the count below would grow past 1.
    m->repaint();
    m->resize(m->width() - 10, m->height());
    m->repaint();
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QVERIFY(!m->pohledMapy().nastaveni.korona && !m->pohledMapy().nastaveni.magnetosfera);
}

void TestTForm7::comparisonFieldsAreChecked_data()
{
    QTest::addColumn<QString>("cykly");
    QTest::addColumn<bool>("zprava");
    QTest::newRow("abc") << "abc" << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("10^6") << "1000000" << true;
    QTest::newRow("2") << "2" << false;
}

void TestTForm7::comparisonFieldsAreChecked()
{
    QFETCH(QString, cykly);
    QFETCH(bool, zprava);
    Program p;
    // An empty folder is enough for the valid row: with it, "2" gives no message although there
    // are no day files to compare.
    QVERIFY(QDir(p.adresar.path()).mkdir(QStringLiteral("Magneto")));
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    m->findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
    m->findChild<QLineEdit *>(QStringLiteral("Otocka"))->setText(QStringLiteral("2281"));
    m->findChild<QLineEdit *>(QStringLiteral("Cykly"))->setText(cykly);
    m->findChild<QPushButton *>(QStringLiteral("Potvrdit"))->click();
    QCOMPARE(p.odpovedi.texty().size(), zprava ? 1 : 0);
    // The entry panel closes only when the fields are accepted; after a message it stays open for
    // correction.
    QCOMPARE(m->findChild<QWidget *>(QStringLiteral("Zadavani"))->isHidden(), !zprava);
}

void TestTForm7::areaMultipleButton()
{
    Program p;
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    QToolButton *b = p.tlacitko("SpeedButton6");
    b->click();
    QCOMPARE(m->pohledMapy().nastaveni.nasobek, 2);
    // The caption names the multiple the next click will set, not the current one: at 2 it reads
    // 1x, at 1 it reads 2x.
    QCOMPARE(b->text(), QStringLiteral("1x"));
    b->click();
    QCOMPARE(m->pohledMapy().nastaveni.nasobek, 1);
    QCOMPARE(b->text(), QStringLiteral("2x"));
}

void TestTForm7::histogramAndTypedTextStayOnRepaint()
{
    Program p;
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    QTest::keyClick(m, Qt::Key_Q);
    QVERIFY(m->pohledMapy().prekryvy.ma(QStringLiteral("histogram")));
    p.tlacitko("vloztext")->click();
    QVERIFY(!p.tlacitko("vloztext")->isEnabled());
    // mouseClick takes window coordinates, so the canvas corner is added. The point is then (300,
    // 300) in the picture, where the pixels are counted below.
    QTest::mouseClick(m, Qt::LeftButton, {}, m->plocha().topLeft() + QPoint(300, 300));
    auto *e = m->findChild<QLineEdit *>(QStringLiteral("Edit5"));
    QVERIFY(e->isVisible());
    e->setText(QStringLiteral("Poznámka"));
    QTest::keyClick(e, Qt::Key_Return);
    QVERIFY(e->isHidden());
    QVERIFY(p.tlacitko("vloztext")->isEnabled());
    QVERIFY(m->pohledMapy().prekryvy.ma(QStringLiteral("text1")));
    // The typed text is in the picture.
    const QImage o = m->obrazekMapy();
    // Counts pixels darker than grey 100 in a field 80 wide and 20 high from the clicked point. A
    // threshold of 20 rather than an exact count keeps the check independent of the font.
    int tmavych = 0;
    for (int y = 300; y < 320; ++y)
        for (int x = 300; x < 380; ++x)
            tmavych += qGray(o.pixel(x, y)) < 100 ? 1 : 0;
    QVERIFY(tmavych > 20);
}

void TestTForm7::printsToPdf_data()
{
    QTest::addColumn<QString>("tlacitko");
    QTest::newRow("rotation map") << "mapam";
    QTest::newRow("tall map") << "vysokam";
}

void TestTForm7::printsToPdf()
{
    QFETCH(QString, tlacitko);
    Program p;
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    p.okno->findChild<QToolButton *>(tlacitko)->click();
    const QString pdf = p.adresar.filePath(QStringLiteral("mapa.pdf"));
    // Has to stay alive until the print has finished, so it is a named local made before the
    // action is triggered.
    const zkouska::TiskDoPdf tisk(pdf);
    p.odpovedi.kroky.push_back([](QDialog &d) { d.accept(); });
    m->findChild<QAction *>(QStringLiteral("Tisk1"))->trigger();
    QCOMPARE(zkouska::stranPdf(pdf), 1);
}

void TestTForm7::closesOnDeactivation()
{
    Program p;
    p.spust(zaznamy());
    // A QPointer turns null when the window is destroyed; a plain pointer could not show that.
    QPointer<TForm7> m = p.mapa();
    auto *seznam = qobject_cast<QMdiSubWindow *>(p.okno->seznamDat()->parentWidget());
    p.okno->findChild<QMdiArea *>()->setActiveSubWindow(seznam);
    // A deleteLater waits for an event loop, and none runs inside the test, so the deferred
    // deletions are carried out here. Without this the window would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m.isNull());
    QVERIFY(p.tlacitko("mapam")->isChecked());
    QVERIFY(p.okno->findChild<QWidget *>(QStringLiteral("promapu"))->isHidden());
}

void TestTForm7::coronaViewsNameTheirPictures()
{
    Program p;
    QVERIFY(QDir(p.adresar.path()).mkdir(QStringLiteral("KoronaX")));
    QByteArray t;
    for (int d = 1; d <= 31; ++d) {
        // A line is four leading fields and 74 values, 78 fields in all; day 5 begins "1 1940 1 5
        // 10 10". Fields are parted by single spaces despite the csv suffix.
        t += "1 1940 1 " + QByteArray::number(d);
        for (int f = 4; f < 78; ++f)
            t += " 10";
        t += "\r\n";
    }
    QFile f(p.adresar.filePath(QStringLiteral("KoronaX/HR1940.csv")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(t);
    // Closing flushes the buffered lines, so the whole month is on disk when the program starts.
    f.close();
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    p.tlacitko("koronagraf")->click();
    QCOMPARE(m->nazevObrazku(), QStringLiteral("Korona_graf1328"));  // position 1 is rotation 1327 + 1
    p.tlacitko("koronaitensit")->click();
    QCOMPARE(m->nazevObrazku(), QStringLiteral("Korona_motyl"));
    p.tlacitko("koronsku")->click();
    QCOMPARE(m->nazevObrazku(), QStringLiteral("Korona 01.01.1940"));
    // The three views had data, so no dialog may have appeared.
    QVERIFY(p.odpovedi.videne.empty());
}

void TestTForm7::newRecordsReachTheList()
{
    Program p;
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    const size_t pred = m->rotace().size();
    app::StavBehu &stav = p.okno->stav();
    // The working record is filled completely before vlozNovy stores it. 1 May 2024 lies in
    // rotation 2283, which has no record yet, so the list must gain exactly one entry.
    stav.store.pracovni = zkouska::denMapy(QDate(2024, 5, 1));
    zkouska::pridejSkupinuMapy(stav.store.pracovni, 9, 100, 5);
    QVERIFY(stav.store.vlozNovy());
    // Storing alone does not tell the window; oznam passes the change on. The list and the view's
    // index are both checked, as either could be left stale.
    stav.zmeny.oznam();
    QCOMPARE(m->rotace().size(), pred + 1);
    QCOMPARE(m->rotace().back().rotace, 2283);
    QCOMPARE(m->pohledMapy().index().posledniRotace(), 2283);
}

void TestTForm7::comparisonStrips()
{
    Program p;
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    p.tlacitko("srovnan")->click();
    QVERIFY(m->findChild<QWidget *>(QStringLiteral("Panelsrovnani"))->isVisible());
    const auto klikni = [&](const char *n) { m->findChild<QPushButton *>(QString::fromLatin1(n))->click(); };
    klikni("Hskvrna");
    QVERIFY(m->pohledMapy().prekryvy.ma(QStringLiteral("horni:skvrna")));
    klikni("Dkorona");  // no corona data
    QCOMPARE(p.odpovedi.texty(), QStringList {QStringLiteral("Nejsou další data")});
    klikni("Dfakule");
    QVERIFY(m->pohledMapy().prekryvy.ma(QStringLiteral("dolni:fakule")));
    m->findChild<QScrollBar *>(QStringLiteral("ScrollBar3"))->setValue(12);
    QCOMPARE(p.odpovedi.texty().last(), QStringLiteral("Zatím posuv fakulí nefunguje"));
    // Clearing the upper strip must leave the lower one, so both keys are checked after it.
    klikni("mazaniHor");
    QVERIFY(!m->pohledMapy().prekryvy.ma(QStringLiteral("horni:skvrna")));
    QVERIFY(m->pohledMapy().prekryvy.ma(QStringLiteral("dolni:fakule")));
    p.tlacitko("srovnan")->click();
    QVERIFY(!m->pohledMapy().prekryvy.ma(QStringLiteral("dolni:fakule")));
    QVERIFY(m->findChild<QWidget *>(QStringLiteral("Panelsrovnani"))->isHidden());
}

// The magnetosphere comparison goes when "Srovnávání" starts; the strips go when the map is
// chosen again, by "Mapa otočky" as by "Srovnávání" itself.
void TestTForm7::leavingAModeRemovesItsOverlays()
{
    Program p;
    QVERIFY(QDir(p.adresar.path()).mkdir(QStringLiteral("Magneto")));
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    // A reference to the view's live overlays, so each check below sees the state after the latest
    // click.
    const Prekryvy &k = m->pohledMapy().prekryvy;
    // A failed QVERIFY in the lambda leaves only the lambda; the test is marked as failed but its
    // remaining steps still run.
    const auto porovnej = [&] {
        m->findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
        m->findChild<QLineEdit *>(QStringLiteral("Otocka"))->setText(QStringLiteral("2281"));
        m->findChild<QLineEdit *>(QStringLiteral("Cykly"))->setText(QStringLiteral("2"));
        m->findChild<QPushButton *>(QStringLiteral("Potvrdit"))->click();
        QVERIFY(k.ma(QStringLiteral("porovnani")));
    };
    QWidget *panel = m->findChild<QWidget *>(QStringLiteral("Panelsrovnani"));
    porovnej();
    p.tlacitko("srovnan")->click();
    QVERIFY(!k.ma(QStringLiteral("porovnani")));
    m->findChild<QPushButton *>(QStringLiteral("Hskvrna"))->click();
    QVERIFY(k.ma(QStringLiteral("horni:skvrna")));
    p.tlacitko("mapam")->click();
    QVERIFY(!k.ma(QStringLiteral("horni:skvrna")));
    QVERIFY(panel->isHidden());
    QVERIFY(!m->pohledMapy().nastaveni.srovnani);
    QCOMPARE(m->pohledMapy().nastaveni.rozlozeni, Rozlozeni::Otocka);
    // Confirming a comparison while the strips are shown leaves "Srovnávání".
    p.tlacitko("srovnan")->click();
    m->findChild<QPushButton *>(QStringLiteral("Hskvrna"))->click();
    porovnej();
    QVERIFY(!k.ma(QStringLiteral("horni:skvrna")));
    QVERIFY(panel->isHidden());
    // Confirming the comparison has already left the strips mode. The first click therefore enters
    // it again, which removes the comparison, and the second returns to the rotation map.
    p.tlacitko("srovnan")->click();
    p.tlacitko("srovnan")->click();
    QVERIFY(!k.ma(QStringLiteral("porovnani")));
    QCOMPARE(m->pohledMapy().nastaveni.rozlozeni, Rozlozeni::Otocka);
}

// The K button over a rotation the corona files do not reach says which years there are and
// stays off (a missing year stops the files).
void TestTForm7::coronaPastTheLoadedYearsIsSaid()
{
    Program p;
    QVERIFY(QDir(p.adresar.path()).mkdir(QStringLiteral("KoronaX")));
    QFile f(p.adresar.filePath(QStringLiteral("KoronaX/HR1940.csv")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (int d = 1; d <= 31; ++d) {
        QByteArray t = "1 1940 1 " + QByteArray::number(d);
        for (int k = 4; k < 78; ++k)
            t += " 10";
        f.write(t + "\r\n");
    }
    f.close();
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    m->findChild<QToolButton *>(QStringLiteral("koronazap"))->click();
    QCOMPARE(p.odpovedi.texty().size(), 1);
    // Data were loaded here, unlike in layerWithoutDataSaysSoOnce, so the text names the rotation
    // and the range of years. Only its beginning is compared.
    QVERIFY2(p.odpovedi.texty()[0].startsWith(QStringLiteral("Koronová data pro otočku 2282 nejsou: načtené roky 1940 - 1940.")),
             qPrintable(p.odpovedi.texty()[0]));
    QVERIFY(!m->pohledMapy().nastaveni.korona);
    QVERIFY(!m->findChild<QToolButton *>(QStringLiteral("koronazap"))->isChecked());
}

namespace {

// Counts the paint events of a widget.
struct Malby : QObject {
    int pocet = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        pocet += e->type() == QEvent::Paint ? 1 : 0;
        // False lets the event go on to the widget, so counting does not stop the painting.
        return false;
    }
};

} // namespace

void TestTForm7::switchesRepaintTheCanvas_data()
{
    QTest::addColumn<QString>("prepinac");
    QTest::newRow("faculae") << "fakulzap";
    QTest::newRow("areas") << "plochazap";
    QTest::newRow("facular centres") << "Stredfakuli";
    QTest::newRow("comparison strip") << "Hskvrna";
}

// What a switch changes is seen: the canvas itself is painted again, not only the window
// around it.
void TestTForm7::switchesRepaintTheCanvas()
{
    QFETCH(QString, prepinac);
    Program p;
    p.spust(zaznamy());
    TForm7 *m = p.mapa();
    QWidget *platno = m->findChild<QWidget *>(QStringLiteral("platno"));
    QVERIFY(platno && platno->isVisible());
    // The Hskvrna button sits on the comparison panel, which has to be opened first. This happens
    // before counting starts, so the repaint caused by opening the panel is not taken for the
    // button's own.
    if (prepinac == QLatin1String("Hskvrna"))
        p.tlacitko("srovnan")->click();
    // Lets the paints still pending from opening the window run out before the filter is
    // installed.
    QTest::qWait(50);
    Malby malby;
    platno->installEventFilter(&malby);
    m->findChild<QAbstractButton *>(prepinac)->click();
    // update() only posts a paint event, so the check waits for it instead of reading the counter
    // at once.
    QTRY_VERIFY(malby.pocet > 0);
}

// "Zmenšit" makes the window 812 pixels wide: on a 2160-line screen (texts scaled up) the
// size label then stands after the tool bar's last button, not over it.
void TestTForm7::sizeLabelLeavesTheToolBarFree()
{
    Program p;
    p.spust(zaznamy(), QSize(1920, 2160));
    TForm7 *m = p.mapa();
    m->findChild<QToolButton *>(QStringLiteral("mensivetsi"))->click();
    QTRY_COMPARE(m->width(), 812);
    const QWidget *sf = m->findChild<QToolButton *>(QStringLiteral("Stredfakuli"));
    const QWidget *velikost = m->findChild<QLabel *>(QStringLiteral("velikost"));
    QVERIFY(velikost->isVisible());
    // mapTo turns the button's right edge into window coordinates. The label's x() counts from its
    // own parent, so the comparison holds as long as the label is a direct child of the window.
    QVERIFY2(velikost->x() >= sf->mapTo(m, QPoint(sf->width(), 0)).x(),
             qPrintable(QStringLiteral("%1 < %2").arg(velikost->x()).arg(sf->mapTo(m, QPoint(sf->width(), 0)).x())));
}

// The test class is declared in a source file, so its moc output has to be included after it, or
// the Q_OBJECT members would be missing at link time.
QTEST_MAIN(TestTForm7)
#include "tst_tform7.moc"
