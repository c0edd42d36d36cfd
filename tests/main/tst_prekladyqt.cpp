/*
 * Loads the Czech translations into the application object, then checks one string looked up
 * directly and one on a real dialog button. The button's text may carry a mnemonic mark, so '&' is
 * removed before the comparison.
 */
#include "main/prekladyqt.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

// Qt's standard dialogs speak Czech inside the Czech program.
class TestPrekladyQt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void standardDialogsAreCzech();
};

void TestPrekladyQt::standardDialogsAreCzech()
{
    QVERIFY2(app::nactiPreklady(*QCoreApplication::instance(), app::Jazyk::Cestina), "qt6-translations-l10n is installed by scripts/setup.sh");
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Tisk"));
    QDialogButtonBox tlacitka(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    QCOMPARE(tlacitka.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Zrušit"));
}

QTEST_MAIN(TestPrekladyQt)
#include "tst_prekladyqt.moc"
