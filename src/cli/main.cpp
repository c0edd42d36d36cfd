#include "prikazy.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    // Pictures are painted off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("helvarek-export"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    cli::Vystup v {out, err};
    const int konec = cli::spust(QGuiApplication::arguments().mid(1), v);
    out.flush();
    err.flush();
    return konec;
}
