// The magnetosphere day files as the map layer, the summary magn.dat and the comparison walk
// them: the input is the day file of 20.03.2024 (inside rotation 2282's layer and the
// comparison's days) and of 05.01.1982 (the summary's first days).
#include "fuzz.h"

#include "maps/vrstvy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView den = fuzz::bajty(data, size);
    fuzz::zapis(QStringLiteral("Magneto/240320"), den);
    fuzz::zapis(QStringLiteral("Magneto/820105"), den);
    const std::vector<maps::BodSnimku> body = maps::bodySnimku(den.toByteArray());
    fuzz::over(body.size() <= size_t(size / 2), "more points than words");
    for (const maps::BodSnimku &b : body)
        fuzz::over(b.v >= 0 && b.v < 64 && b.h >= 1, "a point's level or row out of range");

    const maps::VrstvaMagnetosfery v = maps::vrstvaMagnetosfery(fuzz::slozka(), 2282);
    fuzz::over(v.slozka && v.body.size() <= body.size(), "the layer holds points the day file does not");
    const maps::Souhrn s = maps::sestavSouhrn(fuzz::slozka(), QDate(1982, 1, 7), 1720, {});
    fuzz::over(s.bajty.size() == 2 * maps::velikostBlokuSouhrnu, "summary size");
    maps::ZadaniPorovnani z;
    z.cykly = 1;
    z.otocka = 2281;
    const auto p = maps::porovnaniMagnetosfery(fuzz::slozka(), z);
    fuzz::over(p && p->size() <= body.size() * 70, "comparison points");
    return 0;
}
