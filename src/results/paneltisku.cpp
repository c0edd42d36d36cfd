/*
 * Offers three print ranges as radio buttons and reports the choice by a signal when "Tisk" is
 * clicked. The ids in the button group carry the choice: the constructor assigns them, volba turns
 * the checked one into a range and zavri clears it. The panel starts hidden, and "Tisk" leaves it
 * open; of its own buttons only "Storno" closes it.
 */
#include "paneltisku.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace results {

PanelTisku::PanelTisku(int skala, QWidget *rodic)
    : QGroupBox(tr("Tiskový panel"), rodic)
    , label6_(new QLabel(this))
    , radioGroup1_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("GroupBox1"));
    setAutoFillBackground(true);
    label6_->setObjectName(QStringLiteral("Label6"));
    auto *volby = new QGroupBox(tr("Výběr typu tisku"), this);
    volby->setObjectName(QStringLiteral("RadioGroup1"));
    auto *sloupec = new QVBoxLayout(volby);
    const QStringList texty {tr("Všechny hodnoty"), tr("Vše od kurzoru"),
                             tr("1 strana od kurzoru")};
    // The index becomes the button's id and later the numeric value of app::RozsahTisku, so the
    // texts must stay in the order of that enum.
    for (int i = 0; i < texty.size(); ++i) {
        auto *r = new QRadioButton(texty[i], volby);
        sloupec->addWidget(r);
        radioGroup1_->addButton(r, i);
    }
    auto *tisk = new QPushButton(tr("Tisk"), this);
    tisk->setObjectName(QStringLiteral("Button2"));
    auto *storno = new QPushButton(tr("Storno"), this);
    storno->setObjectName(QStringLiteral("Button3"));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(tisk);
    tlacitka->addWidget(storno);
    auto *l = new QVBoxLayout(this);
    l->addWidget(label6_);
    l->addWidget(volby);
    l->addLayout(tlacitka);
    setMinimumWidth(300 * skala / 100);
    // this-> is needed because the local button pointer tisk hides the signal of the same name.
    connect(tisk, &QPushButton::clicked, this, [this] { Q_EMIT this->tisk(volba()); });
    connect(storno, &QPushButton::clicked, this, &PanelTisku::zavri);
    hide();
}

void PanelTisku::nastavPopis(const QString &text)
{
    label6_->setText(text);
}

std::optional<app::RozsahTisku> PanelTisku::volba() const
{
    // checkedId gives -1 while no button is down, which becomes an empty optional rather than a
    // range.
    const int id = radioGroup1_->checkedId();
    return id < 0 ? std::nullopt : std::optional<app::RozsahTisku>(app::RozsahTisku(id));
}

void PanelTisku::zavri()
{
    hide();
    // An exclusive group keeps one button down; it lets go only while not exclusive.
    radioGroup1_->setExclusive(false);
    for (QAbstractButton *b : radioGroup1_->buttons())
        b->setChecked(false);
    radioGroup1_->setExclusive(true);
}

} // namespace results
