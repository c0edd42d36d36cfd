/*
 * Drives the question, prompt, message and method dialogs and the date list through their child
 * widgets, found by object name, and checks the answers, the window sizes and the store. A modal
 * call returns only when its window closes, so a test first queues a step in kroky of an Odpovedi,
 * and the step then works on the open dialog from inside the call. Afterwards videne gives the
 * titles and sizes and texty the messages. The date list tests build a Seznam, whose window and
 * test code share one store, so a key press in the list can be checked in the store's current
 * record.
 */
#include "../support/datovysoubor.h"
#include "../support/odpovedi.h"

#include "data/recordstore.h"
#include "entry/polomer.h"
#include "ui/rozvrhzpravy.h"
#include "ui/tform14.h"
#include "entry/tform15.h"
#include "entry/tform4.h"

#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace entry;
using namespace ui;

class TestDialogy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionAnswers_data();
    void questionAnswers();
    void promptReturnsTheEditOrTheDefault_data();
    void promptReturnsTheEditOrTheDefault();
    void messageWindowTakesTheWiderLine();
    void longMessageWrapsWithinTheScreen();
    void methodNeedsAChoice();
    void methodAnswers_data();
    void methodAnswers();
    void dateListShowsTheLastRecords();
    void dateListRowMakesTheRecordCurrent();
    void dateListArrowDownScrolls();
    void dateListHighlightIsTheCurrentRecord();
    void dateListRowsLineUp();
};

// Closing the window counts as a refusal, the same as the button Ne.
void TestDialogy::questionAnswers_data()
{
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<bool>("odpoved");
    QTest::newRow("OK") << QStringLiteral("OK") << true;
    QTest::newRow("Ne") << QStringLiteral("Ne") << false;
    QTest::newRow("window closed") << QString() << false;
}

void TestDialogy::questionAnswers()
{
    QFETCH(QString, tlacitko);
    zkouska::Odpovedi o;
    // Queued before dotaz is called, since the call blocks. Capturing the name by reference is
    // enough because dotaz returns before the variable goes out of scope.
    o.kroky.push_back([&tlacitko](QDialog &d) {
        if (!tlacitko.isEmpty())
            d.findChild<QPushButton *>(tlacitko)->click();
        else
            d.close();
    });
    // QTEST takes the expected value straight from the named column, so odpoved needs no QFETCH.
    QTEST(dotaz(QStringLiteral("Uložit?")), "odpoved");
    QCOMPARE(o.videne.at(0).titulek, QStringLiteral("Výběr"));
}

void TestDialogy::promptReturnsTheEditOrTheDefault_data()
{
    QTest::addColumn<bool>("potvrdit");
    QTest::addColumn<QString>("vysledek");
    QTest::newRow("Enter in the edit") << true << QStringLiteral("2024");
    QTest::newRow("window closed") << false << QStringLiteral("1999");
}

void TestDialogy::promptReturnsTheEditOrTheDefault()
{
    QFETCH(bool, potvrdit);
    zkouska::Odpovedi o;
    o.kroky.push_back([potvrdit](QDialog &d) {
        auto *pole = d.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        QCOMPARE(pole->text(), QStringLiteral("1999"));
        // The text is changed in both rows, so the closed window shows that an edit is dropped:
        // 2024 stands in the field and 1999 is returned.
        pole->setText(QStringLiteral("2024"));
        if (potvrdit)
            QTest::keyClick(pole, Qt::Key_Return);
        else
            d.close();
    });
    QTEST(zadani(QStringLiteral("Rok"), QStringLiteral("1999")), "vysledek");
    QCOMPARE(o.videne.at(0).titulek, QStringLiteral("Zadání hodnoty"));
}

void TestDialogy::messageWindowTakesTheWiderLine()
{
    const QString kratky = QStringLiteral("Krátký řádek");
    const QString dlouhy = QStringLiteral("Tento druhý řádek zprávy je o mnoho delší než ten první");
    zkouska::Odpovedi o;
    // Stays 0 if the step does not run, and the check of the width below then fails.
    int sirkaDlouheho = 0;
    o.kroky.push_back([&](QDialog &d) {
        // Measured inside the step because the width depends on the font of the dialog itself.
        sirkaDlouheho = QFontMetrics(d.font()).horizontalAdvance(dlouhy);
        zkouska::Odpovedi::klikni(d, "OK");
    });
    // With 0 as the last value the window grows to its text; the next test passes 600 there and
    // gets a window 600 pixels wide.
    nastavRamecZprav({nullptr, 100, 0});
    zprava(kratky + zalomeni + dlouhy);
    QVERIFY(sirkaDlouheho > 250);
    QCOMPARE(o.videne.at(0).titulek, QStringLiteral("Zpráva"));
    // The longer second line sets the width, with 100 pixels added to it. A width taken from the
    // first line or from both lines together would not match.
    QCOMPARE(o.videne.at(0).velikost, QSize(sirkaDlouheho + 100, 170));
}

void TestDialogy::longMessageWrapsWithinTheScreen()
{
    QString text;
    // Twelve copies of a 54-character sentence make 648 characters, which cannot stand on one line
    // in a window 600 pixels wide.
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("Soubor /home/pozorovatel/data/datax.dat nelze zapsat. ");
    zkouska::Odpovedi o;
    QRect ok;
    o.kroky.push_back([&ok](QDialog &d) {
        // The geometry is copied while the dialog is open, as the button cannot be relied on after
        // zprava returns.
        ok = d.findChild<QPushButton *>(QStringLiteral("OK"))->geometry();
        zkouska::Odpovedi::klikni(d, "OK");
    });
    nastavRamecZprav({nullptr, 100, 600});
    zprava(text);
    // The frame outlives the call to zprava, so the limit of 600 is taken back before other tests
    // show messages.
    nastavRamecZprav({});
    const QSize okno = o.videne.at(0).velikost;
    QCOMPARE(okno.width(), 600);
    QVERIFY(okno.height() > 170);
    // The window must grow with the wrapped text so far that the button still lies inside it.
    QVERIFY(ok.bottom() < okno.height());
}

void TestDialogy::methodNeedsAChoice()
{
    zkouska::Odpovedi o;
    bool zustalo = false;
    // A single step covers the whole exchange: the first confirmation brings the message and
    // returns here once that is answered, the dialog must still be visible, and the second
    // confirmation, now with a choice, closes it.
    o.kroky.push_back([&](QDialog &d) {
        zkouska::Odpovedi::klikni(d, "Potvrdit");
        zustalo = d.isVisible();
        d.findChild<QRadioButton *>(QStringLiteral("heliograficke"))->click();
        zkouska::Odpovedi::klikni(d, "Potvrdit");
    });
    const data::Metoda m = vyberMetody();
    QVERIFY(zustalo);
    QCOMPARE(o.texty(), QStringList {zpravaBezMetody});
    QVERIFY(m.zvolena);
    QVERIFY(m.heliograficke);
    // The radius was not touched, so it is still the preset 125.
    QCOMPARE(m.R, 125.0);
}

void TestDialogy::methodAnswers_data()
{
    QTest::addColumn<bool>("heliograficke");
    QTest::addColumn<QString>("polomer");
    QTest::addColumn<bool>("radiusShown");
    QTest::addColumn<QStringList>("zpravy");
    QTest::addColumn<double>("R");
    QTest::newRow("polar, radius typed") << false << QStringLiteral("150") << true << QStringList() << 150.0;
    QTest::newRow("polar, radius 0 kept") << false << QStringLiteral("0") << true << QStringList() << 0.0;
    QTest::newRow("heliographic keeps 125") << true << QStringLiteral("125") << false << QStringList() << 125.0;
    // The text 12x is refused with a message and the step then enters 125, so R is the corrected
    // value and not a 12 read from the start of the text. A radius of 0, in contrast, is accepted
    // without a message.
    QTest::newRow("radius not a number") << false << QStringLiteral("12x") << true << QStringList {chybaPolomeru}
                                         << 125.0;
}

void TestDialogy::methodAnswers()
{
    QFETCH(bool, heliograficke);
    QFETCH(QString, polomer);
    QFETCH(QStringList, zpravy);
    zkouska::Odpovedi o;
    bool ukazan = false;
    o.kroky.push_back([&](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Zadání souřadnic"));
        d.findChild<QRadioButton *>(heliograficke ? QStringLiteral("heliograficke") : QStringLiteral("polarni"))->click();
        auto *pole = d.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        // isVisibleTo asks whether the field would show along with the dialog, so it reports the
        // field's own hiding. It is read after the choice of method, which decides whether the
        // radius is offered.
        ukazan = pole->isVisibleTo(&d);
        pole->setText(polomer);
        zkouska::Odpovedi::klikni(d, "Potvrdit");
        // Still open means the radius was refused. The step has to finish with a valid one, or
        // vyberMetody would go on waiting.
        if (d.isVisible()) {
            pole->setText(QStringLiteral("125"));
            zkouska::Odpovedi::klikni(d, "Potvrdit");
        }
    });
    const data::Metoda m = vyberMetody();
    QTEST(ukazan, "radiusShown");
    QCOMPARE(o.texty(), zpravy);
    QCOMPARE(m.heliograficke, heliograficke);
    QTEST(m.R, "R");
}

namespace {

// The window is declared after the store it works on and is therefore destroyed before it.
struct Seznam {
    QTemporaryDir adresar;
    data::RecordStore store;
    std::unique_ptr<TForm4> okno;

    Seznam(int zaznamu, int vyska)
    {
        zkouska::zapis(adresar.filePath(QStringLiteral("datax.dat")), zkouska::denni(1, zaznamu));
        store.nacti(adresar.path(), QDate(2024, 6, 1));
        okno = std::make_unique<TForm4>(store, 100);
        // The size is set before FormCreate, so that the list is set up for the height the test
        // asked for.
        okno->resize(220, vyska);
        okno->FormCreate();
    }
    // This is the list widget; okno->seznam() is a different object, which converts between rows
    // and record numbers.
    QListWidget *seznam() const { return okno->findChild<QListWidget *>(QStringLiteral("ListBox1")); }
    QScrollBar *posuvnik() const { return okno->findChild<QScrollBar *>(QStringLiteral("ScrollBar1")); }
};

} // namespace

void TestDialogy::dateListShowsTheLastRecords()
{
    Seznam s(200, 500);
    // Rows count from 0, so the number of rows is one more than the last row. It depends on the
    // font, which is why the tests calculate with radku and not with a fixed number.
    const int radku = s.okno->seznam().posledniRadek() + 1;
    QVERIFY(radku > 5 && radku < 200);
    QCOMPARE(s.seznam()->count(), radku);
    // Records are daily from 1 January 2024, so record 200 lies 199 days later, on 18 July.
    QCOMPARE(s.seznam()->item(radku - 1)->text(), radekSeznamu(200, QDate(2024, 1, 1).addDays(199)));
    QCOMPARE(s.seznam()->currentRow(), radku - 1);
    QVERIFY(s.posuvnik()->isEnabled());
    // The scroll bar's value is the number of the record on the bottom row. Its minimum is
    // therefore radku, where record 1 is on the top row, and its maximum the last record.
    QCOMPARE(s.posuvnik()->minimum(), radku);
    QCOMPARE(s.posuvnik()->maximum(), 200);
    QCOMPARE(s.posuvnik()->value(), 200);

    s.posuvnik()->setValue(100);
    QCOMPARE(s.seznam()->item(radku - 1)->text().left(5), QStringLiteral("  100"));
    QCOMPARE(s.store.aktualni, 200);
    // Record 200 is scrolled out of view: no row stands for it.
    QVERIFY(s.seznam()->selectedItems().isEmpty());

    // Five records fit into the window, so there is nothing to scroll.
    Seznam vse(5, 500);
    QCOMPARE(vse.seznam()->count(), 5);
    QVERIFY(!vse.posuvnik()->isEnabled());
    QCOMPARE(vse.store.aktualni, 5);
}

void TestDialogy::dateListRowMakesTheRecordCurrent()
{
    Seznam s(5, 500);
    QSignalSpy vybrany(s.okno.get(), &TForm4::zaznamVybran);
    // Row 1 is the second row and all five records are shown, so it stands for record 2. The
    // choice must reach the store, its working record and the signal, which is sent once.
    s.seznam()->setCurrentRow(1);
    QCOMPARE(s.store.aktualni, 2);
    QCOMPARE(s.store.pracovni.datum, s.store.zaznam(2).datum);
    QCOMPARE(vybrany.size(), 1);
    QCOMPARE(vybrany.at(0).at(0).toInt(), 2);
}

void TestDialogy::dateListArrowDownScrolls()
{
    Seznam s(200, 500);
    const int posledni = s.okno->seznam().posledniRadek();
    s.posuvnik()->setValue(150);
    // With the scroll bar at 150 the bottom row is record 150. Down has no row left to move to, so
    // the list scrolls by one and the same row now stands for 151.
    s.seznam()->setCurrentRow(posledni);
    QTest::keyClick(s.seznam(), Qt::Key_Down);
    QCOMPARE(s.posuvnik()->value(), 151);
    QCOMPARE(s.seznam()->currentRow(), posledni);
    QCOMPARE(s.store.aktualni, 151);
    s.seznam()->setCurrentRow(0);
    // The top row lies posledni records before the bottom one: if posledni were 20, it would be
    // record 131, and Up would lead to 130.
    QCOMPARE(s.store.aktualni, 151 - posledni);
    // Up on the top row scrolls by one to the day before.
    QTest::keyClick(s.seznam(), Qt::Key_Up);
    QCOMPARE(s.posuvnik()->value(), 150);
    QCOMPARE(s.store.aktualni, 150 - posledni);
    QCOMPARE(s.seznam()->currentRow(), 0);
}

// The highlighted row is the current record after every way of moving through the list;
// scrolling alone never changes the current record.
void TestDialogy::dateListHighlightIsTheCurrentRecord()
{
    Seznam s(200, 500);
    const int radku = s.okno->seznam().posledniRadek() + 1;
    QSignalSpy vybrany(s.okno.get(), &TForm4::zaznamVybran);
    // Gives the record of the highlighted row, or 0 when there is no single highlighted row.
    // Records count from 1, so 0 cannot be mistaken for one.
    const auto zvyrazneny = [&]() -> int {
        const QList<QListWidgetItem *> v = s.seznam()->selectedItems();
        return v.size() == 1 ? s.okno->seznam().zaznamRadku(s.seznam()->row(v.first())) : 0;
    };
    // Compares the highlight with the store after a step: the current record if it is in view,
    // otherwise no highlight. The working record must equal the current one byte for byte.
    const auto shoda = [&](const char *krok) {
        const int k = s.store.aktualni;
        const bool videt = s.okno->seznam().radekZaznamu(k) >= 0;
        QVERIFY2(zvyrazneny() == (videt ? k : 0), krok);
        QVERIFY2(std::memcmp(&s.store.pracovni, &s.store.zaznam(k), sizeof s.store.pracovni) == 0, krok);
    };

    s.posuvnik()->setValue(120);
    shoda("scroll bar");
    QCOMPARE(s.store.aktualni, 200);
    s.seznam()->setCurrentRow(3);
    // The top row is record 120 - radku + 1. With 20 rows that would be 101, and row 3 would be
    // 104.
    QCOMPARE(s.store.aktualni, 120 - radku + 1 + 3);
    shoda("click after the scroll");
    const int kliknuty = s.store.aktualni;

    // An angle of -120 is one notch of the wheel downwards. How far a notch scrolls depends on the
    // settings, so the test just asks for a value above 120.
    QWheelEvent kolecko(QPointF(20, 20), s.seznam()->viewport()->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(s.seznam()->viewport(), &kolecko);
    QVERIFY(s.posuvnik()->value() > 120);
    QCOMPARE(s.store.aktualni, kliknuty);
    shoda("wheel");

    QTest::keyClick(s.seznam(), Qt::Key_PageDown);
    // Page keys count from the current record, not from where the wheel left the view: one page is
    // radku records, and Page Up returns exactly to the clicked one.
    QCOMPARE(s.store.aktualni, kliknuty + radku);
    shoda("page down");
    QTest::keyClick(s.seznam(), Qt::Key_PageUp);
    QCOMPARE(s.store.aktualni, kliknuty);
    shoda("page up");
    QTest::keyClick(s.seznam(), Qt::Key_Home);
    QCOMPARE(s.store.aktualni, 1);
    QCOMPARE(s.posuvnik()->value(), radku);
    shoda("home");
    QTest::keyClick(s.seznam(), Qt::Key_Up);
    QCOMPARE(s.store.aktualni, 1);
    shoda("up on the first record");
    // Moves record 1 out of view. Down must still go from it to record 2 and bring that to the top
    // row, which the value radku + 1 means.
    s.posuvnik()->setValue(90);
    QTest::keyClick(s.seznam(), Qt::Key_Down);
    QCOMPARE(s.store.aktualni, 2);
    QCOMPARE(s.posuvnik()->value(), radku + 1);
    shoda("down with the current record out of view");
    QTest::keyClick(s.seznam(), Qt::Key_End);
    QCOMPARE(s.store.aktualni, 200);
    QCOMPARE(s.posuvnik()->value(), 200);
    shoda("end");
    // The click, Page Down, Page Up, Home, Down and End each changed the record. Scrolling and Up
    // on the first record changed nothing and must send no signal.
    QCOMPARE(vybrany.size(), 6);
}

// The rows are painted as a table: the digits of every row sit in the same columns whatever
// the widths of the font's space and digits.
void TestDialogy::dateListRowsLineUp()
{
    Seznam s(200, 500);
    s.okno->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.okno.get()));
    // Puts record 105 on the bottom row, so that a list of seven rows or more shows both 99 and
    // 100, numbers of different length.
    s.posuvnik()->setValue(105);
    const QImage cely = s.seznam()->grab().toImage();
    // visualItemRect counts from the viewport's corner, so the widget's frame is cut off to make
    // picture and rectangles agree.
    const QImage obraz = cely.copy(QRect(s.seznam()->viewport()->mapTo(s.seznam(), QPoint(0, 0)), s.seznam()->viewport()->size()));
    // The rightmost dark column of the record number (…99 / 100) and of the year ends in the
    // same place on every row.
    const int vyska = s.seznam()->visualItemRect(s.seznam()->item(0)).height();
    QList<int> konce;
    for (int r = 0; r < s.seznam()->count(); ++r) {
        const QRect rect = s.seznam()->visualItemRect(s.seznam()->item(r));
        int konec = -1;
        // Finds the rightmost dark pixel of the row. A selected row is passed over, since its
        // highlight could count as dark; it keeps -1 and is left out of the comparison.
        for (int x = 0; x < obraz.width(); ++x)
            for (int y = rect.top(); y < rect.top() + vyska && y < obraz.height(); ++y)
                if (qGray(obraz.pixel(x, y)) < 100 && !s.seznam()->item(r)->isSelected())
                    konec = std::max(konec, x);
        if (konec >= 0)
            konce << konec;
    }
    // With few or no measured rows the loop below would prove nothing.
    QVERIFY(konce.size() > 5);
    for (int k : konce)
        QCOMPARE(k, konce.first());
}

QTEST_MAIN(TestDialogy)
#include "tst_dialogy.moc"
