/*
 * Drives the main window as a user would: a test writes datax.dat through Program, starts the
 * window, then clicks buttons, triggers actions or sends keys, and reads back widgets, the record
 * store and the bytes on disk. The records go in before spust(), because the start is what loads
 * them. Replies to dialogs are queued in odpovedi before the command that opens them: kroky holds
 * functions that work on the open dialog, dotazy holds yes or no answers. Afterwards texty(),
 * pocet() and videne tell what was shown, so an unexpected message can be caught as well as a lost
 * one.
 */
#include "hlavniokno.h"
#include "../support/srs.h"

#include "entry/seznamdat.h"
#include "drawing/geometrie.h"
#include "drawing/jpeg.h"
#include "drawing/tform2.h"
#include "main/exporty.h"
#include "main/importsrs.h"
#include "main/nastroje.h"
#include "drawing/obrazokna.h"
#include "main/oknoanalyzy.h"
#include "main/startfiles.h"
#include "ui/skala.h"
#include "main/tform1.h"

#include <QComboBox>
#include <QFileDialog>
#include <QScrollBar>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace app;
using namespace hlavniokno;

// Lets the enum travel in a QVariant, which the test table needs for its column of this type and
// for the QTEST comparison against it.
Q_DECLARE_METATYPE(app::Prikaz)

namespace {

// Stands in for an analysis window: has a handler for every button of its panel (and for
// polohy1, the command of the results panel's type box) and remembers which ran.
class NahradniOkno : public OknoAnalyzy
{
public:
    // A fixed name that the tests do not look at: windowPicture passes its own name to ulozOkno,
    // and the file it expects follows that argument.
    QString nazevObrazku() const override { return QStringLiteral("Zkouška"); }
    // Walks the table of panel buttons and registers a handler for those that sit on this window's
    // panel and are aimed at the window (Cil::Okno). Buttons of the same panel with another target
    // are left out, so a click on one of them leaves no trace in prikazy.
    NahradniOkno(StavBehu &stav, const QString &panel)
        : OknoAnalyzy(stav, panel)
    {
        // The lambda keeps the command as its own copy, since t is only a reference that ends with
        // its turn of the loop.
        for (const Tlacitko &t : tlacitkaPanelu())
            if (t.panel == panel && t.cil == Cil::Okno)
                pridejObsluhy({{t.prikaz, [this, o = t.prikaz] { prikazy << o; }}});
        pridejObsluhy({{Prikaz::polohy1, [this] { prikazy << Prikaz::polohy1; }}});
    }
    // Commands in the order they ran, repeats included, so comparing the whole list also catches a
    // command sent twice.
    QList<Prikaz> prikazy;
};

// Names of the panels that are not hidden, in the order of nazvyPanelu(). A panel counts as hidden
// only when it was hidden itself: isHidden() ignores the state of its ancestors, unlike a test on
// isVisible().
QStringList viditelnePanely(const Program &p)
{
    QStringList v;
    for (const QString &n : nazvyPanelu())
        if (!p.panel(n)->isHidden())
            v << n;
    return v;
}

} // namespace

// The main window's panels following their windows, its menu and tool-bar commands, the date
// list with the drawing window, the entry form, removal and "Zpět", exports and imports.
class TestTForm1Prikazy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void removeAsksAndCtrlZBringsItBack();
    // QtTest pairs a slot with the one of the same name ending in _data: that one fills the table
    // first, then the test runs once for each row, fetching columns by their names.
    void panelFollowsItsWindow_data();
    void panelFollowsItsWindow();
    void resultsPanelControls();
    void dateListAndLastRecord();
    void drawingWindowCommands_data();
    void drawingWindowCommands();
    void drawingWindowSizeSwitch();
    void dateListF9ReachesTheDrawing();
    void entryFormFromMenuAndButton_data();
    void entryFormFromMenuAndButton();
    void textExports();
    void importSrsFromTheMenu();
    void windowPicture_data();
    void windowPicture();
    void helpAndAboutBox();
    void correctionAfterAScrollOpensTheDrawnDay();
    void drawingKeysWorkFromTheDateList();
};

// A row ties a panel to one button on it, the command this button must send to the window, and the
// button of the panel that closes the window again.
void TestTForm1Prikazy::panelFollowsItsWindow_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<Prikaz>("prikaz");
    QTest::addColumn<QString>("zavrit");
    QTest::newRow("butterfly") << "promotylek" << "fakule" << Prikaz::fakulemot << "SpeedButton12";
    QTest::newRow("daily graphs") << "prografy" << "jizni" << Prikaz::jihg << "SpeedButton13";
    QTest::newRow("smoothed graphs") << "provyhlazovaci" << "rocni" << Prikaz::rocni << "SpeedButton11";
    QTest::newRow("maps") << "promapu" << "magnetpod" << Prikaz::MagnetoSfera1 << "SpeedButton10";
    QTest::newRow("results") << "provysledky" << "asro" << Prikaz::asro << "SpeedButton9";
}

// Follows one full cycle: the basic panel alone after the start, the window's panel alone while it
// is open, and the basic panel again once it is closed. The list of visible panels is compared
// whole, so a panel left over from the previous state fails the test too.
void TestTForm1Prikazy::panelFollowsItsWindow()
{
    QFETCH(QString, panel);
    QFETCH(QString, tlacitko);
    QFETCH(QString, zavrit);
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    QCOMPARE(viditelnePanely(p), QStringList {panelZakladni});

    // The test does not delete this window. Closing it has to, and the guarded pointer below turns
    // null when that has happened.
    auto *okno = new NahradniOkno(p.okno->stav(), panel);
    QPointer<NahradniOkno> hlidac(okno);
    p.okno->otevriOkno(okno);
    QCOMPARE(viditelnePanely(p), QStringList {panel});

    p.tlacitko(tlacitko)->click();
    // value(0, …) returns Prikaz::zadny when no command arrived, so a dead button gives a failed
    // comparison instead of an access past the end of an empty list.
    QTEST(okno->prikazy.value(0, Prikaz::zadny), "prikaz");

    p.tlacitko(zavrit)->click();
    // Objects given to deleteLater() go away only when their deferred deletion is delivered. No
    // event loop runs between these lines, so it is delivered by hand before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(hlidac.isNull());
    QCOMPARE(viditelnePanely(p), QStringList {panelZakladni});
}

// Covers controls of the results panel that the button table does not: the type box, which must
// pass a change on as a command, and a click into the panel's own area, which hides SpeedButton8.
void TestTForm1Prikazy::resultsPanelControls()
{
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    auto *okno = new NahradniOkno(p.okno->stav(), QStringLiteral("provysledky"));
    p.okno->otevriOkno(okno);
    auto *typ = p.okno->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    QCOMPARE(typ->currentText(), QStringLiteral("vše"));
    // The box stood at "vše", so this is a real change of its text. The list compared next has
    // exactly one entry, which means the change must reach the window once, not twice.
    typ->setCurrentText(QStringLiteral("h"));
    QCOMPARE(okno->prikazy, QList<Prikaz> {Prikaz::polohy1});

    QVERIFY(p.tlacitko(QStringLiteral("AsinTXT"))->isHidden());
    QVERIFY(!p.tlacitko(QStringLiteral("SpeedButton8"))->isHidden());
    // The point (1, 1) is in the corner of the panel, so the click goes to the panel widget itself
    // and not to one of its buttons.
    QTest::mouseClick(p.panel(QStringLiteral("provysledky")), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(p.tlacitko(QStringLiteral("SpeedButton8"))->isHidden());
}

// The first column names either a menu action or a tool-bar button; the test finds out which. The
// last column says whether the stored record must count as special.
void TestTForm1Prikazy::entryFormFromMenuAndButton_data()
{
    QTest::addColumn<QString>("spoustec");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<bool>("zvlastni");
    QTest::newRow("menu new") << "novy" << "Nový zákres" << false;
    QTest::newRow("button new") << "novyzakres" << "Nový zákres" << false;
    QTest::newRow("button special") << "zvlastnizakrrs" << "Zvlášťní záznam" << true;
}

// Opens the entry form over three days of January 2024, fills in an earlier date and finishes it.
// The new record has to appear at the right place in the store, in the file, in the date list and
// in the drawing's caption.
void TestTForm1Prikazy::entryFormFromMenuAndButton()
{
    QFETCH(QString, spoustec);
    QFETCH(QString, titulek);
    QFETCH(bool, zvlastni);
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    QString videnyTitulek;
    QStringList zakazane;
    // Runs while the form is open, which is the only time when the matching menu action is
    // disabled. What it sees goes into local variables and is compared after the form has closed.
    p.odpovedi.kroky.push_back([&](QDialog &f) {
        videnyTitulek = f.windowTitle();
        for (const char *n : {"novy", "zvlastni", "oprava"})
            if (!p.okno->findChild<QAction *>(QString::fromLatin1(n))->isEnabled())
                zakazane << QString::fromLatin1(n);
        // 01.02.2023 lies before the stored days 01.01.2024 to 03.01.2024, so the new record is
        // sorted in as number 1 and the others move up by one. Hence aktualni is 1 and row 0 is
        // selected below.
        f.findChild<QLineEdit *>(QStringLiteral("MaskEdit1"))->setText(QStringLiteral("01.02.2023"));
        f.findChild<QLineEdit *>(QStringLiteral("Edit11"))->setText(QStringLiteral("0"));
        zkouska::Odpovedi::klikni(f, "ukoncit");
    });
    // An action with this name is preferred, and a tool-bar button is clicked only when there is
    // none. One test body thus serves the rows of both kinds.
    if (QAction *a = p.okno->findChild<QAction *>(spoustec))
        a->trigger();
    else
        p.tlacitko(spoustec)->click();
    QCOMPARE(videnyTitulek, titulek);
    QCOMPARE(zakazane, QStringList {zvlastni ? QStringLiteral("zvlastni") : QStringLiteral("novy")});
    // Whichever action was disabled for the time of the form must be usable again once it has
    // closed.
    for (const char *n : {"novy", "zvlastni", "oprava"})
        QVERIFY(p.okno->findChild<QAction *>(QString::fromLatin1(n))->isEnabled());
    QCOMPARE(p.okno->store().pocetZaznamu(), 4);
    QCOMPARE(p.okno->store().aktualni, 1);
    QCOMPARE(data::jeZvlastni(p.okno->store().zaznam(1)), zvlastni);
    // Counted on disk without pressing save: finishing the form has to write the record at once, 3
    // + 1 = 4.
    QCOMPARE(p.zaznamuV("datax.dat"), 4);
    QVERIFY(p.seznam()->item(0)->isSelected());
    QCOMPARE(p.titulekZakresu(), QStringLiteral("Zákres    01.02.2023"));
}

// Both exports run one after the other, and their messages are compared as one ordered list. A
// missing, extra or swapped message fails even if the two files were written.
void TestTForm1Prikazy::textExports()
{
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    p.okno->findChild<QAction *>(QStringLiteral("ulozASCI"))->trigger();
    p.okno->findChild<QAction *>(QStringLiteral("Polohyfakul1"))->trigger();
    QCOMPARE(p.odpovedi.texty(), (QStringList {zpravaAscii(p.adresar.path()), zpravaPolohyFakuli(p.adresar.path())}));
    QVERIFY(QFile::exists(p.cesta("SoubASCI.dat")));
    QVERIFY(QFile::exists(p.cesta("CSVsoubory/Polohy fakuli.csv")));
}

// "Import NOAA SRS…": several files from the dialog, stored as the library's import stores
// them, a message with what was stored and skipped, and the date list on the latest day.
void TestTForm1Prikazy::importSrsFromTheMenu()
{
    Program p;
    // One own record on a day that the imported files cover as well. It is there to provoke the
    // skipped day in the message: 19960106SRS.txt carries data for 05.01.1996.
    const std::vector<data::TZaznam> vlastni = {zkouska::zaznam("05.01.1996", "Alfa", 1125)};
    p.zapis(vlastni);
    p.spust();
    QAction *polozka = p.okno->findChild<QAction *>(QStringLiteral("importSrs"));
    QVERIFY(polozka);
    QCOMPARE(polozka->text(), QStringLiteral("Import NOAA SRS…"));
    QCOMPARE(qobject_cast<QMenu *>(polozka->parent())->title(), QStringLiteral("&Zadávání"));

    // The first opening of the dialog is cancelled. That must leave no message and the single
    // record in the file, before the same menu item is used for a real import.
    p.odpovedi.kroky.push_back([](QDialog &d) { d.reject(); });
    polozka->trigger();
    QCOMPARE(p.odpovedi.texty(), QStringList {});
    QCOMPARE(p.zaznamuV("datax.dat"), 1);

    const QStringList soubory = zkouska::souboryFixturSrs();
    p.odpovedi.kroky.push_back([&soubory](QDialog &d) {
        auto &f = static_cast<QFileDialog &>(d);
        QCOMPARE(f.fileMode(), QFileDialog::ExistingFiles);
        f.setDirectory(zkouska::adresarSrs());
        QStringList jmena;
        // Several files are given to the dialog as one text, with the names in quotation marks and
        // a space between them. selectedFiles() below confirms that it was split back into the
        // full paths.
        for (const QString &s : soubory)
            jmena << u'"' + QFileInfo(s).fileName() + u'"';
        f.selectFile(jmena.join(u' '));
        QCOMPARE(f.selectedFiles(), soubory);
        // QFileDialog declares accept() as protected, so it is called by its name through the
        // meta-object system.
        QMetaObject::invokeMethod(&f, "accept");
    });
    polozka->trigger();
    // One opening was cancelled and one accepted, so the count is 2, while only the second one
    // leads to a message.
    QCOMPARE(p.odpovedi.pocet(QStringLiteral("OpenDialogSrs")), 2);
    const QStringList texty = p.odpovedi.texty();
    QCOMPARE(texty.size(), 1);
    QVERIFY2(texty[0].startsWith(QStringLiteral("Z NOAA SRS uloženo dnů: 12, přeskočeno: 1.\n"
                                                "05.01.1996 (19960106SRS.txt): den má vlastní zákres, ten zůstává")),
             qPrintable(texty[0]));
    // One own record and 12 imported days make 13. The skipped day adds nothing, since the own
    // record keeps its place.
    QCOMPARE(p.zaznamuV("datax.dat"), 13);
    QCOMPARE(p.okno->store().aktualni, 13);
    QCOMPARE(p.seznam()->count(), 13);
    // Record 13 is the latest day, 05.09.2015. It has to be the current record in the store and
    // the current row of the list alike.
    QCOMPARE(p.seznam()->currentItem()->text(), entry::radekSeznamu(13, QDate(2015, 9, 5)));
    // The observer list was built at the start from the one own record, so the name found here has
    // to be added by the import itself.
    QVERIFY(p.okno->start().pozorovatele.contains(QStringLiteral("NOAA")));

    // Repeats the import without a window, in a second directory that begins with the same own
    // record. The two data files must then agree byte for byte, which ties the menu command to the
    // result of importujSrs.
    QTemporaryDir knihovna;
    QVERIFY(zkouska::zapis(knihovna.filePath("datax.dat"), vlastni));
    data::RecordStore s;
    spustit(s, knihovna.path(), dnes);
    QVERIFY(importujSrs(s, soubory, {}).provedeno);
    QCOMPARE(zkouska::obsah(p.cesta("datax.dat")), zkouska::obsah(knihovna.filePath("datax.dat")));
}

// The standard buttons are kept as int in the table and turned back into the enum when the box is
// open. Only "yes" may leave a file behind; "no" and "cancel" have to behave alike.
void TestTForm1Prikazy::windowPicture_data()
{
    QTest::addColumn<int>("odpoved");
    QTest::addColumn<bool>("ulozen");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

// Asks for a picture of an open window, answers the question with the button of the row, and
// checks the message, the file and the size of the picture read back from it.
void TestTForm1Prikazy::windowPicture()
{
    QFETCH(int, odpoved);
    QFETCH(bool, ulozen);
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    auto *okno = new NahradniOkno(p.okno->stav(), QStringLiteral("prografy"));
    p.okno->otevriOkno(okno);
    // The frame around the window is resized, not the window itself. The window's own size is
    // therefore read from okno later instead of being taken as 320 x 240.
    okno->parentWidget()->resize(320, 240);
    QString otazka;
    p.odpovedi.kroky.push_back([&](QDialog &d) {
        auto &box = static_cast<QMessageBox &>(d);
        otazka = box.text();
        box.button(QMessageBox::StandardButton(odpoved))->click();
    });
    p.okno->ulozOkno(QStringLiteral("Asymetrie"));
    QCOMPARE(otazka, drawing::otazkaUlozitOkno);
    const QString cesta = p.adresar.filePath(QStringLiteral("Obrázek/Asymetrie.jpg"));
    // A picture saved says where it went, relative to the program directory.
    QCOMPARE(p.odpovedi.texty(), ulozen ? QStringList {QStringLiteral("Uloženo do souboru Obrázek/Asymetrie.jpg")} : QStringList {});
    QCOMPARE(QFile::exists(cesta), ulozen);
    if (ulozen) {
        const drawing::jpeg::Nacteny n = drawing::jpeg::nacti(cesta);
        // The picture is 5 pixels narrower than the window and has its full height: a window 300
        // pixels wide would give a picture of 295.
        QCOMPARE(n.obrazek.size(), QSize(okno->width() - 5, okno->height()));
    }
}

// Moves between days from the list and from the menu, and compares the store, the list and the
// caption after the moves. The start shows the last of the five days.
void TestTForm1Prikazy::dateListAndLastRecord()
{
    Program p;
    p.zapis(zkouska::denni(1, 5));
    p.spust();
    QCOMPARE(p.titulekZakresu(), QStringLiteral("Zákres    05.01.2024"));
    // Rows count from 0 and records from 1, so row 1 is record 2, the day 02.01.2024. The menu
    // command below ends at record 5, which is row 4.
    p.seznam()->setCurrentRow(1);
    QCOMPARE(p.okno->store().aktualni, 2);
    QCOMPARE(p.titulekZakresu(), QStringLiteral("Zákres    02.01.2024"));

    p.okno->findChild<QAction *>(QStringLiteral("posledni1"))->trigger();
    QCOMPARE(p.okno->store().aktualni, 5);
    QCOMPARE(p.seznam()->currentRow(), 4);
    QCOMPARE(p.titulekZakresu(), QStringLiteral("Zákres    05.01.2024"));
}

// A row names what starts the command, the widget that must appear inside the drawing window, and
// its title. Titles are compared exactly, repeated spaces included. A title is read only from a
// QGroupBox.
void TestTForm1Prikazy::drawingWindowCommands_data()
{
    QTest::addColumn<QString>("spoustec");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("Orientace") << "SpeedButton2" << "GroupBox1" << "Orientace";
    QTest::newRow("BMP") << "SpeedButton3" << "ulozzakresy" << "Uložit zákresy  jako BMP od --- do ";
    QTest::newRow("menu Ulož zákresy") << "Ulozkresy" << "ulozzakresy" << "Uložit zákresy  jako BMP od --- do ";
    QTest::newRow("JPG") << "SpeedButton14" << "ulozzakresy" << "Uložit zákresy   JPG  od --- do ";
    QTest::newRow("Tisk") << "SpeedButton7" << "GroupBox2" << "Tisk výce zákresů najednou od aktuálního";
    QTest::newRow("menu Tisk zákresu") << "tisk1" << "GroupBox2" << "Tisk výce zákresů najednou od aktuálního";
    QTest::newRow("auxiliary spots") << "pomocnaskvrna" << "panel" << "";
}

// Starts a command from the menu or the tool bar and expects its box to appear in the drawing
// window.
void TestTForm1Prikazy::drawingWindowCommands()
{
    QFETCH(QString, spoustec);
    QFETCH(QString, box);
    QFETCH(QString, titulek);
    Program p;
    std::vector<data::TZaznam> zaznamy = zkouska::denni(1, 3);
    // The third record is the last one and thus the current one after the start, so this value
    // belongs to the drawing that the commands meet.
    zaznamy[2].pocskupin = 1;
    p.zapis(zaznamy);
    p.spust();
    auto *zakres = p.okno->findChild<drawing::TForm2 *>(QStringLiteral("Form2"));
    QWidget *w = zakres->findChild<QWidget *>(box);
    // Without this check a box that is visible from the start would pass for one the command has
    // opened.
    QVERIFY(w->isHidden());
    if (QAction *a = p.okno->findChild<QAction *>(spoustec))
        a->trigger();
    else
        p.tlacitko(spoustec)->click();
    QVERIFY(w->isVisible());
    if (auto *g = qobject_cast<QGroupBox *>(w))
        QCOMPARE(g->title(), titulek);
    // These commands open a box inside the drawing window and must not bring up a dialog of their
    // own.
    QVERIFY(p.odpovedi.videne.empty());
}

// Switches the drawing window to its small size and back. The date list has to move with its edge,
// and the scale, the caption and the button's hint have to follow.
void TestTForm1Prikazy::drawingWindowSizeSwitch()
{
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    auto *zakres = p.okno->findChild<drawing::TForm2 *>(QStringLiteral("Form2"));
    QWidget *ramec = zakres->parentWidget();
    QWidget *seznam = p.okno->seznamDat()->parentWidget();
    // Kept from before the first click, since the width after the second click is compared with
    // it.
    const QRect normalni = ramec->geometry();
    QCOMPARE(zakres->meritko(), drawing::meritko(zakres->width(), false));
    // The list begins 2 pixels to the right of the drawing's frame. In the small size the frame is
    // 612 wide, so the list moves to 612 + 2 = 614.
    QCOMPARE(seznam->x(), ramec->width() + 2);
    p.tlacitko(QStringLiteral("menvet"))->click();
    QCOMPARE(ramec->size(), QSize(612, 535));
    QCOMPARE(zakres->meritko(), drawing::meritko(zakres->width(), true));
    QCOMPARE(seznam->x(), 614);
    QCOMPARE(p.tlacitko(QStringLiteral("menvet"))->toolTip(), QStringLiteral("Zvětšit"));
    // In the small size the caption ends with the inner width and height of the drawing, not with
    // the 612 x 535 of its frame.
    QVERIFY(p.titulekZakresu().endsWith(QStringLiteral("%1 x %2").arg(zakres->width()).arg(zakres->height())));
    p.tlacitko(QStringLiteral("menvet"))->click();
    QCOMPARE(ramec->width(), normalni.width());
    QCOMPARE(ramec->pos(), QPoint(2, 1));
    QCOMPARE(p.tlacitko(QStringLiteral("menvet"))->toolTip(), QStringLiteral("Zmenšit"));
}

// The key is sent to the list, yet the message is about the drawn record's data, so its appearance
// shows that the key was passed on.
void TestTForm1Prikazy::dateListF9ReachesTheDrawing()
{
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    QTest::keyClick(p.seznam(), Qt::Key_F9);
    QCOMPARE(p.odpovedi.texty(), QStringList {QStringLiteral("Nejsou data pro magnetosféru")});
}

// Opens the help and the about box in turn. Their sizes are compared after scaling by the window's
// own magnification, so the check does not depend on the screen it runs on.
void TestTForm1Prikazy::helpAndAboutBox()
{
    Program p;
    p.zapis(zkouska::denni(1, 2));
    p.spust();
    const int skala = p.okno->skala();
    p.okno->findChild<QAction *>(QStringLiteral("napoveda"))->trigger();
    p.okno->findChild<QAction *>(QStringLiteral("About1"))->trigger();
    QCOMPARE(p.odpovedi.videne.size(), size_t(2));
    QCOMPARE(p.odpovedi.videne[0].text, seznamKlaves);
    QCOMPARE(p.odpovedi.videne[0].velikost, QSize(ui::skaluj(650, skala), ui::skaluj(270, skala)));
    QCOMPARE(p.odpovedi.videne[1].titulek, QStringLiteral("Vývojáři"));
    QCOMPARE(p.odpovedi.videne[1].velikost, QSize(ui::skaluj(447, skala), ui::skaluj(547, skala)));
}

// "Oprava dat" after scrolling the date list corrects the day that is drawn, which is the
// highlighted one when it is in view.
void TestTForm1Prikazy::correctionAfterAScrollOpensTheDrawnDay()
{
    Program p;
    // 120 days are more than the list shows at once, which is what enables its scroll bar.
    p.zapis(zkouska::denni(1, 120));
    p.spust();
    auto *posuvnik = p.okno->seznamDat()->findChild<QScrollBar *>(QStringLiteral("ScrollBar1"));
    QVERIFY(posuvnik->isEnabled());
    // The start has the last day as current, and this jump to the beginning takes it out of view.
    // No row may then be selected, since a highlight would point at a day that is not drawn.
    posuvnik->setValue(posuvnik->minimum() + 10);
    QVERIFY(p.seznam()->selectedItems().isEmpty());
    // Choosing a row while scrolled makes that day the current one. The next jump to the end takes
    // it out of view again, so the correction has to follow the drawn day and not what the list
    // happens to show.
    p.seznam()->setCurrentRow(2);
    const QString vybrany = p.seznam()->currentItem()->text();
    posuvnik->setValue(posuvnik->maximum());
    QString datum;
    // Reads the date from the open form and leaves by "Navrat", so nothing is stored.
    p.odpovedi.kroky.push_back([&](QDialog &f) {
        datum = f.findChild<QLineEdit *>(QStringLiteral("MaskEdit1"))->text();
        zkouska::Odpovedi::klikni(f, "Navrat");
    });
    p.okno->findChild<QAction *>(QStringLiteral("oprava"))->trigger();
    QCOMPARE(p.titulekZakresu(), QStringLiteral("Zákres    ") + datum);
    // The last ten characters of the row hold the date, and spaces in it are turned into dots to
    // match the form's way of writing it.
    QCOMPARE(QString(vybrany.right(10)).replace(u' ', u'.'), datum);
}

// "Smazat záznam" names the record in its question, keeps it in datax-smazane.dat and saves;
// Ctrl+Z ("Zpět") gives datax.dat its previous bytes.
void TestTForm1Prikazy::removeAsksAndCtrlZBringsItBack()
{
    Program p;
    data::TZaznam druhy = zkouska::zaznam("02.03.2024", "Beta");
    druhy.cas = 1400;
    p.zapis({zkouska::zaznam("01.03.2024"), druhy, zkouska::zaznam("03.03.2024")});
    p.spust();
    data::RecordStore &s = p.okno->store();
    // Saves once before reading the file, so the bytes kept for the later comparisons are those
    // that the store itself writes.
    QVERIFY(s.uloz());
    const QByteArray pred = zkouska::obsah(p.cesta(QStringLiteral("datax.dat")));
    // The middle one of three records is chosen, so a removal that took the first or the last
    // would show in the bytes below.
    s.vyberZaznam(2);
    QAction *smazat = p.okno->findChild<QAction *>(QStringLiteral("smazat"));
    QCOMPARE(smazat->parent()->objectName(), QStringLiteral("zadavani"));
    // Declined first: the question must appear, but the store keeps its three records and the file
    // of removed records is not created.
    p.odpovedi.dotazy = {false};
    smazat->trigger();
    QCOMPARE(p.odpovedi.texty().size(), 1);
    const QString otazka = p.odpovedi.texty()[0];
    // The time 1400 of the record has to be shown as 14:00.
    QVERIFY2(otazka.contains(QStringLiteral("02.03.2024")) && otazka.contains(QStringLiteral("14:00")) &&
                 otazka.contains(QStringLiteral("Beta")),
             qPrintable(otazka));
    QCOMPARE(s.pocetZaznamu(), 3);
    QVERIFY(!QFile::exists(p.cesta(QStringLiteral("datax-smazane.dat"))));

    p.odpovedi.dotazy = {true};
    smazat->trigger();
    QCOMPARE(s.pocetZaznamu(), 2);
    // Records have a fixed length, so number 2 begins one length into the file and is one length
    // long. Those bytes must be found in the file of removed records.
    QCOMPARE(zkouska::obsah(p.cesta(QStringLiteral("datax-smazane.dat"))), pred.mid(data::velikostZaznamu, data::velikostZaznamu));
    // What stays is the first record followed by everything from the start of the third, in
    // unchanged order.
    QCOMPARE(zkouska::obsah(p.cesta(QStringLiteral("datax.dat"))), pred.left(data::velikostZaznamu) + pred.mid(2 * data::velikostZaznamu));
    QCOMPARE(p.odpovedi.texty().size(), 2);  // no message after a removal that went well

    p.okno->activateWindow();
    // Shortcuts are delivered to the active window only, so the key must wait until the window
    // system has activated it.
    QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
    QTest::keyClick(p.okno.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.pocetZaznamu(), 3);
    QCOMPARE(zkouska::obsah(p.cesta(QStringLiteral("datax.dat"))), pred);
    QCOMPARE(s.zaznam(2).pozorovatel.text(), QStringLiteral("Beta"));
    // One level only.
    p.okno->findChild<QAction *>(QStringLiteral("zpet"))->trigger();
    QCOMPARE(p.odpovedi.texty().constLast(), QStringLiteral("Není co vrátit zpět."));
}

// The keyboard starts in the date list; the drawing window's keys (V, Z, Esc, Ctrl+S …) work
// from there without a click into the drawing, and the list's selection shows whether it has
// the keyboard.
void TestTForm1Prikazy::drawingKeysWorkFromTheDateList()
{
    Program p;
    p.zapis(zkouska::denni(1, 30));
    p.spust();
    // QApplication reports a focus widget only for the active window, so the check of the starting
    // focus has to wait for it.
    QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
    QCOMPARE(QApplication::focusWidget(), p.seznam());
    auto *zakres = p.okno->findChild<drawing::TForm2 *>(QStringLiteral("Form2"));
    QVERIFY(zakres->ovaly());
    // V switches the ovals off and Z switches them on again, and the keys go to the list, not to
    // the drawing.
    QTest::keyClick(p.seznam(), Qt::Key_V);
    QVERIFY(!zakres->ovaly());
    QTest::keyClick(p.seznam(), Qt::Key_Z);
    QVERIFY(zakres->ovaly());
    QTest::keyClick(p.seznam(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(zakres->findChild<QGroupBox *>(QStringLiteral("slucovani"))->isVisible());
    QTest::keyClick(p.seznam(), Qt::Key_Escape);
    QVERIFY(zakres->findChild<QGroupBox *>(QStringLiteral("slucovani"))->isHidden());
    // The list keeps its own keys.
    QTest::keyClick(p.seznam(), Qt::Key_Up);
    // The start stands at record 30, and Up moves the list to 29. A key taken over by the drawing
    // would leave it at 30.
    QCOMPARE(p.okno->store().aktualni, 29);
    QVERIFY(p.odpovedi.videne.empty());

    // The selected row is drawn in the highlight colour only while the list has the keyboard.
    const auto barvaVyberu = [&] {
        // Looks at the list as painted and picks one pixel 3 points inside the left edge of the
        // current row, at half its height. The row's rectangle is relative to the viewport while
        // the picture includes the list's frame, hence the mapping between them.
        const QImage o = p.seznam()->grab().toImage();
        const QRect r = p.seznam()->visualItemRect(p.seznam()->currentItem());
        return o.pixelColor(p.seznam()->viewport()->mapTo(p.seznam(), QPoint(r.left() + 3, r.center().y())));
    };
    // Separates the highlight from grey by the lead of blue over red: (0, 120, 215) leads by 215
    // and passes, while (200, 200, 200) leads by 0 and does not.
    const auto modry = [](QColor c) { return c.blue() > c.red() + 60; };
    QVERIFY(modry(barvaVyberu()));
    // Moves the keyboard to the drawing without touching the current row, so a change of the
    // colour can come only from the focus.
    zakres->setFocus();
    QVERIFY(!modry(barvaVyberu()));
}

QTEST_MAIN(TestTForm1Prikazy)
#include "tst_tform1prikazy.moc"
