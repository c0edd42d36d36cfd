/*
 * Follows the main window from its start to its closing: what it makes of a missing, damaged or
 * unreadable datax.dat, which method it settles on, how it scales and places its parts, and what
 * it writes at the end. The state on disk is prepared first, then spust() opens the window on a
 * chosen or default screen. Replies to dialogs have to be queued before spust() or zavri(),
 * because both can ask questions. The results are read from the store, the widgets and the files
 * left in the program's directory.
 */
#include "hlavniokno.h"

#include "entry/seznamdat.h"
#include "drawing/tform2.h"
#include "main/startfiles.h"
#include "ui/skala.h"
#include "main/tform1.h"

#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace app;
using namespace hlavniokno;

// The main window's start (the data file, the method, the screen and magnification), its child
// windows' places, and its closing with the save and the backup.
class TestTForm1Start : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startWithoutDataFile_data();
    void startWithoutDataFile();
    void dataEndAtTheFirstEmptyDate();
    void observerList();
    void unreadableDateRepairedAtStart();
    void closing_data();
    void closing();
    void failedSaveKeepsTheWindowOpen();
    void narrowScreenCloses();
    void toolBarScaled_data();
    void toolBarScaled();
    void unreadableDataFileIsLeftAlone();
    void startDialogsOverTheShownWindow();
    void methodFollowsAMerge();
    void childWindowsFitTheScreen_data();
    void childWindowsFitTheScreen();
};

// The method chosen at the start decides the window's caption and the radius in the first stored
// record: 125, half of the 250 mm in the polar caption, or 1125 for the heliographic method.
void TestTForm1Start::startWithoutDataFile_data()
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

void TestTForm1Start::startWithoutDataFile()
{
    QFETCH(bool, heliograficke);
    Program p;
    // The answer for the method dialog, Form15. It comes up here because there is no data file
    // from which the method could be read.
    p.odpovedi.heliograficke = heliograficke;
    p.spust();
    QCOMPARE(p.odpovedi.pocet(QStringLiteral("Form15")), 1);
    QTEST(p.okno->windowTitle(), "titulek");
    // Measuring a photographed drawing is for the polar method only, once its window exists.
    QCOMPARE(p.tlacitko(QStringLiteral("zfota"))->isEnabled(), !heliograficke && p.okno->maPrikaz(app::Prikaz::zfota));
    // With no data the store still holds one record, a placeholder day, so the list and the
    // drawing have something to show.
    QCOMPARE(p.okno->store().pocetZaznamu(), 1);
    QCOMPARE(p.okno->store().zaznam(1).datum.text(), QStringLiteral("01.06.2024"));
    QCOMPARE(p.seznam()->count(), 1);
    QVERIFY(!QFile::exists(p.cesta("datax.dat")));

    // The placeholder day is never saved; the first stored entry takes its place.
    p.tlacitko(QStringLiteral("ulozit"))->click();
    QVERIFY(!QFile::exists(p.cesta("datax.dat")));
    p.okno->store().pripravNovy();
    p.okno->store().pracovni.datum.setBytes("30.05.2024");
    QVERIFY(p.okno->store().ulozZadany(data::Rezim::Novy, {}));
    // Still 1 and not 2, since the entered day replaces the placeholder. Its date, 30.05.2024, is
    // also the only one in the file.
    QCOMPARE(p.okno->store().pocetZaznamu(), 1);
    const QByteArray soubor = zkouska::obsah(p.cesta("datax.dat"));
    QCOMPARE(soubor.size(), data::velikostZaznamu);
    QCOMPARE(zkouska::datumZaznamu(soubor, 1), QByteArray("30.05.2024"));
    data::TZaznam prvni;
    // The file holds records as their plain bytes, so one can be copied straight into the
    // structure. The size was compared above, which guarantees that there is a whole record to
    // copy.
    std::memcpy(&prvni, soubor.constData(), sizeof prvni);
    QTEST(int(prvni.polomer), "polomer");
}

// Seven records with an empty date in the fifth: the data end there, and only the four before it
// count, even though two more dated records follow.
void TestTForm1Start::dataEndAtTheFirstEmptyDate()
{
    Program p;
    std::vector<data::TZaznam> z = zkouska::denni(1, 7);
    z[4].datum.clear();
    p.zapis(z);
    p.spust();
    // The method is not asked for, because the records loaded already settle it.
    QCOMPARE(p.odpovedi.pocet(QStringLiteral("Form15")), 0);
    QCOMPARE(p.seznam()->count(), 4);
    QCOMPARE(p.seznam()->item(3)->text(), entry::radekSeznamu(4, QDate(2024, 1, 4)));

    p.tlacitko(QStringLiteral("ulozit"))->click();
    // Saving cuts the file down to the four records, so what stood behind the empty date is gone
    // from it.
    QCOMPARE(p.zaznamuV("datax.dat"), 4);
    // An edit that leaves the bytes as they were still counts as a change.
    p.okno->store().nahradZaznam(1, p.okno->store().zaznam(1), data::Ukladani::Pozdeji);
    // Accepts the backup offered at closing. It is made from the file already cut down by the save
    // above, so it has four records as well.
    p.odpovedi.dotazy = {true};
    p.zavri();
    QCOMPARE(p.zaznamuV("datax-zaloha.dat"), 4);
    QCOMPARE(zkouska::datumZaznamu(zkouska::obsah(p.cesta("datax-zaloha.dat")), 4), QByteArray("04.01.2024"));
}

// Names are listed once and in alphabetical order, whatever the order of the records: Beta, Alfa
// and Beta give Alfa, Beta. "N" is in the list although no record holds it as a name.
void TestTForm1Start::observerList()
{
    Program p;
    p.zapis({zkouska::zaznam("01.01.2024", "Beta"), zkouska::zaznam("02.01.2024", "Alfa"),
             zkouska::zaznam("03.01.2024", ""), zkouska::zaznam("04.01.2024", "Beta")});
    p.spust();
    QCOMPARE(p.okno->start().pozorovatele,
             (QStringList {QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("N")}));
}

void TestTForm1Start::unreadableDateRepairedAtStart()
{
    Program p;
    std::vector<data::TZaznam> z = zkouska::denni(1, 5);
    // Day 32 of month 13 cannot be read as a date. Unlike an empty date it does not end the data:
    // this one record is dropped and the two after it stay.
    z[2] = zkouska::zaznam("32.13.2024");
    p.zapis(z);
    p.spust();
    QCOMPARE(p.odpovedi.texty(), QStringList {entry::zpravaOpravy});
    QCOMPARE(p.okno->store().pocetZaznamu(), 4);
    QCOMPARE(p.seznam()->count(), 4);
    QCOMPARE(p.okno->store().aktualni, 4);

    // The repair counts as a change: closing saves the four records and offers the backup.
    p.odpovedi.dotazy = {false};
    // Record 4 has moved up to number 3, which is why the file is expected to hold 04.01.2024
    // there. The backup was declined, so no file of it may exist.
    p.zavri();
    const QByteArray soubor = zkouska::obsah(p.cesta("datax.dat"));
    QCOMPARE(soubor.size(), 4 * data::velikostZaznamu);
    QCOMPARE(zkouska::datumZaznamu(soubor, 3), QByteArray("04.01.2024"));
    QVERIFY(!QFile::exists(p.cesta("datax-zaloha.dat")));
}

// A row says whether the data were changed, how the backup question is answered, how often it
// comes, and whether a backup and a save must result. An empty list of answers with a change means
// that the question is closed without a reply: no backup is made, but the data are saved all the
// same.
void TestTForm1Start::closing_data()
{
    QTest::addColumn<bool>("zmena");
    QTest::addColumn<std::deque<bool>>("odpovedi");
    QTest::addColumn<int>("otazek");
    QTest::addColumn<bool>("zaloha");
    QTest::addColumn<bool>("ulozeno");
    QTest::newRow("no change") << false << std::deque<bool>() << 0 << false << false;
    QTest::newRow("change, backup wanted") << true << std::deque<bool> {true} << 1 << true << true;
    QTest::newRow("change, no backup") << true << std::deque<bool> {false} << 1 << false << true;
    QTest::newRow("change, question closed") << true << std::deque<bool>() << 1 << false << true;
}

void TestTForm1Start::closing()
{
    QFETCH(bool, zmena);
    QFETCH(std::deque<bool>, odpovedi);
    Program p;
    p.zapis(zkouska::denni(1, 3));
    // Read before the start. The backup has to equal these bytes, that is the file as it was
    // before the closing save, with three records while datax.dat already has four.
    const QByteArray puvodni = zkouska::obsah(p.cesta("datax.dat"));
    p.spust();
    data::RecordStore &store = p.okno->store();
    if (zmena) {
        data::Davka d;
        d.pridat = {zkouska::denni(10)};
        // The merge adds 10.01.2024 in memory only, since writing is put off by Pozdeji. The
        // fourth record can therefore reach the file only through the save at closing.
        QVERIFY(store.sluc(d, data::Ukladani::Pozdeji).vlozeno);
    }
    p.odpovedi.dotazy = odpovedi;
    p.zavri();
    QTEST(p.odpovedi.pocet(QStringLiteral("Form14")), "otazek");
    if (zmena)
        QCOMPARE(p.odpovedi.texty(), QStringList {otazkaZalohy});
    QTEST(QFile::exists(p.cesta("datax-zaloha.dat")), "zaloha");
    if (QFile::exists(p.cesta("datax-zaloha.dat")))
        QCOMPARE(zkouska::obsah(p.cesta("datax-zaloha.dat")), puvodni);
    QFETCH(bool, ulozeno);
    QCOMPARE(p.zaznamuV("datax.dat"), ulozeno ? 4 : 3);
}

// Makes the save at closing fail, checks that the window stays with its data, then removes the
// obstacle and closes again.
void TestTForm1Start::failedSaveKeepsTheWindowOpen()
{
    Program p;
    p.zapis(zkouska::denni(1, 3));
    p.spust();
    // An edit that leaves the bytes as they were still counts as a change.
    p.okno->store().nahradZaznam(1, p.okno->store().zaznam(1), data::Ukladani::Pozdeji);
    // A folder in the file's place cannot be replaced by the saved file.
    QVERIFY(QFile::remove(p.cesta("datax.dat")));
    QVERIFY(QDir(p.adresar.path()).mkdir(QStringLiteral("datax.dat")));

    // The last of the three texts is the question about closing without saving. Answering it with
    // false has to cancel the closing.
    p.odpovedi.dotazy = {false, false};
    QVERIFY(!p.okno->close());
    QVERIFY(p.okno->isVisible());
    QCOMPARE(p.odpovedi.texty().size(), 3);
    QCOMPARE(p.odpovedi.texty().last(), otazkaZavritBezUlozeni);

    // With the folder out of the way the same data can be saved. All three records in the new file
    // show that the failed attempt lost nothing.
    QVERIFY(QDir(p.adresar.path()).rmdir(QStringLiteral("datax.dat")));
    p.odpovedi.dotazy = {false};
    QVERIFY(p.okno->close());
    QCOMPARE(p.zaznamuV("datax.dat"), 3);
}

// A screen 1000 pixels wide is refused with one message, and the window closes itself, leaving
// both records in the file.
void TestTForm1Start::narrowScreenCloses()
{
    Program p;
    p.zapis(zkouska::denni(1, 2));
    p.spust(QSize(1000, 800));
    QCOMPARE(p.odpovedi.texty(), QStringList {zpravaMalaObrazovka});
    // Delivers events still waiting in the queue, so a closing put off until after the start has
    // taken place before the window is checked.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!p.okno->isVisible());
    QCOMPARE(zkouska::obsah(p.cesta("datax.dat")).size(), 2 * data::velikostZaznamu);
}

// Rows give the content of the magnification file, the resulting scale and the side of the icons
// in pixels. The side is a fifth of the scale: 130 gives 26, and 162 gives 32.4, rounded to 32.
void TestTForm1Start::toolBarScaled_data()
{
    QTest::addColumn<QByteArray>("zvetsit");
    QTest::addColumn<int>("skala");
    QTest::addColumn<int>("strana");
    // 1080 pixels high: round(108 * 1.2) = 130, round(108 * 1.5) = 162.
    QTest::newRow("default magnification") << QByteArray("120") << 130 << 26;
    QTest::newRow("150 percent") << QByteArray("150") << 162 << 32;
    // 100 is not taken literally, which would give 108 on this screen; it leads to the same result
    // as 120.
    QTest::newRow("100 gives the default") << QByteArray("100") << 130 << 26;
}

void TestTForm1Start::toolBarScaled()
{
    QFETCH(QByteArray, zvetsit);
    QFETCH(int, skala);
    QFETCH(int, strana);
    Program p;
    p.zapis(zkouska::denni(1, 2));
    QFile f(p.cesta("Zvetsit.zve"));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(zvetsit) == zvetsit.size());
    // Closing writes out what QFile still buffers, and this must happen before the program reads
    // the file at its start.
    f.close();
    p.spust();
    QCOMPARE(p.okno->skala(), skala);
    const QToolButton *b = p.tlacitko(QStringLiteral("ulozit"));
    // The first size an icon offers shows that its picture was made at the scaled side, not merely
    // stretched when painted.
    QCOMPARE(b->icon().availableSizes().value(0), QSize(strana, strana));
    QCOMPARE(b->toolTip(), QStringLiteral("Uložit data"));
    QCOMPARE(p.tlacitko(QStringLiteral("menvet"))->icon().availableSizes().value(0), QSize(strana, strana));
    // Shown at that size too, not at the style's small icon size.
    for (const char *nazev : {"ulozit", "menvet", "novyzakres"}) {
        const QToolButton *t = p.tlacitko(QString::fromLatin1(nazev));
        QCOMPARE(t->iconSize(), QSize(strana, strana));
        QVERIFY(t->width() >= strana && t->height() >= strana);
    }
    QCOMPARE(p.okno->findChild<QToolBar *>(QStringLiteral("ToolBar1"))->height(), ui::skaluj(31, skala));
}

// A folder named datax.dat cannot be opened as a file. The start reports it and goes on with one
// placeholder record, a save reports it again, and closing leaves the folder as it was.
void TestTForm1Start::unreadableDataFileIsLeftAlone()
{
    Program p;
    QVERIFY(QDir(p.adresar.path()).mkdir(QStringLiteral("datax.dat")));
    p.spust();
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QCOMPARE(p.okno->store().pocetZaznamu(), 1);
    p.tlacitko(QStringLiteral("ulozit"))->click();
    QCOMPARE(p.odpovedi.texty().size(), 2);
    p.zavri();
    QVERIFY(QFileInfo(p.cesta("datax.dat")).isDir());
}

// The method choice and the date repair message come over the main window with its child
// windows, not before any window is on the screen.
void TestTForm1Start::startDialogsOverTheShownWindow()
{
    Program p;
    std::vector<data::TZaznam> z = zkouska::denni(1, 4);
    // With a radius of 0 in all the records the method cannot be told from the data, so it is
    // asked for. The damaged date in the second record adds the repair message, which makes two
    // dialogs in one start.
    for (data::TZaznam &r : z)
        r.polomer = 0;
    z[1] = zkouska::zaznam("32.13.2024", "Alfa", 0);
    p.zapis(z);
    QStringList videne;
    // Called from inside a dialog while spust() is still running, so it sees the window as the
    // user would at that moment: shown, parent of the dialog, and with both child windows visible.
    const auto nadOknem = [&](QDialog &d) {
        videne << d.objectName();
        QVERIFY(p.okno && p.okno->isVisible());
        QCOMPARE(d.parentWidget(), p.okno.get());
        QVERIFY(p.okno->findChild<drawing::TForm2 *>(QStringLiteral("Form2"))->isVisible());
        QVERIFY(p.okno->seznamDat()->isVisible());
    };
    // Steps are used up in the order they were queued, so the method dialog must come before the
    // repair message. The list of names compared after the start confirms that order.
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
void TestTForm1Start::methodFollowsAMerge()
{
    Program p;
    std::vector<data::TZaznam> z = zkouska::denni(1, 3);
    // The first record alone gets 1125, and the check after the start shows that this is enough
    // for the whole file to count as heliographic.
    z[0].polomer = 1125;
    p.zapis(z);
    QVERIFY(zkouska::zapis(p.cesta("jiny.dat"), zkouska::denni(10, 2)));
    p.spust();
    QVERIFY(p.okno->store().heliograficke);
    QVERIFY(!p.tlacitko(QStringLiteral("zfota"))->isEnabled());

    auto *zakres = p.okno->findChild<drawing::TForm2 *>(QStringLiteral("Form2"));
    // Only the release of Ctrl+S is sent, which is what opens the merging box used below.
    QTest::keyRelease(zakres, Qt::Key_S, Qt::ControlModifier);
    // Queued before "vyberpri" is clicked, because that click opens the file dialog.
    p.odpovedi.kroky.push_back([&](QDialog &d) {
        auto &f = static_cast<QFileDialog &>(d);
        f.selectFile(p.cesta("jiny.dat"));
        QMetaObject::invokeMethod(&f, "accept");
    });
    zakres->findChild<QPushButton *>(QStringLiteral("vyberpri"))->click();
    zakres->findChild<QPushButton *>(QStringLiteral("potvrditpri"))->click();
    // Three records and the two from the other file, 10.01. and 11.01.2024, make five, since no
    // days coincide.
    QCOMPARE(p.okno->store().pocetZaznamu(), 5);
    QVERIFY(!p.okno->store().heliograficke);
    QCOMPARE(p.okno->windowTitle(), titulekOkna(false, p.okno->store().polomerR));
    // "Foto" also needs a registered handler, so its state is compared with maPrikaz() and not
    // simply with true.
    QCOMPARE(p.tlacitko(QStringLiteral("zfota"))->isEnabled(), p.okno->maPrikaz(app::Prikaz::zfota));

    bool polarni = false;
    p.odpovedi.kroky.push_back([&](QDialog &f) {
        // The facular count belongs to the polar method's form only.
        polarni = !f.findChild<QWidget *>(QStringLiteral("Edit12"))->isHidden();
        zkouska::Odpovedi::klikni(f, "Navrat");
    });
    p.tlacitko(QStringLiteral("opravazaz"))->click();
    // The flag starts as false and is set only inside the form, so this also fails if the form did
    // not open at all.
    QVERIFY(polarni);
}

// The smallest size is just above the width of 1000 that narrowScreenCloses expects to be refused.
void TestTForm1Start::childWindowsFitTheScreen_data()
{
    QTest::addColumn<QSize>("obrazovka");
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("3840 x 2160") << QSize(3840, 2160);
}

// The drawing window and the date list, scroll bar included, lie whole inside the main
// window's client area on every screen the program accepts; neither can be maximised, by its
// title bar or its menu, to cover the other or lose the disk's bottom.
void TestTForm1Start::childWindowsFitTheScreen()
{
    QFETCH(QSize, obrazovka);
    Program p;
    // 300 days overfill the list on all three screens, so its scroll bar is really in use when its
    // place is checked.
    p.zapis(zkouska::denni(1, 300));
    p.spust(obrazovka);
    QVERIFY(p.odpovedi.videne.empty());
    const QMdiArea *mdi = p.okno->findChild<QMdiArea *>(QStringLiteral("mdi"));
    const QRect plocha = mdi->viewport()->rect();
    const QList<QMdiSubWindow *> okna = mdi->subWindowList();
    QCOMPARE(okna.size(), 2);
    for (QMdiSubWindow *w : okna) {
        // The geometry of a child window is given in the coordinates of the viewport that holds
        // it, so it can be compared with the viewport's rectangle directly.
        QVERIFY2(plocha.contains(w->geometry()), qPrintable(w->widget()->objectName()));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        // A double click in the middle of the title bar, 4 pixels below its top edge, is the usual
        // way to maximise a child window.
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, 4));
        QVERIFY(!w->isMaximized());
        // Qt's entry for maximising reads "Ma&ximize", so the search stops before the mnemonic
        // sign. An entry that exists but is not visible is accepted.
        for (QAction *a : w->systemMenu()->actions())
            QVERIFY(!a->isVisible() || !a->text().contains(QStringLiteral("Ma")));
    }
    const auto *posuvnik = p.okno->seznamDat()->findChild<QScrollBar *>(QStringLiteral("ScrollBar1"));
    // The bar's own position is relative to its parent inside the date list, so its corner is
    // mapped to the viewport before the two rectangles are compared.
    const QRect rp(posuvnik->mapTo(mdi->viewport(), QPoint(0, 0)), posuvnik->size());
    QVERIFY(plocha.contains(rp));
    QVERIFY(!p.okno->findChild<drawing::TForm2 *>(QStringLiteral("Form2"))->geometry().isEmpty());
}

QTEST_MAIN(TestTForm1Start)
#include "tst_tform1start.moc"
