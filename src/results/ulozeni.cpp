/*
 * Gives each report its path and contents, and writes such a file to disk. souboryZpravy takes the
 * program directory from the store and pairs each path with the bytes its builder returns.
 * ulozSoubor writes one file per call and reports a failure through its status.
 */
#include "ulozeni.h"

#include "cvzprava.h"
#include "sidczprava.h"
#include "vlastni.h"

#include "data/atomicfile.h"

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

std::vector<SouborZpravy> souboryZpravy(Zprava z, const data::RecordStore &store, const ZaznamyMesice &mesic,
                                        const Popis &popis, const QString &pozorovatel)
{
    const QString &adresar = store.adresar();
    switch (z) {
    case Zprava::Vlastni:
        return {{cestaVL(adresar, mesic.mesic), souborVL(store, mesic)},
                {cestaVLR(adresar, mesic.mesic), souborVLR(store, mesic)}};
    case Zprava::Sidc:
        return {{cestaSidc(adresar, mesic.mesic), souborSidc(store, mesic, popis, pozorovatel)}};
    case Zprava::Cv:
        return {{cestaCv(adresar, mesic.mesic), souborCv(store, mesic, popis)}};
    }
    // The switch has no default, so a compiler can warn when a new Zprava lacks a case; a value
    // outside the enum gives no files.
    return {};
}

data::Status ulozSoubor(const QString &cesta, QByteArrayView obsah)
{
    // The folder comes first because the temporary file is made in it; if that fails, the write is
    // not tried.
    if (const data::Status s = data::vytvorAdresar(QFileInfo(cesta).path()); !s)
        return s;
    return data::zapisAtomicky(cesta, obsah);
}

} // namespace results
