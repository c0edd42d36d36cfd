/*
 * Shows either smoothed graphs of series of the records or a graph of their north-south asymmetry,
 * and one window can switch between the two. PohledVyhlazeny holds the choices and both models;
 * TForm8 changes them from the menu, the panel and two small frames laid over the canvas. Changes
 * to the data shown go through prepocti, while choices that matter only to painting just repaint.
 * prepni sets up either graph and needs the menu, the coefficient bar and both frames to exist, so
 * the constructor calls it last.
 */
#include "tform8.h"

#include "obrazkygrafu.h"

#include "astro/obdobi.h"
#include "main/koeficientk.h"
#include "main/stavbehu.h"
#include "ui/tform14.h"
#include "ui/tiskarna.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace graphs {

namespace {

// Entry r - 1 is the text of series r, counted from 1; popisyPorovnani, nazvyPorovnani and
// prikazyRad keep the same order.
const char *const popisyRad[] {
    QT_TRANSLATE_NOOP("graphs::TForm8", "g   Počet skupin"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "f    Počet skvrn"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "r    Relativní číslo"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "CV"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "SN"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "RB"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "Plocha"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "Polokoule"),
};
const char *const popisyPorovnani[] {
    QT_TRANSLATE_NOOP("graphs::TForm8", "Počet skupin"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "Počet skvrn"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "Relativní čislo"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "CV  index"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "SN  index"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "RB  index"),
    QT_TRANSLATE_NOOP("graphs::TForm8", "Plocha "),
    QT_TRANSLATE_NOOP("graphs::TForm8", "Polokoule  plocha"),
};
// Object names of the comparison check boxes, by series.
const char *nazvyPorovnani[] {"Chg", "Chf", "Chr", "Chcv", "Chsn", "Chrb", "Chpl", "Chpol"};
using app::Prikaz;
// The panel's commands of the parts of the Sun (Cast 1..4) and of the series (1..8).
const Prikaz prikazyCasti[] {Prikaz::CElek, Prikaz::severni, Prikaz::jizniv, Prikaz::sev_jih};
// Indexed by the asymmetry type less 1, in the order of the menu built by pridejTypGrafu.
const Prikaz prikazyTypu[] {Prikaz::zaznamova, Prikaz::mesicni, Prikaz::rocni};
const Prikaz prikazyRad[] {Prikaz::gvyhl,  Prikaz::fvyhl,  Prikaz::rvyhl,      Prikaz::cvvyhl,
                           Prikaz::snvyhl, Prikaz::rbvyhl, Prikaz::plochavyhl, Prikaz::polokvyhl};
// Checks the number of commands against the number of series; their order is not covered.
static_assert(std::size(prikazyRad) == pocetRadVyhlazene);

} // namespace

CtiTabulku PohledVyhlazeny::tabulka(TypAsymetrie T) const
{
    // Asked of the run each time and not stored. Without kept tables an empty reader goes back,
    // and any type other than the yearly one gets the monthly table.
    const auto *t = stav_.zmeny.tabulka<astro::TabulkyAsymetrie>();
    if (!t)
        return {};
    return ctiTabulku(T == TypAsymetrie::Rocni ? t->asymetrieRocni : t->asymetrieMesicni);
}

VolbyVyhlazeneho PohledVyhlazeny::volbyVyhlazeneho(bool obrazek) const
{
    VolbyVyhlazeneho v;
    v.H = H;
    v.W = W;
    v.posun = posun;
    // A picture gets the full grid, as does everything painted while ulozVsechnyGrafy holds
    // celaMrizka on.
    v.celaMrizka = celaMrizka || obrazek;
    v.stupnice = stupnice;
    // Keeps the graph's texts clear of the strip where ukazKoeficient puts the scroll bar, with 4
    // pixels to spare.
    if (sKoeficientem())
        v.vpravo = sirkaKoeficientu + 4;
    return v;
}

bool PohledVyhlazeny::naplnit()
{
    const Zaznamy z = astro::zaznamyStore(stav_.store);
    if (vyhlazeny) {
        // While a comparison is present the main series is left alone. A caller that wants it
        // filled has to reset porovnani first, as vyberRadu does.
        if (!vyhlazenyModel.porovnani) {
            vyhlazenyModel.hlavni = pripravVyhlazene(z, rada);
            vyhlazenyModel.Y0 = vyhlazenyModel.hlavni.mesicni.Y0;
        }
    } else {
        // Both tables are passed whatever the type, and each may be empty.
        asymetrie = pripravAsymetrii(z, rada, T, forma, tabulka(TypAsymetrie::Mesicni), tabulka(TypAsymetrie::Rocni));
    }
    return true;
}

void PohledVyhlazeny::kresli(QPainter &p, const app::Platno &platno) const
{
    if (platno.tisk && vyhlazeny) {
        kresliStranuVyhlazeneho(p, platno.velikost, vyhlazenyModel, volbyVyhlazeneho());
    } else if (platno.tisk) {
        // The asymmetry page is the window's graph painted into an image first. The size is raised
        // to at least 1 x 1 because a painter cannot work on a null image, and the image is filled
        // because a new one has undefined pixels.
        QImage okno(platno.okno.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        okno.fill(Qt::white);
        {
            QPainter q(&okno);
            // Calls itself with a canvas that has the window's size and no print mark, so it takes
            // the screen branch. The inner block ends the painter before the image is used on the
            // page.
            kresli(q, {platno.okno});
        }
        kresliStranuAsymetrie(p, platno.velikost, okno);
    } else if (vyhlazeny) {
        const QSize v = platno.velikost;
        kresliVyhlazenyGraf(p, v, faktorObrazovky(v.height()), vyhlazenyModel, volbyVyhlazeneho(platno.obrazek));
    } else {
        kresliAsymetrii(p, platno.velikost, asymetrie, {Z, posun, stupnice});
    }
}

// The menu is built after pohled_, whose form it reads to set a check. The coefficient bar and the
// frames are children of plocha(), so they come after rozvrhni.
TForm8::TForm8(app::StavBehu &stav, Druh druh, FormaAsymetrie forma, QWidget *rodic)
    : OknoGrafu(stav, QStringLiteral("provyhlazovaci"), rodic)
    , druh_(druh)
    , pohled_(stav, druh == Druh::Vyhlazeny, forma)
{
    setObjectName(QStringLiteral("TForm8"));
    drziTabulku<astro::TabulkyAsymetrie>();
    rozvrhni(vytvorMenu());
    connect(posuv_, &QScrollBar::valueChanged, this, [this](int v) {
        pohled_.posun = v;
        plocha()->update();
    });
    pridejObsluhyPanelu();
    vytvorKoeficient();
    vytvorPorovnani();
    vytvorZvetseni();

    rady_->actions().first()->setChecked(true);
    prepni(druh_, forma);
}

// Also called on an open window, when the main menu asks for the other graph or form; the chosen
// series stays as it is.
void TForm8::prepni(Druh druh, FormaAsymetrie forma)
{
    druh_ = druh;
    const bool vyhl = druh_ == Druh::Vyhlazeny;
    pohled_.vyhlazeny = vyhl;
    pohled_.forma = forma;
    titulekOtevreni_ = (vyhl ? tr("Vyhlazovací   grafy") : tr("Asymetrie    graf")).left(50);
    // The entries are found by the object names given when the menu was built. Comparison and zoom
    // belong to the smoothed graph, the type menu to the asymmetry.
    for (const auto &[nazev, viditelna] : {std::pair {"porovnani", vyhl}, {"zvetsovat", vyhl}, {"typgrafu", !vyhl}})
        if (QAction *a = findChild<QAction *>(QString::fromLatin1(nazev)))
            a->setVisible(viditelna);
    // The index relies on the order in formyMenu: difference first, ratio second.
    formy_->actions()[forma == FormaAsymetrie::Rozdilova ? 0 : 1]->setChecked(true);
    if (!vyhl) {
        // Both frames serve the smoothed graph only, and one left open would lie over the
        // asymmetry.
        porovnani_->hide();
        zvetseni_->hide();
    }
    ukazKoeficient();
    ukazPohled(&pohled_);
    // Follows ukazPohled because the range is read from the filled model.
    nastavRozsah();
    obnovTitulek();
    // In the constructor the window is not yet visible and the main window's panel cannot be
    // reached; poPrvnimUkazani does these two steps then.
    if (isVisible()) {
        stavPanelu();
        oznacFormuVHlavnimMenu();
    }
}

// The items of both graphs; prepni shows those of the graph shown.
QMenuBar *TForm8::vytvorMenu()
{
    auto *menu = new QMenuBar(this);
    QAction *zavrit = menu->addAction(tr("Zavřít"));
    connect(zavrit, &QAction::triggered, this, [this] { zavri(); });
    pridejVyberGrafu(menu);
    pridejTypGrafu(menu);
    QAction *st = menu->addAction(tr("Stupnice"));
    connect(st, &QAction::triggered, this, &TForm8::stupnice);
    pridejObsluhy({{Prikaz::stupnic, [this] { stupnice(); }}});
    QAction *vsechny = menu->addAction(tr("Uložit všechny grafy"));
    vsechny->setObjectName(QStringLiteral("ulozitvsechny"));
    connect(vsechny, &QAction::triggered, this, &TForm8::ulozVsechnyGrafy);
    QAction *tiskA = menu->addAction(tr("Tisk "));
    tiskA->setObjectName(QStringLiteral("tisk"));
    connect(tiskA, &QAction::triggered, this, &TForm8::tisk);
    QAction *por = menu->addAction(tr("Porovnání"));
    por->setObjectName(QStringLiteral("porovnani"));
    connect(por, &QAction::triggered, this, &TForm8::ukazPorovnani);
    return menu;
}

// "Výběr grafu": the series, and the zoom of the smoothed graph.
void TForm8::pridejVyberGrafu(QMenuBar *menu)
{
    QMenu *vyber = menu->addMenu(tr("Výběr grafu"));
    rady_ = new QActionGroup(this);
    for (int r = 1; r <= pocetRadVyhlazene; ++r) {
        QAction *a = vyber->addAction(tr(popisyRad[r - 1]));
        // vyberRadu compares this name to decide which entry is checked.
        a->setObjectName(popisVyhlazene(r).polozka);
        a->setCheckable(true);
        rady_->addAction(a);
        connect(a, &QAction::triggered, this, [this, r] { vyberRadu(r); });
        pridejObsluhy({{prikazyRad[r - 1], [this, r] { vyberRadu(r); }}});
    }
    vyber->addSeparator();
    QAction *zvetsovat = vyber->addAction(tr("Zvětšovat"));
    zvetsovat->setObjectName(QStringLiteral("zvetsovat"));
    connect(zvetsovat, &QAction::triggered, this, &TForm8::ukazZvetseni);
}

// "Typ grafu" of the asymmetry graph: the type and the form.
void TForm8::pridejTypGrafu(QMenuBar *menu)
{
    QMenu *typ = menu->addMenu(tr("Typ grafu"));
    // The name is put on the menu's action, not on the menu, since prepni searches for a QAction
    // to hide.
    typ->menuAction()->setObjectName(QStringLiteral("typgrafu"));
    typy_ = new QActionGroup(this);
    const std::pair<QString, TypAsymetrie> typyMenu[] {{tr("Záznamový"), TypAsymetrie::Zaznamovy},
                                                       {tr("Měsíční"), TypAsymetrie::Mesicni},
                                                       {tr("Roční"), TypAsymetrie::Rocni}};
    for (const auto &[popis, T] : typyMenu) {
        QAction *a = typ->addAction(popis);
        a->setCheckable(true);
        a->setChecked(T == TypAsymetrie::Zaznamovy);
        typy_->addAction(a);
        // The init capture copies the value, as a structured binding cannot be captured by name
        // before C++20.
        connect(a, &QAction::triggered, this, [this, t = T] { vyberTyp(t); });
    }
    pridejObsluhy({{Prikaz::zaznamova, [this] { vyberTyp(TypAsymetrie::Zaznamovy); }},
                   {Prikaz::mesicni, [this] { vyberTyp(TypAsymetrie::Mesicni); }},
                   {Prikaz::rocni, [this] { vyberTyp(TypAsymetrie::Rocni); }}});
    // The separator joins neither group, so the positions used by vyberTyp and vyberFormu are not
    // shifted.
    typ->addSeparator();
    formy_ = new QActionGroup(this);
    // The order matters: prepni and vyberFormu pick the entry by index 0 or 1.
    const std::pair<QString, FormaAsymetrie> formyMenu[] {{tr("Rozdílová  asym"), FormaAsymetrie::Rozdilova},
                                                         {tr("Podílová  asym"), FormaAsymetrie::Podilova}};
    for (const auto &[popis, f] : formyMenu) {
        QAction *a = typ->addAction(popis);
        a->setCheckable(true);
        a->setChecked(f == pohled_.forma);
        formy_->addAction(a);
        connect(a, &QAction::triggered, this, [this, forma = f] { vyberFormu(forma); });
    }
}

void TForm8::pridejObsluhyPanelu()
{
    // The parts count from 1, so h serves both as the value of Cast and, less 1, as the index of
    // its command.
    for (int h = 1; h <= 4; ++h)
        pridejObsluhy({{prikazyCasti[h - 1], [this, h] { vyberCast(Cast(h)); }}});
    pridejObsluhy({{Prikaz::zmensit, [this] { zmensit(); }}, {Prikaz::rozsirit, [this] { rozsirit(); }}});
    // The main menu's graphs reach the open window, whichever graph it shows.
    pridejObsluhy({{Prikaz::asyroz, [this] { prepni(Druh::Asymetrie, FormaAsymetrie::Rozdilova); }},
                   {Prikaz::asypo, [this] { prepni(Druh::Asymetrie, FormaAsymetrie::Podilova); }},
                   {Prikaz::vyhlazovaci, [this] { prepni(Druh::Vyhlazeny, pohled_.forma); }}});
}

// The Brussels coefficient's scroll bar at the canvas's right edge, in the strip the graph
// leaves free of texts, beside the grid and above the year axis, and "Spočítat k" at the top left, where the comparison paints no title;
// both shown with a comparison to Brussels on the smoothed graph.
void TForm8::ukazKoeficient()
{
    const bool ukazat = pohled_.sKoeficientem();
    // Beside the graph's height, above the year axis.
    const int a = faktorObrazovky(plocha()->height());
    // With a = 10 the bar starts at 20 and is 380 high; with a = 1 the product 38 is raised to the
    // minimum of 40. A canvas narrower than the strip puts the bar at the left edge.
    koeficient_->setGeometry(std::max(0, plocha()->width() - sirkaKoeficientu), 2 * a, sirkaKoeficientu, std::max(40, 38 * a));
    spocitatK_->adjustSize();
    spocitatK_->move(36, 4);
    koeficient_->setVisible(ukazat);
    spocitatK_->setVisible(ukazat);
}

void TForm8::vytvorKoeficient()
{
    koeficient_ = new QScrollBar(Qt::Vertical, plocha());
    koeficient_->setObjectName(QStringLiteral("ScrollBar1"));
    koeficient_->setToolTip(tr("Posouvání koeficientu  brusel"));
    // The range is set before the signal is connected, so a value the bar moves to fit it does not
    // reach c_.
    koeficient_->setRange(poziceKoeficientuOd, poziceKoeficientuDo);
    koeficient_->hide();
    connect(koeficient_, &QScrollBar::valueChanged, this, [this](int v) {
        c_ = koeficientBruselu(v);
        // c_ is kept even without a comparison, and potvrdPorovnani hands it to the next one.
        if (pohled_.vyhlazenyModel.porovnani)
            pohled_.vyhlazenyModel.porovnani->c = c_;
        obnovTitulek();
        plocha()->update();
    });
    spocitatK_ = new QPushButton(tr("Spočítat k"), plocha());
    spocitatK_->setObjectName(QStringLiteral("spocitatK"));
    spocitatK_->setToolTip(tr("Koeficient k vlastního relativního čísla vůči bruselskému za zobrazené roky"));
    spocitatK_->hide();
    connect(spocitatK_, &QPushButton::clicked, this, &TForm8::spocitejK);
}

void TForm8::spocitejK()
{
    const Cast H = pohled_.H;
    // The display of north and south together takes the coefficient of the whole Sun, just as the
    // whole does.
    const app::SlozkaK slozka = H == Cast::Sever ? app::SlozkaK::Sever : H == Cast::Jih ? app::SlozkaK::Jih : app::SlozkaK::Celek;
    // The graph draws the years of every record, so the span is the whole store.
    const app::KoeficientK k = app::spocitejK(zaznamy(), stav().start.sidc, {}, slozka);
    // Without a result the reason is shown and the former coefficient stays. Otherwise k = 0.8
    // gives c_ = 1.25, cut to the values at the two ends of the bar; the value at
    // poziceKoeficientuOd must not be the larger of the two.
    if (!k.k) {
        ui::zprava(k.duvod);
        return;
    }
    // The exact 1/k is kept; the bar shows the position nearest to it.
    c_ = std::clamp(1 / *k.k, koeficientBruselu(poziceKoeficientuOd), koeficientBruselu(poziceKoeficientuDo));
    {
        // Without the blocker setValue would run the bar's handler, which would replace the exact
        // c_ by the value of the nearest whole position.
        const QSignalBlocker b(koeficient_);
        koeficient_->setValue(poziceKoeficientu(c_));
    }
    // Does by hand what the blocked handler would have done: pass the value on, then renew the
    // title and the canvas.
    if (pohled_.vyhlazenyModel.porovnani)
        pohled_.vyhlazenyModel.porovnani->c = c_;
    obnovTitulek();
    plocha()->update();
}

void TForm8::vytvorPorovnani()
{
    porovnani_ = new QFrame(plocha());
    porovnani_->setObjectName(QStringLiteral("panelPorovnani"));
    porovnani_->setFrameShape(QFrame::Panel);
    porovnani_->setAutoFillBackground(true);
    auto *l = new QVBoxLayout(porovnani_);
    for (int r = 1; r <= pocetRadVyhlazene; ++r) {
        auto *ch = new QCheckBox(tr(popisyPorovnani[r - 1]), porovnani_);
        ch->setObjectName(QString::fromLatin1(nazvyPorovnani[r - 1]));
        const auto b = barvaPorovnani(r);
        // The background is the series' colour in the comparison, so the panel doubles as the
        // legend.
        ch->setStyleSheet(QStringLiteral("QCheckBox { background: rgb(%1, %2, %3); }").arg(b[0]).arg(b[1]).arg(b[2]));
        l->addWidget(ch);
        // Kept in the order of the series; box r - 1 belongs to series r.
        porovnaniRad_.push_back(ch);
    }
    bruselR_ = new QCheckBox(tr("Brusel r"), porovnani_);
    bruselR_->setObjectName(QStringLiteral("Bruselvy"));
    bruselR_->setEnabled(false);
    // Index 2 is series 3, the relative number. The Brussels curve is offered only beside it, and
    // clearing that box also clears this one, so potvrdPorovnani cannot find it checked while
    // disabled.
    connect(porovnaniRad_[2], &QCheckBox::toggled, this, [this](bool r) {
        bruselR_->setEnabled(r);
        if (!r)
            bruselR_->setChecked(false);
    });
    bruselPlochy_ = new QCheckBox(tr("Brusel plochy"), porovnani_);
    bruselPlochy_->setObjectName(QStringLiteral("bruselploch"));
    tok_ = new QCheckBox(tr("Rádiový tok"), porovnani_);
    tok_->setObjectName(QStringLiteral("radiotok"));
    vyberToku_ = new QComboBox(porovnani_);
    vyberToku_->setObjectName(QStringLiteral("vybtok"));
    // The position in this list is used as the column within a line's three flux values, so the
    // order must not change.
    vyberToku_->addItems({QStringLiteral("OBS"), QStringLiteral("ADJ"), QStringLiteral("ABS")});
    vyberToku_->setToolTip(tr("Výběr toku"));
    vyberToku_->hide();
    connect(tok_, &QCheckBox::toggled, vyberToku_, &QWidget::setVisible);
    auto *potvrdit = new QPushButton(tr("Potvrdit"), porovnani_);
    potvrdit->setObjectName(QStringLiteral("potvrdp"));
    connect(potvrdit, &QPushButton::clicked, this, &TForm8::potvrdPorovnani);
    for (QWidget *w : std::initializer_list<QWidget *> {bruselR_, bruselPlochy_, tok_, vyberToku_, potvrdit})
        l->addWidget(w);
    // The frame floats over the canvas outside any layout, so it has to be sized by hand once its
    // contents are in place.
    porovnani_->adjustSize();
    porovnani_->hide();
}

void TForm8::vytvorZvetseni()
{
    zvetseni_ = new QFrame(plocha());
    zvetseni_->setObjectName(QStringLiteral("panelZvetseni"));
    zvetseni_->setFrameShape(QFrame::Panel);
    zvetseni_->setAutoFillBackground(true);
    auto *l = new QVBoxLayout(zvetseni_);
    l->addWidget(new QLabel(tr("Zvětšení"), zvetseni_));
    poleW_ = new QLineEdit(zvetseni_);
    poleW_->setObjectName(QStringLiteral("poleW"));
    l->addWidget(poleW_);
    auto *potvrdit = new QPushButton(tr("Potvrdit"), zvetseni_);
    potvrdit->setObjectName(QStringLiteral("potvrdW"));
    connect(potvrdit, &QPushButton::clicked, this, &TForm8::potvrdZvetseni);
    // Enter in the field confirms directly. keyPressEvent covers Enter pressed while the focus is
    // elsewhere in the window.
    connect(poleW_, &QLineEdit::returnPressed, this, &TForm8::potvrdZvetseni);
    l->addWidget(potvrdit);
    zvetseni_->adjustSize();
    zvetseni_->hide();
}

QRect TForm8::umisteni(QSize klient) const
{
    return QRect(1, 1, klient.width() - 8, klient.height() - 5);
}

std::vector<ui::StitekGrafu> TForm8::stitkyGrafu() const
{
    const QSize v = plocha()->size();
    // Uses the same size factor and options as the painting on the window, so the labels match
    // what is drawn.
    return stitkyVyhlazeneho(v, faktorObrazovky(v.height()), pohled_.vyhlazenyModel, pohled_.volbyVyhlazeneho());
}

QString TForm8::nazevObrazku() const
{
    return druh_ == Druh::Asymetrie ? QStringLiteral("Asymetrie") : QStringLiteral("Vyhlazovací");
}

Zaznamy TForm8::zaznamy() const
{
    const data::RecordStore &s = stav().store;
    return astro::zaznamyStore(s);
}

void TForm8::prepocti()
{
    // The fill comes first because the scroll range is computed from the model.
    pohled_.naplnit();
    nastavRozsah();
    plocha()->update();
}

void TForm8::nastavRozsah()
{
    // Each graph's length depends on its own width setting: W for the smoothed one, Z for the
    // asymmetry.
    const qint64 rozsah = druh_ == Druh::Vyhlazeny
                              ? rozsahVyhlazeneho(pohled_.vyhlazenyModel, faktorObrazovky(klient().height()), pohled_.W)
                              : rozsahAsymetrie(pohled_.asymetrie, pohled_.Z);
    // The shift is limited in 64 bits before the conversion, as the bar holds only an int; a graph
    // shorter than the canvas gives 0.
    posuv_->setRange(0, int(std::clamp<qint64>(nejvetsiPosun(rozsah, klient().width()), 0, INT_MAX)));
    posuv_->setPageStep(std::max(1, klient().width()));
    posuv_->setSingleStep(std::max(1, klient().width() / 10));
}

void TForm8::obnovTitulek()
{
    QString t = titulekOtevreni_;
    // The asymmetry replaces the opening title by that of its series, while the smoothed graph
    // adds the part of the Sun to it. The coefficient appears only when the Brussels numbers are
    // part of the comparison.
    if (druh_ == Druh::Asymetrie)
        t = titulekAsymetrie(pohled_.rada);
    else
        t += textCasti(pohled_.H);
    if (druh_ == Druh::Vyhlazeny && pohled_.vyhlazenyModel.porovnani && pohled_.vyhlazenyModel.porovnani->bruselR)
        t += QStringLiteral("         ") + textKoeficientu(c_);
    setWindowTitle(t);
    ukazRozmer(rozmer_, klient());
}

void TForm8::stiskniTlacitko(Prikaz prikaz)
{
    if (QToolButton *b = tlacitkoPrikazu(prikaz))
        b->setChecked(true);
}

// The panel's buttons of the graph shown: the part of the Sun for the smoothed graph, the
// type and width for the asymmetry.
void TForm8::stavPanelu()
{
    const bool vyhl = druh_ == Druh::Vyhlazeny;
    for (const Prikaz p : prikazyCasti)
        if (QToolButton *b = tlacitkoPrikazu(p))
            b->setVisible(vyhl);
    // The scale button serves both graphs and so stays visible; the others in this list belong to
    // the asymmetry.
    for (const Prikaz p : {Prikaz::zaznamova, Prikaz::mesicni, Prikaz::rocni, Prikaz::zmensit, Prikaz::rozsirit, Prikaz::stupnic})
        if (QToolButton *b = tlacitkoPrikazu(p))
            b->setVisible(!vyhl || p == Prikaz::stupnic);
    stiskniTlacitko(vyhl ? Prikaz::CElek : Prikaz::zaznamova);
    stiskniTlacitko(Prikaz::gvyhl);
}

void TForm8::vyberRadu(int rada)
{
    // The number indexes arrays below, so it is forced into range: 0 becomes 1 and 9 becomes 8.
    pohled_.rada = std::clamp(rada, 1, pocetRadVyhlazene);
    // Must come before prepocti, since naplnit skips the main series as long as a comparison is
    // set. ukazKoeficient then hides the bar and the button that went with it.
    pohled_.vyhlazenyModel.porovnani.reset();
    ukazKoeficient();
    pohled_.stupnice = false;
    for (QAction *a : rady_->actions())
        a->setChecked(a->objectName() == popisVyhlazene(pohled_.rada).polozka);
    stiskniTlacitko(prikazyRad[pohled_.rada - 1]);
    prepocti();
    obnovTitulek();
}

void TForm8::vyberCast(Cast H)
{
    // The part is passed to the drawing with the options, so a repaint is enough.
    pohled_.H = H;
    stiskniTlacitko(prikazyCasti[int(H) - 1]);
    obnovTitulek();
    plocha()->update();
}

void TForm8::vyberTyp(TypAsymetrie T)
{
    pohled_.T = T;
    typy_->actions()[int(T) - 1]->setChecked(true);
    stiskniTlacitko(prikazyTypu[int(T) - 1]);
    // The asymmetry is prepared for one type, so a change needs a new fill, as a change of form
    // does.
    prepocti();
}

void TForm8::vyberFormu(FormaAsymetrie forma)
{
    pohled_.forma = forma;
    formy_->actions()[forma == FormaAsymetrie::Rozdilova ? 0 : 1]->setChecked(true);
    oznacFormuVHlavnimMenu();
    prepocti();
}

// The main menu's radio item of the current form is checked.
void TForm8::oznacFormuVHlavnimMenu()
{
    // When this window is itself the top-level one there is no main menu around it to mark.
    QWidget *hlavni = window();
    if (druh_ != Druh::Asymetrie || hlavni == this)
        return;
    const QString nazev = pohled_.forma == FormaAsymetrie::Rozdilova ? QStringLiteral("asyroz") : QStringLiteral("asypo");
    // setChecked does not emit triggered, so marking the entry does not call prepni back.
    if (auto *a = hlavni->findChild<QAction *>(nazev); a && a->isCheckable())
        a->setChecked(true);
}

void TForm8::zmensit()
{
    // Z changes the graph's length, so the range has to be renewed too; prepocti does that
    // together with the fill.
    pohled_.Z = zmensitZ(pohled_.Z);
    prepocti();
}

void TForm8::rozsirit()
{
    // The span in days is handed over for the widening; without a span 0 is given.
    pohled_.Z = rozsiritZ(pohled_.Z, pohled_.asymetrie.rozpeti ? pohled_.asymetrie.rozpeti->dnu() : 0);
    prepocti();
}

void TForm8::stupnice()
{
    pohled_.stupnice = true;
    plocha()->update();
}

// The smoothed graph by its page routine, the asymmetry graph as its window with the scale, at
// the resolution of printed pages.
void TForm8::tisk()
{
    rozmer_->hide();
    // The asymmetry page is a copy of the window's graph, so the scale has to be switched on
    // before printing to appear on it.
    if (druh_ == Druh::Asymetrie)
        stupnice();
    tiskni(ui::VolbaTiskarny::Dialog, rozliseniTisku);
    rozmer_->show();
}

void TForm8::ulozVsechnyGrafy()
{
    rozmer_->hide();
    // Read by volbyVyhlazeneho below, so it has to be set before the call that saves the series
    // and cleared after it.
    pohled_.celaMrizka = true;
    const QString adresar = stav().store.adresar();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The asymmetry pictures are saved from the current scroll position with the scale on,
    // whatever the window shows.
    const UlozeniSerie u = druh_ == Druh::Vyhlazeny
                               ? ulozVsechnyVyhlazene(zaznamy(), pohled_.vyhlazenyModel, pohled_.volbyVyhlazeneho(), klient(), adresar)
                               : ulozVsechnyAsymetrie(zaznamy(), pohled_.asymetrie, {pohled_.Z, posuv_->value(), true}, klient(),
                                                      pohled_.tabulka(TypAsymetrie::Mesicni), pohled_.tabulka(TypAsymetrie::Rocni), adresar);
    QApplication::restoreOverrideCursor();
    pohled_.celaMrizka = false;
    // The window ends on the last series. vyberRadu drops the comparison and clears the scale, so
    // stupnice has to come after it.
    vyberRadu(pocetRadVyhlazene);
    stupnice();
    rozmer_->show();
    ui::ohlasUlozeni(u.soubory, u.status, adresar);
}

void TForm8::ukazPorovnani()
{
    // The panel starts 300 pixels from the right edge: at 700 on a canvas 1000 wide, and at 0 on
    // one narrower than 300.
    porovnani_->move(std::max(0, klient().width() - 300), 0);
    porovnani_->show();
    porovnani_->raise();
}

void TForm8::potvrdPorovnani()
{
    porovnani_->hide();
    // The comparison is built apart and moved into the model when complete, so it replaces the
    // former one as a whole.
    Porovnani po;
    for (int r = 1; r <= pocetRadVyhlazene; ++r)
        if (porovnaniRad_[size_t(r - 1)]->isChecked())
            po.rady.push_back(pripravVyhlazene(zaznamy(), r));
    const app::Start &start = stav().start;
    if (bruselR_->isChecked()) {
        // Series 3 is the relative number. The own series is prepared again here for the Brussels
        // curve, separately from the one in po.rady.
        po.nasR = pripravVyhlazene(zaznamy(), 3);
        po.bruselR = bruselRady(start.sidc);
        po.c = c_;
    }
    if (bruselPlochy_->isChecked())
        po.bruselPlochy = vyhlazRadky(start.sidc.sidcPlochy, start.sidc.pocetPloch);
    if (tok_->isChecked()) {
        // Column OBS, ADJ or ABS of the flux file's lines; the first when nothing is chosen.
        const int sloupec = std::max(0, vyberToku_->currentIndex());
        // The flux values come in threes, one per line. The chosen column is copied over all three
        // places, so (70, 72, 75) with column 1 becomes (72, 72, 72) and the array keeps the
        // layout vyhlazRadky is given. An incomplete last group is skipped and stays 0.
        std::vector<quint16> jeden(start.sidc.sidcTok.size());
        for (size_t i = 0; i + 2 < start.sidc.sidcTok.size(); i += 3)
            jeden[i] = jeden[i + 1] = jeden[i + 2] = start.sidc.sidcTok[i + size_t(sloupec)];
        po.tok = vyhlazRadky(jeden, start.sidc.pocetToku);
    }
    // From here on naplnit leaves the main series alone, until vyberRadu resets the comparison.
    pohled_.vyhlazenyModel.porovnani = std::move(po);
    // Follows the assignment, since the bar's visibility depends on the comparison now set.
    ukazKoeficient();
    obnovTitulek();
    plocha()->update();
    if (bruselR_->isChecked() && !start.sidc.chybiRoky.empty()) {
        QStringList roky;
        for (int rok : start.sidc.chybiRoky)
            roky << QString::number(rok);
        ui::zprava(tr("Ve složce SIDC chybí denní data za roky %1.")
                          .arg(roky.join(QStringLiteral(", "))));
    }
}

void TForm8::ukazZvetseni()
{
    // The field opens with the width factor in use, so confirming without a change should be read
    // against the current W.
    poleW_->setText(QString::number(pohled_.W));
    zvetseni_->move(std::max(0, klient().width() / 4 - 130), 40);
    zvetseni_->show();
    zvetseni_->raise();
    poleW_->setFocus();
}

void TForm8::potvrdZvetseni()
{
    // W affects the range and the painting but not the prepared series, so no fill follows.
    pohled_.W = faktorSirky(poleW_->text());
    zvetseni_->hide();
    // Returns the keyboard to the window, so that its own keys work again once the field is
    // hidden.
    setFocus();
    nastavRozsah();
    plocha()->update();
}

void TForm8::ulozStranku()
{
    QSize strana(2480, 3508);  // A4 at the resolution of printed pages
    if (std::unique_ptr<QPrinter> t = ui::tiskarna(ui::VolbaTiskarny::Vychozi, this)) {
        // The width and height of a printer depend on its resolution, so that is set first. The
        // size above remains in use when there is no printer.
        t->setResolution(rozliseniTisku);
        strana = QSize(t->width(), t->height());
    }
    ui::ohlasUlozeni(ulozVyhlazenouStranku(pohled_.vyhlazenyModel, pohled_.volbyVyhlazeneho(), strana, stav().store.adresar()),
                        stav().store.adresar());
}

void TForm8::resizeEvent(QResizeEvent *udalost)
{
    OknoGrafu::resizeEvent(udalost);
    // A resize can arrive while the constructor is still running. The coefficient bar is created
    // before this frame, so a frame that exists means ukazKoeficient can use the bar as well.
    if (!porovnani_)
        return;
    ukazKoeficient();
    // Keeps the panel's distance from the right edge, also while it is hidden.
    porovnani_->move(std::max(0, klient().width() - 300), 0);
    nastavRozsah();
    obnovTitulek();
}

// The main window's panel is reachable once the window sits in it.
void TForm8::poPrvnimUkazani()
{
    // Does what prepni left out while the window was not yet visible.
    stavPanelu();
    oznacFormuVHlavnimMenu();
}

void TForm8::keyPressEvent(QKeyEvent *udalost)
{
    // While a text field has the keyboard, the letter s and Enter belong to it and must not save a
    // page or confirm the zoom.
    if (piseSeDoPole()) {
        OknoGrafu::keyPressEvent(udalost);
        return;
    }
    // Compares the typed text and not the key, so a capital S does not save; the asymmetry graph
    // passes the key on.
    if (udalost->text() == QLatin1String("s") && druh_ == Druh::Vyhlazeny) {
        ulozStranku();
        return;
    }
    // Enter is taken only while the zoom frame is open, and otherwise goes to the base class.
    if ((udalost->key() == Qt::Key_Return || udalost->key() == Qt::Key_Enter) && zvetseni_->isVisible()) {
        potvrdZvetseni();
        return;
    }
    OknoGrafu::keyPressEvent(udalost);
}

void TForm8::zaznamyZmeneny()
{
    prepocti();
}

} // namespace graphs
