#include "popis.h"

#include "data/atomicfile.h"
#include "data/textfile.h"

namespace results {

Popis nactiPopis(const QString &adresar)
{
    Popis p;
    const data::Obsah obsah = data::nactiSoubor(adresar + QStringLiteral("/Popis.txt"), 64 * 1024);
    p.existuje = obsah.existuje;
    p.status = obsah.status;
    if (!obsah.existuje || !obsah.status)
        return p;
    const QStringList radky = data::textfile::dekoduj(obsah.bajty);
    for (int i = 1; i <= 7 && i <= radky.size(); ++i)
        p.radky[size_t(i)] = radky[i - 1];
    return p;
}

} // namespace results
