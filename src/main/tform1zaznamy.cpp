#include "tform1.h"

#include "data/atomicfile.h"
#include "data/pozorovatele.h"
#include "data/smazane.h"
#include "main/exporty.h"
#include "main/importsilso.h"
#include "main/importsrs.h"
#include "ui/modalni.h"
#include "ui/tform14.h"
#include "ui/vzhled.h"

#include <QFileDialog>

// The main window's handlers that change or write the records as a whole: removal, undo,
// imports, exports and saving.
namespace app {

namespace {

// The files chosen in the program's own open dialog (the modal seam answers it in tests);
// empty when cancelled.
QStringList vyberSoubory(QWidget *rodic, const QString &titulek, const QString &adresar, const QString &filtr,
                         const QString &nazev)
{
    QFileDialog dialog(rodic, titulek, adresar, filtr);
    dialog.setObjectName(nazev);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    return ui::ukazModalne(dialog) == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

} // namespace

// The current record goes after a question that names it; datax-smazane.dat keeps it.
void TForm1::smazatClick()
{
    const int k = store_.aktualni;
    if (k < 1 || k > store_.pocetZaznamu() || store_.jenZastupny()) {
        ui::zprava(tr("Není vybrán žádný uložený záznam ke smazání."));
        return;
    }
    if (!ui::dotaz(data::otazkaSmazani(store_.zaznam(k))))
        return;
    const data::Ulozeni u = store_.smaz(k, data::Ukladani::Hned);
    for (const QString &z : u.zpravy)
        ui::zprava(z);
}

// One level back: the data as they were before the last entry, correction, measurement or
// removal of this run.
void TForm1::zpetClick()
{
    for (const QString &z : store_.vratZpet().zpravy)
        ui::zprava(z);
}

void TForm1::importSrsClick()
{
    const QStringList soubory = vyberSoubory(this, tr("Import NOAA SRS"), store_.adresar(),
                                             tr("NOAA SRS (*SRS.txt *.txt);;Všechny soubory (*)"),
                                             QStringLiteral("OpenDialogSrs"));
    if (soubory.isEmpty())
        return;
    const Import i = [&] {
        const ui::Cekani cekani;
        return importujSrs(store_, soubory, {.jazyk = data::jazykZprav()});
    }();
    if (i.pocet(StavDne::Ulozen) + i.pocet(StavDne::Nahrazen) > 0)
        start_.pozorovatele = data::seznamPozorovatelu(store_);
    ui::zprava(zpravaImportu(i));
}

// The data centre's daily series into SIDC; the reference is read again at once, so that the
// graphs and the coefficient k opened from now on compare with it.
void TForm1::importSilsoClick()
{
    const QStringList soubory = vyberSoubory(
        this, tr("Import SILSO"), store_.adresar(),
        tr("SILSO SN_d_tot_V2.0, SN_d_hem_V2.0 (*.csv *.txt);;Všechny soubory (*)"), QStringLiteral("OpenDialogSilso"));
    if (soubory.isEmpty())
        return;
    const ImportSilso i = [&] {
        const ui::Cekani cekani;
        ImportSilso vysledek = importujSilso(store_.adresar(), soubory, data::jazykZprav());
        if (!vysledek.roky.empty())
            start_.sidc = nactiSidc(store_.adresar(), prostredi_.dnes.year(), prvniRokZaznamu(store_));
        return vysledek;
    }();
    ui::zprava(zpravaImportuSilso(i));
}

void TForm1::exportClick(QString (*zprava)(const QString &), data::Status (*uloz)(const data::RecordStore &))
{
    ui::zprava(zprava(store_.adresar()));
    const data::Status s = [&] {
        const ui::Cekani cekani;
        return uloz(store_);
    }();
    if (!s)
        ui::zprava(s.zprava);
}

void TForm1::ulozitdatClick()
{
    if (const data::Status s = store_.uloz(); !s)
        ui::zprava(s.zprava);
}

} // namespace app
