// The JPEG decoder on any file: a picture or a message, never a crash, and never more pixels
// than its limit.
#include "fuzz.h"

#include "drawing/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::zapis(QStringLiteral("obrazek.jpg"), fuzz::bajty(data, size));
    const drawing::jpeg::Nacteny n = drawing::jpeg::nacti(fuzz::slozka() + QStringLiteral("/obrazek.jpg"));
    fuzz::over(!n.obrazek.isNull() || !n.zprava.isEmpty(), "neither a picture nor a message");
    fuzz::over(qint64(n.obrazek.width()) * n.obrazek.height() <= drawing::jpeg::nejviceBodu, "too many pixels decoded");
    return 0;
}
