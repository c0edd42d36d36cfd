// The small settings files of the program directory: Zvetsit.zve, pristroj.dat and
// Motfakul.dat, each holding the input. The enlargement stays in its range and the extra
// data block keeps its size.
#include "fuzz.h"

#include "main/startfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView vstup = fuzz::bajty(data, size);
    for (const char *nazev : {"Zvetsit.zve", "pristroj.dat", "Motfakul.dat"})
        fuzz::zapis(QString::fromLatin1(nazev), vstup);
    const app::Zvetseni z = app::nactiZvetseni(fuzz::slozka());
    fuzz::over(z.faktorZvetseni >= 1.01f && z.faktorZvetseni <= 1.99f, "enlargement out of range");
    app::skalaPro(768, z.faktorZvetseni);
    app::nactiPristroj(fuzz::slozka());
    fuzz::over(app::nactiDoplnkovaData(fuzz::slozka()).doplnkovaData.size() == app::velikostDoplnkovychDat,
               "Motfakul.dat block size");
    return 0;
}
