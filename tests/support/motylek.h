#pragma once

#include "datovysoubor.h"

#include "astro/efemeridy.h"
#include "astro/prevody.h"
#include "data/recordstore.h"

#include <QTemporaryDir>

#include <cmath>
#include <memory>

// Records for the butterfly diagram's tests: days with their ephemeris fields filled and
// groups or facular fields put at chosen heliographic positions.
namespace zkouska {

inline data::TZaznam denMotylku(QDate d, quint16 cas = 1200)
{
    const QByteArray text = d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    data::TZaznam z = zaznam(text.constData());
    z.cas = cas;
    const astro::Efemeridy e = astro::efemeridy(d, cas);
    z.rotace = quint16(e.rotaceC);
    z.l0 = quint16(std::trunc(e.L0));
    return z;
}

// Adds a group at latitude b and Carrington longitude L; returns its slot.
inline data::TSkupina &pridejSkupinu(data::TZaznam &z, double b, double L, int cislorot = 1)
{
    const astro::Efemeridy e = *astro::efemeridyZaznamu(z);
    const astro::Polarni p = astro::heliopolarni(float(b), float(L), 125, e);
    z.pocskupin = z.pocskupin + 1;
    data::TSkupina &s = z.skupiny(z.pocskupin);
    s.typ.setBytes("Axx");
    s.uhel = quint16(std::lround(std::fmod(p.uhelPol + 720, 360) * 10) % 3600);
    s.vzd = quint16(std::lround(p.vzdPol * 10));
    s.cislorot = quint16(cislorot);
    return s;
}

// The latitude the program reads back from a stored group.
inline astro::Helio poloha(const data::TZaznam &z, const data::TSkupina &s)
{
    return astro::polarnahelio(s.vzd, s.uhel, *astro::efemeridyZaznamu(z));
}

// A store loaded from these records, as the program loads datax.dat.
struct Ulozene {
    QTemporaryDir adresar;
    data::RecordStore store;
    explicit Ulozene(const std::vector<data::TZaznam> &zaznamy)
    {
        zapis(adresar.filePath(QStringLiteral("datax.dat")), zaznamy);
        store.nacti(adresar.path(), QDate(2030, 1, 1));
    }
};

} // namespace zkouska
