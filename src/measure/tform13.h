#pragma once

#include <QImage>
#include <QWidget>

namespace measure {

// The magnifier: the neighbourhood of the pointer over the drawing, enlarged, with a red
// cross-hair while the centre and north are marked. It stays above the measurement window,
// which owns it.
class TForm13 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm13(QWidget *rodic);

    void ukaz(const QImage &lupaObraz, bool kriz);
    bool kriz() const { return kriz_; }

protected:
    void paintEvent(QPaintEvent *udalost) override;

private:
    QImage lupaObraz_;
    bool kriz_ = true;
};

} // namespace measure
