#include "tform5.h"

#include "entry/tform14.h"
#include "entry/vzhled.h"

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

const QString titulekSkvrny = QStringLiteral("Motýlek   Skvrny");

QString titulekZobrazeni(Zobrazeni z)
{
    switch (z) {
    case Zobrazeni::Fakule:
        return QStringLiteral("Motýlek   Fakule");
    case Zobrazeni::SkvrnyAFakule:
        return QStringLiteral("Motýlek   Skvrny a fakule");
    case Zobrazeni::Skvrny:
        break;
    }
    return titulekSkvrny;
}

} // namespace

const astro::Motylek &PohledMotylku::tabulky() const
{
    if (const astro::Motylek *t = stav_.zmeny.tabulka<astro::Motylek>())
        return *t;
    return vlastniTabulky_;
}

bool PohledMotylku::naplnit()
{
    astro::PolohyVsech vlastni;
    const astro::PolohyVsech &polohy = app::polohyBehu(stav_, vlastni);
    if (!stav_.zmeny.tabulka<astro::Motylek>())
        vlastniTabulky_ = astro::pripravMotylek(stav_.store, polohy);
    std::vector<KoronaRotace> korona = std::move(podklad_.korona);
    podklad_ = pripravPodklad(stav_.store, polohy);
    podklad_.korona = std::move(korona);
    nactiDoplnkovaData(podklad_, stav_.start.doplnkovaData);
    return true;
}

void PohledMotylku::pripravKoronu()
{
    if (koronaPripravena_)
        return;
    podklad_.korona = koronaPodMotylek(stav_.start.korona);
    koronaPripravena_ = true;
}

QRect PohledMotylku::oblast(const app::Platno &platno) const
{
    const QRect cele(QPoint(0, 0), platno.velikost);
    if (platno.tisk)
        return cele;
    const QRect r = cele.marginsRemoved(okraje);
    return r.isValid() ? r : QRect(0, okraje.top(), std::max(1, cele.width()), 1);
}

// On the screen and in pictures the diagram lies between the menu and the scroll bar; on
// paper the window's diagram without its 5 rightmost columns is stretched over the page's width.
QSize PohledMotylku::pripravKresbu(QPainter &p, const app::Platno &platno) const
{
    if (platno.tisk) {
        const QSize klient = oblast({platno.okno}).size();
        const double meritko = double(platno.velikost.width()) / std::max(1, klient.width() - 5);
        p.scale(meritko, meritko);
        p.setClipRect(QRect(0, 0, klient.width() - 5, klient.height()));
        return klient;
    }
    const QRect r = oblast(platno);
    p.translate(r.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), r.size()));
    return r.size();
}

void PohledMotylku::kresli(QPainter &p, const app::Platno &platno) const
{
    p.save();
    if (!platno.tisk)
        p.fillRect(QRect(QPoint(0, 0), platno.velikost), Qt::white);
    const QSize r = pripravKresbu(p, platno);
    if (platno.tisk)
        p.fillRect(QRect(QPoint(0, 0), r), Qt::white);
    kresliMotylek(p, r, {tabulky(), podklad_}, volby_);
    p.restore();
}

Tform5::Tform5(app::StavBehu &stav)
    : OknoAnalyzy(stav, QStringLiteral("promotylek"))
    , pohled_(stav, volby_)
{
    setObjectName(QStringLiteral("Form5"));
    volby_.pismo = pismoMotylku(stav.skala);
    titulek_ = titulekSkvrny;
    setWindowTitle(titulek_);

    auto *rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(0);
    vytvorMenu();
    rozvrh->setMenuBar(menu_);
    rozvrh->addStretch();
    posuv_ = new QScrollBar(Qt::Horizontal, this);
    posuv_->setObjectName(QStringLiteral("HorzScrollBar"));
    rozvrh->addWidget(posuv_);
    pohled_.okraje = QMargins(0, menu_->sizeHint().height(), 0, posuv_->sizeHint().height());
    connect(posuv_, &QScrollBar::valueChanged, this, [this](int h) {
        volby_.H = h;
        update();
    });

    pridejObsluhy({
        {QStringLiteral("konecmotClick"), [this] { zavri(); }},
        {QStringLiteral("tiskmotClick"), [this] { tiskniMotylek(); }},
        {QStringLiteral("skvrnymotClick"), [this] { zobraz(Zobrazeni::Skvrny); }},
        {QStringLiteral("fakulemotClick"), [this] { zobraz(Zobrazeni::Fakule); }},
        {QStringLiteral("celek1Click"), [this] { zobraz(Zobrazeni::SkvrnyAFakule); }},
        {QStringLiteral("vlevo"), [this] { zmenSirku(std::max(1, volby_.sirkaRotace / 2)); }},
        {QStringLiteral("vpravo"), [this] { zmenSirku(std::min(16, std::max(1, volby_.sirkaRotace * 2))); }},
        {QStringLiteral("vetsi"), [this] { zmenVysku(std::min(maxVyskaStupne, volby_.vyskaStupne + 1)); }},
        {QStringLiteral("mensi"), [this] { zmenVysku(std::max(1, volby_.vyskaStupne - 1)); }},
        {QStringLiteral("sirfakule"), [this] {
             if (volby_.zobrazeni == Zobrazeni::Skvrny)
                 return;
             volby_.sloupceFakuli = !volby_.sloupceFakuli;
             obnov();
         }},
        {QStringLiteral("vyskaskvrnClick"), [this] { prepni(volby_.vysky); }},
        {QStringLiteral("vyskahlazenaClick"), [this] { prepni(volby_.vyhlazene); }},
        {QStringLiteral("hraniceClick"), [this] { prepni(volby_.hranice); }},
        {QStringLiteral("vseClick"), [this] {
             volby_.vse = !volby_.vse;
             volby_.vysky = volby_.vyhlazene = volby_.hranice = false;
             obnov();
         }},
        {QStringLiteral("Podkreslit1Click"), [this] { podkreslit(); }},
        {QStringLiteral("koronapodClick"), [this] { korona(); }},
        {QStringLiteral("vypnoutClick"), [this] { doplnkova(); }},
        {QStringLiteral("Stupnice1Click"), [this] { stupnice(); }},
    });

    ukazPohled(&pohled_);
    doplnkovaMenu_->menuAction()->setVisible(pohled_.podklad().doplnkovaData);
    obnov();
}

QRect Tform5::umisteni(QSize klient) const
{
    return {1, 1, std::max(100, klient.width() - 30), std::max(100, klient.height() - 5)};
}

QAction *Tform5::pridejPolozku(QMenu *menu, const char *nazev, const QString &popis, const char *obsluha,
                               bool zaskrtavaci)
{
    QAction *a = menu ? menu->addAction(popis) : menu_->addAction(popis);
    a->setObjectName(QString::fromLatin1(nazev));
    a->setCheckable(zaskrtavaci);
    connect(a, &QAction::triggered, this, [this, o = QString::fromLatin1(obsluha)] { prikaz(o); });
    polozky_.insert(a->objectName(), a);
    return a;
}

void Tform5::vytvorMenu()
{
    menu_ = new QMenuBar(this);
    menu_->setNativeMenuBar(false);
    pridejPolozku(nullptr, "konecmot", QStringLiteral("&Zavřít"), "konecmotClick", false);
    pridejPolozku(nullptr, "tiskmot", QStringLiteral("&Tisk "), "tiskmotClick", false);

    QMenu *zobrazeni = menu_->addMenu(QStringLiteral("&Zobrazeni"));
    pridejPolozku(zobrazeni, "skvrnymot", QStringLiteral("&Skvrny"), "skvrnymotClick", true);
    pridejPolozku(zobrazeni, "Fakulemot", QStringLiteral("&Fakule"), "fakulemotClick", true);
    pridejPolozku(zobrazeni, "Celek1", QStringLiteral("&Celek"), "celek1Click", true);

    QMenu *ohraniceni = menu_->addMenu(QStringLiteral("&Ohraničení"));
    pridejPolozku(ohraniceni, "vyskaskvrn", QStringLiteral("Výška skvrn"), "vyskaskvrnClick", true);
    pridejPolozku(ohraniceni, "vyskahlazena", QStringLiteral("Výška vyhlazená"), "vyskahlazenaClick", true);
    pridejPolozku(ohraniceni, "hranice", QStringLiteral("Ohraničení"), "hraniceClick", true);
    pridejPolozku(ohraniceni, "vse", QStringLiteral("Kreslit vše "), "vseClick", true);
    pridejPolozku(ohraniceni, "Podkreslit1", QStringLiteral("Nepodkreslit"), "Podkreslit1Click", true);
    pridejPolozku(ohraniceni, "koronapod", QStringLiteral("Podkreslit koronu"), "koronapodClick", true);

    doplnkovaMenu_ = menu_->addMenu(QStringLiteral("&Doplňková data"));
    pridejPolozku(doplnkovaMenu_, "vypnout", QStringLiteral("Zapnout"), "vypnoutClick", true);

    pridejPolozku(nullptr, "Stupnice1", QStringLiteral("&Stupnice"), "Stupnice1Click", true);
}

void Tform5::zobraz(Zobrazeni z)
{
    volby_.zobrazeni = z;
    titulek_ = titulekZobrazeni(z);
    const char *tlacitko = z == Zobrazeni::Skvrny ? "skvrny" : z == Zobrazeni::Fakule ? "fakule" : "skvrfak";
    if (QToolButton *b = tlacitkoPanelu(QString::fromLatin1(tlacitko)))
        b->setChecked(true);
    obnovTitulek();
    obnov();
}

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
    if (!volby_.korona && stav().start.korona.prazdna()) {
        entry::zprava(zpravaBezKorony);
        obnov();
        return;
    }
    volby_.korona = !volby_.korona;
    if (volby_.korona) {
        entry::Cekani cekani;
        pohled_.pripravKoronu();
    }
    polozka(QStringLiteral("koronapod"))
        ->setText(volby_.korona ? QStringLiteral("Podkreslit koronou") : QStringLiteral("Nekreslit koronu"));
    obnov();
}

void Tform5::doplnkova()
{
    volby_.doplnkova = !volby_.doplnkova;
    polozka(QStringLiteral("vypnout"))->setText(volby_.doplnkova ? QStringLiteral("Vypnout") : QStringLiteral("Zapnout"));
    obnov();
}

void Tform5::stupnice()
{
    stupnice_ = !stupnice_;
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
    if (platno().width() <= 5) {
        entry::zprava(zpravaUzkeOkno);
        return;
    }
    tiskni(entry::VolbaTiskarny::Dialog);
}

// Menu checks, panel buttons, the scroll range and the picture follow the switches.
void Tform5::obnov()
{
    const auto zaskrtni = [this](const char *nazev, bool stav) { polozka(QString::fromLatin1(nazev))->setChecked(stav); };
    zaskrtni("skvrnymot", volby_.zobrazeni == Zobrazeni::Skvrny);
    zaskrtni("Fakulemot", volby_.zobrazeni == Zobrazeni::Fakule);
    zaskrtni("Celek1", volby_.zobrazeni == Zobrazeni::SkvrnyAFakule);
    zaskrtni("vyskaskvrn", volby_.vysky);
    zaskrtni("vyskahlazena", volby_.vyhlazene);
    zaskrtni("hranice", volby_.hranice);
    zaskrtni("vse", volby_.vse);
    zaskrtni("Podkreslit1", volby_.podkreslit);
    zaskrtni("koronapod", volby_.korona);
    zaskrtni("vypnout", !volby_.doplnkova);
    zaskrtni("Stupnice1", stupnice_);
    polozka(QStringLiteral("Podkreslit1"))
        ->setText(volby_.podkreslit ? QStringLiteral("Nepodkreslit") : QStringLiteral("Podkreslit"));

    if (QToolButton *b = tlacitkoPanelu(QStringLiteral("podkresleni"))) {
        b->setChecked(volby_.podkreslit);
        b->setToolTip(volby_.podkreslit ? QStringLiteral("Podkreslit") : QStringLiteral("Nepodkreslit"));
    }
    if (QToolButton *b = tlacitkoPanelu(QStringLiteral("sirfakule"))) {
        const bool fakule = volby_.zobrazeni != Zobrazeni::Skvrny;
        b->setAutoRaise(!fakule);
        b->setCheckable(true);
        b->setChecked(volby_.sloupceFakuli);
    }

    const int rozsah = rozsahPosuvu(pohled_.podklad(), volby_);
    const int sirka = platno().width();
    posuv_->setRange(0, std::max(0, rozsah - sirka));
    posuv_->setPageStep(std::max(1, sirka));
    posuv_->setSingleStep(std::max(1, volby_.sirkaRotace * 10));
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
    volby_.posunRovniku = int(udalost->position().y()) - stiskY_;
    update();
}

void Tform5::wheelEvent(QWheelEvent *udalost)
{
    posuv_->event(udalost);
}

// The main window's panel is reachable once the window is in its frame: the buttons take the
// opening state.
void Tform5::showEvent(QShowEvent *udalost)
{
    OknoAnalyzy::showEvent(udalost);
    if (panelNastaven_)
        return;
    panelNastaven_ = true;
    if (QToolButton *b = tlacitkoPanelu(QStringLiteral("skvrny")))
        b->setChecked(true);
    obnov();
}

void Tform5::zaznamyZmeneny()
{
    OknoAnalyzy::zaznamyZmeneny();
    obnov();
}

} // namespace graphs
