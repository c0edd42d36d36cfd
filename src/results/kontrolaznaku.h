#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

// The typed texts of a panel checked before they are stored in code page 1250.
namespace results {

struct TextPole {
    QWidget *ovladac;
    QString text;
    QString nazev;  // the field as its label names it
};

// Shows the refusal of the first text holding a character that code page 1250 lacks (it
// would be stored as "?") and puts the focus into its field; true when every text can be stored.
bool znakyUlozitelne(std::initializer_list<TextPole> pole);

} // namespace results
