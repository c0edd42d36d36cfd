#include "tform11.h"

#include "obrazmereni.h"
#include "tform12.h"
#include "tform13.h"

#include "astro/efemeridy.h"
#include "drawing/jpeg.h"
#include "entry/formular.h"
#include "entry/modalni.h"
#include "entry/tform14.h"
#include "entry/tform4.h"
#include "entry/vzhled.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace measure {

namespace {

const QString nevyplneno = QStringLiteral("000000");
const QString zpravaUzKalibrovano =
    QStringLiteral(" Není nutné zadávání středu a sevsru . Hodnoty jsou již zadány.");
const QString zpravaBlizkoStredu =
    QStringLiteral("Bod je příliš blízko středu: klikněte na okraj disku.");
const QString zpravaOsa =
    QStringLiteral("Musí být zadám daný záznam s datumen a časem do ktrého se data zapíšou !   ");
const QString zpravaPrekroceno = QStringLiteral("Pozice přesahuje poloměr zákresu, změnit");
const QString zpravaMimoDisk = QStringLiteral("Vzdálenost skvrny přesahuje poloměr zákresu, změnit");
const QString zpravaFakuleNula = QStringLiteral("Číslo fakule nula");
const QString zpravaFakuli40 = QStringLiteral("Počet fakulí jen 40 !");
const QString zpravaSkupin40 = QStringLiteral("Maximální počet skupin je 40 !");
const QString zpravaTyp = QStringLiteral("Špatně zadaný typ skupiny!");
const QString zpravaBezObrysu = QStringLiteral("Není obkreslena žádná fakule: záznam zůstává, jak byl.");
const QString zpravaOrientace =
    QStringLiteral("Orientaci zákresu lze změnit jen před určením středu a severu (otevřete obrázek znovu).");
const QString napovedaFakuli =
    QStringLiteral("Klik pravým tlačítkem myši -úvodní bod. Klik levým, vytvoří čáru - max 6. bodů. Vytvoří se \r"
                   "obkreslení fakulového pole. Velkou fakuli možno rozdělit. Max počet na zákres je 40. ");
const QString textLabel10 =
    QStringLiteral("Prvně je třeba zadat souřadnice skvrny\r              nebo druhotné skvrny !");
const QString filtrObrazku = QStringLiteral("All (*.jpg *.jpeg);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)");

// Position columns of the grid by the spot they belong to (jaka 0, 1, 2), and its area column.
struct Poloha {
    int uhel, vzd, plocha;
};
constexpr std::array<Poloha, 3> polohy = {{{4, 5, 6}, {10, 11, 12}, {13, 14, 15}}};

int polohaSloupce(int sloupec)
{
    for (int i = 0; i < 3; ++i)
        if (sloupec == polohy[size_t(i)].uhel || sloupec == polohy[size_t(i)].vzd)
            return i;
    return -1;
}

int polohaPlochy(int sloupec)
{
    for (int i = 0; i < 3; ++i)
        if (sloupec == polohy[size_t(i)].plocha)
            return i;
    return -1;
}

QString textBodu(QPointF b)
{
    return QStringLiteral("x=%1   y=%2").arg(qRound(b.x())).arg(qRound(b.y()));
}

// The picture area: paints the owner's picture and hands the mouse to it.
class Plocha : public QWidget
{
public:
    std::function<void(QPainter &, QSize)> kresli;
    std::function<void(QMouseEvent *)> stisk, pusteni, pohyb;

    explicit Plocha(QWidget *rodic)
        : QWidget(rodic)
    {
        setObjectName(QStringLiteral("Image"));
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        kresli(p, size());
    }
    void mousePressEvent(QMouseEvent *u) override { stisk(u); }
    void mouseReleaseEvent(QMouseEvent *u) override { pusteni(u); }
    void mouseMoveEvent(QMouseEvent *u) override { pohyb(u); }
};

QPushButton *tlacitko(const QString &nazev, const QString &text, QWidget *rodic, const QString &napoveda = {})
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(nazev);
    if (!napoveda.isEmpty())
        b->setToolTip(napoveda);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *popisek(const QString &nazev, const QString &text, QWidget *rodic)
{
    auto *l = new QLabel(text, rodic);
    l->setObjectName(nazev);
    return l;
}

QTableWidget *novaTabulka(const QString &nazev, int radku, int sloupcu, QWidget *rodic)
{
    auto *t = new QTableWidget(radku, sloupcu, rodic);
    t->setObjectName(nazev);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    return t;
}

void nastavBunku(QTableWidget *t, int radek, int sloupec, const QString &text, bool pevna = false)
{
    auto *i = new QTableWidgetItem(text);
    if (pevna) {
        i->setFlags(Qt::ItemIsEnabled);
        i->setBackground(QColor(125, 255, 125));
    }
    t->setItem(radek, sloupec, i);
}

QString textBunky(const QTableWidget *t, int radek, int sloupec)
{
    const QTableWidgetItem *i = t->item(radek, sloupec);
    return i ? i->text() : QString();
}

} // namespace

QString TForm11::titulek(const data::TZaznam &z)
{
    return QStringLiteral("Měření fakulí     ") + z.datum.text();
}

TForm11::TForm11(app::StavBehu &stav)
    : OknoAnalyzy(stav, QString())
    , adresarObrazku_(stav.store.adresar())
{
    setWindowTitle(titulek(stav.store.pracovni));
    vytvorNastroje();
    plocha_ = new Plocha(this);
    auto *pl = static_cast<Plocha *>(plocha_);
    pl->kresli = [this](QPainter &p, QSize v) { kresliObraz(p, v); };
    pl->stisk = [this](QMouseEvent *u) { ImageMouseDown(u); };
    pl->pusteni = [this](QMouseEvent *u) { ImageMouseUp(u); };
    pl->pohyb = [this](QMouseEvent *u) { ImageMouseMove(u); };
    hory_ = new QScrollBar(Qt::Horizontal, this);
    hory_->setObjectName(QStringLiteral("hory"));
    very_ = new QScrollBar(Qt::Vertical, this);
    very_->setObjectName(QStringLiteral("very"));
    for (QScrollBar *s : {hory_, very_}) {
        s->setSingleStep(10);
        s->setPageStep(100);
        s->setRange(0, 0);
        connect(s, &QScrollBar::valueChanged, plocha_, qOverload<>(&QWidget::update));
    }
    box_ = vytvorBoxFakuli();
    boxsk_ = vytvorBoxSkupin();
    vytvorPanely();
    box_->hide();
    boxsk_->hide();
    jinak_->hide();

    // Every button runs through its handler, so a close asked for meanwhile waits for it.
    const std::pair<QPushButton *, void (TForm11::*)()> obsluhy[] {
        {Otevrit_, &TForm11::OtevritClick},     {param_, &TForm11::paramClick},
        {konec_, &TForm11::konecClick},         {paramskvr_, &TForm11::paramskvrClick},
        {zapskvrnu_, &TForm11::zapskvrnuClick}, {konskvr_, &TForm11::konskvrClick},
        {merplochy_, &TForm11::merplochyClick}, {novyzakres_, &TForm11::novyzakresClick},
        {zobraz_, &TForm11::zobrazClick},
    };
    for (const auto &[b, obsluha] : obsluhy)
        connect(b, &QPushButton::clicked, this, [this, o = obsluha] { obsluz([this, o] { (this->*o)(); }); });
    nastavKalibracniTlacitka();
}

void TForm11::vytvorNastroje()
{
    ToolBar1_ = new QWidget(this);
    ToolBar1_->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1_->setFont(entry::skalovanePismo(8, stav().skala));
    auto *r = new QHBoxLayout(ToolBar1_);
    r->setContentsMargins(2, 1, 2, 1);
    r->setSpacing(s(3));
    Otevrit_ = tlacitko(QStringLiteral("Otevrit"), QStringLiteral("Otevřít"), ToolBar1_,
                        QStringLiteral("Vybrat obrázek zákresu "));
    vet_ = tlacitko(QStringLiteral("vet"), QStringLiteral("+"), ToolBar1_);
    men_ = tlacitko(QStringLiteral("men"), QStringLiteral("-"), ToolBar1_);
    jas_ = new QScrollBar(Qt::Horizontal, ToolBar1_);
    jas_->setObjectName(QStringLiteral("jas"));
    jas_->setRange(-200, 127);
    kont_ = new QScrollBar(Qt::Horizontal, ToolBar1_);
    kont_->setObjectName(QStringLiteral("kont"));
    kont_->setRange(10, 500);
    for (QScrollBar *b : {jas_, kont_})
        b->setFixedWidth(s(121));
    novyzakres_ = tlacitko(QStringLiteral("novyzakres"), QStringLiteral("Nový  zákres"), ToolBar1_);
    param_ = tlacitko(QStringLiteral("param"), QStringLiteral("Param- Fakule"), ToolBar1_);
    paramskvr_ = tlacitko(QStringLiteral("paramskvr"), QStringLiteral("Param skvrny"), ToolBar1_);
    zobraz_ = tlacitko(QStringLiteral("zobraz"), QStringLiteral("Zobrazit výběr"), ToolBar1_);
    uhelL_ = popisek(QStringLiteral("uhelL"), QStringLiteral("0.0°"), ToolBar1_);
    vzdL_ = popisek(QStringLiteral("vzdL"), QStringLiteral("0.0"), ToolBar1_);
    for (QLabel *l : {uhelL_, vzdL_}) {
        l->setFont(entry::skalovanePismo(12, stav().skala));
        l->setMinimumWidth(s(70));
    }
    lupe_ = new QToolButton(ToolBar1_);
    lupe_->setObjectName(QStringLiteral("lupe"));
    lupe_->setText(QStringLiteral("Lupa"));
    lupe_->setCheckable(true);
    lupe_->setFocusPolicy(Qt::NoFocus);
    Button2_ = tlacitko(QStringLiteral("Button2"), QStringLiteral("Orientace zákresu"), ToolBar1_);
    auto *zavrit = tlacitko(QStringLiteral("SpeedButton1"), QStringLiteral("X"), ToolBar1_, QStringLiteral("Zavřít"));
    connect(zavrit, &QPushButton::clicked, this, &TForm11::zavri);
    Otevrit_->setFixedWidth(s(75));
    vet_->setFixedWidth(s(23));
    men_->setFixedWidth(s(23));
    novyzakres_->setFixedWidth(s(120));
    for (QPushButton *b : {param_, paramskvr_, zobraz_})
        b->setFixedWidth(s(100));
    zavrit->setFixedWidth(s(23));
    r->addWidget(Otevrit_);
    r->addWidget(vet_);
    r->addWidget(men_);
    r->addWidget(popisek(QStringLiteral("Label1"), QStringLiteral("Jas "), ToolBar1_));
    r->addWidget(jas_);
    r->addWidget(popisek(QStringLiteral("Label2"), QStringLiteral("Kontr. "), ToolBar1_));
    r->addWidget(kont_);
    for (QWidget *w : std::initializer_list<QWidget *> {novyzakres_, param_, paramskvr_, zobraz_, uhelL_, vzdL_, lupe_, Button2_})
        r->addWidget(w);
    r->addStretch();
    r->addWidget(zavrit);

    connect(vet_, &QPushButton::clicked, this, [this] { zoomClick(1); });
    connect(men_, &QPushButton::clicked, this, [this] { zoomClick(-1); });
    connect(jas_, &QScrollBar::valueChanged, this, &TForm11::prestavObrazek);
    connect(kont_, &QScrollBar::valueChanged, this, &TForm11::prestavObrazek);
    connect(lupe_, &QToolButton::toggled, this, &TForm11::lupeClick);
    connect(Button2_, &QPushButton::clicked, this, [this] {
        GroupBox2_->show();
        GroupBox2_->raise();
        rozmisti();
    });
    for (QWidget *w : std::initializer_list<QWidget *> {vet_, men_, jas_, kont_, novyzakres_, param_, paramskvr_, zobraz_, Button2_})
        w->setEnabled(false);
}

TForm11::Kalibrovani TForm11::vytvorKalibrovani(QWidget *box, const QString &pripona)
{
    Kalibrovani k {};
    k.stred = tlacitko(QStringLiteral("stred") + pripona, QStringLiteral("Střed"), box, QStringLiteral("Určení středu"));
    k.sever = tlacitko(QStringLiteral("sever") + pripona, QStringLiteral("Sever"), box, QStringLiteral("Určení severu "));
    k.osa = tlacitko((pripona == QLatin1String("vv") ? QStringLiteral("dennipf") : QStringLiteral("Dennip")),
                     QStringLiteral("Osa Slunce"), box, QStringLiteral(" Určení osy Slunce místo určení severu. "));
    k.stredL = popisek(QStringLiteral("stredL") + pripona, nevyplneno, box);
    k.severL = popisek(QStringLiteral("severL") + pripona, nevyplneno, box);
    auto *mrizka = qobject_cast<QVBoxLayout *>(box->layout());
    auto *r1 = new QHBoxLayout;
    r1->addWidget(k.stred);
    r1->addWidget(k.stredL);
    auto *r2 = new QHBoxLayout;
    r2->addWidget(k.sever);
    r2->addWidget(k.osa);
    mrizka->addLayout(r1);
    mrizka->addLayout(r2);
    mrizka->addWidget(k.severL);
    connect(k.stred, &QPushButton::clicked, this, &TForm11::stredClick);
    connect(k.sever, &QPushButton::clicked, this, [this] { severClick(false); });
    connect(k.osa, &QPushButton::clicked, this, [this] { severClick(true); });
    return k;
}

QGroupBox *TForm11::vytvorBoxFakuli()
{
    auto *b = new QGroupBox(QStringLiteral("Zadávání fakulí"), this);
    b->setObjectName(QStringLiteral("box"));
    entry::obarvi(b, QPalette::Window, QColor(230, 230, 230));
    auto *l = new QVBoxLayout(b);
    kalF_ = vytvorKalibrovani(b, QStringLiteral("vv"));
    auto *r = new QHBoxLayout;
    r->addWidget(popisek(QStringLiteral("Label5"), QStringLiteral("Číslo fakule"), b));
    SpinEdit1_ = new QSpinBox(b);
    SpinEdit1_->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1_->setRange(0, 41);
    SpinEdit1_->setValue(1);
    r->addWidget(SpinEdit1_);
    bodyL_ = popisek(QStringLiteral("Label7"), QStringLiteral("0"), b);
    r->addWidget(bodyL_);
    l->addLayout(r);
    auto *caraBox = new QGroupBox(QStringLiteral("Čára"), b);
    caraBox->setObjectName(QStringLiteral("RadioGroup1"));
    auto *cr = new QHBoxLayout(caraBox);
    cara_ = new QButtonGroup(this);
    for (int i = 1; i <= 3; ++i) {
        auto *rb = new QRadioButton(QString::number(i), caraBox);
        rb->setObjectName(QStringLiteral("cara") + QString::number(i));
        rb->setChecked(i == 1);
        cara_->addButton(rb, i);
        cr->addWidget(rb);
    }
    connect(cara_, &QButtonGroup::idClicked, this, [this] { plocha_->update(); });
    l->addWidget(caraBox);
    tabxy_ = novaTabulka(QStringLiteral("tabxy"), 6, 3, b);
    tabxy_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabxy_->verticalHeader()->setDefaultSectionSize(s(20));
    tabxy_->horizontalHeader()->setStretchLastSection(true);
    tabxy_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabxy_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabxy_->setFixedHeight(6 * s(20) + 4);
    l->addWidget(tabxy_);
    konec_ = tlacitko(QStringLiteral("konec"), QStringLiteral("Konec zadání fakulí"), b);
    auto *otaznik = tlacitko(QStringLiteral("SpeedButton2"), QStringLiteral("?"), b);
    auto *r3 = new QHBoxLayout;
    r3->addWidget(konec_);
    r3->addWidget(otaznik);
    l->addLayout(r3);
    connect(otaznik, &QPushButton::clicked, this, [] { entry::zprava(napovedaFakuli); });
    connect(SpinEdit1_, &QSpinBox::valueChanged, this, &TForm11::SpinEdit1Change);
    SpinEdit1_->setEnabled(false);
    b->setFixedWidth(s(250));
    return b;
}

QGroupBox *TForm11::vytvorBoxSkupin()
{
    auto *b = new QGroupBox(QStringLiteral("Měření skupin"), this);
    b->setObjectName(QStringLiteral("boxsk"));
    entry::obarvi(b, QPalette::Window, QColor(230, 230, 230));
    auto *l = new QVBoxLayout(b);
    kalS_ = vytvorKalibrovani(b, QStringLiteral("sk"));
    GroupBox1_ = new QGroupBox(QStringLiteral("Zadání skupiny"), b);
    GroupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    auto *g = new QVBoxLayout(GroupBox1_);
    auto *r = new QHBoxLayout;
    r->addWidget(popisek(QStringLiteral("Label11"), QStringLiteral("Pořadové číslo skup.."), GroupBox1_));
    SpinEdit2_ = new QSpinBox(GroupBox1_);
    SpinEdit2_->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2_->setRange(0, 99);
    r->addWidget(SpinEdit2_);
    g->addLayout(r);
    Panel1_ = new QWidget(GroupBox1_);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    auto *p1 = new QHBoxLayout(Panel1_);
    p1->setContentsMargins(3, 3, 3, 3);
    merplochy_ = tlacitko(QStringLiteral("merplochy"), QStringLiteral("Měřeni plochy skupiny"), Panel1_);
    p1->addWidget(merplochy_);
    g->addWidget(Panel1_);
    zapskvrnu_ = tlacitko(QStringLiteral("zapskvrnu"), QStringLiteral("Zapiš skupinu"), GroupBox1_);
    g->addWidget(zapskvrnu_);
    jaka_ = new QComboBox(GroupBox1_);
    jaka_->setObjectName(QStringLiteral("jaka"));
    jaka_->addItems({QStringLiteral("H"), QStringLiteral("1V"), QStringLiteral("2V")});
    jaka_->setToolTip(QStringLiteral("Zvolit  H -hlavní  1. vedlejší  2. vedlejší"));
    g->addWidget(jaka_);
    tabskvrn_ = novaTabulka(QStringLiteral("tabskvrn"), 4, 4, GroupBox1_);
    tabskvrn_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList radky = {QStringLiteral("skup"), QStringLiteral("Hlavní"), QStringLiteral("1.ved"), QStringLiteral("2.ved")};
    const QStringList sloupce = {QStringLiteral("uhl."), QStringLiteral("vzd."), QStringLiteral("Plo.")};
    for (int i = 0; i < 4; ++i)
        nastavBunku(tabskvrn_, i, 0, radky[i], true);
    for (int i = 0; i < 3; ++i)
        nastavBunku(tabskvrn_, 0, i + 1, sloupce[i], true);
    tabskvrn_->hide();
    g->addWidget(tabskvrn_);
    l->addWidget(GroupBox1_);
    konskvr_ = tlacitko(QStringLiteral("konskvr"), QStringLiteral("Konec zadávání skvrn"), b);
    l->addWidget(konskvr_);
    connect(SpinEdit2_, &QSpinBox::valueChanged, this, &TForm11::SpinEdit2Change);
    GroupBox1_->setEnabled(false);
    b->setFixedWidth(s(250));

    jinak_ = novaTabulka(QStringLiteral("jinak"), 2, sloupcuMrizky + 1, this);
    const QStringList zahlavi = entry::zahlaviSkupin({}, false);
    nastavBunku(jinak_, 0, 0, QString(), true);
    nastavBunku(jinak_, 1, 0, QString(), true);
    for (int c = 1; c <= sloupcuMrizky; ++c)
        nastavBunku(jinak_, 0, c, zahlavi[c - 1], true);
    connect(jinak_, &QTableWidget::currentCellChanged, this, [this](int, int sloupec) { jinakClick(sloupec); });
    napovedaL_ = popisek(QStringLiteral("napoveda"), QString(), this);
    napovedaL_->hide();
    Label13_ = popisek(QStringLiteral("Label13"), QStringLiteral("Hodnota plochy se zadává v mm^2 na průměr zákresu"), this);
    entry::obarvi(Label13_, QPalette::Window, QColor(255, 100, 100));
    Label13_->hide();
    return b;
}

void TForm11::vytvorPanely()
{
    Panel2_ = new QWidget(this);
    Panel2_->setObjectName(QStringLiteral("Panel2"));
    entry::obarvi(Panel2_, QPalette::Window, Qt::cyan);
    auto *l = new QVBoxLayout(Panel2_);
    Label10_ = popisek(QStringLiteral("Label10"), QString(textLabel10).replace(u'\r', u'\n'), Panel2_);
    auto *ok = tlacitko(QStringLiteral("Button1"), QStringLiteral("OK"), Panel2_);
    l->addWidget(Label10_);
    l->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, [this] {
        Label10_->setText(QStringLiteral("Prvně je třeba zadat souřadnice skvrny bebo druhotné skvrny !"));
        Panel2_->hide();
        merplochy_->setEnabled(false);
        resetPanel1();
    });
    Panel2_->hide();

    GroupBox2_ = new QGroupBox(QStringLiteral("Orientace zákresu"), this);
    GroupBox2_->setObjectName(QStringLiteral("GroupBox2"));
    entry::obarvi(GroupBox2_, QPalette::Window, QColor(230, 230, 230));
    auto *g = new QHBoxLayout(GroupBox2_);
    auto *h = tlacitko(QStringLiteral("Horizont"), QStringLiteral("Horizontálně"), GroupBox2_);
    auto *v = tlacitko(QStringLiteral("vertikal"), QStringLiteral("Vertikálně"), GroupBox2_);
    auto *ok3 = tlacitko(QStringLiteral("Button3"), QStringLiteral("OK"), GroupBox2_);
    g->addWidget(h);
    g->addWidget(v);
    g->addWidget(ok3);
    connect(h, &QPushButton::clicked, this, [this] { orientace(true); });
    connect(v, &QPushButton::clicked, this, [this] { orientace(false); });
    connect(ok3, &QPushButton::clicked, GroupBox2_, &QWidget::hide);
    GroupBox2_->hide();
}

void TForm11::rozmisti()
{
    const int nahore = s(29);
    ToolBar1_->setGeometry(0, 0, width(), nahore);
    const int sirka = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    plocha_->setGeometry(0, nahore, width() - sirka, height() - nahore - sirka);
    hory_->setGeometry(0, height() - sirka, width() - sirka, sirka);
    very_->setGeometry(width() - sirka, nahore, sirka, height() - nahore - sirka);
    box_->move(2, nahore + 2);
    box_->adjustSize();
    boxsk_->move(2, nahore + 2);
    boxsk_->adjustSize();
    const int vlevo = boxsk_->width() + 5;
    const int sirkaMrizky = std::max(16 * 10, std::min(width() - vlevo - sirka - 5, s(16 * 48 + 26)));
    jinak_->setGeometry(vlevo, nahore, sirkaMrizky, s(52));
    const int sloupec = std::max(10, (sirkaMrizky - 4) / 16 - 1);
    for (int c = 0; c <= sloupcuMrizky; ++c)
        jinak_->setColumnWidth(c, sloupec);
    jinak_->setRowHeight(0, s(24));
    jinak_->setRowHeight(1, s(24));
    napovedaL_->setGeometry(vlevo, nahore + s(54), sirkaMrizky, s(20));
    Label13_->setGeometry(vlevo, nahore + s(54), sirkaMrizky, s(20));
    Panel2_->adjustSize();
    Panel2_->move((width() - Panel2_->width()) / 2, (height() - Panel2_->height()) / 2);
    GroupBox2_->adjustSize();
    GroupBox2_->move((width() - GroupBox2_->width()) / 2, (height() - GroupBox2_->height()) / 2);
    nastavPosuvniky(false);
}

void TForm11::resizeEvent(QResizeEvent *u)
{
    OknoAnalyzy::resizeEvent(u);
    rozmisti();
}

void TForm11::showEvent(QShowEvent *u)
{
    OknoAnalyzy::showEvent(u);
    // The caption follows the record the date list selects ("Zobrazit výběr" brings the list
    // in front; at opening it would cover the tool bar's read-outs).
    if (auto *seznam = window()->findChild<entry::TForm4 *>())
        connect(seznam, &entry::TForm4::zaznamVybran, this, &TForm11::vybranJinyZaznam, Qt::UniqueConnection);
}

// ---- the picture -----------------------------------------------------------------------------

QPointF TForm11::naObraz(QPointF okno) const
{
    const double f = 1 + zvetseni_ / 10.0;
    return {(okno.x() + hory_->value()) / f, (okno.y() + very_->value()) / f};
}

QPointF TForm11::naOkno(QPointF obraz) const
{
    const double f = 1 + zvetseni_ / 10.0;
    return {obraz.x() * f - hory_->value(), obraz.y() * f - very_->value()};
}

void TForm11::kresliObraz(QPainter &p, QSize velikost) const
{
    p.fillRect(QRect(QPoint(0, 0), velikost), QColor(128, 128, 128));
    if (upraveny_.isNull())
        return;
    kresliViditelne(p, upraveny_, 1 + zvetseni_ / 10.0, QPointF(hory_->value(), very_->value()), velikost);
    p.setRenderHint(QPainter::Antialiasing);
    const auto bod = [this](QPointF b) { return naOkno(b); };
    if (!stredBod_.isNull()) {
        p.setPen(QPen(Qt::red, 1));
        const QPointF c = bod(stredBod_);
        p.drawLine(c - QPointF(6, 0), c + QPointF(6, 0));
        p.drawLine(c - QPointF(0, 6), c + QPointF(0, 6));
    }
    p.setPen(QPen(QColor(0, 0, 255), std::max(1, cara_->checkedId())));
    for (const Obrys &o : obrysy_) {
        for (size_t i = 1; i < o.size(); ++i)
            p.drawLine(bod(o[i - 1]), bod(o[i]));
        if (o.size() == 1)
            p.drawPoint(bod(o[0]));
    }
}

void TForm11::OtevritClick()
{
    QFileDialog dialog(this, QStringLiteral("Otevřít obrázek zákresu"), adresarObrazku_, filtrObrazku);
    dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Cancelling keeps the picture, the calibration and the outlines as they are.
    if (entry::ukazModalne(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    otevriSoubor(dialog.selectedFiles().first());
}

void TForm11::otevriSoubor(const QString &cesta)
{
    Pripraveny p;
    QImage upraveny;
    {
        const entry::Cekani cekani;
        const drawing::jpeg::Nacteny n = drawing::jpeg::nacti(cesta);
        if (n.obrazek.isNull()) {
            entry::zprava(n.zprava);
            return;
        }
        p = pripravObrazek(n.obrazek, plocha_->width());
        const JasKontrast jk = vychoziJasKontrast(p.sirkaPoZmenseni);
        upraveny = upravObrazek(p.obrazek, jaskon(jk.jas, jk.kont));
        if (upraveny.isNull()) {
            entry::zprava(QStringLiteral("Obrázek %1 se nepodařilo připravit (nedostatek paměti).").arg(cesta));
            return;
        }
    }
    // A picture decoded: only now is the previous one's work dropped.
    adresarObrazku_ = QFileInfo(cesta).absolutePath();
    puvodni_ = p.obrazek;
    kalibrace_ = {};
    stredBod_ = {};
    krok_ = Krok::Nic;
    obrysy_ = {};
    otevrenyObrys_ = 0;
    tabxy_->clearContents();
    for (QLabel *l : {kalF_.stredL, kalF_.severL, kalS_.stredL, kalS_.severL})
        l->setText(nevyplneno);
    SpinEdit1_->setValue(1);
    SpinEdit2_->setValue(0);
    zvetseni_ = 0;
    const JasKontrast jk = vychoziJasKontrast(p.sirkaPoZmenseni);
    {
        const QSignalBlocker b1(jas_), b2(kont_);
        jas_->setValue(jk.jas);
        kont_->setValue(jk.kont);
    }
    upraveny_ = upraveny;
    nastavPosuvniky(true);
    for (QWidget *w : std::initializer_list<QWidget *> {vet_, men_, jas_, kont_, novyzakres_, zobraz_, Button2_})
        w->setEnabled(true);
    param_->setEnabled(rezim_ != Rezim::Skupiny);
    paramskvr_->setEnabled(rezim_ != Rezim::Fakule);
    nastavKalibracniTlacitka();
    plocha_->update();
}

void TForm11::prestavObrazek()
{
    if (puvodni_.isNull())
        return;
    QImage u = upravObrazek(puvodni_, jaskon(jas_->value(), kont_->value()));
    if (!u.isNull())
        upraveny_ = u;
    plocha_->update();
}

void TForm11::nastavPosuvniky(bool naStred)
{
    if (puvodni_.isNull())
        return;
    const double f = 1 + zvetseni_ / 10.0;
    const int h = std::max(0, int(puvodni_.width() * f) - plocha_->width());
    const int v = std::max(0, int(puvodni_.height() * f) - plocha_->height());
    hory_->setRange(0, h);
    very_->setRange(0, v);
    if (naStred) {
        hory_->setValue(h > 10 ? h / 2 : 0);
        very_->setValue(h > 10 ? v / 3 : 0);
    }
}

void TForm11::zoomClick(int krok)
{
    const int z = std::clamp(zvetseni_ + krok, 0, 10);
    if (krok < 0 && puvodni_.width() * (1 + z / 10.0) < 500)
        return;
    // The point in the middle of the view stays there.
    const QPointF stred = naObraz(QPointF(plocha_->width() / 2.0, plocha_->height() / 2.0));
    zvetseni_ = z;
    nastavPosuvniky(false);
    const double f = 1 + z / 10.0;
    hory_->setValue(int(stred.x() * f - plocha_->width() / 2.0));
    very_->setValue(int(stred.y() * f - plocha_->height() / 2.0));
    plocha_->update();
}

void TForm11::orientace(bool horizontalne)
{
    if (puvodni_.isNull())
        return;
    if (kalibrace_.platna() || !stredBod_.isNull()) {
        entry::zprava(zpravaOrientace);
        return;
    }
    puvodni_ = puvodni_.mirrored(horizontalne, !horizontalne);
    prestavObrazek();
}

// ---- calibration -----------------------------------------------------------------------------

void TForm11::nastavKalibracniTlacitka()
{
    const bool obrazek = !puvodni_.isNull();
    for (const Kalibrovani &k : {kalF_, kalS_}) {
        k.stred->setEnabled(obrazek && !kalibrace_.platna());
        k.sever->setEnabled(obrazek && !kalibrace_.platna() && !stredBod_.isNull());
        k.osa->setEnabled(obrazek && !kalibrace_.platna() && !stredBod_.isNull());
        k.stred->setText(krok_ == Krok::Stred ? (&k == &kalF_ ? QStringLiteral("Vyber polohu středu") : QStringLiteral("Označ střed"))
                                              : QStringLiteral("Střed"));
        k.sever->setText(krok_ == Krok::Sever ? (&k == &kalF_ ? QStringLiteral("Severní okraj") : QStringLiteral("Označ sever"))
                                              : QStringLiteral("Sever"));
    }
    SpinEdit1_->setEnabled(kalibrace_.platna());
    GroupBox1_->setEnabled(kalibrace_.platna());
}

void TForm11::stredClick()
{
    if (kalibrace_.platna()) {
        entry::zprava(zpravaUzKalibrovano);
        return;
    }
    krok_ = Krok::Stred;
    polomerLupy_ = 20;
    {
        const QSignalBlocker b(lupe_);
        lupe_->setChecked(false);
    }
    lupaAktivni_ = true;
    if (!lupa_) {
        lupa_ = new TForm13(this);
        lupa_->move(mapToGlobal(QPoint(width() - 460, 160)));
    }
    lupa_->show();
    nastavKalibracniTlacitka();
}

void TForm11::severClick(bool osa)
{
    if (osa)
        entry::zprava(zpravaOsa);
    krok_ = osa ? Krok::Osa : Krok::Sever;
    nastavKalibracniTlacitka();
}

void TForm11::kalibracniKlik(QPointF bod)
{
    if (krok_ == Krok::Stred) {
        stredBod_ = bod;
        krok_ = Krok::Nic;
        kalF_.stredL->setText(textBodu(bod));
        kalS_.stredL->setText(textBodu(bod));
        nastavKalibracniTlacitka();
        plocha_->update();
        return;
    }
    double P = 0;
    if (krok_ == Krok::Osa) {
        const auto e = astro::efemeridyZaznamu(stav().store.pracovni);
        if (!e) {
            entry::zprava(QStringLiteral("Datum záznamu „%1“ nelze přečíst: osu Slunce nelze určit.")
                              .arg(stav().store.pracovni.datum.text()));
            return;
        }
        P = e->P;
    }
    const auto k = kalibruj(stredBod_, bod, P);
    if (!k) {
        entry::zprava(zpravaBlizkoStredu);
        return;
    }
    kalibrace_ = *k;
    krok_ = Krok::Nic;
    kalF_.severL->setText(textBodu(bod));
    kalS_.severL->setText(textBodu(bod));
    lupaAktivni_ = false;
    if (lupa_)
        lupa_->hide();
    {
        const QSignalBlocker b(lupe_);
        lupe_->setChecked(false);
    }
    nastavKalibracniTlacitka();
    if (rezim_ == Rezim::Skupiny && SpinEdit2_->value() > 0)
        ukazSkupinu();
}

// ---- the mouse -------------------------------------------------------------------------------

void TForm11::ImageMouseDown(QMouseEvent *u)
{
    setFocus();
    if (puvodni_.isNull())
        return;
    const QPointF bod = naObraz(u->position());
    if (krok_ != Krok::Nic) {
        kalibracniKlik(bod);
        return;
    }
    if (!kalibrace_.platna())
        return;
    if (rezim_ == Rezim::Fakule && u->button() == Qt::RightButton)
        zacniObrys(bod);
    else if (rezim_ == Rezim::Skupiny && SpinEdit2_->value() > 0)
        bodSkupiny(bod);
}

void TForm11::ImageMouseUp(QMouseEvent *u)
{
    if (rezim_ == Rezim::Fakule && u->button() == Qt::LeftButton && otevrenyObrys_ > 0 && kalibrace_.platna())
        pridejVrchol(naObraz(u->position()));
}

void TForm11::ImageMouseMove(QMouseEvent *u)
{
    if (puvodni_.isNull())
        return;
    const QPointF bod = naObraz(u->position());
    if (kalibrace_.platna()) {
        const Polarni p = naPolarni(kalibrace_, bod);
        uhelL_->setText(textUhlu(p.uhel) + QStringLiteral("°"));
        vzdL_->setText(textVzdalenosti(p.mm));
    }
    if (lupaAktivni_)
        ukazLupu(bod);
}

void TForm11::ukazLupu(QPointF bod)
{
    if (!lupa_)
        return;
    const double a = polomerLupy_ / (1 + zvetseni_ / 10.0);
    QImage obr(400, 400, QImage::Format_RGB888);
    obr.fill(Qt::white);
    QPainter p(&obr);
    p.drawImage(QRectF(0, 0, 400, 400), upraveny_, QRectF(bod - QPointF(a, a), QSizeF(2 * a, 2 * a)));
    p.end();
    lupa_->ukaz(obr, !lupe_->isChecked());
}

void TForm11::lupeClick(bool zapnuto)
{
    if (!zapnuto) {
        if (lupa_)
            lupa_->hide();
        lupaAktivni_ = false;
        polomerLupy_ = 20;
        return;
    }
    if (!lupa_) {
        lupa_ = new TForm13(this);
        lupa_->move(mapToGlobal(QPoint(width() - 460, 160)));
    }
    lupa_->show();
    lupaAktivni_ = true;
    polomerLupy_ = 40;
}

// ---- facular fields --------------------------------------------------------------------------

void TForm11::paramClick()
{
    rezim_ = Rezim::Fakule;
    cil_ = cilMereni(stav().store);
    paramskvr_->setEnabled(false);
    vet_->setEnabled(false);
    men_->setEnabled(false);
    cara_->button(1)->setChecked(true);
    box_->show();
    box_->raise();
    rozmisti();
}

void TForm11::zacniObrys(QPointF bod)
{
    const int n = SpinEdit1_->value();
    if (n > poliFakuli)
        return;
    if (n <= 0) {
        entry::zprava(zpravaFakuleNula);
        return;
    }
    if (!vrcholUvnitr(kalibrace_, bod)) {
        entry::zprava(zpravaPrekroceno);
        return;
    }
    obrysy_[size_t(n - 1)] = {bod};
    otevrenyObrys_ = n;
    tabxy_->clearContents();
    vyplnRadekBodu(1, bod);
    bodyL_->setText(QStringLiteral("1  č.bodu"));
    plocha_->update();
}

void TForm11::pridejVrchol(QPointF bod)
{
    Obrys &o = obrysy_[size_t(otevrenyObrys_ - 1)];
    if (int(o.size()) >= vrcholuFakule) {
        bodyL_->setText(QStringLiteral("Max. 6 bodů"));
        return;
    }
    // The right click that opened the outline also ends here.
    if (o.size() == 1 && o.front() == bod)
        return;
    if (!vrcholUvnitr(kalibrace_, bod)) {
        entry::zprava(zpravaPrekroceno);
        return;
    }
    o.push_back(bod);
    vyplnRadekBodu(int(o.size()), bod);
    bodyL_->setText(QString::number(o.size()) + QStringLiteral("  č.bodu"));
    plocha_->update();
}

void TForm11::vyplnRadekBodu(int radek, QPointF bod)
{
    const Polarni p = naPolarni(kalibrace_, bod);
    nastavBunku(tabxy_, radek - 1, 0, QString::number(radek));
    nastavBunku(tabxy_, radek - 1, 1, QString::number(data::zaokrouhli(p.uhel) % 360));
    nastavBunku(tabxy_, radek - 1, 2, QString::number(std::trunc(p.mm), 'f', 1));
}

void TForm11::SpinEdit1Change(int pole)
{
    otevrenyObrys_ = 0;
    bodyL_->setText(QStringLiteral("0"));
    if (pole > poliFakuli) {
        entry::zprava(zpravaFakuli40);
        SpinEdit1_->setValue(poliFakuli);
    }
}

void TForm11::konecClick()
{
    const auto f = zabalFakule(kalibrace_, obrysy_);
    if (!f) {
        entry::zprava(zpravaBezObrysu);
    } else {
        const Zapis z = zapisFakule(stav().store, cil_, *f);
        ohlas(z);
        // Nothing written: the outlines stay for the right record.
        if (!z.zapsano)
            return;
        obrysy_ = {};
    }
    otevrenyObrys_ = 0;
    SpinEdit1_->setValue(1);
    tabxy_->clearContents();
    box_->hide();
    ukonciRezim();
}

// ---- groups ----------------------------------------------------------------------------------

void TForm11::paramskvrClick()
{
    rezim_ = Rezim::Skupiny;
    cil_ = cilMereni(stav().store);
    tabulka_ = cil_.index >= 1 ? nactiSkupiny(stav().store.zaznam(cil_.index)) : TabulkaSkupin {};
    param_->setEnabled(false);
    vet_->setEnabled(false);
    men_->setEnabled(false);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            nastavBunku(tabskvrn_, r, c, QString());
    zapskvrnu_->setText(QStringLiteral("Zapiš skupinu"));
    SpinEdit2_->setValue(0);
    SpinEdit2Change(0);
    boxsk_->show();
    boxsk_->raise();
    rozmisti();
    plocha_->update();
}

void TForm11::SpinEdit2Change(int k)
{
    if (k > skupinTabulky) {
        entry::zprava(zpravaSkupin40);
        SpinEdit2_->setValue(skupinTabulky);
        return;
    }
    zapskvrnu_->setText(QStringLiteral("Zapiš skupinu"));
    if (k <= 0) {
        merplochy_->setEnabled(false);
        zapskvrnu_->setEnabled(false);
        konskvr_->setEnabled(true);
        jinak_->hide();
        return;
    }
    zapskvrnu_->setEnabled(true);
    konskvr_->setEnabled(true);
    ukazSkupinu();
}

void TForm11::ukazSkupinu()
{
    const int k = SpinEdit2_->value();
    if (k <= 0 || k > skupinTabulky || rezim_ != Rezim::Skupiny)
        return;
    const QStringList bunky = bunkySkupiny(tabulka_[size_t(k - 1)], stav().store.polomerR);
    const QSignalBlocker b(jinak_);
    nastavBunku(jinak_, 1, 0, QString::number(k), true);
    for (int c = 1; c <= sloupcuMrizky; ++c)
        nastavBunku(jinak_, 1, c, bunky[c - 1]);
    jinak_->setCurrentCell(1, 1);
    jinak_->setVisible(kalibrace_.platna());
    jinakClick(1);
    jinak_->raise();
    plocha_->update();
}

int TForm11::aktualniSloupec() const
{
    return jinak_->currentRow() == 1 ? jinak_->currentColumn() : -1;
}

QStringList TForm11::bunkyMrizky() const
{
    QStringList b;
    for (int c = 1; c <= sloupcuMrizky; ++c)
        b << textBunky(jinak_, 1, c);
    return b;
}

void TForm11::resetPanel1()
{
    Panel1_->setAutoFillBackground(false);
    Panel1_->setPalette(QPalette());
}

void TForm11::jinakClick(int sloupec)
{
    const int poloha = polohaSloupce(sloupec);
    const int plocha = polohaPlochy(sloupec);
    napovedaL_->setText(QStringLiteral("Souřadnice se zadají kliknutím na zákres"));
    napovedaL_->setVisible(poloha >= 0 && jinak_->isVisible());
    if (poloha >= 0)
        jaka_->setCurrentIndex(poloha);
    Label13_->setVisible(plocha >= 0 && jinak_->isVisible());
    merplochy_->setEnabled(plocha >= 0);
    if (plocha >= 0)
        entry::obarvi(Panel1_, QPalette::Window, Qt::red);
    else
        resetPanel1();
    const QString typ = textBunky(jinak_, 1, 1).trimmed();
    if (sloupec > 1 && !typ.isEmpty()) {
        if (const auto t = entry::opravTyp(typ)) {
            const QSignalBlocker b(jinak_);
            jinak_->item(1, 1)->setText(*t);
        } else {
            entry::zprava(zpravaTyp);
        }
    }
}

void TForm11::bodSkupiny(QPointF bod)
{
    const Polarni p = naPolarni(kalibrace_, bod);
    const int sloupec = aktualniSloupec();
    const int poloha = polohaSloupce(sloupec);
    if (p.r > kalibrace_.Rp && poloha >= 0) {
        entry::zprava(zpravaMimoDisk);
        return;
    }
    posledniBod_ = bod;
    const int radek = jaka_->currentIndex() + 1;
    nastavBunku(tabskvrn_, radek, 1, textUhlu(p.uhel));
    nastavBunku(tabskvrn_, radek, 2, textVzdalenosti(p.mm));
    if (poloha >= 0) {
        const QSignalBlocker b(jinak_);
        nastavBunku(jinak_, 1, polohy[size_t(poloha)].uhel, textUhlu(p.uhel));
        nastavBunku(jinak_, 1, polohy[size_t(poloha)].vzd, textVzdalenosti(p.mm));
    }
}

void TForm11::merplochyClick()
{
    const int poloha = polohaPlochy(aktualniSloupec());
    const auto cislo = [this](int c) {
        bool ok = false;
        const double v = textBunky(jinak_, 1, c).trimmed().replace(u',', u'.').toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    };
    std::optional<double> uhel, vzd;
    if (poloha >= 0) {
        uhel = cislo(polohy[size_t(poloha)].uhel);
        vzd = cislo(polohy[size_t(poloha)].vzd);
    }
    const bool mamPolohu = uhel && vzd && (poloha == 0 || *uhel > 0 || *vzd > 0) && *vzd <= polomerStupnice;
    if (!mamPolohu || !kalibrace_.platna()) {
        Panel2_->show();
        Panel2_->raise();
        return;
    }
    GroupBox1_->hide();
    zapskvrnu_->setEnabled(false);
    merplochy_->setText(QStringLiteral("Ulož měření plochy"));
    posledniBod_ = zPolarni(kalibrace_, *uhel, *vzd);
    TForm12 okno(upraveny_, posledniBod_, kalibrace_.Rp, this);
    entry::ukazModalne(okno);
    // Whichever way the area window closed, the measurement ends the same way.
    if (const auto plocha = okno.plocha()) {
        const QSignalBlocker b(jinak_);
        nastavBunku(jinak_, 1, polohy[size_t(poloha)].plocha, QString::number(*plocha, 'f', 1));
        nastavBunku(tabskvrn_, poloha + 1, 3, QString::number(*plocha, 'f', 1));
        merplochy_->setEnabled(false);
        resetPanel1();
    }
    merplochy_->setText(QStringLiteral("Měřeni plochy skupiny"));
    zapskvrnu_->setEnabled(true);
    GroupBox1_->show();
}

void TForm11::zapskvrnuClick()
{
    const int k = SpinEdit2_->value();
    if (k <= 0 || k > skupinTabulky)
        return;
    const auto v = ctiBunky(bunkyMrizky(), tabulka_[size_t(k - 1)], stav().store.polomerR);
    if (const auto *chyba = std::get_if<ChybaBunky>(&v)) {
        entry::zprava(chyba->zprava);
        jinak_->setCurrentCell(1, chyba->sloupec);
        return;
    }
    tabulka_[size_t(k - 1)] = std::get<data::TSkupina>(v);
    ukazSkupinu();
    zapskvrnu_->setText(QStringLiteral("Zapsano"));
    merplochy_->setEnabled(false);
    resetPanel1();
}

void TForm11::konskvrClick()
{
    const Zapis z = zapisSkupiny(stav().store, cil_, tabulka_);
    ohlas(z);
    if (!z.zapsano)
        return;
    jinak_->hide();
    napovedaL_->hide();
    Label13_->hide();
    boxsk_->hide();
    ukonciRezim();
}

// ---- the rest --------------------------------------------------------------------------------

void TForm11::ohlas(const Zapis &z)
{
    for (const QString &zprava : z.zpravy)
        entry::zprava(zprava);
    if (z.zapsano)
        stav().zmeny.oznam();
}

void TForm11::ukonciRezim()
{
    rezim_ = Rezim::Zadny;
    const bool obrazek = !puvodni_.isNull();
    for (QWidget *w : std::initializer_list<QWidget *> {vet_, men_, param_, paramskvr_})
        w->setEnabled(obrazek);
    plocha_->update();
}

void TForm11::zobrazClick()
{
    auto *seznam = window()->findChild<entry::TForm4 *>();
    QWidget *ramec = seznam ? seznam->parentWidget() : nullptr;
    vyberVpredu_ = !vyberVpredu_;
    if (vyberVpredu_) {
        if (auto *mdi = qobject_cast<QMdiSubWindow *>(ramec))
            mdi->mdiArea()->setActiveSubWindow(mdi);
        else if (ramec)
            ramec->raise();
        zobraz_->setText(QStringLiteral("Skrýt výběr"));
        return;
    }
    if (auto *mdi = qobject_cast<QMdiSubWindow *>(parentWidget()))
        mdi->mdiArea()->setActiveSubWindow(mdi);
    plocha_->update();
    zobraz_->setText(QStringLiteral("Zobrazit výběr"));
}

void TForm11::novyzakresClick()
{
    if (app::HlavniOkno *hlavni = stav().hlavni)
        hlavni->novyZFotografie();
}

void TForm11::vybranJinyZaznam()
{
    setWindowTitle(titulek(stav().store.pracovni));
}

void TForm11::zaznamyZmeneny()
{
    setWindowTitle(titulek(stav().store.pracovni));
    plocha_->update();
}

void TForm11::keyReleaseEvent(QKeyEvent *u)
{
    // Keys typed into an editor (a group's type, a number) are the editor's.
    const QWidget *f = QApplication::focusWidget();
    if (u->isAutoRepeat() || qobject_cast<const QLineEdit *>(f) || (f && f->inherits("QAbstractItemView")))
        return OknoAnalyzy::keyReleaseEvent(u);
    const bool ctyrka = u->key() == Qt::Key_4 && (u->modifiers() & Qt::KeypadModifier);
    if ((u->key() == Qt::Key_D || ctyrka) && SpinEdit1_->isEnabled()) {
        SpinEdit1_->setValue(SpinEdit1_->value() + 1);
        return;
    }
    OknoAnalyzy::keyReleaseEvent(u);
}

void TForm11::FormClose()
{
    data::RecordStore &s = stav().store;
    if (s.aktualni >= 1 && s.aktualni <= s.pocetZaznamu() && s.zaznam(s.aktualni).datum.isEmpty())
        s.pracovni = s.zaznam(s.aktualni);
    if (lupa_)
        lupa_->hide();
}

} // namespace measure
