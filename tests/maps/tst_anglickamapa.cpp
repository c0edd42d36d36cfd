/*
 * Opens the map window with an English translator installed and checks what a person reads there:
 * title, labels, messages and the strip painted above the map. The local Program starts the
 * application on prepared records and hands out the open map window. The translator is loaded once
 * and installed before each test, so it is in place when the window is built; the last test takes
 * it out halfway to compare both languages.
 */
#include "../support/program.h"
#include "mapydata.h"

#include "maps/tform7.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

using namespace maps;

namespace {

struct Program : zkouska::Program {
    TForm7 *mapa()
    {
        spust(zaznamy());
        // A failed check in a helper ends only that helper, so the failure is asked for here;
        // callers must test the returned pointer for null before using it.
        if (QTest::currentTestFailed())
            return nullptr;
        okno->spust(app::Prikaz::map);
        return static_cast<TForm7 *>(okno->otevreneOkno(QStringLiteral("Form7")));
    }
    // Rotation 2282 with a group seen on three days.
    static std::vector<data::TZaznam> zaznamy()
    {
        // The records stop on 7 April, inside rotation 2282, and reach back to February: the list
        // of rotations leaves out the rotation of the first record, so that one must not be 2282.
        auto z = zkouska::dnyRotace2282(QDate(2024, 2, 1), QDate(2024, 4, 7));
        z[0].polomer = 125;
        for (int k = 0; k < 3; ++k)
            zkouska::pridejSkupinuMapy(z[zkouska::indexDne(z, QDate(2024, 3, 20 + k))], 5, 190 + 5 * k, 10, 1000);
        return z;
    }
};

// The text a person reads on a menu item, button or box.
QString text(const QObject *o)
{
    if (const auto *b = qobject_cast<const QGroupBox *>(o))
        return b->title();
    // Actions and buttons both have a "text" property, so no cast per class is needed; an object
    // without one gives an empty string.
    return o->property("text").toString();
}

} // namespace

// The map window in English: its menus, buttons, messages and the label painted on the map;
// the map itself, and the picture without a translator, stay as they are.
class TestAnglickaMapa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(QCoreApplication::installTranslator(&anglictina_)); }
    // Also runs after the test that has removed the translator itself; a second removal just
    // returns false.
    void cleanup() { QCoreApplication::removeTranslator(&anglictina_); }
    void initTestCase() { QVERIFY(anglictina_.load(QStringLiteral(":/i18n/helvarek_en.qm"))); }
    void textsOfTheWindow_data();
    void textsOfTheWindow();
    void messagesInEnglish();
    void onlyThePaintedLabelChanges();

private:
    QTranslator anglictina_;
};

void TestAnglickaMapa::textsOfTheWindow_data()
{
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<QString>("anglicky");
    // Ampersands, leading spaces and doubled spaces are part of the compared text, as in "
    // &Rotation" and "Tall  map".
    QTest::newRow("close") << "Zavrit1" << "&Close";
    QTest::newRow("rotation") << "Rotace1" << " &Rotation";
    QTest::newRow("rotation map") << "Mapaotocky1" << "Rotation map";
    QTest::newRow("tall map") << "Vysokamapa1" << "Tall  map";
    QTest::newRow("corona menu") << "Korona1" << "Corona";
    QTest::newRow("corona as seen") << "Koronaskutecna1" << "Corona as observed";
    QTest::newRow("two rotations") << "Dvenadsebou1" << "Two rotations stacked";
    QTest::newRow("print") << "Tisk1" << "&Print";
    QTest::newRow("corona button") << "koronazap" << "C";
    QTest::newRow("smaller") << "mensivetsi" << "Shrink";
    QTest::newRow("compare") << "SpeedButton1" << "Compare";
    QTest::newRow("input box") << "Zadavani" << "Input  ";
    QTest::newRow("confirm") << "Potvrdit" << "Confirm";
    QTest::newRow("upper sunspots") << "Hskvrna" << "Sunspots";
    QTest::newRow("lower erase") << "MazaniDol" << "Erase";
}

void TestAnglickaMapa::textsOfTheWindow()
{
    QFETCH(QString, objekt);
    QFETCH(QString, anglicky);
    Program p;
    TForm7 *m = p.mapa();
    QVERIFY(m);
    QCOMPARE(m->windowTitle(), QStringLiteral("Synoptic map   13.03.2024 - 09.04.2024"));
    const QObject *o = m->findChild<QObject *>(objekt);
    QVERIFY2(o, qPrintable(objekt));
    QCOMPARE(text(o), anglicky);
}

void TestAnglickaMapa::messagesInEnglish()
{
    Program p;
    QVERIFY(QDir(p.adresar.path()).mkdir(QStringLiteral("Magneto")));
    TForm7 *m = p.mapa();
    QVERIFY(m);
    m->findChild<QToolButton *>(QStringLiteral("koronazap"))->click();
    m->findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
    // "x" fails as a whole number; "0" below passes that check and fails the range 1 to 20, so the
    // two confirmations give different messages.
    m->findChild<QLineEdit *>(QStringLiteral("Cykly"))->setText(QStringLiteral("x"));
    m->findChild<QPushButton *>(QStringLiteral("Potvrdit"))->click();
    m->findChild<QLineEdit *>(QStringLiteral("Cykly"))->setText(QStringLiteral("0"));
    m->findChild<QPushButton *>(QStringLiteral("Potvrdit"))->click();
    QCOMPARE(p.odpovedi.texty(), (QStringList {QStringLiteral("No corona data"),
                                               QStringLiteral("From °, To °, Cycles and Rotation take whole numbers."),
                                               QStringLiteral("Cycles: enter 1 to 20.")}));
}

// The English picture differs from the Czech one in the title strip only: the map is the same.
void TestAnglickaMapa::onlyThePaintedLabelChanges()
{
    Program p;
    TForm7 *m = p.mapa();
    QVERIFY(m);
    const QSize velikost(960, 510);
    const QImage anglicky = obrazekMapy(m->pohledMapy(), velikost);
    QCoreApplication::removeTranslator(&anglictina_);
    // The same view is painted again without the translator, so the label must be translated while
    // painting, not when the window was built.
    const QImage cesky = obrazekMapy(m->pohledMapy(), velikost);
    const int pruh = 40 * 16 / 16;  // the title strip at a = 16
    QVERIFY(anglicky.copy(0, 0, velikost.width(), pruh) != cesky.copy(0, 0, velikost.width(), pruh));
    // At a = 16 one unit is one pixel: the top 40 rows must differ and the 470 rows below must
    // match pixel for pixel.
    QCOMPARE(anglicky.copy(0, pruh, velikost.width(), velikost.height() - pruh),
             cesky.copy(0, pruh, velikost.width(), velikost.height() - pruh));
}

QTEST_MAIN(TestAnglickaMapa)
#include "tst_anglickamapa.moc"
