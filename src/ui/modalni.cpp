#include "modalni.h"

#include <QDialog>

namespace ui {

namespace {
Odpovidac odpovidac_;
RamecZprav ramec_;
} // namespace

void nastavOdpovidace(Odpovidac odpovidac)
{
    odpovidac_ = std::move(odpovidac);
}

int ukazModalne(QDialog &dialog)
{
    if (!odpovidac_)
        return dialog.exec();
    // A copy: the answerer may show further dialogs from inside this one.
    const Odpovidac odpovidac = odpovidac_;
    dialog.setResult(QDialog::Rejected);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    odpovidac(dialog);
    if (dialog.isVisible())
        dialog.done(QDialog::Rejected);
    return dialog.result();
}

void nastavRamecZprav(RamecZprav ramec)
{
    ramec_ = ramec;
}

const RamecZprav &ramecZprav()
{
    return ramec_;
}

} // namespace ui
