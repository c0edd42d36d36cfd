// Dates and the ephemeris: any text read as a record date is a real date that reads back
// from its own text, and its day number is that date's; the ephemeris of any day numbers and
// time is finite.
#include "fuzz.h"

#include "astro/efemeridy.h"
#include "data/recordstore.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView b = fuzz::bajty(data, size);
    const auto d = data::ctiDatum(b);
    if (d) {
        fuzz::over(d->isValid(), "an invalid date read");
        if (d->year() >= 1000)
            fuzz::over(data::ctiDatum(data::textData(*d).toLatin1()) == d, "a date does not read back");
    }
    fuzz::over(data::denData(b) == (d ? qint32(d->toJulianDay()) : data::bezData), "a day number is not its date's");
    data::TZaznam z {};
    z.datum.setBytes(b);
    if (size >= 2)
        std::memcpy(&z.cas, data, 2);
    astro::denZaznamu(z);

    quint16 slova[4] = {};
    std::memcpy(slova, data, std::min(size, sizeof slova));
    const astro::Efemeridy e = astro::efemeridy(slova[0], slova[1], slova[2], slova[3]);
    fuzz::over(std::isfinite(e.D) && std::isfinite(e.B0) && std::isfinite(e.P) && std::isfinite(e.L0),
               "an ephemeris that is not finite");
    return 0;
}
