/*
 * Runs the real main window against a temporary program directory. A test writes datax.dat and the
 * prepared answers, calls spust, works the window through its buttons, menu actions and keys found
 * by object name, and then checks the store, the widgets, the dialogs seen and the bytes on disk.
 * Dialogs are modal, so an answer in odpovedi.dotazy or a step in odpovedi.kroky has to be in
 * place before the action that opens the dialog. NahradniOkno takes the place of an analysis
 * window where only the command routing matters.
 */
#include "../support/datovysoubor.h"
#include "../support/program.h"
#include "../support/srs.h"

#include "entry/seznamdat.h"
#include "entry/tform4.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace app;

// Lets a command be stored in a test data column, as panelFollowsItsWindow_data does.
Q_DECLARE_METATYPE(app::Prikaz)

namespace {

// A fixed today, so the day offered when there is no data file is always 01.06.2024.
const QDate dnes(2024, 6, 1);
const QSize obrazovka(1920, 1080);

// A program directory with an optional datax.dat and the main window started in it.
struct Program : zkouska::Program {
    // Records, files and answers to the start's questions must be prepared before this call. The
    // window's constructor may not open a dialog, and neither may show(); the questions wait in a
    // queued call, which the last line delivers at once without an event loop.
    void spust(QSize velikost = obrazovka)
    {
        vytvor({.dnes = dnes, .obrazovka = velikost});
        QVERIFY(odpovedi.videne.empty());
        okno->show();
        // The start's messages and questions come once the window is on the screen.
        QVERIFY(odpovedi.videne.empty());
        QCoreApplication::sendPostedEvents(okno.get(), QEvent::MetaCall);
    }
    // Counts whole records by the file's size, so it reads what is on disk and not what the store
    // holds.
    int zaznamuV(const char *soubor) const { return int(zkouska::obsah(cesta(soubor)).size() / data::velikostZaznamu); }

    QWidget *panel(const QString &nazev) const { return okno->findChild<QWidget *>(nazev); }
    QListWidget *seznam() const { return okno->seznamDat()->findChild<QListWidget *>(QStringLiteral("ListBox1")); }
    // The caption belongs to the frame around the drawing, so the search goes over the MDI frames
    // and picks the one whose content is Form2. It gives an empty text when there is none.
    QString titulekZakresu() const
    {
        for (QMdiSubWindow *w : okno->findChildren<QMdiSubWindow *>())
            if (w->widget() && w->widget()->objectName() == QStringLiteral("Form2"))
                return w->windowTitle();
        return {};
    }
    // Destroys the window after closing it, so the files are final when a test reads them. The
    // dialogs seen stay in odpovedi and can still be checked.
    void zavri()
    {
        okno->close();
        okno.reset();
    }
};

// Stands in for an analysis window: has a handler for every button of its panel (and for
// polohy1, the command of the results panel's type box) and remembers which ran.
class NahradniOkno : public OknoAnalyzy
{
public:
    QString nazevObrazku() const override { return QStringLiteral("Zkouška"); }
    NahradniOkno(StavBehu &stav, const QString &panel)
        : OknoAnalyzy(stav, panel)
    {
        // Takes the buttons from the program's own table, so a button added to a panel gets a
        // handler here without a change. The command is copied into the lambda, because t is a
        // reference that ends with the loop step.
        for (const Tlacitko &t : tlacitkaPanelu())
            if (t.panel == panel && t.cil == Cil::Okno)
                pridejObsluhy({{t.prikaz, [this, o = t.prikaz] { prikazy << o; }}});
        pridejObsluhy({{Prikaz::polohy1, [this] { prikazy << Prikaz::polohy1; }}});
    }
    QList<Prikaz> prikazy;
};

QStringList viditelnePanely(const Program &p)
{
    QStringList v;
    // isHidden() asks about the panel's own state; isVisible() would also be false whenever a
    // parent is not shown.
    for (const QString &n : nazvyPanelu())
        if (!p.panel(n)->isHidden())
            v << n;
    return v;
}

} // namespace

class TestTForm1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void removeAsksAndCtrlZBringsItBack();
    void startWithoutDataFile_data();
    void startWithoutDataFile();
    void dataEndAtTheFirstEmptyDate();
    void observerList();
    void unreadableDateRepairedAtStart();
    void closing_data();
    void closing();
    void failedSaveKeepsTheWindowOpen();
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
    void narrowScreenCloses();
    void toolBarScaled_data();
    void toolBarScaled();
    void unreadableDataFileIsLeftAlone();
    void startDialogsOverTheShownWindow();
    void methodFollowsAMerge();
    void correctionAfterAScrollOpensTheDrawnDay();
    void childWindowsFitTheScreen_data();
    void childWindowsFitTheScreen();
    void drawingKeysWorkFromTheDateList();
};

void TestTForm1::startWithoutDataFile_data()
{
    QTest::addColumn<bool>("heliograficke");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<int>("polomer");
    QTest::newRow("polar") << false
                           << QStringLiteral("Zákresy Sluneční fotosféry  (Polární souřadnice)  (průměr zákresu  250 mm)")
                           << 125;
    QTest::newRow("heliographic")
        << true << QStringLiteral("Zákresy Sluneční fotosféry   Vizuálně   (Heliografické souřadnice)") << 1125;
}

void TestTForm1::startWithoutDataFile()
{
    QFETCH(bool, heliograficke);
    Program p;
    p.odpovedi.heliograficke = heliograficke;
    p.spust();
    // Form15 is the choice of method, asked once because no record tells which one was used.
    QCOMPARE(p.odpovedi.pocet(QStringLiteral("Form15")), 1);
    QTEST(p.okno->windowTitle(), "titulek");
    // Measuring a photographed drawing is for the polar method only, once its window exists.
    QCOMPARE(p.tlacitko(QStringLiteral("zfota"))->isEnabled(), !heliograficke && p.okno->maPrikaz(app::Prikaz::zfota));
    // An empty store still shows one day, dated today, so the list and the drawing have something
    // to work with.
    QCOMPARE(p.okno->store().pocetZaznamu(), 1);
    QCOMPARE(p.okno->store().zaznam(1).datum.text(), QStringLiteral("01.06.2024"));
    QCOMPARE(p.seznam()->count(), 1);
    QVERIFY(!QFile::exists(p.cesta("datax.dat")));

    // The placeholder day is never saved; the first stored entry takes its place.
    p.tlacitko(QStringLiteral("ulozit"))->click();
    QVERIFY(!QFile::exists(p.cesta("datax.dat")));
    // Enters a day as the entry form would: prepare the working record, fill in its date, store
    // it. The count stays at 1 because the placeholder gives way.
    p.okno->store().pripravNovy();
    p.okno->store().pracovni.datum.setBytes("30.05.2024");
    QVERIFY(p.okno->store().ulozZadany(data::Rezim::Novy, {}));
    QCOMPARE(p.okno->store().pocetZaznamu(), 1);
    const QByteArray soubor = zkouska::obsah(p.cesta("datax.dat"));
    QCOMPARE(soubor.size(), data::velikostZaznamu);
    QCOMPARE(zkouska::datumZaznamu(soubor, 1), QByteArray("30.05.2024"));
    // Reads the record back from the file's bytes. The radius is stored as 125 for the polar
    // method and as 1000 + 125 for the heliographic one.
    data::TZaznam prvni;
    std::memcpy(&prvni, soubor.constData(), sizeof prvni);
    QTEST(int(prvni.polomer), "polomer");
}

void TestTForm1::dataEndAtTheFirstEmptyDate()
{
    Program p;
    std::vector<data::TZaznam> z = zkouska::denni(1, 7);
    // The fifth of seven dates is cleared, so the data ends after four records, although two dated
    // ones follow.
    z[4].datum.clear();
    p.zapis(z);
    p.spust();
    QCOMPARE(p.odpovedi.pocet(QStringLiteral("Form15")), 0);
    QCOMPARE(p.seznam()->count(), 4);
    QCOMPARE(p.seznam()->item(3)->text(), entry::radekSeznamu(4, QDate(2024, 1, 4)));

    // Saving writes what was loaded, so the file shrinks from seven records to four.
    p.tlacitko(QStringLiteral("ulozit"))->click();
    QCOMPARE(p.zaznamuV("datax.dat"), 4);
    // An edit that leaves the bytes as they were still counts as a change.
    p.okno->store().nahradZaznam(1, p.okno->store().zaznam(1), data::Ukladani::Pozdeji);
    // Answers yes to the backup question. The backup then has the four records of the last save,
    // not the seven of the original file.
    p.odpovedi.dotazy = {true};
    p.zavri();
    QCOMPARE(p.zaznamuV("datax-zaloha.dat"), 4);
    QCOMPARE(zkouska::datumZaznamu(zkouska::obsah(p.cesta("datax-zaloha.dat")), 4), QByteArray("04.01.2024"));
}

void TestTForm1::observerList()
{
    Program p;
    p.zapis({zkouska::zaznam("01.01.2024", "Beta"), zkouska::zaznam("02.01.2024", "Alfa"),
             zkouska::zaznam("03.01.2024", ""), zkouska::zaznam("04.01.2024", "Beta")});
    p.spust();
    // Names are sorted and listed once, and the record without a name stands as "N".
    QCOMPARE(p.okno->start().pozorovatele,
             (QStringList {QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("N")}));
}

void TestTForm1::unreadableDateRepairedAtStart()
{
    Program p;
    std::vector<data::TZaznam> z = zkouska::denni(1, 5);
    // Neither the day nor the month exists. The record is removed and not given another date: five
    // records become four, and the message says so once.
    z[2] = zkouska::zaznam("32.13.2024");
    p.zapis(z);
    p.spust();
    QCOMPARE(p.odpovedi.texty(), QStringList {entry::zpravaOpravy});
    QCOMPARE(p.okno->store().pocetZaznamu(), 4);
    QCOMPARE(p.seznam()->count(), 4);
    QCOMPARE(p.okno->store().aktualni, 4);

    // The repair counts as a change: closing saves the four records and offers the backup.
    p.odpovedi.dotazy = {false};
    p.zavri();
    const QByteArray soubor = zkouska::obsah(p.cesta("datax.dat"));
    QCOMPARE(soubor.size(), 4 * data::velikostZaznamu);
    // The third record in the file is now the former fourth, so the gap was closed.
    QCOMPARE(zkouska::datumZaznamu(soubor, 3), QByteArray("04.01.2024"));
    QVERIFY(!QFile::exists(p.cesta("datax-zaloha.dat")));
}

void TestTForm1::closing_data()
{
    QTest::addColumn<bool>("zmena");
    QTest::addColumn<std::deque<bool>>("odpovedi");
    QTest::addColumn<int>("otazek");
    QTest::addColumn<bool>("zaloha");
    QTest::addColumn<bool>("ulozeno");
    QTest::newRow("no change") << false << std::deque<bool>() << 0 << false << false;
    QTest::newRow("change, backup wanted") << true << std::deque<bool> {true} << 1 << true << true;
    QTest::newRow("change, no backup") << true << std::deque<bool> {false} << 1 << false << true;
    // An empty queue stands for a question closed without an answer. It counts as a refusal of the
    // backup, and the data is saved all the same.
    QTest::newRow("change, question closed") << true << std::deque<bool>() << 1 << false << true;
}

void TestTForm1::closing()
{
    QFETCH(bool, zmena);
    QFETCH(std::deque<bool>, odpovedi);
    Program p;
    p.zapis(zkouska::denni(1, 3));
    const QByteArray puvodni = zkouska::obsah(p.cesta("datax.dat"));
    p.spust();
    data::RecordStore &store = p.okno->store();
    if (zmena) {
        data::Davka d;
        d.pridat = {zkouska::denni(10)};
        // Stored in memory alone, so the file still has three records and it is the closing that
        // writes the fourth.
        QVERIFY(store.sluc(d, data::Ukladani::Pozdeji).vlozeno);
    }
    p.odpovedi.dotazy = odpovedi;
    p.zavri();
    QTEST(p.odpovedi.pocet(QStringLiteral("Form14")), "otazek");
    if (zmena)
        QCOMPARE(p.odpovedi.texty(), QStringList {otazkaZalohy});
    QTEST(QFile::exists(p.cesta("datax-zaloha.dat")), "zaloha");
    // The backup has the bytes from before this run's change.
    if (QFile::exists(p.cesta("datax-zaloha.dat")))
        QCOMPARE(zkouska::obsah(p.cesta("datax-zaloha.dat")), puvodni);
    QFETCH(bool, ulozeno);
    QCOMPARE(p.zaznamuV("datax.dat"), ulozeno ? 4 : 3);
}

void TestTForm1::failedSaveKeepsTheWindowOpen()
{
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    // An edit that leaves the bytes as they were still counts as a change.
    p.okno->store().nahradZaznam(1, p.okno->store().zaznam(1), data::Ukladani::Pozdeji);
    // A folder in the file's place cannot be replaced by the saved file.
    QVERIFY(QFile::remove(p.cesta("datax.dat")));
    QVERIFY(QDir(p.adresar.path()).mkdir(QStringLiteral("datax.dat")));

    // One no for the backup and one no for closing without saving. Three texts are seen, because
    // the failed save also reports itself.
    p.odpovedi.dotazy = {false, false};
    QVERIFY(!p.okno->close());
    QVERIFY(p.okno->isVisible());
    QCOMPARE(p.odpovedi.texty().size(), 3);
    QCOMPARE(p.odpovedi.texty().last(), otazkaZavritBezUlozeni);

    // With the obstacle gone, closing again works. The refused close kept the change, so the
    // backup is offered once more and needs its own answer.
    QVERIFY(QDir(p.adresar.path()).rmdir(QStringLiteral("datax.dat")));
    p.odpovedi.dotazy = {false};
    QVERIFY(p.okno->close());
    QCOMPARE(p.zaznamuV("datax.dat"), 3);
}

void TestTForm1::panelFollowsItsWindow_data()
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

void TestTForm1::panelFollowsItsWindow()
{
    QFETCH(QString, panel);
    QFETCH(QString, tlacitko);
    QFETCH(QString, zavrit);
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    QCOMPARE(viditelnePanely(p), QStringList {panelZakladni});

    // The main window takes the new window over, and closing it deletes it. The QPointer tells
    // when that has happened; okno must not be used after the click on the closing button.
    auto *okno = new NahradniOkno(p.okno->stav(), panel);
    QPointer<NahradniOkno> hlidac(okno);
    p.okno->otevriOkno(okno);
    QCOMPARE(viditelnePanely(p), QStringList {panel});

    p.tlacitko(tlacitko)->click();
    // value() gives zadny when no command arrived, where an index would go past the end of the
    // list.
    QTEST(okno->prikazy.value(0, Prikaz::zadny), "prikaz");

    p.tlacitko(zavrit)->click();
    // A deferred delete waits for an event loop, which does not run here. Without this line the
    // window would still exist and the next check would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(hlidac.isNull());
    QCOMPARE(viditelnePanely(p), QStringList {panelZakladni});
}

void TestTForm1::resultsPanelControls()
{
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    auto *okno = new NahradniOkno(p.okno->stav(), QStringLiteral("provysledky"));
    p.okno->otevriOkno(okno);
    auto *typ = p.okno->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    QCOMPARE(typ->currentText(), QStringLiteral("vše"));
    // Choosing a type in the box sends the polohy1 command to the active window, just as a button
    // would.
    typ->setCurrentText(QStringLiteral("h"));
    QCOMPARE(okno->prikazy, QList<Prikaz> {Prikaz::polohy1});

    QVERIFY(p.tlacitko(QStringLiteral("AsinTXT"))->isHidden());
    QVERIFY(!p.tlacitko(QStringLiteral("SpeedButton8"))->isHidden());
    // A click on the panel itself, beside its controls, hides SpeedButton8.
    QTest::mouseClick(p.panel(QStringLiteral("provysledky")), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(p.tlacitko(QStringLiteral("SpeedButton8"))->isHidden());
}

void TestTForm1::entryFormFromMenuAndButton_data()
{
    QTest::addColumn<QString>("spoustec");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<bool>("zvlastni");
    QTest::newRow("menu new") << "novy" << "Nový zákres" << false;
    QTest::newRow("button new") << "novyzakres" << "Nový zákres" << false;
    QTest::newRow("button special") << "zvlastnizakrrs" << "Zvlášťní záznam" << true;
}

void TestTForm1::entryFormFromMenuAndButton()
{
    QFETCH(QString, spoustec);
    QFETCH(QString, titulek);
    QFETCH(bool, zvlastni);
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    QString videnyTitulek;
    QStringList zakazane;
    // Runs while the trigger below is still waiting for the form, so it can look at the menu as it
    // is during the entry and must close the form itself.
    p.odpovedi.kroky.push_back([&](QDialog &f) {
        videnyTitulek = f.windowTitle();
        // While the form is open, the action for its own kind of record is disabled and the other
        // two stay usable. After it closes, all three are enabled again.
        for (const char *n : {"novy", "zvlastni", "oprava"})
            if (!p.okno->findChild<QAction *>(QString::fromLatin1(n))->isEnabled())
                zakazane << QString::fromLatin1(n);
        f.findChild<QLineEdit *>(QStringLiteral("MaskEdit1"))->setText(QStringLiteral("01.02.2023"));
        f.findChild<QLineEdit *>(QStringLiteral("Edit11"))->setText(QStringLiteral("0"));
        zkouska::Odpovedi::klikni(f, "ukoncit");
    });
    // The same column names a menu action or a tool button, and whichever exists is used.
    if (QAction *a = p.okno->findChild<QAction *>(spoustec))
        a->trigger();
    else
        p.tlacitko(spoustec)->click();
    QCOMPARE(videnyTitulek, titulek);
    QCOMPARE(zakazane, QStringList {zvlastni ? QStringLiteral("zvlastni") : QStringLiteral("novy")});
    for (const char *n : {"novy", "zvlastni", "oprava"})
        QVERIFY(p.okno->findChild<QAction *>(QString::fromLatin1(n))->isEnabled());
    // The date 01.02.2023 lies before the three days of 2024, so the new record sorts to the first
    // place, becomes the current one and is selected in row 0. It is also in the file already,
    // without a separate save.
    QCOMPARE(p.okno->store().pocetZaznamu(), 4);
    QCOMPARE(p.okno->store().aktualni, 1);
    QCOMPARE(data::jeZvlastni(p.okno->store().zaznam(1)), zvlastni);
    QCOMPARE(p.zaznamuV("datax.dat"), 4);
    QVERIFY(p.seznam()->item(0)->isSelected());
    QCOMPARE(p.titulekZakresu(), QStringLiteral("Zákres    01.02.2023"));
}

void TestTForm1::textExports()
{
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    p.okno->findChild<QAction *>(QStringLiteral("ulozASCI"))->trigger();
    p.okno->findChild<QAction *>(QStringLiteral("Polohyfakul1"))->trigger();
    // Each export ends with a message naming the program directory. The second file goes to the
    // subfolder CSVsoubory, which the test has not created.
    QCOMPARE(p.odpovedi.texty(), (QStringList {zpravaAscii(p.adresar.path()), zpravaPolohyFakuli(p.adresar.path())}));
    QVERIFY(QFile::exists(p.cesta("SoubASCI.dat")));
    QVERIFY(QFile::exists(p.cesta("CSVsoubory/Polohy fakuli.csv")));
}

// "Import NOAA SRS…": several files from the dialog, stored as the library's import stores
// them, a message with what was stored and skipped, and the date list on the latest day.
void TestTForm1::importSrsFromTheMenu()
{
    Program p;
    // The user already has a drawing for 05.01.1996, a day that one of the imported files covers
    // too; the import must leave it alone.
    const std::vector<data::TZaznam> vlastni = {zkouska::zaznam("05.01.1996", "Alfa", 1125)};
    p.zapis(vlastni);
    p.spust();
    QAction *polozka = p.okno->findChild<QAction *>(QStringLiteral("importSrs"));
    QVERIFY(polozka);
    QCOMPARE(polozka->text(), QStringLiteral("Import NOAA SRS…"));
    QCOMPARE(qobject_cast<QMenu *>(polozka->parent())->title(), QStringLiteral("&Zadávání"));

    // The first run is cancelled: no message may appear and the file keeps its one record.
    p.odpovedi.kroky.push_back([](QDialog &d) { d.reject(); });
    polozka->trigger();
    QCOMPARE(p.odpovedi.texty(), QStringList {});
    QCOMPARE(p.zaznamuV("datax.dat"), 1);

    const QStringList soubory = zkouska::souboryFixturSrs();
    p.odpovedi.kroky.push_back([&soubory](QDialog &d) {
        auto &f = static_cast<QFileDialog &>(d);
        QCOMPARE(f.fileMode(), QFileDialog::ExistingFiles);
        // The directory has to be set before the names, which are given without a path. Several
        // files are passed the way the dialog's name field takes them, each in quotes with a space
        // between.
        f.setDirectory(zkouska::adresarSrs());
        QStringList jmena;
        for (const QString &s : soubory)
            jmena << u'"' + QFileInfo(s).fileName() + u'"';
        f.selectFile(jmena.join(u' '));
        QCOMPARE(f.selectedFiles(), soubory);
        // accept() is protected in QFileDialog, so it is called through the meta-object.
        QMetaObject::invokeMethod(&f, "accept");
    });
    polozka->trigger();
    QCOMPARE(p.odpovedi.pocet(QStringLiteral("OpenDialogSrs")), 2);
    const QStringList texty = p.odpovedi.texty();
    QCOMPARE(texty.size(), 1);
    // Twelve days stored and one skipped. With the user's own record that makes 13 in the file, in
    // the store and in the list.
    QVERIFY2(texty[0].startsWith(QStringLiteral("Z NOAA SRS uloženo dnů: 12, přeskočeno: 1.\n"
                                                "05.01.1996 (19960106SRS.txt): den má vlastní zákres, ten zůstává")),
             qPrintable(texty[0]));
    QCOMPARE(p.zaznamuV("datax.dat"), 13);
    QCOMPARE(p.okno->store().aktualni, 13);
    QCOMPARE(p.seznam()->count(), 13);
    // The list stands on the latest imported day, 05.09.2015, which is the last of the 13.
    QCOMPARE(p.seznam()->currentItem()->text(), entry::radekSeznamu(13, QDate(2015, 9, 5)));
    QVERIFY(p.okno->start().pozorovatele.contains(QStringLiteral("NOAA")));

    // Imports the same files through the library functions into a second directory that starts
    // from the same record. Equal bytes show that the menu adds nothing of its own to the data.
    QTemporaryDir knihovna;
    QVERIFY(zkouska::zapis(knihovna.filePath("datax.dat"), vlastni));
    data::RecordStore s;
    spustit(s, knihovna.path(), dnes);
    QVERIFY(importujSrs(s, soubory, {}).provedeno);
    QCOMPARE(zkouska::obsah(p.cesta("datax.dat")), zkouska::obsah(knihovna.filePath("datax.dat")));
}

void TestTForm1::windowPicture_data()
{
    QTest::addColumn<int>("odpoved");
    QTest::addColumn<bool>("ulozen");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void TestTForm1::windowPicture()
{
    QFETCH(int, odpoved);
    QFETCH(bool, ulozen);
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    auto *okno = new NahradniOkno(p.okno->stav(), QStringLiteral("prografy"));
    p.okno->otevriOkno(okno);
    // The parent is the MDI frame, so this sets the outer size; the picture is later compared with
    // the window inside it.
    okno->parentWidget()->resize(320, 240);
    QString otazka;
    // Clicks the button given by the row. Refusing and cancelling have the same effect: no file
    // and no message.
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
        // The picture has the window's height but is 5 pixels narrower.
        QCOMPARE(n.obrazek.size(), QSize(okno->width() - 5, okno->height()));
    }
}

void TestTForm1::dateListAndLastRecord()
{
    Program p;
    p.zapis(zkouska::denni(1, 5));
    p.spust();
    QCOMPARE(p.titulekZakresu(), QStringLiteral("Zákres    05.01.2024"));
    // List rows count from 0 and records from 1, so row 1 is record 2. The program starts on the
    // last record, 05.01.2024.
    p.seznam()->setCurrentRow(1);
    QCOMPARE(p.okno->store().aktualni, 2);
    QCOMPARE(p.titulekZakresu(), QStringLiteral("Zákres    02.01.2024"));

    p.okno->findChild<QAction *>(QStringLiteral("posledni1"))->trigger();
    QCOMPARE(p.okno->store().aktualni, 5);
    QCOMPARE(p.seznam()->currentRow(), 4);
    QCOMPARE(p.titulekZakresu(), QStringLiteral("Zákres    05.01.2024"));
}

void TestTForm1::drawingWindowCommands_data()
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
    // This box is a plain panel without a title, so the caption column stays empty and the check
    // on group boxes passes it by.
    QTest::newRow("auxiliary spots") << "pomocnaskvrna" << "panel" << "";
}

void TestTForm1::drawingWindowCommands()
{
    QFETCH(QString, spoustec);
    QFETCH(QString, box);
    QFETCH(QString, titulek);
    Program p;
    std::vector<data::TZaznam> zaznamy = zkouska::denni(1, 3);
    // The start draws the last record, so the group has to be in this one for the commands to see
    // it.
    zaznamy[2].pocskupin = 1;
    p.zapis(zaznamy);
    p.spust();
    auto *zakres = p.okno->findChild<drawing::TForm2 *>(QStringLiteral("Form2"));
    QWidget *w = zakres->findChild<QWidget *>(box);
    // The box exists from the start and is just hidden, so the test can hold a pointer to it
    // before the command shows it.
    QVERIFY(w->isHidden());
    if (QAction *a = p.okno->findChild<QAction *>(spoustec))
        a->trigger();
    else
        p.tlacitko(spoustec)->click();
    QVERIFY(w->isVisible());
    if (auto *g = qobject_cast<QGroupBox *>(w))
        QCOMPARE(g->title(), titulek);
    QVERIFY(p.odpovedi.videne.empty());
}

void TestTForm1::drawingWindowSizeSwitch()
{
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    auto *zakres = p.okno->findChild<drawing::TForm2 *>(QStringLiteral("Form2"));
    QWidget *ramec = zakres->parentWidget();
    QWidget *seznam = p.okno->seznamDat()->parentWidget();
    const QRect normalni = ramec->geometry();
    QCOMPARE(zakres->meritko(), drawing::meritko(zakres->width(), false));
    // The date list's frame stands 2 pixels to the right of the drawing's and moves with it: 612 +
    // 2 = 614 after the switch.
    QCOMPARE(seznam->x(), ramec->width() + 2);
    p.tlacitko(QStringLiteral("menvet"))->click();
    QCOMPARE(ramec->size(), QSize(612, 535));
    QCOMPARE(zakres->meritko(), drawing::meritko(zakres->width(), true));
    QCOMPARE(seznam->x(), 614);
    // The hint names what the next click will do, so the small window offers "Zvětšit" and the
    // normal one "Zmenšit".
    QCOMPARE(p.tlacitko(QStringLiteral("menvet"))->toolTip(), QStringLiteral("Zvětšit"));
    // In the small state the caption ends with the size of the drawing area, not with that of its
    // frame.
    QVERIFY(p.titulekZakresu().endsWith(QStringLiteral("%1 x %2").arg(zakres->width()).arg(zakres->height())));
    p.tlacitko(QStringLiteral("menvet"))->click();
    QCOMPARE(ramec->width(), normalni.width());
    QCOMPARE(ramec->pos(), QPoint(2, 1));
    QCOMPARE(p.tlacitko(QStringLiteral("menvet"))->toolTip(), QStringLiteral("Zmenšit"));
}

void TestTForm1::dateListF9ReachesTheDrawing()
{
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    // The key is sent to the list, but the answer comes from the drawing, which has no
    // magnetosphere data for this day.
    QTest::keyClick(p.seznam(), Qt::Key_F9);
    QCOMPARE(p.odpovedi.texty(), QStringList {QStringLiteral("Nejsou data pro magnetosféru")});
}

void TestTForm1::helpAndAboutBox()
{
    Program p;
    p.zapis(zkouska::denni(1, 2));
    p.spust();
    const int skala = p.okno->skala();
    p.okno->findChild<QAction *>(QStringLiteral("napoveda"))->trigger();
    p.okno->findChild<QAction *>(QStringLiteral("About1"))->trigger();
    // Both dialogs were closed by the prepared answers, and their captions, texts and sizes were
    // noted in the order of opening. The sizes grow with the window's scale.
    QCOMPARE(p.odpovedi.videne.size(), size_t(2));
    QCOMPARE(p.odpovedi.videne[0].text, seznamKlaves);
    QCOMPARE(p.odpovedi.videne[0].velikost, QSize(ui::skaluj(650, skala), ui::skaluj(270, skala)));
    QCOMPARE(p.odpovedi.videne[1].titulek, QStringLiteral("Vývojáři"));
    QCOMPARE(p.odpovedi.videne[1].velikost, QSize(ui::skaluj(447, skala), ui::skaluj(547, skala)));
}

void TestTForm1::narrowScreenCloses()
{
    Program p;
    p.zapis(zkouska::denni(1, 2));
    p.spust(QSize(1000, 800));
    QCOMPARE(p.odpovedi.texty(), QStringList {zpravaMalaObrazovka});
    // The window does not close inside the message but through a posted event, so the events have
    // to be delivered before it is gone. The data file keeps its two records.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!p.okno->isVisible());
    QCOMPARE(zkouska::obsah(p.cesta("datax.dat")).size(), 2 * data::velikostZaznamu);
}

void TestTForm1::toolBarScaled_data()
{
    QTest::addColumn<QByteArray>("zvetsit");
    QTest::addColumn<int>("skala");
    QTest::addColumn<int>("strana");
    // 1080 pixels high: round(108 * 1.2) = 130, round(108 * 1.5) = 162.
    QTest::newRow("default magnification") << QByteArray("120") << 130 << 26;
    // The icon's side also follows the scale: 20 pixels at 130 percent are 26, and at 162 percent
    // 32.4 gives 32.
    QTest::newRow("150 percent") << QByteArray("150") << 162 << 32;
    QTest::newRow("100 gives the default") << QByteArray("100") << 130 << 26;
}

void TestTForm1::toolBarScaled()
{
    QFETCH(QByteArray, zvetsit);
    QFETCH(int, skala);
    QFETCH(int, strana);
    Program p;
    p.zapis(zkouska::denni(1, 2));
    // The magnification is read during the start, so the file has to be complete and closed before
    // spust.
    QFile f(p.cesta("Zvetsit.zve"));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(zvetsit) == zvetsit.size());
    f.close();
    p.spust();
    QCOMPARE(p.okno->skala(), skala);
    const QToolButton *b = p.tlacitko(QStringLiteral("ulozit"));
    QCOMPARE(b->icon().availableSizes().value(0), QSize(strana, strana));
    QCOMPARE(b->toolTip(), QStringLiteral("Uložit data"));
    QCOMPARE(p.tlacitko(QStringLiteral("menvet"))->icon().availableSizes().value(0), QSize(strana, strana));
    // Shown at that size too, not at the style's small icon size.
    for (const char *nazev : {"ulozit", "menvet", "novyzakres"}) {
        const QToolButton *t = p.tlacitko(QString::fromLatin1(nazev));
        QCOMPARE(t->iconSize(), QSize(strana, strana));
        // The button may be larger than its icon because of its frame, but never smaller, or the
        // icon would be cut.
        QVERIFY(t->width() >= strana && t->height() >= strana);
    }
    QCOMPARE(p.okno->findChild<QToolBar *>(QStringLiteral("ToolBar1"))->height(), ui::skaluj(31, skala));
}

void TestTForm1::unreadableDataFileIsLeftAlone()
{
    Program p;
    // A folder under the data file's name exists but cannot be read as a file, whatever rights the
    // user running the test has.
    QVERIFY(QDir(p.adresar.path()).mkdir(QStringLiteral("datax.dat")));
    p.spust();
    // One message at the start and a second one after the attempt to save. The program runs on the
    // placeholder day, and the folder is still there after closing.
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QCOMPARE(p.okno->store().pocetZaznamu(), 1);
    p.tlacitko(QStringLiteral("ulozit"))->click();
    QCOMPARE(p.odpovedi.texty().size(), 2);
    p.zavri();
    QVERIFY(QFileInfo(p.cesta("datax.dat")).isDir());
}

// The method choice and the date repair message come over the main window with its child
// windows, not before any window is on the screen.
void TestTForm1::startDialogsOverTheShownWindow()
{
    Program p;
    std::vector<data::TZaznam> z = zkouska::denni(1, 4);
    for (data::TZaznam &r : z)
        r.polomer = 0;
    // A radius of 0 in all four records leaves the method unknown, and the impossible date calls
    // for a repair, so the start has two dialogs to show.
    z[1] = zkouska::zaznam("32.13.2024", "Alfa", 0);
    p.zapis(z);
    QStringList videne;
    // Shared by both steps below: the dialog must belong to the main window, with the drawing and
    // the date list already visible under it.
    const auto nadOknem = [&](QDialog &d) {
        videne << d.objectName();
        QVERIFY(p.okno && p.okno->isVisible());
        QCOMPARE(d.parentWidget(), p.okno.get());
        QVERIFY(p.okno->findChild<drawing::TForm2 *>(QStringLiteral("Form2"))->isVisible());
        QVERIFY(p.okno->seznamDat()->isVisible());
    };
    // Steps are used up in the order of the dialogs, the choice of method first and the repair
    // message second.
    p.odpovedi.kroky.push_back([&](QDialog &d) {
        nadOknem(d);
        d.findChild<QRadioButton *>(QStringLiteral("heliograficke"))->click();
        zkouska::Odpovedi::klikni(d, "Potvrdit");
    });
    p.odpovedi.kroky.push_back([&](QDialog &d) {
        nadOknem(d);
        zkouska::Odpovedi::klikni(d, "OK");
    });
    p.spust();
    QCOMPARE(videne, (QStringList {QStringLiteral("Form15"), QStringLiteral("Form14")}));
    QCOMPARE(p.odpovedi.texty(), QStringList {entry::zpravaOpravy});
    QVERIFY(p.okno->windowTitle().contains(QStringLiteral("Heliografické")));
    QVERIFY(!p.tlacitko(QStringLiteral("zfota"))->isEnabled());
}

// A merge switches a heliographic file to the polar method: the caption and "Foto" follow at
// once, and so does the entry form.
void TestTForm1::methodFollowsAMerge()
{
    Program p;
    std::vector<data::TZaznam> z = zkouska::denni(1, 3);
    // 1125 in the first record makes the whole file heliographic, so "Foto" starts disabled.
    z[0].polomer = 1125;
    p.zapis(z);
    QVERIFY(zkouska::zapis(p.cesta("jiny.dat"), zkouska::denni(10, 2)));
    p.spust();
    QVERIFY(p.okno->store().heliograficke);
    QVERIFY(!p.tlacitko(QStringLiteral("zfota"))->isEnabled());

    auto *zakres = p.okno->findChild<drawing::TForm2 *>(QStringLiteral("Form2"));
    QTest::keyRelease(zakres, Qt::Key_S, Qt::ControlModifier);
    // Queued before the click on "vyberpri", because that click opens the file dialog and does not
    // return until it is closed.
    p.odpovedi.kroky.push_back([&](QDialog &d) {
        auto &f = static_cast<QFileDialog &>(d);
        f.selectFile(p.cesta("jiny.dat"));
        QMetaObject::invokeMethod(&f, "accept");
    });
    zakres->findChild<QPushButton *>(QStringLiteral("vyberpri"))->click();
    zakres->findChild<QPushButton *>(QStringLiteral("potvrditpri"))->click();
    // Three own records and two merged ones. The merged file is polar, and the whole store takes
    // over its method.
    QCOMPARE(p.okno->store().pocetZaznamu(), 5);
    QVERIFY(!p.okno->store().heliograficke);
    QCOMPARE(p.okno->windowTitle(), titulekOkna(false, p.okno->store().polomerR));
    QCOMPARE(p.tlacitko(QStringLiteral("zfota"))->isEnabled(), p.okno->maPrikaz(app::Prikaz::zfota));

    bool polarni = false;
    p.odpovedi.kroky.push_back([&](QDialog &f) {
        // The facular count belongs to the polar method's form only.
        polarni = !f.findChild<QWidget *>(QStringLiteral("Edit12"))->isHidden();
        zkouska::Odpovedi::klikni(f, "Navrat");
    });
    p.tlacitko(QStringLiteral("opravazaz"))->click();
    QVERIFY(polarni);
}

// "Oprava dat" after scrolling the date list corrects the day that is drawn, which is the
// highlighted one when it is in view.
void TestTForm1::correctionAfterAScrollOpensTheDrawnDay()
{
    Program p;
    // 120 days do not fit in the list, which is what enables its scroll bar.
    p.zapis(zkouska::denni(1, 120));
    p.spust();
    auto *posuvnik = p.okno->seznamDat()->findChild<QScrollBar *>(QStringLiteral("ScrollBar1"));
    QVERIFY(posuvnik->isEnabled());
    posuvnik->setValue(posuvnik->minimum() + 10);
    // The current record is no longer among the rows shown, so no row is highlighted, although the
    // drawing still shows it.
    QVERIFY(p.seznam()->selectedItems().isEmpty());
    // Picks a row in the scrolled list and draws its day. The next scroll moves the list to the
    // end, away from that day, while the drawing stays.
    p.seznam()->setCurrentRow(2);
    const QString vybrany = p.seznam()->currentItem()->text();
    posuvnik->setValue(posuvnik->maximum());
    QString datum;
    p.odpovedi.kroky.push_back([&](QDialog &f) {
        datum = f.findChild<QLineEdit *>(QStringLiteral("MaskEdit1"))->text();
        zkouska::Odpovedi::klikni(f, "Navrat");
    });
    p.okno->findChild<QAction *>(QStringLiteral("oprava"))->trigger();
    QCOMPARE(p.titulekZakresu(), QStringLiteral("Zákres    ") + datum);
    // The list writes the date with spaces and the form with dots, so its last ten characters are
    // converted before the comparison.
    QCOMPARE(QString(vybrany.right(10)).replace(u' ', u'.'), datum);
}

// "Smazat záznam" names the record in its question, keeps it in datax-smazane.dat and saves;
// Ctrl+Z ("Zpět") gives datax.dat its previous bytes.
void TestTForm1::removeAsksAndCtrlZBringsItBack()
{
    Program p;
    data::TZaznam druhy = zkouska::zaznam("02.03.2024", "Beta");
    druhy.cas = 1400;
    p.zapis({zkouska::zaznam("01.03.2024"), druhy, zkouska::zaznam("03.03.2024")});
    p.spust();
    data::RecordStore &s = p.okno->store();
    // Saves once first, so that pred has the bytes this store writes and the comparisons below
    // show nothing but the removal.
    QVERIFY(s.uloz());
    const QByteArray pred = zkouska::obsah(p.cesta(QStringLiteral("datax.dat")));
    s.vyberZaznam(2);
    QAction *smazat = p.okno->findChild<QAction *>(QStringLiteral("smazat"));
    QCOMPARE(smazat->parent()->objectName(), QStringLiteral("zadavani"));
    // The first answer is no: the question must name the record by date, time and observer, and
    // neither the store nor the side file may change.
    p.odpovedi.dotazy = {false};
    smazat->trigger();
    QCOMPARE(p.odpovedi.texty().size(), 1);
    const QString otazka = p.odpovedi.texty()[0];
    QVERIFY2(otazka.contains(QStringLiteral("02.03.2024")) && otazka.contains(QStringLiteral("14:00")) &&
                 otazka.contains(QStringLiteral("Beta")),
             qPrintable(otazka));
    QCOMPARE(s.pocetZaznamu(), 3);
    QVERIFY(!QFile::exists(p.cesta(QStringLiteral("datax-smazane.dat"))));

    p.odpovedi.dotazy = {true};
    smazat->trigger();
    QCOMPARE(s.pocetZaznamu(), 2);
    QCOMPARE(zkouska::obsah(p.cesta(QStringLiteral("datax-smazane.dat"))), pred.mid(data::velikostZaznamu, data::velikostZaznamu));
    // Record 2 takes the bytes from one record length to two. They are now in the side file, and
    // datax.dat is the rest joined together.
    QCOMPARE(zkouska::obsah(p.cesta(QStringLiteral("datax.dat"))), pred.left(data::velikostZaznamu) + pred.mid(2 * data::velikostZaznamu));
    QCOMPARE(p.odpovedi.texty().size(), 2);  // no message after a removal that went well

    // A shortcut reaches only the active window, so the test waits for the activation before it
    // presses the keys.
    p.okno->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
    QTest::keyClick(p.okno.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.pocetZaznamu(), 3);
    QCOMPARE(zkouska::obsah(p.cesta(QStringLiteral("datax.dat"))), pred);
    QCOMPARE(s.zaznam(2).pozorovatel.text(), QStringLiteral("Beta"));
    // One level only.
    p.okno->findChild<QAction *>(QStringLiteral("zpet"))->trigger();
    QCOMPARE(p.odpovedi.texty().constLast(), QStringLiteral("Není co vrátit zpět."));
}

void TestTForm1::childWindowsFitTheScreen_data()
{
    QTest::addColumn<QSize>("obrazovka");
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("3840 x 2160") << QSize(3840, 2160);
}

// The drawing window and the date list, scroll bar included, lie whole inside the main
// window's client area on every screen the program accepts; neither can be maximised, by its
// title bar or its menu, to cover the other or lose the disk's bottom.
void TestTForm1::childWindowsFitTheScreen()
{
    QFETCH(QSize, obrazovka);
    Program p;
    p.zapis(zkouska::denni(1, 300));
    p.spust(obrazovka);
    QVERIFY(p.odpovedi.videne.empty());
    const QMdiArea *mdi = p.okno->findChild<QMdiArea *>(QStringLiteral("mdi"));
    // Frames are placed in the viewport's coordinates, so its rectangle is the area that they have
    // to fit in.
    const QRect plocha = mdi->viewport()->rect();
    const QList<QMdiSubWindow *> okna = mdi->subWindowList();
    QCOMPARE(okna.size(), 2);
    for (QMdiSubWindow *w : okna) {
        QVERIFY2(plocha.contains(w->geometry()), qPrintable(w->widget()->objectName()));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        // A double click on the title bar, 4 pixels below the frame's top edge, is the usual way
        // to maximise a window.
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, 4));
        QVERIFY(!w->isMaximized());
        for (QAction *a : w->systemMenu()->actions())
            QVERIFY(!a->isVisible() || !a->text().contains(QStringLiteral("Ma")));
    }
    const auto *posuvnik = p.okno->seznamDat()->findChild<QScrollBar *>(QStringLiteral("ScrollBar1"));
    // The scroll bar's own position is relative to its parent, so it is mapped to the viewport
    // before the two are compared.
    const QRect rp(posuvnik->mapTo(mdi->viewport(), QPoint(0, 0)), posuvnik->size());
    QVERIFY(plocha.contains(rp));
    QVERIFY(!p.okno->findChild<drawing::TForm2 *>(QStringLiteral("Form2"))->geometry().isEmpty());
}

// The keyboard starts in the date list; the drawing window's keys (V, Z, Esc, Ctrl+S …) work
// from there without a click into the drawing, and the list's selection shows whether it has
// the keyboard.
void TestTForm1::drawingKeysWorkFromTheDateList()
{
    Program p;
    p.zapis(zkouska::denni(1, 30));
    p.spust();
    QVERIFY(QTest::qWaitForWindowActive(p.okno.get()));
    // The focus is known only once the window is active, which is why the line above waits for it.
    QCOMPARE(QApplication::focusWidget(), p.seznam());
    auto *zakres = p.okno->findChild<drawing::TForm2 *>(QStringLiteral("Form2"));
    QVERIFY(zakres->ovaly());
    QTest::keyClick(p.seznam(), Qt::Key_V);
    // V turns the ovals off and Z brings them back. Both keys go to the list, so the change in the
    // drawing shows that they were passed on.
    QVERIFY(!zakres->ovaly());
    QTest::keyClick(p.seznam(), Qt::Key_Z);
    QVERIFY(zakres->ovaly());
    QTest::keyClick(p.seznam(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(zakres->findChild<QGroupBox *>(QStringLiteral("slucovani"))->isVisible());
    QTest::keyClick(p.seznam(), Qt::Key_Escape);
    QVERIFY(zakres->findChild<QGroupBox *>(QStringLiteral("slucovani"))->isHidden());
    // The list keeps its own keys.
    QTest::keyClick(p.seznam(), Qt::Key_Up);
    // The start stood on record 30, and the Up key moved it to 29. The drawing did not take this
    // key away from the list.
    QCOMPARE(p.okno->store().aktualni, 29);
    QVERIFY(p.odpovedi.videne.empty());

    // The selected row is drawn in the highlight colour only while the list has the keyboard.
    const auto barvaVyberu = [&] {
        // Renders the list and reads one pixel near the left edge of the current row. The row's
        // rectangle is in viewport coordinates and the picture covers the whole widget, so the
        // point is mapped first.
        const QImage o = p.seznam()->grab().toImage();
        const QRect r = p.seznam()->visualItemRect(p.seznam()->currentItem());
        return o.pixelColor(p.seznam()->viewport()->mapTo(p.seznam(), QPoint(r.left() + 3, r.center().y())));
    };
    // Blue has to exceed red by more than 60, so a grey selection, whose parts are nearly equal,
    // does not count.
    const auto modry = [](QColor c) { return c.blue() > c.red() + 60; };
    QVERIFY(modry(barvaVyberu()));
    zakres->setFocus();
    QVERIFY(!modry(barvaVyberu()));
}

// The widgets need a full QApplication, unlike the tests of plain calculations that run without
// one.
QTEST_MAIN(TestTForm1)
#include "tst_tform1.moc"
