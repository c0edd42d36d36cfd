#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace entry {

// Czech source; the dialog shows it translated.
inline const QString chybaPolomeru =
    QStringLiteral(QT_TRANSLATE_NOOP("entry::TForm15", "Poloměr zákresu musí být číslo od 0 do 999 (mm)."));

// The drawing radius typed in millimetres, with "." as the decimal point; nullopt when the text
// is no number or the radius could not be stored with the method in the record's radius word.
std::optional<double> ctiPolomer(const QString &text);

} // namespace entry
