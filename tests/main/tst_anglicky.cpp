/*
 * Checks the English texts a user meets, from menus and window captions to questions and error
 * messages. The translation is loaded into the application once, before the other tests, and they
 * all depend on it. Tests of the main window write a datax.dat into their own temporary directory,
 * start the window there and trigger its actions, while an Odpovedi object answers the dialogs and
 * records their texts for comparison. The message window and the picture question are tested
 * without a main window.
 */
#include "../support/datovysoubor.h"
#include "../support/odpovedi.h"

#include "main/jazyk.h"
#include "main/nastroje.h"
#include "main/oknoanalyzy.h"
#include "main/prekladyqt.h"
#include "main/tform1.h"
#include "data/smazane.h"
#include "ui/tform14.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace app;

namespace {

// Fixed day and screen size handed to each main window, so that results do not vary with the
// computer or the date of the run.
const QDate dnes(2024, 6, 1);
const QSize obrazovka(1920, 1080);

// The captions every analysis window opens with, in English.
const QHash<QString, QString> titulkyOken {
    {QStringLiteral("TForm6"), QStringLiteral("Graph   Whole disk   North   South  - Number of groups")},
    {QStringLiteral("TForm8"), QStringLiteral("Smoothed   graphs   whole disk")},
    {QStringLiteral("TForm10"), QStringLiteral("Coordinates of the Sun's centre")},
    {QStringLiteral("Form7"), QStringLiteral("Synoptic map")},
    {QStringLiteral("Form9"), QStringLiteral("Results")},
    {QStringLiteral("Form11"), QStringLiteral("Facular measurement     ")},
    {QStringLiteral("Form5"), QStringLiteral("Butterfly diagram   Sunspots")},
};

} // namespace

// The program in English: the main window's menus, panels and caption, the message window and
// the analysis windows' captions; the language menu keeps the choice for the next start.
class TestAnglicky : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mainWindowSpeaksEnglish();
    void analysisWindowsSpeakEnglish();
    void messageWindowSpeaksEnglish();
    void recordMessagesSpeakEnglish();
    void pictureQuestionSpeaksEnglish();
    void languageMenuKeepsTheChoice();
};

void TestAnglicky::initTestCase()
{
    // Qt Test runs initTestCase before the other slots, and the translation stays installed for
    // the whole run. If it fails here, the remaining tests are skipped instead of each failing on
    // Czech texts.
    QVERIFY2(nactiPreklady(*QCoreApplication::instance(), Jazyk::Anglictina), "the program carries :/i18n/helvarek_en.qm");
}

void TestAnglicky::mainWindowSpeaksEnglish()
{
    // Locals are destroyed in reverse order, so the window goes first, while its directory and the
    // object answering dialogs still exist. Keep this order of declarations.
    zkouska::Odpovedi odpovedi;
    QTemporaryDir adresar;
    QVERIFY(zkouska::zapis(adresar.filePath(QStringLiteral("datax.dat")), zkouska::denni(1, 3)));
    TForm1 w({adresar.path(), dnes, obrazovka, Jazyk::Anglictina});
    w.show();
    QStringList nabidka;
    for (const QAction *a : w.menuBar()->actions())
        nabidka << a->text();
    // The whole list is compared, so adding, renaming or moving a top-level menu means changing it
    // here. The ampersands mark the keyboard shortcuts and belong to the text.
    QCOMPARE(nabidka, (QStringList {"&Entry", "&Graphs", "&Results", "&About", "Help", "Jazyk / Language", "Solar coordinates"}));
    // Menus and panels are found by object names, which stay the same in either language; only the
    // visible texts are translated.
    QCOMPARE(w.findChild<QMenu *>(QStringLiteral("zadavani"))->actions().first()->text(), QStringLiteral("&New drawing"));
    QCOMPARE(w.polozka(Prikaz::map)->text(), QStringLiteral("Synoptic &maps"));
    QVERIFY(w.polozka(Prikaz::jazykEn)->isChecked());
    QCOMPARE(w.windowTitle(), QStringLiteral("Drawings of the solar photosphere  (Polar coordinates)  (drawing diameter  250 mm)"));
    QCOMPARE(w.tlacitko(panelZakladni, Prikaz::novy)->toolTip(), QStringLiteral("New drawing"));
    QCOMPARE(w.tlacitko(panelZakladni, Prikaz::zfota)->text(), QStringLiteral("Photo"));
    QCOMPARE(w.tlacitko(QStringLiteral("promapu"), Prikaz::vyberm)->toolTip(), QStringLiteral("Choose a Carrington rotation"));
    QCOMPARE(w.tlacitko(QStringLiteral("provysledky"), Prikaz::Bezaktivity)->text(), QStringLiteral("Spotless"));
}

void TestAnglicky::analysisWindowsSpeakEnglish()
{
    zkouska::Odpovedi odpovedi;
    QTemporaryDir adresar;
    QVERIFY(zkouska::zapis(adresar.filePath(QStringLiteral("datax.dat")), zkouska::denni(1, 3)));
    TForm1 w({adresar.path(), dnes, obrazovka, Jazyk::Anglictina});
    w.show();
    for (const PopisOkna &popis : sestavaProgramu().okna) {
        // A window added to the program's set fails here until its English caption is entered in
        // titulkyOken.
        QVERIFY2(titulkyOken.contains(popis.nazev), qPrintable(popis.nazev));
        w.spust(popis.prikazy.front());
        OknoAnalyzy *o = w.otevreneOkno(popis.nazev);
        QVERIFY2(o, qPrintable(popis.nazev));
        // Only the beginning is compared, which leaves room for a caption that continues after the
        // listed text.
        QVERIFY2(o->windowTitle().startsWith(titulkyOken.value(popis.nazev)), qPrintable(o->windowTitle()));
        o->zavri();
        // Control does not return to the event loop between windows, so deletions postponed with
        // deleteLater have to be carried out here before the next window opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestAnglicky::messageWindowSpeaksEnglish()
{
    // The mode alone decides the caption, as the other arguments are the same in both windows.
    const ui::TForm14 zprava(ui::RezimZpravy::Zprava, QStringLiteral("x"), {}, 100, 1000);
    QCOMPARE(zprava.windowTitle(), QStringLiteral("Message"));
    const ui::TForm14 dotaz(ui::RezimZpravy::Dotaz, QStringLiteral("x"), {}, 100, 1000);
    QCOMPARE(dotaz.windowTitle(), QStringLiteral("Choice"));
    QCOMPARE(dotaz.findChild<QPushButton *>(QStringLiteral("Ne"))->text(), QStringLiteral("No"));
}

// The record store's messages in the desktop: the delete question and the store's own texts
// through the translation, a save error from the English the companion gives as well.
void TestAnglicky::recordMessagesSpeakEnglish()
{
    zkouska::Odpovedi odpovedi;
    QTemporaryDir adresar;
    // The second record differs from its neighbours in observer and time, so the question shows
    // which record was taken: cas 1400 must appear as 14:00 UT.
    data::TZaznam druhy = zkouska::zaznam("02.03.2024", "Beta");
    druhy.cas = 1400;
    QVERIFY(zkouska::zapis(adresar.filePath(QStringLiteral("datax.dat")),
                           {zkouska::zaznam("01.03.2024"), druhy, zkouska::zaznam("03.03.2024")}));
    TForm1 w({adresar.path(), dnes, obrazovka, Jazyk::Anglictina});
    w.show();
    // Drops whatever the start reported, so that the recorded texts begin with the delete
    // question.
    odpovedi.videne.clear();
    // Records are numbered from 1, so 2 selects the one of 02.03.2024.
    w.store().vyberZaznam(2);
    // The false answer declines the question, and all three records must remain.
    odpovedi.dotazy = {false};
    w.polozka(Prikaz::smazat)->trigger();
    const QString otazka = QStringLiteral("Delete the record of 02.03.2024, time 14:00 UT, observer Beta?\r"
                                          "The record is kept in the file datax-smazane.dat; merging that file brings it back.");
    QCOMPARE(odpovedi.texty(), QStringList {otazka});
    QCOMPARE(w.store().pocetZaznamu(), 3);

    // A file of deleted records that does not hold whole records stops the removal.
    QFile smazane(adresar.filePath(data::nazevSmazanych()));
    QVERIFY(smazane.open(QIODevice::WriteOnly) && smazane.write(QByteArray(10, 'x')) == 10);
    // Closing flushes the ten bytes to disk before the program looks at the file.
    smazane.close();
    odpovedi.dotazy = {true};
    w.polozka(Prikaz::smazat)->trigger();
    // The first recorded text is the question declined earlier, so mid(1) skips it. The same
    // question comes again because record 2 is still selected, and after the consent the error
    // follows.
    QCOMPARE(odpovedi.texty().mid(1), (QStringList {otazka, QStringLiteral("File datax-smazane.dat does not hold whole records (10 bytes); the record "
                                                                          "cannot be added to it; nothing was deleted.")}));
    QCOMPARE(w.store().pocetZaznamu(), 3);
    // Neither attempt removed anything, so undo has no step to take back.
    w.polozka(Prikaz::zpet)->trigger();
    QCOMPARE(odpovedi.texty().constLast(), QStringLiteral("There is nothing to undo."));

    // datax.dat become a link: the save refuses and says so in English.
    QVERIFY(QFile::rename(adresar.filePath(QStringLiteral("datax.dat")), adresar.filePath(QStringLiteral("jinde.dat"))));
    QVERIFY(QFile::link(adresar.filePath(QStringLiteral("jinde.dat")), adresar.filePath(QStringLiteral("datax.dat"))));
    w.polozka(Prikaz::ulozitdat)->trigger();
    const QString chyba = odpovedi.texty().constLast();
    // The paths inside the message change with the temporary directory, so only its fixed parts
    // are compared.
    QVERIFY2(chyba.startsWith(QStringLiteral("File ")) && chyba.contains(QStringLiteral(" was not saved: it is a link to ")) &&
                 chyba.endsWith(QStringLiteral("nothing is saved through links and the link is unchanged.")),
             qPrintable(chyba));
}

void TestAnglicky::pictureQuestionSpeaksEnglish()
{
    zkouska::Odpovedi odpovedi;
    QTemporaryDir adresar;
    QString otazka;
    // This step is given the dialog while it is open, so the text is copied before the click
    // closes it. The cast requires the question to be a QMessageBox.
    odpovedi.kroky.push_back([&](QDialog &d) {
        auto &box = static_cast<QMessageBox &>(d);
        otazka = box.text();
        box.button(QMessageBox::No)->click();
    });
    QImage obraz(20, 10, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    obraz.fill(Qt::white);
    ulozObrazekOkna(obraz, QStringLiteral("Okno"), adresar.path(), true, nullptr);
    QCOMPARE(otazka, QStringLiteral("Save a picture of the window?"));
    QVERIFY(!QFileInfo::exists(adresar.filePath(QStringLiteral("Obrázek"))));
}

void TestAnglicky::languageMenuKeepsTheChoice()
{
    zkouska::Odpovedi odpovedi;
    QTemporaryDir adresar;
    QVERIFY(zkouska::zapis(adresar.filePath(QStringLiteral("datax.dat")), zkouska::denni(1, 3)));
    TForm1 w({adresar.path(), dnes, obrazovka, Jazyk::Anglictina});
    w.show();
    // Runs the calls queued by the start, whose messages would otherwise be counted with the
    // single one expected after the language change.
    QCoreApplication::sendPostedEvents(&w, QEvent::MetaCall);
    odpovedi.videne.clear();
    w.polozka(Prikaz::jazykCs)->trigger();
    QCOMPARE(zkouska::obsah(adresar.filePath(souborJazyka)), QByteArray("cs\r\n"));
    QCOMPARE(odpovedi.videne.size(), size_t(1));
    QVERIFY2(odpovedi.videne.front().text.contains(QStringLiteral("starts next")), qPrintable(odpovedi.videne.front().text));
    QVERIFY(w.polozka(Prikaz::jazykCs)->isChecked());
    // The running program keeps its language; the next one starts in Czech.
    QCOMPARE(w.polozka(Prikaz::map)->text(), QStringLiteral("Synoptic &maps"));
    // No language is passed in and the lookup function returns an empty string, while the
    // directory holds the file just written with cs.
    QCOMPARE(zvolenyJazyk(std::nullopt, adresar.path(), [](const char *) { return QString(); }), Jazyk::Cestina);
}

QTEST_MAIN(TestAnglicky)
#include "tst_anglicky.moc"
