/*
 * Adds the raw bytes of a removed record to the end of a file of such records, rewriting that file
 * whole, and words the question asked before a removal.
 */
#include "smazane.h"

#include "atomicfile.h"

#include <QCoreApplication>

namespace data {

Status pripojSmazany(const QString &adresar, const TZaznam &z)
{
    const QString cesta = adresar + u'/' + nazevSmazanych();
    Obsah o = nactiCelySoubor(cesta, qint64(1) << 30);
    if (!o.status)
        return o.status;
    // After a partial record the appended one would start off the record boundary and be read back
    // shifted. Zero bytes pass.
    if (o.bajty.size() % velikostZaznamu != 0)
        return Status::chyba(QCoreApplication::translate("data", "Soubor %1 nemá celé záznamy (%2 bajtů), záznam do něj nelze přidat; "
                                                                 "nic se nesmazalo.")
                                 .arg(nazevSmazanych())
                                 .arg(o.bajty.size()));
    o.bajty.append(reinterpret_cast<const char *>(&z), velikostZaznamu);
    return zapisAtomicky(cesta, o.bajty);
}

QString otazkaSmazani(const TZaznam &z)
{
    // The time is one number, hours times 100 plus minutes: 905 is shown as 09:05.
    const int cas = z.cas;
    return QCoreApplication::translate("data", "Smazat záznam ze dne %1, čas %2:%3 UT, pozorovatel %4?\r"
                                               "Záznam se uloží do souboru %5, odkud jej lze vrátit sloučením dat.")
        .arg(z.datum.text())
        .arg(cas / 100, 2, 10, QLatin1Char('0'))
        .arg(cas % 100, 2, 10, QLatin1Char('0'))
        .arg(z.pozorovatel.text(), nazevSmazanych());
}

} // namespace data
