// The data centre's daily total and hemispheric files as the SILSO import reads them: any
// bytes are read or refused with a message, and what is read converts into year files of
// a line a day that the start-up reads back with the same values.
#include "fuzz.h"

#include "data/silso.h"
#include "main/importsilso.h"
#include "main/sidc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView vstup(reinterpret_cast<const char *>(data), qsizetype(size));
    const data::CteniSilso c = data::ctiSilso(vstup, QStringLiteral("SN.csv"));
    fuzz::over(c.status.ok || c.status.zprava.contains(QStringLiteral("SN.csv")), "a refusal names the file");
    if (!c.status.ok)
        return 0;
    for (const auto &[rok, obsah] : app::rokyDssn({c.rada})) {
        fuzz::over(obsah.size() == 34 * QDate(rok, 1, 1).daysInYear(), "a line a day");
        std::vector<quint16> denni(app::velikostSidcDenni, 0);
        std::vector<quint8> znacky(app::velikostSidcDenni / 3, 0);
        app::ctiRokDssn(obsah, rok, denni, znacky, 0);
        for (const data::DenSilso &d : c.rada.dny)
            if (d.den.year() == rok && d.hodnoty[0] >= 0)
                fuzz::over(denni[size_t(3 * (d.den.dayOfYear() - 1))] == d.hodnoty[0], "value read back");
    }
    return 0;
}
