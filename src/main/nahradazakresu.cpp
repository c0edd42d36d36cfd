/*
 * Fills a white window with one centred label; each call of ukaz replaces the date in the title
 * and the date and observer in the label.
 */
#include "nahradazakresu.h"

#include "data/zaznam.h"

#include <QLabel>
#include <QVBoxLayout>

namespace app {

NahradaZakresu::NahradaZakresu(QWidget *rodic)
    : QWidget(rodic)
    , text_(new QLabel(this))
{
    setObjectName(QStringLiteral("Form2"));
    text_->setAlignment(Qt::AlignCenter);
    // Without this a child widget would not paint the white Window colour set below.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto *l = new QVBoxLayout(this);
    l->addWidget(text_);
}

void NahradaZakresu::ukaz(const data::TZaznam &zaznam)
{
    const QString datum = zaznam.datum.text();
    setWindowTitle(QStringLiteral("Zákres    ") + datum);
    text_->setText(QStringLiteral("Záznam ze dne %1\nPozorovatel: %2").arg(datum, zaznam.pozorovatel.text()));
}

} // namespace app
