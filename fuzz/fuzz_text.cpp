// Code page 1250 and the CR LF text files: every byte decodes and encodes back to itself; a
// text's characters of the page survive encoding, the others become "?"; lines read from any
// bytes are written and read back as the same lines.
#include "fuzz.h"

#include "data/cp1250.h"
#include "data/textfile.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView b = fuzz::bajty(data, size);
    const QString text = data::cp1250::decode(b);
    fuzz::over(text.size() == b.size(), "one character per byte");
    fuzz::over(data::cp1250::encode(text) == b, "bytes do not survive a round trip");

    const QString utf16 = QString::fromUtf16(reinterpret_cast<const char16_t *>(data), qsizetype(size / 2));
    const QByteArray zakodovano = data::cp1250::encode(utf16);
    fuzz::over(zakodovano.size() == utf16.size(), "one byte per UTF-16 unit");
    const QString zpet = data::cp1250::decode(zakodovano);
    for (qsizetype i = 0; i < utf16.size(); ++i)
        fuzz::over(zpet[i] == utf16[i] || zpet[i] == u'?', "a character of the page changed");

    const QStringList radky = data::textfile::dekoduj(b);
    for (const QString &r : radky)
        fuzz::over(!r.contains(u'\r') && !r.contains(u'\n'), "a line holds a line end");
    const QByteArray soubor = data::textfile::zakoduj(radky);
    fuzz::over(soubor.size() == 0 || soubor.endsWith("\r\n"), "a line without CR LF");
    fuzz::over(data::textfile::dekoduj(soubor) == radky, "lines do not survive a round trip");
    return 0;
}
