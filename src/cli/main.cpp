#include "prikazy.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <memory>
#include <thread>

int main(int argc, char *argv[])
{
    // Messages are the commands' own: Qt's notes about the session (a missing runtime
    // folder on a plain terminal) are not for the user of a command.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    // Only the commands that paint get a graphical application, painting off screen.
    std::unique_ptr<QCoreApplication> app;
    std::jthread pisma;  // joined before the application ends
    QStringList zacatek;
    for (int i = 1; i < std::min(argc, 3); ++i)
        zacatek << QString::fromLocal8Bit(argv[i]);
    if (cli::kresli(zacatek)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        // The font database (fontconfig's files) is read while the command loads its records.
        pisma = std::jthread([] { QFontDatabase::families(); });
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("helvarek-export"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HELVAREK_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList argumenty = QCoreApplication::arguments().mid(1);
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
