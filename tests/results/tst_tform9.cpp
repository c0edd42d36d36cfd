/*
 * Drives the results window inside a running main window and checks its views, printing, closing
 * and month prompt. Each test starts its own Program with a set of records, opens the window
 * through it and then works the buttons and menu items found by name, so the tests share no state.
 * Answers to dialogs are queued before the action that opens them. The statistics tables are
 * compared with the output of the export program named by HELVAREK_EXPORT, and printing is checked
 * both by the page count of a PDF and by a paint device that records the texts painted on it.
 */
#include "../support/zaznamystatistiky.h"
#include "../support/odpovedi.h"
#include "../support/tiskpdf.h"
#include "programvysledku.h"

#include "data/cp1250.h"
#include "drawing/tform2.h"
#include "ui/tform14.h"
#include "entry/tform4.h"
#include "main/tform1.h"
#include "astro/asymetrie.h"
#include "results/paneltisku.h"
#include "results/pohledstatistiky.h"
#include "results/pohledvyhlazena.h"
#include "results/sestavavysledku.h"
#include "results/tform9.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEngine>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace results;

namespace {


// Collects the texts painted on it and where, as a printer page of the given size would.
class ZapisTextu : public QPaintDevice
{
public:
    struct Text {
        QPointF kde;
        QString text;
    };
    // Kept in the order of painting, so a test can ask for the first text of a page.
    std::vector<Text> texty;

    explicit ZapisTextu(QSize velikost)
        : velikost_(velikost)
        , motor_(this)
    {
    }
    // The base class declares this const yet returns a pointer to a changeable engine, hence the
    // mutable member.
    QPaintEngine *paintEngine() const override { return &motor_; }
    QStringList radky() const
    {
        QStringList r;
        for (const Text &t : texty)
            r << t.text;
        return r;
    }

protected:
    // QPainter and the font metrics size text from these values, so pixels, millimetres and dpi
    // must agree with one another.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return velikost_.width();
        case PdmHeight:
            return velikost_.height();
        case PdmWidthMM:
            // Pixels to millimetres at 1200 dpi, px / 1200 × 25.4, done in integers: 12000 pixels
            // give 254 mm.
            return velikost_.width() * 254 / 12000;
        case PdmHeightMM:
            return velikost_.height() * 254 / 12000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 1200;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this metric by the same scale, so returning the scale itself means a
            // ratio of exactly 1.
            return int(devicePixelRatioFScale());
        }
        // Reached by metrics that are not listed above, for example ones added by another Qt
        // version.
        return 0;
    }

private:
    // Shapes and pictures end in empty overrides; text alone is passed on to the device, together
    // with the point the engine was given.
    class Motor : public QPaintEngine
    {
    public:
        explicit Motor(ZapisTextu *zarizeni)
            : zarizeni_(zarizeni)
        {
        }
        // Must be true, or QPainter would not become active and nothing would be recorded.
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        // State changes are dropped, so no transform, pen or clip is applied here to what is
        // stored.
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawRects(const QRectF *, int) override {}
        void drawLines(const QLineF *, int) override {}
        void drawTextItem(const QPointF &p, const QTextItem &t) override { zarizeni_->texty.push_back({p, t.text()}); }
        Type type() const override { return User; }

    private:
        // Not owned: it points back to the device that holds this engine as a member.
        ZapisTextu *zarizeni_;
    };

    QSize velikost_;
    mutable Motor motor_;
};

struct Beh {
    int konec = -1;
    QByteArray out;
};

// The trailing underscore is needed because export is a C++ keyword. The output is returned as raw
// bytes, so a comparison also covers encoding and line ends.
Beh export_(const QStringList &argumenty)
{
    QProcess p;
    p.start(qEnvironmentVariable("HELVAREK_EXPORT"), argumenty);
    p.waitForFinished(30000);
    return {p.exitCode(), p.readAllStandardOutput()};
}

// Page size of the default printer in device pixels. It differs between machines, so the print
// tests derive their estimates and row ranges from it instead of fixing them.
QSize stranaTiskarny()
{
    const std::unique_ptr<QPrinter> t = ui::tiskarna(ui::VolbaTiskarny::Vychozi);
    return {t->width(), t->height()};
}

} // namespace

Q_DECLARE_METATYPE(results::Oblast)

class TestTForm9 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensEmptyWithItsPanel();
    void statisticsViews_data();
    void statisticsViews();
    void smoothedViewNeedsMoreThan400Days();
    void printPanel();
    void printRanges_data();
    void printRanges();
    void staysOpenWhenAnotherWindowIsActive();
    void closingFromTheMenuMakesTheLastRecordCurrent();
    void monthPrompt();
    void asymmetryRebuiltAfterKeyP();
    void asymmetryRebuiltAfterMerge();
};

void TestTForm9::opensEmptyWithItsPanel()
{
    Program p;
    QFile popis(p.cesta(QStringLiteral("Popis.txt")));
    QVERIFY(popis.open(QIODevice::WriteOnly));
    // The text is written as cp1250 bytes with accented letters, so it reads back correctly only
    // if the window decodes it the same way. The eighth line is one more than the window keeps.
    popis.write(data::cp1250::encode(QStringLiteral("Hvězdárna Žďár\r\nř2\r\n3\r\n4\r\n5\r\n6\r\n7\r\nosmý\r\n")));
    popis.close();
    p.spust(zkouska::dvaZaMesic(3));
    TForm9 *f = p.otevri();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Výsledky"));
    QCOMPARE(f->pohledCislo(), 0);
    QCOMPARE(f->oblast(), Oblast::Celkova);
    QCOMPARE(f->popis()[0], QStringLiteral("Hvězdárna Žďár"));
    QCOMPARE(f->popis()[1], QStringLiteral("ř2"));
    QCOMPARE(f->popis()[6], QStringLiteral("7"));
    // isHidden() tells the widget's own state, whatever its parents show.
    QVERIFY(!p.okno->findChild<QWidget *>(QStringLiteral("provysledky"))->isHidden());
    QVERIFY(p.okno->findChild<QWidget *>(QStringLiteral("zakladni"))->isHidden());
    const QSize klient = p.okno->findChild<QMdiArea *>()->viewport()->size();
    const int skala = p.okno->skala();
    // The margins follow the interface scale, which is in percent: at 100 the window is 20
    // narrower and 40 lower than the client area, at 150 it is 30 and 60. The position (5, 1) is
    // not scaled.
    QCOMPARE(f->parentWidget()->geometry(), QRect(5, 1, klient.width() - 20 * skala / 100, klient.height() - 40 * skala / 100));
    // Every view and command is there.
    for (const char *v : {"pozorovatele", "vyskit", "Vvojskupin1", "udajmapa", "polohy1", "veliky", "Bezaktivity", "dataasim"})
        QVERIFY2(p.polozka(v)->isEnabled(), v);
    for (const char *b : {"pozorovatelv", "vyskytskup", "vyvojskup", "promapovy", "velikost", "SpeedButton1", "asme",
                          "polohym", "AsinTXT", "zapidosoudorutxt", "SpeedButton8"})
        QVERIFY2(p.tlacitko(b)->isEnabled(), b);
    QVERIFY(p.tlacitko("AsinTXT")->isHidden());
    QVERIFY(p.tlacitko("zapidosoudorutxt")->isHidden());
    QVERIFY(p.polozka("vlastni")->isEnabled());
    QVERIFY(p.tlacitko("vlastniv")->isEnabled());
    QVERIFY(p.polozka("celkovynam")->isEnabled());
    QVERIFY(p.tlacitko("namercelek")->isEnabled());
    QVERIFY(p.tlacitko("SpeedButton8")->isHidden());
    // The panel's radio groups: one button down in each, the first at the start.
    QVERIFY(p.tlacitko("asme")->isChecked());
    QVERIFY(!p.tlacitko("asro")->isChecked());
    QVERIFY(p.tlacitko("polohy")->isChecked());
    // Checking one button of an exclusive group must release the other; setChecked() does this
    // without a click and so without the button's clicked() signal.
    p.tlacitko("polohyr")->setChecked(true);
    QVERIFY(!p.tlacitko("polohy")->isChecked());
    // Opening again brings the same window forward.
    QCOMPARE(p.otevri(), f);
}

void TestTForm9::statisticsViews_data()
{
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<int>("pohled");
    QTest::addColumn<Oblast>("oblast");
    QTest::addColumn<QString>("polozka");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QStringList>("volby");
    // No options here: measured means of the whole disk are what the export's monthly command
    // prints by default.
    QTest::newRow("measured, whole disk") << "namercelek" << 5 << Oblast::Celkova << "celkovynam"
                                          << "Výsledky    statistika - naměřené - celkový" << QStringList();
    QTest::newRow("measured, north") << "namersever" << 5 << Oblast::Sever << "severnam"
                                     << "Výsledky    statistika - naměřené - sever" << QStringList {"--hemisphere", "north"};
    QTest::newRow("measured, south") << "namerjih" << 5 << Oblast::Jih << "jihnam"
                                     << "Výsledky    statistika - naměřené - jih" << QStringList {"--hemisphere", "south"};
    QTest::newRow("smoothed, whole disk") << "vyhlcelek" << 6 << Oblast::Celkova << "celkovyvyr"
                                          << "Výsledky    statistika - vyhlazené - celkový" << QStringList {"--smoothed"};
    QTest::newRow("smoothed, north") << "vyhlsever" << 6 << Oblast::Sever << "severvyr"
                                     << "Výsledky    statistika - vyhlazené - sever"
                                     << QStringList {"--smoothed", "--hemisphere", "north"};
    QTest::newRow("smoothed, south") << "vyhljih" << 6 << Oblast::Jih << "jihvyr"
                                     << "Výsledky    statistika - vyhlazené - jih"
                                     << QStringList {"--smoothed", "--hemisphere", "south"};
}

void TestTForm9::statisticsViews()
{
    QFETCH(QString, tlacitko);
    QFETCH(int, pohled);
    QFETCH(Oblast, oblast);
    QFETCH(QString, polozka);
    QFETCH(QString, titulek);
    QFETCH(QStringList, volby);
    Program p;
    // 24 months span well over 400 days; with less the smoothed rows of this test would get a
    // message instead of a view.
    p.spust(zkouska::dvaZaMesic(24));
    TForm9 *f = p.otevri();
    p.tlacitko(tlacitko.toLatin1().constData())->click();
    QCOMPARE(f->pohledCislo(), pohled);
    QCOMPARE(f->oblast(), oblast);
    QCOMPARE(f->windowTitle(), titulek);
    QVERIFY(p.polozka(polozka.toLatin1().constData())->isChecked());
    QTableView *m = p.mrizka();
    QVERIFY(m && m->isVisible());
    // The month label is not a model column, so one is added to reach the 16 or 9 columns of the
    // table. The headings are not a model row either, hence 24 rows for 24 months.
    QCOMPARE(m->model()->columnCount() + 1, pohled == 5 ? 16 : 9);
    QCOMPARE(m->model()->rowCount(), 24);
    QCOMPARE(m->width(), (pohled == 5 ? 925 : 540) * p.okno->skala() / 100);
    QVERIFY(!p.tlacitko("SpeedButton8")->isHidden());
    QVERIFY(!p.polozka("dosouboru")->isVisible());
    QVERIFY(p.polozka("tiskvysl")->isEnabled());
    // The window shows what helvarek-export prints, byte for byte.
    const Tabulka t = zMrizky(m);
    // The export is given this Program's folder, and volby asks it for the same hemisphere and
    // smoothing as the button pressed above.
    const Beh b = export_(QStringList {"monthly", p.adresar.path()} + volby);
    QCOMPARE(b.konec, 0);
    QCOMPARE(textTabulky(t).toUtf8(), b.out);
    QCOMPARE(t.bunka(1, 0), QStringLiteral(" 01.2001"));
    // The F8 picture is the grid painted by the view, not a grab of the screen.
    const QImage obrazek = f->obrazek();
    QCOMPARE(obrazek.size(), f->size());
    QCOMPARE(obrazek.pixelColor(2, 2), m->palette().color(QPalette::Button));
    // Size and background colour would also fit a blank grid; more than 50 dark pixels in the top
    // 40 lines show that text was painted.
    int tmavych = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < obrazek.width(); ++x)
            tmavych += qGray(obrazek.pixel(x, y)) < 100 ? 1 : 0;
    QVERIFY(tmavych > 50);
    // Leaving the statistics hides "Do CSV souboru" again.
    p.polozka("zavritvys")->trigger();
    QVERIFY(p.tlacitko("SpeedButton8")->isHidden());
}

void TestTForm9::smoothedViewNeedsMoreThan400Days()
{
    Program p;
    p.spust(zkouska::dvaZaMesic(13));  // 05.01.2001 .. 20.01.2002: 380 days
    TForm9 *f = p.otevri();
    // Sets a state that differs from the opening one, so the checks below can tell a window left
    // unchanged from one that fell back to its defaults.
    p.tlacitko("namersever")->click();
    p.tlacitko("vyhlcelek")->click();
    QCOMPARE(p.odpovedi.texty(), QStringList {zpravaMaloDat});
    // Nothing changes: the message came from the handler and the window stays.
    QCOMPARE(p.vysledky(), f);
    QCOMPARE(f->pohledCislo(), 5);
    QCOMPARE(f->oblast(), Oblast::Sever);
    QCOMPARE(f->windowTitle(), QStringLiteral("Výsledky    statistika - naměřené - sever"));
    QVERIFY(p.polozka("severnam")->isChecked());
    QVERIFY(!p.polozka("celkovyvyr")->isChecked());
    QCOMPARE(p.mrizka()->model()->columnCount(), 15);
}

void TestTForm9::printPanel()
{
    Program p;
    p.spust(zkouska::dvaZaMesic(40));
    const QString pdf = p.cesta(QStringLiteral("tisk.pdf"));
    zkouska::TiskDoPdf tisk(pdf);
    TForm9 *f = p.otevri();
    p.tlacitko("namercelek")->click();
    auto *panel = f->findChild<PanelTisku *>(QStringLiteral("GroupBox1"));
    QVERIFY(panel->isHidden());
    p.polozka("tiskvysl")->trigger();
    QVERIFY(panel->isVisible());
    const QSize strana = stranaTiskarny();
    const int b = strana.width() / 704;
    // 41 is the 40 months and the heading row. The divisor is in whole lines: on a page of 9921 ×
    // 14031 pixels b is 14, 13831 / 210 gives 65 lines, and 41 / 65 is written as .6, without its
    // leading zero.
    const double odhad = 41.0 / ((strana.height() - 200) / (b * 15));
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("Label6"))->text(),
             QStringLiteral("Počet hodnot je = 41   ( %1  str.)").arg(QString::number(odhad, 'f', 1).remove(QRegularExpression("^0"))));
    // Printing with no range chosen gives a message, writes no file and leaves the panel open for
    // another try.
    panel->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    QCOMPARE(p.odpovedi.texty(), QStringList {zpravaBezTypuTisku});
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(panel->isVisible());
    // The buttons are taken in child order; index 2 is the choice of one page from the cursor, as
    // in printRanges_data().
    panel->findChildren<QRadioButton *>()[2]->click();
    p.prijmiTisk();  // the printer dialog, so a machine without a printer prints to PDF
    panel->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    // An empty queue shows that the printer dialog did open and took the answer prepared for it.
    QVERIFY(p.odpovedi.kroky.empty());
    QCOMPARE(zkouska::stranPdf(pdf), 1);
    QVERIFY(panel->isHidden());
    // The choice is cleared after printing, so the panel does not reopen with the old range.
    QVERIFY(!panel->volba());
    p.polozka("tiskvysl")->trigger();
    panel->findChild<QPushButton *>(QStringLiteral("Button3"))->click();
    QVERIFY(panel->isHidden());
}

void TestTForm9::printRanges_data()
{
    QTest::addColumn<int>("volba");
    QTest::addColumn<int>("kurzor");
    QTest::addColumn<int>("prvni");
    QTest::addColumn<int>("posledni");  // 0: one page of rows from the cursor
    QTest::newRow("all values") << 0 << 30 << 1 << 100;
    QTest::newRow("all from the cursor") << 1 << 30 << 30 << 100;
    // The end depends on the page: with 64 lines it is row 30 + 64 - 1 = 93. The computed end
    // stays within the 100 rows as long as a page holds at most 71 lines.
    QTest::newRow("one page from row 30") << 2 << 30 << 30 << 0;
    // Only rows 95 to 100 are left, so the range is cut at the last row of the grid.
    QTest::newRow("one page near the end") << 2 << 95 << 95 << 100;
}

// The printed rows, page by page, through the last row of the grid.
void TestTForm9::printRanges()
{
    QFETCH(int, volba);
    QFETCH(int, kurzor);
    QFETCH(int, prvni);
    QFETCH(int, posledni);
    Program p;
    p.spust(zkouska::dvaZaMesic(100));
    const QString pdf = p.cesta(QStringLiteral("tisk.pdf"));
    zkouska::TiskDoPdf tisk(pdf);
    TForm9 *f = p.otevri();
    p.tlacitko("namercelek")->click();
    // kurzor counts table rows, where row 0 is the headings; the model has no heading row and
    // starts at 0.
    p.mrizka()->setCurrentIndex(p.mrizka()->model()->index(kurzor - 1, 0));
    p.polozka("tiskvysl")->trigger();
    auto *panel = f->findChild<PanelTisku *>(QStringLiteral("GroupBox1"));
    panel->findChildren<QRadioButton *>()[volba]->click();
    p.prijmiTisk();
    panel->findChild<QPushButton *>(QStringLiteral("Button2"))->click();

    const QSize strana = stranaTiskarny();
    const int b = strana.width() / 704;
    // Lines on a printed page. 400 pixels are taken off the height here, not the 200 of the
    // panel's estimate, so on 9921 × 14031 pixels this gives 13631 / 210 = 64 lines, not 65.
    const int c = (strana.height() - 400) / (15 * b);
    if (posledni == 0)
        posledni = prvni + c - 1;
    // Rounds up to whole pages: 100 rows at 64 lines give 99 / 64 + 1 = 2, while exactly 64 rows
    // give 63 / 64 + 1 = 1.
    const int stran = (posledni - prvni) / c + 1;
    QCOMPARE(zkouska::stranPdf(pdf), stran);
    // The view keeps its print range after the panel has closed, so the same pages can be painted
    // once more, this time on the recorder.
    PohledStatistiky *v = p.statistika(5);
    QCOMPARE(v->pocetStran(strana), stran);
    QStringList popisky;
    for (int i = 0; i < stran; ++i) {
        // The recorder takes the printer's page size; with another size the rows would break at
        // other places than in the PDF.
        ZapisTextu zapis(strana);
        QPainter malir(&zapis);
        v->kresli(malir, {strana, true, i});
        malir.end();
        const QStringList texty = zapis.radky();
        // Pages are indexed from 0 but titled from 1. The title and the column headings are
        // repeated on each page.
        QCOMPARE(texty.first(), QStringLiteral("Stránka %1").arg(i + 1));
        QCOMPARE(texty[1], QStringLiteral("   g  "));
        // Picks out month labels such as " 01.2001": eight characters, a space first and a point
        // at index 3.
        for (const ZapisTextu::Text &t : zapis.texty)
            if (t.text.startsWith(QLatin1String(" ")) && t.text.size() == 8 && t.text[3] == u'.')
                popisky << t.text;
        // The month label of the first row at (10b, b × 85), its first cell at b × 70 across.
        const auto prvniRadek = std::find_if(zapis.texty.begin(), zapis.texty.end(),
                                             [](const ZapisTextu::Text &t) { return t.text.size() == 8 && t.text[3] == u'.'; });
        QCOMPARE(int(prvniRadek->kde.x()), 10 * b);
    }
    // Counted over all pages, the labels must match the range; a row lost or printed twice at a
    // page break would change their number.
    QCOMPARE(popisky.size(), posledni - prvni + 1);
    QCOMPARE(popisky.first(), v->tabulka().bunka(prvni, 0));
    QCOMPARE(popisky.last(), v->tabulka().bunka(posledni, 0));
}

void TestTForm9::staysOpenWhenAnotherWindowIsActive()
{
    Program p;
    p.spust(zkouska::dvaZaMesic(3));
    TForm9 *f = p.otevri();
    p.tlacitko("namercelek")->click();
    QPointer<TForm9> hlidac(f);
    auto *mdi = p.okno->findChild<QMdiArea *>();
    mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(p.okno->seznamDat()->parentWidget()));
    // A deleteLater() takes effect when its event is delivered, and no event loop runs here.
    // Without this call a pending deletion would go unnoticed and the check below would prove
    // nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(hlidac);
    QCOMPARE(p.vysledky(), f);
}

void TestTForm9::closingFromTheMenuMakesTheLastRecordCurrent()
{
    Program p;
    p.spust(zkouska::dvaZaMesic(3));
    // Without Popis.txt the seven lines stay empty.
    QCOMPARE(p.otevri()->popis(), Popis {});
    // Makes a record other than the last current, so the 6 found at the end is the work of closing
    // the window.
    p.okno->store().vyberZaznam(2);
    QPointer<TForm9> f = p.otevri();
    p.tlacitko("namercelek")->click();
    p.polozka("zavritvys")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f);
    QCOMPARE(p.okno->store().aktualni, 6);
    QVERIFY(!p.okno->findChild<QWidget *>(QStringLiteral("zakladni"))->isHidden());
    QVERIFY(p.tlacitko("SpeedButton8")->isHidden());
}

void TestTForm9::monthPrompt()
{
    Program p;
    p.spust(zkouska::dvaZaMesic(3));
    TForm9 *f = p.otevri();
    // Closing the prompt ends it, and so does an empty answer.
    p.odpovez(QString());
    QCOMPARE(f->zadejMesic(), std::nullopt);
    p.odpovez(QStringLiteral(""));
    QCOMPARE(f->zadejMesic(), std::nullopt);
    // Both calls opened the prompt once and neither repeated it: a closed or empty prompt is an
    // end, not an error.
    QCOMPARE(p.odpovedi.pocet(QStringLiteral("Form14")), 2);
    // A month outside 1..12 or a text gives a message and asks again.
    p.odpovez(QStringLiteral("13.2001"));
    // A rejected answer brings up a message that must be confirmed, so each bad answer is followed
    // in the queue by a potvrd() and then by the next answer.
    p.potvrd();
    p.odpovez(QStringLiteral("březen"));
    p.potvrd();
    p.odpovez(QStringLiteral("3.2001"));
    // This one call uses up the five steps queued above and returns when an answer names a valid
    // month.
    QCOMPARE(f->zadejMesic(), std::optional<ZvolenyMesic>({2001, 3}));
    // The first two questions belong to the two calls that ended at once. The outer parentheses
    // keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(p.odpovedi.texty(), (QStringList {otazkaMesice, otazkaMesice, otazkaMesice, textChybyMesice("13.2001"), otazkaMesice,
                                               textChybyMesice(QStringLiteral("březen")), otazkaMesice}));
    QCOMPARE(f->zvolenyMesic()->zvolenyMesic(), 200103);
    // A month without records says so and asks again; the ephemeris date is not the window's month.
    p.odpovedi.videne.clear();
    p.odpovez(QStringLiteral("7.2001"));
    p.potvrd();
    p.odpovez(QStringLiteral("2,2001"));
    QCOMPARE(f->mesicSDaty(), std::optional<ZvolenyMesic>({2001, 2}));
    QCOMPARE(p.odpovedi.texty(), (QStringList {otazkaMesice, QStringLiteral("V měsíci 07.2001 nejsou záznamy"), otazkaMesice}));
    p.odpovez(QStringLiteral("7.2001"));
    p.potvrd();
    p.odpovez(QString());
    QCOMPARE(f->mesicSDaty(), std::nullopt);
    // 07.2001 was a valid answer and is kept although mesicSDaty() returned nothing: the stored
    // month is the last one understood, not the last one with records.
    QCOMPARE(f->zvolenyMesic()->zvolenyMesic(), 200107);
}

// Key P in the drawing window recomputes the stored indices: the tables follow at once.
void TestTForm9::asymmetryRebuiltAfterKeyP()
{
    std::vector<data::TZaznam> z = zkouska::dvaZaMesic(3);
    for (data::TZaznam &r : z) {
        // Wipes the stored indices and leaves one group of 6 spots, so values that appear in the
        // tables later must come from the recomputation.
        r.souhrn = {};
        r.zvlastni.clear();
        r.skupiny(1).typ.setBytes("Dkc");
        r.skupiny(1).pocet = 6;
    }
    Program p;
    p.spust(z);
    // The value this entry holds while the stored indices are still zero, checked so that the
    // change after the key is certain.
    QCOMPARE(p.asymetrie().asymetrieMesicni[0][0], 0.0001f);
    p.otevri();
    p.tlacitko("namercelek")->click();
    // Model column 1 is table column 2, because the label is outside the model. The key must raise
    // it from 0.00 to the 6 spots set above.
    QCOMPARE(p.mrizka()->model()->index(0, 1).data().toString(), QStringLiteral(" 0.00"));
    auto *kresba = p.okno->findChild<drawing::TForm2 *>();
    QTest::keyRelease(kresba, Qt::Key_P);
    // One group of 6 spots in one hemisphere in every record: 100 % asymmetry.
    QVERIFY(qAbs(qAbs(p.asymetrie().asymetrieMesicni[0][0]) - 100.0f) < 1e-2f);
    // Equals the two records that dvaZaMesic() makes for each month.
    QCOMPARE(p.asymetrie().asymetrieMesicni[0][16], 2.0f);
    QCOMPARE(p.mrizka()->model()->index(0, 0).data().toString(), QStringLiteral(" 1.00"));
    QCOMPARE(p.mrizka()->model()->index(0, 1).data().toString(), QStringLiteral(" 6.00"));
}

// Records merged by F12 in the drawing window: the new months are in the tables at once.
void TestTForm9::asymmetryRebuiltAfterMerge()
{
    Program p;
    p.spust(zkouska::dvaZaMesic(3));
    QCOMPARE(p.asymetrie().asymetrieMesicni[2][16], 0.0f);
    p.otevri();
    p.tlacitko("namercelek")->click();
    QCOMPARE(p.mrizka()->model()->rowCount(), 3);
    std::vector<data::TZaznam> nove = zkouska::dvaZaMesic(5);
    // Drops the first three months, two records each. April and May remain, so no date repeats one
    // already in the store and the merge must end at 6 + 4 = 10 records.
    nove.erase(nove.begin(), nove.begin() + 6);
    QVERIFY(zkouska::zapis(p.cesta(QStringLiteral("nove.dat")), nove));
    // The step assumes that the first dialog to open is the file dialog. QFileDialog::accept() is
    // protected, so it is called by name through the meta-object system.
    p.odpovedi.kroky.push_back([&p](QDialog &d) {
        auto &dialog = static_cast<QFileDialog &>(d);
        dialog.selectFile(p.cesta(QStringLiteral("nove.dat")));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    // One yes, for the single question the merge asks; like the step above it has to be in place
    // before the key is sent.
    p.odpovedi.dotazy = {true};
    QTest::keyRelease(p.okno->findChild<drawing::TForm2 *>(), Qt::Key_F12);
    QCOMPARE(p.okno->store().pocetZaznamu(), 10);
    QCOMPARE(p.asymetrie().asymetrieMesicni[2][16], 2.0f);
    QCOMPARE(p.asymetrie().asymetrieMesicni[3][16], 1.0f);
    // The view was open all the time: it must grow from 3 to 5 month rows without being chosen
    // again.
    QCOMPARE(p.mrizka()->model()->rowCount(), 5);
}

// Creates a QApplication, which the widgets, dialogs and printers in these tests require.
QTEST_MAIN(TestTForm9)
#include "tst_tform9.moc"
