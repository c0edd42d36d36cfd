#pragma once

#include "pristroj.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

// The instrument panel Panel1 of the results window: the observatory (or, outside the
// protocol, the certificate's station), the instrument, aperture, focal length and eyepiece.
namespace results {

class PanelPristroje : public QFrame
{
    Q_OBJECT

public:
    PanelPristroje(int skala, QWidget *rodic = nullptr);

    // Fills the fields from the lines for view pohled (the observatory field shows the view's
    // line, or the station of the store's last record when that line is empty), brings the
    // panel to the front and shows it. jenOptika shows only the aperture, focal length and
    // eyepiece.
    void ukaz(const Pristroj &p, int pohled, const QString &stanicePosledniho, bool jenOptika = false);
    PolePristroje pole() const;

Q_SIGNALS:
    // Button1 "OK".
    void potvrzeno(const PolePristroje &pole);

private:
    QLabel *Label1_;
    QLabel *Label2_;
    QLineEdit *Edit1_;
    QLineEdit *Edit2_;
    QLineEdit *Edit3_;
    QLineEdit *Edit4_;
    QLineEdit *Edit5_;
};

} // namespace results
