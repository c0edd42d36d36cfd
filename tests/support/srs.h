#pragma once

#include <QDir>
#include <QStringList>

// The thirteen NOAA region summaries of the tests' fixtures.
namespace zkouska {

inline QString adresarSrs()
{
    return qEnvironmentVariable("HELVAREK_SRS");
}

inline QString souborSrs(const QString &nazev)
{
    return QDir(adresarSrs()).filePath(nazev);
}

// All thirteen, in date order.
inline QStringList souboryFixturSrs()
{
    QStringList s;
    for (const QString &n : QDir(adresarSrs()).entryList({QStringLiteral("*SRS.txt")}, QDir::Files, QDir::Name))
        s << souborSrs(n);
    return s;
}

} // namespace zkouska
