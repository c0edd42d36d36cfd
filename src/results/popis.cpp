#include "popis.h"

#include "data/textfile.h"

#include <QFile>

namespace results {

Popis nactiPopis(const QString &adresar)
{
    Popis popis;
    QFile f(adresar + QStringLiteral("/Popis.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return popis;
    // Seven lines are all that is read; a huge file is not read whole.
    const QStringList radky = data::textfile::dekoduj(f.read(64 * 1024));
    for (size_t i = 0; i < popis.size() && i < size_t(radky.size()); ++i)
        popis[i] = radky[qsizetype(i)];
    return popis;
}

} // namespace results
