/*
 * Asks for the coordinate method and the drawing radius, and hands both back as one value. The
 * radio button's id carries the choice from the group to the confirmation, which checks the method
 * first and the radius second and closes the dialog only when both pass. A refused confirmation
 * shows a message and leaves the dialog open.
 */
#include "tform15.h"

#include "ui/modalni.h"
#include "entry/polomer.h"
#include "ui/tform14.h"
#include "ui/skala.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace entry {

// The customised window flags ask for a title but no close button, which fits the empty reject().
TForm15::TForm15(int skala, QWidget *rodic)
    : QDialog(rodic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , RadioGroup1_(new QButtonGroup(this))
    , popisPolomeru_(new QLabel(tr("Poloměr zákresu"), this))
    , Edit1_(new QLineEdit(QStringLiteral("125"), this))
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(tr("Zadání souřadnic"));
    QFont f = font();
    f.setPointSize(ui::skaluj(10, skala));
    setFont(f);

    auto *skupina = new QGroupBox(tr("Zadej souřadnice skupin"), this);
    skupina->setObjectName(QStringLiteral("RadioGroup1"));
    auto *polozky = new QVBoxLayout(skupina);
    const QString popisy[] = {tr("Metoda projekcí  - polární souřadnice"),
                              tr("Metoda vizuálně - heliografické souřadnice")};
    // The index becomes the button's id, and the handlers rely on it: 0 is polar, 1 is
    // heliographic. No button is checked here, so the user has to choose.
    for (int i = 0; i < 2; ++i) {
        auto *volba = new QRadioButton(popisy[i], skupina);
        volba->setObjectName(i == 0 ? QStringLiteral("polarni") : QStringLiteral("heliograficke"));
        RadioGroup1_->addButton(volba, i);
        polozky->addWidget(volba);
    }
    Edit1_->setObjectName(QStringLiteral("Edit1"));
    popisPolomeru_->setBuddy(Edit1_);
    // The radius stays hidden until the polar method is clicked, since it is asked for with that
    // method only.
    popisPolomeru_->hide();
    Edit1_->hide();

    auto *potvrdit = new QPushButton(tr("Potvrdit"), this);
    potvrdit->setObjectName(QStringLiteral("Potvrdit"));
    potvrdit->setDefault(true);
    auto *napoveda = new QPushButton(QStringLiteral("?"), this);
    napoveda->setObjectName(QStringLiteral("napoveda"));

    auto *polomer = new QHBoxLayout;
    polomer->addWidget(popisPolomeru_);
    polomer->addWidget(Edit1_);
    polomer->addStretch();
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(napoveda);
    tlacitka->addStretch();
    tlacitka->addWidget(potvrdit);
    auto *vse = new QVBoxLayout(this);
    vse->setContentsMargins(ui::skaluj(12, skala), ui::skaluj(12, skala), ui::skaluj(12, skala),
                            ui::skaluj(12, skala));
    vse->addWidget(skupina);
    vse->addLayout(polomer);
    vse->addLayout(tlacitka);
    setFixedWidth(ui::skaluj(420, skala));

    connect(RadioGroup1_, &QButtonGroup::idClicked, this, &TForm15::RadioGroup1Click);
    connect(potvrdit, &QPushButton::clicked, this, &TForm15::PotvrditClick);
    // The text is stored as a marked Czech source, so tr() needs it back as UTF-8 bytes to find
    // the translation.
    connect(napoveda, &QPushButton::clicked, this, [] { ui::zprava(tr(napovedaMetody.toUtf8().constData())); });
}

void TForm15::RadioGroup1Click(int index)
{
    const bool polarni = index == 0;
    popisPolomeru_->setVisible(polarni);
    Edit1_->setVisible(polarni);
}

void TForm15::PotvrditClick()
{
    const int index = RadioGroup1_->checkedId();
    // checkedId() is -1 while no button is checked.
    if (index < 0) {
        ui::zprava(tr(zpravaBezMetody.toUtf8().constData()));
        return;
    }
    const std::optional<double> R = ctiPolomer(Edit1_->text());
    if (!R) {
        ui::zprava(tr(chybaPolomeru.toUtf8().constData()));
        return;
    }
    // Written only after both checks, so a refused confirmation leaves the previous value in
    // place.
    metoda_ = {true, index == 1, *R};
    accept();
}

data::Metoda vyberMetody()
{
    const ui::RamecZprav &r = ui::ramecZprav();
    TForm15 okno(r.skala, r.hlavniOkno);
    ui::ukazModalne(okno);
    // The method is returned by value, because the dialog holding it ends with this function.
    return okno.metoda();
}

} // namespace entry
