/*
 * Checks that the drawing window, the measurement window and the painted text block come out in
 * English, and that the English words fit their controls. One main window is built over a
 * temporary data file before the tests and shared by those that only read widget texts and
 * captions. The painted texts are taken straight from the text function, without a window. The fit
 * test builds a main window of its own for each screen size, because the size is given at
 * construction.
 */
#include "../support/datovysoubor.h"
#include "../support/odpovedi.h"

#include "drawing/textzakresu.h"
#include "main/jazyk.h"
#include "main/prekladyqt.h"
#include "main/tform1.h"
#include "measure/tform11.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace app;

namespace {

const QDate dnes(2024, 6, 1);

// What a person reads on a panel, a box or a button.
QString textPrvku(const QWidget *w)
{
    // Check boxes, tool buttons and push buttons all pass through this one cast. A widget of
    // another kind gives an empty string, which fails against the non-empty texts of the data
    // rows.
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return {};
}

} // namespace

// The drawing window, its painted texts and the measurement from a photograph in English.
class TestAnglickaKresba : public QObject
{
    Q_OBJECT

    zkouska::Odpovedi odpovedi_;
    // Declared before the window, so it is destroyed after it: the folder with datax.dat outlives
    // the window that was given its path.
    QTemporaryDir adresar_;
    std::unique_ptr<TForm1> okno_;

private Q_SLOTS:
    void initTestCase();
    void windowsSpeakEnglish_data();
    void windowsSpeakEnglish();
    void captionsAreEnglish();
    void paintedTextsAreEnglish();
    void measurementControlsFit_data();
    void measurementControlsFit();
};

// The translations and the data file are ready before the window that depends on them is built. A
// failed check here makes QtTest skip the test functions, so they can use okno_ without testing
// it.
void TestAnglickaKresba::initTestCase()
{
    QVERIFY(nactiPreklady(*QCoreApplication::instance(), Jazyk::Anglictina));
    QVERIFY(zkouska::zapis(adresar_.filePath(QStringLiteral("datax.dat")), zkouska::denni(1, 3)));
    okno_ = std::make_unique<TForm1>(Prostredi {adresar_.path(), dnes, QSize(1920, 1080), Jazyk::Anglictina});
    okno_->show();
    okno_->spust(Prikaz::zfota);
    QVERIFY(okno_->findChild<measure::TForm11 *>());
}

void TestAnglickaKresba::windowsSpeakEnglish_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addColumn<QString>("prvek");
    QTest::addColumn<QString>("text");
    QTest::newRow("drawing orientation box") << "Form2" << "GroupBox1" << "Orientation";
    QTest::newRow("drawing west-east") << "Form2" << "vyza" << "W - E";
    QTest::newRow("drawing multi print") << "Form2" << "CheckBox1" << "Multi print";
    QTest::newRow("drawing merge box") << "Form2" << "slucovani" << "Merging datax files";
    QTest::newRow("drawing merge button") << "Form2" << "potvrditpri" << "Merge";
    QTest::newRow("measure open") << "Form11" << "Otevrit" << "Open";
    QTest::newRow("measure centre") << "Form11" << "stredvv" << "Centre";
    QTest::newRow("measure end faculae") << "Form11" << "konec" << "End of faculae";
    QTest::newRow("measure group box") << "Form11" << "GroupBox1" << "Group entry";
    QTest::newRow("measure orientation") << "Form11" << "GroupBox2" << "Orientation";
}

void TestAnglickaKresba::windowsSpeakEnglish()
{
    QFETCH(QString, okno);
    QFETCH(QString, prvek);
    QFETCH(QString, text);
    // The control is sought inside its own window because object names repeat: GroupBox1 exists in
    // both Form2 and Form11, with different texts.
    const auto *o = okno_->findChild<QWidget *>(okno);
    QVERIFY2(o, qPrintable(okno));
    const auto *w = o->findChild<QWidget *>(prvek);
    QVERIFY2(w, qPrintable(prvek));
    QCOMPARE(textPrvku(w), text);
}

void TestAnglickaKresba::captionsAreEnglish()
{
    QStringList titulky;
    for (const QMdiSubWindow *w : okno_->findChildren<QMdiSubWindow *>())
        if (w->widget())
            titulky << w->widget()->objectName() + u':' + w->windowTitle();
    // Only the beginning is compared, so whatever a caption carries after the fixed words does not
    // matter.
    const auto zacina = [&](const QString &s) {
        return std::any_of(titulky.begin(), titulky.end(), [&](const QString &t) { return t.startsWith(s); });
    };
    QVERIFY2(zacina(QStringLiteral("Form2:Drawing    ")), qPrintable(titulky.join(u'|')));
    QVERIFY2(zacina(QStringLiteral("Form11:Facular measurement")), qPrintable(titulky.join(u'|')));
    // The F8 picture's name is a file name: Czech in every language.
    const auto *mereni = okno_->findChild<measure::TForm11 *>();
    QCOMPARE(mereni->nazevObrazku(), QStringLiteral("Měření fakulí     ") + zkouska::denni(3).datum.text());
}

void TestAnglickaKresba::paintedTextsAreEnglish()
{
    const data::TZaznam z = zkouska::denni(1);
    // Zero ephemerides and an empty summary are enough, since only the labels are examined and not
    // the values beside them.
    const drawing::TextyZakresu t = drawing::textyZakresu(z, astro::Efemeridy {}, data::TSouhrn {}, 7);
    QVERIFY(t.hlavicka.front().text.startsWith(QStringLiteral("Date :")));
    QStringList blok;
    for (const drawing::Napis &n : t.blok)
        blok << n.text;
    // The list is searched for whole strings, so a label with an added space or colon would not be
    // found.
    for (const char *s : {"Time UT", "Seeing", "Rotation", "Hemisph.", "Facular area", "CV"})
        QVERIFY2(blok.contains(QLatin1String(s)), s);
}

void TestAnglickaKresba::measurementControlsFit_data()
{
    QTest::addColumn<QSize>("obrazovka");
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

// The measurement window's tool row and its facular and group boxes show every button's
// English text whole, and no two controls of the tool row cover each other.
void TestAnglickaKresba::measurementControlsFit()
{
    QFETCH(QSize, obrazovka);
    QTemporaryDir adresar;
    QVERIFY(zkouska::zapis(adresar.filePath(QStringLiteral("datax.dat")), zkouska::denni(1, 3)));
    TForm1 w(Prostredi {adresar.path(), dnes, obrazovka, Jazyk::Anglictina});
    w.resize(obrazovka.width(), obrazovka.height() - 28);
    w.show();
    w.spust(Prikaz::zfota);
    auto *m = w.findChild<measure::TForm11 *>();
    QVERIFY(m);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY2(m->width() <= obrazovka.width(), qPrintable(QString::number(m->width())));
    const QWidget *rada = m->findChild<QWidget *>(QStringLiteral("ToolBar1"));
    QList<QRect> obsazeno;
    for (const QWidget *c : rada->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Visibility is asked relative to the tool row, so the answer does not depend on whether
        // the row itself is shown at this moment.
        if (!c->isVisibleTo(rada))
            continue;
        // Each control is compared with those before it and added afterwards, so every pair is
        // tested once and none against itself. Rectangles that merely touch do not intersect.
        for (const QRect &r : obsazeno)
            QVERIFY2(!r.intersects(c->geometry()), qPrintable(c->objectName()));
        obsazeno << c->geometry();
        // QRect::right() is left + width − 1, so a control ending exactly at the row's edge still
        // passes.
        QVERIFY2(c->geometry().right() < rada->width(), qPrintable(c->objectName()));
    }
    for (const char *nazev : {"box", "boxsk", "ToolBar1"}) {
        auto *box = m->findChild<QWidget *>(QLatin1String(nazev));
        box->show();  // the boxes open with their modes; laid out here as they appear
        // Lays the box out at once instead of waiting for the event loop; otherwise the widths
        // read below could date from before the box was shown.
        box->layout()->activate();
        for (const QPushButton *b : box->findChildren<QPushButton *>())
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) < b->width(), qPrintable(b->text()));
    }
}

QTEST_MAIN(TestAnglickaKresba)
#include "tst_anglickakresba.moc"
