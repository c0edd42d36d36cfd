/*
 * Works the butterfly diagram window Tform5 inside the running main program, through the main
 * window's tool buttons as well as the diagram's own menu items. Program starts the application on
 * given records, and motylek opens the diagram or returns the one already open. Options are read
 * back from volby, the prepared data from pohledMotylku, and the visible result from obrazek.
 * Files the diagram depends on, such as corona or supplementary data, are written into the
 * program's folder before spust, and dialog answers are queued before the action that opens the
 * dialog.
 */
#include "../support/motylek.h"
#include "../support/program.h"
#include "../support/tiskpdf.h"

#include "drawing/jpeg.h"
#include "drawing/obrazokna.h"
#include "graphs/tform5.h"
#include "main/tform1.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

using namespace graphs;

namespace {

// Extends the shared helper of the same name by access to the diagram window.
struct Program : zkouska::Program {
    // Starts the command only when no window "Form5" is open, so repeated calls give the same
    // window. The cast relies on that name belonging to a Tform5, and the result is null if the
    // window did not open.
    Tform5 *motylek()
    {
        if (!okno->otevreneOkno(QStringLiteral("Form5")))
            okno->spust(app::Prikaz::motylek1);
        return static_cast<Tform5 *>(okno->otevreneOkno(QStringLiteral("Form5")));
    }
};

std::vector<data::TZaznam> rokDat()
{
    std::vector<data::TZaznam> dny;
    // Every second day of 2014 from i = 0 to 364, which makes 183 records.
    for (int i = 0; i < 365; i += 2) {
        data::TZaznam z = zkouska::denMotylku(QDate(2014, 1, 1).addDays(i));
        // With integer division the second argument falls from 15 to 15 − 364 / 30 = 3, so it
        // stays positive through the year; followsTheRecords relies on this. The third is tied to
        // the L0 of the record's own day, and the last runs through 1 to 5.
        zkouska::pridejSkupinu(z, 15 - i / 30, astro::efemeridyZaznamu(z)->L0 + 10, 1 + i % 5);
        z.pocfakuli = 1;
        // Faculae and their vertices are numbered from 1. The count is set before the facula is
        // filled in.
        z.fakule(1).vrchol(1) = data::zakodujVrchol(20, 60);
        z.fakule(1).vrchol(2) = data::zakodujVrchol(25, 70);
        dny.push_back(z);
    }
    return dny;
}

} // namespace

class TestTform5 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opening();
    void zoomButtonsAtTheirLimits_data();
    void zoomButtonsAtTheirLimits();
    void displayAndFacularWidth();
    void menuSwitches();
    void coronaWithoutData();
    void coronaWithData();
    void supplementaryDataMenu();
    void supplementaryDataWithFirstByteZero();
    void equatorDragAndScrolling();
    void picture();
    void printing();
    void followsTheRecords();
    void storeWithoutRotations();
};

void TestTform5::opening()
{
    Program p;
    p.spust(rokDat());
    Tform5 *m = p.motylek();
    QVERIFY(m);
    QVERIFY(m->windowTitle().startsWith(QStringLiteral("Motýlek   Skvrny          ")));
    // The caption ends with the size of the drawing area, not that of the window, which also holds
    // the menu and the scroll bar.
    QVERIFY(m->windowTitle().endsWith(QStringLiteral("%1 x %2").arg(m->platno().width()).arg(m->platno().height())));
    // The diagram lies between the window's menu and its scroll bar.
    QVERIFY(m->platno().top() > 10);
    QVERIFY(m->platno().bottom() < m->posuv()->geometry().top());
    QCOMPARE(m->platno().width(), m->width());
    // Opening the diagram swaps the main window's panels. isHidden() is used because it tells
    // whether the widget itself was hidden, whereas isVisible() also depends on its parents being
    // shown.
    QVERIFY(!p.okno->findChild<QWidget *>(QStringLiteral("promotylek"))->isHidden());
    QVERIFY(p.okno->findChild<QWidget *>(QStringLiteral("zakladni"))->isHidden());
    QCOMPARE(m->volby().vyskaStupne, 3);
    QCOMPARE(m->volby().sirkaRotace, 1);
    QCOMPARE(m->volby().zobrazeni, Zobrazeni::Skvrny);
    QVERIFY(m->polozka(app::Prikaz::Podkreslit1)->isChecked());
    QCOMPARE(m->polozka(app::Prikaz::Podkreslit1)->text(), QStringLiteral("Nepodkreslit"));
    QVERIFY(m->polozka(app::Prikaz::vypnout)->isChecked());
    // Without Motfakul.dat the menu "&Doplňková data" is not there.
    QVERIFY(!qobject_cast<QMenu *>(m->polozka(app::Prikaz::vypnout)->parent())->menuAction()->isVisible());
    // At one column per rotation the diagram is 1 * 1000 + 1000 = 2000 wide, and the bar covers
    // what does not fit in the drawing area.
    QCOMPARE(m->posuv()->maximum(), 2000 - m->platno().width());
    QVERIFY(p.tlacitko("skvrny")->isChecked());
    QVERIFY(p.tlacitko("podkresleni")->isChecked());
    QVERIFY(!p.tlacitko("sirfakule")->isChecked());
    QCOMPARE(m->zakladniRotace(), 2100);
    // Closing brings the basic panel back.
    p.tlacitko("SpeedButton12")->click();
    // A widget closed with deferred deletion goes away only when the event loop handles that
    // request. The test runs no loop here, so it delivers the request itself before looking for
    // the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p.okno->otevreneOkno(QStringLiteral("Form5")));
    QVERIFY(!p.okno->findChild<QWidget *>(QStringLiteral("zakladni"))->isHidden());
}

void TestTform5::zoomButtonsAtTheirLimits_data()
{
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<int>("kliku");
    QTest::addColumn<int>("vyska");
    QTest::addColumn<int>("sirka");
    // The clicks go beyond what the limits need, so the surplus ones show that the value stays
    // put. "vpravo" doubles: 1, 2, 4, 8, 16 takes four clicks and the other two change nothing.
    QTest::newRow("vetsi up to 9") << "vetsi" << 8 << 9 << 1;
    QTest::newRow("mensi down to 1") << "mensi" << 4 << 1 << 1;
    QTest::newRow("vpravo up to 16") << "vpravo" << 6 << 3 << 16;
    QTest::newRow("vlevo stays 1") << "vlevo" << 2 << 3 << 1;
}

void TestTform5::zoomButtonsAtTheirLimits()
{
    QFETCH(QString, tlacitko);
    QFETCH(int, kliku);
    QFETCH(int, vyska);
    QFETCH(int, sirka);
    Program p;
    p.spust(rokDat());
    Tform5 *m = p.motylek();
    for (int i = 0; i < kliku; ++i)
        p.okno->findChild<QToolButton *>(tlacitko)->click();
    QCOMPARE(m->volby().vyskaStupne, vyska);
    QCOMPARE(m->volby().sirkaRotace, sirka);
    // The range has to follow the new width. At 16 columns per rotation it is 16 * 1000 + 1000 =
    // 17000 less the drawing area, while the degree height has no part in it.
    QCOMPARE(m->posuv()->maximum(), sirka * 1000 + 1000 - m->platno().width());
    if (tlacitko == QLatin1String("vpravo")) {
        // One step back from the limit halves the width, which shows that the surplus clicks above
        // were not stored up.
        p.tlacitko("vlevo")->click();
        QCOMPARE(m->volby().sirkaRotace, 8);
    }
}

void TestTform5::displayAndFacularWidth()
{
    Program p;
    p.spust(rokDat());
    Tform5 *m = p.motylek();
    // Only groups: the facular width does nothing.
    p.tlacitko("sirfakule")->click();
    QVERIFY(!m->volby().sloupceFakuli);
    // The raised look tells the user whether the button has any effect: flat with groups alone,
    // and no longer flat once faculae are drawn.
    QVERIFY(p.tlacitko("sirfakule")->autoRaise());
    p.tlacitko("fakule")->click();
    QCOMPARE(m->volby().zobrazeni, Zobrazeni::Fakule);
    QVERIFY(m->windowTitle().startsWith(QStringLiteral("Motýlek   Fakule ")));
    QVERIFY(m->polozka(app::Prikaz::fakulemot)->isChecked());
    QVERIFY(!m->polozka(app::Prikaz::skvrnymot)->isChecked());
    QVERIFY(!p.tlacitko("sirfakule")->autoRaise());
    p.tlacitko("sirfakule")->click();
    QVERIFY(m->volby().sloupceFakuli);
    QVERIFY(p.tlacitko("sirfakule")->isChecked());
    // The same choice is made from the menu this time, and the tool buttons have to follow it just
    // as the menu followed the buttons.
    m->polozka(app::Prikaz::celek1)->trigger();
    QCOMPARE(m->volby().zobrazeni, Zobrazeni::SkvrnyAFakule);
    QVERIFY(p.tlacitko("skvrfak")->isChecked());
    QVERIFY(m->windowTitle().startsWith(QStringLiteral("Motýlek   Skvrny a fakule ")));
    m->polozka(app::Prikaz::skvrnymot)->trigger();
    QVERIFY(p.tlacitko("skvrny")->isChecked());
}

void TestTform5::menuSwitches()
{
    Program p;
    p.spust(rokDat());
    Tform5 *m = p.motylek();
    p.tlacitko("vyskvrn")->click();
    QVERIFY(m->volby().vysky);
    QVERIFY(m->polozka(app::Prikaz::vyskaskvrn)->isChecked());
    // Set so that there are two options for "vse" to clear afterwards.
    m->polozka(app::Prikaz::hranice)->trigger();
    QVERIFY(m->volby().hranice);
    QVERIFY(m->polozka(app::Prikaz::hranice)->isChecked());
    // "Kreslit vše " clears the other three.
    p.tlacitko("vse")->click();
    QVERIFY(m->volby().vse);
    QVERIFY(!m->volby().vysky && !m->volby().hranice && !m->volby().vyhlazene);
    QVERIFY(!m->polozka(app::Prikaz::vyskaskvrn)->isChecked());
    QVERIFY(m->polozka(app::Prikaz::vse)->isChecked());

    m->polozka(app::Prikaz::Podkreslit1)->trigger();
    QVERIFY(!m->volby().podkreslit);
    // The menu text names what the next click does, while the button's tooltip below has a wording
    // of its own in the same state. The two are therefore checked separately.
    QCOMPARE(m->polozka(app::Prikaz::Podkreslit1)->text(), QStringLiteral("Podkreslit"));
    QVERIFY(!p.tlacitko("podkresleni")->isChecked());
    QCOMPARE(p.tlacitko("podkresleni")->toolTip(), QStringLiteral("Nepodkreslit"));
    p.tlacitko("podkresleni")->click();
    QVERIFY(m->volby().podkreslit);

    // The scale is paint state: it stays on the picture.
    m->polozka(app::Prikaz::Stupnice1)->trigger();
    QVERIFY(m->pohledMotylku().prekryvy.ma(QStringLiteral("stupnice")));
    m->polozka(app::Prikaz::Stupnice1)->trigger();
    QVERIFY(!m->pohledMotylku().prekryvy.ma(QStringLiteral("stupnice")));
}

void TestTform5::coronaWithoutData()
{
    Program p;
    p.spust(rokDat());
    Tform5 *m = p.motylek();
    // Remembered because a refused corona must leave the first rotation of the diagram where it
    // was.
    const int zaklad = m->zakladniRotace();
    p.tlacitko("podkreskorona")->click();
    QCOMPARE(p.odpovedi.texty(), QStringList {zpravaBezKorony});
    // Triggering a checkable item flips its mark before the handler runs, so the refusal has to
    // take the mark back. The button and the menu item each lead to one message, which makes two
    // in the end.
    QVERIFY(!m->polozka(app::Prikaz::koronapod)->isChecked());
    QVERIFY(!m->volby().korona);
    QCOMPARE(m->zakladniRotace(), zaklad);
    m->polozka(app::Prikaz::koronapod)->trigger();
    QCOMPARE(p.odpovedi.texty().size(), 2);
    QVERIFY(!m->polozka(app::Prikaz::koronapod)->isChecked());
}

void TestTform5::coronaWithData()
{
    Program p;
    QDir(p.adresar.path()).mkpath(QStringLiteral("KoronaX"));
    QFile f(p.cesta(QStringLiteral("KoronaX/HR1940.csv")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (int d = 1; d <= 28; ++d) {
        // A row has six leading fields with d in the fourth place, then 72 values. It ends with a
        // lone carriage return, with no line feed.
        QByteArray radek = "0 40 1 " + QByteArray::number(d) + " 0 0";
        for (int i = 0; i < 72; ++i)
            radek += " 40";
        f.write(radek + "\r");
    }
    f.close();
    p.spust(rokDat());
    Tform5 *m = p.motylek();
    p.tlacitko("podkreskorona")->click();
    QVERIFY(p.odpovedi.texty().isEmpty());
    QVERIFY(m->volby().korona);
    QVERIFY(m->polozka(app::Prikaz::koronapod)->isChecked());
    QCOMPARE(m->polozka(app::Prikaz::koronapod)->text(), QStringLiteral("Podkreslit koronou"));
    // With the corona on, the diagram starts at an earlier rotation, 1100 in place of 2100, to
    // make room for the older data.
    QCOMPARE(m->zakladniRotace(), 1100);
    QVERIFY(!m->pohledMotylku().podklad().korona.empty());
    // The bar has to reach rotation 2153 from the new start. At one column per rotation that is
    // 1053 columns less the visible width.
    QVERIFY(m->posuv()->maximum() >= (2153 - 1100) - m->platno().width());
    p.tlacitko("podkreskorona")->click();
    QCOMPARE(m->polozka(app::Prikaz::koronapod)->text(), QStringLiteral("Nekreslit koronu"));
    QCOMPARE(m->zakladniRotace(), 2100);
}

void TestTform5::supplementaryDataMenu()
{
    Program p;
    QByteArray d(konecDoplnkovychDat, '\0');
    // A first byte other than zero is what makes the data count as present; the next test has a
    // zero there and gets no menu.
    d[0] = char(140);
    QFile f(p.cesta(QStringLiteral("Motfakul.dat")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Only the first 100 bytes are written, so a file shorter than konecDoplnkovychDat has to be
    // accepted too.
    f.write(d.left(100));
    f.close();
    p.spust(rokDat());
    Tform5 *m = p.motylek();
    auto *menu = qobject_cast<QMenu *>(m->polozka(app::Prikaz::vypnout)->parent());
    QVERIFY(menu && menu->menuAction()->isVisible());
    QVERIFY(m->polozka(app::Prikaz::vypnout)->isChecked());
    QCOMPARE(m->zakladniRotace(), 2100);
    // The item is checked while the data are off, so the first click unchecks it, turns them on
    // and moves the start to rotation 1200. The second click undoes all of this.
    m->polozka(app::Prikaz::vypnout)->trigger();
    QVERIFY(!m->polozka(app::Prikaz::vypnout)->isChecked());
    QCOMPARE(m->polozka(app::Prikaz::vypnout)->text(), QStringLiteral("Vypnout"));
    QCOMPARE(m->zakladniRotace(), 1200);
    m->polozka(app::Prikaz::vypnout)->trigger();
    QCOMPARE(m->polozka(app::Prikaz::vypnout)->text(), QStringLiteral("Zapnout"));
    QCOMPARE(m->zakladniRotace(), 2100);
}

void TestTform5::supplementaryDataWithFirstByteZero()
{
    Program p;
    QByteArray d(konecDoplnkovychDat, char(140));
    // The file has its full length and nonzero bytes everywhere else, so the first byte alone
    // decides that the data are ignored.
    d[0] = 0;
    QFile f(p.cesta(QStringLiteral("Motfakul.dat")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(d);
    f.close();
    p.spust(rokDat());
    Tform5 *m = p.motylek();
    QVERIFY(!qobject_cast<QMenu *>(m->polozka(app::Prikaz::vypnout)->parent())->menuAction()->isVisible());
    QVERIFY(!m->pohledMotylku().podklad().doplnkovaData);
    QCOMPARE(m->zakladniRotace(), 2100);
}

void TestTform5::equatorDragAndScrolling()
{
    Program p;
    p.spust(rokDat());
    Tform5 *m = p.motylek();
    QTest::mousePress(m, Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(310, 245));
    // Only the vertical distance counts: 245 − 200 = 45, and the 10 columns sideways have no
    // effect.
    QCOMPARE(m->volby().posunRovniku, 45);
    QTest::mousePress(m, Qt::RightButton, {}, QPoint(300, 200));
    QTest::mouseRelease(m, Qt::RightButton, {}, QPoint(300, 180));
    // A new drag replaces the earlier shift and does not add to it: 180 − 200 = −20, not 25. The
    // right button works like the left.
    QCOMPARE(m->volby().posunRovniku, -20);
    m->posuv()->setValue(120);
    QCOMPARE(m->volby().H, 120);
    const QImage posunuty = m->obrazek();
    m->posuv()->setValue(0);
    const QImage vychozi = m->obrazek();
    // Scrolling by 120 moves the content left by the same amount, so the first 300 columns now are
    // columns 120 to 419 of the unscrolled picture. Both pictures have the same equator shift,
    // which keeps them comparable.
    QCOMPARE(posunuty.copy(0, 0, 300, posunuty.height()), vychozi.copy(120, 0, 300, vychozi.height()));
}

void TestTform5::picture()
{
    Program p;
    p.spust(rokDat());
    Tform5 *m = p.motylek();
    m->setFocus();
    // The question opens while the key is being handled, so the answer is queued before the key is
    // sent.
    p.odpovedi.kroky.push_back([](QDialog &d) { static_cast<QMessageBox &>(d).button(QMessageBox::Yes)->click(); });
    QTest::keyClick(m, Qt::Key_F8);
    const drawing::jpeg::Nacteny n = drawing::jpeg::nacti(p.cesta(QStringLiteral("Obrázek/Motýlek.jpg")));
    // The diagram only: no strips where the menu and the scroll bar are.
    QCOMPARE(n.obrazek.size(), QSize(m->platno().width() - drawing::orezVpravo, m->platno().height()));
    QCOMPARE(m->obrazek(), m->obrazekPlochy().copy(m->platno()));
}

void TestTform5::printing()
{
    Program p;
    p.spust(rokDat());
    Tform5 *m = p.motylek();
    const QString pdf = p.cesta(QStringLiteral("motylek.pdf"));
    const zkouska::TiskDoPdf tisk(pdf);
    // A cancelled dialog must leave no file. This goes before the accepted print, because
    // afterwards a file would be there anyway.
    p.odpovedi.kroky.push_back([](QDialog &d) { d.reject(); });
    m->polozka(app::Prikaz::tiskmot)->trigger();
    QVERIFY(!QFile::exists(pdf));
    p.odpovedi.kroky.push_back([](QDialog &d) { d.accept(); });
    m->polozka(app::Prikaz::tiskmot)->trigger();
    QCOMPARE(zkouska::stranPdf(pdf), 1);
    // A window of 5 columns or less prints nothing, with a message.
    QFile::remove(pdf);
    m->resize(5, m->height());
    // A layout or minimum size could refuse such a width, and the check below would then be made
    // on a wider window. No step is queued this time, because the message comes in place of the
    // print dialog.
    QCOMPARE(m->width(), 5);
    m->polozka(app::Prikaz::tiskmot)->trigger();
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(p.odpovedi.texty(), QStringList {zpravaUzkeOkno});
}

void TestTform5::followsTheRecords()
{
    Program p;
    p.spust(rokDat());
    Tform5 *m = p.motylek();
    const size_t skupin = m->pohledMotylku().podklad().skupiny.size();
    app::StavBehu &stav = p.okno->stav();
    // Records are numbered from 1, so the count is also the number of the last one. The reference
    // changes the record inside the store, and the diagram learns of it only through oznam()
    // below.
    data::TZaznam &z = stav.store.zaznam(stav.store.pocetZaznamu());
    zkouska::pridejSkupinu(z, -25, astro::efemeridyZaznamu(z)->L0, 60);
    stav.zmeny.oznam();
    QCOMPARE(m->pohledMotylku().podklad().skupiny.size(), skupin + 1);
    // The added group is the only one with a negative second argument, since those from rokDat go
    // from 15 down to 3. The last rotation, kmax, therefore has a countS of exactly 1.
    QCOMPARE(m->pohledMotylku().tabulky().sirkyRotaci(m->pohledMotylku().tabulky().kmax).countS, 1);
}

// A new data file holds one record of today without a rotation: the diagram is empty and
// every button works.
void TestTform5::storeWithoutRotations()
{
    Program p;
    p.spust({zkouska::zaznam("01.06.2024")});
    Tform5 *m = p.motylek();
    // The order matters: "sirfakule" has an effect only once "fakule" is chosen. A picture is made
    // after each click, so every state reached on the way is painted with empty tables.
    for (const char *b : {"vlevo", "vpravo", "vetsi", "mensi", "fakule", "sirfakule", "skvrfak", "vyskvrn", "vyskhlaz",
                          "hranice", "vse", "podkresleni"}) {
        p.tlacitko(b)->click();
        const QImage o = m->obrazek();
        QCOMPARE(o.size(), m->platno().size());
    }
    // A kmax of 0 stands for no rotation at all, so code that loops over the rotations has to cope
    // with an empty range.
    QCOMPARE(m->pohledMotylku().tabulky().kmax, 0);
    QVERIFY(m->pohledMotylku().podklad().skupiny.empty());
}

// Supplies main() with the application object, and the .moc include brings in the meta-object code
// of the test class defined above.
QTEST_MAIN(TestTform5)
#include "tst_tform5.moc"
