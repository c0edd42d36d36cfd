#pragma once

#include "astro/mesicnisoucty.h"
#include "popis.h"
#include "preklad.h"
#include "zadanimesice.h"

#include "main/pohled.h"
#include "main/prikaz.h"
#include "main/stranky.h"

#include "data/zmenyzaznamu.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace app { struct StavBehu; }

// One view of the results window. The window owns the views it has opened, shows one at a
// time and gives it what it needs through KontextPohledu.
namespace results {

using astro::Oblast;

struct KontextPohledu {
    const app::StavBehu &stav;  // the records, the start-up state, the derived tables
    const Popis &popis;         // the station description, Popis.txt
    const data::Status &stavPopisu;  // why Popis.txt was refused; no report is made then
    Oblast oblast = Oblast::Celkova;  // views 5 and 6
    // Asks for a month until one with records is typed; nothing when the user gives up.
    // The month is the window's own (TForm9::zvolenyMesic), never the ephemeris date.
    std::function<std::optional<ZvolenyMesic>()> zadejMesic;
    // Whether the button of the main window's panel provysledky is down (asme, polohym …).
    std::function<bool(app::Prikaz tlacitko)> stisknuto;
    // The default printer's page in device pixels, for the page estimate of the print panel.
    std::function<QSize()> velikostStrany;
    // True when the view is filled again because the records changed: a view of a month
    // keeps its month and asks nothing.
    bool obnova = false;
    // Makes record k current; the date list and the drawing window follow.
    std::function<void(int k)> vyberZaznam;
    // The group class chosen in the box of the main window's panel provysledky (ComboBox1):
    // a letter, or empty for every class.
    std::function<QString()> typSkupin;
    // Sets a button of the panel provysledky down; the others of its radio group come up.
    std::function<void(app::Prikaz tlacitko)> stiskni;
    // Shows the instrument panel over a dialog that is open (only the telescope fields with
    // jenOptika); its OK saves as Button1 does. The lines after the OK; nothing when closed.
    std::function<std::optional<std::array<QString, 6>>(bool jenOptika)> upravPristroj;
};

// How "&Tisk" prints a view.
enum class DruhTisku {
    Zadny,    // prints nothing
    Panelem,  // through the print panel GroupBox1 with its three ranges (views 5, 6, 8)
    Primo,    // straight to the printer, pages by pocetStran and kresli
};

// Fill, paint, print: naplnit (app::Pohled) computes what the view shows from the context the
// window set (when it is chosen, when its part of the Sun changes, when the records change);
// kresli only draws it, on the window, into the F8 picture and on each printed page
// (Platno::tisk, Platno::strana from 0).
class PohledVysledku : public app::Pohled
{
public:
    // What the next naplnit reads.
    void nastavKontext(const KontextPohledu &k) { kontext_.emplace(k); }

    // The caption of the window while the view is shown, or its Czech text for the F8 picture's name.
    virtual QString titulek(Oblast oblast, JazykTitulku jazyk) const = 0;

    // A key typed in the window while the view is shown; true when the view changed and is to
    // be painted again.
    virtual bool klavesa(const QString &text)
    {
        Q_UNUSED(text);
        return false;
    }

    // The page is drawn with the instrument lines of pristroj.dat: while the line the view
    // shows is empty, the window shows the instrument panel in place of the page.
    virtual bool potrebujePristroj() const { return false; }

    // The controls the view shows in the window (a grid), created on first use as children of
    // plocha; nullptr for a view drawn on the window.
    virtual QWidget *ovladani(QWidget *plocha)
    {
        Q_UNUSED(plocha);
        return nullptr;
    }

    virtual DruhTisku druhTisku() const { return DruhTisku::Primo; }
    // Label6 of the print panel for pages of that size, and the range chosen there; both only
    // for views printed through the panel.
    virtual QString popisTisku(QSize strana) const
    {
        Q_UNUSED(strana);
        return {};
    }
    virtual void nastavRozsahTisku(app::RozsahTisku rozsah) { Q_UNUSED(rozsah); }

    // The view asks for the printer in the printer dialog (a PDF file possible) when this is
    // true, printed straight or through the print panel.
    virtual bool tiskDialogem() const { return false; }

    // "Do CSV souboru" on the main window's panel is shown with this view.
    virtual bool csvTlacitko() const { return false; }
    // Further buttons of the panel shown only with this view (asimtxt, polohytext).
    virtual std::vector<app::Prikaz> tlacitkaPanelu() const { return {}; }

    // The run's derived tables the view reads when it fills or carries out a command: the
    // window holds them while the view is the one shown, and no longer.
    virtual std::vector<data::ZmenyZaznamu::Drzeni> drzeneTabulky(const data::ZmenyZaznamu &zmeny) const
    {
        Q_UNUSED(zmeny);
        return {};
    }

    // A command of the window that the view carries out (listed in prikazyPohledu, pohledy.h):
    // "&Uložit do souboru", a CSV export, a panel button of the view.
    virtual void prikaz(app::Prikaz prikaz, const KontextPohledu &k)
    {
        Q_UNUSED(prikaz);
        Q_UNUSED(k);
    }

protected:
    const KontextPohledu &kontext() const { return *kontext_; }

private:
    std::optional<KontextPohledu> kontext_;
};

} // namespace results
