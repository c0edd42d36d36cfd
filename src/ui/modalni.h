#pragma once

#include <functional>

class QDialog;
class QWidget;

// Every modal dialog of the program is shown through here, so that tests can answer it.
namespace ui {

// Answers a dialog that is already shown, as the user would: fills it in, clicks its buttons.
using Odpovidac = std::function<void(QDialog &)>;

// Puts an answerer in place of the user; an empty one gives the dialogs back to the user.
void nastavOdpovidace(Odpovidac odpovidac);

// Shows the dialog modally and returns its result (QDialog::Accepted or Rejected). With an
// answerer, a dialog it leaves open is closed as by the window's close button.
int ukazModalne(QDialog &dialog);

// The window messages are centred on, the interface scale in percent and the widest a message
// window may be in pixels (0 for no limit).
struct RamecZprav {
    QWidget *hlavniOkno = nullptr;
    int skala = 100;
    int nejvetsiSirka = 0;
};
void nastavRamecZprav(RamecZprav ramec);
const RamecZprav &ramecZprav();

} // namespace ui
