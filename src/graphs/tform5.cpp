/*
 * Shows a butterfly diagram of spots and faculae in a window with its own menu and horizontal
 * scroll bar. Menu entries and panel commands run the same handlers, which change the switches in
 * volby_ and end in obnov; that sets the menu checks, recomputes the scroll range and asks for a
 * repaint. PohledMotylku holds the prepared tables and background, reads volby_ by reference and
 * paints to the window, a picture or paper. The menu, the scroll bar and the margins must exist
 * before the first obnov, because it looks up the menu's actions and measures the diagram's area.
 */
#include "tform5.h"

#include "ui/tform14.h"
#include "ui/vzhled.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace graphs {

namespace {

// Spots share the return after the switch, which also serves a value outside the enumeration. The
// texts go through Tform5::tr because a free function has no translation context of its own.
QString titulekZobrazeni(Zobrazeni z)
{
    switch (z) {
    case Zobrazeni::Fakule:
        return Tform5::tr("Motýlek   Fakule");
    case Zobrazeni::SkvrnyAFakule:
        return Tform5::tr("Motýlek   Skvrny a fakule");
    case Zobrazeni::Skvrny:
        break;
    }
    return Tform5::tr("Motýlek   Skvrny");
}

} // namespace

// Looks the shared tables up on each call and keeps no pointer to them, so the view follows the
// run when tables appear or go. The own copy is current only if naplnit ran while the run kept
// none.
const astro::Motylek &PohledMotylku::tabulky() const
{
    if (const astro::Motylek *t = stav_.zmeny.tabulka<astro::Motylek>())
        return *t;
    return vlastniTabulky_;
}

bool PohledMotylku::naplnit()
{
    // The shared pass is read only here, for the background: held while the view fills, so
    // that it is not kept for the butterfly alone (28 MiB at 200 000 records) once it is drawn.
    const data::ZmenyZaznamu::Drzeni pruchod = stav_.zmeny.drz<astro::PolohyVsech>();
    // Storage handed to polohyBehu for the case without a shared pass. polohy may refer to it, so
    // it has to live until the last use of polohy below.
    astro::PolohyVsech vlastni;
    const astro::PolohyVsech &polohy = app::polohyBehu(stav_, vlastni);
    if (!stav_.zmeny.tabulka<astro::Motylek>())
        vlastniTabulky_ = astro::pripravMotylek(stav_.store, polohy);
    // The assignment below replaces the whole background. The corona part is carried across it,
    // because koronaPripravena_ stays true and pripravKoronu would not build the part again.
    std::vector<KoronaRotace> korona = std::move(podklad_.korona);
    podklad_ = pripravPodklad(stav_.store, polohy);
    podklad_.korona = std::move(korona);
    // Comes after the new background is assigned, which would otherwise wipe what is loaded here.
    nactiDoplnkovaData(podklad_, stav_.start.doplnkovaData);
    return true;
}

// The background reads what the butterfly tables read (dates, times, groups, rotation numbers,
// the special-record mark) and the facular fields' vertices; the supplementary and corona
// data are files of their own.
data::Casti PohledMotylku::cte() const
{
    using data::Cast;
    return Cast::Datum | Cast::Cas | Cast::Skupiny | Cast::Hlavicka | Cast::Texty | Cast::Fakule;
}

void PohledMotylku::pripravKoronu()
{
    // A flag is tested, not the emptiness of the data, so a corona that comes out empty is not
    // built again at each switching on.
    if (koronaPripravena_)
        return;
    podklad_.korona = koronaPodMotylek(stav_.start.korona);
    koronaPripravena_ = true;
}

QRect PohledMotylku::oblast(const app::Platno &platno) const
{
    const QRect cele(QPoint(0, 0), platno.velikost);
    if (platno.tisk || platno.obrazek)
        return cele;
    // With a menu 22 high and a scroll bar 16 high, a window of 800 x 600 gives the area (0, 22)
    // of 800 x 562. A window 38 high or lower leaves no valid rectangle and gets a single row
    // under the menu instead, so callers can count on a width and height of at least 1.
    const QRect r = cele.marginsRemoved(okraje);
    return r.isValid() ? r : QRect(0, okraje.top(), std::max(1, cele.width()), 1);
}

// On the screen the diagram lies between the menu and the scroll bar, a picture is the diagram; on
// paper the window's diagram without its 5 rightmost columns is stretched over the page's width.
QSize PohledMotylku::pripravKresbu(QPainter &p, const app::Platno &platno) const
{
    // A page 2400 wide and a diagram 805 wide give the scale 2400 / 800 = 3. The clip is set after
    // scaling and so counts in window pixels; it cuts columns 800 to 804, while the full 805 is
    // returned to keep the layout the same as on the window. The lower bound of 1 keeps the
    // division defined for very narrow windows.
    if (platno.tisk) {
        const QSize klient = oblast({platno.okno}).size();
        const double meritko = double(platno.velikost.width()) / std::max(1, klient.width() - 5);
        p.scale(meritko, meritko);
        p.setClipRect(QRect(0, 0, klient.width() - 5, klient.height()));
        return klient;
    }
    const QRect r = oblast(platno);
    // Moving the origin first lets the clip, and everything painted later, count from the
    // diagram's own corner.
    p.translate(r.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), r.size()));
    return r.size();
}

void PohledMotylku::kresli(QPainter &p, const app::Platno &platno) const
{
    p.save();
    // The window and a picture are whitened before pripravKresbu moves the origin and clips, so
    // the white also covers the margins outside the diagram.
    if (!platno.tisk)
        p.fillRect(QRect(QPoint(0, 0), platno.velikost), Qt::white);
    const QSize r = pripravKresbu(p, platno);
    // On paper the white is laid after scaling, in window units, and stays within the diagram's
    // clip; the rest of the page is left untouched.
    if (platno.tisk)
        p.fillRect(QRect(QPoint(0, 0), r), Qt::white);
    kresliMotylek(p, r, {tabulky(), podklad_}, volby_);
    p.restore();
}

// pohled_ keeps a reference to volby_, which the class declares before it, so a changed switch
// takes effect at the next paint without being passed on.
Tform5::Tform5(app::StavBehu &stav)
    : OknoAnalyzy(stav, QStringLiteral("promotylek"))
    , pohled_(stav, volby_)
{
    setObjectName(QStringLiteral("Form5"));
    drziTabulku<astro::Motylek>();
    volby_.pismo = pismoMotylku(stav.skala);
    titulek_ = titulekZobrazeni(Zobrazeni::Skvrny);
    setWindowTitle(titulek_);

    auto *rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(0);
    // Fills polozky_, which obnov reads with at(); an action missing there would throw. The bar
    // also has to exist before the layout takes it.
    vytvorMenu();
    rozvrh->setMenuBar(menu_);
    rozvrh->addStretch();
    posuv_ = new QScrollBar(Qt::Horizontal, this);
    posuv_->setObjectName(QStringLiteral("HorzScrollBar"));
    rozvrh->addWidget(posuv_);
    // platno() subtracts these margins, so they are set before the first obnov computes the scroll
    // range from its width.
    pohled_.okraje = QMargins(0, menu_->sizeHint().height(), 0, posuv_->sizeHint().height());
    connect(posuv_, &QScrollBar::valueChanged, this, [this](int h) {
        volby_.H = h;
        update();
    });

    // The width per rotation halves and doubles within 1 to 16: 4 goes to 2 or 8, 1 stays at 1
    // when halved and 16 stays at 16 when doubled. The height per degree moves by one between 1
    // and maxVyskaStupne.
    pridejObsluhy({
        {app::Prikaz::konecmot, [this] { zavri(); }},
        {app::Prikaz::tiskmot, [this] { tiskniMotylek(); }},
        {app::Prikaz::skvrnymot, [this] { zobraz(Zobrazeni::Skvrny); }},
        {app::Prikaz::fakulemot, [this] { zobraz(Zobrazeni::Fakule); }},
        {app::Prikaz::celek1, [this] { zobraz(Zobrazeni::SkvrnyAFakule); }},
        {app::Prikaz::vlevo, [this] { zmenSirku(std::max(1, volby_.sirkaRotace / 2)); }},
        {app::Prikaz::vpravo, [this] { zmenSirku(std::min(16, std::max(1, volby_.sirkaRotace * 2))); }},
        {app::Prikaz::vetsi, [this] { zmenVysku(std::min(maxVyskaStupne, volby_.vyskaStupne + 1)); }},
        {app::Prikaz::mensi, [this] { zmenVysku(std::max(1, volby_.vyskaStupne - 1)); }},
        {app::Prikaz::sirfakule, [this] {
             // Without faculae in the picture the command changes nothing.
             if (volby_.zobrazeni == Zobrazeni::Skvrny)
                 return;
             volby_.sloupceFakuli = !volby_.sloupceFakuli;
             obnov();
         }},
        {app::Prikaz::vyskaskvrn, [this] { prepni(volby_.vysky); }},
        {app::Prikaz::vyskahlazena, [this] { prepni(volby_.vyhlazene); }},
        {app::Prikaz::hranice, [this] { prepni(volby_.hranice); }},
        {app::Prikaz::vse, [this] {
             volby_.vse = !volby_.vse;
             // Toggling the drawing of everything clears the three single outlines in both
             // directions, so switching it off again does not bring them back.
             volby_.vysky = volby_.vyhlazene = volby_.hranice = false;
             obnov();
         }},
        {app::Prikaz::Podkreslit1, [this] { podkreslit(); }},
        {app::Prikaz::koronapod, [this] { korona(); }},
        {app::Prikaz::vypnout, [this] { doplnkova(); }},
        {app::Prikaz::Stupnice1, [this] { stupnice(); }},
    });

    ukazPohled(&pohled_);
    // The background gets its content in naplnit, so this is read after the view is shown. The
    // menu's visibility is decided once here and does not follow later refills.
    doplnkovaMenu_->menuAction()->setVisible(pohled_.podklad().doplnkovaData);
    obnov();
}

QRect Tform5::umisteni(QSize klient) const
{
    // A client area of 1000 x 700 gives a window of 970 x 695; below 130 wide or 105 high the
    // minimum of 100 applies.
    return {1, 1, std::max(100, klient.width() - 30), std::max(100, klient.height() - 5)};
}

// A null menu puts the entry straight on the bar. The action is stored under its command, so a
// command may have one entry only; a second would replace the first in polozky_ and obnov would no
// longer update it.
QAction *Tform5::pridejPolozku(QMenu *menu, const char *nazev, const QString &popis, app::Prikaz obsluha,
                               bool zaskrtavaci)
{
    QAction *a = menu ? menu->addAction(popis) : menu_->addAction(popis);
    a->setObjectName(QString::fromLatin1(nazev));
    a->setCheckable(zaskrtavaci);
    connect(a, &QAction::triggered, this, [this, obsluha] { prikaz(obsluha); });
    polozky_[obsluha] = a;
    return a;
}

void Tform5::vytvorMenu()
{
    menu_ = new QMenuBar(this);
    // The bar has to stay inside the window on every platform, since its height is the diagram's
    // top margin.
    menu_->setNativeMenuBar(false);
    pridejPolozku(nullptr, "konecmot", tr("&Zavřít"), app::Prikaz::konecmot, false);
    pridejPolozku(nullptr, "tiskmot", tr("&Tisk "), app::Prikaz::tiskmot, false);

    QMenu *zobrazeni = menu_->addMenu(tr("&Zobrazeni"));
    pridejPolozku(zobrazeni, "skvrnymot", tr("&Skvrny"), app::Prikaz::skvrnymot, true);
    pridejPolozku(zobrazeni, "Fakulemot", tr("&Fakule"), app::Prikaz::fakulemot, true);
    pridejPolozku(zobrazeni, "Celek1", tr("&Celek"), app::Prikaz::celek1, true);

    QMenu *ohraniceni = menu_->addMenu(tr("&Ohraničení"));
    pridejPolozku(ohraniceni, "vyskaskvrn", tr("Výška skvrn"), app::Prikaz::vyskaskvrn, true);
    pridejPolozku(ohraniceni, "vyskahlazena", tr("Výška vyhlazená"), app::Prikaz::vyskahlazena, true);
    pridejPolozku(ohraniceni, "hranice", tr("Ohraničení"), app::Prikaz::hranice, true);
    pridejPolozku(ohraniceni, "vse", tr("Kreslit vše "), app::Prikaz::vse, true);
    pridejPolozku(ohraniceni, "Podkreslit1", tr("Nepodkreslit"), app::Prikaz::Podkreslit1, true);
    pridejPolozku(ohraniceni, "koronapod", tr("Podkreslit koronu"), app::Prikaz::koronapod, true);

    doplnkovaMenu_ = menu_->addMenu(tr("&Doplňková data"));
    pridejPolozku(doplnkovaMenu_, "vypnout", tr("Zapnout"), app::Prikaz::vypnout, true);

    pridejPolozku(nullptr, "Stupnice1", tr("&Stupnice"), app::Prikaz::Stupnice1, true);
}

void Tform5::zobraz(Zobrazeni z)
{
    volby_.zobrazeni = z;
    titulek_ = titulekZobrazeni(z);
    using app::Prikaz;
    // The choice may come from the menu, so the matching panel button is pressed here as well. The
    // lookup can return null, hence the test.
    const Prikaz tlacitko = z == Zobrazeni::Skvrny ? Prikaz::skvrnymot : z == Zobrazeni::Fakule ? Prikaz::fakulemot : Prikaz::celek1;
    if (QToolButton *b = tlacitkoPrikazu(tlacitko))
        b->setChecked(true);
    obnovTitulek();
    obnov();
}

// Takes a reference to one of the switches in volby_, so that the plain on/off commands share one
// path to obnov.
void Tform5::prepni(bool &prepinac)
{
    prepinac = !prepinac;
    obnov();
}

void Tform5::zmenSirku(int sirka)
{
    volby_.sirkaRotace = sirka;
    obnov();
}

void Tform5::zmenVysku(int vyska)
{
    volby_.vyskaStupne = vyska;
    obnov();
}

void Tform5::podkreslit()
{
    volby_.podkreslit = !volby_.podkreslit;
    obnov();
}

void Tform5::korona()
{
    // Only switching on is refused for lack of data. Qt has already flipped the checkable menu
    // entry before this handler runs, so obnov is needed even here to put the check back to the
    // unchanged switch.
    if (!volby_.korona && stav().start.korona.prazdna()) {
        ui::zprava(tr(zpravaBezKorony.toUtf8().constData()));
        obnov();
        return;
    }
    volby_.korona = !volby_.korona;
    if (volby_.korona) {
        // The corona is built on the first switching on and reused later; cekani lives just for
        // this block.
        ui::Cekani cekani;
        pohled_.pripravKoronu();
    }
    polozka(app::Prikaz::koronapod)
        ->setText(volby_.korona ? tr("Podkreslit koronou") : tr("Nekreslit koronu"));
    obnov();
}

void Tform5::doplnkova()
{
    volby_.doplnkova = !volby_.doplnkova;
    polozka(app::Prikaz::vypnout)->setText(volby_.doplnkova ? tr("Vypnout") : tr("Zapnout"));
    obnov();
}

void Tform5::stupnice()
{
    stupnice_ = !stupnice_;
    // The overlay calls pripravKresbu itself, because kresli restores the painter when it ends.
    // The same origin, scale and clip then lay the scale exactly over the diagram on the window, a
    // picture and paper.
    if (stupnice_)
        pohled_.prekryvy.nastav(QStringLiteral("stupnice"), [this](QPainter &p, const app::Platno &platno) {
            kresliStupnici(p, pohled_.pripravKresbu(p, platno), volby_);
        });
    else
        pohled_.prekryvy.smaz(QStringLiteral("stupnice"));
    obnov();
}

void Tform5::tiskniMotylek()
{
    // The print drops the 5 rightmost columns, so a width of 5 leaves nothing and 6 is the
    // narrowest that prints.
    if (platno().width() <= 5) {
        ui::zprava(tr(zpravaUzkeOkno.toUtf8().constData()));
        return;
    }
    tiskni(ui::VolbaTiskarny::Dialog);
}

// Menu checks, panel buttons, the scroll range and the picture follow the switches.
void Tform5::obnov()
{
    using app::Prikaz;
    // setChecked does not emit triggered, the signal the entries are connected to, so updating the
    // checks here cannot start a handler again.
    const auto zaskrtni = [this](Prikaz prikaz, bool stav) { polozka(prikaz)->setChecked(stav); };
    zaskrtni(Prikaz::skvrnymot, volby_.zobrazeni == Zobrazeni::Skvrny);
    zaskrtni(Prikaz::fakulemot, volby_.zobrazeni == Zobrazeni::Fakule);
    zaskrtni(Prikaz::celek1, volby_.zobrazeni == Zobrazeni::SkvrnyAFakule);
    zaskrtni(Prikaz::vyskaskvrn, volby_.vysky);
    zaskrtni(Prikaz::vyskahlazena, volby_.vyhlazene);
    zaskrtni(Prikaz::hranice, volby_.hranice);
    zaskrtni(Prikaz::vse, volby_.vse);
    zaskrtni(Prikaz::Podkreslit1, volby_.podkreslit);
    zaskrtni(Prikaz::koronapod, volby_.korona);
    zaskrtni(Prikaz::vypnout, !volby_.doplnkova);
    zaskrtni(Prikaz::Stupnice1, stupnice_);
    polozka(app::Prikaz::Podkreslit1)
        ->setText(volby_.podkreslit ? tr("Nepodkreslit") : tr("Podkreslit"));

    if (QToolButton *b = tlacitkoPrikazu(app::Prikaz::Podkreslit1)) {
        b->setChecked(volby_.podkreslit);
        b->setToolTip(volby_.podkreslit ? tr("Podkreslit") : tr("Nepodkreslit"));
    }
    // The raised look marks the button as usable while faculae are shown, matching the handler,
    // which ignores the command for spots alone.
    if (QToolButton *b = tlacitkoPrikazu(app::Prikaz::sirfakule)) {
        const bool fakule = volby_.zobrazeni != Zobrazeni::Skvrny;
        b->setAutoRaise(!fakule);
        b->setCheckable(true);
        b->setChecked(volby_.sloupceFakuli);
    }

    const int rozsah = rozsahPosuvu(pohled_.podklad(), volby_);
    const int sirka = platno().width();
    // A diagram 3000 wide in an area of 800 scrolls from 0 to 2200; one that fits has the range 0
    // to 0.
    posuv_->setRange(0, std::max(0, rozsah - sirka));
    posuv_->setPageStep(std::max(1, sirka));
    posuv_->setSingleStep(std::max(1, volby_.sirkaRotace * 10));
    // A shrinking range can pull the bar's value down, so the offset is read back from the bar for
    // the picture and the bar to agree.
    volby_.H = posuv_->value();
    update();
}

void Tform5::obnovTitulek()
{
    const QRect r = platno();
    setWindowTitle(titulek_ + QString(10, u' ') + QString::number(r.width()) + QStringLiteral(" x ") +
                   QString::number(r.height()));
}

void Tform5::resizeEvent(QResizeEvent *udalost)
{
    OknoAnalyzy::resizeEvent(udalost);
    // The margins are renewed before the title and the range, as both measure platno().
    pohled_.okraje = QMargins(0, menu_->sizeHint().height(), 0, posuv_->sizeHint().height());
    obnovTitulek();
    obnov();
}

void Tform5::mousePressEvent(QMouseEvent *udalost)
{
    stiskY_ = int(udalost->position().y());
}

void Tform5::mouseReleaseEvent(QMouseEvent *udalost)
{
    // The shift replaces the former one and does not add to it: pressing at 200 and releasing at
    // 230 gives 30, and a plain click gives 0 and so returns the equator to its place.
    volby_.posunRovniku = int(udalost->position().y()) - stiskY_;
    update();
}

void Tform5::wheelEvent(QWheelEvent *udalost)
{
    // Goes through event(), which is public, as the scroll bar's own wheel handler is protected.
    // Its valueChanged then moves the diagram.
    posuv_->event(udalost);
}

// The main window's panel is reachable once the window is in its frame: the buttons take the
// opening state.
void Tform5::showEvent(QShowEvent *udalost)
{
    OknoAnalyzy::showEvent(udalost);
    // Runs for the first showing only; a later one would press the spots button although another
    // display may be chosen.
    if (panelNastaven_)
        return;
    panelNastaven_ = true;
    if (QToolButton *b = tlacitkoPrikazu(app::Prikaz::skvrnymot))
        b->setChecked(true);
    obnov();
}

void Tform5::zaznamyZmeneny()
{
    OknoAnalyzy::zaznamyZmeneny();
    // Changed records can change the diagram's length, so the scroll range is computed again after
    // the base class has done its part.
    obnov();
}

} // namespace graphs
