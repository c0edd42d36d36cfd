#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A run of helvarek-export (the path in HELVAREK_EXPORT) for the command-line tests.
namespace zkouska {

struct Beh {
    int konec = -1;
    QString out;
    QString err;
};

// bezPromennych: environment variables the run goes without.
inline Beh spust(const QStringList &argumenty, const QStringList &bezPromennych = {})
{
    QProcess p;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    for (const QString &n : bezPromennych)
        prostredi.remove(n);
    p.setProcessEnvironment(prostredi);
    p.start(qEnvironmentVariable("HELVAREK_EXPORT"), argumenty);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace zkouska
