/*
 * Computes a month's certificate, draws it on the window or on paper, and writes the month's
 * report or CSV file. The certificate is computed when the base class fills the view, and kresli
 * only draws that result. The report instead looks up the month's records again when the command
 * comes.
 */
#include "pohledsidc.h"

#include "preklad.h"
#include "panelcsv.h"

#include "dotaztextu.h"
#include "strany.h"

#include "ui/tform14.h"
#include "main/stavbehu.h"

#include <QFileInfo>

namespace results {

void PohledSidc::spocti(const KontextPohledu &k)
{
    // The qualifier is needed: the member certifikat() would otherwise hide the free function.
    certifikat_ = results::certifikat(k.stav.store, zaznamy());
}

QString PohledSidc::titulek(Oblast, JazykTitulku jazyk) const
{
    return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    oficiální"), jazyk);
}

void PohledSidc::kresli(QPainter &p, const app::Platno &platno) const
{
    // Whole-number division: a page 4960 wide gives 7, and one narrower than 700 would give 0,
    // which max raises to 1.
    if (platno.tisk)
        kresliCertifikat(p, certifikat_, pristroj(), std::max(1, platno.velikost.width() / 700), 0);
    else if (!pristroj()[5].isEmpty())
        kresliCertifikat(p, certifikat_, pristroj(), 1, 0);
}

void PohledSidc::prikaz(app::Prikaz prikaz, const KontextPohledu &k)
{
    if (prikaz == app::Prikaz::oficCSV) {
        ulozOficialniCsv(k.stav.store, k.stav.start.pristroj, mesic(), k.stav.skala, k.upravPristroj);
        return;
    }
    if (prikaz != app::Prikaz::dosouboru)
        return;
    // Checked before any question or message about writing, so a failed popis stops the report at
    // once.
    if (!k.stavPopisu) {
        ui::zprava(k.stavPopisu.zprava);
        return;
    }
    ui::zprava(zpravaPredZapisem(k.popis, false));
    const ZaznamyMesice z = zaznamyMesice(k.stav.store, mesic());
    if (z.prazdny())
        return;
    const QString pozorovatel = dotazTextu(QCoreApplication::translate("results::TForm9", "Nárev Observatoře"), QCoreApplication::translate("results::TForm9", "Obsrevatoř"),
                                           vychoziPozorovatel);
    const std::vector<SouborZpravy> soubory = souboryZpravy(Zprava::Sidc, k.stav.store, z, k.popis, pozorovatel);
    if (QFileInfo::exists(soubory.front().cesta) && !ui::dotaz(vJazyce(otazkaPrepsat)))
        return;
    // The current record moves only after every file has been written.
    if (zapis(soubory))
        k.vyberZaznam(z.prvni());
}

} // namespace results
