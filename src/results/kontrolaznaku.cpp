/*
 * Walks the given texts in order and stops at the first one refused, so a call shows at most one
 * message.
 */
#include "kontrolaznaku.h"

#include "data/cp1250.h"
#include "ui/tform14.h"

#include <QWidget>

namespace results {

bool znakyUlozitelne(std::initializer_list<TextPole> pole)
{
    for (const TextPole &p : pole)
        if (const std::optional<QString> z = data::cp1250::odmitnuti(p.text, p.nazev)) {
            ui::zprava(*z);
            p.ovladac->setFocus();
            return false;
        }
    return true;
}

} // namespace results
