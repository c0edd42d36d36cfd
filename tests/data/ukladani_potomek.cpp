// The child process of tst_preruseni: loads DIR/datax.dat, says "ready", then saves it for
// ever, turning the observer of every record between "Alfa" and "Beta" before each save, until
// it is killed.
#include "data/recordstore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    data::RecordStore s;
    s.nacti(QString::fromLocal8Bit(argv[1]), QDate(2026, 12, 31));
    std::puts("ready");
    std::fflush(stdout);
    for (bool beta = true;; beta = !beta) {
        for (int k = 1; k <= s.pocetZaznamu(); ++k)
            s.zaznam(k).pozorovatel.setBytes(beta ? "Beta" : "Alfa");
        if (!s.uloz())
            return 1;
    }
}
