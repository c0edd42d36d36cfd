#pragma once

#include <QWidget>

class QLabel;

namespace data { struct TZaznam; }

namespace app {

// Holds the drawing window's place until the drawing window itself is built: it names the
// current record.
class NahradaZakresu : public QWidget
{
    Q_OBJECT

public:
    explicit NahradaZakresu(QWidget *rodic = nullptr);

    void ukaz(const data::TZaznam &zaznam);

private:
    QLabel *text_;
};

} // namespace app
