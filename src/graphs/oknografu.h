#pragma once

#include "main/oknoanalyzy.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QMenuBar;
class QPainter;
class QPrinter;
class QScrollBar;

// What the graph windows share: the client area painted by the graph's one routine, the
// horizontal scroll bar under it, the size label and the print start.
namespace graphs {

using KresbaOkna = std::function<void(QPainter &, QSize)>;

// The client area of a graph window: painted by its routine, a click passed on.
class PlatnoOkna : public QWidget
{
public:
    PlatnoOkna(QWidget *rodic, KresbaOkna kresba);
    std::function<void()> klik;
    bool kreslit = true;  // off while the window prints
    // The client area as painted now, on white.
    QImage obrazek() const;

protected:
    void paintEvent(QPaintEvent *udalost) override;
    void mousePressEvent(QMouseEvent *udalost) override;

private:
    KresbaOkna kresba_;
};

// The menu bar on top, the client area and a horizontal scroll bar ("posuv") under it, and the
// size label ("rozmer") over the client area.
struct RozvrzeniOkna {
    PlatnoOkna *platno = nullptr;
    QScrollBar *posuv = nullptr;
    QLabel *rozmer = nullptr;
};
RozvrzeniOkna rozvrhniOkno(QWidget *okno, QMenuBar *menu, KresbaOkna kresba);

// The size label: client width " x " height, 65 pixels from the right edge (more when its
// font needs it).
void ukazRozmer(QLabel *rozmer, QSize klient);

// Keys of a window do not act while one of its edits is being typed into.
bool piseSeDoPole();

// A graph window: its picture is its client area as painted now; F8 saves it when the key is
// released, with the size label hidden; the panel buttons are set once the window sits in
// the main window.
class OknoGrafu : public app::OknoAnalyzy
{
public:
    using app::OknoAnalyzy::OknoAnalyzy;

protected:
    // The F8 picture (the window may draw more on it, as the scale).
    virtual QImage obrazekF8() = 0;
    // Runs once, when the window is first shown.
    virtual void poPrvnimUkazani() {}
    QLabel *rozmer_ = nullptr;

    void showEvent(QShowEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;
    void keyReleaseEvent(QKeyEvent *udalost) override;

private:
    bool ukazano_ = false;
};

// The printer asked for through the dialog, started at the resolution of printed pages on p;
// nothing when the dialog is cancelled or the printer cannot start (with its message).
std::unique_ptr<QPrinter> zacniTiskGrafu(QPainter &p, QWidget *rodic);

} // namespace graphs
