/*
 * Supplies the printer for a print job, from the installed source or the system default, lets the
 * user confirm it in the dialog when asked, and starts a painter on it.
 */
#include "tiskarna.h"

#include "ui/modalni.h"
#include "ui/tform14.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {

namespace {

ZdrojTiskaren &zdroj()
{
    static ZdrojTiskaren z;
    return z;
}

} // namespace

void nastavZdrojTiskaren(ZdrojTiskaren z)
{
    zdroj() = std::move(z);
}

std::unique_ptr<QPrinter> tiskarna(VolbaTiskarny volba, QWidget *rodic)
{
    std::unique_ptr<QPrinter> t = zdroj() ? zdroj()() : std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (volba == VolbaTiskarny::Dialog) {
        QPrintDialog dialog(t.get(), rodic);
        if (ukazModalne(dialog) != QDialog::Accepted)
            return nullptr;
    }
    return t;
}

bool zacniTisk(QPainter &p, QPrinter &tiskarna)
{
    if (p.begin(&tiskarna))
        return true;
    // The text was marked for translation under ui::TForm14, so it is looked up there.
    zprava(TForm14::tr(zpravaTiskNezahajen.toUtf8().constData()));
    return false;
}

} // namespace ui
