/*
 * Checks two functions that settle how the program starts: rozeberVolby(), which turns the command
 * line into an action, a directory flag and an error text, and app::uzivatelskyAdresar(), which
 * picks the data directory from what lies in the home directory. Each check takes its rows from a
 * _data slot and runs once per row. The first works on lists of strings; the second builds a
 * temporary home for each row.
 */
#include "main/volby.h"

#include <QtTest>

using namespace app;

class TstVolby : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rozbor_data();
    void rozbor();
    void uzivatelskyAdresar_data();
    void uzivatelskyAdresar();
};

void TstVolby::rozbor_data()
{
    QTest::addColumn<QStringList>("argumenty");
    // The action travels as int, which QFETCH and QCOMPARE handle without registering the enum as
    // a meta-type.
    QTest::addColumn<int>("akce");
    QTest::addColumn<bool>("vlastniAdresar");

    QTest::newRow("none: the current directory") << QStringList {} << int(VolbyStartu::Spustit) << false;
    QTest::newRow("menu entry") << QStringList {"--user-directory"} << int(VolbyStartu::Spustit) << true;
    QTest::newRow("help") << QStringList {"--help"} << int(VolbyStartu::Napoveda) << false;
    QTest::newRow("short help") << QStringList {"-h"} << int(VolbyStartu::Napoveda) << false;
    QTest::newRow("version") << QStringList {"--version"} << int(VolbyStartu::Verze) << false;
    QTest::newRow("short version") << QStringList {"-v"} << int(VolbyStartu::Verze) << false;
    // Help wins wherever it stands, even beside options Qt takes out later.
    QTest::newRow("help after Qt's options") << QStringList {"-platform", "xcb", "--version", "--help"}
                                             << int(VolbyStartu::Napoveda) << false;
    // The error does not clear the flag: --user-directory stands beside the unknown --datadir, so
    // true is expected together with Chyba.
    QTest::newRow("unknown option") << QStringList {"--user-directory", "--datadir"} << int(VolbyStartu::Chyba)
                                    << true;
    QTest::newRow("a directory is no option") << QStringList {"/tmp"} << int(VolbyStartu::Chyba) << false;
    // Checked before Qt takes its own options out: those and their values are passed over.
    QTest::newRow("Qt's options and values") << QStringList {"-platform", "offscreen", "--user-directory", "-style=fusion", "--reverse"}
                                             << int(VolbyStartu::Spustit) << true;
    QTest::newRow("unknown beside Qt's options") << QStringList {"-platform", "xcb", "-x"} << int(VolbyStartu::Chyba)
                                                 << false;
    QTest::newRow("Qt's option without its value") << QStringList {"-style"} << int(VolbyStartu::Chyba) << false;
    QTest::newRow("Qt's value is not read as an option") << QStringList {"-display", "--help"}
                                                         << int(VolbyStartu::Napoveda) << false;
}

void TstVolby::rozbor()
{
    QFETCH(QStringList, argumenty);
    QFETCH(int, akce);
    QFETCH(bool, vlastniAdresar);
    const VolbyStartu v = rozeberVolby(argumenty);
    QCOMPARE(int(v.akce), akce);
    QCOMPARE(v.uzivatelskyAdresar, vlastniAdresar);
    // An error text must be there exactly when the action is Chyba: a missing text on an error
    // fails, and so does a stray text on a good command line.
    QCOMPARE(v.chyba.isEmpty(), akce != VolbyStartu::Chyba);
}

void TstVolby::uzivatelskyAdresar_data()
{
    QTest::addColumn<QStringList>("soubory");
    QTest::addColumn<QString>("adresar");

    QTest::newRow("first start") << QStringList {} << "Helvarek";
    QTest::newRow("data already in the home directory") << QStringList {"datax.dat"} << "";
    QTest::newRow("both: the own directory wins") << QStringList {"datax.dat", "Helvarek/datax.dat"} << "Helvarek";
    QTest::newRow("other files in the home directory") << QStringList {"Zvetsit.zve"} << "Helvarek";
}

void TstVolby::uzivatelskyAdresar()
{
    QFETCH(QStringList, soubory);
    QFETCH(QString, adresar);
    QTemporaryDir domov;
    QVERIFY(domov.isValid());
    for (const QString &s : soubory) {
        // The folder has to exist before open() can create the file. For "datax.dat" the path is
        // ".", which is there already; for "Helvarek/datax.dat" it is "Helvarek".
        QDir(domov.path()).mkpath(QFileInfo(s).path());
        QFile f(domov.filePath(s));
        // The files stay empty, so only their names and places can count.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString ocekavany = adresar.isEmpty() ? QDir(domov.path()).absolutePath() : domov.filePath(adresar);
    // The app:: prefix is needed: inside this class the bare name finds the slot itself, which
    // takes no argument.
    QCOMPARE(app::uzivatelskyAdresar(domov.path()), ocekavany);
}

QTEST_GUILESS_MAIN(TstVolby)
#include "tst_volby.moc"
