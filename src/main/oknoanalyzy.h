#pragma once

#include "main/pohled.h"
#include "main/stavbehu.h"

#include "ui/skala.h"
#include "ui/tiskarna.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class QToolButton;

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace app {

// The canvas of an analysis window: the window's current view painted at the canvas's size.
// It covers the whole window unless the window places it in its own layout. Mouse and wheel
// events go on to the window.
class PlochaPohledu : public QWidget
{
public:
    explicit PlochaPohledu(QWidget *okno);

    // The view painted (nullptr for none).
    const Pohled *pohled = nullptr;
    // Filled under the view on the screen and in pictures; the window's background when unset.
    std::optional<QColor> tlo;
    // The view scrolled up by this on the screen (the results pages).
    int posunY = 0;
    // Off while the view shows controls in place of a page, or while the window prints.
    bool kreslit = true;

    // The view painted at velikost on the background, with its overlays.
    QImage obrazek(QSize velikost, bool jakoObrazek) const;

protected:
    void paintEvent(QPaintEvent *udalost) override;

private:
    QColor barvaTla() const;
};

// The base of the analysis windows (graphs, maps, results, tables). While one is open the
// main window shows its tool panel in place of the basic one, sends it the commands of the
// panel's buttons (app::Prikaz; the window maps each to a handler), and puts the basic panel
// back when it closes. The window shows one view at a time, painted by the view's one routine
// on its canvas, into pictures (F8) and on paper; the window fills the view, it never paints
// itself.
class OknoAnalyzy : public QWidget
{
    Q_OBJECT

public:
    // panel: the main window's tool panel of this window, empty for none.
    OknoAnalyzy(StavBehu &stav, QString panel, QWidget *rodic = nullptr);
    ~OknoAnalyzy() override;

    const QString &panel() const { return panel_; }

    using Obsluha = std::function<void()>;
    bool maObsluhu(Prikaz prikaz) const { return obsluhy_.contains(prikaz); }
    // Runs the window's handler of the command (a panel button, a menu item); false when the
    // window has none. A close asked for while a handler runs waits until it returns.
    bool prikaz(Prikaz prikaz);

    // Closes the window, or once the running handler returns.
    void zavri();
    // Another child window of the main window became active. Most analysis windows close
    // then (FormDeactivate); a dialog of the window's own never counts.
    void deaktivovano();

    // The current view painted at the canvas size: the window's picture (F8). A window without
    // a view gives its grab.
    QImage obrazek();
    // The canvas as the screen shows it now.
    QImage obrazekPlochy() const;
    // The picture's name in "Obrázek": a file name, so Czech in every language (the caption
    // is translated).
    virtual QString nazevObrazku() const = 0;

    // Where the window goes in the main window's client area of that size.
    virtual QRect umisteni(QSize klient) const { return QRect(QPoint(0, 0), klient); }

Q_SIGNALS:
    // The window is going: sent from its destructor while it is still an analysis window
    // (QObject::destroyed comes when only its QWidget part is left).
    void konci();

protected:
    StavBehu &stav() const { return stav_; }
    int s(int n) const { return ui::skaluj(n, stav_.skala); }
    // The button of the window's tool panel that gives the command (to show, hide or press
    // it), or nullptr (no main window, no such button).
    QToolButton *tlacitkoPrikazu(Prikaz prikaz) const;

    void pridejObsluhy(std::initializer_list<std::pair<Prikaz, Obsluha>> obsluhy);
    // The window reads the run's table T: it stays built while the window is open and is
    // freed when the last window that reads it closes.
    template <class T>
    void drziTabulku()
    {
        drzeni_.push_back(stav_.zmeny.drz<T>());
    }
    // Runs a handler of the window's own controls as prikaz does: a close waits for it.
    void obsluz(const Obsluha &obsluha);

    // The view painted from now on (owned by the window; nullptr for none) once it is filled;
    // false, with the window as it was, when the view has nothing to show.
    bool ukazPohled(Pohled *pohled);
    Pohled *pohled() const { return pohled_; }
    PlochaPohledu *plocha() const { return plocha_; }
    // The canvas for the window's own layout or geometry: it stops covering the whole window.
    PlochaPohledu *vlastniPlocha();
    // The size of the F8 picture: the canvas's unless the window says otherwise.
    virtual QSize velikostObrazku() const;

    // The records changed in parts the view reads (any part without a view): the view is
    // filled again and repainted.
    virtual void zaznamyZmeneny();
    // Losing activation to another child window: closes.
    virtual void FormDeactivate() { zavri(); }
    // Before the window goes: the window's own clean-up (the current record, scaling).
    virtual void FormClose() {}

    // Prints the current view, each page painted by the view's routine at the page's size
    // (at rozliseni dots per inch when given; the printer's own otherwise).
    void tiskni(ui::VolbaTiskarny volba, int rozliseni = 0);
    // Saves the picture through the main window's picture rule: after the question
    // "Uložit bitmapu okna" (F8), or without asking.
    void ulozObrazek(bool sOtazkou);

    void resizeEvent(QResizeEvent *udalost) override;
    void keyPressEvent(QKeyEvent *udalost) override;
    void closeEvent(QCloseEvent *udalost) override;

private:
    StavBehu &stav_;
    std::vector<data::ZmenyZaznamu::Drzeni> drzeni_;
    QString panel_;
    std::map<Prikaz, Obsluha> obsluhy_;
    Pohled *pohled_ = nullptr;
    PlochaPohledu *plocha_ = nullptr;
    bool plochaCeleOkno_ = true;
    int beziObsluh_ = 0;
    bool zavritPoObsluze_ = false;
};

// Saves a window picture as "Obrázek/" + nazevObrazku + ".jpg" in adresar: after the
// question otazkaUlozitOkno (yes / no / cancel) or without asking; problems as messages.
void ulozObrazekOkna(const QImage &klientskaOblast, const QString &nazevObrazku, const QString &adresar,
                     bool sOtazkou, QWidget *rodic);

} // namespace app
