#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

// Every print of the program gets its printer here, so that tests can print into a PDF file.
namespace ui {

enum class VolbaTiskarny {
    Dialog,   // the user chooses in the printer dialog
    Vychozi,  // the default printer, without asking
};

// The printer to print on; nothing when the user cancels the dialog.
std::unique_ptr<QPrinter> tiskarna(VolbaTiskarny volba, QWidget *rodic = nullptr);

// Puts a source of printers (a PDF file in tests) in place of the system's default printer;
// an empty one gives the system's printer back.
using ZdrojTiskaren = std::function<std::unique_ptr<QPrinter>()>;
void nastavZdrojTiskaren(ZdrojTiskaren zdroj);

// Czech source; shown translated.
inline const QString zpravaTiskNezahajen = QStringLiteral(QT_TRANSLATE_NOOP("ui::TForm14", "Tisk se nepodařilo zahájit."));

// Starts the print job on p. A printer that cannot be started shows zpravaTiskNezahajen and
// gives false.
bool zacniTisk(QPainter &p, QPrinter &tiskarna);

} // namespace ui
