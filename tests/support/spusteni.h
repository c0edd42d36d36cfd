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

inline Beh spust(const QStringList &argumenty)
{
    QProcess p;
    p.start(qEnvironmentVariable("HELVAREK_EXPORT"), argumenty);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace zkouska
