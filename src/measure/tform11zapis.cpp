#include "tform11.h"

#include "tform11casti.h"

#include "ui/tform14.h"

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

// Storing what the measurement window measured into the record it measures for.
namespace measure {

namespace {

constexpr const char *zpravaBezObrysu = QT_TRANSLATE_NOOP("measure::TForm11", "Není obkreslena ani smazána žádná fakule: záznam zůstává, jak byl.");

} // namespace

void TForm11::konecClick()
{
    const auto f = zabalFakule(kalibrace_, obrysy_, odstranit_);
    if (!f) {
        ui::zprava(tr(zpravaBezObrysu));
    } else {
        const Zapis z = zapisFakule(stav().store, cil_, *f);
        ohlas(z);
        // Nothing written: the outlines stay for the right record.
        if (!z.zapsano)
            return;
        obrysy_ = {};
        odstranit_ = {};
    }
    otevrenyObrys_ = 0;
    SpinEdit1_->setValue(1);
    tabxy_->clearContents();
    box_->hide();
    ukonciRezim();
}

void TForm11::konskvrClick()
{
    const Zapis z = zapisSkupiny(stav().store, cil_, tabulka_);
    ohlas(z);
    if (!z.zapsano)
        return;
    jinak_->hide();
    napovedaL_->hide();
    Label13_->hide();
    boxsk_->hide();
    ukonciRezim();
}

void TForm11::ohlas(const Zapis &z)
{
    for (const QString &zprava : z.zpravy)
        ui::zprava(zprava);
}

} // namespace measure
