// Writes a program directory of synthetic records following an activity cycle:
// helvarek_synthdir DIR [RECORDS].
#include "synth.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2) {
        std::fprintf(stderr, "usage: helvarek_synthdir DIR [RECORDS]\n");
        return 2;
    }
    synth::adresarCyklu(a[1], a.size() > 2 ? a[2].toInt() : 20000);
    return 0;
}
