#include "ulozeni.h"

#include "cvzprava.h"
#include "sidczprava.h"
#include "vlastni.h"

#include "data/atomicfile.h"
#include "main/exporty.h"

#include <QFileInfo>

namespace results {

QString cestaVL(const QString &adresar, Mesic m)
{
    return adresar + QStringLiteral("/Vlastni/") + nazevVL(m);
}

QString cestaVLR(const QString &adresar, Mesic m)
{
    return adresar + QStringLiteral("/Vlastni/") + nazevVLR(m);
}

QString cestaSidc(const QString &adresar, Mesic m)
{
    return adresar + QStringLiteral("/Mesice/") + nazevSidc(m);
}

QString cestaCv(const QString &adresar, Mesic m)
{
    return adresar + QStringLiteral("/CVdata/") + nazevCv(m);
}

QString cestaPristroje(const QString &adresar)
{
    return adresar + QStringLiteral("/pristroj.dat");
}

data::Status ulozSoubor(const QString &cesta, QByteArrayView obsah)
{
    if (const data::Status s = app::vytvorAdresar(QFileInfo(cesta).path()); !s)
        return s;
    return data::zapisAtomicky(cesta, obsah);
}

} // namespace results
