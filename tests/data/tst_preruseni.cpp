#include "../support/datovysoubor.h"

#include "data/atomicfile.h"
#include "data/recordstore.h"

#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <sys/types.h>

// A save killed at any moment: datax.dat is always the whole old or the whole new file, and
// the next start leaves no temporary file behind.
class TestPreruseni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedSaveLeavesOldOrNewFile();
};

namespace {

constexpr int zaznamu = 3000;  // 5.3 MB: a kill often lands while the file is being written

QByteArray verze(const char *pozorovatel)
{
    std::vector<data::TZaznam> z = zkouska::denni(1, zaznamu);
    for (data::TZaznam &r : z) {
        r.pozorovatel.setBytes(pozorovatel);
        r.cas = 800;
    }
    return zkouska::bajty(z);
}

QStringList docasne(const QString &adresar)
{
    QStringList d;
    for (const QString &jmeno : QDir(adresar).entryList(QDir::Files | QDir::Hidden))
        if (data::jeDocasnyZapis(jmeno, data::RecordStore::nazevSouboru()))
            d << jmeno;
    return d;
}

} // namespace

void TestPreruseni::killedSaveLeavesOldOrNewFile()
{
    const QByteArray alfa = verze("Alfa");
    const QByteArray beta = verze("Beta");
    QTemporaryDir dir;
    const QString datax = dir.path() + QStringLiteral("/datax.dat");
    {
        QFile f(datax);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(alfa);
    }
    QRandomGenerator g(19);
    int sZbytkem = 0;
    constexpr int zabiti = 60;
    for (int i = 0; i < zabiti; ++i) {
        QProcess potomek;
        potomek.start(QStringLiteral(HELVAREK_POTOMEK), {dir.path()});
        QVERIFY(potomek.waitForReadyRead(10000));
        QCOMPARE(potomek.readLine().trimmed(), QByteArray("ready"));
        QThread::usleep(g.bounded(40000));
        QCOMPARE(::kill(pid_t(potomek.processId()), SIGKILL), 0);
        QVERIFY(potomek.waitForFinished(10000));
        QCOMPARE(potomek.exitStatus(), QProcess::CrashExit);

        QFile f(datax);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray obsah = f.readAll();
        QVERIFY2(obsah == alfa || obsah == beta, qPrintable(QStringLiteral("kill %1: %2 bytes, neither file").arg(i).arg(obsah.size())));

        // The next start removes what the killed save left.
        sZbytkem += docasne(dir.path()).isEmpty() ? 0 : 1;
        data::RecordStore start;
        start.nacti(dir.path(), QDate(2026, 12, 31));
        start.odstranZbytkyUkladani();
        QCOMPARE(docasne(dir.path()), QStringList());
    }
    // Most kills land inside a save, or the test would not show anything.
    QVERIFY2(sZbytkem > zabiti / 4, qPrintable(QStringLiteral("only %1 of %2 kills inside a write").arg(sZbytkem).arg(zabiti)));
    qInfo("%d of %d kills left a temporary file", sZbytkem, zabiti);
}

QTEST_GUILESS_MAIN(TestPreruseni)
#include "tst_preruseni.moc"
