#pragma once

#include "main/oknoanalyzy.h"

class QLabel;
class QMenuBar;
class QScrollBar;

// What the graph windows share: the canvas between the menu bar and a horizontal scroll bar,
// the size label, F8 on the key's release.
namespace graphs {

// The size label: client width " x " height, 65 pixels from the right edge (more when its
// font needs it).
void ukazRozmer(QLabel *rozmer, QSize klient);

// Keys of a window do not act while one of its edits is being typed into.
bool piseSeDoPole();

// A graph window: the menu bar on top, the canvas (white) and a horizontal scroll bar
// ("posuv") under it, the size label ("rozmer") over the canvas. F8 saves the picture when
// the key is released, with the size label hidden; the panel buttons are set once the window
// sits in the main window.
class OknoGrafu : public app::OknoAnalyzy
{
public:
    using app::OknoAnalyzy::OknoAnalyzy;

    // The canvas's size: the client area the graph is painted at.
    QSize klient() const { return plocha()->size(); }

protected:
    // Lays the window out around its canvas.
    void rozvrhni(QMenuBar *menu);
    // What the window sets before its F8 picture (the scale).
    virtual void predObrazkem() {}
    // Runs once, when the window is first shown.
    virtual void poPrvnimUkazani() {}

    QScrollBar *posuv_ = nullptr;
    QLabel *rozmer_ = nullptr;

    void showEvent(QShowEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;
    void keyReleaseEvent(QKeyEvent *udalost) override;

private:
    bool ukazano_ = false;
};

} // namespace graphs
