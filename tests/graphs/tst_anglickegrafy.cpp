#include "../support/program.h"

#include "main/oknoanalyzy.h"
#include "main/sestava.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>
#include <QTranslator>

namespace {

// Opens the window named nazev through the first command of its description.
app::OknoAnalyzy *otevri(zkouska::Program &p, const QString &nazev)
{
    for (const app::PopisOkna &popis : app::sestavaProgramu().okna)
        if (popis.nazev == nazev) {
            p.okno->spust(popis.prikazy.front());
            return p.okno->otevreneOkno(nazev);
        }
    return nullptr;
}

} // namespace

// The graph windows in English: their menus, buttons and messages.
class TestAnglickeGrafy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(anglictina_.load(QStringLiteral(":/i18n/helvarek_en.qm")));
        QVERIFY(QCoreApplication::installTranslator(&anglictina_));
    }
    void textsOfTheWindows_data();
    void textsOfTheWindows();
    void messagesInEnglish();

private:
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
    QCOMPARE(prvek->property("text").toString(), anglicky);
}

void TestAnglickeGrafy::messagesInEnglish()
{
    zkouska::Program p;
    p.spust(zkouska::denni(1, 30));
    app::OknoAnalyzy *o = otevri(p, QStringLiteral("TForm10"));
    QVERIFY(o);
    o->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QString());
    o->findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->click();
    QCOMPARE(p.odpovedi.texty(), QStringList {QStringLiteral("The table's year must be a whole number from 1 to 9999.")});
}

QTEST_MAIN(TestAnglickeGrafy)
#include "tst_anglickegrafy.moc"
