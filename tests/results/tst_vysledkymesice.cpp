/*
 * Drives the month result views from the outside, as a user would, and checks what they show, ask,
 * write and print. A test starts the program in a directory prepared with Popis.txt and
 * pristroj.dat, opens a view by its panel button, then triggers menu items and compares widgets,
 * collected messages and files. Answers to prompts and dialogs are queued in p.odpovedi before the
 * click or trigger that raises them, because that call returns only after the dialogs are done.
 * Expected files come from the folder named by HELVAREK_FIXTURES or from the program's own command
 * line.
 */
#include "../support/spusteni.h"
#include "../support/tiskpdf.h"
#include "mesice.h"
#include "programvysledku.h"

#include "data/cp1250.h"
#include "results/panelpristroje.h"
#include "results/pohledcv.h"
#include "results/pohledsidc.h"
#include "results/pohledvlastni.h"
#include "results/ulozeni.h"

#include <QLabel>
#include <QPrinter>
#include <QtTest>

using namespace results;

namespace {

// Encodes to code page 1250, so the Czech letters reach the disk as single bytes. The file is
// closed when f goes out of scope, before the program starts reading. QVERIFY returns from this
// helper only: a failed open marks the test as failed, but the caller runs on.
void zapisText(const QString &cesta, const QString &text)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data::cp1250::encode(text));
}

const QString popisTxt = QStringLiteral("obs@example.org\r\nspots\r\nJ. Novák\r\nHvězdárna\r\nRefraktor 80/1350\r\n"
                                        "projekce\r\n ONDR\r\n");

// The program on March 2001 of the report fixtures, with Popis.txt and the instrument lines
// (the certificate's station stanice, empty for none).
struct ProgramMesice : Program {
    // Both files must be on disk before the program starts, so they are written first. The
    // instrument file has six lines: observatory, instrument, aperture 80, then 18, 1350 and the
    // station. An empty stanice still leaves its line, blank, so the line positions hold. With
    // sPopisem false no Popis.txt is created, and a test can put its own there or go without. This
    // overload hides Program::spust, hence the qualified call at the end.
    void spust(const QString &stanice = QStringLiteral("Upice Observatory"), bool sPopisem = true)
    {
        if (sPopisem)
            zapisText(cesta(QStringLiteral("Popis.txt")), popisTxt);
        zapisText(cesta(QStringLiteral("pristroj.dat")),
                  QStringLiteral("Hvězdárna Úpice\r\nRefraktor\r\n80\r\n18\r\n1350\r\n") + stanice + QStringLiteral("\r\n"));
        Program::spust(mesice::brezen2001());
    }
    // Opens view cislo by its panel button, the month prompt answered.
    TForm9 *otevriPohled(const char *tlacitkoPohledu, const QString &mesic = QStringLiteral("3.2001"))
    {
        TForm9 *f = otevri();
        // Queued before the click, because click() runs the whole opening, month prompt included,
        // before it returns.
        odpovez(mesic);
        tlacitko(tlacitkoPohledu)->click();
        return f;
    }
    PanelPristroje *panel() const { return vysledky()->findChild<PanelPristroje *>(QStringLiteral("Panel1")); }
    QLineEdit *pole(const char *nazev) const { return panel()->findChild<QLineEdit *>(QString::fromLatin1(nazev)); }
    // A snapshot of the window for a look, when HELVAREK_PAGES names a folder.
    void snimek(const QString &nazev) const
    {
        if (qEnvironmentVariableIsSet("HELVAREK_PAGES"))
            okno->grab().save(qEnvironmentVariable("HELVAREK_PAGES") + u'/' + nazev + QStringLiteral(".png"));
    }
};

} // namespace

// The class has no members of its own: each test builds its own ProgramMesice and so its own
// program directory, which keeps the tests independent of their order. A slot ending in _data is
// run by Qt Test to fill the table for the slot of the same name, which is then called once per
// row.
class TestVysledkyMesice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vlastniStranaAKlavesy();
    void stejneBajtyJakoPrikaz_data();
    void stejneBajtyJakoPrikaz();
    void sidcOtazky();
    void panelPristrojeVeSvemRadku();
    void parametryZPaneluCsv();
    void pristrojZPoleCsv();
    void cvMrizka();
    void denZadanyDvakrat();
    void zpravyBezPopisu();
    void odmitnutyPopisBezZpravy_data();
    void odmitnutyPopisBezZpravy();
    void tiskDoPdf_data();
    void tiskDoPdf();
    void tiskCvBezTiskarny();
    void mesicZustavaPriZmeneZaznamu();
};

void TestVysledkyMesice::vlastniStranaAKlavesy()
{
    ProgramMesice p;
    p.spust();
    TForm9 *f = p.otevriPohled("vlastniv");
    QCOMPARE(f->pohledCislo(), 1);
    QCOMPARE(f->windowTitle(), QStringLiteral("Výsledky  Vlastni     v= větší  m= menší  "));
    auto *v = static_cast<PohledVlastni *>(f->pohledVysledku(1));
    QCOMPARE(v->lupa(), lupaPriOtevreni);
    QCOMPARE(v->strana().radky.size(), size_t(4));
    QVERIFY(p.polozka("dosouboru")->isVisible());
    QVERIFY(!p.panel()->isVisible());
    // Record numbers start at 1, so this says that the last record is current after the own
    // results are opened. The SIDC export differs: it moves to the month's first record, see
    // sidcOtazky.
    QCOMPARE(p.okno->stav().store.aktualni, p.okno->stav().store.pocetZaznamu());
    p.snimek(QStringLiteral("pohled-1"));
    // The F8 picture is the page painted at the window's size.
    const QImage obrazek = f->obrazek();
    // Counts only pure black pixels, so the grey edges of smoothed letters do not add up. An empty
    // page would give 0; more than 5000 means that the text was really painted into the picture.
    int cernych = 0;
    for (int y = 0; y < obrazek.height(); ++y)
        for (int x = 0; x < obrazek.width(); ++x)
            cernych += obrazek.pixelColor(x, y) == Qt::black ? 1 : 0;
    QVERIFY(cernych > 5000);

    // From 12, 48 presses of V reach the top size, 12 + 48 = 60. One more does not give 61 but
    // wraps round to 20. Going down there is no wrap: 20 presses of M from 20 would lead to 0, yet
    // the size ends at 8, reached after 12 of them.
    for (int i = 0; i < 48; ++i)
        QTest::keyClick(f, Qt::Key_V);
    QCOMPARE(v->lupa(), 60);
    QTest::keyClick(f, Qt::Key_V);
    QCOMPARE(v->lupa(), 20);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(f, Qt::Key_M);
    QCOMPARE(v->lupa(), 8);
    // Chosen again, the page starts at 12.
    p.odpovez(QStringLiteral("3.2001"));
    p.tlacitko("vlastniv")->click();
    QCOMPARE(v->lupa(), lupaPriOtevreni);
}

void TestVysledkyMesice::stejneBajtyJakoPrikaz_data()
{
    QTest::addColumn<QByteArray>("tlacitko");
    QTest::addColumn<QString>("druh");
    // Paths relative to the program directory, as the window and the command both write them. The
    // own results make two files per month, the other two views one each.
    QTest::addColumn<QStringList>("soubory");
    QTest::newRow("own") << QByteArray("vlastniv") << "own"
                         << QStringList {"Vlastni/VL-03_2001.Txt", "Vlastni/VLR-03_2001.Txt"};
    QTest::newRow("sidc") << QByteArray("oficialv") << "sidc" << QStringList {"Mesice/200103.txt"};
    QTest::newRow("cv") << QByteArray("CVvysledky") << "cv" << QStringList {"CVdata/CV-03_2001.Txt"};
}

// The window writes the files first, their bytes are kept, and then the report command makes them
// again in the same directory from the same data. Equal bytes show that both ways lead to the same
// output.
void TestVysledkyMesice::stejneBajtyJakoPrikaz()
{
    QFETCH(QByteArray, tlacitko);
    QFETCH(QString, druh);
    QFETCH(QStringList, soubory);
    ProgramMesice p;
    p.spust();
    p.otevriPohled(tlacitko.constData());
    p.polozka("dosouboru")->trigger();
    QCOMPARE(p.odpovedi.texty().last(), QStringLiteral("Zapíší se data do souboru"));
    std::vector<QByteArray> zOkna;
    for (const QString &s : soubory) {
        zOkna.push_back(zkouska::obsah(p.cesta(s)));
        // obsah() returns an empty array for a file it cannot open, so without this check a file
        // missing on both sides would compare as equal.
        QVERIFY(!zOkna.back().isEmpty());
        // The window's file has to go before the command runs. Left in place, it would be read
        // again below and the comparison would pass even if the command wrote nothing.
        QVERIFY(QFile::remove(p.cesta(s)));
    }
    const zkouska::Beh b = zkouska::spust({"report", druh, p.adresar.path(), "03.2001"});
    QCOMPARE(b.konec, 0);
    for (size_t i = 0; i < zOkna.size(); ++i)
        QCOMPARE(zkouska::obsah(p.cesta(soubory[qsizetype(i)])), zOkna[i]);
}

// Three exports of the same report, in an order that matters: the first creates the file, the
// second must leave it alone, the third replaces it. Each export takes two queued steps, the first
// dialog confirmed with OK and then the observer question. The overwrite question is answered from
// dotazy, needed only once the file exists.
void TestVysledkyMesice::sidcOtazky()
{
    ProgramMesice p;
    p.spust();
    TForm9 *f = p.otevriPohled("oficialv");
    QCOMPARE(f->windowTitle(), QStringLiteral("Výsledky    oficiální"));
    const QString zprava = p.cesta(QStringLiteral("Mesice/200103.txt"));

    // The observer question cancelled: the default text.
    p.odpovedi.kroky.push_back([](QDialog &d) { zkouska::Odpovedi::klikni(d, "OK"); });
    p.odpovedi.kroky.push_back([](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Nárev Observatoře"));
        d.reject();
    });
    p.polozka("dosouboru")->trigger();
    QCOMPARE(mesice::radky(zkouska::obsah(zprava))[1], QStringLiteral("OBSERVR. (CZECH REP.) ONDR"));
    // The month's first record is current afterwards: 05.03.2001 is record 2.
    QCOMPARE(p.okno->stav().store.aktualni, 2);

    // Typed, but the existing file kept with No.
    const QByteArray pred = zkouska::obsah(zprava);
    p.odpovedi.kroky.push_back([](QDialog &d) { zkouska::Odpovedi::klikni(d, "OK"); });
    p.odpovedi.kroky.push_back([](QDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("Edit"))->setText(QStringLiteral("J. NOVAK "));
        zkouska::Odpovedi::klikni(d, "OK");
    });
    // The answer No to the overwrite question. The file is compared with the bytes taken
    // beforehand, so the observer typed above must not have reached it.
    p.odpovedi.dotazy = {false};
    p.polozka("dosouboru")->trigger();
    QCOMPARE(p.odpovedi.texty().last(), otazkaPrepsat);
    QCOMPARE(zkouska::obsah(zprava), pred);

    // Yes replaces it.
    p.odpovedi.kroky.push_back([](QDialog &d) { zkouska::Odpovedi::klikni(d, "OK"); });
    p.odpovedi.kroky.push_back([](QDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("Edit"))->setText(QStringLiteral("J. NOVAK "));
        zkouska::Odpovedi::klikni(d, "OK");
    });
    p.odpovedi.dotazy = {true};
    p.polozka("dosouboru")->trigger();
    // A comparison of the whole file, so the typed observer, the line ends and the spacing all
    // have to agree with the fixture.
    QCOMPARE(zkouska::obsah(zprava), zkouska::obsah(qEnvironmentVariable("HELVAREK_FIXTURES") + QStringLiteral("/200103.txt")));
}

void TestVysledkyMesice::panelPristrojeVeSvemRadku()
{
    ProgramMesice p;
    p.spust(QString());
    // The certificate's station is empty: the panel in place of the page, its field empty
    // but for the station of the last record.
    TForm9 *f = p.otevriPohled("oficialv");
    QVERIFY(p.panel()->isVisible());
    QCOMPARE(p.pole("Edit1")->text(), QString());
    QCOMPARE(p.pole("Edit2")->text(), QStringLiteral("Refraktor"));
    QCOMPARE(p.pole("Edit4")->text(), QStringLiteral("18"));
    QCOMPARE(p.pole("Edit5")->text(), QStringLiteral("1350"));
    p.snimek(QStringLiteral("panel-1"));
    // A character code page 1250 lacks is refused by name; the panel stays, nothing is saved.
    const QByteArray predtim = zkouska::obsah(p.cesta(QStringLiteral("pristroj.dat")));
    p.pole("Edit2")->setText(QStringLiteral("Refraktor Ω"));
    p.panel()->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    QVERIFY(p.panel()->isVisible());
    const QString odmitnuti = p.odpovedi.texty().constLast();
    QVERIFY2(odmitnuti.contains(QStringLiteral("„Ω“")) && odmitnuti.contains(QStringLiteral("„Přístroj“")), qPrintable(odmitnuti));
    QCOMPARE(zkouska::obsah(p.cesta(QStringLiteral("pristroj.dat"))), predtim);
    // The refused text is still in the field, so it must be put right before the next OK, or the
    // save below would be refused as well.
    p.pole("Edit2")->setText(QStringLiteral("Refraktor"));

    p.pole("Edit1")->setText(QStringLiteral("Upice Observatory"));
    p.pole("Edit4")->setText(QStringLiteral("25"));
    p.panel()->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    QVERIFY(!p.panel()->isVisible());
    QCOMPARE(mesice::radky(zkouska::obsah(p.cesta(QStringLiteral("pristroj.dat")))),
             (QStringList {"Hvězdárna Úpice", "Refraktor", "80", "25", "1350", "Upice Observatory", ""}));
    QCOMPARE(static_cast<PohledSidc *>(f->pohledVysledku(2))->pristroj()[5], QStringLiteral("Upice Observatory"));
    p.snimek(QStringLiteral("pohled-2"));

    // In the own results the field is the observatory's.
    p.odpovez(QStringLiteral("3.2001"));
    p.tlacitko("vlastniv")->click();
    p.polozka("pristroj")->trigger();
    QCOMPARE(p.pole("Edit1")->text(), QStringLiteral("Hvězdárna Úpice"));
    p.panel()->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    // OK in the own results saves Edit1 as the observatory. Index 5, the station entered from the
    // certificate, must survive that save.
    QCOMPARE(mesice::radky(zkouska::obsah(p.cesta(QStringLiteral("pristroj.dat"))))[5], QStringLiteral("Upice Observatory"));
}

// The CSV panel's "Parametry": the instrument panel over it with the telescope fields only;
// its OK keeps the other lines and the CSV takes the new aperture.
void TestVysledkyMesice::parametryZPaneluCsv()
{
    ProgramMesice p;
    p.spust();
    p.otevriPohled("oficialv");
    // The steps are nested because the dialogs are: this one runs while the CSV panel is open, and
    // the inner one is queued just before Button10 opens the instrument panel over it. p is
    // captured by reference, which is fine as the step runs inside trigger() below, while p is
    // alive.
    p.odpovedi.kroky.push_back([&p](QDialog &csv) {
        p.odpovedi.kroky.push_back([](QDialog &d) {
            for (const char *n : {"Label1", "Label2", "Edit1", "Edit2"})
                QVERIFY2(!d.findChild<QWidget *>(QString::fromLatin1(n))->isVisible(), n);
            for (const char *n : {"Edit3", "Edit4", "Edit5"})
                QVERIFY2(d.findChild<QWidget *>(QString::fromLatin1(n))->isVisible(), n);
            d.findChild<QLineEdit *>(QStringLiteral("Edit3"))->setText(QStringLiteral("150"));
            zkouska::Odpovedi::klikni(d, "Button1");
        });
        zkouska::Odpovedi::klikni(csv, "Button10");
        QVERIFY(csv.isVisible());
        // The number becomes part of the file name, padded to three digits: 7 gives
        // 200103_007a.csv, which is read below.
        csv.findChild<QLineEdit *>(QStringLiteral("Edit7"))->setText(QStringLiteral("7"));
        // Refused by name, the panel stays open with what was typed.
        auto *adresa = csv.findChild<QLineEdit *>(QStringLiteral("Edit8"));
        const QString puvodni = adresa->text();
        adresa->setText(puvodni + QStringLiteral(" 東"));
        zkouska::Odpovedi::klikni(csv, "Button7");
        QVERIFY(csv.isVisible());
        QVERIFY(p.odpovedi.texty().join(u'|').contains(QStringLiteral("„東“ (U+6771) v poli „Adresa“")));
        // The original address has to be put back, since the panel kept the refused text and the
        // second Button7 would fail on it again.
        adresa->setText(puvodni);
        zkouska::Odpovedi::klikni(csv, "Button7");
    });
    p.polozka("oficCSV")->trigger();
    // An empty queue proves that both dialogs were opened. Without it the test could pass with the
    // checks inside the steps not run at all.
    QVERIFY(p.odpovedi.kroky.empty());
    QCOMPARE(p.odpovedi.pocet(QStringLiteral("Panel12")), 1);
    QCOMPARE(mesice::radky(zkouska::obsah(p.cesta(QStringLiteral("pristroj.dat")))),
             (QStringList {"Hvězdárna Úpice", "Refraktor", "150", "18", "1350", "Upice Observatory", ""}));
    // Decoded before the search, because the letters of "Průměr" are single bytes of code page
    // 1250 in the file and would not match as UTF-8.
    const QString csv = data::cp1250::decode(zkouska::obsah(p.cesta(QStringLiteral("CSVsoubory/Rok2001/200103_007a.csv"))));
    QVERIFY2(csv.contains(QStringLiteral("Průměr;150;")), qPrintable(csv.left(400)));
    QVERIFY(!p.panel()->isVisible());
}

// Clicking the instrument field of the CSV panel: the whole instrument panel; the field
// follows its OK and not a closed panel, and closing the CSV panel afterwards writes no CSV.
void TestVysledkyMesice::pristrojZPoleCsv()
{
    ProgramMesice p;
    p.spust();
    p.otevriPohled("oficialv");
    p.odpovedi.kroky.push_back([&p](QDialog &csv) {
        p.odpovedi.kroky.push_back([](QDialog &d) {
            for (const char *n : {"Label1", "Label2", "Edit1", "Edit2", "Edit3"})
                QVERIFY2(d.findChild<QWidget *>(QString::fromLatin1(n))->isVisible(), n);
            QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("Upice Observatory"));
            d.findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("Coudé"));
            zkouska::Odpovedi::klikni(d, "Button1");
        });
        auto *pole = csv.findChild<QLineEdit *>(QStringLiteral("Edit10"));
        QCOMPARE(pole->text(), QStringLiteral("Refraktor"));
        QTest::mouseClick(pole, Qt::LeftButton);
        QCOMPARE(pole->text(), QStringLiteral("Coudé"));
        // Typed into the field, then the panel closed without OK: the typed text stays.
        pole->setText(QStringLiteral("Binar"));
        // This step changes Edit2 but presses no button, so the panel ends without OK. "Jiný" must
        // then appear neither in the CSV panel's field nor in pristroj.dat, where "Coudé" from the
        // first OK stays.
        p.odpovedi.kroky.push_back([](QDialog &d) {
            d.findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("Jiný"));
        });
        QTest::mouseClick(pole, Qt::LeftButton);
        QCOMPARE(pole->text(), QStringLiteral("Binar"));
    });
    // Taken before the CSV panel opens and compared at the end: an unchanged list means that
    // closing the panel brought up no message about a written or refused file.
    const QStringList zpravy = p.odpovedi.texty();
    p.polozka("oficCSV")->trigger();
    QVERIFY(p.odpovedi.kroky.empty());
    QCOMPARE(mesice::radky(zkouska::obsah(p.cesta(QStringLiteral("pristroj.dat")))),
             (QStringList {"Hvězdárna Úpice", "Coudé", "80", "18", "1350", "Upice Observatory", ""}));
    // The outer step finishes without Button7, the button that writes the CSV. Even the output
    // folder must be absent, so nothing was prepared for a file either.
    QVERIFY(!QDir(p.cesta(QStringLiteral("CSVsoubory"))).exists());
    QCOMPARE(p.odpovedi.texty(), zpravy);
}

void TestVysledkyMesice::cvMrizka()
{
    ProgramMesice p;
    p.spust();
    TForm9 *f = p.otevriPohled("CVvysledky");
    QCOMPARE(f->pohledCislo(), 9);
    QCOMPARE(f->windowTitle(), QStringLiteral("Výsledky    CV výsledky   3. 2001"));
    auto *m = f->findChild<QTableView *>(QStringLiteral("StringGrid6"));
    QVERIFY(m && m->isVisible());
    // bunka takes the row first, then the column. Row 0 holds the headings and column 0 the day,
    // so row 5 is 5 March. The top left corner is a separate label, not a cell, and is therefore
    // read on its own.
    const Tabulka t = zMrizky(m);
    QCOMPARE(m->findChild<QLabel *>(QStringLiteral("roh"))->text(), QStringLiteral("Date"));
    QCOMPARE(t.bunka(0, 1), QStringLiteral("CV"));
    QCOMPARE(t.bunka(0, sloupcuCv - 1), QStringLiteral("40"));
    QCOMPARE(t.bunka(5, 0), QStringLiteral("5"));
    QCOMPARE(t.bunka(5, 1), QStringLiteral("66"));
    QCOMPARE(t.bunka(5, 2), QStringLiteral("10:35"));
    QCOMPARE(t.bunka(5, 5), QStringLiteral("axx"));
    QCOMPARE(t.bunka(12, 2), QStringLiteral("7:45"));
    p.snimek(QStringLiteral("pohled-9"));
}

// A day entered twice: opening the month names it, and the grid shows its first record as
// the CV file does.
void TestVysledkyMesice::denZadanyDvakrat()
{
    std::vector<data::TZaznam> z = mesice::brezen2001();
    data::TZaznam druhy = mesice::den("12.03.2001", {1500}, {{"Dso", 9, 0}});
    // Placed behind the day's first record, so the two can be told apart: the first has 7:45 and
    // the type Eai, the added one 15:00 and Dso. A grid showing 15:00 would have taken the wrong
    // record.
    z.insert(z.begin() + 3, druhy);
    ProgramMesice p;
    // The base class's spust is called directly because it takes the changed records;
    // ProgramMesice::spust would load the plain month. Popis.txt and the instrument lines are
    // therefore not written, and this test exports nothing that would need them.
    p.Program::spust(z);
    TForm9 *f = p.otevriPohled("CVvysledky");
    QVERIFY2(p.odpovedi.texty().contains(QStringLiteral("Den 12.03.2001 je zadán vícekrát. Všechny výsledky, tabulky a soubory "
                                                        "měsíce berou první záznam dne; dvakrát zadané dny vypíše klávesa k v "
                                                        "okně zákresu.")),
             qPrintable(p.odpovedi.texty().join(u'|')));
    const Tabulka t = zMrizky(f->findChild<QTableView *>(QStringLiteral("StringGrid6")));
    QCOMPARE(t.bunka(12, 2), QStringLiteral("7:45"));
    QCOMPARE(t.bunka(12, 4), QStringLiteral("Eai"));
    const auto *cv = static_cast<PohledCv *>(f->pohledVysledku(9));
    // dny counts from 0, so day 12 is at index 11. The file line pads the hour to 07:45, where the
    // grid shows 7:45 for the same record.
    QVERIFY(radkyCv(p.okno->stav().store, cv->zaznamy()).dny[11].startsWith(QStringLiteral("  12  ") + u'0'));
    QVERIFY(radkyCv(p.okno->stav().store, cv->zaznamy()).dny[11].contains(QStringLiteral(" 07:45 ")));
}

void TestVysledkyMesice::zpravyBezPopisu()
{
    // Without Popis.txt both reports are written after their own message.
    ProgramMesice p;
    p.spust(QStringLiteral("Upice Observatory"), false);
    p.otevriPohled("oficialv");
    p.polozka("dosouboru")->trigger();
    QVERIFY(p.odpovedi.texty().contains(QStringLiteral("       Není soubor popis.txt\rdata se zapíší bez popisu, doplnit ručně")));
    QCOMPARE(mesice::radky(zkouska::obsah(p.cesta(QStringLiteral("Mesice/200103.txt"))))[0], QStringLiteral("SIDC200103"));
    p.odpovez(QStringLiteral("3.2001"));
    p.tlacitko("CVvysledky")->click();
    p.polozka("dosouboru")->trigger();
    // The two views word their message differently, "Není" for the SIDC report and "Neni" for the
    // CV one, and both are compared exactly, with the leading spaces and the bare \r between the
    // lines.
    QCOMPARE(p.odpovedi.texty().last(), QStringLiteral("       Neni soubor popis.txt\rdata se zapíší bez popisu, doplnit ručně"));
    QCOMPARE(zkouska::obsah(p.cesta(QStringLiteral("CVdata/CV-03_2001.Txt"))),
             zkouska::obsah(qEnvironmentVariable("HELVAREK_FIXTURES") + QStringLiteral("/CV-03_2001-bez-popisu.Txt")));
}

void TestVysledkyMesice::odmitnutyPopisBezZpravy_data()
{
    QTest::addColumn<QByteArray>("tlacitko");
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QByteArray>("obsah");
    // The NUL bytes are built by count, since a NUL inside a plain string literal would end the
    // text there. The oversized content is 64 * 1024 + 1 = 65537 bytes, a single byte over the
    // limit, so it tests the boundary itself.
    const QByteArray nul = QByteArray("obs@example.org\r\n") + QByteArray(3, '\0') + "\r\n";
    const QByteArray velky(64 * 1024 + 1, 'x');
    QTest::newRow("sidc, NUL bytes") << QByteArray("oficialv") << "Mesice/200103.txt" << nul;
    QTest::newRow("cv, NUL bytes") << QByteArray("CVvysledky") << "CVdata/CV-03_2001.Txt" << nul;
    QTest::newRow("sidc, over 64 KiB") << QByteArray("oficialv") << "Mesice/200103.txt" << velky;
    QTest::newRow("cv, over 64 KiB") << QByteArray("CVvysledky") << "CVdata/CV-03_2001.Txt" << velky;
}

// A Popis.txt the reader refuses is named in the message, and no report is made.
void TestVysledkyMesice::odmitnutyPopisBezZpravy()
{
    QFETCH(QByteArray, tlacitko);
    QFETCH(QString, soubor);
    QFETCH(QByteArray, obsah);
    ProgramMesice p;
    // Started without the usual Popis.txt; the test then writes its own as raw bytes, because the
    // content is not text to be encoded.
    p.spust(QStringLiteral("Upice Observatory"), false);
    QFile f(p.cesta(QStringLiteral("Popis.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size());
    // Closed explicitly, as f lives to the end of the test and buffered bytes might otherwise not
    // be on disk when the export reads the file.
    f.close();
    p.otevriPohled(tlacitko.constData());
    const qsizetype pred = p.odpovedi.texty().size();
    p.polozka("dosouboru")->trigger();
    // Exactly one new message: the refusal must not be followed by the one for a missing Popis.txt
    // or by the confirmation of a written file.
    QCOMPARE(p.odpovedi.texty().size(), pred + 1);
    QVERIFY2(p.odpovedi.texty().last().contains(QStringLiteral("Popis.txt")), qPrintable(p.odpovedi.texty().last()));
    QVERIFY(!QFileInfo::exists(p.cesta(soubor)));
}

void TestVysledkyMesice::tiskDoPdf_data()
{
    QTest::addColumn<QByteArray>("tlacitko");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("protocol") << QByteArray("vlastniv") << true;
    QTest::newRow("certificate") << QByteArray("oficialv") << true;
    QTest::newRow("CV page") << QByteArray("CVvysledky") << true;
}

void TestVysledkyMesice::tiskDoPdf()
{
    QFETCH(QByteArray, tlacitko);
    QFETCH(bool, dialog);
    ProgramMesice p;
    p.spust();
    const QString pdf = p.cesta(QStringLiteral("tisk.pdf"));
    zkouska::TiskDoPdf tisk(pdf);
    p.otevriPohled(tlacitko.constData());
    if (dialog)
        p.prijmiTisk();
    // Counted after the view is open, so the month prompt is already included and the difference
    // below belongs to the printing alone.
    const size_t dialogu = p.odpovedi.videne.size();
    p.polozka("tiskvysl")->trigger();
    QCOMPARE(p.odpovedi.videne.size(), dialogu + (dialog ? 1 : 0));
    QCOMPARE(zkouska::stranPdf(pdf), 1);
    if (qEnvironmentVariableIsSet("HELVAREK_PAGES"))
        QFile::copy(pdf, qEnvironmentVariable("HELVAREK_PAGES") + u'/' + QString::fromLatin1(tlacitko) + QStringLiteral(".pdf"));
}

void TestVysledkyMesice::tiskCvBezTiskarny()
{
    // The CV page prints through the printer dialog; a printer that cannot start says so.
    ProgramMesice p;
    p.spust();
    // The folders chybi/slozka are not created, so the PDF cannot be opened for writing and the
    // print job fails at its start, after the dialog was accepted.
    zkouska::TiskDoPdf tisk(p.cesta(QStringLiteral("chybi/slozka/tisk.pdf")));
    p.otevriPohled("CVvysledky");
    p.prijmiTisk();
    p.polozka("tiskvysl")->trigger();
    QCOMPARE(p.odpovedi.texty().last(), ui::zpravaTiskNezahajen);
}

void TestVysledkyMesice::mesicZustavaPriZmeneZaznamu()
{
    ProgramMesice p;
    p.spust();
    TForm9 *f = p.otevriPohled("oficialv");
    auto *v = static_cast<PohledSidc *>(f->pohledVysledku(2));
    // dny[4] is 5 March, counted from 0, and hodnoty[1] is its number of groups as text.
    QCOMPARE(v->certifikat().dny[4].hodnoty[1], QStringLiteral("3"));
    // Day 5 gets a fourth group; the view follows without asking for the month again.
    data::RecordStore &store = p.okno->stav().store;
    data::TZaznam &z = store.zaznam(2);
    z.souhrn.sever.g = 4;
    const size_t dialogu = p.odpovedi.videne.size();
    // Writing to the record does not tell the view anything; oznam() does. The view must then
    // rebuild its certificate for the month it already knows: the count of dialogs stays the same,
    // view 2 stays open and the value goes from 3 to 4.
    p.okno->stav().zmeny.oznam();
    QCOMPARE(p.odpovedi.videne.size(), dialogu);
    QCOMPARE(f->pohledCislo(), 2);
    QCOMPARE(v->certifikat().dny[4].hodnoty[1], QStringLiteral("4"));
}

// Supplies main() with the application object that the widgets need. The .moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestVysledkyMesice)
#include "tst_vysledkymesice.moc"
