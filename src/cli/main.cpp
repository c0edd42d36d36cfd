#include "prikazy.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("helvarek-export"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    cli::Vystup v {out, err};
    const int konec = cli::spust(QCoreApplication::arguments().mid(1), v);
    out.flush();
    err.flush();
    return konec;
}
