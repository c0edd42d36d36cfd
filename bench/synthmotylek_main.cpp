// Writes a program directory with a synthetic cycle: helvarek_synth_motylek DIR [RECORDS].
#include "synthmotylek.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2) {
        std::fprintf(stderr, "usage: helvarek_synth_motylek DIR [RECORDS]\n");
        return 2;
    }
    synth::adresarMotylku(a[1], a.size() > 2 ? a[2].toInt() : 20000);
    return 0;
}
