#include "../support/datovysoubor.h"
#include "../support/odpovedi.h"

#include "main/jazyk.h"
#include "main/nastroje.h"
#include "main/oknoanalyzy.h"
#include "main/prekladyqt.h"
#include "main/tform1.h"
#include "ui/tform14.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace app;

namespace {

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
    void languageMenuKeepsTheChoice();
};

void TestAnglicky::initTestCase()
{
    QVERIFY2(nactiPreklady(*QCoreApplication::instance(), Jazyk::Anglictina), "the program carries :/i18n/helvarek_en.qm");
}

void TestAnglicky::mainWindowSpeaksEnglish()
{
    zkouska::Odpovedi odpovedi;
    QTemporaryDir adresar;
    QVERIFY(zkouska::zapis(adresar.filePath(QStringLiteral("datax.dat")), zkouska::denni(1, 3)));
    TForm1 w({adresar.path(), dnes, obrazovka, Jazyk::Anglictina});
    w.show();
    QStringList nabidka;
    for (const QAction *a : w.menuBar()->actions())
        nabidka << a->text();
    QCOMPARE(nabidka, (QStringList {"&Entry", "&Graphs", "&Results", "&About", "Help", "Jazyk / Language", "Solar coordinates"}));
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
        QVERIFY2(titulkyOken.contains(popis.nazev), qPrintable(popis.nazev));
        w.spust(popis.prikazy.front());
        OknoAnalyzy *o = w.otevreneOkno(popis.nazev);
        QVERIFY2(o, qPrintable(popis.nazev));
        QVERIFY2(o->windowTitle().startsWith(titulkyOken.value(popis.nazev)), qPrintable(o->windowTitle()));
        o->zavri();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestAnglicky::messageWindowSpeaksEnglish()
{
    const ui::TForm14 zprava(ui::RezimZpravy::Zprava, QStringLiteral("x"), {}, 100, 1000);
    QCOMPARE(zprava.windowTitle(), QStringLiteral("Message"));
    const ui::TForm14 dotaz(ui::RezimZpravy::Dotaz, QStringLiteral("x"), {}, 100, 1000);
    QCOMPARE(dotaz.windowTitle(), QStringLiteral("Choice"));
    QCOMPARE(dotaz.findChild<QPushButton *>(QStringLiteral("Ne"))->text(), QStringLiteral("No"));
}

void TestAnglicky::languageMenuKeepsTheChoice()
{
    zkouska::Odpovedi odpovedi;
    QTemporaryDir adresar;
    QVERIFY(zkouska::zapis(adresar.filePath(QStringLiteral("datax.dat")), zkouska::denni(1, 3)));
    TForm1 w({adresar.path(), dnes, obrazovka, Jazyk::Anglictina});
    w.show();
    QCoreApplication::sendPostedEvents(&w, QEvent::MetaCall);
    odpovedi.videne.clear();
    w.polozka(Prikaz::jazykCs)->trigger();
    QCOMPARE(zkouska::obsah(adresar.filePath(souborJazyka)), QByteArray("cs\r\n"));
    QCOMPARE(odpovedi.videne.size(), size_t(1));
    QVERIFY2(odpovedi.videne.front().text.contains(QStringLiteral("starts next")), qPrintable(odpovedi.videne.front().text));
    QVERIFY(w.polozka(Prikaz::jazykCs)->isChecked());
    // The running program keeps its language; the next one starts in Czech.
    QCOMPARE(w.polozka(Prikaz::map)->text(), QStringLiteral("Synoptic &maps"));
    QCOMPARE(zvolenyJazyk(std::nullopt, adresar.path(), [](const char *) { return QString(); }), Jazyk::Cestina);
}

QTEST_MAIN(TestAnglicky)
#include "tst_anglicky.moc"
