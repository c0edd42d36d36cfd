/*
 * Pins down the pixel geometry of the message window and the parsing of the drawing radius. The
 * text is measured first, rozvrhZpravy turns its width into window size, text margin and button
 * positions for one of three modes, and omezRozvrh then narrows that layout to the screen.
 * Measuring is passed in as a function, so the expected numbers follow from character counts and
 * not from a font.
 */
#include "entry/polomer.h"
#include "ui/rozvrhzpravy.h"

#include <QtTest>

using namespace entry;
using namespace ui;

namespace {

// Ten pixels a character, so widths are easy to read off the texts.
int desetNaZnak(const QString &t)
{
    // The line break counts as a character too, which is why some expected widths are 10 larger
    // than the visible text.
    return int(t.size()) * 10;
}

QString znaku(int n)
{
    return QString(n, u'x');
}

} // namespace

class TestRozvrhZpravy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widthOfText_data();
    void widthOfText();
    void message_data();
    void message();
    void question_data();
    void question();
    void prompt();
    void scaled();
    void narrowedToTheScreen_data();
    void narrowedToTheScreen();
    void radius_data();
    void radius();
};

void TestRozvrhZpravy::widthOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sirka");
    QTest::newRow("one line") << znaku(12) << 120;
    // The break stays with the first line: 20 + 1 characters give 210.
    QTest::newRow("first line wider, break counted") << znaku(20) + u'\r' + znaku(5) << 210;
    QTest::newRow("second line wider") << znaku(5) + u'\r' + znaku(30) << 310;
    // Just the first break divides the text. The rest, with both breaks counted, has 12 characters
    // and is wider than the first line.
    QTest::newRow("rest after the first break") << znaku(5) + u'\r' + znaku(5) + u'\r' + znaku(5) << 120;
}

void TestRozvrhZpravy::widthOfText()
{
    QFETCH(QString, text);
    QTEST(sirkaProRozvrh(text, desetNaZnak), "sirka");
}

void TestRozvrhZpravy::message_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("okno");
    QTest::addColumn<int>("levyOkrajTextu");
    QTest::addColumn<QPoint>("ok");
    QTest::newRow("short") << znaku(10) << QSize(350, 170) << 125 << QPoint(125, 80);
    // Below 250 the window keeps its least width of 350 and the text is centred: (350 - 240) / 2 =
    // 55. From 250 on the margin is 50 and the window is the text plus 100.
    QTest::newRow("just below 250") << znaku(24) << QSize(350, 170) << 55 << QPoint(125, 80);
    QTest::newRow("250 and wider") << znaku(25) << QSize(350, 170) << 50 << QPoint(125, 80);
    QTest::newRow("wide") << znaku(40) << QSize(500, 170) << 50 << QPoint(200, 80);
    // 49 characters and the break measure 500, so the window is 600 wide and the button, 100 wide,
    // starts at 250.
    QTest::newRow("two lines, the wider counts") << znaku(5) + u'\r' + znaku(49) << QSize(600, 170) << 50
                                                 << QPoint(250, 80);
    // The list of keys has a fixed window and margin; its measured width of 910 does not count.
    QTest::newRow("key list") << QStringLiteral(" F8   - Uloží bitmapu okna\r") + znaku(90) << QSize(650, 270) << 25
                              << QPoint(275, 200);
}

void TestRozvrhZpravy::message()
{
    QFETCH(QString, text);
    const RozvrhZpravy r = rozvrhZpravy(RezimZpravy::Zprava, text, desetNaZnak, 100);
    QTEST(r.okno, "okno");
    QTEST(r.levyOkrajTextu, "levyOkrajTextu");
    QTEST(r.ok, "ok");
}

void TestRozvrhZpravy::question_data()
{
    QTest::addColumn<int>("znaku");
    QTest::addColumn<int>("sirka");
    QTest::newRow("short question") << 10 << 400;
    // A question adds 50 to the text width, not 100 as a message does, and is at least 400 wide.
    QTest::newRow("long question") << 50 << 550;
}

void TestRozvrhZpravy::question()
{
    QFETCH(int, znaku);
    QFETCH(int, sirka);
    // The local variable hides the helper of the same name, so the helper is called with the
    // global qualifier.
    const RozvrhZpravy r = rozvrhZpravy(RezimZpravy::Dotaz, ::znaku(znaku), desetNaZnak, 100);
    QCOMPARE(r.okno, QSize(sirka, 170));
    // Two buttons of 100 with a gap of 3 are centred as one block of 203: in a window of 400 they
    // start at 98 and 201.
    QCOMPARE(r.ok, QPoint((sirka - 203) / 2, 80));
    QCOMPARE(r.ne, QPoint(r.ok.x() + 103, 80));
}

void TestRozvrhZpravy::prompt()
{
    // The text would measure 600, but a prompt keeps its fixed width of 350.
    const RozvrhZpravy r = rozvrhZpravy(RezimZpravy::Zadani, znaku(60), desetNaZnak, 100);
    QCOMPARE(r.okno, QSize(350, 200));
    QCOMPARE(r.levyOkrajTextu, 25);
    QCOMPARE(r.ok, QPoint(125, 120));
    QVERIFY(r.pole.bottom() < r.ok.y());
}

void TestRozvrhZpravy::scaled()
{
    // The measured text is already in scaled pixels; the fixed measures scale with it.
    const RozvrhZpravy r = rozvrhZpravy(RezimZpravy::Zprava, znaku(10), desetNaZnak, 130);
    QCOMPARE(r.okno, QSize(455, 221));
    // The button is scaled to 130 as well; integer division puts it at 162.
    QCOMPARE(r.ok, QPoint((455 - 130) / 2, 104));
}

void TestRozvrhZpravy::narrowedToTheScreen_data()
{
    QTest::addColumn<int>("rezim");
    QTest::addColumn<int>("znaku");
    QTest::addColumn<int>("vyskaTextu");
    QTest::addColumn<QSize>("okno");
    QTest::addColumn<QPoint>("ok");
    QTest::addColumn<bool>("zalomit");
    QTest::newRow("message that fits") << int(RezimZpravy::Zprava) << 80 << 40 << QSize(900, 170) << QPoint(400, 80)
                                       << false;
    // The layout wanted 1300 and is cut to 1000. A text height of 60 still fits above the button,
    // so the height and the button row stay.
    QTest::newRow("message wrapped, room enough") << int(RezimZpravy::Zprava) << 120 << 60 << QSize(1000, 170)
                                                  << QPoint(450, 80) << true;
    // A text 150 high pushes the button from 80 to 158, and the window grows by the same 78, from
    // 170 to 248.
    QTest::newRow("message wrapped, buttons move down") << int(RezimZpravy::Zprava) << 300 << 150 << QSize(1000, 248)
                                                        << QPoint(450, 158) << true;
    QTest::newRow("question wrapped") << int(RezimZpravy::Dotaz) << 300 << 150 << QSize(1000, 248)
                                      << QPoint(398, 158) << true;
}

void TestRozvrhZpravy::narrowedToTheScreen()
{
    QFETCH(int, rezim);
    QFETCH(int, znaku);
    QFETCH(int, vyskaTextu);
    // The function given for the wrapped height ignores the width and returns the row's value, so
    // wrapping is tested without a font.
    const auto r = omezRozvrh(rozvrhZpravy(RezimZpravy(rezim), ::znaku(znaku), desetNaZnak, 100), RezimZpravy(rezim),
                              1000, [vyskaTextu](int) { return vyskaTextu; }, 100);
    QTEST(r.okno, "okno");
    QTEST(r.ok, "ok");
    QTEST(r.zalomit, "zalomit");
    // Both buttons must move together and keep their distance of 103.
    if (RezimZpravy(rezim) == RezimZpravy::Dotaz)
        QCOMPARE(r.ne, r.ok + QPoint(103, 0));
}

void TestRozvrhZpravy::radius_data()
{
    QTest::addColumn<QString>("text");
    // An empty optional means that the text is refused.
    QTest::addColumn<std::optional<double>>("R");
    QTest::newRow("default") << QStringLiteral("125") << std::optional(125.0);
    QTest::newRow("decimal point") << QStringLiteral(" 62.5 ") << std::optional(62.5);
    QTest::newRow("zero stays until the save") << QStringLiteral("0") << std::optional(0.0);
    // Unlike the position cells of the form, the radius does not accept a decimal comma.
    QTest::newRow("decimal comma") << QStringLiteral("62,5") << std::optional<double>();
    QTest::newRow("empty") << QString() << std::optional<double>();
    QTest::newRow("letters") << QStringLiteral("abc") << std::optional<double>();
    QTest::newRow("negative") << QStringLiteral("-5") << std::optional<double>();
    QTest::newRow("would read as heliographic") << QStringLiteral("1200") << std::optional<double>();
}

void TestRozvrhZpravy::radius()
{
    QFETCH(QString, text);
    QTEST(ctiPolomer(text), "R");
}

// Creates a core application without a GUI, which is enough because no window is opened and no
// font is measured.
QTEST_GUILESS_MAIN(TestRozvrhZpravy)
#include "tst_rozvrhzpravy.moc"
