/*
 * Builds and runs the main window: a multiple-document frame in which the date list and the
 * drawing stay open and analysis windows come and go. Menu items and the buttons aimed at the main
 * window go through spust, which tries the command table first and then the analysis windows of
 * sestava_. Buttons of an analysis panel go straight to the open window that owns the panel.
 * Construction has a fixed order: command table, start data and scale, menu, panels, child
 * windows, then the change signals. Messages from the start wait until the window has been shown,
 * and closing first settles the save.
 */
#include "tform1.h"

#include "drawing/obrazokna.h"
#include "drawing/tform2.h"
#include "ui/modalni.h"
#include "entry/taboutbox.h"
#include "ui/tform14.h"
#include "entry/tform15.h"
#include "entry/tform3.h"
#include "entry/tform4.h"
#include "ui/vzhled.h"
#include "main/nastroje.h"
#include "main/exporty.h"
#include "data/atomicfile.h"
#include "main/obrazky.h"
#include "main/oknoanalyzy.h"
#include "main/rozvrhoken.h"

#include <QActionGroup>
#include <QApplication>
#include <QBitmap>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace app {

namespace {

const QColor barvaOkna(100, 150, 180);
const QColor barvaNastroju(200, 220, 220);
constexpr int dobaNapovedy = 5000;  // ms a hint stays

// A button picture whose bottom-left pixel's colour shows the button through.
QPixmap pruhledny(const QImage &obrazek)
{
    QPixmap p = QPixmap::fromImage(obrazek);
    p.setMask(QBitmap::fromImage(obrazek.createMaskFromColor(obrazek.pixel(0, obrazek.height() - 1))));
    return p;
}

// A four-state picture cut into the icon's states; the pressed state is drawn by the button.
QIcon ikona4(const QImage &obrazek)
{
    // The quarters are numbered from 0 at the left: 0 is the normal picture, 1 the disabled one
    // and 3 the checked one. A picture 80 pixels wide gives quarters of 20.
    const int w = obrazek.width() / 4;
    const auto stav = [&](int i) { return pruhledny(obrazek.copy(i * w, 0, w, obrazek.height())); };
    QIcon ikona(stav(0));
    ikona.addPixmap(stav(1), QIcon::Disabled);
    ikona.addPixmap(stav(3), QIcon::Normal, QIcon::On);
    return ikona;
}

} // namespace

TForm1::TForm1(Prostredi prostredi, Sestava sestava)
    : prostredi_(std::move(prostredi))
    , sestava_(std::move(sestava))
    , mdi_(new QMdiArea(this))
    , ToolBar1_(new QToolBar(this))
{
    setObjectName(QStringLiteral("Form1"));
    setCentralWidget(mdi_);
    mdi_->setObjectName(QStringLiteral("mdi"));
    mdi_->setBackground(barvaOkna);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ToolBar1_->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1_->setMovable(false);
    ToolBar1_->setFloatable(false);
    ToolBar1_->toggleViewAction()->setEnabled(false);
    ui::obarvi(ToolBar1_, QPalette::Window, barvaNastroju);
    addToolBar(Qt::TopToolBarArea, ToolBar1_);

    // The table is filled before the child windows exist. That works because the entries read
    // zakres_ when they run, not now, and it is needed because FormCreate below already asks
    // maPrikaz. A command listed here wins over an analysis window that lists the same one.
    prikazy_ = {
        {Prikaz::ulozitdat, [this] { ulozitdatClick(); }},
        {Prikaz::posledni1, [this] { posledni1Click(); }},
        {Prikaz::konec, [this] { close(); }},
        {Prikaz::About1, [this] { About1Click(); }},
        {Prikaz::napoveda, [] { ui::zprava(tr(seznamKlaves.toUtf8().constData())); }},
        {Prikaz::novy, [this] { zadavaniClick(Prikaz::novy); }},
        {Prikaz::zvlastni, [this] { zadavaniClick(Prikaz::zvlastni); }},
        {Prikaz::oprava, [this] { zadavaniClick(Prikaz::oprava); }},
        {Prikaz::importSrs, [this] { importSrsClick(); }},
        {Prikaz::importSilso, [this] { importSilsoClick(); }},
        {Prikaz::smazat, [this] { smazatClick(); }},
        {Prikaz::zpet, [this] { zpetClick(); }},
        {Prikaz::ulozASCI, [this] { exportClick(zpravaAscii, ulozAscii); }},
        {Prikaz::Polohyfakul1, [this] { exportClick(zpravaPolohyFakuli, ulozPolohyFakuli); }},
        {Prikaz::menvet, [this] { vetsimensiClick(); }},
        {Prikaz::pomocnaskvrna, [this] { zakres_->pomocne(); }},
        {Prikaz::SpeedButton2, [this] { zakres_->SpeedButton2Click(); }},
        {Prikaz::Ulozkresy, [this] { zakres_->ukazUlozeni(drawing::FormatSerie::Bmp); }},
        {Prikaz::SpeedButton14, [this] { zakres_->ukazUlozeni(drawing::FormatSerie::Jpeg); }},
        {Prikaz::tisk1, [this] { zakres_->ukazTisk(); }},
        {Prikaz::jazykCs, [this] { jazykClick(Jazyk::Cestina); }},
        {Prikaz::jazykEn, [this] { jazykClick(Jazyk::Anglictina); }},
    };
    stav_.hlavni = this;

    FormCreate();
    if (sestava_.tabulky)
        sestava_.tabulky(stav_.zmeny);
    vytvorOkna();
    // Connected after vytvorOkna because the slot uses the date list and the drawing, which do not
    // exist earlier. A change of the records and a change of the selection lead to the same
    // refresh.
    connect(&stav_.zmeny, &data::ZmenyZaznamu::zmeneno, this, &TForm1::zaznamyZmeneny);
    connect(&stav_.zmeny, &data::ZmenyZaznamu::vyberZmenen, this, &TForm1::zaznamyZmeneny);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &TForm1::jinaAktivni);
    for (QMenu *m : menuBar()->findChildren<QMenu *>())
        m->setToolTipsVisible(true);
    // setChecked does not emit triggered, so the language in use gets its tick without jazykClick
    // running and saving it again.
    if (QAction *a = polozka(prostredi_.jazyk == Jazyk::Cestina ? Prikaz::jazykCs : Prikaz::jazykEn))
        a->setChecked(true);
}

TForm1::~TForm1()
{
    // The panels go before the child windows, which must not switch them any more.
    disconnect(mdi_, nullptr, this, nullptr);
    // The child windows are deleted by the base class, after the members of this class are gone. A
    // konci signal arriving then would reach a destroyed otevrena_, so the connections are cut
    // here.
    for (const QPointer<OknoAnalyzy> &o : std::as_const(otevrena_))
        if (o)
            disconnect(o, nullptr, this, nullptr);
    // Takes back the pointer to this window that FormCreate handed to the message boxes.
    ui::nastavRamecZprav({});
    stav_.hlavni = nullptr;
}

void TForm1::FormCreate()
{
    // Set before the files are read and the texts are built: whatever uses the default QLocale
    // then writes and reads a decimal point, regardless of the system's settings.
    QLocale::setDefault(QLocale::c());
    start_ = spustit(store_, prostredi_.adresar, prostredi_.dnes);
    // The scale depends on the factor spustit has just read. The font, menu, panels and windows
    // made from here on are sized by it, so it cannot be moved further down.
    skala_ = skalaPro(prostredi_.obrazovka.height(), start_.faktorZvetseni);
    ui::nastavRamecZprav({this, skala_, prostredi_.obrazovka.width() - 20});

    const QFont pismo = ui::skalovanePismo(9, skala_);
    setFont(pismo);
    // The child windows' title bars take their font from the application, not from this window.
    QApplication::setFont(pismo, "QMdiSubWindowTitleBar");
    move(0, 0);
    resize(prostredi_.obrazovka.width() - 20, prostredi_.obrazovka.height() - ui::skaluj(28, skala_));

    vytvorMenu();
    vytvorPanely();
    // Comes after vytvorPanely, since it looks for a button of the basic panel.
    ukazMetodu();
}

// The messages and the method choice of the start are shown over the main window, once it is
// on the screen.
void TForm1::poZobrazeni()
{
    // On too narrow a screen the program says so and ends. The close is queued, so it runs after
    // this method has returned, and the start messages and the method choice are skipped.
    if (prostredi_.obrazovka.width() < nejmensiSirkaObrazovky) {
        ui::zprava(tr(zpravaMalaObrazovka.toUtf8().constData()));
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    for (const QString &z : std::as_const(start_.zpravy))
        ui::zprava(z);
    // Set when record 1 named no method. If the dialog gives no choice either, the store keeps its
    // present method; the caption and the drawing are refreshed in both cases.
    if (start_.volbaMetody) {
        const data::Metoda m = entry::vyberMetody();
        if (m.zvolena)
            nastavMetodu(store_, m.heliograficke, m.R, true);
        ukazMetodu();
        zakres_->update();
    }
    // The count comes from the date list's FormCreate, and the message is shown once for each unit
    // of it. Its translation belongs to the context entry::TForm4, where tr() of this class would
    // not look.
    for (int i = 0; i < opravenychDat_; ++i)
        ui::zprava(QCoreApplication::translate("entry::TForm4", entry::zpravaOpravy.toUtf8().constData()));
}

// The caption and the "Foto" button follow the file's coordinate method; the entry form reads
// it whenever it opens.
void TForm1::ukazMetodu()
{
    // The button works for the polar method only, and only if some part of the program carries out
    // the command. tlacitko fills the basic panel if it is still empty.
    if (QToolButton *zfota = tlacitko(panelZakladni, Prikaz::zfota))
        zfota->setEnabled(!store_.heliograficke && maPrikaz(Prikaz::zfota));
    setWindowTitle(titulekOkna(store_.heliograficke, store_.polomerR));
}

void TForm1::vytvorMenu()
{
    QHash<QString, QMenu *> podmenu;
    QHash<QString, QActionGroup *> skupiny;
    for (const PolozkaMenu &p : polozkyMenu()) {
        // A submenu has to come before its items in polozkyMenu: a parent name not met yet gives
        // nullptr here, and the item lands directly on the menu bar.
        QMenu *rodic = podmenu.value(p.rodic);
        if (p.druh == DruhPolozky::Podmenu) {
            QMenu *m = rodic ? rodic->addMenu(prelozeny(p.popis)) : menuBar()->addMenu(prelozeny(p.popis));
            m->setObjectName(p.nazev);
            m->setFont(font());
            m->menuAction()->setObjectName(p.nazev);
            podmenu.insert(p.nazev, m);
            continue;
        }
        QAction *a = rodic ? rodic->addAction(prelozeny(p.popis)) : menuBar()->addAction(prelozeny(p.popis));
        a->setObjectName(p.nazev);
        a->setVisible(!p.skryta);
        if (!p.zkratka.isEmpty())
            a->setShortcut(QKeySequence(p.zkratka));
        if (p.druh == DruhPolozky::Volba) {
            // A reference to the hash slot: the first choice under a parent makes the group and
            // the following ones find it. The group is exclusive, so ticking one choice clears the
            // others of the same submenu.
            QActionGroup *&g = skupiny[p.rodic];
            if (!g)
                g = new QActionGroup(this);
            a->setCheckable(true);
            g->addAction(a);
        }
        polozky_.emplace(p.prikaz, a);
        connect(a, &QAction::triggered, this, [this, prikaz = p.prikaz] { spust(prikaz); });
    }
}

void TForm1::vytvorPanely()
{
    ToolBar1_->setFixedHeight(ui::skaluj(31, skala_));
    // Integer arithmetic: at a scale of 130 the pictures are 20 * 130 / 100 = 26 pixels wide.
    const int sirkaObrazku = 20 * skala_ / 100;
    ToolBar1_->setIconSize(QSize(sirkaObrazku, sirkaObrazku));

    auto *nosic = new QWidget(ToolBar1_);
    auto *radaPanelu = new QHBoxLayout(nosic);
    radaPanelu->setContentsMargins(0, 0, 0, 0);
    // The panels sit side by side in one row, made hidden and empty; ukazPanel later shows one of
    // them. The event filter set here is what lets eventFilter see mouse presses on a panel.
    for (const QString &nazev : nazvyPanelu()) {
        auto *panel = new QWidget(nosic);
        panel->setObjectName(nazev);
        panel->installEventFilter(this);
        auto *rada = new QHBoxLayout(panel);
        const int vlevo = nazev == QStringLiteral("prografy") ? 1 : 3;
        rada->setContentsMargins(ui::skaluj(vlevo, skala_), 0, 0, 0);
        rada->setSpacing(ui::skaluj(1, skala_));
        panel->hide();
        radaPanelu->addWidget(panel);
        panely_.insert(nazev, panel);
    }
    radaPanelu->addStretch();
    ToolBar1_->addWidget(nosic);
    // Runs parallel to tlacitkaPanelu(): the same index means the same button, and nullptr means
    // that its panel has not been filled yet. tlacitko and naplnPanel rely on this.
    tlacitka_.assign(tlacitkaPanelu().size(), nullptr);
    naplnPanel(panelZakladni);
}

// A panel's buttons are made when it is first shown or one of them is asked for: most runs
// open few analysis windows, and every button keeps its pictures as long as it lives.
void TForm1::naplnPanel(const QString &nazev)
{
    QWidget *panel = panely_.value(nazev);
    // An unknown name does nothing, and a layout with items in it has been filled before, so
    // callers can ask for a panel as often as they like without doubling its buttons.
    if (!panel || panel->layout()->count() > 0)
        return;
    auto *rada = static_cast<QHBoxLayout *>(panel->layout());
    QHash<int, QButtonGroup *> skupiny;
    const std::vector<Tlacitko> &vsechna = tlacitkaPanelu();
    for (size_t i = 0; i < vsechna.size(); ++i) {
        const Tlacitko &t = vsechna[i];
        if (t.panel != nazev)
            continue;
        QToolButton *b = tlacitka_[i] = vytvorTlacitko(t, panel);
        // Buttons with the same positive number exclude one another; the others stay independent.
        // The hash is local to this call, so equal numbers on two panels do not form one group.
        if (t.skupina > 0) {
            QButtonGroup *&g = skupiny[t.skupina];
            if (!g)
                g = new QButtonGroup(panel);
            b->setCheckable(true);
            g->addButton(b);
        }
        rada->addWidget(b);
    }
    if (nazev == panelZakladni) {
        auto *uprava = new QLabel(posledniUprava, panel);
        uprava->setObjectName(QStringLiteral("Label1"));
        uprava->setToolTip(tr("Poslední úprava"));
        uprava->setToolTipDuration(dobaNapovedy);
        rada->addSpacing(ui::skaluj(10, skala_));
        rada->addWidget(uprava);
    }
    if (nazev == QStringLiteral("provysledky")) {
        auto *typ = typSkupin_ = new QComboBox(panel);
        typ->setObjectName(QStringLiteral("ComboBox1"));
        for (const QChar trida : QStringLiteral("ABCDEFGhJ"))
            typ->addItem(QString(trida), QString(trida));
        typ->addItem(tr("vše"));  // every class: no letter (typSkupin gives the item's data)
        // The index is set before the signal is connected, so filling the box does not send a
        // command to a window.
        typ->setCurrentIndex(typ->count() - 1);
        rada->addWidget(typ);
        // The window is looked up at the moment of the change, because the box outlives the
        // analysis windows. With none open on this panel, the new class just waits in the box
        // until typSkupin is asked.
        connect(typ, &QComboBox::currentIndexChanged, this, [this] {
            if (OknoAnalyzy *o = oknoPanelu(QStringLiteral("provysledky")))
                o->prikaz(Prikaz::polohy1);
        });
    }
}

QToolButton *TForm1::vytvorTlacitko(const Tlacitko &t, QWidget *panel)
{
    const int sirkaObrazku = 20 * skala_ / 100;
    const int vyskaTlacitka = ui::skaluj(27, skala_);
    auto *b = new QToolButton(panel);
    b->setObjectName(t.nazev);
    b->setToolTip(prelozeny(t.napoveda));
    b->setToolTipDuration(dobaNapovedy);
    b->setAutoRaise(true);
    b->setMinimumSize(vyskaTlacitka, vyskaTlacitka);
    b->setProperty("obrazek", t.obrazek);
    b->setProperty("obrazek4", t.obrazek4);
    // A negative number means no such picture. The plain picture comes first, then the four-state
    // one, and a button with neither shows its text.
    if (t.obrazek >= 0)
        b->setIcon(pruhledny(zvetsenyObrazek(obrazek(t.obrazek), skala_)));
    else if (t.obrazek4 >= 0)
        b->setIcon(ikona4(zvetsenyObrazek4(obrazek4(t.obrazek4), skala_)));
    else
        b->setText(prelozeny(t.popis));
    // A tool button shows its picture at the style's small size unless told otherwise.
    if (t.obrazek >= 0 || t.obrazek4 >= 0)
        b->setIconSize(QSize(sirkaObrazku, sirkaObrazku));
    // The checked quarter of the picture is shown in the On state, which the button can enter only
    // if it is checkable.
    if (t.obrazek4 >= 0)
        b->setCheckable(true);
    b->setVisible(!t.skryte);
    // The handler keeps a reference to the list entry, not a copy. The list from tlacitkaPanelu
    // must therefore outlive the buttons, and its entries must not move.
    connect(b, &QToolButton::clicked, this, [this, &t] { tlacitkoClick(t); });
    return b;
}

void TForm1::vytvorOkna()
{
    const int vyskaOken = height() - menuBar()->sizeHint().height() - ui::skaluj(48, skala_) + 10;

    seznamDat_ = new entry::TForm4(store_, skala_);
    // The list is at least its scaled base width plus a scroll bar, or wider if sirkaOkna asks for
    // more.
    seznamDat_->setFixedWidth(std::max(ui::skaluj(186, skala_) + seznamDat_->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                       seznamDat_->sirkaOkna()));
    QMdiSubWindow *seznam = pridejOkno(seznamDat_, false);
    // The frame takes its final width first, because rozvrhOken needs that width to place both
    // windows.
    seznam->adjustSize();
    const RozvrhOken r = rozvrhOken(plochaOken(), prostredi_.obrazovka.width(), seznam->width(), vyskaOken, skala_);
    seznam->setGeometry(r.seznam);
    // The returned number is kept for poZobrazeni, since no message should appear before the main
    // window is on the screen.
    opravenychDat_ = seznamDat_->FormCreate();

    zakres_ = new drawing::TForm2(store_, skala_);
    QMdiSubWindow *zakres = pridejOkno(zakres_, false);
    zakres->setGeometry(r.zakres);
    // When the drawing changes its width, the date list follows to 2 pixels right of it and keeps
    // its height on the screen: a width of 800 puts it at x = 802.
    connect(zakres_, &drawing::TForm2::sirkaOkna, seznam, [seznam](int sirka) { seznam->move(sirka + 2, seznam->y()); });
    zakres_->FormCreate();
    ukazPanel(panelZakladni);
    connect(seznamDat_, &entry::TForm4::zaznamVybran, this, &TForm1::zaznamVybran);
    connect(seznamDat_, &entry::TForm4::magnetosfera, zakres_, &drawing::TForm2::nactiMagneto);
    seznamDat_->preposilejKlavesy(zakres_);
    // The keyboard starts in the date list: its arrows and the drawing's keys work at once.
    mdi_->setActiveSubWindow(seznam);
    seznamDat_->setFocus();
    // F in the drawing window: the measurement window, as "Foto" opens it (polar method only).
    connect(zakres_, &drawing::TForm2::mereniFotografie, this, [this] {
        if (!store_.heliograficke)
            spust(Prikaz::zfota);
    });
}

// The room the child windows have: the client area of the multiple-document frame, worked out
// before the window is shown and laid out.
QSize TForm1::plochaOken()
{
    // The style has to be applied first, otherwise frameWidth could still give the value from
    // before polishing. The frame is counted on both sides, hence the doubling below.
    mdi_->ensurePolished();
    const int ram = 2 * mdi_->frameWidth();
    return QSize(width() - ram, height() - menuBar()->sizeHint().height() - ToolBar1_->height() - ram);
}

QMdiSubWindow *TForm1::pridejOkno(QWidget *okno, bool zaviratelne)
{
    Qt::WindowFlags f = Qt::SubWindow;
    // The two windows of the whole run are never maximised: a maximised drawing would lose its
    // bottom and hide the date list.
    if (!zaviratelne)
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
    QMdiSubWindow *w = mdi_->addSubWindow(okno, f);
    // An analysis window is deleted with its frame when closed. The frames of the two lasting
    // windows get the event filter instead, which refuses their Close events.
    if (zaviratelne)
        w->setAttribute(Qt::WA_DeleteOnClose);
    else
        w->installEventFilter(this);
    w->show();
    return w;
}

void TForm1::spust(Prikaz prikaz)
{
    // The first match ends the search, both here and among the analysis windows below. A command
    // known to neither does nothing.
    if (const auto it = prikazy_.find(prikaz); it != prikazy_.end()) {
        it->second();
        return;
    }
    for (const PopisOkna &popis : sestava_.okna)
        if (std::ranges::find(popis.prikazy, prikaz) != popis.prikazy.end())
            return otevri(popis, prikaz);
}

bool TForm1::maPrikaz(Prikaz prikaz) const
{
    // Searches the same two places as spust and has to stay in step with it, or buttons would be
    // enabled for commands that do nothing.
    return prikazy_.contains(prikaz) || std::ranges::any_of(sestava_.okna, [&](const PopisOkna &p) {
               return std::ranges::find(p.prikazy, prikaz) != p.prikazy.end();
           });
}

QToolButton *TForm1::tlacitko(const QString &panel, Prikaz prikaz)
{
    // Filling comes first, or the entry found below would still be nullptr. Panel and command are
    // both compared, since the command alone need not be unique among the panels.
    naplnPanel(panel);
    const std::vector<Tlacitko> &t = tlacitkaPanelu();
    for (size_t i = 0; i < tlacitka_.size(); ++i)
        if (t[i].prikaz == prikaz && t[i].panel == panel)
            return tlacitka_[i];
    return nullptr;
}

QString TForm1::typSkupin()
{
    // The box is made together with its panel, so the panel must be filled before typSkupin_ is
    // used. The last item carries no data, which turns into the empty text.
    naplnPanel(QStringLiteral("provysledky"));
    return typSkupin_->currentData().toString();
}

QAction *TForm1::polozka(Prikaz prikaz) const
{
    // Commands without a menu item give nullptr, so callers test the result before using it.
    const auto it = polozky_.find(prikaz);
    return it == polozky_.end() ? nullptr : it->second;
}

void TForm1::otevri(const PopisOkna &popis, Prikaz prikaz)
{
    // There is at most one window of a name: an open one is brought forward and given the command.
    // A new one learns the command from vytvor, and its object name must be set because later
    // searches compare it.
    if (OknoAnalyzy *o = otevreneOkno(popis.nazev)) {
        mdi_->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(o->parentWidget()));
        o->prikaz(prikaz);
        return;
    }
    OknoAnalyzy *okno = popis.vytvor(stav_, prikaz);
    okno->setObjectName(popis.nazev);
    otevriOkno(okno, popis.zakazane);
}

OknoAnalyzy *TForm1::otevreneOkno(const QString &nazev) const
{
    for (const QPointer<OknoAnalyzy> &o : otevrena_)
        if (o && o->objectName() == nazev)
            return o;
    return nullptr;
}

OknoAnalyzy *TForm1::oknoPanelu(const QString &panel) const
{
    // Searches from the window opened first; entries whose window has been destroyed are null and
    // passed over.
    for (const QPointer<OknoAnalyzy> &o : otevrena_)
        if (o && o->panel() == panel)
            return o;
    return nullptr;
}

// Analysis windows close when another child window of the main window becomes active; no
// active child (a dialog or another program has the focus) is no reason to close.
void TForm1::jinaAktivni(QMdiSubWindow *aktivni)
{
    if (!aktivni)
        return;
    // Walks over a copy, because deaktivovano may end in konci, whose handler erases entries from
    // otevrena_ and would invalidate the loop.
    for (const QPointer<OknoAnalyzy> &o : std::vector(otevrena_))
        if (o && o->parentWidget() != aktivni)
            o->deaktivovano();
}

void TForm1::tlacitkoClick(const Tlacitko &t)
{
    // Buttons meant for an analysis window find it by the panel they stand on. If no open window
    // has that panel, the click has no effect.
    switch (t.cil) {
    case Cil::Hlavni:
        spust(t.prikaz);
        break;
    case Cil::Okno:
        if (OknoAnalyzy *o = oknoPanelu(t.panel))
            o->prikaz(t.prikaz);
        break;
    case Cil::Zavrit:
        if (OknoAnalyzy *o = oknoPanelu(t.panel))
            o->zavri();
        break;
    }
}

void TForm1::otevriOkno(OknoAnalyzy *okno, const std::vector<Prikaz> &zakazane)
{
    otevrena_.emplace_back(okno);
    QList<QPointer<QAction>> polozky;
    // Only items enabled at this moment are disabled and remembered. When the window ends it gives
    // back exactly these and does not touch an item that was already disabled for another reason.
    for (const Prikaz p : zakazane)
        if (QAction *a = polozka(p); a && a->isEnabled()) {
            a->setEnabled(false);
            polozky << a;
        }
    // No search among the children here: the window's frame is being taken apart.
    connect(okno, &OknoAnalyzy::konci, this, [this, okno, polozky] {
        // Entries of windows already destroyed are swept out along with this one. The erasing
        // comes before obnovPanel, which must choose among the windows that remain.
        std::erase_if(otevrena_, [okno](const QPointer<OknoAnalyzy> &o) { return o.isNull() || o.data() == okno; });
        for (const QPointer<QAction> &a : polozky)
            if (a)
                a->setEnabled(true);
        obnovPanel();
    });
    QMdiSubWindow *ramec = pridejOkno(okno, true);
    ramec->setGeometry(okno->umisteni(mdi_->viewport()->size()));
    okno->setFocus();
    // The new window is now last in otevrena_, so its panel is shown if it has one.
    obnovPanel();
}

// The panel of the analysis window opened last that has one, else the basic panel.
void TForm1::obnovPanel()
{
    for (auto it = otevrena_.crbegin(); it != otevrena_.crend(); ++it)
        if (*it && !(*it)->panel().isEmpty())
            return ukazPanel((*it)->panel());
    ukazPanel(panelZakladni);
}

void TForm1::ukazPanel(const QString &panel)
{
    naplnPanel(panel);
    // The others are hidden before the wanted panel is shown, so the row does not hold two visible
    // panels and grow wider for a moment.
    for (auto it = panely_.cbegin(); it != panely_.cend(); ++it)
        if (it.key() != panel)
            it.value()->hide();
    if (QWidget *p = panely_.value(panel))
        p->show();
}

void TForm1::zaznamVybran()
{
    zakres_->zaznamVybran();
}

void TForm1::zaznamyZmeneny()
{
    // The method and the radius may have changed with the records, so the caption and the "Foto"
    // button are renewed as well as the list and the drawing.
    ukazMetodu();
    seznamDat_->ukazAktualni();
    zaznamVybran();
}

void TForm1::vetsimensiClick()
{
    zakres_->vetsimensi();
    if (QToolButton *menvet = tlacitko(panelZakladni, Prikaz::menvet)) {
        // Tick and hint are read back from the drawing after the change, not toggled here, so they
        // agree with it however the command was given. The hint names the next step: a reduced
        // drawing offers "Zvětšit".
        menvet->setChecked(zakres_->zmenseno());
        menvet->setToolTip(zakres_->zmenseno() ? tr("Zvětšit") : tr("Zmenšit"));
    }
}

data::Rezim TForm1::rezimZadavani() const
{
    // The mode is not stored anywhere: it is read from the menu item that zadavaniClick has just
    // disabled. A command without an item counts as not disabled, and Novy is the result when
    // neither of the two others is.
    const auto zakazana = [this](Prikaz p) {
        const QAction *a = polozka(p);
        return a && !a->isEnabled();
    };
    if (zakazana(Prikaz::zvlastni))
        return data::Rezim::Zvlastni;
    if (zakazana(Prikaz::oprava))
        return data::Rezim::Oprava;
    return data::Rezim::Novy;
}

void TForm1::zadavaniClick(Prikaz prikaz, bool zFotografie)
{
    QAction *vlastni = polozka(prikaz);
    // A disabled item means that this entry is already running or is blocked by an open window, so
    // the call is dropped.
    if (!vlastni || !vlastni->isEnabled())
        return;
    // Must come before the form is made: rezimZadavani, called in its arguments, recognises the
    // mode by this disabled item.
    vlastni->setEnabled(false);
    entry::TForm3 formular(store_, start_.pozorovatele, {rezimZadavani(), zFotografie, skala_}, this);
    ui::ukazModalne(formular);
    // All three items are enabled again once the modal form has been closed, whichever of them
    // opened it.
    for (const Prikaz p : {Prikaz::novy, Prikaz::zvlastni, Prikaz::oprava})
        if (QAction *a = polozka(p))
            a->setEnabled(true);
}

// An analysis window is painted by its view's routine; the others are rendered as they stand.
QImage TForm1::predniOkno() const
{
    // In stacking order the last window is the topmost one. With no child window the result is an
    // empty image.
    const QList<QMdiSubWindow *> okna = mdi_->subWindowList(QMdiArea::StackingOrder);
    const QMdiSubWindow *predni = okna.isEmpty() ? nullptr : okna.last();
    if (!predni || !predni->widget())
        return {};
    if (auto *analyza = qobject_cast<OknoAnalyzy *>(predni->widget()))
        return analyza->obrazek();
    return predni->widget()->grab().toImage();
}

void TForm1::ulozOkno(const QString &nazevObrazku)
{
    ulozObrazekOkna(predniOkno(), nazevObrazku, store_.adresar(), true, this);
}

void TForm1::ulozOknoJpg(const QString &nazevObrazku)
{
    ulozObrazekOkna(predniOkno(), nazevObrazku, store_.adresar(), false, this);
}

void TForm1::posledni1Click()
{
    store_.posledni();
    stav_.zmeny.oznamVyber();
}

// The choice is kept for the next start: the open windows keep the texts they were built with.
void TForm1::jazykClick(Jazyk jazyk)
{
    const data::Status s = ulozJazyk(prostredi_.adresar, jazyk);
    ui::zprava(s ? tr("Jazyk se změní při příštím spuštění programu.\r"
                                  "The language changes when the program starts next.")
                 : s.zprava);
}

// Made when first asked for: its picture and widgets are not kept by every run.
void TForm1::About1Click()
{
    if (!AboutBox_)
        AboutBox_ = new entry::TAboutBox(skala_, ikonaProgramu(ui::skaluj(96, skala_)), this);
    ui::ukazModalne(*AboutBox_);
}

bool TForm1::eventFilter(QObject *objekt, QEvent *udalost)
{
    // The date list and the drawing window stay open for the whole run.
    if (udalost->type() == QEvent::Close && qobject_cast<QMdiSubWindow *>(objekt)) {
        // Ignoring the event marks the close as refused, and returning true keeps it from the
        // frame. closeAllSubWindows in closeEvent therefore closes the analysis windows and leaves
        // these two standing.
        udalost->ignore();
        return true;
    }
    // A press that reaches the panel itself, not one of its buttons, hides the namdocsv button.
    // The event then still goes on to the base class.
    if (udalost->type() == QEvent::MouseButtonPress && objekt == panely_.value(QStringLiteral("provysledky"))) {
        if (QToolButton *csv = tlacitko(QStringLiteral("provysledky"), Prikaz::namdocsv))
            csv->hide();
    }
    return QMainWindow::eventFilter(objekt, udalost);
}

void TForm1::showEvent(QShowEvent *udalost)
{
    QMainWindow::showEvent(udalost);
    // A show event comes again whenever the window returns from being hidden, but the start
    // messages belong to the first one. They are queued so that their modal boxes do not hold up
    // the showing itself.
    if (!zobrazeno_) {
        zobrazeno_ = true;
        QMetaObject::invokeMethod(this, &TForm1::poZobrazeni, Qt::QueuedConnection);
    }
}

void TForm1::closeEvent(QCloseEvent *udalost)
{
    // An empty list means that the data were saved or had not changed, and the window closes
    // without a further question. Otherwise the problems are shown one by one before the user
    // decides.
    const QStringList chyby = zavrit(store_, ui::dotaz);
    for (const QString &z : chyby)
        ui::zprava(z);
    // New records that could not be written are not given up without the user's word.
    if (!chyby.isEmpty() && !ui::dotaz(tr(otazkaZavritBezUlozeni.toUtf8().constData()))) {
        udalost->ignore();
        return;
    }
    // Done once closing is certain, so a refusal above leaves the analysis windows open. They end
    // while this object is still whole, and their konci handlers can use the menu and the panels.
    mdi_->closeAllSubWindows();
    udalost->accept();
}

} // namespace app
