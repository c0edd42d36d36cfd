/*
 * Runs the entry form, the method dialog and some smaller windows with the English translations
 * installed, and compares what they show with literal English texts. initTestCase loads the
 * translations once, before the test functions, so the windows are built after it. A test that
 * needs records makes its own Data, a temporary folder whose three daily records are loaded into a
 * store, and hands that store to the window. A modal window would stop the test, so a local
 * Odpovedi answers it and keeps the messages, which texty returns in the order they appeared.
 */
#include "../support/datovysoubor.h"
#include "../support/odpovedi.h"

#include "entry/taboutbox.h"
#include "entry/tform15.h"
#include "entry/tform3.h"
#include "entry/tform4.h"
#include "main/prekladyqt.h"
#include "ui/tform14.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace entry;
using data::Rezim;

namespace {

// Members are destroyed in reverse order, so the store goes before the temporary folder it was
// loaded from.
struct Data {
    QTemporaryDir adresar;
    data::RecordStore store;
    QStringList pozorovatele {QStringLiteral("Alfa")};

    Data()
    {
        // The records must be on disk before nacti reads the folder.
        zkouska::zapis(adresar.filePath("datax.dat"), zkouska::denni(1, 3));
        store.nacti(adresar.path(), QDate(2024, 6, 1));
    }
};

} // namespace

// The entry form, its dialogs and the messages they show, in English.
class TestAnglickyVstup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void entryFormSpeaksEnglish_data();
    void entryFormSpeaksEnglish();
    void entryMessagesSpeakEnglish();
    void dialogsSpeakEnglish();
};

void TestAnglickyVstup::initTestCase()
{
    // When this check fails, Qt Test runs none of the test functions, so missing translations are
    // reported once and not as a failure of each text comparison.
    QVERIFY(app::nactiPreklady(*QCoreApplication::instance(), app::Jazyk::Anglictina));
}

void TestAnglickyVstup::entryFormSpeaksEnglish_data()
{
    QTest::addColumn<Rezim>("rezim");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("new") << Rezim::Novy << QStringLiteral("New drawing");
    QTest::newRow("special") << Rezim::Zvlastni << QStringLiteral("Special record");
    QTest::newRow("correction") << Rezim::Oprava << QStringLiteral("Data correction");
}

void TestAnglickyVstup::entryFormSpeaksEnglish()
{
    QFETCH(Rezim, rezim);
    QFETCH(QString, titulek);
    zkouska::Odpovedi odpovedi;
    Data d;
    TForm3 form(d.store, d.pozorovatele, {rezim, false, 100});
    QCOMPARE(form.windowTitle(), titulek);
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("ukoncit"))->text(), QStringLiteral("Confirm  entry"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Navrat"))->text(), QStringLiteral("Back"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("Helios"))->text(), QStringLiteral("Switch coordinates to l  b"));
    const auto *skupiny = form.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    QCOMPARE(skupiny->horizontalHeaderItem(0)->text(), QStringLiteral("Type"));
    QCOMPARE(skupiny->horizontalHeaderItem(3)->text(), QStringLiteral("angle"));
    QVERIFY2(skupiny->toolTip().startsWith(QStringLiteral("Type   = type of the group\n")), qPrintable(skupiny->toolTip()));
    // Every header and a five-digit NOAA number fit their columns.
    const int cislo = skupiny->fontMetrics().horizontalAdvance(QStringLiteral("12409"));
    // Titles are measured with the header's font and the number with the table's, because the two
    // can differ. The comparison is strict: a text exactly as wide as its column fails.
    for (int c = 0; c < skupiny->columnCount(); ++c) {
        const QString t = skupiny->horizontalHeaderItem(c)->text();
        QVERIFY2(skupiny->horizontalHeader()->fontMetrics().horizontalAdvance(t) < skupiny->columnWidth(c), qPrintable(t));
        QVERIFY2(cislo < skupiny->columnWidth(c), qPrintable(t));
    }
}

// The form's own messages and the messages of the checks it runs.
void TestAnglickyVstup::entryMessagesSpeakEnglish()
{
    zkouska::Odpovedi odpovedi;
    Data d;
    TForm3 form(d.store, d.pozorovatele, {Rezim::Novy, false, 100});
    // 41 is one above the limit of 40 and brings the first message. The following 1 leaves a valid
    // count with a row 0 whose type can be filled in.
    form.findChild<QLineEdit *>(QStringLiteral("Edit11"))->setText(QStringLiteral("41"));
    form.findChild<QLineEdit *>(QStringLiteral("Edit11"))->setText(QStringLiteral("1"));
    auto *skupiny = form.findChild<QTableWidget *>(QStringLiteral("StringGrid1"));
    skupiny->item(0, 0)->setText(QStringLiteral("Q"));
    zkouska::Odpovedi::klikni(form, "ukoncit");
    const QStringList texty = odpovedi.texty();
    // Checked before texty[0] and texty[1] are read, so that too few messages fail with the list
    // printed and not with an index out of range. Further messages are allowed.
    QVERIFY2(texty.size() >= 2, qPrintable(texty.join(u'|')));
    QCOMPARE(texty[0], QStringLiteral("The greatest number of groups is 40!"));
    QCOMPARE(texty[1], QStringLiteral("Wrong group type"));
}

void TestAnglickyVstup::dialogsSpeakEnglish()
{
    zkouska::Odpovedi odpovedi;
    QString titulekMetody;
    // The step runs while vyberMetody is waiting for its dialog. Confirming without a choice
    // brings the message and leaves the dialog open, so reject has to close it, or vyberMetody
    // would not return.
    odpovedi.kroky.push_back([&](QDialog &dialog) {
        titulekMetody = dialog.windowTitle();
        zkouska::Odpovedi::klikni(dialog, "Potvrdit");
        dialog.reject();
    });
    vyberMetody();
    QCOMPARE(titulekMetody, QStringLiteral("Coordinate entry"));
    QCOMPARE(odpovedi.texty(), QStringList {QStringLiteral("No type of coordinates was chosen")});

    const TAboutBox about(100, QImage());
    QCOMPARE(about.windowTitle(), QStringLiteral("Developers"));
    Data d;
    const TForm4 datum(d.store, 100);
    QCOMPARE(datum.windowTitle(), QStringLiteral("Choose a date"));

    // Drops the messages of the method dialog, so that the list compared below holds just the one
    // about saving. The file lies directly in the folder passed last, and the message names it
    // without the path.
    odpovedi.videne.clear();
    ui::ohlasUlozeni({d.adresar.filePath(QStringLiteral("a.csv"))}, {}, d.adresar.path());
    QCOMPARE(odpovedi.texty(), QStringList {QStringLiteral("Saved to the file a.csv")});
}

QTEST_MAIN(TestAnglickyVstup)
#include "tst_anglickyvstup.moc"
