/*
 * Lays out five text fields with labels and an OK button, fills them from the instrument lines and
 * hands the typed text back. ukaz copies the lines in and shows the panel; pole reads the fields
 * as they stand, so the widgets are the only store of the values. A click on OK emits potvrzeno
 * only when znakyUlozitelne accepts the texts, and the panel does not hide itself afterwards.
 */
#include "panelpristroje.h"

#include "kontrolaznaku.h"

#include "ui/skala.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace results {

namespace {

QLineEdit *novePole(const char *nazev, int sirka, QWidget *rodic)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(nazev));
    e->setMinimumWidth(sirka);
    return e;
}

QLabel *popisek(const char *nazev, const QString &text, QWidget *rodic)
{
    auto *l = new QLabel(text, rodic);
    l->setObjectName(QString::fromLatin1(nazev));
    return l;
}

} // namespace

PanelPristroje::PanelPristroje(int skala, QWidget *rodic)
    : QFrame(rodic)
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    const auto s = [skala](int n) { return ui::skaluj(n, skala); };
    Label1_ = popisek("Label1", tr("Observatoř"), this);
    Label2_ = popisek("Label2", tr("Přístroj"), this);
    Edit1_ = novePole("Edit1", s(250), this);
    Edit2_ = novePole("Edit2", s(250), this);
    Edit3_ = novePole("Edit3", s(60), this);
    Edit5_ = novePole("Edit5", s(60), this);
    // Edit5 is created ahead of Edit4 because Qt's default tab order follows creation: the focus
    // goes from Edit3 to Edit5 beside it, then down to Edit4.
    Edit4_ = novePole("Edit4", s(60), this);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));

    auto *l = new QGridLayout(this);
    l->addWidget(Label1_, 0, 0);
    l->addWidget(Edit1_, 0, 1, 1, 2);
    l->addWidget(Label2_, 1, 0);
    l->addWidget(Edit2_, 1, 1, 1, 2);
    l->addWidget(popisek("Label3", tr("Průměr/ohnisko"), this), 2, 0);
    l->addWidget(Edit3_, 2, 1);
    l->addWidget(Edit5_, 2, 2);
    l->addWidget(popisek("Label4", tr("Okulár mm"), this), 3, 0);
    l->addWidget(Edit4_, 3, 1);
    l->addWidget(ok, 4, 2);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (znakyUlozitelne({{Edit1_, Edit1_->text(), Label1_->text()},
                             {Edit2_, Edit2_->text(), Label2_->text()},
                             {Edit3_, Edit3_->text(), tr("Průměr")},
                             {Edit5_, Edit5_->text(), tr("Ohnisko")},
                             {Edit4_, Edit4_->text(), tr("Okulár mm")}}))
            Q_EMIT potvrzeno(pole());
    });
    hide();
}

void PanelPristroje::ukaz(const Pristroj &p, int pohled, const QString &stanicePosledniho, bool jenOptika)
{
    Edit1_->setText(poleObservatore(p, pohled, stanicePosledniho));
    Edit2_->setText(p[1]);
    Edit3_->setText(p[2]);
    // The numbers of the fields follow the lines, not the screen: p[3] is the eyepiece in the row
    // below, p[4] the focal length beside the aperture.
    Edit4_->setText(p[3]);
    Edit5_->setText(p[4]);
    // Hidden fields keep their text, so pole and the check on OK still cover the observatory and
    // the instrument. Visibility is set both ways, which undoes an earlier call with jenOptika.
    for (QWidget *w : std::initializer_list<QWidget *> {Label1_, Label2_, Edit1_, Edit2_})
        w->setVisible(!jenOptika);
    // Must follow the visibility changes, as the layout leaves hidden widgets out of the size.
    adjustSize();
    raise();
    show();
}

PolePristroje PanelPristroje::pole() const
{
    return {Edit1_->text(), Edit2_->text(), Edit3_->text(), Edit4_->text(), Edit5_->text()};
}

} // namespace results
