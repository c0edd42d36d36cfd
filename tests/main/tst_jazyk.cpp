/*
 * Table-driven checks of the start language, stage by stage: rozeberVolby reads the arguments,
 * jazykSystemu the environment variables, and zvolenyJazyk weighs a given choice against the
 * remembered file and those variables. Qt Test runs each _data slot first and then the slot of the
 * same name once per row, so column names and types must match the QFETCH calls. Variable lookups
 * are passed in as lambdas, so rows can describe an environment without changing the real one.
 */
#include "main/jazyk.h"
#include "main/volby.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace app;

// Test columns carry their values by meta-type, so addColumn and QFETCH need this for the optional
// language. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<app::Jazyk>)

// How a start finds its language: --language, then Jazyk.txt, then the system's variables.
class TstJazyk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void volba_data();
    void volba();
    void system_data();
    void system();
    void zapamatovany_data();
    void zapamatovany();
};

void TstJazyk::volba_data()
{
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("akce");
    QTest::addColumn<std::optional<Jazyk>>("jazyk");

    // An empty optional means that the arguments chose nothing, which is not an error.
    QTest::newRow("none") << QStringList {} << int(VolbyStartu::Spustit) << std::optional<Jazyk>();
    QTest::newRow("English") << QStringList {"--language", "en"} << int(VolbyStartu::Spustit)
                             << std::optional(Jazyk::Anglictina);
    QTest::newRow("Czech with =, beside others") << QStringList {"-platform", "xcb", "--language=cs", "--user-directory"}
                                                 << int(VolbyStartu::Spustit) << std::optional(Jazyk::Cestina);
    QTest::newRow("the last one counts") << QStringList {"--language", "cs", "--language", "en"}
                                         << int(VolbyStartu::Spustit) << std::optional(Jazyk::Anglictina);
    QTest::newRow("unknown language") << QStringList {"--language", "de"} << int(VolbyStartu::Chyba)
                                      << std::optional<Jazyk>();
    // The value must be the bare code, although the system's variables may carry a country, as in
    // cs_CZ.
    QTest::newRow("a locale is no code") << QStringList {"--language=en_GB"} << int(VolbyStartu::Chyba)
                                         << std::optional<Jazyk>();
    QTest::newRow("no value") << QStringList {"--language"} << int(VolbyStartu::Chyba) << std::optional<Jazyk>();
    QTest::newRow("help still wins") << QStringList {"--language", "xx", "--help"} << int(VolbyStartu::Napoveda)
                                     << std::optional<Jazyk>();
}

void TstJazyk::volba()
{
    QFETCH(QStringList, argumenty);
    QFETCH(int, akce);
    QFETCH(std::optional<Jazyk>, jazyk);
    const VolbyStartu v = rozeberVolby(argumenty);
    QCOMPARE(int(v.akce), akce);
    // In the error and help rows the language column is only a filler, so it is not compared.
    if (akce == VolbyStartu::Spustit)
        QVERIFY(v.jazyk == jazyk);
    // An error text must be present exactly when the action is Chyba; the help row needs it empty
    // too.
    QCOMPARE(v.chyba.isEmpty(), akce != VolbyStartu::Chyba);
}

void TstJazyk::system_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("jazyk");

    const int cs = int(Jazyk::Cestina), en = int(Jazyk::Anglictina);
    QTest::newRow("nothing set") << "" << "" << "" << en;
    QTest::newRow("LANG Czech") << "" << "" << "cs_CZ.UTF-8" << cs;
    QTest::newRow("LANG bare code") << "" << "" << "cs" << cs;
    QTest::newRow("LANG with a modifier") << "" << "" << "cs_CZ@euro" << cs;
    QTest::newRow("LANG C") << "" << "" << "C.UTF-8" << en;
    QTest::newRow("LANG German") << "" << "" << "de_DE.UTF-8" << en;
    // The first variable that is set decides, even for English: the search does not go on to the
    // Czech LANG.
    QTest::newRow("LC_MESSAGES over LANG") << "" << "en_US.UTF-8" << "cs_CZ.UTF-8" << en;
    QTest::newRow("LC_ALL over both") << "cs_CZ.UTF-8" << "en_US.UTF-8" << "en_US.UTF-8" << cs;
    // "csb" begins with "cs", so comparing only the first two letters would fail here.
    QTest::newRow("Czech Slovak is not Czech") << "" << "" << "csb_PL.UTF-8" << en;
}

void TstJazyk::system()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(int, jazyk);
    // at() throws for a name outside these three, so asking for another variable fails the test.
    const std::map<QByteArray, QString> promenne {{"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
    QCOMPARE(int(jazykSystemu([&](const char *n) { return promenne.at(n); })), jazyk);
}

void TstJazyk::zapamatovany_data()
{
    QTest::addColumn<QByteArray>("obsah");  // of Jazyk.txt; null: no file
    QTest::addColumn<std::optional<Jazyk>>("volba");
    QTest::addColumn<int>("jazyk");

    const int cs = int(Jazyk::Cestina), en = int(Jazyk::Anglictina);
    // The system says Czech in every row.
    QTest::newRow("no file: the system's") << QByteArray() << std::optional<Jazyk>() << cs;
    QTest::newRow("remembered English") << QByteArray("en\r\n") << std::optional<Jazyk>() << en;
    // Ignoring the option would give the file's English.
    QTest::newRow("the option over the file") << QByteArray("en\r\n") << std::optional(Jazyk::Cestina) << cs;
    QTest::newRow("without a line end, spaces") << QByteArray(" en ") << std::optional<Jazyk>() << en;
    QTest::newRow("unknown content: the system's") << QByteArray("english\r\n") << std::optional<Jazyk>() << cs;
    // QByteArray("") is empty but not null, so a file of zero bytes is written, unlike in the
    // first row.
    QTest::newRow("empty file: the system's") << QByteArray("") << std::optional<Jazyk>() << cs;
}

void TstJazyk::zapamatovany()
{
    QFETCH(QByteArray, obsah);
    QFETCH(std::optional<Jazyk>, volba);
    QFETCH(int, jazyk);
    // A new directory for each row keeps one row's file from reaching the next.
    QTemporaryDir adresar;
    if (!obsah.isNull()) {
        // The file is closed at the end of this block, so its content is on disk before
        // zvolenyJazyk reads it.
        QFile f(adresar.filePath(souborJazyka));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    const auto cesky = [](const char *n) { return QString::fromLatin1(qstrcmp(n, "LANG") == 0 ? "cs_CZ.UTF-8" : ""); };
    QCOMPARE(int(zvolenyJazyk(volba, adresar.path(), cesky)), jazyk);
}

QTEST_GUILESS_MAIN(TstJazyk)
#include "tst_jazyk.moc"
