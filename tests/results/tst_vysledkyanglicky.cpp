/*
 * Runs the results window with the English translation loaded and compares what the user reads
 * with what goes to files. The translation is installed once, before the tests; each window test
 * then creates its own Program, hands it records through spust, opens the window with otevri and
 * triggers menu items by name. Captions are read from the widgets, while the tables behind the
 * views and the name of the saved picture are expected in Czech. The calendar test opens no window
 * and checks computed label rectangles.
 */
#include "../support/zaznamystatistiky.h"
#include "mesice.h"
#include "programvysledku.h"

#include "astro/pruchod.h"
#include "results/aktivita.h"
#include "results/kalendar.h"

#include "main/jazyk.h"
#include "main/prekladyqt.h"
#include "results/paneltisku.h"
#include "results/pohledtabulky.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

using namespace results;

// The results window in English: its menu, the captions of its views, the grid headers and the
// panels; the tables the files are written from keep their Czech texts.
class TestVysledkyAnglicky : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void menuSpeaksEnglish();
    void viewsSpeakEnglish_data();
    void viewsSpeakEnglish();
    void panelsSpeakEnglish();
    void classFilterAllInEnglish();
    void calendarMonthsInTheirColumns_data();
    void calendarMonthsInTheirColumns();
    void pictureNameStaysCzech_data();
    void pictureNameStaysCzech();
};

void TestVysledkyAnglicky::initTestCase()
{
    // Has to come before the first window, whose texts are compared in English. When this check
    // fails, Qt Test runs none of the test functions, so no misleading failures follow.
    QVERIFY(app::nactiPreklady(*QCoreApplication::instance(), app::Jazyk::Anglictina));
}

void TestVysledkyAnglicky::menuSpeaksEnglish()
{
    Program p;
    p.spust(zkouska::dvaZaMesic(3));
    TForm9 *f = p.otevri();
    QCOMPARE(f->windowTitle(), QStringLiteral("Results"));
    QStringList nabidka;
    for (const QAction *a : f->findChild<QMenuBar *>(QStringLiteral("MainMenu1"))->actions())
        nabidka << a->text();
    // The blanks count: the one behind "&View" and the two inside "Current  &instrument" are part
    // of the captions.
    QCOMPARE(nabidka, (QStringList {"&Close", "&View ", "&Print", "Current  &instrument", "&Save to file", "Save to CSV",
                                    "Save the SIDC report to a CSV file"}));
    QCOMPARE(p.polozka("severvyr")->text(), QStringLiteral("&North"));
    QCOMPARE(p.polozka("koeficientk")->text(), QStringLiteral("Coefficient &k"));
}

void TestVysledkyAnglicky::viewsSpeakEnglish_data()
{
    QTest::addColumn<QString>("polozka");
    QTest::addColumn<int>("pohled");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("hlavicka");  // the first header that is text, in English
    QTest::addColumn<QString>("cesky");     // the same cell of the table files are written from
    // An empty header means that only the view's number and the window caption are checked for
    // this row.
    QTest::newRow("measured north") << "severnam" << 5 << "Results    statistics - measured - north" << "" << "";
    QTest::newRow("observers") << "pozorovatele" << 4 << "Results    observers" << "Total" << "Suma";
    QTest::newRow("map data") << "udajmapa" << 8 << "Results    data for the map" << "   N" << "   Sev.";
    QTest::newRow("largest groups") << "veliky" << 10 << "Results    group sizes" << "  Date" << "  Datum";
}

void TestVysledkyAnglicky::viewsSpeakEnglish()
{
    QFETCH(QString, polozka);
    QFETCH(int, pohled);
    QFETCH(QString, titulek);
    QFETCH(QString, hlavicka);
    QFETCH(QString, cesky);
    Program p;
    p.spust(zkouska::dvaZaMesic(24));
    TForm9 *f = p.otevri();
    p.polozka(polozka.toLatin1().constData())->trigger();
    QCOMPARE(f->pohledCislo(), pohled);
    QCOMPARE(f->windowTitle(), titulek);
    // Has to leave before the cast below, which does no check at run time and holds only for a
    // view that is a PohledTabulky.
    if (hlavicka.isEmpty())
        return;
    auto *v = static_cast<PohledTabulky *>(f->pohledVysledku(pohled));
    const QTableView *m = v->mrizka();
    // The cells lie row after row, so the first sloupcu of them are the header row. When the Czech
    // text is missing there, the search ends at s == sloupcu and the next check fails with that
    // text as its message.
    const int s = int(std::ranges::find(v->tabulka().bunky.begin(), v->tabulka().bunky.begin() + v->tabulka().sloupcu, cesky) -
                      v->tabulka().bunky.begin());
    QVERIFY2(s < v->tabulka().sloupcu, qPrintable(cesky));
    // The grid's sections count one less than the table's columns: a text in table column 3 is the
    // header of section 2.
    QCOMPARE(m->model()->headerData(s - 1, Qt::Horizontal).toString(), hlavicka);
    // Every English header fits its column.
    const QFontMetrics fm(m->horizontalHeader()->font());
    for (int c = 0; c < m->model()->columnCount(); ++c) {
        const QString t = m->model()->headerData(c, Qt::Horizontal).toString();
        // Measured in the header's own font. The blanks around a caption are left out, so only the
        // visible text must fit.
        QVERIFY2(fm.horizontalAdvance(t.trimmed()) <= m->horizontalHeader()->sectionSize(c), qPrintable(t));
    }
}

void TestVysledkyAnglicky::panelsSpeakEnglish()
{
    Program p;
    p.spust(zkouska::dvaZaMesic(24));
    TForm9 *f = p.otevri();
    p.polozka("pristroj")->trigger();
    QCOMPARE(f->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Observatory"));
    QCOMPARE(f->findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("Eyepiece mm"));
    QCOMPARE(f->findChild<PanelTisku *>()->title(), QStringLiteral("Print panel"));
    QCOMPARE(f->findChild<QGroupBox *>(QStringLiteral("RadioGroup1"))->title(), QStringLiteral("What to print"));
}

// The class box of the results panel in English: "all" shows every class, as the companion's
// default does, and a letter still filters.
void TestVysledkyAnglicky::classFilterAllInEnglish()
{
    std::vector<data::TZaznam> v;
    // Each of the twenty days has one D and one H group, so a filter on D has something to drop on
    // every day.
    for (int i = 0; i < 20; ++i) {
        data::TZaznam z = mesice::den(QDate(2002, 12, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy")).toLatin1().constData(),
                                      {}, {{"Dkc", 5, 450, 600, 200}, {"Hsx", 1, 2900, 300, 40}});
        z.rotace = 1997;
        // Falls by 13 degrees a day, from 359 to 359 - 19 * 13 = 112, so it stays above zero and
        // the cast to an unsigned type changes nothing.
        z.l0 = quint16(359 - i * 13);
        v.push_back(z);
    }
    Program p;
    p.spust(v);
    TForm9 *f = p.otevri();
    auto *typ = p.okno->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    QCOMPARE(typ->itemText(typ->count() - 1), QStringLiteral("all"));
    // Goes the user's way: choose the class, press the button, read the view. The cells are
    // returned as a copy, so a later choice cannot change a result already taken.
    const auto vyber = [&](const QString &text) {
        typ->setCurrentIndex(typ->findText(text));
        p.tlacitko("polohy")->click();
        return static_cast<PohledTabulky *>(f->pohledVysledku(13))->tabulka().bunky;
    };
    // Works out the expected cells directly from the same store, without the box or the window.
    const auto tabulka = [&](const QString &trida) {
        return tabulkaPoloh(zaznamyStore(p.okno->store()), Seskupeni::Den, trida).tabulka().bunky;
    };
    QCOMPARE(vyber(QStringLiteral("D")), tabulka(QStringLiteral("D")));
    QCOMPARE(vyber(QStringLiteral("all")), tabulka(vsechnyTridy));
    // If the class made no difference to the table, both comparisons above would still pass; this
    // one would not.
    QVERIFY(tabulka(vsechnyTridy) != tabulka(QStringLiteral("D")));
}

void TestVysledkyAnglicky::calendarMonthsInTheirColumns_data()
{
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("skala");
    QTest::newRow("window at 1024") << 976 << 100;
    QTest::newRow("window at 1920") << 1880 << 100;
    QTest::newRow("narrow") << 600 << 100;
    // The columns checked below depend on the width alone, so at 150 the names still have only
    // 1880 / 15 = 125 pixels each.
    QTest::newRow("enlarged") << 1880 << 150;
}

// The spotless days' calendar writes every English month name inside its own column.
void TestVysledkyAnglicky::calendarMonthsInTheirColumns()
{
    QFETCH(int, sirka);
    QFETCH(int, skala);
    const std::vector<ui::StitekGrafu> nazvy = nazvyKalendare(QSize(sirka, 800), skala);
    QCOMPARE(nazvy.size(), size_t(12));
    QCOMPARE(nazvy[8].text, QStringLiteral("September"));
    // The width is divided into fifteen columns, and month m, counted from zero, takes column m +
    // 2. At 976 a column has 65 pixels, so September (m = 8) must lie between 650 and 715; at 600
    // only 40 pixels are left for a name.
    const int c = sirka / 15;
    for (size_t m = 0; m < nazvy.size(); ++m) {
        const int levo = int(m + 2) * c;
        QVERIFY2(nazvy[m].ram.left() > levo && nazvy[m].ram.right() < levo + c, qPrintable(nazvy[m].text));
    }
}

void TestVysledkyAnglicky::pictureNameStaysCzech_data()
{
    QTest::addColumn<QString>("polozka");   // empty: no view chosen
    QTest::addColumn<QString>("soubor");
    QTest::newRow("no view") << "" << "Výsledky.jpg";
    // The run of four blanks in the caption is kept in the file name.
    QTest::newRow("measured north") << "severnam" << "Výsledky    statistika - nam.jpg";
    QTest::newRow("observers") << "pozorovatele" << "Výsledky    pozorovatelé.jpg";
    QTest::newRow("largest groups") << "veliky" << "Výsledky    velikost skupin.jpg";
}

// F8 names the picture after the window's Czech caption in English too: a file name is no
// text to translate.
void TestVysledkyAnglicky::pictureNameStaysCzech()
{
    QFETCH(QString, polozka);
    QFETCH(QString, soubor);
    Program p;
    p.spust(zkouska::dvaZaMesic(24));
    TForm9 *f = p.otevri();
    if (!polozka.isEmpty())
        p.polozka(polozka.toLatin1().constData())->trigger();
    // Makes sure the window is not showing its Czech caption; otherwise a Czech file name would
    // prove nothing.
    QVERIFY(!f->windowTitle().startsWith(QStringLiteral("Výsledky")));
    // The answer must be queued before the key press, because the question comes up while F8 is
    // being handled. The step presses Yes in that message box.
    p.odpovedi.kroky.push_back([](QDialog &d) { static_cast<QMessageBox &>(d).button(QMessageBox::Yes)->click(); });
    QTest::keyClick(f, Qt::Key_F8);
    // Compares the whole folder, so a second picture under an English name would fail the test as
    // well.
    QCOMPARE(QDir(p.cesta(QStringLiteral("Obrázek"))).entryList(QDir::Files), QStringList {soubor});
}

// Creates the full application object, which the widgets need and which initTestCase hands to the
// translations.
QTEST_MAIN(TestVysledkyAnglicky)
#include "tst_vysledkyanglicky.moc"
