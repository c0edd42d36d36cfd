/*
 * Routes the results window: menu items and panel buttons become commands, and the view they
 * concern does the work. One static table supplies the menu, the handlers and the view numbers.
 * Choosing a view creates it on first use, hands it a context of data and callbacks, and changes
 * the window's state only after the view could be shown. That state, chiefly pohled_, oblast_,
 * zaskrtnuta_ and mrizkaAktualni_, belongs together, and prekresli derives from it what is visible
 * and enabled. Changed records or a confirmed instrument fill the same view again.
 */
#include "tform9.h"

#include "pohledy.h"
#include "preklad.h"
#include "pristroj.h"
#include "ulozeni.h"

#include "astro/asymetrie.h"
#include "astro/motylek.h"
#include "astro/obdobi.h"
#include "ui/modalni.h"
#include "ui/tform14.h"

#include <QActionGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace results {

namespace {

// An item of the menu: a submenu (pohled −1), a view with its part of the Sun, or a command.
struct Polozka {
    // Object name of the item; for a submenu also the key by which later rows name it in rodic.
    const char *nazev;
    const char *popis;  // Czech source text, shown translated
    const char *rodic;  // "" for the menu bar
    int pohled = 0;     // 0 for a command
    Oblast oblast = Oblast::Celkova;
    app::Prikaz prikaz = app::Prikaz::zadny;  // shared with the panel provysledky
};

// Negative, so that the tests for pohled > 0, which pick out the view items, pass over submenus as
// they do plain commands.
constexpr int podmenu = -1;

const std::vector<Polozka> &polozkyMenu()
{
    using enum Oblast;
    using app::Prikaz;
    // A submenu must stand before its items: vytvorMenu looks the parent up among the menus built
    // so far and puts an item with an unknown parent on the menu bar. So celkovynam needs namerena
    // above it, that needs Statistika, and that needs vybervys. Rows that are no submenu need a
    // command of their own, since it is the key in polozky_ and a repeated one would replace the
    // earlier item there.
    static const std::vector<Polozka> p = {
        {"zavritvys", QT_TRANSLATE_NOOP("results::TForm9", "&Zavřit"), "", 0, Celkova, Prikaz::zavritvys},
        {"vybervys", QT_TRANSLATE_NOOP("results::TForm9", "&Výběr "), "", podmenu},
        {"vlastni", QT_TRANSLATE_NOOP("results::TForm9", "&Vlastní"), "vybervys", 1, Celkova, Prikaz::vlastni},
        {"oficialni", QT_TRANSLATE_NOOP("results::TForm9", "S&IDC výsledky"), "vybervys", 2, Celkova, Prikaz::oficialni},
        {"CVvysledek", QT_TRANSLATE_NOOP("results::TForm9", "CV výsledky"), "vybervys", 9, Celkova, Prikaz::CVvysledek},
        {"Statistika", QT_TRANSLATE_NOOP("results::TForm9", "&Statistika"), "vybervys", podmenu},
        {"namerena", QT_TRANSLATE_NOOP("results::TForm9", "&Naměřená"), "Statistika", podmenu},
        {"celkovynam", QT_TRANSLATE_NOOP("results::TForm9", "&Celková"), "namerena", 5, Celkova, Prikaz::celkovynam},
        {"severnam", QT_TRANSLATE_NOOP("results::TForm9", "&Sever"), "namerena", 5, Sever, Prikaz::severnam},
        {"jihnam", QT_TRANSLATE_NOOP("results::TForm9", "&Jih"), "namerena", 5, Jih, Prikaz::jihnam},
        {"vyhlazena", QT_TRANSLATE_NOOP("results::TForm9", "&Vyhlazená"), "Statistika", podmenu},
        {"celkovyvyr", QT_TRANSLATE_NOOP("results::TForm9", "&Celková"), "vyhlazena", 6, Celkova, Prikaz::celkovyvyr},
        {"severvyr", QT_TRANSLATE_NOOP("results::TForm9", "&Sever"), "vyhlazena", 6, Sever, Prikaz::severvyr},
        {"jihvyr", QT_TRANSLATE_NOOP("results::TForm9", "&Jih"), "vyhlazena", 6, Jih, Prikaz::jihvyr},
        {"pozorovatele", QT_TRANSLATE_NOOP("results::TForm9", "&Pozorovatelé"), "Statistika", 4, Celkova, Prikaz::pozorovatele},
        {"vyskit", QT_TRANSLATE_NOOP("results::TForm9", "Výskyt  typu &skupiny"), "Statistika", 7, Celkova, Prikaz::vyskit},
        {"Vvojskupin1", QT_TRANSLATE_NOOP("results::TForm9", "Vývo&j skupin"), "Statistika", 3, Celkova, Prikaz::Vvojskupin1},
        {"udajmapa", QT_TRANSLATE_NOOP("results::TForm9", "Údaje pro mapu"), "Statistika", 8, Celkova, Prikaz::udajmapa},
        {"Polohy", QT_TRANSLATE_NOOP("results::TForm9", "Polohy skupin"), "Statistika", podmenu},
        {"polohy1", QT_TRANSLATE_NOOP("results::TForm9", "Polohy"), "Polohy", 13, Celkova, Prikaz::polohy1},
        {"Polohym", QT_TRANSLATE_NOOP("results::TForm9", "Polohy měsic"), "Polohy", 13, Celkova, Prikaz::polohyMesicni},
        {"Polohyr", QT_TRANSLATE_NOOP("results::TForm9", "Polohy roční"), "Polohy", 13, Celkova, Prikaz::polohyRocni},
        {"veliky", QT_TRANSLATE_NOOP("results::TForm9", "Velikost skupin"), "vybervys", 10, Celkova, Prikaz::veliky},
        {"Bezaktivity", QT_TRANSLATE_NOOP("results::TForm9", "Bez  aktivity"), "vybervys", 11, Celkova, Prikaz::Bezaktivity},
        {"dataasim", QT_TRANSLATE_NOOP("results::TForm9", "Data asymetrie"), "vybervys", 12, Celkova, Prikaz::dataasim},
        {"koeficientk", QT_TRANSLATE_NOOP("results::TForm9", "&Koeficient k"), "vybervys", 14, Celkova, Prikaz::koeficientk},
        {"tiskvysl", QT_TRANSLATE_NOOP("results::TForm9", "&Tisk"), "", 0, Celkova, Prikaz::tiskvysl},
        {"pristroj", QT_TRANSLATE_NOOP("results::TForm9", "Aktuální  &přístroj"), "", 0, Celkova, Prikaz::pristroj},
        {"dosouboru", QT_TRANSLATE_NOOP("results::TForm9", "&Uložit do souboru"), "", 0, Celkova, Prikaz::dosouboru},
        {"doCSV", QT_TRANSLATE_NOOP("results::TForm9", "Uložit do CSV"), "", 0, Celkova, Prikaz::doCSV},
        {"oficCSV", QT_TRANSLATE_NOOP("results::TForm9", "Uložit Oficiální do souboru CSV"), "", 0, Celkova, Prikaz::oficCSV},
    };
    return p;
}

// The three save items and the views they are shown in.
bool viditelnaVPohledu(app::Prikaz polozka, int pohled)
{
    // Only the save items are restricted; while no view is shown (pohled 0) all three are hidden.
    switch (polozka) {
    case app::Prikaz::dosouboru: return pohled == 1 || pohled == 2 || pohled == 9;
    case app::Prikaz::doCSV: return pohled == 4 || pohled == 14;
    case app::Prikaz::oficCSV: return pohled == 2;
    default: return true;
    }
}

// Upper end of the scroll bar while the SIDC or the CV page is chosen; the bar's value becomes
// posunY of the drawing area.
constexpr int rozsahPosuvu = 1000;

// Panel buttons that only some views show.
const app::Prikaz tlacitkaPohledu[] = {app::Prikaz::asimtxt, app::Prikaz::polohytext};

} // namespace

// The widgets behind the raw pointers belong to their Qt parent. The order of the last three calls
// matters: pridejPolozky connects the actions that vytvorMenu has stored, and prekresli looks them
// up through polozka(), whose at() throws for a command that is not in the map.
TForm9::TForm9(app::StavBehu &stav, QWidget *rodic)
    : OknoAnalyzy(stav, QStringLiteral("provysledky"), rodic)
    , popis_(nactiPopis(stav.store.adresar()))
    , MainMenu1_(new QMenuBar(this))
    , plocha_(vlastniPlocha())
    , posuv_(new QScrollBar(Qt::Vertical, this))
    , GroupBox1_(new PanelTisku(stav.skala, this))
    , Panel1_(new PanelPristroje(stav.skala, this))
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(tr("Výsledky"));
    MainMenu1_->setObjectName(QStringLiteral("MainMenu1"));
    plocha_->setObjectName(QStringLiteral("plocha"));
    posuv_->setObjectName(QStringLiteral("VertScrollBar"));
    posuv_->setRange(0, 0);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setMenuBar(MainMenu1_);
    auto *radek = new QHBoxLayout;
    radek->addWidget(plocha_, 1);
    radek->addWidget(posuv_);
    l->addLayout(radek);
    connect(posuv_, &QScrollBar::valueChanged, this, [this](int v) {
        plocha_->posunY = v;
        plocha_->update();
    });
    connect(GroupBox1_, &PanelTisku::tisk, this, &TForm9::tiskPanelem);
    connect(Panel1_, &PanelPristroje::potvrzeno, this, &TForm9::pristrojPotvrzen);
    vytvorMenu();
    pridejPolozky();
    prekresli();
}

TForm9::~TForm9() = default;

QRect TForm9::umisteni(QSize klient) const
{
    return QRect(5, 1, klient.width() - s(20), klient.height() - s(40));
}

void TForm9::vytvorMenu()
{
    // Submenus built so far, by name; value() gives nullptr for an empty or unknown parent, which
    // the code below takes as the menu bar itself.
    QHash<QString, QMenu *> menu;
    auto *volby = new QActionGroup(this);
    // At most one view item is checked, and possibly none: before the first choice, or after
    // zaznamyZmeneny has dropped the view. This policy also lets a click on the checked item clear
    // it, so zvolPohled has to set the check again.
    volby->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const Polozka &p : polozkyMenu()) {
        const QString nazev = QString::fromLatin1(p.nazev);
        QMenu *rodic = menu.value(QString::fromLatin1(p.rodic));
        if (p.pohled == podmenu) {
            const QString popis = tr(p.popis);
            QMenu *m = rodic ? rodic->addMenu(popis) : MainMenu1_->addMenu(popis);
            m->setObjectName(nazev);
            m->setToolTipsVisible(true);
            menu.insert(nazev, m);
            continue;
        }
        QAction *a = rodic ? rodic->addAction(tr(p.popis)) : MainMenu1_->addAction(tr(p.popis));
        a->setObjectName(nazev);
        polozky_[p.prikaz] = a;
        // Plain commands such as tiskvysl stay out of the group, so running one leaves the check
        // of the current view alone.
        if (p.pohled > 0) {
            a->setCheckable(true);
            volby->addAction(a);
        }
    }
}

// Handlers of the menu items and of the panel's buttons: the window's own, a view to show,
// or a command the views carry out.
void TForm9::pridejPolozky()
{
    using app::Prikaz;
    pridejObsluhy({{Prikaz::zavritvys, [this] { zavri(); }},
                   {Prikaz::tiskvysl, [this] { tiskvyslClick(); }},
                   {Prikaz::pristroj, [this] { pristrojClick(); }}});
    // Items may share a view: severnam and jihnam both open view 5 and differ in the part of the
    // Sun they pass on.
    for (const Polozka &p : polozkyMenu())
        if (p.pohled > 0)
            pridejObsluhy({{p.prikaz, [this, p] { zvolPohled(p.pohled, p.oblast, p.prikaz); }}});
    // The panel's radio buttons show the view of their menu item.
    const std::pair<Prikaz, Prikaz> skupiny[] {{Prikaz::asme, Prikaz::dataasim}, {Prikaz::asro, Prikaz::dataasim},
                                               {Prikaz::polohy, Prikaz::polohy1}, {Prikaz::polohym, Prikaz::polohy1},
                                               {Prikaz::polohyr, Prikaz::polohy1}};
    // The button is answered with the command of the menu item, so asro ends in zvolPohled for
    // view 12 with dataasim as the item to check. Which button is down the view can ask through
    // its context.
    for (const auto &[tlacitko, polozkaMenu] : skupiny)
        pridejObsluhy({{tlacitko, [this, p = polozkaMenu] { prikaz(p); }}});
    for (const PrikazPohledu &p : prikazyPohledu())
        pridejObsluhy({{p.prikaz, [this, p] { prikazPohledu(p); }}});
    // Submenus have no command and no entry in polozky_, so polozka() must not be asked for them.
    for (const Polozka &p : polozkyMenu())
        if (p.prikaz != Prikaz::zadny)
            connect(polozka(p.prikaz), &QAction::triggered, this, [this, c = p.prikaz] { prikaz(c); });
}

// Uses find() so that a lookup leaves the map unchanged; nullptr means that no view of that number
// has been created.
PohledVysledku *TForm9::pohledVysledku(int cislo) const
{
    const auto i = pohledy_.find(cislo);
    return i == pohledy_.end() ? nullptr : i->second.get();
}

// Gives nullptr while pohled_ is 0, the value for no view, so callers test the result first.
PohledVysledku *TForm9::aktualni() const
{
    return pohledVysledku(pohled_);
}

// Builds what a view may use of the window: data, and callbacks for the month prompt, the panel's
// buttons, the page size and the selection. The values are given by position, so their order must
// match the fields of KontextPohledu. The callbacks hold a bare pointer to the window and may run
// later; the context must therefore not outlive it, which holds for the views because the window
// owns them in pohledy_. The const_cast is there because some callbacks prompt the user or change
// the selection.
KontextPohledu TForm9::kontext(Oblast oblast, bool obnova) const
{
    auto *okno = const_cast<TForm9 *>(this);
    return {stav(),
            popis_.popis,
            popis_.status,
            oblast,
            [okno] { return okno->mesicSDaty(); },
            [okno](app::Prikaz tlacitko) {
                const QToolButton *b = okno->tlacitkoPrikazu(tlacitko);
                return b && b->isChecked();
            },
            [okno] { return okno->velikostStrany(); },
            obnova,
            [okno](int k) {
                // Select first, announce second: whoever reacts to the notice and reads the store
                // should find the new record.
                okno->stav().store.vyberZaznam(k);
                okno->stav().zmeny.oznamVyber();
            },
            [okno] { return okno->stav().hlavni ? okno->stav().hlavni->typSkupin() : QString(); },
            [okno](app::Prikaz tlacitko) {
                if (QToolButton *b = okno->tlacitkoPrikazu(tlacitko))
                    b->setChecked(true);
            },
            [okno](bool jenOptika) { return okno->pristrojNadDialogem(jenOptika); }};
}

QSize TForm9::velikostStrany() const
{
    // Measures the default printer, in its device pixels; without a printer the result is an
    // invalid QSize, which the caller has to expect.
    const std::unique_ptr<QPrinter> t = ui::tiskarna(ui::VolbaTiskarny::Vychozi);
    return t ? QSize(t->width(), t->height()) : QSize();
}

QString TForm9::nazevObrazku() const
{
    const PohledVysledku *v = aktualni();
    return v ? v->titulek(oblast_, JazykTitulku::Souboru) : QStringLiteral("Výsledky");
}

// Sets the view, its part of the Sun, the checked item and the caption, once the view has
// something to show; otherwise everything stays as it was.
void TForm9::zvolPohled(int cislo, Oblast oblast, app::Prikaz polozkaMenu)
{
    std::unique_ptr<PohledVysledku> &v = pohledy_[cislo];
    if (!v)
        v = vytvorPohled(cislo);
    // The context carries the newly chosen part of the Sun, while oblast_ keeps the old one until
    // the view has been accepted below.
    if (v)
        v->nastavKontext(kontext(oblast));
    if (!v || !ukazPohled(v.get())) {
        // The item the user clicked checked itself: the current view's item again.
        polozka(polozkaMenu)->setChecked(false);
        // Before the first view there is nothing to restore. The order counts when the refused
        // item is the current one: it is cleared above and checked again here.
        if (zaskrtnuta_ != app::Prikaz::zadny)
            polozka(zaskrtnuta_)->setChecked(true);
        return;
    }
    pohled_ = cislo;
    // The tables of the view shown are held, those of the view before let go (after: a table
    // both read stays).
    drzeniPohledu_ = v->drzeneTabulky(stav().zmeny);
    oblast_ = oblast;
    zaskrtnuta_ = polozkaMenu;
    // Needed also when the item came from the panel, where no click has checked it, or when a
    // second click has just cleared it.
    polozka(polozkaMenu)->setChecked(true);
    setWindowTitle(v->titulek(oblast, JazykTitulku::Okna));
    mrizkaAktualni_ = v->ovladani(plocha_);
    GroupBox1_->zavri();
    // Comes last because prekresli reads the view number, the checked items and mrizkaAktualni_
    // set above.
    prekresli();
}

// What every repaint of the window sets before it shows the current view.
void TForm9::prekresli()
{
    // Hidden first and shown again further down only if the view asks for it, so the button never
    // lingers from the view before.
    ukazTlacitkoPanelu(app::Prikaz::namdocsv, false);
    polozka(app::Prikaz::tiskvysl)->setEnabled(pohled_ != 3 && pohled_ != 7);
    // Decided by the checked items and not by pohled_, so the check must be set before this runs.
    // For other views the range shrinks to 0, which pulls the bar's value to 0 and through
    // valueChanged also posunY; between the two page views the scroll position is kept.
    const bool stranky = polozka(app::Prikaz::oficialni)->isChecked() || polozka(app::Prikaz::CVvysledek)->isChecked();
    posuv_->setRange(0, stranky ? rozsahPosuvu : 0);
    posuv_->setVisible(stranky);
    for (const app::Prikaz ulozeni : {app::Prikaz::dosouboru, app::Prikaz::doCSV, app::Prikaz::oficCSV})
        polozka(ulozeni)->setVisible(viditelnaVPohledu(ulozeni, pohled_));
    PohledVysledku *v = aktualni();
    // Views chosen earlier stay in pohledy_ together with their controls, which would otherwise
    // remain visible over the current view.
    for (const auto &[cislo, pohled] : pohledy_)
        if (QWidget *w = pohled->ovladani(plocha_))
            w->setVisible(pohled.get() == v && mrizkaAktualni_);
    plocha_->kreslit = !mrizkaAktualni_;  // a view with controls shows them in place of its page
    umistiOvladani();
    if (v && v->potrebujePristroj() && stav().start.pristroj[size_t(radekObservatore(pohled_) - 1)].isEmpty() &&
        !Panel1_->isVisible())
        pristrojClick();
    if (v && v->csvTlacitko())
        ukazTlacitkoPanelu(app::Prikaz::namdocsv, true);
    const std::vector<app::Prikaz> sPohledem = v ? v->tlacitkaPanelu() : std::vector<app::Prikaz> {};
    // Both buttons are set on each pass, so one that the new view does not list disappears.
    for (const app::Prikaz b : tlacitkaPohledu)
        ukazTlacitkoPanelu(b, std::ranges::find(sPohledem, b) != sPohledem.end());
    update();
}

// The view's controls fill the height of the window; a control of a fixed width keeps it.
void TForm9::umistiOvladani()
{
    QWidget *w = pohled_ > 0 ? mrizkaAktualni_ : nullptr;
    if (!w)
        return;
    // Equal minimum and maximum mean a fixed width. In an area of 900 by 600 a control fixed at
    // 300 becomes 300 by 600, and a free one 900 by 600.
    const bool pevnaSirka = w->minimumWidth() == w->maximumWidth();
    w->setGeometry(0, 0, pevnaSirka ? w->width() : plocha_->width(), plocha_->height());
}

void TForm9::ukazTlacitkoPanelu(app::Prikaz tlacitko, bool ukaz)
{
    // A command without a button on the panel is passed over.
    if (QToolButton *b = tlacitkoPrikazu(tlacitko))
        b->setVisible(ukaz);
}

// The view shown filled again after a change: it keeps its month and asks nothing.
bool TForm9::naplnZnovu(PohledVysledku &v)
{
    v.nastavKontext(kontext(oblast_, true));
    return v.naplnit();
}

void TForm9::zaznamyZmeneny()
{
    // When nothing is left to show, the window returns to having no view; the view object stays in
    // pohledy_ for the next choice.
    if (PohledVysledku *v = aktualni(); v && !naplnZnovu(*v)) {
        pohled_ = 0;
        drzeniPohledu_.clear();
        mrizkaAktualni_ = nullptr;
        // The item is looked up before zaskrtnuta_ is reset, as polozka() has no entry for zadny.
        // A current view implies a valid item here, because zvolPohled sets both together.
        polozka(zaskrtnuta_)->setChecked(false);
        zaskrtnuta_ = app::Prikaz::zadny;
        ukazPohled(nullptr);
        setWindowTitle(tr("Výsledky"));
    }
    prekresli();
}

void TForm9::tiskvyslClick()
{
    // The enabled state is tested here too, because the command can also come from the panel and
    // not just from the menu item that prekresli disables.
    PohledVysledku *v = aktualni();
    if (!v || !polozka(app::Prikaz::tiskvysl)->isEnabled())
        return;
    switch (v->druhTisku()) {
    case DruhTisku::Zadny:
        return;
    case DruhTisku::Primo:
        // Printing without the panel: the view decides whether the printer dialog comes first or
        // the default printer is used at once.
        tiskni(v->tiskDialogem() ? ui::VolbaTiskarny::Dialog : ui::VolbaTiskarny::Vychozi);
        return;
    case DruhTisku::Panelem:
        break;
    }
    GroupBox1_->nastavPopis(v->popisTisku(velikostStrany()));
    // The box takes the size of its new text before it is centred: 300 pixels wide in a window of
    // 1000 it stands at x = 350.
    GroupBox1_->adjustSize();
    GroupBox1_->move((width() - GroupBox1_->width()) / 2, (height() - GroupBox1_->height()) / 2);
    GroupBox1_->raise();
    GroupBox1_->show();
}

QString TForm9::stanicePosledniho() const
{
    const data::RecordStore &z = stav().store;
    // Records are numbered from 1, so the count is also the number of the last one.
    return z.pocetZaznamu() > 1 ? z.zaznam(z.pocetZaznamu()).stanice.text() : QString();
}

void TForm9::pristrojClick()
{
    Panel1_->move(s(20), MainMenu1_->height() + s(20));
    Panel1_->ukaz(stav().start.pristroj, pohled_, stanicePosledniho());
}

// An open modal dialog (the CSV panel) takes the input from the window and so from Panel1:
// the same panel is shown in a modal dialog of its own, and its OK saves as Panel1's does.
std::optional<Pristroj> TForm9::pristrojNadDialogem(bool jenOptika)
{
    QDialog d(this);
    d.setWindowTitle(tr("Aktuální přístroj"));
    // Child of the dialog on the stack, so it goes when the function returns.
    auto *panel = new PanelPristroje(stav().skala, &d);
    auto *l = new QVBoxLayout(&d);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(panel);
    connect(panel, &PanelPristroje::potvrzeno, &d, [this, &d](const PolePristroje &pole) {
        // Saving comes before accept(), so the instrument returned below already holds the
        // confirmed values. The capture of d by reference holds because ukazModalne returns before
        // d is destroyed.
        pristrojPotvrzen(pole);
        d.accept();
    });
    panel->ukaz(stav().start.pristroj, pohled_, stanicePosledniho(), jenOptika);
    if (ui::ukazModalne(d) != QDialog::Accepted)
        return std::nullopt;
    return stav().start.pristroj;
}

void TForm9::pristrojPotvrzen(const PolePristroje &pole)
{
    Pristroj &p = stav().start.pristroj;
    // The old instrument goes in together with the fields typed, and the result replaces it as a
    // whole before it is written. If writing fails, the new values still apply in memory and the
    // user gets the message.
    p = potvrdPristroj(p, pohled_, pole);
    const data::Status st = ulozSoubor(cestaPristroje(stav().store.adresar()), souborPristroje(p));
    // Hidden before prekresli runs, which opens the panel again if the view still finds its line
    // empty.
    Panel1_->hide();
    if (!st)
        ui::zprava(st.zprava);
    if (PohledVysledku *v = aktualni())
        naplnZnovu(*v);
    prekresli();
}

void TForm9::keyPressEvent(QKeyEvent *udalost)
{
    if (PohledVysledku *v = aktualni(); v && v->klavesa(udalost->text())) {
        update();
        return;
    }
    OknoAnalyzy::keyPressEvent(udalost);
}

void TForm9::tiskPanelem(std::optional<app::RozsahTisku> rozsah)
{
    PohledVysledku *v = aktualni();
    if (!rozsah) {
        // Without a chosen range the panel stays open after the message, so the user can choose
        // and try again.
        ui::zprava(vJazyce(zpravaBezTypuTisku));
        return;
    }
    if (v) {
        // The range has to reach the view before printing starts.
        v->nastavRozsahTisku(*rozsah);
        tiskni(v->tiskDialogem() ? ui::VolbaTiskarny::Dialog : ui::VolbaTiskarny::Vychozi);
    }
    GroupBox1_->zavri();
}

void TForm9::prikazPohledu(const PrikazPohledu &p)
{
    // A command without a view number goes to the view shown. One with a number goes to that view
    // even when another is on screen; it is created if needed, and pohled_ does not change.
    const int cislo = p.pohled > 0 ? p.pohled : pohled_;
    std::unique_ptr<PohledVysledku> &v = pohledy_[cislo];
    if (!v && cislo > 0)
        v = vytvorPohled(cislo);
    if (v) {
        // Not read again, but it must live until the end of the block: it holds the tables the
        // view reads while the command runs, also for a view that is not the one shown.
        const std::vector<data::ZmenyZaznamu::Drzeni> drzeni = v->drzeneTabulky(stav().zmeny);
        v->prikaz(p.prikaz, kontext(oblast_));
    }
    // "Do CSV souboru" goes once it has written its file.
    if (p.prikaz == app::Prikaz::namdocsv)
        ukazTlacitkoPanelu(app::Prikaz::namdocsv, false);
}

std::optional<ZvolenyMesic> TForm9::zadejMesic()
{
    for (;;) {
        const QString odpoved = ui::zadani(vJazyce(otazkaMesice), QString());
        const OdpovedMesice o = rozeberMesic(odpoved);
        switch (o.stav) {
        case OdpovedMesice::Konec:
            return std::nullopt;
        case OdpovedMesice::Chyba:
            ui::zprava(textChybyMesice(odpoved));
            continue;
        case OdpovedMesice::Mesic:
            // Only a valid month is remembered; a closed prompt or a wrong text leaves the
            // previous one in place.
            zvolenyMesic_ = o.mesic;
            return o.mesic;
        }
    }
}

std::optional<ZvolenyMesic> TForm9::mesicSDaty()
{
    for (;;) {
        const std::optional<ZvolenyMesic> m = zadejMesic();
        // Giving up returns the empty value at once, before the records are searched. A month
        // without records has already been stored in zvolenyMesic_ by zadejMesic when it is turned
        // down here.
        if (!m || maZaznamyVMesici(astro::zaznamyStore(stav().store), *m))
            return m;
        ui::zprava(textPrazdnehoMesice(*m));
    }
}

void TForm9::showEvent(QShowEvent *udalost)
{
    OknoAnalyzy::showEvent(udalost);
    // The panel's two radio groups start with their first button down; later openings find
    // them as the user left them.
    using app::Prikaz;
    for (const auto &[prvni, dalsi] : {std::pair {Prikaz::asme, std::array {Prikaz::asro, Prikaz::vysasimet}},
                                       std::pair {Prikaz::polohy, std::array {Prikaz::polohym, Prikaz::polohyr}}}) {
        // The first button is pressed only if the whole group is up: with asro down from an
        // earlier opening, asme stays up.
        QToolButton *b = tlacitkoPrikazu(prvni);
        const bool nektere = std::ranges::any_of(dalsi, [this](Prikaz n) {
            const QToolButton *t = tlacitkoPrikazu(n);
            return t && t->isChecked();
        });
        if (b && !b->isChecked() && !nektere)
            b->setChecked(true);
    }
    prekresli();
}

void TForm9::FormClose()
{
    ukazTlacitkoPanelu(app::Prikaz::namdocsv, false);
    // These buttons sit on the panel outside this window, so closing the window must take them
    // away.
    for (const app::Prikaz b : tlacitkaPohledu)
        ukazTlacitkoPanelu(b, false);
    // A view may have moved the selection through its context, so closing selects anew and then
    // announces it, in the same order as there.
    stav().store.posledni();
    stav().zmeny.oznamVyber();
}

void TForm9::resizeEvent(QResizeEvent *udalost)
{
    OknoAnalyzy::resizeEvent(udalost);
    // The controls and the print panel are placed by hand and not by the layout, so each resize
    // has to place them again. A hidden print panel can wait, since tiskvyslClick centres it on
    // opening.
    umistiOvladani();
    if (GroupBox1_->isVisible())
        GroupBox1_->move((width() - GroupBox1_->width()) / 2, (height() - GroupBox1_->height()) / 2);
}

} // namespace results
