/*
 * Draws daily series of the records as graphs in a window, prints them and saves them as pictures.
 * PohledDenni keeps what is shown (series, type, scroll position, fixed scale) together with the
 * model and layout computed from it, and TForm6 changes that state from the menu and the panel. A
 * new series, size or D goes through prepocti, which fills the model, then the scroll range, then
 * repaints; a new type or scale only repaints. The canvas height has to be set before a fill,
 * because the layout and the model are computed from it.
 */
#include "tform6.h"

#include "obrazkygrafu.h"

#include "astro/obdobi.h"
#include "ui/tform14.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>

namespace graphs {

namespace {

// Belongs to the file and not to a window, so all windows of this type share it. velikost and
// ulozVsechnyObrazky write it and the saving of a single picture reads it.
QString velikostTextBehu;

using app::Prikaz;

// One display type with what its menu entry and panel button need.
struct PolozkaTypu {
    TypZobrazeni typ;
    const char *nazev;
    const char *popis;  // the menu text, translated where shown
    Prikaz prikaz;  // of the panel button and the handler
};

// The order has to follow the values of TypZobrazeni counted from 1, since vyberTyp indexes with
// int(typ) - 1. The first entry is the one checked when the window opens.
const PolozkaTypu typy[] {
    {TypZobrazeni::Vsechny, "vsechny", QT_TRANSLATE_NOOP("graphs::TForm6", "Všechny tři"), Prikaz::vsechny},
    {TypZobrazeni::Celkovy, "celkovy", QT_TRANSLATE_NOOP("graphs::TForm6", "Celkový"), Prikaz::celkovy},
    {TypZobrazeni::Sever, "severg", QT_TRANSLATE_NOOP("graphs::TForm6", "Sever"), Prikaz::severg},
    {TypZobrazeni::Jih, "jihg", QT_TRANSLATE_NOOP("graphs::TForm6", "Jih"), Prikaz::jihg},
};

// Entry i - 1 is the text of RadaDenni(i), so a new series needs its text at the same position as
// its command in prikazyRad. The macro only marks the texts; tr translates them when the menu is
// built.
const char *const popisyRad[] {
    QT_TRANSLATE_NOOP("graphs::TForm6", "&g    Počet skupin"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "&f     Počet skvrn"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "&r     Relativní číslo"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "&CV"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "&SN"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "&RB"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "&Plocha"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Polo&koule"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Plocha fakulí"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Poloha V-S-Z"),
};

// The commands of the panel prografy for the series, in the order of RadaDenni.
const Prikaz prikazyRad[] {Prikaz::ggraf,      Prikaz::fgraf,      Prikaz::rrelativni,    Prikaz::cvgraf,
                           Prikaz::sngraf,     Prikaz::rbgraf,     Prikaz::plochagraf,    Prikaz::polokoulegraf,
                           Prikaz::Plochafakul, Prikaz::gsvzg};
// Catches a missing or surplus command at compile time, but not a wrong order. The series count
// from 1, so series 1 takes prikazyRad[0].
static_assert(std::size(prikazyRad) == pocetRadDenni);
Prikaz prikazRady(RadaDenni r) { return prikazyRad[int(r) - 1]; }

// spocti given the shared pass when cte, else an empty one: of the daily series only east,
// centre and west read it, and then it is held only while they are computed, not kept for
// the open window (28 MiB at 200 000 records).
template <class F>
auto sPolohami(const app::StavBehu &stav, bool cte, F spocti)
{
    const data::ZmenyZaznamu::Drzeni drzeni = cte ? stav.zmeny.drz<astro::PolohyVsech>() : data::ZmenyZaznamu::Drzeni();
    // The hold and this storage both end with the call, after spocti has returned. Its result must
    // therefore not refer to the positions it was given.
    astro::PolohyVsech vlastni;
    return spocti(cte ? app::polohyBehu(stav, vlastni) : vlastni);
}

} // namespace

bool PohledDenni::naplnit()
{
    // The layout comes first because the model is prepared for its U. vyska is not measured here,
    // so the caller sets it beforehand.
    rozvrh = rozvrhObrazovky(vyska, graf.D);
    model = sPolohami(stav_, graf.rada == RadaDenni::svz, [&](const astro::PolohyVsech &polohy) {
        return pripravDenni(astro::zaznamyStore(stav_.store), polohy, graf.rada, graf.D, rozvrh.U);
    });
    return true;
}

void PohledDenni::naplnitStrany(QSize strana)
{
    // The page's series are kept apart from model, so that preparing a print leaves the window's
    // series as they were.
    strana_ = sPolohami(stav_, graf.rada == RadaDenni::svz, [&](const astro::PolohyVsech &polohy) {
        return pripravStranuDenniho(strana, astro::zaznamyStore(stav_.store), polohy, graf.rada);
    });
}

void PohledDenni::kresli(QPainter &p, const app::Platno &platno) const
{
    // The paper branch reads strana_, which naplnitStrany has to fill first for the page's size.
    if (platno.tisk)
        kresliStranuDenniho(p, platno.velikost, strana_, graf);
    else
        kresliDenniGraf(p, platno.velikost, model, rozvrh, {graf.typ, graf.posun, graf.stupnice});
}

TForm6::TForm6(app::StavBehu &stav, QWidget *rodic)
    : OknoGrafu(stav, QStringLiteral("prografy"), rodic)
    , pohled_(stav)
{
    setObjectName(QStringLiteral("TForm6"));
    auto *menu = new QMenuBar(this);
    auto *zavrit = menu->addAction(tr("&Zavřít"));
    zavrit->setObjectName(QStringLiteral("zaviratgraf"));
    connect(zavrit, &QAction::triggered, this, [this] { zavri(); });

    QMenu *vyber = menu->addMenu(tr("&Výběr grafu"));
    // The group is exclusive by default, so choosing one series clears the check of the former
    // one.
    rady_ = new QActionGroup(this);
    for (int i = 1; i <= pocetRadDenni; ++i) {
        const auto r = RadaDenni(i);
        QAction *a = vyber->addAction(tr(popisyRad[i - 1]));
        // vyberRadu finds the entry to check by this name, so both have to take it from
        // popisDenni.
        a->setObjectName(popisDenni(r).polozka);
        a->setCheckable(true);
        rady_->addAction(a);
        connect(a, &QAction::triggered, this, [this, r] { vyberRadu(r); });
        // The panel's command runs the same method as the menu entry, which keeps both in step.
        pridejObsluhy({{prikazRady(r), [this, r] { vyberRadu(r); }}});
    }
    QMenu *typMenu = menu->addMenu(tr("Ty&p zobrazení"));
    typy_ = new QActionGroup(this);
    for (const PolozkaTypu &t : typy) {
        QAction *a = typMenu->addAction(tr(t.popis));
        a->setObjectName(QString::fromLatin1(t.nazev));
        a->setCheckable(true);
        typy_->addAction(a);
        const TypZobrazeni typ = t.typ;
        connect(a, &QAction::triggered, this, [this, typ] { vyberTyp(typ); });
        pridejObsluhy({{t.prikaz, [this, typ] { vyberTyp(typ); }}});
    }
    tiskAkce_ = menu->addAction(tr("&Tisk "));
    tiskAkce_->setObjectName(QStringLiteral("tiskgraf"));
    connect(tiskAkce_, &QAction::triggered, this, &TForm6::tisk);
    QAction *st = menu->addAction(tr("&Stupnice"));
    st->setObjectName(QStringLiteral("stupnice"));
    connect(st, &QAction::triggered, this, &TForm6::stupnice);
    pridejObsluhy({{Prikaz::stupnice, [this] { stupnice(); }}});

    QMenu *rozmer = menu->addMenu(tr("&Rozměr uložení"));
    const std::pair<const char *, int> velikosti[] {{"ctyry", 400}, {"pet", 500}, {"sest", 600}};
    for (const auto &[nazev, strana] : velikosti) {
        QAction *a = rozmer->addAction(QStringLiteral("%1x%1").arg(strana));
        a->setObjectName(QString::fromLatin1(nazev));
        // A structured binding cannot be captured by its own name before C++20, hence the new name
        // in the capture.
        connect(a, &QAction::triggered, this, [this, px = strana] { velikost(px); });
    }
    // Entries without a size, each with the method it runs. The pointers are to members of this
    // class, so connect needs this as the receiver.
    const std::tuple<const char *, QString, void (TForm6::*)()> dalsi[] {
        {"plneokno", tr("Celé okno"), &TForm6::celeOkno},
        {"ulozit", tr("Uložit jednotlivě"), &TForm6::ulozJednotlive},
        {"vsechnyobr", tr("Uložit všechny obrázky"), &TForm6::ulozVsechnyObrazky},
    };
    for (const auto &[nazev, popis, obsluha] : dalsi) {
        QAction *a = rozmer->addAction(popis);
        a->setObjectName(QString::fromLatin1(nazev));
        connect(a, &QAction::triggered, this, obsluha);
    }

    rozvrhni(menu);
    connect(posuv_, &QScrollBar::valueChanged, this, [this](int v) {
        pohled_.graf.posun = v;
        plocha()->update();
    });

    // Only the checks are set; setChecked does not emit triggered, so nothing is computed before
    // the height below is known.
    rady_->actions().first()->setChecked(true);
    typy_->actions().first()->setChecked(true);
    pohled_.vyska = klient().height();
    ukazPohled(&pohled_);
    nastavRozsah();
    // Has to follow nastavRozsah, as the bar would cut the opening position to its former range.
    posuv_->setValue(int(pocatecniPosun(pohled_.model.osa)));
    obnovTitulek();
}

QRect TForm6::umisteni(QSize klient) const
{
    return QRect(1, 1, klient.width() - 10, klient.height() - 10);
}

QString TForm6::nazevObrazku() const { return nazevF8Denniho(pohled_.graf.typ, pohled_.graf.rada); }

QString TForm6::velikostText() { return velikostTextBehu; }

QImage TForm6::obrazekKlienta() const { return obrazekPlochy(); }

void TForm6::prepocti()
{
    // The range depends on the time axis of the new model, so the order is height, fill, range,
    // repaint.
    pohled_.vyska = klient().height();
    pohled_.naplnit();
    nastavRozsah();
    plocha()->update();
}

void TForm6::nastavRozsah()
{
    // The largest shift is computed in 64 bits and cut to what a scroll bar can hold. A canvas 800
    // wide then pages by 800 and steps by 80; the lower bound of 1 covers widths under 10.
    posuv_->setRange(0, int(std::min<qint64>(nejvetsiPosun(pohled_.model.osa.rozsah(), klient().width()), INT_MAX)));
    posuv_->setPageStep(std::max(1, klient().width()));
    posuv_->setSingleStep(std::max(1, klient().width() / 10));
}

void TForm6::obnovTitulek()
{
    setWindowTitle(titulekDenniho(pohled_.graf.typ, pohled_.graf.rada));
    ukazRozmer(rozmer_, klient());
}

void TForm6::stiskniTlacitko(app::Prikaz prikaz)
{
    if (QToolButton *b = tlacitkoPrikazu(prikaz))
        b->setChecked(true);
}

void TForm6::vyberRadu(RadaDenni rada)
{
    pohled_.graf.rada = rada;
    // The fixed scale belongs to the graph it was asked for and goes with a change of series.
    pohled_.graf.stupnice = false;
    for (QAction *a : rady_->actions())
        a->setChecked(a->objectName() == popisDenni(rada).polozka);
    prepocti();
    obnovTitulek();
    stiskniTlacitko(prikazRady(rada));
    // Comes last, when the graph is already recomputed and the title and button are set. A refill
    // through prepocti alone does not report the value.
    if (!pohled_.model.hodnoty.spatnaFakule.isEmpty())
        ui::zprava(tr("Plocha fakulí záznamu ze dne %1 není celé číslo; v grafu se počítá 0.")
                          .arg(pohled_.model.hodnoty.spatnaFakule));
}

void TForm6::vyberTyp(TypZobrazeni typ)
{
    // The model does not depend on the type, so a repaint is enough and the series are not
    // computed again.
    pohled_.graf.typ = typ;
    pohled_.graf.stupnice = false;
    for (QAction *a : typy_->actions())
        a->setChecked(a->objectName() == QString::fromLatin1(typy[int(typ) - 1].nazev));
    stiskniTlacitko(typy[int(typ) - 1].prikaz);
    obnovTitulek();
    plocha()->update();
}

void TForm6::stupnice()
{
    // Switches the scale on only; a click, another series or another type takes it away.
    pohled_.graf.stupnice = true;
    plocha()->update();
}

// The page is painted at the resolution of printed pages; the window does not repaint meanwhile.
void TForm6::tisk()
{
    // The entry is disabled so that a second print cannot be started from it while this one is
    // under way.
    tiskAkce_->setEnabled(false);
    plocha()->kreslit = false;
    tiskni(ui::VolbaTiskarny::Dialog, rozliseniTisku);
    plocha()->kreslit = true;
    tiskAkce_->setEnabled(true);
    // Runs once painting is allowed again, since it recomputes with D = 2 and repaints.
    celeOkno();
}

void TForm6::velikost(int strana)
{
    // The frame's size less the window's is the width of the borders and title bar. A frame of 508
    // x 535 around 500 x 500 becomes 408 x 435 for side 400.
    if (QWidget *ram = qobject_cast<QMdiSubWindow *>(parentWidget()))
        ram->resize(ram->size() - size() + QSize(strana, strana));
    else
        resize(strana, strana);
    velikostTextBehu = QString::number(strana);
    pohled_.graf.D = 1;
    // Called explicitly because D changes after the resize, and an unchanged size brings no resize
    // event at all.
    prepocti();
    obnovTitulek();
}

void TForm6::celeOkno()
{
    // Set before the geometry, so that a resize event coming from it already lays the graph out
    // with the new D. Outside an MDI area only D changes.
    pohled_.graf.D = 2;
    if (auto *ram = qobject_cast<QMdiSubWindow *>(parentWidget()); ram && ram->mdiArea()) {
        const QSize k = ram->mdiArea()->viewport()->size();
        ram->setGeometry(1, 1, k.width() - 10, k.height() - 40);
    }
    prepocti();
    obnovTitulek();
}

void TForm6::ulozJednotlive()
{
    // The qualification is needed: the member of the same name hides the free function.
    ui::ohlasUlozeni(graphs::ulozJednotlive(obrazekKlienta(), velikostTextBehu, stav().store.adresar()), stav().store.adresar());
}

void TForm6::ulozVsechnyObrazky()
{
    rozmer_->hide();
    ui::zprava(tr("Uloží se všechny grafy"));
    velikostTextBehu = QStringLiteral("600");
    pohled_.graf.D = 1;
    const data::RecordStore &s = stav().store;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The shared pass is asked for once, as the whole set of series includes the one that needs
    // it.
    const UlozeniSerie u = sPolohami(stav(), true, [&](const astro::PolohyVsech &polohy) {
        return ulozVsechnyDenni(astro::zaznamyStore(s), polohy, stavGrafu(), klient(), s.adresar());
    });
    QApplication::restoreOverrideCursor();
    // Leaves the window on this series at D = 1. The choice clears the fixed scale, so stupnice
    // has to follow it.
    vyberRadu(RadaDenni::plochak);
    stupnice();
    rozmer_->show();
    ui::ohlasUlozeni(u.soubory, u.status, s.adresar());
}

void TForm6::resizeEvent(QResizeEvent *udalost)
{
    OknoGrafu::resizeEvent(udalost);
    // A resize can arrive before rozvrhni has run in the constructor, when there is no scroll bar
    // or model to adjust.
    if (!posuv_)
        return;
    pohled_.vyska = klient().height();
    pohled_.rozvrh = rozvrhObrazovky(pohled_.vyska, pohled_.graf.D);
    // The series are prepared for one U, so they are computed again only when the new height gives
    // another one; otherwise the new width affects just the scroll range.
    if (pohled_.rozvrh.U != pohled_.model.U)
        prepocti();
    else
        nastavRozsah();
    obnovTitulek();
}

// The main window's panel is reachable once the window sits in it.
void TForm6::poPrvnimUkazani()
{
    // Presses the buttons that match the entries checked in the constructor.
    stiskniTlacitko(Prikaz::vsechny);
    stiskniTlacitko(Prikaz::ggraf);
}

void TForm6::predObrazkem()
{
    // The saved picture carries the fixed scale, and it stays on the window afterwards.
    stupnice();
}

// A click repaints the window: the fixed scale goes.
void TForm6::mousePressEvent(QMouseEvent *)
{
    pohled_.graf.stupnice = false;
    plocha()->update();
}

void TForm6::zaznamyZmeneny()
{
    prepocti();
}

} // namespace graphs
