#include "tform7.h"

#include "astro/obdobi.h"
#include "data/atomicfile.h"
#include "drawing/magneto.h"
#include "entry/tform14.h"
#include "entry/vzhled.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace maps {

namespace {

const QString nejsouDataKorony = QStringLiteral("Nejsou data pro koronu");
const QString nejsouDataMagnetosfery = QStringLiteral("Nejsou data pro magnetosféru");

QToolButton *prepinac(QToolBar *lista, const char *nazev, const QString &text, const QString &napoveda, bool zapnuto)
{
    auto *b = new QToolButton(lista);
    b->setObjectName(QString::fromLatin1(nazev));
    b->setText(text);
    b->setToolTip(napoveda);
    b->setCheckable(true);
    b->setChecked(zapnuto);
    lista->addWidget(b);
    return b;
}

} // namespace

TForm7::TForm7(app::StavBehu &stav, QWidget *rodic)
    : OknoAnalyzy(stav, QStringLiteral("promapu"), rodic)
    , pohled_(stav.store, app::polohyBehu(stav, vlastniPolohy_), stav.start.korona, stav.store.adresar())
{
    setWindowTitle(QStringLiteral("Mapa"));
    const data::RecordStore &store = stav.store;
    // The map's rotation is the window's own; the working record is left alone.
    const int k = store.aktualni >= 1 && store.aktualni <= store.pocetZaznamu() ? store.aktualni : store.pocetZaznamu();
    if (k >= 1)
        pohled_.nastaveni.R = int(store.zaznam(k).rotace);
    if (store.pocetZaznamu() >= 1)
        souhrn_ = nactiSouhrn(store.adresar(), pohled_.index().posledniRotace());

    vytvorMenu();
    vytvorNastroje();
    velikost_ = new QLabel(this);
    velikost_->setObjectName(QStringLiteral("velikost"));
    seznamRotaci_ = new QListWidget(this);
    seznamRotaci_->setObjectName(QStringLiteral("ListBox1"));
    naplnSeznam();
    seznamRotaci_->hide();
    connect(seznamRotaci_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *i) { vyberRotace(seznamRotaci_->row(i)); });
    connect(seznamRotaci_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { vyberRotace(seznamRotaci_->row(i)); });

    const data::KoronaData &korona = stav.start.korona;
    const auto posuv = [this](const char *nazev, int od, int po) {
        auto *b = new QScrollBar(Qt::Horizontal, this);
        b->setObjectName(QString::fromLatin1(nazev));
        b->setRange(od, std::max(od, po));
        b->hide();
        return b;
    };
    ScrollBar1 = posuv("ScrollBar1", 1, pocetRotaciKorony(korona));
    ScrollBar1->setInvertedAppearance(true);  // runs from right to left
    ScrollBar2 = posuv("ScrollBar2", 0, int(korona.dnu()) - 1);
    posuvMotyla_ = posuv("posuvMotyla", 0, sloupcuMotylaKorony(korona));
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int v) {
        pohled_.nastaveni.poziceKorony = v;
        update();
    });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int v) {
        pohled_.nastaveni.denKorony = v;
        prepocitej();
    });
    connect(posuvMotyla_, &QScrollBar::valueChanged, this, [this](int v) {
        pohled_.nastaveni.posunMotyla = v;
        update();
    });

    Edit5 = new QLineEdit(this);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->hide();
    connect(Edit5, &QLineEdit::returnPressed, this, [this] {
        const QString t = Edit5->text();
        const QPoint b = bodTextu_;
        pohled_.prekryvy.nastav(QStringLiteral("text%1").arg(++textu_), [t, b](QPainter &p, const app::Platno &) {
            QFont f;
            f.setPixelSize(14);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(b.x(), b.y() + p.fontMetrics().ascent(), t);
        });
        Edit5->hide();
        Edit5->clear();
        vkladaniTextu_ = false;
        if (QToolButton *a = tlacitkoPanelu(QStringLiteral("vloztext")))
            a->setEnabled(true);
        update();
        setFocus();
    });
    vytvorPorovnani();
    vytvorSrovnani();

    pridejObsluhy({
        {QStringLiteral("map"), [this] { ukaz(Rozlozeni::Otocka); }},
        {QStringLiteral("vybermClick"), [this] { vybermClick(); }},
        {QStringLiteral("mapkyClick"), [this] { ukaz(Rozlozeni::Otocka); }},
        {QStringLiteral("dlouhamapClick"), [this] { ukaz(Rozlozeni::Dlouha); }},
        {QStringLiteral("vysokamapClick"), [this] { ukaz(Rozlozeni::Vysoka); }},
        {QStringLiteral("dvenadsebouClick"), [this] { ukaz(Rozlozeni::DveNadSebou); }},
        {QStringLiteral("KoronaGrafClick"), [this] { koronaView(Rozlozeni::KoronaGraf); }},
        {QStringLiteral("koronamotylClick"), [this] { koronaView(Rozlozeni::KoronaMotyl); }},
        {QStringLiteral("koronaglobClick"), [this] { koronaView(Rozlozeni::KoronaSkutecna); }},
        {QStringLiteral("koronapodClick"), [this] { koronapodClick(); }},
        {QStringLiteral("MagnetoSfera1Click"), [this] { magnetoSferaClick(); }},
        {QStringLiteral("SrovnaniClick"), [this] { srovnaniClick(); }},
        {QStringLiteral("SpeedButton6"), [this] { dvakratClick(); }},
        {QStringLiteral("vloztext"), [this] { vloztextClick(); }},
        {QStringLiteral("porovnaniClick"), [this] { porovnaniClick(); }},
        {QStringLiteral("tiskClick"), [this] { tiskClick(); }},
        {QStringLiteral("zavritClick"), [this] { zavri(); }},
    });
    ukazPohled(&pohled_);
    titulek();
}

TForm7::~TForm7() = default;

void TForm7::vytvorMenu()
{
    menu_ = new QMenuBar(this);
    menu_->setNativeMenuBar(false);
    const auto polozka = [this](QMenu *m, const char *nazev, const QString &text, const QString &obsluha) {
        QAction *a = m ? m->addAction(text) : menu_->addAction(text);
        a->setObjectName(QString::fromLatin1(nazev));
        connect(a, &QAction::triggered, this, [this, obsluha] { prikaz(obsluha); });
        return a;
    };
    polozka(nullptr, "Zavrit1", QStringLiteral("&Zavřít"), QStringLiteral("zavritClick"));
    polozka(nullptr, "Rotace1", QStringLiteral(" &Rotace"), QStringLiteral("vybermClick"));
    QMenu *mapy = menu_->addMenu(QStringLiteral("&Mapy"));
    mapaOtocky_ = polozka(mapy, "Mapaotocky1", QStringLiteral("Mapa otočky"), QStringLiteral("mapkyClick"));
    mapaOtocky_->setCheckable(true);
    mapaOtocky_->setChecked(true);
    polozka(mapy, "Dlouhamapa1", QStringLiteral("Dlouhá  mapa"), QStringLiteral("dlouhamapClick"));
    polozka(mapy, "Vysokamapa1", QStringLiteral("Vysoká  mapa"), QStringLiteral("vysokamapClick"));
    QMenu *korona = mapy->addMenu(QStringLiteral("Korona"));
    korona_ = korona->menuAction();
    korona_->setObjectName(QStringLiteral("Korona1"));
    korona_->setEnabled(!stav().start.korona.prazdna());
    polozka(korona, "KoronaGraf1", QStringLiteral("Korona Graf"), QStringLiteral("KoronaGrafClick"));
    polozka(korona, "Koronamotyl1", QStringLiteral("Korona motýl"), QStringLiteral("koronamotylClick"));
    polozka(korona, "Koronaskutecna1", QStringLiteral("Korona skutečná"), QStringLiteral("koronaglobClick"));
    koronaPod_ = polozka(korona, "Koronapodmapu1", QStringLiteral("Korona pod mapu"), QStringLiteral("koronapodClick"));
    koronaPod_->setCheckable(true);
    polozka(mapy, "MagnetoSfera1", QStringLiteral("MagnetoSfera"), QStringLiteral("MagnetoSfera1Click"));
    srovnani_ = polozka(mapy, "Srovnani1", QStringLiteral("Srovnávání"), QStringLiteral("SrovnaniClick"));
    srovnani_->setCheckable(true);
    polozka(mapy, "Dvenadsebou1", QStringLiteral("Dvě nadsebou"), QStringLiteral("dvenadsebouClick"));
    polozka(nullptr, "Tisk1", QStringLiteral("&Tisk"), QStringLiteral("tiskClick"));
}

void TForm7::vytvorNastroje()
{
    nastroje_ = new QToolBar(this);
    nastroje_->setObjectName(QStringLiteral("Toolbar1"));
    const NastaveniMapy &n = pohled_.nastaveni;
    koronazap = prepinac(nastroje_, "koronazap", QStringLiteral("K"), QStringLiteral("Zapnout - vypnout koronu"), n.korona);
    magnetzap = prepinac(nastroje_, "magnetzap", QStringLiteral("Mg"), QStringLiteral("Zapnout vypnout magnetosféru"), n.magnetosfera);
    magnobr = prepinac(nastroje_, "magnobr", QStringLiteral("M"), QStringLiteral("M"), n.obrazekMagnetosfery);
    fakulzap = prepinac(nastroje_, "fakulzap", QStringLiteral("F"), QStringLiteral("Zapnout vypnout fakule"), n.fakule);
    plochazap = prepinac(nastroje_, "plochazap", QStringLiteral("P"), QStringLiteral("Zapnout vypnout plochy"), n.ovaly);
    mensivetsi = prepinac(nastroje_, "mensivetsi", QStringLiteral("Zmenšit"), QStringLiteral("Zmenšit"), false);
    auto *porovnani = new QToolButton(nastroje_);
    porovnani->setObjectName(QStringLiteral("SpeedButton1"));
    porovnani->setText(QStringLiteral("Porovnání"));
    porovnani->setToolTip(QStringLiteral("Porovnání magnetosféry"));
    nastroje_->addWidget(porovnani);
    Stredfakuli = prepinac(nastroje_, "Stredfakuli", QStringLiteral("SF"), QStringLiteral("SF"), n.stredyFakuli);

    connect(koronazap, &QToolButton::clicked, this, [this] { koronapodClick(); });
    connect(magnetzap, &QToolButton::clicked, this, [this] { magnetoSferaClick(); });
    connect(magnobr, &QToolButton::clicked, this, [this] { magnetoObrazekClick(); });
    connect(fakulzap, &QToolButton::toggled, this, [this](bool z) {
        pohled_.nastaveni.fakule = z;
        update();
    });
    connect(plochazap, &QToolButton::toggled, this, [this](bool z) {
        pohled_.nastaveni.ovaly = z;
        update();
    });
    connect(Stredfakuli, &QToolButton::toggled, this, [this](bool z) {
        pohled_.nastaveni.stredyFakuli = z;
        update();
    });
    connect(mensivetsi, &QToolButton::toggled, this, [this](bool z) {
        zvetseno_ = z;
        mensivetsi->setText(z ? QStringLiteral("Zvětšit") : QStringLiteral("Zmenšit"));
        const QWidget *mdi = parentWidget() ? parentWidget()->parentWidget() : nullptr;
        if (z || !mdi)
            velikostOkna(812, 581);
        else
            velikostOkna(mdi->width() - 8, mdi->height() - 37);
    });
    connect(porovnani, &QToolButton::clicked, this, [this] { prikaz(QStringLiteral("porovnaniClick")); });
}

void TForm7::vytvorPorovnani()
{
    zadavani_ = new QGroupBox(QStringLiteral("Zadávání  "), this);
    zadavani_->setObjectName(QStringLiteral("Zadavani"));
    auto *f = new QFormLayout(zadavani_);
    const auto pole = [&](const char *nazev, const QString &popis, const QString &hodnota) {
        auto *e = new QLineEdit(hodnota, zadavani_);
        e->setObjectName(QString::fromLatin1(nazev));
        f->addRow(popis, e);
        return e;
    };
    od_ = pole("Od", QStringLiteral("Od  °"), QStringLiteral("20"));
    do_ = pole("Do", QStringLiteral("Do  °"), QStringLiteral("10"));
    cykly_ = pole("Cykly", QStringLiteral("Cykly"), QStringLiteral("3"));
    otocka_ = pole("Otocka", QStringLiteral("Otočka"), QStringLiteral("1958"));
    vetsi_ = new QComboBox(zadavani_);
    vetsi_->setObjectName(QStringLiteral("Vetsi"));
    vetsi_->addItems({QStringLiteral("Větší"), QStringLiteral("Menší")});
    f->addRow(vetsi_);
    auto *potvrdit = new QPushButton(QStringLiteral("Potvrdit"), zadavani_);
    potvrdit->setObjectName(QStringLiteral("Potvrdit"));
    f->addRow(potvrdit);
    connect(potvrdit, &QPushButton::clicked, this, [this] { potvrditPorovnani(); });
    zadavani_->adjustSize();
    zadavani_->hide();
}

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
    const auto box = [&](const QString &titul, bool horni, std::initializer_list<Tlacitko> tlacitka) {
        auto *b = new QGroupBox(titul, Panelsrovnani);
        auto *l = new QVBoxLayout(b);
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
    box(QStringLiteral("Horní"), true,
        {{"Hskvrna", QStringLiteral("Skvrny"), skvrny}, {"Hfakule", QStringLiteral("Fakule"), fakule},
         {"Hkorona", QStringLiteral("Korona"), korona}, {"Hmagnet", QStringLiteral("Magnetosféra"), magnet},
         {"mazaniHor", QStringLiteral("Mazání"), {}}});
    QVBoxLayout *dolni = box(QStringLiteral("Dolní"), false,
                              {{"Dfakule", QStringLiteral("Fakule"), fakule}, {"Dkorona", QStringLiteral("Korona"), korona},
                               {"Dmagnet", QStringLiteral("Magnetosféra"), magnet}, {"MazaniDol", QStringLiteral("Mazání"), {}}});
    posunPopis_ = new QLabel(QStringLiteral("0"), Panelsrovnani);
    ScrollBar3 = new QScrollBar(Qt::Horizontal, Panelsrovnani);
    ScrollBar3->setObjectName(QStringLiteral("ScrollBar3"));
    ScrollBar3->setToolTip(QStringLiteral("Posuv v otočkách"));
    ScrollBar3->setRange(0, 20);
    ScrollBar3->setValue(10);
    dolni->addWidget(posunPopis_);
    dolni->addWidget(ScrollBar3);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this](int h) {
        posunDolni_ = h - 10;
        posunPopis_->setText(QString::number(posunDolni_));
        if (dolniVrstva_ == QLatin1String("fakule")) {
            entry::zprava(QStringLiteral("Zatím posuv fakulí nefunguje"));
            return;
        }
        const QString vrstva = dolniVrstva_;
        smazPas(false);
        if (!vrstva.isEmpty())
            pas(false, vrstva);
    });
    Panelsrovnani->adjustSize();
    Panelsrovnani->hide();
}

QRect TForm7::umisteni(QSize klient) const
{
    return {1, 1, klient.width() - 8, klient.height() - 15};
}

QString TForm7::nazevObrazku() const
{
    const NastaveniMapy &n = pohled_.nastaveni;
    const QString R = n.R ? QString::number(*n.R) : QString();
    switch (n.rozlozeni) {
    case Rozlozeni::Dlouha: return QStringLiteral("Dlouhamapa  ") + R;
    case Rozlozeni::Vysoka: return QStringLiteral("Vysokamapa  ") + R;
    case Rozlozeni::KoronaGraf: return QStringLiteral("Korona_graf") + QString::number(n.poziceKorony + zakladRotaceKorony);
    case Rozlozeni::KoronaMotyl: return QStringLiteral("Korona_motyl");
    case Rozlozeni::KoronaSkutecna:
        return QStringLiteral("Korona ") + data::textData(data::KoronaData::prvniDen().addDays(n.denKorony));
    default: return QStringLiteral("Mapa  ") + R;
    }
}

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
    return maps::obrazekMapy(pohled_, plocha().size());
}

void TForm7::naplnSeznam()
{
    seznam_ = seznamRotaci(stav().store);
    seznamRotaci_->clear();
    for (const PolozkaRotace &r : seznam_)
        seznamRotaci_->addItem(QString::number(r.rotace));
}

void TForm7::zaznamyZmeneny()
{
    naplnSeznam();
    app::polohyBehu(stav(), vlastniPolohy_);  // the view reads the pass it was given, rebuilt here when it is the window's own
    pohled_.zaznamyZmeneny();
    update();
}

void TForm7::smazKresby()
{
    pohled_.prekryvy.smaz(QStringLiteral("histogram"));
    pohled_.prekryvy.smaz(QStringLiteral("porovnani"));
    pohled_.prekryvy.smaz(QStringLiteral("magnetosferaZvlast"));
    for (; textu_ > 0; --textu_)
        pohled_.prekryvy.smaz(QStringLiteral("text%1").arg(textu_));
}

void TForm7::FormDeactivate()
{
    if (QToolButton *b = tlacitkoPanelu(QStringLiteral("mapam")))
        b->setChecked(true);
    zavri();
}

void TForm7::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = plocha();
    p.fillRect(rect(), Qt::white);
    if (r.isEmpty())
        return;
    p.translate(r.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), r.size()));
    const app::Platno platno {r.size()};
    pohled_.kresliSPrekryvy(p, platno);
}

void TForm7::resizeEvent(QResizeEvent *)
{
    const int h = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, width(), h);
    nastroje_->setGeometry(0, h, width(), nastroje_->sizeHint().height());
    const QRect r = plocha();
    velikost_->setText(QStringLiteral("%1 x %2").arg(r.width()).arg(r.height()));
    velikost_->adjustSize();
    velikost_->move(width() - 65 - velikost_->width(), h);
    velikost_->raise();
    for (QScrollBar *b : {ScrollBar1, ScrollBar2, posuvMotyla_})
        b->setGeometry(0, height() - b->sizeHint().height(), width(), b->sizeHint().height());
    seznamRotaci_->setGeometry(0, r.top(), s(90), std::max(s(60), r.height() / 2));
    zadavani_->move(r.left() + s(20), r.top() + s(20));
    Panelsrovnani->move(data::zaokrouhli(width() * 680 / 1024.0), r.top() + 10);
}

void TForm7::keyPressEvent(QKeyEvent *e)
{
    if (Edit5->hasFocus() || od_->hasFocus() || do_->hasFocus() || cykly_->hasFocus() || otocka_->hasFocus())
        return;
    const QString t = e->text();
    switch (e->key()) {
    case Qt::Key_F8:
        plochazap->setChecked(false);  // the picture is saved without ovals
        app::ulozObrazekOkna(obrazekMapy(), nazevObrazku(), stav().store.adresar(), true, this);
        return;
    case Qt::Key_F9:
        app::ulozObrazekOkna(obrazekMapy(), QStringLiteral("MagnetSuma"), stav().store.adresar(), false, this);
        return;
    case Qt::Key_Z:
        plochazap->setChecked(true);
        if (t == QLatin1String("z"))
            entry::zprava(QStringLiteral("Není něco zadino  musí to opravit pak to bude dobre"));
        return;
    case Qt::Key_V:
        plochazap->setChecked(false);
        return;
    case Qt::Key_P:
        souhrnMagnetosfery();
        return;
    case Qt::Key_Q:
        if (t == QLatin1String("q")) {
            const auto h = std::make_shared<std::array<int, 360>>(histogramDelek(pohled_.index(), pohled_.polohy()));
            const int a = meritkoMapy(plocha().height());
            pohled_.prekryvy.nastav(QStringLiteral("histogram"), [h, a](QPainter &p, const app::Platno &) {
                kresliHistogram(p, *h, a);
            });
            update();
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
    bodTextu_ = e->position().toPoint() - plocha().topLeft();
    Edit5->move(e->position().toPoint());
    Edit5->show();
    Edit5->raise();
    Edit5->setFocus();
}

void TForm7::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu m(this);
    m.addAction(QStringLiteral("Korona zvvlašť"));
    QAction *magnet = m.addAction(QStringLiteral("Magnetosféra zvlášť"));
    if (m.exec(e->globalPos()) == magnet)
        magnetosferaZvlast();
}

void TForm7::vybermClick()
{
    const auto i = pohled_.nastaveni.R ? polozkaRotace(seznam_, *pohled_.nastaveni.R) : std::nullopt;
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
    smazKresby();
    seznamRotaci_->hide();
    setFocus();
    prepocitej();
}

void TForm7::ukaz(Rozlozeni r)
{
    NastaveniMapy &n = pohled_.nastaveni;
    if (n.rozlozeni != r)
        smazKresby();
    n.rozlozeni = r;
    for (QScrollBar *b : {ScrollBar1, ScrollBar2, posuvMotyla_})
        b->hide();
    nastroje_->setVisible(r == Rozlozeni::Otocka);
    mapaOtocky_->setChecked(r == Rozlozeni::Otocka);
    if (r == Rozlozeni::Dlouha || r == Rozlozeni::Vysoka) {
        n.korona = false;
        koronaPod_->setChecked(false);
        koronazap->setChecked(false);
    }
    const QWidget *mdi = parentWidget() ? parentWidget()->parentWidget() : nullptr;
    if (r == Rozlozeni::DveNadSebou && mdi)
        velikostOkna(1400, mdi->height() - 60);
    else if ((r == Rozlozeni::Otocka || r == Rozlozeni::Dlouha || r == Rozlozeni::Vysoka) && mdi && width() < 1450 &&
             mdi->width() > 1452)
        velikostOkna(mdi->width() - 20, height());
    resizeEvent(nullptr);
    prepocitej();
}

void TForm7::koronaView(Rozlozeni r)
{
    if (stav().start.korona.prazdna()) {
        entry::zprava(nejsouDataKorony);
        ukaz(Rozlozeni::Otocka);
        return;
    }
    ukaz(r);
    QScrollBar *b = r == Rozlozeni::KoronaGraf ? ScrollBar1 : r == Rozlozeni::KoronaSkutecna ? ScrollBar2 : posuvMotyla_;
    b->show();
    resizeEvent(nullptr);
    prepocitej();
}

// A layer is switched on only with its data: otherwise one message, and it stays off.
bool TForm7::prepniVrstvu(bool zapnuto, bool maData, const QString &zprava)
{
    if (!zapnuto && !maData) {
        entry::zprava(zprava);
        return false;
    }
    return !zapnuto;
}

void TForm7::koronapodClick()
{
    NastaveniMapy &n = pohled_.nastaveni;
    n.korona = prepniVrstvu(n.korona, !stav().start.korona.prazdna(), nejsouDataKorony);
    koronaPod_->setChecked(n.korona);
    koronazap->setChecked(n.korona);
    prepocitej();
}

void TForm7::magnetoSferaClick()
{
    NastaveniMapy &n = pohled_.nastaveni;
    n.magnetosfera = prepniVrstvu(n.magnetosfera, drawing::jeSlozkaMagneta(stav().store.adresar()), nejsouDataMagnetosfery);
    magnetzap->setChecked(n.magnetosfera);
    prepocitej();
}

void TForm7::magnetoObrazekClick()
{
    NastaveniMapy &n = pohled_.nastaveni;
    n.obrazekMagnetosfery =
        prepniVrstvu(n.obrazekMagnetosfery, drawing::jeSlozkaMagneta(stav().store.adresar()), nejsouDataMagnetosfery);
    magnobr->setChecked(n.obrazekMagnetosfery);
    prepocitej();
}

void TForm7::srovnaniClick()
{
    NastaveniMapy &n = pohled_.nastaveni;
    n.srovnani = !n.srovnani;
    srovnani_->setChecked(n.srovnani);
    Panelsrovnani->setVisible(n.srovnani);
    if (n.srovnani) {
        Panelsrovnani->raise();
        n.rozlozeni = Rozlozeni::Prazdne;
    } else {
        smazPas(true);
        smazPas(false);
        ScrollBar3->setValue(10);
        n.posunPasu = 0;
        n.rozlozeni = Rozlozeni::Otocka;
    }
    prepocitej();
}

void TForm7::pas(bool horni, const QString &vrstva)
{
    const QWidget *hlavni = window();
    const int a = std::max(1, hlavni->width() / 64 - 3);
    const int posun = horni ? 0 : 25 * a;
    const int R = pohled_.nastaveni.R.value_or(0) + (horni ? 0 : posunDolni_);
    struct Pas {
        ModelMapy model;
        std::optional<BunkyKorony> korona;
        VrstvaMagnetosfery magnetosfera;
        ObrazekVrstvy obrazek;
        VolbyMapy volby;
    };
    auto d = std::make_shared<Pas>();
    entry::Cekani cekani;
    d->model = pripravMapu(pohled_.index(), pohled_.polohy(), R, vrstva == QLatin1String("fakule"));
    VolbyMapy &v = d->volby;
    v.meritko = a;
    v.tabulka = false;
    v.skupiny = vrstva == QLatin1String("skvrna");
    v.fakule = vrstva == QLatin1String("fakule");
    v.stredyFakuli = false;
    v.sit = v.ram = v.skupiny || v.fakule;
    if (vrstva == QLatin1String("korona")) {
        if (d->model.prvni)
            d->korona = koronaPodMapu(stav().start.korona, d->model.prvni->datum, datyRotace(R).denOd1940);
        if (!d->korona) {
            entry::zprava(QStringLiteral("Nejsou další data"));
            return;
        }
        v.korona = &*d->korona;
    } else if (vrstva == QLatin1String("magnet")) {
        d->magnetosfera = vrstvaMagnetosfery(stav().store.adresar(), R);
        if (!d->magnetosfera.slozka) {
            entry::zprava(nejsouDataMagnetosfery);
            return;
        }
    }
    if (!horni)
        dolniVrstva_ = vrstva;
    const QString nazev = (horni ? QStringLiteral("horni:") : QStringLiteral("dolni:")) + vrstva;
    pohled_.prekryvy.nastav(nazev, [d, posun, a, vrstva](QPainter &p, const app::Platno &platno) {
        p.translate(0, posun);
        if (vrstva == QLatin1String("korona"))  // the strip is erased first
            p.fillRect(QRect(1, 1, 25 * a + 15, 800), Qt::white);
        VolbyMapy v = d->volby;
        if (vrstva == QLatin1String("magnet"))
            v.obrazekVrstvy = &d->obrazek.pro(d->magnetosfera, a, platno.velikost);
        kresliMapuOtocky(p, platno.velikost, d->model, v);
    });
    update();
}

void TForm7::smazPas(bool horni)
{
    for (const char *v : {"skvrna", "fakule", "korona", "magnet"})
        pohled_.prekryvy.smaz((horni ? QStringLiteral("horni:") : QStringLiteral("dolni:")) + QLatin1String(v));
    if (!horni)
        dolniVrstva_.clear();
    update();
}

void TForm7::dvakratClick()
{
    NastaveniMapy &n = pohled_.nastaveni;
    n.nasobek = n.nasobek == 1 ? 2 : 1;
    if (QToolButton *b = tlacitkoPanelu(QStringLiteral("SpeedButton6")))
        b->setText(n.nasobek == 2 ? QStringLiteral("1x") : QStringLiteral("2x"));
    update();
}

void TForm7::vloztextClick()
{
    vkladaniTextu_ = true;
    if (QToolButton *b = tlacitkoPanelu(QStringLiteral("vloztext")))
        b->setEnabled(false);
}

void TForm7::porovnaniClick()
{
    if (!drawing::jeSlozkaMagneta(stav().store.adresar())) {
        entry::zprava(nejsouDataMagnetosfery);
        return;
    }
    zadavani_->show();
    zadavani_->raise();
}

void TForm7::potvrditPorovnani()
{
    const IndexRotaci &i = pohled_.index();
    const OvereniPorovnani o = overPorovnani(od_->text(), do_->text(), cykly_->text(), otocka_->text(),
                                             vetsi_->currentIndex() == 0, i.prvniRotace(), i.posledniRotace());
    if (!o.zadani) {
        entry::zprava(o.zprava);
        return;
    }
    zadavani_->hide();
    mapaOtocky_->setChecked(false);
    const int a = meritkoMapy(plocha().height());
    QProgressDialog prubeh(QStringLiteral("Počítá se"), QStringLiteral("Zrušit"), 0, 1, this);
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(500);
    const auto nactene = porovnaniMagnetosfery(stav().store.adresar(), *o.zadani, [&](int hotovo, int celkem) {
        prubeh.setMaximum(celkem);
        prubeh.setValue(hotovo);
        return !prubeh.wasCanceled();
    });
    prubeh.close();
    mapaOtocky_->setChecked(true);
    if (!nactene)
        return;
    const auto body = std::make_shared<std::vector<BodPorovnani>>(*nactene);
    pohled_.nastaveni.rozlozeni = Rozlozeni::Prazdne;
    const ZadaniPorovnani z = *o.zadani;
    pohled_.prekryvy.nastav(QStringLiteral("porovnani"), [body, z, a](QPainter &p, const app::Platno &) {
        kresliPorovnaniMagnetosfery(p, *body, z, a);
    });
    prepocitej();
}

void TForm7::tiskClick()
{
    tiskni(pohled_.nastaveni.rozlozeni == Rozlozeni::Vysoka ? entry::VolbaTiskarny::Dialog : entry::VolbaTiskarny::Vychozi);
}

void TForm7::souhrnMagnetosfery()
{
    const data::RecordStore &store = stav().store;
    if (store.pocetZaznamu() < 1)
        return;
    const auto dny = astro::rozpetiDat(astro::zaznamyStore(store));
    if (!dny)
        return;
    const QDate posledni = dny->posledni;
    QProgressDialog prubeh(QStringLiteral("Počítá se"), QStringLiteral("Zrušit"), 0, 1, this);
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(0);
    const Souhrn s = sestavSouhrn(store.adresar(), posledni, pohled_.index().posledniRotace(),
                                  [&](int hotovo, int celkem) {
                                      prubeh.setMaximum(celkem);
                                      prubeh.setValue(hotovo);
                                      return !prubeh.wasCanceled();
                                  });
    prubeh.close();
    if (s.preruseno)
        return;
    if (const data::Status st = data::zapisAtomicky(cestaSouhrnu(store.adresar()), s.bajty); !st)
        entry::zprava(st.zprava);
}

void TForm7::magnetosferaZvlast()
{
    if (!drawing::jeSlozkaMagneta(stav().store.adresar())) {
        entry::zprava(nejsouDataMagnetosfery);
        return;
    }
    velikostOkna(820 + (width() - plocha().width()), height());
    ukaz(Rozlozeni::Otocka);
    const int R = pohled_.nastaveni.R.value_or(0);
    struct Vrstva {
        VrstvaMagnetosfery body;
        ObrazekVrstvy obrazek;
    };
    auto vrstva = std::make_shared<Vrstva>();
    {
        entry::Cekani cekani;
        vrstva->body = vrstvaMagnetosfery(stav().store.adresar(), R);
    }
    const int posun = data::zaokrouhli(plocha().width() * 0.5);
    const int a = meritkoMapy(plocha().height());
    pohled_.prekryvy.nastav(QStringLiteral("magnetosferaZvlast"), [vrstva, posun, a](QPainter &p, const app::Platno &pl) {
        VolbyMapy v;
        v.meritko = a;
        v.sit = v.ram = v.skupiny = v.fakule = v.stredyFakuli = v.tabulka = false;
        v.obrazekVrstvy = &vrstva->obrazek.pro(vrstva->body, a, pl.velikost);
        v.posunPasu = posun;
        kresliMapuOtocky(p, pl.velikost, ModelMapy {}, v);
    });
    update();
}

void TForm7::prepocitej()
{
    {
        // The magnetosphere layer is read from its day files the first time for a rotation.
        entry::Cekani cekani;
        pohled_.naplnit();
    }
    titulek();
    update();
}

void TForm7::titulek()
{
    const NastaveniMapy &n = pohled_.nastaveni;
    if (n.rozlozeni == Rozlozeni::Otocka && n.R)
        setWindowTitle(titulekMapy(*n.R));
}

void TForm7::velikostOkna(int sirka, int vyska)
{
    if (auto *ramec = qobject_cast<QMdiSubWindow *>(parentWidget()))
        ramec->resize(sirka + ramec->width() - width(), vyska + ramec->height() - height());
    else
        resize(sirka, vyska);
}

} // namespace maps
