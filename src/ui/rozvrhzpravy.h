#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

// Where the parts of the message window go for a text.
namespace ui {

enum class RezimZpravy { Zprava = 0, Zadani = 1, Dotaz = 2 };

inline constexpr QChar zalomeni = u'\r';  // line break in the program's message texts

struct RozvrhZpravy {
    QSize okno;
    int levyOkrajTextu = 0;
    QPoint ok;   // top-left corner of "OK"
    QPoint ne;   // top-left corner of "Ne", shown in a question only
    QRect pole;  // the edit of a prompt
    bool zalomit = false;  // the text is wrapped to the window's width
};

inline constexpr int vrchTextu = 8;  // top of the text, before scaling

// The width a text takes for the layout: for a text with a line break, the wider of the part up
// to the first break and the part from it on. sirkaTextu gives pixels in the window's font.
int sirkaProRozvrh(const QString &text, const std::function<int(const QString &)> &sirkaTextu);

// The layout in pixels; every fixed measure is scaled by skala percent.
RozvrhZpravy rozvrhZpravy(RezimZpravy rezim, const QString &text,
                          const std::function<int(const QString &)> &sirkaTextu, int skala);

// A layout wider than nejvetsiSirka pixels narrowed to it: the text wraps, vyskaTextu giving its
// height in pixels for a width, and the buttons move down under it. 0 leaves the width free.
RozvrhZpravy omezRozvrh(RozvrhZpravy r, RezimZpravy rezim, int nejvetsiSirka,
                        const std::function<int(int)> &vyskaTextu, int skala);

} // namespace ui
