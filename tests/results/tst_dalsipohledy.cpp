// The further views of the results window (3, 4, 7, 8, 10, 11, 12, 13): what each shows, its
// panel buttons, its printing, and that its files are byte for byte those of helvarek-export.
#include "mesice.h"
#include "programvysledku.h"

#include "../support/spusteni.h"
#include "../support/tiskpdf.h"

#include "results/aktivita.h"
#include "results/csv.h"
#include "results/mrizka.h"
#include "results/pohledtabulky.h"
#include "astro/pruchod.h"
#include "results/skupiny.h"

#include "data/textfile.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>

using namespace results;

namespace {

// 70 drawings from 1 December 2002, one a day, each by another observer, rotation 1997 and on
// (a new rotation every 27 days), two numbered groups at different longitudes; a spotless
// day every tenth; a special record on day 5.
std::vector<data::TZaznam> zaznamy()
{
    std::vector<data::TZaznam> v;
    for (int i = 0; i < 70; ++i) {
        const QDate d = QDate(2002, 12, 1).addDays(i);
        const QByteArray datum = d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
        // The names run from Pozorovatel 100 to Pozorovatel 169, so no observer repeats and the
        // observers' table gets 70 names.
        const QByteArray jmeno = "Pozorovatel " + QByteArray::number(100 + i);
        data::TZaznam z = i % 10 == 9 ? mesice::den(datum.constData(), {}, {}, jmeno.constData())
                                      : mesice::den(datum.constData(), {}, {{"Dkc", 5, 450, 600, 200}, {"Hsx", 1, 2900, 300, 40}},
                                                    jmeno.constData());
        // Integer division gives 1997 for i = 0 to 26, 1998 for 27 to 53 and 1999 for 54 to 69.
        // The limits of the rotation field in view 3 follow from this.
        z.rotace = quint16(1997 + i / 27);
        // l0 falls by 13 a day from 359 and starts again with each rotation. Its lowest value is
        // 359 - 26 * 13 = 21, so the unsigned field never wraps.
        z.l0 = quint16(359 - (i % 27) * 13);
        if (z.pocskupin >= 2) {
            // % and / bind alike from left to right, so this is 1 + (i % 27) / 10: number 1 for
            // the first ten days of a rotation, then 2, then 3 from the 21st day. The second group
            // keeps number 70 throughout.
            z.skupiny(1).cislorot = quint16(1 + i % 27 / 10);
            z.skupiny(2).cislorot = 70;
        }
        if (i == 4)
            z.zvlastni.setBytes(data::znackaZvlastni());
        v.push_back(z);
    }
    return v;
}

// Finds a grid of the results window by its object name; the result is null when there is no such
// child. Tests with a local variable called mrizka must write ::mrizka, because the variable hides
// this function.
QTableView *mrizka(const Program &p, const char *nazev)
{
    return p.vysledky()->findChild<QTableView *>(QString::fromLatin1(nazev));
}

QByteArray obsah(const QString &cesta)
{
    return zkouska::obsah(cesta);
}

} // namespace

// Each test that starts a Program has its own data directory and fills it with spust before
// opening the window. The comparisons with the command share one pattern: the window writes its
// file, the test reads and deletes it, the command runs on the same directory, and the new file
// must equal the bytes read. Without the deletion, a command that wrote nothing would pass on the
// window's file.
class TestDalsiPohledy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void views_data();
    void views();
    void evolutionFollowsTheSpinField();
    void largestGroupsYearClampedOnce();
    void spotlessCalendar();
    void spotlessViewReleasesTheAsymmetryButtons();
    void observersPrintedOnTwoPages();
    void mapDataPrintsWithoutABlankSheet();
    void printedTablesAsTheCommand();
    void observersCsvAsTheCommand();
    void asymmetryExportAsTheCommand();
    void positionExportAsTheCommand();
    void exportsOfAGridNeverFilledWriteNothing();
    void officialCsvAsTheCommand();
    void statisticsCsvOfViewFiveNorth();
    void gridCellsHoldTheirTexts_data();
    void gridCellsHoldTheirTexts();
    void mapDataTitlesStandOverTheirColumns();
};

// mrizka is the object name of the grid the view must show, and txt the name of the one TXT button
// it must show. Either is empty when the view has none. The titles are compared exactly, with
// their inner and trailing spaces.
void TestDalsiPohledy::views_data()
{
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<int>("pohled");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("mrizka");
    QTest::addColumn<QString>("txt");
    QTest::newRow("3") << "vyvojskup" << 3 << "Výsledky    vývoj skupin" << "StringGrid2" << "";
    QTest::newRow("4") << "pozorovatelv" << 4 << "Výsledky    pozorovatelé" << "StringGrid3" << "";
    QTest::newRow("7") << "vyskytskup" << 7 << "Výsledky    výskyt skupin" << "StringGrid4" << "";
    QTest::newRow("8") << "promapovy" << 8 << "Výsledky    údaje pro mapu" << "StringGrid5" << "";
    QTest::newRow("10") << "velikost" << 10 << "Výsledky    velikost skupin" << "StringGrid7" << "";
    QTest::newRow("11") << "SpeedButton1" << 11 << "Výsledky    bez aktivity" << "" << "";
    QTest::newRow("12") << "asme" << 12 << "Výsledky    Data asymetrie   " << "StringGrid8" << "AsinTXT";
    QTest::newRow("13") << "polohym" << 13 << "Výsledky    Plohy skupin podle délky slunce  " << "StringGrid9" << "zapidosoudorutxt";
}

void TestDalsiPohledy::views()
{
    QFETCH(QString, tlacitko);
    QFETCH(int, pohled);
    QFETCH(QString, titulek);
    QFETCH(QString, mrizka);
    QFETCH(QString, txt);
    Program p;
    p.spust(zaznamy());
    TForm9 *f = p.otevri();
    p.tlacitko(tlacitko.toLatin1().constData())->click();
    QCOMPARE(f->pohledCislo(), pohled);
    QCOMPARE(f->windowTitle(), titulek);
    // texty() collects the messages the program has shown, so an empty list means the view opened
    // without any.
    QVERIFY(p.odpovedi.texty().isEmpty());
    if (!mrizka.isEmpty()) {
        QTableView *m = ::mrizka(p, mrizka.toLatin1().constData());
        QVERIFY(m && m->isVisible());
        QVERIFY(m->model()->rowCount() > 0);
    }
    // Both buttons are checked for every view: the one named in txt must be visible and the other
    // hidden. With an empty txt both must be hidden.
    for (const char *b : {"AsinTXT", "zapidosoudorutxt"})
        QCOMPARE(p.tlacitko(b)->isVisible(), txt == QLatin1String(b));
    // This button belongs to the view opened by namersever, which this table does not cover; see
    // statisticsCsvOfViewFiveNorth.
    QVERIFY(p.tlacitko("SpeedButton8")->isHidden());
    // Printing is off in views 3 and 7 and on in the other views of the table; the CSV item shows
    // in view 4 alone.
    QCOMPARE(p.polozka("tiskvysl")->isEnabled(), pohled != 3 && pohled != 7);
    QCOMPARE(p.polozka("doCSV")->isVisible(), pohled == 4);
    // The F8 picture paints the view.
    const QImage obraz = f->obrazek();
    QVERIFY(!obraz.isNull());
    // Another view hides the TXT buttons again.
    p.tlacitko("vyskytskup")->click();
    QVERIFY(p.tlacitko("AsinTXT")->isHidden());
    QVERIFY(p.tlacitko("zapidosoudorutxt")->isHidden());
}

void TestDalsiPohledy::evolutionFollowsTheSpinField()
{
    Program p;
    p.spust(zaznamy());
    p.otevri();
    p.tlacitko("vyvojskup")->click();
    auto *spin = p.vysledky()->findChild<QSpinBox *>(QStringLiteral("SpinEdit1"));
    // The field is limited to the rotations found in the records, 1997 to 1999, and starts at the
    // last one.
    QCOMPARE(spin->minimum(), 1997);
    QCOMPARE(spin->maximum(), 1999);
    QCOMPARE(spin->value(), 1999);
    // The table of rotation 1999 is kept, so that the test fails if changing the field leaves the
    // grid as it was.
    const Tabulka posledni = zMrizky(::mrizka(p, "StringGrid2"));
    spin->setValue(1998);
    const Tabulka t = zMrizky(::mrizka(p, "StringGrid2"));
    QVERIFY(t.radku != posledni.radku || t.bunky != posledni.bunky);
    const std::vector<data::TZaznam> v = zaznamy();
    // The expected cells are calculated straight from the records, without the window. Zaznamy is
    // built from a pointer and a size, so v has to outlive the call.
    QCOMPARE(t.bunky, vyvojSkupin(Zaznamy(v.data(), v.size()), astro::polohyZaznamu(v), 1998).bunky);
}

void TestDalsiPohledy::largestGroupsYearClampedOnce()
{
    Program p;
    p.spust(zaznamy());
    p.otevri();
    p.tlacitko("velikost")->click();
    auto *spin = p.vysledky()->findChild<QSpinBox *>(QStringLiteral("SpinEdit2"));
    // The 70 days run from 1 December 2002 to 8 February 2003, so 2002 and 2003 are the years with
    // data and the view starts at the later one.
    QCOMPARE(spin->value(), 2003);
    spin->setValue(2050);  // beyond the data: the last year, set once
    QCOMPARE(spin->value(), 2003);
    // A year before the data goes to the first year, 2002, and the grid must follow the corrected
    // value rather than the typed one.
    spin->setValue(1950);
    QCOMPARE(spin->value(), 2002);
    const Tabulka t = zMrizky(::mrizka(p, "StringGrid7"));
    // Row 0 and column 0 hold the headings, so cell 1,1 is the first data cell. The same two
    // groups return on each drawing with spots, and the first day of 2002 is expected at the top.
    QCOMPARE(t.bunka(1, 1).left(6), QStringLiteral("01.12."));
}

void TestDalsiPohledy::spotlessCalendar()
{
    // A drawing with no groups on 5 May 2003: the cell of May, day 5 is red.
    Program p;
    p.spust({mesice::den("04.05.2003", {}, {{"Axx", 1, 0}}), mesice::den("05.05.2003", {}, {}),
             mesice::den("06.05.2004", {}, {{"Axx", 1, 0}})});
    TForm9 *f = p.otevri();
    p.tlacitko("SpeedButton1")->click();
    auto *spin = f->findChild<QSpinBox *>(QStringLiteral("SpinEdit3"));
    // The record of 2004 makes that the starting year, so 2003 has to be chosen before the picture
    // is taken.
    QCOMPARE(spin->value(), 2004);
    spin->setValue(2003);
    const QImage obraz = f->obrazek();
    const int skala = p.okno->skala();
    // The picture is divided into 15 equal columns, and May is the one with index 6. Adding c / 2
    // puts the sampled point in the middle of the column.
    const int c = obraz.width() / 15;
    // Lengths are scaled by the window's percentage one by one, each rounded down. Day d is
    // sampled at s(15) * d + s(67), which at 100 percent is y = 142 for day 5 and 127 for day 4.
    const auto s = [skala](int x) { return x * skala / 100; };
    const QPoint kveten5(c * 6 + c / 2, s(15) * 5 + s(67));
    QCOMPARE(obraz.pixelColor(kveten5), QColor(Qt::red));
    // 4 May has a group, so its cell must not be red. This rules out a picture that colours the
    // whole column.
    QVERIFY(obraz.pixelColor(QPoint(c * 6 + c / 2, s(15) * 4 + s(67))) != QColor(Qt::red));
}

void TestDalsiPohledy::spotlessViewReleasesTheAsymmetryButtons()
{
    Program p;
    p.spust(zaznamy());
    TForm9 *f = p.otevri();
    // Both buttons lead to view 12, asme with monthly and asro with yearly data. Each is pressed
    // in turn, and after the change to view 11 neither may stay down.
    for (const char *b : {"asme", "asro"}) {
        p.tlacitko(b)->click();
        QVERIFY(p.tlacitko(b)->isChecked());
        p.tlacitko("SpeedButton1")->click();
        QCOMPARE(f->pohledCislo(), 11);
        QVERIFY(!p.tlacitko("asme")->isChecked());
        QVERIFY(!p.tlacitko("asro")->isChecked());
    }
    // Opened again, the window finds the group as it was left.
    f->close();
    // The state must survive closing and opening, and afterwards a click on asro must still bring
    // up view 12.
    p.otevri();
    QVERIFY(!p.tlacitko("asme")->isChecked());
    QVERIFY(!p.tlacitko("asro")->isChecked());
    p.tlacitko("asro")->click();
    QVERIFY(p.tlacitko("asro")->isChecked());
    QCOMPARE(p.vysledky()->pohledCislo(), 12);
}

void TestDalsiPohledy::observersPrintedOnTwoPages()
{
    Program p;
    p.spust(zaznamy());
    const QString pdf = p.cesta(QStringLiteral("pozorovatele.pdf"));
    // Printing goes to this file as long as the object lives, so it is created before the print
    // item is triggered and kept to the end of the test.
    zkouska::TiskDoPdf tisk(pdf);
    p.otevri();
    p.tlacitko("pozorovatelv")->click();
    p.polozka("tiskvysl")->trigger();
    QCOMPARE(zkouska::stranPdf(pdf), 2);  // 70 names, 59 to a page
}

void TestDalsiPohledy::mapDataPrintsWithoutABlankSheet()
{
    Program p;
    p.spust(zaznamy());
    const QString pdf = p.cesta(QStringLiteral("mapa.pdf"));
    zkouska::TiskDoPdf tisk(pdf);
    TForm9 *f = p.otevri();
    p.tlacitko("promapovy")->click();
    p.polozka("tiskvysl")->trigger();
    // For this view the print item opens a panel first; the printing starts with its Button2.
    auto *panel = f->findChild<PanelTisku *>(QStringLiteral("GroupBox1"));
    QVERIFY(panel->isVisible());
    QVERIFY(panel->findChild<QLabel *>(QStringLiteral("Label6"))->text().startsWith(QStringLiteral("Počet hodnot je = 4 ")));
    // findChildren returns the buttons in the order of the children, so index 0 is the first
    // choice of the panel.
    panel->findChildren<QRadioButton *>()[0]->click();
    panel->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    QCOMPARE(zkouska::stranPdf(pdf), 1);
}

void TestDalsiPohledy::printedTablesAsTheCommand()
{
    Program p;
    p.spust(zaznamy());
    p.otevri();
    p.tlacitko("vyskytskup")->click();
    // The command reads the same directory as the window, so its output must equal the text made
    // from the grid on the screen.
    const zkouska::Beh typy = zkouska::spust({"stats", p.adresar.path(), "types"});
    QCOMPARE(typy.konec, 0);
    QCOMPARE(typy.out, textTabulky(zMrizky(::mrizka(p, "StringGrid4"))));
    p.tlacitko("velikost")->click();
    // The view starts at 2003, so the year is set to the one given to the command.
    p.vysledky()->findChild<QSpinBox *>(QStringLiteral("SpinEdit2"))->setValue(2002);
    const zkouska::Beh velke = zkouska::spust({"stats", p.adresar.path(), "largest", "2002"});
    QCOMPARE(velke.konec, 0);
    QCOMPARE(velke.out, textTabulky(zMrizky(::mrizka(p, "StringGrid7"))));
    const zkouska::Beh bez = zkouska::spust({"stats", p.adresar.path(), "spotless"});
    QCOMPARE(bez.out.count(u'\n'), 7);  // every tenth of the 70 drawings
}

void TestDalsiPohledy::observersCsvAsTheCommand()
{
    Program p;
    p.spust(zaznamy());
    p.otevri();
    p.tlacitko("pozorovatelv")->click();
    p.polozka("doCSV")->trigger();
    QCOMPARE(p.odpovedi.texty(), QStringList {QStringLiteral("Data se uloží do souboru  Pozorovatele.csv")});
    // The window's file is read before it is removed, and must not be empty, or two empty results
    // would count as equal.
    const QByteArray okno = obsah(p.cesta(souborPozorovatelu));
    QVERIFY(!okno.isEmpty());
    QFile::remove(p.cesta(souborPozorovatelu));
    QCOMPARE(zkouska::spust({"stats", p.adresar.path(), "observers"}).konec, 0);
    QCOMPARE(obsah(p.cesta(souborPozorovatelu)), okno);
    // Each of the 70 drawings has another observer, so there are 70 names; the other four entries
    // are the rest of the split text.
    QCOMPARE(mesice::radky(okno).size(), 70 + 3 + 1);
}

void TestDalsiPohledy::asymmetryExportAsTheCommand()
{
    Program p;
    p.spust(zaznamy());
    p.otevri();
    for (const char *tlacitko : {"asme", "asro"}) {
        p.tlacitko(tlacitko)->click();
        // The export asks for confirmation. The answer has to be waiting before the click, as the
        // question comes up while the click is handled.
        p.odpovedi.dotazy = {true};
        p.tlacitko("AsinTXT")->click();
        const bool mesicni = QByteArray(tlacitko) == "asme";
        const QString cesta = p.cesta(slozkaPoloh + u'/' + souborAsymetrie(mesicni));
        const QByteArray okno = obsah(cesta);
        QVERIFY(!okno.isEmpty());
        QFile::remove(cesta);
        // The command exports monthly data unless --yearly is given, so the option is added for
        // asro alone.
        QStringList a {"stats", p.adresar.path(), "asymmetry"};
        if (!mesicni)
            a << "--yearly";
        QCOMPARE(zkouska::spust(a).konec, 0);
        QCOMPARE(obsah(cesta), okno);
    }
    // Answering no writes nothing.
    p.odpovedi.dotazy = {false};
    // The loop ended with asro, so the yearly file is the one at stake. The command has just
    // written it again, and it must be gone before its absence can prove anything.
    QFile::remove(p.cesta(slozkaPoloh + QStringLiteral("/asymerocni.dat")));
    p.tlacitko("AsinTXT")->click();
    QVERIFY(!QFile::exists(p.cesta(slozkaPoloh + QStringLiteral("/asymerocni.dat"))));
}

void TestDalsiPohledy::positionExportAsTheCommand()
{
    Program p;
    p.spust(zaznamy());
    p.otevri();
    auto *typ = p.okno->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    // Each case pairs a button of the window with the words the command takes for the same
    // grouping and class. The three cases also cover all classes together, a capital letter and a
    // small one.
    const struct {
        const char *tlacitko;
        const char *skupina;
        const char *trida;
    } pripady[] = {{"polohy", "drawing", "vše"}, {"polohym", "month", "D"}, {"polohyr", "year", "h"}};
    for (const auto &c : pripady) {
        p.tlacitko(c.tlacitko)->click();
        typ->setCurrentText(QString::fromUtf8(c.trida));
        p.odpovedi.dotazy = {true};
        p.tlacitko("zapidosoudorutxt")->click();
        // The position in this list is cast to Seskupeni, so the list must keep the order of the
        // enum: drawing 0, month 1, year 2.
        const auto s = Seskupeni(QStringList {"drawing", "month", "year"}.indexOf(QString::fromLatin1(c.skupina)));
        const QString cesta = p.cesta(slozkaPoloh + u'/' + souborPoloh(s));
        const QByteArray okno = obsah(cesta);
        // The button's name goes into the failure message, since the three cases share these
        // lines.
        QVERIFY2(!okno.isEmpty(), c.tlacitko);
        QFile::remove(cesta);
        QCOMPARE(zkouska::spust({"stats", p.adresar.path(), "positions", "--grouping", c.skupina, "--class",
                                 QString::fromUtf8(c.trida)}).konec,
                 0);
        QCOMPARE(obsah(cesta), okno);
    }
    // Class H is counted when "h" is chosen.
    const QStringList r = mesice::radky(obsah(p.cesta(slozkaPoloh + QStringLiteral("/polohyrocni.dat"))));
    // The part before the first bar is split at spaces and its first word, the label, dropped. Six
    // zeros would mean that the small h matched none of the Hsx groups.
    QVERIFY(r[4].section(u'|', 0, 0).split(u' ', Qt::SkipEmptyParts).mid(1) != QStringList(6, QStringLiteral("0")));
}

void TestDalsiPohledy::exportsOfAGridNeverFilledWriteNothing()
{
    Program p;
    p.spust(zaznamy());
    p.otevri();
    // All three grouping buttons are released first, so the menu item finds no grouping chosen.
    // The export must then show one message and not even create the folder.
    p.tlacitko("polohy")->setChecked(false);
    p.tlacitko("polohym")->setChecked(false);
    p.tlacitko("polohyr")->setChecked(false);
    p.polozka("polohy1")->trigger();
    p.tlacitko("zapidosoudorutxt")->click();
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QVERIFY(!QDir(p.cesta(slozkaPoloh)).exists());
}

void TestDalsiPohledy::officialCsvAsTheCommand()
{
    Program p;
    p.spust(zaznamy());
    // This file has to be complete and closed before the window and the command use it. Its second
    // line, SL/07, is the station number in a form that still has to be converted.
    QFile d(p.cesta(souborDataProCsv));
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.write(data::textfile::zakoduj({QStringLiteral("Hvězdárna"), QStringLiteral("SL/07"), QStringLiteral("Adresa 1"),
                                     QStringLiteral("tel"), QStringLiteral("Projekce ")}));
    d.close();
    p.otevri();
    // The answer is queued before the click, because the view asks for the month while it opens.
    p.odpovez(QStringLiteral("12.2002"));  // the month of view 2
    p.tlacitko("oficialv")->click();
    QCOMPARE(p.vysledky()->pohledCislo(), 2);
    // The step is queued first, as the dialog opens while the trigger is handled. The parameter d
    // hides the file d of the test.
    p.odpovedi.kroky.push_back([](QDialog &d) { zkouska::Odpovedi::klikni(d, "Button9"); });
    p.polozka("oficCSV")->trigger();
    const QString cesta = p.cesta(QStringLiteral("CSVsoubory/Rok2002/200212_007a.csv"));
    const QByteArray okno = obsah(cesta);
    QVERIFY(!okno.isEmpty());
    // The export writes the number back as 007, the same form as in the name 200212_007a.csv, so
    // the command started afterwards finds the converted number.
    QCOMPARE(mesice::radky(obsah(p.cesta(souborDataProCsv)))[1], QStringLiteral("007"));
    QFile::remove(cesta);
    QCOMPARE(zkouska::spust({"csv", p.adresar.path(), "2002"}).konec, 0);
    QCOMPARE(obsah(cesta), okno);
    // A month typed as text writes nothing and says so.
    p.odpovedi.kroky.push_back([](QDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("Edit12"))->setText(QStringLiteral("prosinec"));
        zkouska::Odpovedi::klikni(d, "Button7");
    });
    // Messages from the first export are already in the list, so the test counts from here and
    // expects exactly one more.
    const int zprav = int(p.odpovedi.texty().size());
    p.polozka("oficCSV")->trigger();
    QCOMPARE(p.odpovedi.texty().size(), zprav + 1);
}

void TestDalsiPohledy::statisticsCsvOfViewFiveNorth()
{
    Program p;
    p.spust(zaznamy());
    p.otevri();
    p.tlacitko("namersever")->click();
    QVERIFY(p.tlacitko("SpeedButton8")->isVisible());
    p.tlacitko("SpeedButton8")->click();
    // The button hides itself once the file is written.
    QVERIFY(p.tlacitko("SpeedButton8")->isHidden());
    const QStringList r = mesice::radky(obsah(p.cesta(QStringLiteral("CSVsoubory/Namerene-sever.csv"))));
    QVERIFY(r.size() > 2);
    // The last entry of the split text is left out; the lines before it must all have nine
    // separators, and so the same number of fields.
    for (const QString &radek : r.mid(0, r.size() - 1))
        QCOMPARE(radek.count(u';'), 9);
}


// Besides grids known from views_data, this table has StringGrid1 of view 5. The last column of a
// row is the grid's object name.
void TestDalsiPohledy::gridCellsHoldTheirTexts_data()
{
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<QString>("mrizka");
    QTest::newRow("3 evolution") << "vyvojskup" << "StringGrid2";
    QTest::newRow("4 observers") << "pozorovatelv" << "StringGrid3";
    QTest::newRow("5 measured") << "namercelek" << "StringGrid1";
    QTest::newRow("7 types") << "vyskytskup" << "StringGrid4";
    QTest::newRow("8 map data") << "promapovy" << "StringGrid5";
    QTest::newRow("10 largest") << "velikost" << "StringGrid7";
    QTest::newRow("12 asymmetry") << "asme" << "StringGrid8";
    QTest::newRow("13 positions") << "polohym" << "StringGrid9";
}

// Every text of a grid, its header row and label column too, fits its cell in the cell's
// font: as wide as its advance and as high as the font's line with accents, so that no digit,
// letter or caron is cut. Long observer names with carons, groups of a hundred spots.
void TestDalsiPohledy::gridCellsHoldTheirTexts()
{
    QFETCH(QString, tlacitko);
    QFETCH(QString, mrizka);
    std::vector<data::TZaznam> z = zaznamy();
    // The literals are split because a hex escape takes in all hex digits after it: \xC8 followed
    // directly by e would be read as one longer number.
    z[10].pozorovatel.setBytes("\xC8" "ern\xFD \x8A" "tefan Vladislav");  // Černý Štefan Vladislav
    z[11] = mesice::den("12.12.2002", {}, {{"Fkc", 168, 450, 600, 1909}, {"Eko", 149, 2900, 300, 759}},
                        "\x8E" "olkov\xE1 \xC8" "estm\xED" "ra");
    // The new record has lost the rotation and l0 set in zaznamy(), so both are put back to fit
    // the series: day 10 has 359 - 130 = 229 and day 11 gets 216.
    z[11].rotace = z[10].rotace;
    z[11].l0 = z[10].l0 - 13;
    Program p;
    p.spust(z);
    p.otevri();
    p.tlacitko(tlacitko.toLatin1().constData())->click();
    QVERIFY(p.odpovedi.texty().isEmpty());
    QTableView *m = ::mrizka(p, mrizka.toLatin1().constData());
    QVERIFY(m && m->isVisible());
    const Tabulka t = zMrizky(m);
    QVERIFY(t.radku > 1);
    const QFontMetrics pismo(m->font());
    // In t, row 0 and column 0 are the headers, while the view counts its own rows and columns
    // without them. Index 0 therefore asks the header for its size, and the other indexes are
    // shifted by one.
    const auto sirka = [&](int s) { return s == 0 ? m->verticalHeader()->width() : m->columnWidth(s - 1); };
    const auto vyska = [&](int r) { return r == 0 ? m->horizontalHeader()->height() : m->rowHeight(r - 1); };
    for (int r = 0; r < t.radku; ++r)
        for (int s = 0; s < t.sloupcu; ++s) {
            const QString &text = t.bunka(r, s);
            if (text.isEmpty())
                continue;
            // The margin okrajBunky is added to the text, so a text exactly as wide as its cell
            // fails.
            QVERIFY2(pismo.horizontalAdvance(text) + okrajBunky <= sirka(s),
                     qPrintable(QStringLiteral("cell %1,%2 \"%3\" in %4 px").arg(r).arg(s).arg(text).arg(sirka(s))));
            QVERIFY2(pismo.height() + okrajBunky <= vyska(r), qPrintable(QStringLiteral("row %1").arg(r)));
        }
}

// View 8: the corner cell says "Rotace", each title of Panel3 spans its column group and holds
// its text whole, also after the grid scrolls sideways.
void TestDalsiPohledy::mapDataTitlesStandOverTheirColumns()
{
    Program p;
    p.spust(zaznamy());
    p.otevri();
    p.tlacitko("promapovy")->click();
    QTableView *m = ::mrizka(p, "StringGrid5");
    const QLabel *roh = m->findChild<QLabel *>(QStringLiteral("roh"));
    QVERIFY(roh && roh->isVisible());
    QCOMPARE(roh->text(), QStringLiteral("Rotace"));
    QVERIFY(roh->width() >= QFontMetrics(roh->font()).horizontalAdvance(roh->text()));
    // The labels come in the order of the children of Panel3, and sloupce below relies on the same
    // order from left to right.
    const QList<QLabel *> tituly = p.vysledky()->findChild<QWidget *>(QStringLiteral("Panel3"))->findChildren<QLabel *>();
    QCOMPARE(tituly.size(), 6);
    // First and last grid column under each title, counted with the label column as 0. The view's
    // own index is one less, hence the - 1 below.
    const int sloupce[][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 10}, {11, 11}, {12, 18}};
    // A failed QCOMPARE returns from this lambda and not from the test, so the failure is recorded
    // and the lines after the call still run.
    const auto over = [&] {
        // columnViewportPosition counts from the left edge of the cells. Adding the frame and the
        // label column gives the position within the whole grid.
        const int x0 = m->frameWidth() + m->verticalHeader()->width();
        for (int i = 0; i < 6; ++i) {
            const QLabel *t = tituly[i];
            QCOMPARE(t->x(), x0 + m->columnViewportPosition(sloupce[i][0] - 1));
            QCOMPARE(t->x() + t->width(),
                     x0 + m->columnViewportPosition(sloupce[i][1] - 1) + m->columnWidth(sloupce[i][1] - 1));
            QVERIFY2(t->sizeHint().width() <= t->width(), qPrintable(t->text()));
        }
    };
    over();
    // At the far right the first columns have negative positions, so titles that stayed in place
    // would fail the second check.
    m->horizontalScrollBar()->setValue(m->horizontalScrollBar()->maximum());
    over();
}

QTEST_MAIN(TestDalsiPohledy)
#include "tst_dalsipohledy.moc"
