/*
 * Builds facular outlines vertex by vertex from clicks on the picture. A right press opens the
 * outline of the field numbered in SpinEdit1_, and left releases extend it while otevrenyObrys_
 * names that field. A vertex enters obrysy_ only after a check against the calibration, so the
 * mouse handlers call in here once that is valid. Deleting a field empties its outline and sets a
 * mark in odstranit_.
 */
#include "tform11.h"

#include "tform11casti.h"

#include "data/cp1250.h"
#include "ui/tform14.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

// The facular outlines of the measurement window: up to six vertices a field, in picture pixels.
namespace measure {

namespace {

constexpr const char *zpravaPrekroceno = QT_TRANSLATE_NOOP("measure::TForm11", "Pozice přesahuje poloměr zákresu, změnit");
constexpr const char *zpravaFakuleNula = QT_TRANSLATE_NOOP("measure::TForm11", "Číslo fakule nula");
constexpr const char *zpravaFakuli40 = QT_TRANSLATE_NOOP("measure::TForm11", "Počet fakulí jen 40 !");

} // namespace

// The target record is taken once, on entry, and smazPoleClick judges stored fields by it.
// Disabling paramskvr_ keeps the group mode from being started meanwhile.
void TForm11::paramClick()
{
    rezim_ = Rezim::Fakule;
    cil_ = cilMereni(stav().store);
    paramskvr_->setEnabled(false);
    vet_->setEnabled(false);
    men_->setEnabled(false);
    cara_->button(1)->setChecked(true);
    box_->show();
    box_->raise();
    rozmisti();
}

void TForm11::zacniObrys(QPointF bod)
{
    const int n = SpinEdit1_->value();
    if (n > poliFakuli)
        return;
    if (n <= 0) {
        ui::zprava(tr(zpravaFakuleNula));
        return;
    }
    if (!vrcholUvnitr(kalibrace_, bod)) {
        ui::zprava(tr(zpravaPrekroceno));
        return;
    }
    // Replaces any earlier outline of the same number, so a second right click starts the field
    // afresh.
    obrysy_[size_t(n - 1)] = {bod};
    otevrenyObrys_ = n;
    tabxy_->clearContents();
    vyplnRadekBodu(1, bod);
    bodyL_->setText(tr("1  č.bodu"));
    plocha_->update();
}

// Needs otevrenyObrys_ of at least 1, which ImageMouseUp checks before the call.
void TForm11::pridejVrchol(QPointF bod)
{
    Obrys &o = obrysy_[size_t(otevrenyObrys_ - 1)];
    if (int(o.size()) >= vrcholuFakule) {
        bodyL_->setText(tr("Max. 6 bodů"));
        return;
    }
    // The right click that opened the outline also ends here.
    if (o.size() == 1 && o.front() == bod)
        return;
    if (!vrcholUvnitr(kalibrace_, bod)) {
        ui::zprava(tr(zpravaPrekroceno));
        return;
    }
    o.push_back(bod);
    vyplnRadekBodu(int(o.size()), bod);
    bodyL_->setText(QString::number(o.size()) + tr("  č.bodu"));
    plocha_->update();
}

// Rows count from 1 here and from 0 in the table. An angle that rounds to 360 shows as 0, and the
// distance loses its fraction: 57.8 mm reads 57.0.
void TForm11::vyplnRadekBodu(int radek, QPointF bod)
{
    const Polarni p = naPolarni(kalibrace_, bod);
    nastavBunku(tabxy_, radek - 1, 0, QString::number(radek));
    nastavBunku(tabxy_, radek - 1, 1, QString::number(data::zaokrouhli(p.uhel) % 360));
    nastavBunku(tabxy_, radek - 1, 2, QString::number(std::trunc(p.mm), 'f', 1));
}

// Removing a stored field is never a side effect of outlining others: the observer names it
// by its number and confirms; it goes at "Konec zadání fakulí" with the outlines.
void TForm11::smazPoleClick()
{
    const int n = SpinEdit1_->value();
    if (n < 1 || n > poliFakuli) {
        ui::zprava(tr(zpravaFakuleNula));
        return;
    }
    const data::RecordStore &s = stav().store;
    const bool ulozene = cil_.index >= 1 && cil_.index <= s.pocetZaznamu() && n <= s.zaznam(cil_.index).pocfakuli;
    if (!ulozene && obrysy_[size_t(n - 1)].empty()) {
        ui::zprava(tr("Fakulové pole %1 záznam nemá.").arg(n));
        return;
    }
    if (!ui::dotaz(tr("Smazat fakulové pole %1 záznamu ze dne %2?\rOdstraní se při „Konec zadání fakulí“.")
                          .arg(n)
                          .arg(data::cp1250::decode(cil_.datum))))
        return;
    obrysy_[size_t(n - 1)] = {};
    odstranit_[size_t(n - 1)] = true;
    // Otherwise the next left click would add a vertex to the field just emptied.
    if (otevrenyObrys_ == n)
        otevrenyObrys_ = 0;
    tabxy_->clearContents();
    plocha_->update();
}

// A new number closes the open outline, so left clicks add nothing until a right click opens one.
void TForm11::SpinEdit1Change(int pole)
{
    otevrenyObrys_ = 0;
    bodyL_->setText(QStringLiteral("0"));
    if (pole > poliFakuli) {
        ui::zprava(tr(zpravaFakuli40));
        SpinEdit1_->setValue(poliFakuli);
    }
}

} // namespace measure
