#include "prikazy.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    // Pictures are painted off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("helvarek-export"));
    QGuiApplication::setApplicationVersion(QStringLiteral(HELVAREK_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList argumenty = QGuiApplication::arguments().mid(1);
    if (argumenty == QStringList {QStringLiteral("--version")}) {
        out << "helvarek-export " << HELVAREK_VERSION << Qt::endl;
        return cli::Uspech;
    }
    cli::Vystup v {out, err};
    const int konec = cli::spust(argumenty, v);
    out.flush();
    err.flush();
    return konec;
}
