#pragma once

// Shared by the fuzz targets: a folder of their own for the files the readers read, the
// input as bytes, and a check that stops the run with the fuzzer's crash report.

#include "astro/vypocty.h"
#include "data/recordstore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A folder that lives as long as the process.
inline const QString &slozka()
{
    static QTemporaryDir dir;
    static const QString cesta = dir.path();
    return cesta;
}

inline QByteArrayView bajty(const uint8_t *data, size_t size)
{
    return {reinterpret_cast<const char *>(data), qsizetype(size)};
}

// Writes a file of the folder (relative name), replacing what it held.
inline void zapis(const QString &nazev, QByteArrayView obsah)
{
    const QString cesta = slozka() + u'/' + nazev;
    QDir().mkpath(QFileInfo(cesta).path());
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah.data(), obsah.size()) != obsah.size())
        std::abort();
}

inline QByteArray obsah(const QString &nazev)
{
    QFile f(slozka() + u'/' + nazev);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// datax.dat of the folder: one record per day from 1 March 2024 with one group, stored as the
// program stores records; the store loaded from it.
inline void nactiDny(data::RecordStore &store, int dnu)
{
    QByteArray b;
    for (int d = 0; d < dnu; ++d) {
        data::TZaznam z = data::prazdnyZaznam(QDate(2024, 3, 1));
        data::vycistiProNovy(z);
        z.datum.setBytes(data::textData(QDate(2024, 3, 1).addDays(d)).toLatin1());
        z.pozorovatel.setBytes("Alfa");
        z.cas = 930;
        z.polomer = 125;
        z.pocskupin = 1;
        z.skupiny(1).typ.setBytes("Dkc");
        z.skupiny(1).vzd = quint16(100 + 20 * d);
        z.skupiny(1).cislorot = 1;
        const data::Vypocty v = astro::vypoctyZaznamu();
        v.efemeridy(z);
        z.souhrn = data::souhrnSHlavickou(v.indexy(z), z);
        b.append(reinterpret_cast<const char *>(&z), sizeof z);
    }
    zapis(QStringLiteral("datax.dat"), b);
    store.nacti(slozka(), QDate(2026, 12, 31), {false, false});
}

// A property the reader must keep; the run ends with a report when it does not.
inline void over(bool plati, const char *co)
{
    if (!plati) {
        std::fprintf(stderr, "property broken: %s\n", co);
        std::abort();
    }
}

// Takes bytes off the front of the input for choices, leaving the rest as the data.
class Vstup
{
public:
    Vstup(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    uint8_t bajt()
    {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }
    QByteArrayView zbytek() const { return bajty(data_, size_); }

private:
    const uint8_t *data_;
    size_t size_;
};

} // namespace fuzz
