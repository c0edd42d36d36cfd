// Writes a synthetic program directory: helvarek-synth DIR RECORDS [random]
// ("random" for the large random facular fields of the worst case).
#include "synth.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    bool cislo = false;
    const int n = a.size() >= 3 ? a[2].toInt(&cislo) : 0;
    if (!cislo || n < 1 || a.size() > 4 || (a.size() == 4 && a[3] != QLatin1String("random"))) {
        std::fputs("usage: helvarek-synth DIR RECORDS [random]\n", stderr);
        return 2;
    }
    synth::adresar(a[1], n, 1, a.size() == 4 ? synth::Druh::NahodnaPole : synth::Druh::Realny);
    return 0;
}
