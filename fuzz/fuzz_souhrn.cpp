// magn.dat as the map window reads it at opening: always its rotations' blocks, zeros where
// the file is short, never more.
#include "fuzz.h"

#include "maps/vrstvy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Vstup v(data, size);
    const int posledni = maps::prvniRotaceSouhrnu - 2 + v.bajt() % 6;
    fuzz::zapis(QStringLiteral("magn.dat"), v.zbytek());
    const QByteArray b = maps::nactiSouhrn(fuzz::slozka(), posledni);
    const qsizetype ocekavano = std::max(0, posledni - (maps::prvniRotaceSouhrnu - 1)) * qsizetype(maps::velikostBlokuSouhrnu);
    fuzz::over(b.size() == ocekavano, "summary size");
    fuzz::over(v.zbytek().startsWith(b.first(std::min(b.size(), v.zbytek().size()))), "summary bytes not the file's");
    return 0;
}
