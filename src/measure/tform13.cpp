/*
 * Shows an image handed to it: ukaz() stores the image and the cross-hair flag, and the repaint it
 * requests draws both.
 */
#include "tform13.h"

#include <QPainter>

namespace measure {

TForm13::TForm13(QWidget *rodic)
    : QWidget(rodic, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(tr("Lupa"));
    setFixedSize(420, 420);
    // A white image stands in until the first ukaz(), so an earlier paint has something to draw.
    lupaObraz_ = QImage(400, 400, QImage::Format_RGB888);
    lupaObraz_.fill(Qt::white);
}

void TForm13::ukaz(const QImage &lupaObraz, bool kriz)
{
    lupaObraz_ = lupaObraz;
    kriz_ = kriz;
    update();
}

void TForm13::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(5, 5, lupaObraz_);
    if (kriz_) {
        p.fillRect(QRect(0, 195, 420, 10), Qt::red);
        p.fillRect(QRect(195, 0, 10, 420), Qt::red);
    }
}

} // namespace measure
