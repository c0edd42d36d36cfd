// The magnetosphere day file Magneto/yymmdd and the points drawn from it on the disk.
#include "fuzz.h"

#include "drawing/magneto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Vstup v(data, size);
    const uint8_t prepinace = v.bajt();
    fuzz::zapis(QStringLiteral("Magneto/240315"), v.zbytek());
    const drawing::NacteniMagneta n = drawing::nactiMagneto(fuzz::slozka(), "15.03.2024");
    fuzz::over(n.stav == drawing::NacteniMagneta::Stav::Nacteno, "day file not read");
    fuzz::over(n.data.size() <= drawing::velikostMagneta, "buffer longer than its limit");
    const QDate den(2024, 3, 15);
    drawing::bodyMagneta(n.data, den, astro::efemeridy(den, 1200), prepinace & 1 ? -1 : 1, prepinace & 2 ? -1 : 1);
    return 0;
}
