#pragma once

#include "../support/datovysoubor.h"

#include "data/recordstore.h"

#include <QFile>
#include <QStringList>
#include <QtTest>

// Records and files for the record store's tests.
namespace zaznamydne {

inline data::TZaznam zaznamDne(const char *datum, const char *pozorovatel = "A")
{
    data::TZaznam z {};
    z.datum.setBytes(datum);
    z.pozorovatel.setBytes(pozorovatel);
    z.cas = 800;
    return z;
}

inline void zapis(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(obsah), obsah.size());
}

// The date and observer of every record, in the store's order.
inline QStringList datumy(const data::RecordStore &s)
{
    QStringList d;
    for (int k = 1; k <= s.pocetZaznamu(); ++k)
        d << s.zaznam(k).datum.text() + u'/' + s.zaznam(k).pozorovatel.text();
    return d;
}

// The store's records as they lie in memory, in the file's layout.
inline QByteArray vPameti(const data::RecordStore &s)
{
    return {reinterpret_cast<const char *>(&s.zaznam(1)), qsizetype(s.pocetZaznamu()) * data::velikostZaznamu};
}

} // namespace zaznamydne
