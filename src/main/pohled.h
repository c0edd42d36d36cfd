#pragma once

#include "data/castizaznamu.h"

#include <QPainter>
#include <QSize>
#include <QString>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// What an analysis window shows, painted by one routine for the window, its picture and the
// printer.
namespace app {

// The canvas a view is painted on: its logical size (the window's client area, the picture
// or the printed page in device pixels), whether it is paper, and which page. A view picks
// its page routine by tisk; a print that reproduces the window reads the window's canvas
// size in okno. obrazek marks a saved picture of the window (F8), painted like the screen.
struct Platno {
    QSize velikost;
    bool tisk = false;
    int strana = 0;
    QSize okno = QSize();
    bool obrazek = false;
};

using Kresba = std::function<void(QPainter &, const Platno &)>;

// Things drawn over a view on request (a scale, comparison curves, a typed text). They stay
// until the window clears them, so a repaint, a picture or a print shows them too.
class Prekryvy
{
public:
    // Puts kresba under the name, in place of one of the same name.
    void nastav(const QString &nazev, Kresba kresba)
    {
        smaz(nazev);
        kresby_.emplace_back(nazev, std::move(kresba));
    }
    void smaz(const QString &nazev)
    {
        std::erase_if(kresby_, [&](const auto &k) { return k.first == nazev; });
    }
    void smazVse() { kresby_.clear(); }
    bool ma(const QString &nazev) const
    {
        return std::any_of(kresby_.begin(), kresby_.end(), [&](const auto &k) { return k.first == nazev; });
    }
    // In the order they were put.
    void kresli(QPainter &p, const Platno &platno) const
    {
        for (const auto &k : kresby_) {
            p.save();
            k.second(p, platno);
            p.restore();
        }
    }

private:
    std::vector<std::pair<QString, Kresba>> kresby_;
};

// One view of an analysis window. What it shows is computed by naplnit, the one fill hook
// (when the view is chosen, when its options change, when the records change); kresli only
// draws it: no record work and no messages there.
class Pohled
{
public:
    virtual ~Pohled() = default;

    // Recomputes the view from the records; false when there is nothing to show (a cancelled
    // prompt, too little data; a message has said why).
    virtual bool naplnit() { return true; }
    // The parts of the records naplnit and kresli read, with the tables they ask for; the view
    // is left as it is, not refilled nor repainted, when only other parts change.
    virtual data::Casti cte() const { return data::vsechnyCasti; }
    // Paints the view filling the canvas.
    virtual void kresli(QPainter &p, const Platno &platno) const = 0;
    // Pages a print of the view takes on pages of that size.
    virtual int pocetStran(QSize strana) const
    {
        Q_UNUSED(strana);
        return 1;
    }
    // Before a print: what the pages of that size show that the screen does not (a series
    // computed for the page's height).
    virtual void naplnitStrany(QSize strana) { Q_UNUSED(strana); }

    // The view with the overlays drawn on request, as the window, pictures and prints show it.
    void kresliSPrekryvy(QPainter &p, const Platno &platno) const
    {
        kresli(p, platno);
        prekryvy.kresli(p, platno);
    }

    Prekryvy prekryvy;
};

} // namespace app
