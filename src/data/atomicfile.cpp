#include "atomicfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace data {

Status zapisAtomicky(const QString &cesta, QByteArrayView obsah)
{
    QSaveFile f(cesta);
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly))
        return Status::chyba(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cesta, f.errorString()));
    if (f.write(obsah.data(), obsah.size()) != obsah.size() || !f.commit()) {
        const QString why = f.errorString();
        f.cancelWriting();
        return Status::chyba(QStringLiteral("Soubor %1 nebyl uložen, předchozí obsah zůstal: %2")
                                 .arg(cesta, why));
    }
    return {};
}

Status vytvorAdresar(const QString &cesta)
{
    std::error_code chyba;
    std::filesystem::create_directories(std::filesystem::path(cesta.toStdU16String()), chyba);
    if (chyba)
        return Status::chyba(QStringLiteral("Adresář %1 nelze vytvořit: %2")
                                       .arg(QDir::toNativeSeparators(cesta),
                                            QString::fromStdString(chyba.message())));
    return {};
}

Obsah nactiSoubor(const QString &cesta, qint64 nejvic)
{
    Obsah o;
    QFile f(cesta);
    if (!f.exists())
        return o;
    o.existuje = true;
    if (!f.open(QIODevice::ReadOnly)) {
        o.status = Status::chyba(QStringLiteral("Soubor %1 nelze číst: %2").arg(cesta, f.errorString()));
        return o;
    }
    o.bajty = nejvic < 0 ? f.readAll() : f.read(nejvic);
    if (f.error() != QFileDevice::NoError)
        o.status = Status::chyba(QStringLiteral("Chyba při čtení %1: %2").arg(cesta, f.errorString()));
    return o;
}

} // namespace data
