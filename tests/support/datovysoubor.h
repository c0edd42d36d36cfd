#pragma once

#include "data/zaznam.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <vector>

#include <sys/stat.h>

// Data files for the tests, written as the program writes them.
namespace zkouska {

inline data::TZaznam zaznam(const char *datum, const char *pozorovatel = "Alfa", quint16 polomer = 125)
{
    data::TZaznam z {};
    z.datum.setBytes(datum);
    z.pozorovatel.setBytes(pozorovatel);
    z.polomer = polomer;
    return z;
}

// Record k of a run of daily records from 1 January 2024.
inline data::TZaznam denni(int k)
{
    const QByteArray d = QDate(2024, 1, 1).addDays(k - 1).toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    return zaznam(d.constData());
}

inline std::vector<data::TZaznam> denni(int od, int pocet)
{
    std::vector<data::TZaznam> v;
    for (int k = od; k < od + pocet; ++k)
        v.push_back(denni(k));
    return v;
}

// A facular field whose polygon covers 31 × 21 pixels of the facular raster with its
// outline: corners (266, 268) and (296, 288) in logical units, 651 pixels, area 2951.
inline data::TFakule obdelnikFakule()
{
    data::TFakule f {};
    f.vrchol(1) = data::zakodujVrchol(309, 9);
    f.vrchol(2) = data::zakodujVrchol(54, 10);
    f.vrchol(3) = data::zakodujVrchol(117, 9);
    f.vrchol(4) = data::zakodujVrchol(236, 8);
    return f;
}

// Records every krok days over dnu days from 1 January 2024 with varying indices in both
// hemispheres (g, r and the disk area), for graphs.
inline std::vector<data::TZaznam> sIndexy(int dnu, int krok)
{
    std::vector<data::TZaznam> z;
    for (int i = 0; i < dnu; i += krok) {
        data::TZaznam d = denni(i + 1);
        d.souhrn.sever.g = quint16(i % 7);
        d.souhrn.jih.g = quint16(i % 4);
        d.souhrn.sever.r = quint16(10 * (i % 7) + i % 11);
        d.souhrn.jih.r = quint16(10 * (i % 4) + i % 13);
        d.souhrn.sever.plocha = quint16(i % 900);
        z.push_back(d);
    }
    return z;
}

inline QByteArray bajty(const std::vector<data::TZaznam> &zaznamy)
{
    return QByteArray(reinterpret_cast<const char *>(zaznamy.data()),
                      qsizetype(zaznamy.size()) * data::velikostZaznamu);
}

inline bool zapis(const QString &cesta, const std::vector<data::TZaznam> &zaznamy)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(bajty(zaznamy)) == qint64(zaznamy.size()) * data::velikostZaznamu;
}

// A program directory in dir holding datax as its datax.dat.
inline QString adresarSDaty(const QTemporaryDir &dir, const QByteArray &datax)
{
    QFile f(dir.filePath(QStringLiteral("datax.dat")));
    f.open(QIODevice::WriteOnly);
    f.write(datax);
    return dir.path();
}

inline QByteArray obsah(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray datumZaznamu(const QByteArray &soubor, int k)
{
    const qsizetype zacatek = qsizetype(k - 1) * data::velikostZaznamu;
    return soubor.mid(zacatek + 1, quint8(soubor.at(zacatek)));
}

// A sparse file of velikost bytes, as truncate makes it: it takes no disk space.
inline bool ridkySoubor(const QString &cesta, qint64 velikost)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.resize(velikost);
}

// A named pipe: opening it for reading waits for a writer for ever.
inline bool pojmenovanaRoura(const QString &cesta)
{
    return ::mkfifo(QFile::encodeName(cesta).constData(), 0600) == 0;
}

} // namespace zkouska
