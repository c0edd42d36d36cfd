// A NOAA solar region summary of any bytes: regions or a message naming the file, and every
// region gives a record the store can hold.
#include "fuzz.h"

#include "data/srs.h"
#include "main/importsrs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const data::CteniSrs c = data::ctiSrs(fuzz::bajty(data, size), QStringLiteral("fuzz.txt"));
    if (!c.srs)
        return 0;
    const data::TZaznam z = app::zaznamSrs(*c.srs, size % 2, 125);
    fuzz::over(z.pocskupin.raw <= data::maxSlotu, "more groups than slots");
    return 0;
}
