/*
 * Computes the coefficient table for the whole store, prints it page by page and saves it as CSV.
 * sestav keeps the full result in k_ and returns the table; printing and export work from that
 * table without computing again.
 */
#include "pohledkoeficient.h"

#include "csv.h"
#include "tabulkak.h"
#include "tiskkoeficientu.h"
#include "ulozeni.h"

#include "ui/tform14.h"
#include "main/stavbehu.h"

namespace results {

std::optional<Tabulka> PohledKoeficient::sestav(const KontextPohledu &k)
{
    k_ = app::spocitejK(zaznamyStore(k.stav.store), k.stav.start.sidc);
    if (!k_.reference || k_.mesice.empty()) {
        // Without a reference the reason gets a hint to import one; with a reference but no months
        // the reason stands alone. k_ keeps the failed result either way.
        ui::zprava(k_.reference ? k_.duvod : k_.duvod + QCoreApplication::translate("results::TForm9", " Načtěte ji položkou „Import SILSO…“."));
        return std::nullopt;
    }
    return tabulkaK(k_);
}

int PohledKoeficient::pocetStran(QSize strana) const
{
    return rozvrhTiskuK(tabulka(), strana).stran;
}

void PohledKoeficient::kresli(QPainter &p, const app::Platno &platno) const
{
    // simplified() closes up the runs of spaces that the window caption contains.
    if (platno.tisk)
        kresliStranuK(p, zobrazena(), titulek(Oblast::Celkova, JazykTitulku::Okna).simplified(), platno.velikost, platno.strana);
    else
        PohledTabulky::kresli(p, platno);
}

void PohledKoeficient::prikaz(app::Prikaz prikaz, const KontextPohledu &k)
{
    if (prikaz != app::Prikaz::doCSV)
        return;
    const QString cesta = k.stav.store.adresar() + u'/' + slozkaCsv + u'/' + souborK;
    if (const data::Status st = ulozSoubor(cesta, csvTabulky(tabulka(), sloupcuK)); !st)
        ui::zprava(st.zprava);
    else
        ui::zprava(QCoreApplication::translate("results::TForm9", "Data se uložila do souboru  ") + slozkaCsv + u'/' + souborK);
}

} // namespace results
