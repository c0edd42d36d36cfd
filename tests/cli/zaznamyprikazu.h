#pragma once

#include "astro/vypocty.h"
#include "data/zaznam.h"

#include <QDate>

// Records for the companion's tests.
namespace zaznamyprikazu {

// A new day record of the polar method at 09:30, without groups.
inline data::TZaznam novyDen(const char *datum, const char *pozorovatel)
{
    data::TZaznam z = data::prazdnyZaznam(QDate(2020, 1, 1));
    data::vycistiProNovy(z);
    z.datum.setBytes(datum);
    z.pozorovatel.setBytes(pozorovatel);
    z.cas = 930;
    z.polomer = 125;
    return z;
}

// Records as the desktop program stores them: rotation, L0 and indices computed.
inline data::TZaznam ulozeny(data::TZaznam z)
{
    const data::Vypocty v = astro::vypoctyZaznamu();
    v.efemeridy(z);
    z.souhrn = data::souhrnSHlavickou(v.indexy(z), z);
    return z;
}

} // namespace zaznamyprikazu
