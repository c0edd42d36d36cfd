/*
 * Checks that the graph windows speak English once the English translator is installed: their
 * widgets, messages, printed pages and month labels, while picture file names stay Czech. The
 * translator is loaded once, before the first test, and stays for the whole run. The window tests
 * each start a Program of their own with generated records, open a window through its command and
 * read its widgets or what it writes. The month label test skips the windows and calls the graph
 * layout functions directly.
 */
#include "../support/program.h"
#include "../support/textpdf.h"
#include "../support/tiskpdf.h"

#include "astro/pruchod.h"
#include "graphs/obrazkygrafu.h"
#include "main/oknoanalyzy.h"
#include "main/sestava.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>

namespace {

// Opens the window named nazev through the first command of its description.
app::OknoAnalyzy *otevri(zkouska::Program &p, const QString &nazev)
{
    // Opens by command rather than by building the window, so the program's own path is used.
    // Gives nullptr for a name the description lacks; the window has to list at least one command.
    for (const app::PopisOkna &popis : app::sestavaProgramu().okna)
        if (popis.nazev == nazev) {
            p.okno->spust(popis.prikazy.front());
            return p.okno->otevreneOkno(nazev);
        }
    return nullptr;
}

// Triggers the window's menu item or clicks its button named nazev.
void spust(QObject &okno, const QString &nazev)
{
    // An action is looked for first, then a button. QFAIL leaves only this helper, so the calling
    // test goes on with the failure recorded.
    if (auto *a = okno.findChild<QAction *>(nazev))
        a->trigger();
    else if (auto *b = okno.findChild<QAbstractButton *>(nazev))
        b->click();
    else
        QFAIL(qPrintable(nazev));
}

// The two lists share May, which therefore counts as both a short and a full name.
const QStringList kratkeMesice {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const QStringList dlouheMesice {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};

} // namespace

// The graph windows in English: their menus, buttons and messages.
class TestAnglickeGrafy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here stops the whole run, as the other tests would only meet Czech texts.
        QVERIFY(anglictina_.load(QStringLiteral(":/i18n/helvarek_en.qm")));
        QVERIFY(QCoreApplication::installTranslator(&anglictina_));
    }
    void textsOfTheWindows_data();
    void textsOfTheWindows();
    void messagesInEnglish();
    void printedPagesInEnglish_data();
    void printedPagesInEnglish();
    void dailyMonthNamesFit_data();
    void dailyMonthNamesFit();
    void pictureNamesStayCzech();
    void asymmetryTitleInEnglish();

private:
    // installTranslator does not take ownership, so the translator has to live as long as the test
    // object.
    QTranslator anglictina_;
};

void TestAnglickeGrafy::textsOfTheWindows_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<QString>("anglicky");
    QTest::newRow("butterfly close") << "Form5" << "konecmot" << "&Close";
    QTest::newRow("butterfly both") << "Form5" << "Celek1" << "&Both";
    QTest::newRow("butterfly corona") << "Form5" << "koronapod" << "Underlay the corona";
    QTest::newRow("butterfly extra data") << "Form5" << "vypnout" << "Switch on";
    QTest::newRow("daily close") << "TForm6" << "zaviratgraf" << "&Close";
    QTest::newRow("daily all three") << "TForm6" << "vsechny" << "All three";
    QTest::newRow("daily whole window") << "TForm6" << "plneokno" << "Whole window";
    QTest::newRow("smoothed save all") << "TForm8" << "ulozitvsechny" << "Save all graphs";
    QTest::newRow("smoothed magnify") << "TForm8" << "zvetsovat" << "Magnify";
    QTest::newRow("smoothed groups") << "TForm8" << "Chg" << "Number of groups";
    QTest::newRow("smoothed flux") << "TForm8" << "radiotok" << "Radio flux";
    QTest::newRow("coordinates page") << "TForm10" << "SpeedButton1" << "Jan-Apr";
    QTest::newRow("coordinates picture") << "TForm10" << "ulozitobr" << "Save pic.";
}

void TestAnglickeGrafy::textsOfTheWindows()
{
    QFETCH(QString, okno);
    QFETCH(QString, objekt);
    QFETCH(QString, anglicky);
    zkouska::Program p;
    p.spust(zkouska::denni(1, 30));
    app::OknoAnalyzy *o = otevri(p, okno);
    QVERIFY2(o, qPrintable(okno));
    const QObject *prvek = o->findChild<QObject *>(objekt);
    QVERIFY2(prvek, qPrintable(objekt));
    // Reading the text as a property works for menu actions and buttons alike; the & of a mnemonic
    // is part of it.
    QCOMPARE(prvek->property("text").toString(), anglicky);
}

void TestAnglickeGrafy::messagesInEnglish()
{
    zkouska::Program p;
    p.spust(zkouska::denni(1, 30));
    app::OknoAnalyzy *o = otevri(p, QStringLiteral("TForm10"));
    QVERIFY(o);
    // An empty year is not a whole number, so choosing a page has to bring up exactly one message.
    o->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QString());
    o->findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->click();
    QCOMPARE(p.odpovedi.texty(), QStringList {QStringLiteral("The table's year must be a whole number from 1 to 9999.")});
}

void TestAnglickeGrafy::printedPagesInEnglish_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QString>("nejdriv");   // a menu item or button before printing
    QTest::addColumn<QString>("tisk");
    QTest::addColumn<QStringList>("anglicky");
    QTest::addColumn<QStringList>("cesky");
    // Czech words are listed beside the English ones because a page could hold both if a text
    // escaped translation.
    QTest::newRow("daily") << "TForm6" << "" << "tiskgraf" << QStringList {"Jan", "Jun", "Jul", "NORTH", "SOUTH", "groups"}
                           << QStringList {"Led", "Čvn", "Čvc", "SEVER", "JIH", "skupin"};
    QTest::newRow("daily east-centre-west") << "TForm6" << "gsvzg" << "tiskgraf" << QStringList {"East", "Centre", "West"}
                                            << QStringList {"Východ", "Střed", "Západ"};
    QTest::newRow("smoothed") << "TForm8" << "" << "tisk" << QStringList {"Number", "groups"} << QStringList {"Počet", "skupin"};
    QTest::newRow("yearly table") << "TForm10" << "" << "tisksouradnic"
                                  << QStringList {"Heliographic", "January", "February", "April", "Rotation"}
                                  << QStringList {"Heliografické", "leden", "únor", "duben", "Rotace"};
    QTest::newRow("yearly table, last page") << "TForm10" << "SpeedButton3" << "tisksouradnic"
                                             << QStringList {"September", "October", "November", "December"}
                                             << QStringList {"září", "říjen", "listopad", "prosinec"};
}

// A printed page of each graph window speaks English: its months, panels, titles and captions.
void TestAnglickeGrafy::printedPagesInEnglish()
{
    QFETCH(QString, okno);
    QFETCH(QString, nejdriv);
    QFETCH(QString, tisk);
    QFETCH(QStringList, anglicky);
    QFETCH(QStringList, cesky);
    zkouska::Program p;
    p.spust(zkouska::sIndexy(800, 2));
    app::OknoAnalyzy *o = otevri(p, okno);
    QVERIFY(o);
    if (!nejdriv.isEmpty())
        spust(*o, nejdriv);
    const QString pdf = p.cesta(QStringLiteral("strana.pdf"));
    {
        // The helper is destroyed at the closing brace, before the PDF is read.
        zkouska::TiskDoPdf tiskarna(pdf);
        // Accepts the print dialog; it is queued first because the print command waits for the
        // answer.
        p.odpovedi.kroky.push_back([](QDialog &d) { d.done(QDialog::Accepted); });
        spust(*o, tisk);
    }
    const zkouska::TextPdf t = zkouska::textPdf(pdf);
    // A missing tool skips the test rather than failing it; opening the window and printing have
    // been run by then.
    if (!t.precteno)
        QSKIP("pdftotext (poppler-utils) is not installed");
    // Words are compared whole, so a name is not found inside a longer word.
    QStringList slova;
    for (const zkouska::SlovoPdf &w : t.slova)
        slova << w.text;
    for (const QString &s : anglicky)
        QVERIFY2(slova.contains(s), qPrintable(s + QStringLiteral(" not in: ") + slova.join(u' ').left(400)));
    for (const QString &s : cesky)
        QVERIFY2(!slova.contains(s), qPrintable(s));
}

void TestAnglickeGrafy::dailyMonthNamesFit_data()
{
    QTest::addColumn<QSize>("velikost");
    QTest::addColumn<int>("D");   // the window's day width; 0 for a printed page
    QTest::addColumn<int>("rada");
    QTest::addColumn<bool>("dlouhe");   // every month named in full
    const int g = int(graphs::RadaDenni::g), svz = int(graphs::RadaDenni::svz);
    QTest::newRow("window, D 1") << QSize(1200, 700) << 1 << g << false;
    QTest::newRow("window, D 2") << QSize(1900, 1000) << 2 << svz << false;
    QTest::newRow("A4 landscape") << QSize(3508, 2480) << 0 << g << false;
    // Only the widest page here, 4961 pixels, has room for every full name; A4 at 3508 already
    // falls back to short ones.
    QTest::newRow("A3 landscape") << QSize(4961, 3508) << 0 << g << true;
    QTest::newRow("A4 portrait, E-C-W") << QSize(2480, 3508) << 0 << svz << false;
    QTest::newRow("A5 landscape") << QSize(2480, 1748) << 0 << g << false;
}

// The daily graph's English month names are chosen by their own widths, like the Czech ones:
// in full where every name fits its month, short or thinned otherwise, never over another
// text and, on a page, never off it.
void TestAnglickeGrafy::dailyMonthNamesFit()
{
    QFETCH(QSize, velikost);
    QFETCH(int, D);
    QFETCH(int, rada);
    QFETCH(bool, dlouhe);
    const std::vector<data::TZaznam> z = zkouska::sIndexy(800, 2);
    const astro::PolohyVsech polohy = astro::polohyZaznamu(z);
    graphs::StranaDenniho s;
    // On screen the layout comes first, because pripravDenni needs its U; for a page one call
    // prepares model and layout together from the size.
    if (D > 0) {
        s.rozvrh.rozvrh = graphs::rozvrhObrazovky(velikost.height(), D);
        s.model = graphs::pripravDenni(z, polohy, graphs::RadaDenni(rada), D, s.rozvrh.rozvrh.U);
    } else {
        s = graphs::pripravStranuDenniho(velikost, z, polohy, graphs::RadaDenni(rada));
    }
    // A window scrolled part of a month on: no name may be cut by its left or right edge.
    for (const qint64 posun : D > 0 ? std::vector<qint64> {0, 31, 62, 95} : std::vector<qint64> {0}) {
        // The labels are worked out anew for each offset; a page has only offset 0.
        const std::vector<ui::StitekGrafu> stitky =
            graphs::stitkyDenniho(velikost, s.model, s.rozvrh.rozvrh, {graphs::TypZobrazeni::Vsechny, posun, false});
        QVERIFY(!ui::prekryvaji(stitky));
        int mesicu = 0;
        for (const ui::StitekGrafu &st : stitky) {
            // Every label has to stay on a page, while in a window only the month names are held
            // to the left and right edges.
            if (D == 0)
                QVERIFY2(QRect(QPoint(0, 0), velikost).contains(st.ram), qPrintable(st.text));
            const bool kratky = kratkeMesice.contains(st.text), dlouhy = dlouheMesice.contains(st.text);
            if (!kratky && !dlouhy)
                continue;   // years, scale numbers, panel labels
            // No mixing: with dlouhe each month has to be in full, without it each has to be
            // short. May passes either way.
            QVERIFY2(dlouhe ? dlouhy : kratky, qPrintable(st.text));
            // right() of a QRect is its last pixel, left + width - 1, so it has to be less than
            // the window width.
            QVERIFY2(st.ram.left() >= 0 && st.ram.right() < velikost.width(),
                     qPrintable(QStringLiteral("%1 at %2, scrolled %3").arg(st.text).arg(st.ram.left()).arg(posun)));
            ++mesicu;
        }
        // Without a lower limit a graph with no month names at all would pass; six still allows
        // every second month of a year to be left out.
        QVERIFY(mesicu >= 6);
    }
}

// F8 saves a window's picture under its Czech caption in either language: a file name is no text to translate.
void TestAnglickeGrafy::pictureNamesStayCzech()
{
    zkouska::Program p;
    p.spust(zkouska::sIndexy(100, 2));
    for (const char *okno : {"TForm6", "TForm10"}) {
        app::OknoAnalyzy *o = otevri(p, QString::fromLatin1(okno));
        QVERIFY(o);
        // The dialog has to be a message box with a Yes button; the answer is queued before F8
        // brings it up.
        p.odpovedi.kroky.push_back([](QDialog &d) { static_cast<QMessageBox &>(d).button(QMessageBox::Yes)->click(); });
        QTest::keyPress(o, Qt::Key_F8);
        QTest::keyRelease(o, Qt::Key_F8);
    }
    // Sorted by name, so the order does not depend on the file system. The whole list is compared,
    // so an extra file fails as well.
    const QStringList ulozene = QDir(p.cesta(QStringLiteral("Obrázek"))).entryList(QDir::Files, QDir::Name);
    QCOMPARE(ulozene, (QStringList {QStringLiteral("Graf   Celkový   Sev.jpg"), QStringLiteral("Souřadnice středu slunce.jpg")}));
}

// The asymmetry graph's title, painted over the graph and shown as the caption.
void TestAnglickeGrafy::asymmetryTitleInEnglish()
{
    zkouska::Program p;
    p.spust(zkouska::sIndexy(100, 2));
    // Runs the command directly, because otevri would take the first command in the window's
    // description and this title belongs to asyroz.
    p.okno->spust(app::Prikaz::asyroz);
    app::OknoAnalyzy *o = p.okno->otevreneOkno(QStringLiteral("TForm8"));
    QVERIFY(o);
    QCOMPARE(o->windowTitle(), QStringLiteral("N-S  asymmetry   graph  -  Number of groups"));
}

QTEST_MAIN(TestAnglickeGrafy)
#include "tst_anglickegrafy.moc"
