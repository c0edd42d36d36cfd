#include "zapismereni.h"

#include "astro/efemeridy.h"
#include "astro/indexy.h"

#include <QCoreApplication>

#include <functional>

namespace measure {

namespace {

QString datumText(const QByteArray &d)
{
    return d.trimmed().isEmpty() ? QStringLiteral("(bez data)") : data::cp1250::decode(d);
}

// Checks the target, lets zmen build the new record in a copy, stores it and saves (the store
// raises the notice).
Zapis zapis(data::RecordStore &store, const Cil &cil, const std::function<std::optional<QString>(data::TZaznam &)> &zmen)
{
    Zapis z;
    if (const auto zprava = zmenenyCil(store, cil)) {
        z.zpravy << *zprava;
        return z;
    }
    data::TZaznam kopie = store.zaznam(cil.index);
    if (const auto chyba = zmen(kopie)) {
        z.zpravy << *chyba;
        return z;
    }
    // The target is the current record (checked above): stored as an edit of it, so that a
    // first start's placeholder becomes a record that is saved.
    const data::Ulozeni u = store.nahradZaznam(cil.index, kopie, data::Ukladani::Hned);
    z.zapsano = u.vlozeno;
    z.zpravy << u.zpravy;
    return z;
}

} // namespace

Cil cilMereni(const data::RecordStore &store)
{
    Cil c;
    c.index = store.aktualni;
    if (c.index >= 1 && c.index <= store.pocetZaznamu())
        c.datum = store.zaznam(c.index).datum.bytes().toByteArray();
    return c;
}

std::optional<QString> zmenenyCil(const data::RecordStore &store, const Cil &cil)
{
    const Cil ted = cilMereni(store);
    if (cil.index >= 1 && ted.index == cil.index && ted.datum == cil.datum)
        return std::nullopt;
    return QCoreApplication::translate("measure::TForm11", "Měření patří k záznamu ze dne %1, vybraný záznam je ze dne %2. "
                          "Nic se nezapsalo; vyberte záznam ze dne %1 a zadejte měření znovu.")
        .arg(datumText(cil.datum), datumText(ted.datum));
}

Zapis zapisFakule(data::RecordStore &store, const Cil &cil, const Fakule &fakule)
{
    return zapis(store, cil, [&](data::TZaznam &z) -> std::optional<QString> {
        prenesFakule(fakule, z);
        return std::nullopt;
    });
}

Zapis zapisSkupiny(data::RecordStore &store, const Cil &cil, const TabulkaSkupin &tabulka)
{
    return zapis(store, cil, [&](data::TZaznam &z) -> std::optional<QString> {
        const auto e = astro::efemeridyZaznamu(z);
        if (!e)
            return QCoreApplication::translate("measure::TForm11", "Datum záznamu „%1“ nelze přečíst: skupiny se nezapíší.").arg(z.datum.text());
        zapisDoZaznamu(tabulka, z);
        z.souhrn = data::souhrnSHlavickou(astro::vypoctiIndexy(z, *e), z);
        return std::nullopt;
    });
}

} // namespace measure
