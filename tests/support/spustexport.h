#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the built helvarek-export (HELVAREK_EXPORT) with arguments and keeps what it said.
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
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace zkouska
