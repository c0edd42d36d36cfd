/*
 * Fills one sunspot group at a time in row 1 of the grid and keeps the results in tabulka_.
 * Choosing a number loads that group into the cells; the selected column then decides whether a
 * click on the picture gives a position or the area window may be opened. Only zapskvrnuClick
 * carries the cells back into tabulka_, so cells not yet written are lost when a group is shown
 * again. Positions depend on the calibration, and the grid stays hidden without it.
 */
#include "tform11.h"

#include "tform11casti.h"

#include "tform12.h"

#include "entry/formular.h"
#include "ui/modalni.h"
#include "ui/tform14.h"
#include "ui/vzhled.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

// The sunspot groups of the measurement window: a group's row of the grid filled by clicks on the
// picture and by the area window.
namespace measure {

namespace {

constexpr const char *zpravaMimoDisk = QT_TRANSLATE_NOOP("measure::TForm11", "Vzdálenost skvrny přesahuje poloměr zákresu, změnit");
constexpr const char *zpravaSkupin40 = QT_TRANSLATE_NOOP("measure::TForm11", "Maximální počet skupin je 40 !");
constexpr const char *zpravaTyp = QT_TRANSLATE_NOOP("measure::TForm11", "Špatně zadaný typ skupiny!");

// Position columns of the grid by the spot they belong to (jaka 0, 1, 2), and its area column.
struct Poloha {
    int uhel, vzd, plocha;
};
// Column 11 is thus the distance of spot 1, and column 12 its area. Columns outside the table give
// -1 from both lookups below.
constexpr std::array<Poloha, 3> polohy = {{{4, 5, 6}, {10, 11, 12}, {13, 14, 15}}};

int polohaSloupce(int sloupec)
{
    for (int i = 0; i < 3; ++i)
        if (sloupec == polohy[size_t(i)].uhel || sloupec == polohy[size_t(i)].vzd)
            return i;
    return -1;
}

int polohaPlochy(int sloupec)
{
    for (int i = 0; i < 3; ++i)
        if (sloupec == polohy[size_t(i)].plocha)
            return i;
    return -1;
}

} // namespace

void TForm11::paramskvrClick()
{
    rezim_ = Rezim::Skupiny;
    cil_ = cilMereni(stav().store);
    // An index below 1 means there is no stored record to load, so the table starts empty.
    tabulka_ = cil_.index >= 1 ? nactiSkupiny(stav().store.zaznam(cil_.index)) : TabulkaSkupin {};
    param_->setEnabled(false);
    vet_->setEnabled(false);
    men_->setEnabled(false);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            nastavBunku(tabskvrn_, r, c, QString());
    zapskvrnu_->setText(tr("Zapiš skupinu"));
    SpinEdit2_->setValue(0);
    // Called directly because setValue(0) signals nothing when the box already holds 0.
    SpinEdit2Change(0);
    boxsk_->show();
    boxsk_->raise();
    rozmisti();
    plocha_->update();
}

void TForm11::SpinEdit2Change(int k)
{
    if (k > skupinTabulky) {
        ui::zprava(tr(zpravaSkupin40));
        SpinEdit2_->setValue(skupinTabulky);
        return;
    }
    zapskvrnu_->setText(tr("Zapiš skupinu"));
    // Zero means no group chosen: the grid is hidden and only ending the mode remains possible.
    if (k <= 0) {
        merplochy_->setEnabled(false);
        zapskvrnu_->setEnabled(false);
        konskvr_->setEnabled(true);
        jinak_->hide();
        return;
    }
    zapskvrnu_->setEnabled(true);
    konskvr_->setEnabled(true);
    ukazSkupinu();
}

void TForm11::ukazSkupinu()
{
    const int k = SpinEdit2_->value();
    if (k <= 0 || k > skupinTabulky || rezim_ != Rezim::Skupiny)
        return;
    const QStringList bunky = bunkySkupiny(tabulka_[size_t(k - 1)], stav().store.polomerR);
    // Filling the cells and moving the cursor must not set off the grid's own handlers;
    // jinakClick(1) is called once by hand instead. It comes after setVisible because it reads the
    // grid's visibility.
    const QSignalBlocker b(jinak_);
    nastavBunku(jinak_, 1, 0, QString::number(k), true);
    for (int c = 1; c <= sloupcuMrizky; ++c)
        nastavBunku(jinak_, 1, c, bunky[c - 1]);
    jinak_->setCurrentCell(1, 1);
    jinak_->setVisible(kalibrace_.platna());
    jinakClick(1);
    jinak_->raise();
    plocha_->update();
}

// Gives -1 outside the data row, which the column lookups also turn into -1.
int TForm11::aktualniSloupec() const
{
    return jinak_->currentRow() == 1 ? jinak_->currentColumn() : -1;
}

// Grid column c lands at list index c - 1, the same shift ukazSkupinu uses when filling the row.
QStringList TForm11::bunkyMrizky() const
{
    QStringList b;
    for (int c = 1; c <= sloupcuMrizky; ++c)
        b << textBunky(jinak_, 1, c);
    return b;
}

void TForm11::resetPanel1()
{
    Panel1_->setAutoFillBackground(false);
    Panel1_->setPalette(QPalette());
}

// Adapts the controls to the selected column: a position column switches jaka_ to its spot, an
// area column enables the area button and turns Panel1_ red.
void TForm11::jinakClick(int sloupec)
{
    const int poloha = polohaSloupce(sloupec);
    const int plocha = polohaPlochy(sloupec);
    napovedaL_->setText(tr("Souřadnice se zadají kliknutím na zákres"));
    napovedaL_->setVisible(poloha >= 0 && jinak_->isVisible());
    if (poloha >= 0)
        jaka_->setCurrentIndex(poloha);
    Label13_->setVisible(plocha >= 0 && jinak_->isVisible());
    merplochy_->setEnabled(plocha >= 0);
    if (plocha >= 0)
        ui::obarvi(Panel1_, QPalette::Window, Qt::red);
    else
        resetPanel1();
    const QString typ = textBunky(jinak_, 1, 1).trimmed();
    // The type in column 1 is checked once the observer moves to a later column. An accepted type
    // is replaced by its corrected form; a rejected one is reported and stays in the cell.
    if (sloupec > 1 && !typ.isEmpty()) {
        if (const auto t = entry::opravTyp(typ)) {
            const QSignalBlocker b(jinak_);
            jinak_->item(1, 1)->setText(*t);
        } else {
            ui::zprava(tr(zpravaTyp));
        }
    }
}

void TForm11::bodSkupiny(QPointF bod)
{
    const Polarni p = naPolarni(kalibrace_, bod);
    const int sloupec = aktualniSloupec();
    const int poloha = polohaSloupce(sloupec);
    // A point off the disk is refused only when it would enter the grid; with another column
    // selected it is just read out in tabskvrn_.
    if (p.r > kalibrace_.Rp && poloha >= 0) {
        ui::zprava(tr(zpravaMimoDisk));
        return;
    }
    posledniBod_ = bod;
    // With column 10 selected, jaka_ is normally 1, so the readings go to row 2 here and to grid
    // columns 10 and 11 below.
    const int radek = jaka_->currentIndex() + 1;
    nastavBunku(tabskvrn_, radek, 1, textUhlu(p.uhel));
    nastavBunku(tabskvrn_, radek, 2, textVzdalenosti(p.mm));
    if (poloha >= 0) {
        const QSignalBlocker b(jinak_);
        nastavBunku(jinak_, 1, polohy[size_t(poloha)].uhel, textUhlu(p.uhel));
        nastavBunku(jinak_, 1, polohy[size_t(poloha)].vzd, textVzdalenosti(p.mm));
    }
}

void TForm11::merplochyClick()
{
    const int poloha = polohaPlochy(aktualniSloupec());
    const auto cislo = [this](int c) {
        bool ok = false;
        // A decimal comma is accepted: 45,5 reads as 45.5. Empty or non-numeric text gives no
        // value.
        const double v = textBunky(jinak_, 1, c).trimmed().replace(u',', u'.').toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    };
    std::optional<double> uhel, vzd;
    if (poloha >= 0) {
        uhel = cislo(polohy[size_t(poloha)].uhel);
        vzd = cislo(polohy[size_t(poloha)].vzd);
    }
    // For the first spot angle 0 with distance 0 is a real position, the disk's centre; for the
    // other two it counts as not filled in.
    const bool mamPolohu = uhel && vzd && (poloha == 0 || *uhel > 0 || *vzd > 0) && *vzd <= polomerStupnice;
    if (!mamPolohu || !kalibrace_.platna()) {
        Panel2_->show();
        Panel2_->raise();
        return;
    }
    GroupBox1_->hide();
    zapskvrnu_->setEnabled(false);
    merplochy_->setText(tr("Ulož měření plochy"));
    // Computed from the cells, not from the last click, so a position typed or corrected by hand
    // is the one measured.
    posledniBod_ = zPolarni(kalibrace_, *uhel, *vzd);
    TForm12 okno(upraveny_, posledniBod_, kalibrace_.Rp, this);
    // Blocks until the area window closes. Without an area the cells stay as they were.
    ui::ukazModalne(okno);
    // Whichever way the area window closed, the measurement ends the same way.
    if (const auto plocha = okno.plocha()) {
        const QSignalBlocker b(jinak_);
        nastavBunku(jinak_, 1, polohy[size_t(poloha)].plocha, QString::number(*plocha, 'f', 1));
        nastavBunku(tabskvrn_, poloha + 1, 3, QString::number(*plocha, 'f', 1));
        merplochy_->setEnabled(false);
        resetPanel1();
    }
    merplochy_->setText(tr("Měřeni plochy skupiny"));
    zapskvrnu_->setEnabled(true);
    GroupBox1_->show();
}

void TForm11::zapskvrnuClick()
{
    const int k = SpinEdit2_->value();
    if (k <= 0 || k > skupinTabulky)
        return;
    const auto v = ctiBunky(bunkyMrizky(), tabulka_[size_t(k - 1)], stav().store.polomerR);
    // On a bad cell tabulka_ is left unchanged and the cursor goes to the column at fault.
    if (const auto *chyba = std::get_if<ChybaBunky>(&v)) {
        ui::zprava(chyba->zprava);
        jinak_->setCurrentCell(1, chyba->sloupec);
        return;
    }
    tabulka_[size_t(k - 1)] = std::get<data::TSkupina>(v);
    // Shows the group as it was stored. The button text is set afterwards and lasts until
    // SpinEdit2Change or paramskvrClick restores it.
    ukazSkupinu();
    zapskvrnu_->setText(tr("Zapsano"));
    merplochy_->setEnabled(false);
    resetPanel1();
}

} // namespace measure
