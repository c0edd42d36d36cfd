#include "popis.h"

#include "data/atomicfile.h"
#include "data/textfile.h"

namespace results {

Popis nactiPopis(const QString &adresar)
{
    Popis popis;
    // Seven lines are all that is read; a huge file is not read whole, and what is not a
    // regular file (a pipe would never end) counts as missing.
    const data::Obsah obsah = data::nactiSoubor(adresar + QStringLiteral("/Popis.txt"), 64 * 1024);
    if (!obsah.status)
        return popis;
    const QStringList radky = data::textfile::dekoduj(obsah.bajty);
    for (size_t i = 0; i < popis.size() && i < size_t(radky.size()); ++i)
        popis[i] = radky[qsizetype(i)];
    return popis;
}

} // namespace results
