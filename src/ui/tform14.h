#pragma once

#include "data/status.h"
#include "ui/rozvrhzpravy.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// The message window: a message with "OK", a prompt for one value, or a yes / no question.
class TForm14 : public QDialog
{
    Q_OBJECT

public:
    // nejvetsiSirka: the widest the window may be, in pixels; 0 for no limit.
    TForm14(RezimZpravy rezim, const QString &zpravaText, const QString &zpravaHodnota, int skala,
            int nejvetsiSirka, QWidget *rodic = nullptr);

    const QString &zpravaText() const { return zpravaText_; }
    QString zpravaHodnota() const { return zpravaHodnota_; }
    // True after "OK" in a question.
    bool potvrzeno() const { return zpravaVysledek_ == 255; }

private:
    void okClick();

    RezimZpravy rezim_;
    QString zpravaText_;
    QString zpravaHodnota_;
    int zpravaVysledek_;
    QLabel *text_;
    QLineEdit *pole_;
    QPushButton *ok_;
    QPushButton *ne_;
};

// A message with "OK".
void zprava(const QString &text);
// A question; true when answered "OK", false on "Ne" and when the window is closed.
bool dotaz(const QString &text);
// A prompt for one value: the edited text after "OK" or Enter, the default when closed.
QString zadani(const QString &text, const QString &vychozi);
// After saving pictures or files: where they went, relative to the program directory adresar,
// or what went wrong (after the ones saved).
void ohlasUlozeni(const QStringList &soubory, const data::Status &s, const QString &adresar);
inline void ohlasUlozeni(const data::Status &s, const QString &adresar)
{
    ohlasUlozeni(s && !s.zapsano.isEmpty() ? QStringList {s.zapsano} : QStringList {}, s, adresar);
}

} // namespace ui
