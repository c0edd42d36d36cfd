#pragma once

#include "../support/datovysoubor.h"

#include "astro/efemeridy.h"
#include "astro/prevody.h"
#include "astro/vypocty.h"
#include "data/recordstore.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

// Records for the map tests: days with rotace and l0 as the entry form stores them, and
// groups placed at a Carrington longitude and latitude.
namespace zkouska {

inline data::TZaznam denMapy(QDate d, quint16 cas = 1200)
{
    const QByteArray t = data::textData(d).toLatin1();
    data::TZaznam z = zaznam(t.constData());
    z.cas = cas;
    for (data::TSlot &s : z.slot)
        s.skupina.typ.setBytes("***");
    astro::vypoctyZaznamu().efemeridy(z);
    return z;
}

// The stored position (vzd, uhel) of latitude b and Carrington longitude L on day z.
inline std::pair<quint16, quint16> polohaNaDisku(const data::TZaznam &z, double L, double b)
{
    const astro::Efemeridy e = *astro::efemeridyZaznamu(z);
    const astro::Polarni p = astro::heliopolarni(float(b), float(L), 125, e);
    const int uhel = (int(std::lround(p.uhelPol * 10)) % 3600 + 3600) % 3600;
    return {quint16(std::lround(p.vzdPol * 10)), quint16(uhel)};
}

inline data::TSkupina &pridejSkupinuMapy(data::TZaznam &z, int cislorot, double L, double b, int plocha = 100)
{
    const int k = z.pocskupin + 1;
    z.pocskupin = k;
    data::TSkupina &s = z.skupiny(k);
    s.typ.setBytes("Dao");
    const auto [vzd, uhel] = polohaNaDisku(z, L, b);
    s.vzd = vzd;
    s.uhel = uhel;
    s.plocha = quint16(plocha);
    s.cislorot = quint16(cislorot);
    return s;
}

// A program directory with the records; the store loaded from it.
struct Adresar {
    QTemporaryDir dir;
    data::RecordStore store;

    explicit Adresar(const std::vector<data::TZaznam> &zaznamy)
    {
        auto z = zaznamy;
        z[0].polomer = 125;
        if (!zapis(dir.filePath(QStringLiteral("datax.dat")), z))
            qFatal("cannot write datax.dat");
        store.nacti(dir.path(), QDate(2026, 12, 31));
    }
};

// Daily records of rotation 2282 (13.03.2024 – 09.04.2024) with the days before and after.
inline std::vector<data::TZaznam> dnyRotace2282(QDate od = QDate(2024, 3, 10), QDate po = QDate(2024, 4, 12))
{
    std::vector<data::TZaznam> v;
    for (QDate d = od; d <= po; d = d.addDays(1))
        v.push_back(denMapy(d));
    return v;
}

inline size_t indexDne(const std::vector<data::TZaznam> &v, QDate d)
{
    for (size_t i = 0; i < v.size(); ++i)
        if (data::ctiDatum(v[i].datum.bytes()) == d)
            return i;
    qFatal("no such day");
    return 0;
}

} // namespace zkouska
