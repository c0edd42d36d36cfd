/*
 * Reads a short text file into a fixed array of lines, stopping at whichever ends first, the array
 * or the text.
 */
#include "popis.h"

#include "data/textfile.h"

namespace results {

NactenyPopis nactiPopis(const QString &adresar)
{
    NactenyPopis n;
    const data::textfile::Text t = data::textfile::nactiText(adresar + QStringLiteral("/Popis.txt"), 64 * 1024);
    n.status = t.status;
    for (size_t i = 0; i < n.popis.size() && i < size_t(t.radky.size()); ++i)
        n.popis[i] = t.radky[qsizetype(i)];
    return n;
}

} // namespace results
