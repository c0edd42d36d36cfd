/*
 * Turns the menu, tool bar, rotation list, scroll bars and keys of the map window into changes of
 * pohled_.nastaveni, from which the canvas is painted. A change that needs other data goes through
 * prepocitej, which fills the view before repainting; one that alters only the drawing goes
 * straight to prekresli. Histograms and typed texts are named overlays in pohled_.prekryvy, and
 * smazKresby removes them when the rotation or layout changes. Child widgets are placed in
 * resizeEvent, which is also called directly after a bar is shown or hidden, because plocha()
 * depends on which bars are hidden.
 */
#include "tform7.h"

#include "astro/efemeridy.h"
#include "ui/tform14.h"
#include "ui/vzhled.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace maps {

namespace {

QToolButton *prepinac(QToolBar *lista, const char *nazev, const QString &text, const QString &napoveda, bool zapnuto)
{
    auto *b = new QToolButton(lista);
    b->setObjectName(QString::fromLatin1(nazev));
    b->setText(text);
    b->setToolTip(napoveda);
    b->setCheckable(true);
    // Set before the caller connects its handler, so the starting state triggers nothing.
    b->setChecked(zapnuto);
    lista->addWidget(b);
    return b;
}

} // namespace

// The view keeps references to the store and the corona data inside stav, so stav has to outlive
// the window.
TForm7::TForm7(app::StavBehu &stav, QWidget *rodic)
    : OknoAnalyzy(stav, QStringLiteral("promapu"), rodic)
    , pohled_(stav.store, stav.start.korona, stav.store.adresar())
{
    setWindowTitle(tr("Mapa"));
    const data::RecordStore &store = stav.store;
    // The map's rotation is the window's own; the working record is left alone.
    const int k = store.aktualni >= 1 && store.aktualni <= store.pocetZaznamu() ? store.aktualni : store.pocetZaznamu();
    // With a working record outside the store, k is the last record: aktualni 0 among 500 records
    // gives 500. An empty store gives k = 0, and R stays unset, so no map is drawn.
    if (k >= 1) {  // a damaged rotation number opens the latest known rotation
        const int r = astro::znamaRotace(store.zaznam(k));
        pohled_.nastaveni.R = r > 0 ? r : pohled_.index().posledniRotace();
    }
    // magn.dat is not read here: no view reads the summary, and at a rotation per block it
    // would hold about 10 KiB per rotation of the store for nothing.

    app::PlochaPohledu *platno = vlastniPlocha();  // placed over plocha() on each resize
    platno->tlo = QColor(Qt::white);
    // Qt no longer clears the canvas before a paint, so each paint has to cover the whole area.
    platno->setAttribute(Qt::WA_OpaquePaintEvent);
    // The widgets have to exist before the first resize event, because resizeEvent and plocha()
    // use them without a null check.
    vytvorMenu();
    vytvorNastroje();
    velikost_ = new QLabel(this);
    velikost_->setObjectName(QStringLiteral("velikost"));
    vytvorSeznamRotaci();
    vytvorPosuvy();
    vytvorVkladaniTextu();
    vytvorPorovnani();
    vytvorSrovnani();
    pridejObsluhyPanelu();
    ukazPohled(&pohled_);
    titulek();
}

void TForm7::vytvorSeznamRotaci()
{
    seznamRotaci_ = new QListWidget(this);
    seznamRotaci_->setObjectName(QStringLiteral("ListBox1"));
    naplnSeznam();
    seznamRotaci_->hide();
    // Row numbers serve as indexes into seznam_, which holds because naplnSeznam adds one item per
    // entry in the same order.
    connect(seznamRotaci_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *i) { vyberRotace(seznamRotaci_->row(i)); });
    connect(seznamRotaci_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { vyberRotace(seznamRotaci_->row(i)); });
}

// The scroll bars of the corona views, shown with their view.
void TForm7::vytvorPosuvy()
{
    const data::KoronaData &korona = stav().start.korona;
    const auto posuv = [this](const char *nazev, int od, int po) {
        auto *b = new QScrollBar(Qt::Horizontal, this);
        b->setObjectName(QString::fromLatin1(nazev));
        // The upper end is never below the lower: with no corona days ScrollBar2 is asked for 0 to
        // -1 and gets 0 to 0.
        b->setRange(od, std::max(od, po));
        b->hide();
        return b;
    };
    // Raising the minimum to 1 moves the bar's value from 0 to 1 before its handler is connected,
    // so nothing repaints; the value then agrees with the default poziceKorony of 1.
    ScrollBar1 = posuv("ScrollBar1", 1, pocetRotaciKorony(korona));
    ScrollBar1->setInvertedAppearance(true);  // runs from right to left
    ScrollBar2 = posuv("ScrollBar2", 0, int(korona.dnu()) - 1);
    posuvMotyla_ = posuv("posuvMotyla", 0, sloupcuMotylaKorony(korona));
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int v) {
        pohled_.nastaveni.poziceKorony = v;
        prekresli();
    });
    // A new day needs the view filled again, while the other two bars only move what is already
    // prepared and so just repaint.
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int v) {
        pohled_.nastaveni.denKorony = v;
        prepocitej();
    });
    connect(posuvMotyla_, &QScrollBar::valueChanged, this, [this](int v) {
        pohled_.nastaveni.posunMotyla = v;
        prekresli();
    });
}

// Edit5 of "vloztext": the text typed is drawn where the map was clicked.
void TForm7::vytvorVkladaniTextu()
{
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->hide();
    connect(Edit5, &QLineEdit::returnPressed, this, [this] {
        const QString t = Edit5->text();
        const QPoint b = bodTextu_;
        // The text and its point are captured by value, so clearing the field or clicking
        // elsewhere later leaves this drawing alone. The counter gives each text its own name
        // (text1, text2), which smazKresby counts back down.
        pohled_.prekryvy.nastav(QStringLiteral("text%1").arg(++textu_), [t, b](QPainter &p, const app::Platno &) {
            QFont f;
            f.setPixelSize(14);
            p.setFont(f);
            p.setPen(Qt::black);
            // drawText expects the baseline; adding the ascent puts the top of the letters at the
            // clicked point.
            p.drawText(b.x(), b.y() + p.fontMetrics().ascent(), t);
        });
        Edit5->hide();
        Edit5->clear();
        // One press of the button places one text: the mode ends here and the button disabled by
        // vloztextClick is enabled again.
        vkladaniTextu_ = false;
        if (QToolButton *a = tlacitkoPrikazu(app::Prikaz::vloztext))
            a->setEnabled(true);
        prekresli();
        // Returns the keys to the window, since keyPressEvent ignores them while Edit5 has the
        // focus.
        setFocus();
    });
}

// The menu items issue the same commands through prikaz, so the panel and the menu share these
// handlers.
void TForm7::pridejObsluhyPanelu()
{
    using app::Prikaz;
    pridejObsluhy({
        {Prikaz::map, [this] { ukaz(Rozlozeni::Otocka); }},
        {Prikaz::vyberm, [this] { vybermClick(); }},
        {Prikaz::mapky, [this] { ukaz(Rozlozeni::Otocka); }},
        {Prikaz::dlouhamap, [this] { ukaz(Rozlozeni::Dlouha); }},
        {Prikaz::vysokamap, [this] { ukaz(Rozlozeni::Vysoka); }},
        {Prikaz::dvenadsebou, [this] { ukaz(Rozlozeni::DveNadSebou); }},
        {Prikaz::KoronaGraf, [this] { koronaView(Rozlozeni::KoronaGraf); }},
        {Prikaz::koronamotyl, [this] { koronaView(Rozlozeni::KoronaMotyl); }},
        {Prikaz::koronaglob, [this] { koronaView(Rozlozeni::KoronaSkutecna); }},
        {Prikaz::koronapod, [this] { koronapodClick(); }},
        {Prikaz::MagnetoSfera1, [this] { magnetoSferaClick(); }},
        {Prikaz::Srovnani, [this] { srovnaniClick(); }},
        {Prikaz::SpeedButton6, [this] { dvakratClick(); }},
        {Prikaz::vloztext, [this] { vloztextClick(); }},
        {Prikaz::porovnani, [this] { porovnaniClick(); }},
        {Prikaz::tisk, [this] { tiskClick(); }},
        {Prikaz::zavrit, [this] { zavri(); }},
    });
}

TForm7::~TForm7() = default;

void TForm7::vytvorMenu()
{
    menu_ = new QMenuBar(this);
    // Keeps the bar inside the window on every platform; plocha() and resizeEvent reserve its
    // height at the top.
    menu_->setNativeMenuBar(false);
    using app::Prikaz;
    // Without a menu m the item goes straight onto the bar and acts like a button.
    const auto polozka = [this](QMenu *m, const char *nazev, const QString &text, Prikaz obsluha) {
        QAction *a = m ? m->addAction(text) : menu_->addAction(text);
        a->setObjectName(QString::fromLatin1(nazev));
        connect(a, &QAction::triggered, this, [this, obsluha] { prikaz(obsluha); });
        return a;
    };
    polozka(nullptr, "Zavrit1", tr("&Zavřít"), Prikaz::zavrit);
    polozka(nullptr, "Rotace1", tr(" &Rotace"), Prikaz::vyberm);
    QMenu *mapy = menu_->addMenu(tr("&Mapy"));
    mapaOtocky_ = polozka(mapy, "Mapaotocky1", tr("Mapa otočky"), Prikaz::mapky);
    // Qt flips a checkable item on each click; ukaz then sets the tick from the layout, so
    // choosing the map already shown leaves it ticked.
    mapaOtocky_->setCheckable(true);
    mapaOtocky_->setChecked(true);
    polozka(mapy, "Dlouhamapa1", tr("Dlouhá  mapa"), Prikaz::dlouhamap);
    polozka(mapy, "Vysokamapa1", tr("Vysoká  mapa"), Prikaz::vysokamap);
    QMenu *korona = mapy->addMenu(tr("Korona"));
    korona_ = korona->menuAction();
    korona_->setObjectName(QStringLiteral("Korona1"));
    // Decided once, when the window is made. koronaView tests for data itself, because the panel
    // can call it without this menu.
    korona_->setEnabled(!stav().start.korona.prazdna());
    polozka(korona, "KoronaGraf1", tr("Korona Graf"), Prikaz::KoronaGraf);
    polozka(korona, "Koronamotyl1", tr("Korona motýl"), Prikaz::koronamotyl);
    polozka(korona, "Koronaskutecna1", tr("Korona skutečná"), Prikaz::koronaglob);
    koronaPod_ = polozka(korona, "Koronapodmapu1", tr("Korona pod mapu"), Prikaz::koronapod);
    koronaPod_->setCheckable(true);
    polozka(mapy, "MagnetoSfera1", tr("MagnetoSfera"), Prikaz::MagnetoSfera1);
    srovnani_ = polozka(mapy, "Srovnani1", tr("Srovnávání"), Prikaz::Srovnani);
    srovnani_->setCheckable(true);
    polozka(mapy, "Dvenadsebou1", tr("Dvě nadsebou"), Prikaz::dvenadsebou);
    polozka(nullptr, "Tisk1", tr("&Tisk"), Prikaz::tisk);
}

void TForm7::vytvorNastroje()
{
    nastroje_ = new QToolBar(this);
    nastroje_->setObjectName(QStringLiteral("Toolbar1"));
    // The buttons take their starting state from the settings, so both agree from the first paint.
    const NastaveniMapy &n = pohled_.nastaveni;
    koronazap = prepinac(nastroje_, "koronazap", tr("K"), tr("Zapnout - vypnout koronu"), n.korona);
    magnetzap = prepinac(nastroje_, "magnetzap", tr("Mg"), tr("Zapnout vypnout magnetosféru"), n.magnetosfera);
    magnobr = prepinac(nastroje_, "magnobr", tr("M"), tr("M"), n.obrazekMagnetosfery);
    fakulzap = prepinac(nastroje_, "fakulzap", tr("F"), tr("Zapnout vypnout fakule"), n.fakule);
    plochazap = prepinac(nastroje_, "plochazap", tr("P"), tr("Zapnout vypnout plochy"), n.ovaly);
    mensivetsi = prepinac(nastroje_, "mensivetsi", tr("Zmenšit"), tr("Zmenšit"), false);
    auto *porovnani = new QToolButton(nastroje_);
    porovnani->setObjectName(QStringLiteral("SpeedButton1"));
    porovnani->setText(tr("Porovnání"));
    porovnani->setToolTip(tr("Porovnání magnetosféry"));
    nastroje_->addWidget(porovnani);
    Stredfakuli = prepinac(nastroje_, "Stredfakuli", tr("SF"), tr("SF"), n.stredyFakuli);

    // These three listen to clicked, which setChecked does not emit, so ukaz can uncheck koronazap
    // without running its handler. The switches below listen to toggled, which setChecked does
    // emit on a change; the keys F8, Z and V rely on that to change the ovals through plochazap.
    connect(koronazap, &QToolButton::clicked, this, [this] { koronapodClick(); });
    connect(magnetzap, &QToolButton::clicked, this, [this] { magnetoSferaClick(); });
    connect(magnobr, &QToolButton::clicked, this, [this] { magnetoObrazekClick(); });
    connect(fakulzap, &QToolButton::toggled, this, [this](bool z) {
        pohled_.nastaveni.fakule = z;
        prekresli();
    });
    connect(plochazap, &QToolButton::toggled, this, [this](bool z) {
        pohled_.nastaveni.ovaly = z;
        prekresli();
    });
    connect(Stredfakuli, &QToolButton::toggled, this, [this](bool z) {
        pohled_.nastaveni.stredyFakuli = z;
        prekresli();
    });
    connect(mensivetsi, &QToolButton::toggled, this, [this](bool z) {
        zvetseno_ = z;
        mensivetsi->setText(z ? tr("Zvětšit") : tr("Zmenšit"));
        // Inside an MDI area the parent is the subwindow frame and its parent the area's viewport.
        // A viewport of 1280 x 800 gives a window of 1272 x 763; without one, both states use 812
        // x 581.
        const QWidget *mdi = parentWidget() ? parentWidget()->parentWidget() : nullptr;
        if (z || !mdi)
            velikostOkna(812, 581);
        else
            velikostOkna(mdi->width() - 8, mdi->height() - 37);
    });
    connect(porovnani, &QToolButton::clicked, this, [this] { prikaz(app::Prikaz::porovnani); });
}

QRect TForm7::umisteni(QSize klient) const
{
    // A client area of 1280 x 800 gives 1272 x 785, placed one pixel in from the corner.
    return {1, 1, klient.width() - 8, klient.height() - 15};
}

QString TForm7::nazevObrazku() const
{
    const NastaveniMapy &n = pohled_.nastaveni;
    // Without a rotation this is empty, and the file name ends after its prefix.
    const QString R = n.R ? QString::number(*n.R) : QString();
    switch (n.rozlozeni) {
    case Rozlozeni::Dlouha: return QStringLiteral("Dlouhamapa  ") + R;
    case Rozlozeni::Vysoka: return QStringLiteral("Vysokamapa  ") + R;
    case Rozlozeni::KoronaGraf: return QStringLiteral("Korona_graf") + QString::number(n.poziceKorony + zakladRotaceKorony);
    case Rozlozeni::KoronaMotyl: return QStringLiteral("Korona_motyl");
    case Rozlozeni::KoronaSkutecna:
        // denKorony counts days from prvniDen, so day 0 is named by that first date.
        return QStringLiteral("Korona ") + data::textData(data::KoronaData::prvniDen().addDays(n.denKorony));
    default: return QStringLiteral("Mapa  ") + R;
    }
}

// Visibility is tested with isHidden because it reports an explicit hide even before the window
// itself is shown, when isVisible would be false for every child. The result is never negative in
// height. For example, height 600 with a menu of 24, a tool bar of 30 and a scroll bar of 16
// leaves 530.
QRect TForm7::plocha() const
{
    int nahore = menu_->sizeHint().height();
    if (!nastroje_->isHidden())
        nahore += nastroje_->sizeHint().height();
    int dole = 0;
    for (const QScrollBar *b : {ScrollBar1, ScrollBar2, posuvMotyla_})
        if (!b->isHidden())
            dole = b->sizeHint().height();
    return QRect(0, nahore, width(), std::max(0, height() - nahore - dole));
}

QImage TForm7::obrazekMapy() const
{
    // The base class's plocha() is the canvas widget, while this class's own plocha() is the
    // rectangle it covers; the qualified name tells them apart.
    return OknoAnalyzy::plocha()->obrazek(plocha().size(), true);
}

void TForm7::naplnSeznam()
{
    // The list widget and seznam_ are refilled together, since a row number is used as an index
    // into seznam_.
    seznam_ = seznamRotaci(stav().store);
    seznamRotaci_->clear();
    for (const PolozkaRotace &r : seznam_)
        seznamRotaci_->addItem(QString::number(r.rotace));
}

void TForm7::zaznamyZmeneny()
{
    naplnSeznam();
    pohled_.zaznamyZmeneny();
    prekresli();
}

// Repainting is left to the caller. The loop brings textu_ back to 0, so the next typed text is
// text1 again.
void TForm7::smazKresby()
{
    pohled_.prekryvy.smaz(QStringLiteral("histogram"));
    pohled_.prekryvy.smaz(QStringLiteral("porovnani"));
    pohled_.nastaveni.magnetosferaZvlast = false;
    for (; textu_ > 0; --textu_)
        pohled_.prekryvy.smaz(QStringLiteral("text%1").arg(textu_));
}

void TForm7::FormDeactivate()
{
    // The panel may have no button for the command, hence the null test.
    if (QToolButton *b = tlacitkoPrikazu(app::Prikaz::mapky))
        b->setChecked(true);
    zavri();
}

// The event is not read, so ukaz and koronaView can call this with nullptr to lay the window out
// again when its size has not changed.
void TForm7::resizeEvent(QResizeEvent *)
{
    const int h = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, width(), h);
    nastroje_->setGeometry(0, h, width(), nastroje_->sizeHint().height());
    const QRect r = plocha();
    OknoAnalyzy::plocha()->setGeometry(r);
    velikost_->setText(QStringLiteral("%1 x %2").arg(r.width()).arg(r.height()));
    velikost_->adjustSize();
    // 65 pixels from the right edge, but never over the tool bar's buttons of a narrow window.
    const int zaNastroji = nastroje_->isHidden() ? 0 : nastroje_->sizeHint().width() + s(10);
    // In a window 800 wide a label of 60 starts at 675, or further right if the tool bar reaches
    // past that.
    velikost_->move(std::max(width() - 65 - velikost_->width(), zaNastroji), h);
    velikost_->raise();
    // Hidden bars are placed too, so each is in position when its view shows it.
    for (QScrollBar *b : {ScrollBar1, ScrollBar2, posuvMotyla_})
        b->setGeometry(0, height() - b->sizeHint().height(), width(), b->sizeHint().height());
    seznamRotaci_->setGeometry(0, r.top(), s(90), std::max(s(60), r.height() / 2));
    zadavani_->move(r.left() + s(20), r.top() + s(20));
    // The panel keeps its relative place: x is 680 at width 1024 and 340 at width 512.
    Panelsrovnani->move(data::zaokrouhli(width() * 680 / 1024.0), r.top() + 10);
}

void TForm7::keyPressEvent(QKeyEvent *e)
{
    // A focused field passes on keys it does not use, such as F8; they stop here so that typing
    // does not save pictures.
    if (Edit5->hasFocus() || od_->hasFocus() || do_->hasFocus() || cykly_->hasFocus() || otocka_->hasFocus())
        return;
    const QString t = e->text();
    switch (e->key()) {
    case Qt::Key_F8:
        plochazap->setChecked(false);  // the picture is saved without ovals
        ulozObrazek(true);
        return;
    case Qt::Key_F9:
        app::ulozObrazekOkna(obrazekMapy(), QStringLiteral("MagnetSuma"), stav().store.adresar(), false, this);
        return;
    case Qt::Key_Z:
        plochazap->setChecked(true);
        // The key code is the same for both cases, so the text decides: the message appears for a
        // small z only, and likewise the histogram for a small q.
        if (t == QLatin1String("z"))
            ui::zprava(tr("Není něco zadino  musí to opravit pak to bude dobre"));
        return;
    case Qt::Key_V:
        plochazap->setChecked(false);
        return;
    case Qt::Key_P:
        souhrnMagnetosfery();
        return;
    case Qt::Key_Q:
        if (t == QLatin1String("q")) {
            // The histogram reads every rotation's positions: the shared pass is held only while it counts.
            const data::ZmenyZaznamu::Drzeni drzeni = stav().zmeny.drz<astro::PolohyVsech>();
            astro::PolohyVsech vlastni;
            const auto h = std::make_shared<std::array<int, 360>>(histogramDelek(pohled_.index(), app::polohyBehu(stav(), vlastni)));
            // The scale is taken once and captured, so the histogram keeps it when the window is
            // resized later.
            const int a = meritkoMapy(plocha().size());
            pohled_.prekryvy.nastav(QStringLiteral("histogram"), [h, a](QPainter &p, const app::Platno &) {
                kresliHistogram(p, *h, a);
            });
            prekresli();
        }
        return;
    default:
        OknoAnalyzy::keyPressEvent(e);
    }
}

void TForm7::mousePressEvent(QMouseEvent *e)
{
    if (!vkladaniTextu_)
        return;
    // The text is drawn in canvas coordinates, but the field is placed in window coordinates. With
    // the canvas starting at y = 54, a click at (100, 90) is stored as (100, 36).
    bodTextu_ = e->position().toPoint() - plocha().topLeft();
    Edit5->move(e->position().toPoint());
    Edit5->show();
    Edit5->raise();
    Edit5->setFocus();
}

void TForm7::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu m(this);
    m.addAction(tr("Korona zvvlašť"));
    QAction *magnet = m.addAction(tr("Magnetosféra zvlášť"));
    // exec returns null when the menu is dismissed, which matches no entry.
    if (m.exec(e->globalPos()) == magnet)
        magnetosferaZvlast();
}

void TForm7::vybermClick()
{
    const auto i = pohled_.nastaveni.R ? polozkaRotace(seznam_, *pohled_.nastaveni.R) : std::nullopt;
    // Row -1 leaves nothing selected when no rotation is set or the list lacks it.
    seznamRotaci_->setCurrentRow(i ? *i : -1);
    seznamRotaci_->show();
    seznamRotaci_->raise();
    seznamRotaci_->setFocus();
}

void TForm7::vyberRotace(int polozka)
{
    if (polozka < 0 || polozka >= int(seznam_.size()))
        return;
    pohled_.nastaveni.R = seznam_[size_t(polozka)].rotace;
    // Overlays belong to the old map, so they go before prepocitej paints the new one.
    smazKresby();
    seznamRotaci_->hide();
    setFocus();
    prepocitej();
}

void TForm7::ukaz(Rozlozeni r)
{
    NastaveniMapy &n = pohled_.nastaveni;
    // Choosing the current layout again keeps its drawings. The comparison flag has to be tested
    // here, before opustSrovnani leaves that mode.
    if (n.rozlozeni != r || n.srovnani)
        smazKresby();
    opustSrovnani();
    n.rozlozeni = r;
    for (QScrollBar *b : {ScrollBar1, ScrollBar2, posuvMotyla_})
        b->hide();
    nastroje_->setVisible(r == Rozlozeni::Otocka);
    mapaOtocky_->setChecked(r == Rozlozeni::Otocka);
    // The long and tall maps drop the corona layer; its menu item and button are unchecked as
    // well, so that they match the setting.
    if (r == Rozlozeni::Dlouha || r == Rozlozeni::Vysoka) {
        n.korona = false;
        koronaPod_->setChecked(false);
        koronazap->setChecked(false);
    }
    const QWidget *mdi = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    // The single, long and tall maps only widen a narrow window in a wide area: 1000 in an area of
    // 1920 becomes 1900, while in an area of 1400 it stays as it is.
    if (r == Rozlozeni::DveNadSebou && mdi)
        velikostOkna(1400, mdi->height() - 60);
    else if ((r == Rozlozeni::Otocka || r == Rozlozeni::Dlouha || r == Rozlozeni::Vysoka) && mdi && width() < 1450 &&
             mdi->width() > 1452)
        velikostOkna(mdi->width() - 20, height());
    // The tool bar may have appeared or gone without any change of size, and then Qt sends no
    // resize event.
    resizeEvent(nullptr);
    prepocitej();
}

void TForm7::koronaView(Rozlozeni r)
{
    if (stav().start.korona.prazdna()) {
        ui::zprava(tr(nejsouDataKorony));
        ukaz(Rozlozeni::Otocka);
        return;
    }
    ukaz(r);
    QScrollBar *b = r == Rozlozeni::KoronaGraf ? ScrollBar1 : r == Rozlozeni::KoronaSkutecna ? ScrollBar2 : posuvMotyla_;
    // Shown only after ukaz, which hides all three bars; the second layout then takes the bar's
    // height off the canvas.
    b->show();
    resizeEvent(nullptr);
    prepocitej();
}

void TForm7::dvakratClick()
{
    NastaveniMapy &n = pohled_.nastaveni;
    n.nasobek = n.nasobek == 1 ? 2 : 1;
    if (QToolButton *b = tlacitkoPrikazu(app::Prikaz::SpeedButton6))
        b->setText(n.nasobek == 2 ? QStringLiteral("1x") : QStringLiteral("2x"));
    prekresli();
}

void TForm7::vloztextClick()
{
    // Only arms the mode: the next click in mousePressEvent opens the field there.
    vkladaniTextu_ = true;
    if (QToolButton *b = tlacitkoPrikazu(app::Prikaz::vloztext))
        b->setEnabled(false);
}

void TForm7::tiskClick()
{
    tiskni(pohled_.nastaveni.rozlozeni == Rozlozeni::Vysoka ? ui::VolbaTiskarny::Dialog : ui::VolbaTiskarny::Vychozi);
}

void TForm7::prepocitej()
{
    {
        // The magnetosphere layer is read from its day files the first time for a rotation.
        ui::Cekani cekani;
        pohled_.naplnit();
    }
    titulek();
    prekresli();
}

void TForm7::prekresli()
{
    OknoAnalyzy::plocha()->update();  // the canvas is opaque: the window's own update leaves it as it was
}

void TForm7::titulek()
{
    const NastaveniMapy &n = pohled_.nastaveni;
    // Other layouts leave the title as it stands.
    if (n.rozlozeni == Rozlozeni::Otocka && n.R)
        setWindowTitle(titulekMapy(*n.R));
}

// The size asked for is the window's own, so the frame's surplus is added. A frame of 820 x 610
// around 812 x 581 has 8 and 29 to spare, and a request for 1272 x 763 resizes it to 1280 x 792.
void TForm7::velikostOkna(int sirka, int vyska)
{
    if (auto *ramec = qobject_cast<QMdiSubWindow *>(parentWidget()))
        ramec->resize(sirka + ramec->width() - width(), vyska + ramec->height() - height());
    else
        resize(sirka, vyska);
}

} // namespace maps
