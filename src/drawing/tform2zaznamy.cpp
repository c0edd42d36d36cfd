/*
 * Imports records in two steps: a picked file waits in slucovaneZaznamy_ until the user confirms,
 * which appends it to the store, or cancels, which drops it. The facular merge instead runs
 * straight through from picking the file to the offer to save. Each step that fails or is
 * cancelled returns early, and error texts are shown in modal messages.
 */
#include "tform2.h"

#include "prepocet.h"
#include "slucovani.h"

#include "ui/modalni.h"
#include "ui/tform14.h"
#include "ui/vzhled.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>

// The drawing window's work on the records: merging other data files, recomputing the stored
// values, the check for days entered twice. The changes themselves are the store's edits.
namespace drawing {

namespace {

constexpr const char *otazkaUlozitDatax = QT_TRANSLATE_NOOP("drawing::TForm2", "Uložit změny do souboru datax?");

} // namespace

std::optional<QString> TForm2::vyberSoubor(const QString &titulek)
{
    QFileDialog dialog(this, titulek, store_.adresar(), QStringLiteral("Datax(*.dat)"));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (ui::ukazModalne(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// The file is read into a local first, so a failed load keeps the previously picked records, their
// label and the state of the confirm button.
void TForm2::vyberpriClick()
{
    const auto cesta = vyberSoubor(tr("Vybrat soubor pro přidání"));
    if (!cesta)
        return;
    SouborZaznamu s = nactiZaznamy(*cesta, nejvicePridanych);
    if (!s.status) {
        ui::zprava(s.status.zprava);
        return;
    }
    slucovaneZaznamy_ = std::move(s.zaznamy);
    Label6_->setText(QDir::toNativeSeparators(*cesta));
    potvrditpri_->setEnabled(true);
    rozmistiBoxy();
}

// The question about matching days is asked only when some were found; a null list tells
// pripojZaznamy to exclude none. If nothing was inserted, the panel and the loaded records stay
// for another try.
void TForm2::potvrditpriClick()
{
    const Shody shody = najdiShody(store_, slucovaneZaznamy_);
    const bool vyloucit = shody.pocet > 0 && ui::dotaz(otazkaShod(shody.pocet));
    const data::Ulozeni u = pripojZaznamy(store_, slucovaneZaznamy_, vyloucit ? &shody.shodne : nullptr);
    for (const QString &z : u.zpravy)
        ui::zprava(z);
    if (!u.vlozeno)
        return;
    zrusitpriClick();
}

void TForm2::zrusitpriClick()
{
    slucovani_->hide();
    slucovaneZaznamy_.clear();
    slucovaneZaznamy_.shrink_to_fit();
    potvrditpri_->setEnabled(false);
}

void TForm2::slouceniFakuli()
{
    const auto cesta = vyberSoubor(QString());
    if (!cesta)
        return;
    SouborZaznamu s = nactiZaznamy(*cesta, 0);
    if (!s.status) {
        ui::zprava(s.status.zprava);
        return;
    }
    const SlouceniFakuli v = slucFakule(store_, std::move(s.zaznamy));
    for (const QString &z : v.zpravy)
        ui::zprava(z);
    if (!v.provedeno)
        return;
    // The merge is already in the store at this point; declining only skips writing it out.
    if (ui::dotaz(tr(otazkaUlozitDatax)))
        if (const data::Status st = store_.uloz(); !st)
            ui::zprava(st.zprava);
}

void TForm2::prepocet()
{
    const ui::Cekani cekani;
    QProgressDialog prubeh(tr("Přepočet záznamů"), QString(), 0, store_.pocetZaznamu(), this);
    prubeh.setObjectName(QStringLiteral("prubeh"));
    prubeh.setWindowModality(Qt::ApplicationModal);
    prubeh.setMinimumDuration(0);
    // Updates the bar about a hundred times at most steps: 2500 records give a step of 25, fewer
    // than 200 give 1. The last record is reported too, so the bar reaches its end.
    const int krok = std::max(1, store_.pocetZaznamu() / 100);
    // setValue on a modal progress dialog processes events, so the window can repaint in mid-run;
    // the mark must be set before the run and dropped after it.
    potlacitFakule_ = true;
    prepocitejZaznamy(store_, {meritko_, orientaceZV_, orientaceSJ_, 0}, [&](int hotovo, int celkem) {
        if (hotovo % krok == 0 || hotovo == celkem)
            prubeh.setValue(hotovo);
    });
    potlacitFakule_ = false;
    update();
}

void TForm2::shodnaDataKlavesa()
{
    for (const int k : shodnaData(store_))
        ui::zprava(zpravaShodnychDat(store_.zaznam(k)));
}

} // namespace drawing
