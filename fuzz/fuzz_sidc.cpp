// The SIDC reference files: a year's daily file (dssnYYYY.dat, year from the first byte), the
// area file Plochy.txt and the 10.7 cm flux file tok-10cm.txt, all holding the rest of the
// input, read as at start. The daily block never grows and the series hold three words a line.
#include "fuzz.h"

#include "main/sidc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Vstup v(data, size);
    static QString predchozi;
    if (!predchozi.isEmpty())
        QFile::remove(predchozi);
    const int rok = 1874 + v.bajt() % 160;
    predchozi = fuzz::slozka() + QStringLiteral("/SIDC/dssn%1.dat").arg(rok);
    fuzz::zapis(QStringLiteral("SIDC/dssn%1.dat").arg(rok), v.zbytek());
    fuzz::zapis(QStringLiteral("SIDC/Plochy.txt"), v.zbytek());
    fuzz::zapis(QStringLiteral("SIDC/tok-10cm.txt"), v.zbytek());
    const app::SidcData s = app::nactiSidc(fuzz::slozka(), 2035);
    fuzz::over(s.sidcDenni.size() == app::velikostSidcDenni, "daily block size");
    fuzz::over(s.sidcPlochy.size() % 3 == 0 && s.sidcTok.size() % 3 == 0, "three words a line");
    return 0;
}
