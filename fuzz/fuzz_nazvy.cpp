// Picture names typed or taken from captions, and the series prefix: the file always stays
// directly inside "Obrázek" (or the series folder), whatever the text.
#include "fuzz.h"

#include "drawing/obrazokna.h"
#include "drawing/serie.h"

#include <QDate>

namespace {

// A file name directly inside its folder: no separator, not "." or "..", nothing that could
// name a device or an alternate stream.
void jenNazev(const QString &n, const char *co)
{
    fuzz::over(!n.isEmpty() && n != u"." && n != u".." && !n.contains(u'/') && !n.contains(u'\\') && !n.contains(u':'), co);
    for (const QChar c : n)
        fuzz::over(c.unicode() >= 0x20 && c.unicode() != 0x7f, co);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = size % 2 ? QString::fromUtf8(fuzz::bajty(data, size))
                                   : QString::fromUtf16(reinterpret_cast<const char16_t *>(data), qsizetype(size / 2));
    const QString nazev = drawing::bezpecnyNazevObrazku(text);
    jenNazev(nazev, "picture name leaves its folder");
    // Cut to its length first; a device name then gets its "_" in front.
    fuzz::over(nazev.size() <= drawing::delkaNazvuObrazku + 1, "picture name too long");
    const QString cesta = drawing::cestaObrazku(text);
    fuzz::over(cesta == QStringLiteral("Obrázek/") + nazev + QStringLiteral(".jpg"), "picture path");
    fuzz::over(QDir::cleanPath(cesta).startsWith(QStringLiteral("Obrázek/")), "picture path leaves Obrázek");
    for (const auto format : {drawing::FormatSerie::Jpeg, drawing::FormatSerie::Bmp})
        jenNazev(drawing::nazevVSerii(text, QDate(2024, 3, 15), format), "series name leaves its folder");
    return 0;
}
