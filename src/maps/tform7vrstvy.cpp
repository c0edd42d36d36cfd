// The map window's layers and comparisons: the corona and magnetosphere switches, the strips
// of "Srovnávání", the magnetosphere comparison and summary, the separate magnetosphere layer.
#include "tform7.h"

#include "astro/obdobi.h"
#include "data/atomicfile.h"
#include "drawing/magneto.h"
#include "ui/tform14.h"
#include "ui/vzhled.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace maps {

// Builds the hidden form for the magnetosphere comparison once. porovnaniClick shows it, and
// potvrditPorovnani reads its fields and hides it after a valid entry.
void TForm7::vytvorPorovnani()
{
    zadavani_ = new QGroupBox(tr("Zadávání  "), this);
    zadavani_->setObjectName(QStringLiteral("Zadavani"));
    auto *f = new QFormLayout(zadavani_);
    // Each field becomes a child of zadavani_ and a row of its form. The object name comes from
    // the first argument, so it stays the same when the label is translated.
    const auto pole = [&](const char *nazev, const QString &popis, const QString &hodnota) {
        auto *e = new QLineEdit(hodnota, zadavani_);
        e->setObjectName(QString::fromLatin1(nazev));
        f->addRow(popis, e);
        return e;
    };
    od_ = pole("Od", tr("Od  °"), QStringLiteral("20"));
    do_ = pole("Do", tr("Do  °"), QStringLiteral("10"));
    cykly_ = pole("Cykly", tr("Cykly"), QStringLiteral("3"));
    otocka_ = pole("Otocka", tr("Otočka"), QStringLiteral("1958"));
    vetsi_ = new QComboBox(zadavani_);
    vetsi_->setObjectName(QStringLiteral("Vetsi"));
    // The order matters: potvrditPorovnani treats index 0 as the larger scale.
    vetsi_->addItems({tr("Větší"), tr("Menší")});
    f->addRow(vetsi_);
    auto *potvrdit = new QPushButton(tr("Potvrdit"), zadavani_);
    potvrdit->setObjectName(QStringLiteral("Potvrdit"));
    f->addRow(potvrdit);
    connect(potvrdit, &QPushButton::clicked, this, [this] { potvrditPorovnani(); });
    zadavani_->adjustSize();
    zadavani_->hide();
}

// Builds the hidden panel with one group of buttons for the upper strip and one for the lower.
// Each button ends in pas or smazPas with its group's flag, and the scroll bar under the lower
// group shifts only the lower strip.
void TForm7::vytvorSrovnani()
{
    Panelsrovnani = new QGroupBox(this);
    Panelsrovnani->setObjectName(QStringLiteral("Panelsrovnani"));
    auto *v = new QVBoxLayout(Panelsrovnani);
    struct Tlacitko {
        const char *nazev;
        QString text;
        QString vrstva;  // empty: "Mazání"
    };
    // Returns the group's layout so that more widgets can be added below the buttons, as is done
    // for the lower strip.
    const auto box = [&](const QString &titul, bool horni, std::initializer_list<Tlacitko> tlacitka) {
        auto *b = new QGroupBox(titul, Panelsrovnani);
        auto *l = new QVBoxLayout(b);
        // The loop variable dies with the loop, so the click handlers take the layer name as their
        // own copy.
        for (const Tlacitko &t : tlacitka) {
            auto *tl = new QPushButton(t.text, b);
            tl->setObjectName(QString::fromLatin1(t.nazev));
            l->addWidget(tl);
            if (t.vrstva.isEmpty())
                connect(tl, &QPushButton::clicked, this, [this, horni] { smazPas(horni); });
            else
                connect(tl, &QPushButton::clicked, this, [this, horni, v = t.vrstva] { pas(horni, v); });
        }
        v->addWidget(b);
        return l;
    };
    const QString skvrny = QStringLiteral("skvrna"), fakule = QStringLiteral("fakule"), korona = QStringLiteral("korona"),
                  magnet = QStringLiteral("magnet");
    box(tr("Horní"), true,
        {{"Hskvrna", tr("Skvrny"), skvrny}, {"Hfakule", tr("Fakule"), fakule},
         {"Hkorona", tr("Korona"), korona}, {"Hmagnet", tr("Magnetosféra"), magnet},
         {"mazaniHor", tr("Mazání"), {}}});
    QVBoxLayout *dolni = box(tr("Dolní"), false,
                              {{"Dfakule", tr("Fakule"), fakule}, {"Dkorona", tr("Korona"), korona},
                               {"Dmagnet", tr("Magnetosféra"), magnet}, {"MazaniDol", tr("Mazání"), {}}});
    posunPopis_ = new QLabel(QStringLiteral("0"), Panelsrovnani);
    ScrollBar3 = new QScrollBar(Qt::Horizontal, Panelsrovnani);
    ScrollBar3->setObjectName(QStringLiteral("ScrollBar3"));
    ScrollBar3->setToolTip(tr("Posuv v otočkách"));
    // The middle position 10 stands for no shift, so the bar covers −10 to +10 rotations: position
    // 7 gives −3.
    ScrollBar3->setRange(0, 20);
    ScrollBar3->setValue(10);
    dolni->addWidget(posunPopis_);
    dolni->addWidget(ScrollBar3);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this](int h) {
        posunDolni_ = h - 10;
        posunPopis_->setText(QString::number(posunDolni_));
        // Faculae get only the message. The new offset and label are already set, but the strip
        // stays as it was drawn.
        if (dolniVrstva_ == QLatin1String("fakule")) {
            ui::zprava(tr("Zatím posuv fakulí nefunguje"));
            return;
        }
        // The name is copied first because smazPas(false) clears dolniVrstva_. Without the copy
        // there would be nothing left to draw again.
        const QString vrstva = dolniVrstva_;
        smazPas(false);
        if (!vrstva.isEmpty())
            pas(false, vrstva);
    });
    Panelsrovnani->adjustSize();
    Panelsrovnani->hide();
}

// A layer is switched on only with its data: otherwise one message, and it stays off.
bool TForm7::prepniVrstvu(bool zapnuto, bool maData, const QString &zprava)
{
    // Missing data matters only when switching on, so a layer that is already on can still be
    // switched off after its data are gone.
    if (!zapnuto && !maData) {
        ui::zprava(zprava);
        return false;
    }
    // The result is the new state, which the caller writes back to its flag.
    return !zapnuto;
}

// Switches the corona under the map after two checks: that the store has any data, and that it
// reaches the chosen rotation. With no rotation chosen the second check is skipped.
void TForm7::koronapodClick()
{
    NastaveniMapy &n = pohled_.nastaveni;
    n.korona = prepniVrstvu(n.korona, !stav().start.korona.prazdna(), tr(nejsouDataKorony));
    // A rotation past the loaded years (a year missing stops the files) says so and stays off.
    if (n.korona && n.R)
        if (const QString z = chybiKoronaOtocky(stav().start.korona, *n.R); !z.isEmpty()) {
            ui::zprava(z);
            n.korona = false;
        }
    // Both controls are set from the final flag, so a refused switch shows as off and the two
    // agree.
    koronaPod_->setChecked(n.korona);
    koronazap->setChecked(n.korona);
    prepocitej();
}

// Only the presence of the data folder is tested here. A rotation without day files can still be
// switched on and simply has no points.
void TForm7::magnetoSferaClick()
{
    NastaveniMapy &n = pohled_.nastaveni;
    n.magnetosfera = prepniVrstvu(n.magnetosfera, drawing::jeSlozkaMagneta(stav().store.adresar()), tr(nejsouDataMagnetosfery));
    magnetzap->setChecked(n.magnetosfera);
    prepocitej();
}

void TForm7::magnetoObrazekClick()
{
    NastaveniMapy &n = pohled_.nastaveni;
    n.obrazekMagnetosfery =
        prepniVrstvu(n.obrazekMagnetosfery, drawing::jeSlozkaMagneta(stav().store.adresar()), tr(nejsouDataMagnetosfery));
    magnobr->setChecked(n.obrazekMagnetosfery);
    prepocitej();
}

// Toggles the comparison of two strips. Entering it leaves the map area empty until a button of
// the panel draws a strip; leaving it returns to the rotation map.
void TForm7::srovnaniClick()
{
    NastaveniMapy &n = pohled_.nastaveni;
    if (n.srovnani) {
        opustSrovnani();
        n.rozlozeni = Rozlozeni::Otocka;
    } else {
        smazKresby();  // what the map or the magnetosphere comparison had drawn goes with it
        n.srovnani = true;
        srovnani_->setChecked(true);
        Panelsrovnani->adjustSize();  // the window's font is set after the panel was built
        Panelsrovnani->show();
        Panelsrovnani->raise();
        n.rozlozeni = Rozlozeni::Prazdne;
    }
    prepocitej();
}

// Ends the comparison and puts its state back to the start: both strips erased, no shift. It does
// nothing when the comparison is off, so other commands can call it freely. It leaves rozlozeni
// alone, so the caller must choose the next layout.
void TForm7::opustSrovnani()
{
    NastaveniMapy &n = pohled_.nastaveni;
    if (!n.srovnani)
        return;
    n.srovnani = false;
    srovnani_->setChecked(false);
    Panelsrovnani->hide();
    smazPas(true);
    smazPas(false);
    {
        // With its signal blocked the bar does not run the handler that erases and redraws the
        // lower strip, so the offset and the label are reset by hand below.
        const QSignalBlocker b(ScrollBar3);
        ScrollBar3->setValue(10);
    }
    posunDolni_ = 0;
    posunPopis_->setText(QStringLiteral("0"));
    n.posunPasu = 0;
}

// Prepares one layer of one strip and registers it as an overlay that paints it on each redraw. If
// the data are missing it reports that and returns before changing anything, so the earlier
// overlays stay.
void TForm7::pas(bool horni, const QString &vrstva)
{
    const int a = meritkoPasu(window()->width(), plocha().size());
    // The lower strip uses the same drawing as the upper one, moved down by 25 scale units: a
    // scale of 16 puts it 400 pixels lower.
    const int posun = horni ? 0 : 25 * a;
    // Only the lower strip follows the scroll bar: with rotation 1958 chosen and the bar at 12 it
    // shows 1960.
    const int R = pohled_.nastaveni.R.value_or(0) + (horni ? 0 : posunDolni_);
    struct Pas {
        ModelMapy model;
        std::optional<BunkyKorony> korona;
        VrstvaMagnetosfery magnetosfera;
        ObrazekVrstvy obrazek;
        VolbyMapy volby;
    };
    // The overlay paints long after this method has returned, so it shares ownership of the data.
    // The options also hold a pointer to the corona cells in the same object, which therefore must
    // live as long as they do.
    auto d = std::make_shared<Pas>();
    ui::Cekani cekani;
    d->model = pohled_.mapaRotace(R, vrstva == QLatin1String("fakule"));
    VolbyMapy &v = d->volby;
    v.meritko = a;
    v.tabulka = false;
    v.skupiny = vrstva == QLatin1String("skvrna");
    v.fakule = vrstva == QLatin1String("fakule");
    v.stredyFakuli = false;
    // The corona and magnetosphere strips are drawn without these two.
    v.sit = v.ram = v.skupiny || v.fakule;
    if (vrstva == QLatin1String("korona")) {
        // The corona cells start at the date of the rotation's first record. A rotation without
        // records therefore ends in the message below.
        if (d->model.prvni)
            d->korona = koronaPodMapu(stav().start.korona, d->model.prvni->datum, datyRotace(R).denOd1940);
        if (!d->korona) {
            ui::zprava(tr("Nejsou další data"));
            return;
        }
        v.korona = &*d->korona;
    } else if (vrstva == QLatin1String("magnet")) {
        d->magnetosfera = vrstvaMagnetosfery(stav().store.adresar(), R);
        if (!d->magnetosfera.slozka) {
            ui::zprava(tr(nejsouDataMagnetosfery));
            return;
        }
    }
    // Recorded only after the data checks, so that the scroll bar redraws a layer that was really
    // shown. One name is kept, so after a shift only the last chosen layer comes back.
    if (!horni)
        dolniVrstva_ = vrstva;
    // Each layer has its own key, such as "dolni:korona", so different layers can lie over each
    // other in one strip until they are erased.
    const QString nazev = (horni ? QStringLiteral("horni:") : QStringLiteral("dolni:")) + vrstva;
    pohled_.prekryvy.nastav(nazev, [d, posun, a, vrstva](QPainter &p, const app::Platno &platno) {
        p.translate(0, posun);
        if (vrstva == QLatin1String("korona"))  // the strip is erased first
            p.fillRect(QRect(1, 1, 25 * a + 15, 800), Qt::white);
        // The options are copied for each painting because the layer picture depends on the canvas
        // size, which is known only here.
        VolbyMapy v = d->volby;
        if (vrstva == QLatin1String("magnet"))
            v.obrazekVrstvy = &d->obrazek.pro(d->magnetosfera, a, platno.velikost);
        kresliMapuOtocky(p, platno.velikost, d->model, v);
    });
    prekresli();
}

void TForm7::smazPas(bool horni)
{
    // All four names are tried for both strips, although the lower one has no button for spots.
    for (const char *v : {"skvrna", "fakule", "korona", "magnet"})
        pohled_.prekryvy.smaz((horni ? QStringLiteral("horni:") : QStringLiteral("dolni:")) + QLatin1String(v));
    if (!horni)
        dolniVrstva_.clear();
    prekresli();
}

void TForm7::porovnaniClick()
{
    if (!drawing::jeSlozkaMagneta(stav().store.adresar())) {
        ui::zprava(tr(nejsouDataMagnetosfery));
        return;
    }
    zadavani_->show();
    zadavani_->raise();
}

// Checks the form, reads the day files with a progress window and replaces the drawing only when
// the reading was not cancelled.
void TForm7::potvrditPorovnani()
{
    const IndexRotaci &i = pohled_.index();
    const OvereniPorovnani o = overPorovnani(od_->text(), do_->text(), cykly_->text(), otocka_->text(),
                                             vetsi_->currentIndex() == 0, i.prvniRotace(), i.posledniRotace());
    // The form stays open with its values, so the entry can be corrected.
    if (!o.zadani) {
        ui::zprava(o.zprava);
        return;
    }
    zadavani_->hide();
    // Unchecked while the files are read and checked again below, whether the reading finished or
    // was cancelled.
    mapaOtocky_->setChecked(false);
    const int a = meritkoMapy(plocha().size());
    QProgressDialog prubeh(tr("Počítá se"), tr("Zrušit"), 0, 1, this);
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(500);
    // The total is 70 days for each cycle, so three cycles count to 210. Returning false after a
    // cancel stops the reading at the end of the current day.
    const auto nactene = porovnaniMagnetosfery(stav().store.adresar(), *o.zadani, [&](int hotovo, int celkem) {
        prubeh.setMaximum(celkem);
        prubeh.setValue(hotovo);
        return !prubeh.wasCanceled();
    });
    prubeh.close();
    mapaOtocky_->setChecked(true);
    // Nothing has been erased yet, so a cancel leaves the previous picture in place.
    if (!nactene)
        return;
    const auto body = std::make_shared<std::vector<BodPorovnani>>(*nactene);
    // The old strips and drawings go first and the new overlay is registered after them, so the
    // clearing cannot take it away.
    opustSrovnani();
    smazKresby();
    pohled_.nastaveni.rozlozeni = Rozlozeni::Prazdne;
    const ZadaniPorovnani z = *o.zadani;
    pohled_.prekryvy.nastav(QStringLiteral("porovnani"), [body, z, a](QPainter &p, const app::Platno &) {
        kresliPorovnaniMagnetosfery(p, *body, z, a);
    });
    prepocitej();
}

// Builds the summary file from the day files up to the date of the last record. Without records or
// a date range it ends silently.
void TForm7::souhrnMagnetosfery()
{
    const data::RecordStore &store = stav().store;
    if (store.pocetZaznamu() < 1)
        return;
    const auto dny = astro::rozpetiDat(astro::zaznamyStore(store));
    if (!dny)
        return;
    const QDate posledni = dny->posledni;
    QProgressDialog prubeh(tr("Počítá se"), tr("Zrušit"), 0, 1, this);
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(0);
    const Souhrn s = sestavSouhrn(store.adresar(), posledni, pohled_.index().posledniRotace(),
                                  [&](int hotovo, int celkem) {
                                      prubeh.setMaximum(celkem);
                                      prubeh.setValue(hotovo);
                                      return !prubeh.wasCanceled();
                                  });
    prubeh.close();
    // The file is written only from a complete build, so a cancel leaves an existing summary
    // untouched.
    if (s.preruseno)
        return;
    if (const data::Status st = data::zapisAtomicky(cestaSouhrnu(store.adresar()), s.bajty); !st)
        ui::zprava(st.zprava);
}

// Shows the magnetosphere layer apart from the map, in the rotation layout and a window of a set
// width.
void TForm7::magnetosferaZvlast()
{
    if (!drawing::jeSlozkaMagneta(stav().store.adresar())) {
        ui::zprava(tr(nejsouDataMagnetosfery));
        return;
    }
    ukaz(Rozlozeni::Otocka);
    // The part of the window outside the painting area is added to 820, so the area itself becomes
    // 820 wide: a window of 1000 with an area of 900 is set to 920.
    velikostOkna(820 + (width() - plocha().width()), height());
    // The view scales the map and the layer below it to the painting area, so both are seen.
    pohled_.nastaveni.magnetosferaZvlast = true;
    prepocitej();
}

} // namespace maps
