/*
 * Builds the measurement window's widgets in code, connects them to their handlers and places
 * them. The constructor's order matters: the tool bar, the picture area and the boxes must exist
 * before the table of button handlers reads their pointers. Paint and mouse events go from the
 * picture area through std::function members to the window's own methods. rozmisti computes the
 * geometry again from the current window size on every resize. The handlers share the mode, the
 * opened picture and the working record in stav().store, from which the caption takes its date.
 */
#include "tform11.h"

#include "tform11casti.h"
#include "tform13.h"

#include "entry/formular.h"
#include "ui/tform14.h"
#include "entry/tform4.h"
#include "ui/vzhled.h"

#include <QButtonGroup>
#include <QComboBox>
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

// The measurement window's interface and layout, its record selection, keys and closing. Its parts
// are beside it: the picture and calibration in tform11obraz.cpp, the facular outlines in
// tform11fakule.cpp, the sunspot groups in tform11skupiny.cpp and storing in tform11zapis.cpp.
namespace measure {

namespace {

constexpr const char *napovedaFakuli =
    QT_TRANSLATE_NOOP("measure::TForm11", "Klik pravým tlačítkem myši -úvodní bod. Klik levým, vytvoří čáru - max 6. bodů. Vytvoří se \r"
                   "obkreslení fakulového pole. Velkou fakuli možno rozdělit. Max počet na zákres je 40. ");
constexpr const char *textLabel10 =
    QT_TRANSLATE_NOOP("measure::TForm11", "Prvně je třeba zadat souřadnice skvrny\r              nebo druhotné skvrny !");

// The picture area: paints the owner's picture and hands the mouse to it.
class Plocha : public QWidget
{
public:
    // These functions must be set before the first event arrives, because calling an empty
    // std::function throws. The window's constructor fills them right after creating the widget.
    std::function<void(QPainter &, QSize)> kresli;
    std::function<void(QMouseEvent *)> stisk, pusteni, pohyb;

    explicit Plocha(QWidget *rodic)
        : QWidget(rodic)
    {
        setObjectName(QStringLiteral("Image"));
        // With tracking on, pohyb also runs while no mouse button is held.
        setMouseTracking(true);
        // Qt does not clear the background of an opaque widget, so kresli has to paint the whole
        // size it is given, or old pixels stay visible.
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

// The button takes no keyboard focus, so a click leaves the focus in the editor or grid that had
// it.
QPushButton *tlacitko(const QString &nazev, const QString &text, QWidget *rodic, const QString &napoveda = {})
{
    auto *b = new QPushButton(text, rodic);
    b->setObjectName(nazev);
    if (!napoveda.isEmpty())
        b->setToolTip(napoveda);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A button as wide as its text in its own font, so that a longer translation is not cut.
void sirkaPodleTextu(QPushButton *b, int okraj)
{
    // The font must be final before this measurement. A text 60 pixels wide with okraj 8 gives a
    // button of 76 pixels.
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 2 * okraj);
}

QLabel *popisek(const QString &nazev, const QString &text, QWidget *rodic)
{
    auto *l = new QLabel(text, rodic);
    l->setObjectName(nazev);
    return l;
}

// Both built-in headers are hidden; tabskvrn_ and jinak_ keep their captions in ordinary cells of
// row 0, so their data starts at row 1.
QTableWidget *novaTabulka(const QString &nazev, int radku, int sloupcu, QWidget *rodic)
{
    auto *t = new QTableWidget(radku, sloupcu, rodic);
    t->setObjectName(nazev);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    return t;
}

const char *const textTitulku = QT_TRANSLATE_NOOP("measure::TForm11", "Měření fakulí     ");

} // namespace

QString TForm11::titulek(const data::TZaznam &z)
{
    return tr(textTitulku) + z.datum.text();
}

// Uses the untranslated source text, so unlike titulek the result does not change with the
// interface language.
QString TForm11::nazevObrazku() const
{
    return QString::fromUtf8(textTitulku) + stav().store.pracovni.datum.text();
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
        // An empty range holds the value at 0 until nastavPosuvniky gets its chance from rozmisti.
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
    // The handler is copied into the lambda because obsluhy is a local array and is gone when the
    // button is clicked.
    for (const auto &[b, obsluha] : obsluhy)
        connect(b, &QPushButton::clicked, this, [this, o = obsluha] { obsluz([this, o] { (this->*o)(); }); });
    nastavKalibracniTlacitka();
}

void TForm11::vytvorNastroje()
{
    ToolBar1_ = new QWidget(this);
    ToolBar1_->setObjectName(QStringLiteral("ToolBar1"));
    // The font is set before the children are created, since they inherit it and sirkaPodleTextu
    // measures with it.
    ToolBar1_->setFont(ui::skalovanePismo(8, stav().skala));
    auto *r = new QHBoxLayout(ToolBar1_);
    r->setContentsMargins(2, 1, 2, 1);
    r->setSpacing(s(3));
    Otevrit_ = tlacitko(QStringLiteral("Otevrit"), tr("Otevřít"), ToolBar1_,
                        tr("Vybrat obrázek zákresu "));
    vet_ = tlacitko(QStringLiteral("vet"), QStringLiteral("+"), ToolBar1_);
    men_ = tlacitko(QStringLiteral("men"), QStringLiteral("-"), ToolBar1_);
    jas_ = new QScrollBar(Qt::Horizontal, ToolBar1_);
    jas_->setObjectName(QStringLiteral("jas"));
    // Both slider ranges contain the defaults of JasKontrast, -156 and 151. With these a colour
    // byte of 200 becomes (200 - 156) × 151 div 80 = 83. The lowest contrast of 10 keeps the
    // factor above zero.
    jas_->setRange(-200, 127);
    kont_ = new QScrollBar(Qt::Horizontal, ToolBar1_);
    kont_->setObjectName(QStringLiteral("kont"));
    kont_->setRange(10, 500);
    // The two sliders give way when the row is short of room, so that no control covers another.
    for (QScrollBar *b : {jas_, kont_}) {
        b->setMinimumWidth(s(40));
        b->setMaximumWidth(s(121));
    }
    novyzakres_ = tlacitko(QStringLiteral("novyzakres"), tr("Nový  zákres"), ToolBar1_);
    param_ = tlacitko(QStringLiteral("param"), tr("Param- Fakule"), ToolBar1_);
    paramskvr_ = tlacitko(QStringLiteral("paramskvr"), tr("Param skvrny"), ToolBar1_);
    zobraz_ = tlacitko(QStringLiteral("zobraz"), tr("Zobrazit výběr"), ToolBar1_);
    uhelL_ = popisek(QStringLiteral("uhelL"), QStringLiteral("0.0°"), ToolBar1_);
    vzdL_ = popisek(QStringLiteral("vzdL"), QStringLiteral("0.0"), ToolBar1_);
    for (QLabel *l : {uhelL_, vzdL_}) {
        l->setFont(ui::skalovanePismo(12, stav().skala));
        // Room for the longest angle, measured after the larger font is set, so the neighbouring
        // controls do not move as the numbers change.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("000.0° ")));
    }
    lupe_ = new QToolButton(ToolBar1_);
    lupe_->setObjectName(QStringLiteral("lupe"));
    lupe_->setText(tr("Lupa"));
    lupe_->setCheckable(true);
    lupe_->setFocusPolicy(Qt::NoFocus);
    Button2_ = tlacitko(QStringLiteral("Button2"), tr("Orientace zákresu"), ToolBar1_);
    auto *zavrit = tlacitko(QStringLiteral("SpeedButton1"), QStringLiteral("X"), ToolBar1_, tr("Zavřít"));
    connect(zavrit, &QPushButton::clicked, this, &TForm11::zavri);
    for (QPushButton *b : {Otevrit_, novyzakres_, param_, paramskvr_, zobraz_, Button2_})
        sirkaPodleTextu(b, s(8));
    vet_->setFixedWidth(s(23));
    men_->setFixedWidth(s(23));
    zavrit->setFixedWidth(s(23));
    r->addWidget(Otevrit_);
    r->addWidget(vet_);
    r->addWidget(men_);
    r->addWidget(popisek(QStringLiteral("Label1"), tr("Jas "), ToolBar1_));
    r->addWidget(jas_, 1);
    r->addWidget(popisek(QStringLiteral("Label2"), tr("Kontr. "), ToolBar1_));
    r->addWidget(kont_, 1);
    for (QWidget *w : std::initializer_list<QWidget *> {novyzakres_, param_, paramskvr_, zobraz_, uhelL_, vzdL_, lupe_, Button2_})
        r->addWidget(w);
    r->addStretch(1);
    r->addWidget(zavrit);

    connect(vet_, &QPushButton::clicked, this, [this] { zoomClick(1); });
    connect(men_, &QPushButton::clicked, this, [this] { zoomClick(-1); });
    connect(jas_, &QScrollBar::valueChanged, this, &TForm11::prestavObrazek);
    connect(kont_, &QScrollBar::valueChanged, this, &TForm11::prestavObrazek);
    connect(lupe_, &QToolButton::toggled, this, &TForm11::lupeClick);
    // The box is raised because it lies over the picture, and rozmisti centres it at its current
    // size.
    connect(Button2_, &QPushButton::clicked, this, [this] {
        GroupBox2_->show();
        GroupBox2_->raise();
        rozmisti();
    });
    // These need a picture. ukonciRezim enables the zoom and the two parameter buttons once
    // puvodni_ is not null; opening, the magnifier button and closing stay available from the
    // start.
    for (QWidget *w : std::initializer_list<QWidget *> {vet_, men_, jas_, kont_, novyzakres_, param_, paramskvr_, zobraz_, Button2_})
        w->setEnabled(false);
}

// Builds the centre, north and axis controls for one of the two boxes. The box must already have a
// QVBoxLayout, because the cast below would otherwise give a null pointer that is used at once.
// Both sets call the same handlers, so those cannot tell from the call which box was clicked.
TForm11::Kalibrovani TForm11::vytvorKalibrovani(QWidget *box, const QString &pripona)
{
    Kalibrovani k {};
    k.stred = tlacitko(QStringLiteral("stred") + pripona, tr("Střed"), box, tr("Určení středu"));
    k.sever = tlacitko(QStringLiteral("sever") + pripona, tr("Sever"), box, tr("Určení severu "));
    k.osa = tlacitko((pripona == QLatin1String("vv") ? QStringLiteral("dennipf") : QStringLiteral("Dennip")),
                     tr("Osa Slunce"), box, tr(" Určení osy Slunce místo určení severu. "));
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
    // North and the solar axis share one handler; the flag is true for the axis, whose limb point
    // lies at the day's P instead of at 0 degrees.
    connect(k.sever, &QPushButton::clicked, this, [this] { severClick(false); });
    connect(k.osa, &QPushButton::clicked, this, [this] { severClick(true); });
    return k;
}

QGroupBox *TForm11::vytvorBoxFakuli()
{
    auto *b = new QGroupBox(tr("Zadávání fakulí"), this);
    b->setObjectName(QStringLiteral("box"));
    ui::obarvi(b, QPalette::Window, QColor(230, 230, 230));
    auto *l = new QVBoxLayout(b);
    kalF_ = vytvorKalibrovani(b, QStringLiteral("vv"));
    auto *r = new QHBoxLayout;
    r->addWidget(popisek(QStringLiteral("Label5"), tr("Číslo fakule"), b));
    SpinEdit1_ = new QSpinBox(b);
    SpinEdit1_->setObjectName(QStringLiteral("SpinEdit1"));
    // The range goes one step past the fields 1..40 at both ends, so SpinEdit1Change also receives
    // 0 and 41, which are not field numbers.
    SpinEdit1_->setRange(0, 41);
    // Set before valueChanged is connected further down, so building the box does not run
    // SpinEdit1Change.
    SpinEdit1_->setValue(1);
    r->addWidget(SpinEdit1_);
    bodyL_ = popisek(QStringLiteral("Label7"), QStringLiteral("0"), b);
    r->addWidget(bodyL_);
    l->addLayout(r);
    auto *caraBox = new QGroupBox(tr("Čára"), b);
    caraBox->setObjectName(QStringLiteral("RadioGroup1"));
    auto *cr = new QHBoxLayout(caraBox);
    // The button ids 1 to 3 equal the labels, so the checked id is directly the chosen number.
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
    // One row for each of the six vertices plus 4 pixels: with s(20) equal to 20 the height is
    // 124. Both scroll bars are off, so a row that did not fit could not be reached.
    tabxy_->setFixedHeight(6 * s(20) + 4);
    l->addWidget(tabxy_);
    konec_ = tlacitko(QStringLiteral("konec"), tr("Konec zadání fakulí"), b);
    smazPole_ = tlacitko(QStringLiteral("smazpole"), tr("Smazat pole"), b);
    smazPole_->setToolTip(tr("Odstraní fakulové pole zvoleného čísla ze záznamu (po otázce, zapíše se s „Konec“)"));
    auto *otaznik = tlacitko(QStringLiteral("SpeedButton2"), QStringLiteral("?"), b);
    auto *r3 = new QHBoxLayout;
    r3->addWidget(konec_);
    r3->addWidget(smazPole_);
    r3->addWidget(otaznik);
    l->addLayout(r3);
    connect(smazPole_, &QPushButton::clicked, this, &TForm11::smazPoleClick);
    connect(otaznik, &QPushButton::clicked, this, [] { ui::zprava(tr(napovedaFakuli)); });
    connect(SpinEdit1_, &QSpinBox::valueChanged, this, &TForm11::SpinEdit1Change);
    // Being disabled also switches off the keyboard shortcut, since keyReleaseEvent tests
    // isEnabled before it steps the number.
    SpinEdit1_->setEnabled(false);
    return b;
}

// Besides the box it returns, this creates jinak_, napovedaL_ and Label13_ as children of the
// window itself. Hiding the box therefore does not hide them; each has to be shown and hidden
// separately.
QGroupBox *TForm11::vytvorBoxSkupin()
{
    auto *b = new QGroupBox(tr("Měření skupin"), this);
    b->setObjectName(QStringLiteral("boxsk"));
    ui::obarvi(b, QPalette::Window, QColor(230, 230, 230));
    auto *l = new QVBoxLayout(b);
    kalS_ = vytvorKalibrovani(b, QStringLiteral("sk"));
    GroupBox1_ = new QGroupBox(tr("Zadání skupiny"), b);
    GroupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    auto *g = new QVBoxLayout(GroupBox1_);
    auto *r = new QHBoxLayout;
    r->addWidget(popisek(QStringLiteral("Label11"), tr("Pořadové číslo skup.."), GroupBox1_));
    SpinEdit2_ = new QSpinBox(GroupBox1_);
    SpinEdit2_->setObjectName(QStringLiteral("SpinEdit2"));
    // Wider than the 40 entries of the group table, so SpinEdit2Change must expect numbers that
    // have no entry.
    SpinEdit2_->setRange(0, 99);
    r->addWidget(SpinEdit2_);
    g->addLayout(r);
    Panel1_ = new QWidget(GroupBox1_);
    Panel1_->setObjectName(QStringLiteral("Panel1"));
    auto *p1 = new QHBoxLayout(Panel1_);
    p1->setContentsMargins(3, 3, 3, 3);
    merplochy_ = tlacitko(QStringLiteral("merplochy"), tr("Měřeni plochy skupiny"), Panel1_);
    p1->addWidget(merplochy_);
    g->addWidget(Panel1_);
    zapskvrnu_ = tlacitko(QStringLiteral("zapskvrnu"), tr("Zapiš skupinu"), GroupBox1_);
    g->addWidget(zapskvrnu_);
    jaka_ = new QComboBox(GroupBox1_);
    jaka_->setObjectName(QStringLiteral("jaka"));
    // The items are in the order of rows 1 to 3 of tabskvrn_, so item index 0 (H) corresponds to
    // row 1; reordering one means reordering the other.
    jaka_->addItems({QStringLiteral("H"), QStringLiteral("1V"), QStringLiteral("2V")});
    jaka_->setToolTip(tr("Zvolit  H -hlavní  1. vedlejší  2. vedlejší"));
    g->addWidget(jaka_);
    tabskvrn_ = novaTabulka(QStringLiteral("tabskvrn"), 4, 4, GroupBox1_);
    tabskvrn_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList radky = {tr("skup"), tr("Hlavní"), tr("1.ved"), tr("2.ved")};
    const QStringList sloupce = {tr("uhl."), tr("vzd."), tr("Plo.")};
    for (int i = 0; i < 4; ++i)
        nastavBunku(tabskvrn_, i, 0, radky[i], true);
    for (int i = 0; i < 3; ++i)
        nastavBunku(tabskvrn_, 0, i + 1, sloupce[i], true);
    tabskvrn_->hide();
    g->addWidget(tabskvrn_);
    l->addWidget(GroupBox1_);
    konskvr_ = tlacitko(QStringLiteral("konskvr"), tr("Konec zadávání skvrn"), b);
    l->addWidget(konskvr_);
    connect(SpinEdit2_, &QSpinBox::valueChanged, this, &TForm11::SpinEdit2Change);
    // Disabling the group box disables everything in it, including the number, the area button and
    // the button that stores a group.
    GroupBox1_->setEnabled(false);

    // Column 0 is an extra empty one, so grid columns carry the same numbers 1..15 that ctiBunky
    // reports in an error. The list of captions starts at 0, hence the c - 1 below.
    jinak_ = novaTabulka(QStringLiteral("jinak"), 2, sloupcuMrizky + 1, this);
    const QStringList zahlavi = entry::zahlaviSkupin({}, false);
    nastavBunku(jinak_, 0, 0, QString(), true);
    nastavBunku(jinak_, 1, 0, QString(), true);
    for (int c = 1; c <= sloupcuMrizky; ++c)
        nastavBunku(jinak_, 0, c, zahlavi[c - 1], true);
    // The signal also passes the previous cell, which the shorter parameter list drops. It fires
    // for keyboard moves as well as for clicks.
    connect(jinak_, &QTableWidget::currentCellChanged, this, [this](int, int sloupec) { jinakClick(sloupec); });
    napovedaL_ = popisek(QStringLiteral("napoveda"), QString(), this);
    napovedaL_->hide();
    Label13_ = popisek(QStringLiteral("Label13"), tr("Hodnota plochy se zadává v mm^2 na průměr zákresu"), this);
    ui::obarvi(Label13_, QPalette::Window, QColor(255, 100, 100));
    Label13_->hide();
    return b;
}

void TForm11::vytvorPanely()
{
    Panel2_ = new QWidget(this);
    Panel2_->setObjectName(QStringLiteral("Panel2"));
    ui::obarvi(Panel2_, QPalette::Window, Qt::cyan);
    auto *l = new QVBoxLayout(Panel2_);
    // The carriage return is replaced only after tr, because the translation is looked up by the
    // source text that contains it.
    Label10_ = popisek(QStringLiteral("Label10"), QString(tr(textLabel10)).replace(u'\r', u'\n'), Panel2_);
    auto *ok = tlacitko(QStringLiteral("Button1"), tr("OK"), Panel2_);
    l->addWidget(Label10_);
    l->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The label keeps this wording after the first OK; the two-line text is set only when the
        // panel is built.
        Label10_->setText(tr("Prvně je třeba zadat souřadnice skvrny bebo druhotné skvrny !"));
        Panel2_->hide();
        // Confirming the message also disables the area button, which then stays off until other
        // code enables it.
        merplochy_->setEnabled(false);
        resetPanel1();
    });
    Panel2_->hide();

    GroupBox2_ = new QGroupBox(tr("Orientace zákresu"), this);
    GroupBox2_->setObjectName(QStringLiteral("GroupBox2"));
    ui::obarvi(GroupBox2_, QPalette::Window, QColor(230, 230, 230));
    auto *g = new QHBoxLayout(GroupBox2_);
    auto *h = tlacitko(QStringLiteral("Horizont"), tr("Horizontálně"), GroupBox2_);
    auto *v = tlacitko(QStringLiteral("vertikal"), tr("Vertikálně"), GroupBox2_);
    auto *ok3 = tlacitko(QStringLiteral("Button3"), tr("OK"), GroupBox2_);
    g->addWidget(h);
    g->addWidget(v);
    g->addWidget(ok3);
    connect(h, &QPushButton::clicked, this, [this] { orientace(true); });
    connect(v, &QPushButton::clicked, this, [this] { orientace(false); });
    // The box itself is the receiver, so OK only hides it; the two orientation buttons act
    // immediately and leave it open.
    connect(ok3, &QPushButton::clicked, GroupBox2_, &QWidget::hide);
    GroupBox2_->hide();
}

// Computes every position from the window's current size, so it may run at any time after
// construction. It reads the header texts in row 0 of jinak_, so those cells must exist before the
// first call.
void TForm11::rozmisti()
{
    const int nahore = s(29);
    ToolBar1_->setGeometry(0, 0, width(), nahore);
    // The picture area gives up a strip of the style's scroll bar width on the right and at the
    // bottom, so the bars never cover the picture.
    const int sirka = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    plocha_->setGeometry(0, nahore, width() - sirka, height() - nahore - sirka);
    hory_->setGeometry(0, height() - sirka, width() - sirka, sirka);
    very_->setGeometry(width() - sirka, nahore, sirka, height() - nahore - sirka);
    // The boxes as wide as their buttons' texts need in the font the window has by now.
    for (QWidget *b : {box_, boxsk_}) {
        // The width is fixed before adjustSize, which then settles only the height.
        b->setFixedWidth(std::max(s(250), b->sizeHint().width()));
        b->move(2, nahore + 2);
        b->adjustSize();
    }
    const int vlevo = boxsk_->width() + 5;
    // Each column as wide as its header or a five-digit value in the grid's font; a grid wider
    // than the room scrolls sideways.
    const QFontMetrics fm = jinak_->fontMetrics();
    // The sum starts with the frame on both sides, so a grid of exactly this width shows all its
    // columns without scrolling.
    int sloupce = 2 * jinak_->frameWidth();
    for (int c = 0; c <= sloupcuMrizky; ++c) {
        const int text = std::max(fm.horizontalAdvance(jinak_->item(0, c)->text()), fm.horizontalAdvance(QStringLiteral("00000")));
        jinak_->setColumnWidth(c, text + s(8));
        sloupce += jinak_->columnWidth(c);
    }
    // The grid takes the width of its columns, at most the free room and at least 160 pixels. In a
    // window 1000 wide with vlevo 255 and sirka 17 the room is 723; columns adding up to 900 then
    // give a grid of 723.
    const int sirkaMrizky = std::max(16 * 10, std::min(width() - vlevo - sirka - 5, sloupce));
    // When the columns do not fit, the height of the horizontal scroll bar is added, so that it
    // does not cover the editing row.
    const int vyskaMrizky = s(52) + (sloupce > sirkaMrizky ? sirka : 0);
    jinak_->setGeometry(vlevo, nahore, sirkaMrizky, vyskaMrizky);
    jinak_->setRowHeight(0, s(24));
    jinak_->setRowHeight(1, s(24));
    napovedaL_->setGeometry(vlevo, nahore + vyskaMrizky + s(2), sirkaMrizky, s(20));
    // The same rectangle as napovedaL_ above, so only one of the two labels can be readable at a
    // time.
    Label13_->setGeometry(vlevo, nahore + vyskaMrizky + s(2), sirkaMrizky, s(20));
    Panel2_->adjustSize();
    Panel2_->move((width() - Panel2_->width()) / 2, (height() - Panel2_->height()) / 2);
    GroupBox2_->adjustSize();
    GroupBox2_->move((width() - GroupBox2_->width()) / 2, (height() - GroupBox2_->height()) / 2);
    // Comes last, when plocha_ already has its new size.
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

// Returns to the neutral mode. The zoom and parameter buttons follow whether a picture is open, so
// calling this without one leaves them disabled.
void TForm11::ukonciRezim()
{
    rezim_ = Rezim::Zadny;
    const bool obrazek = !puvodni_.isNull();
    for (QWidget *w : std::initializer_list<QWidget *> {vet_, men_, param_, paramskvr_})
        w->setEnabled(obrazek);
    plocha_->update();
}

// Switches between the record list and this window; vyberVpredu_ remembers which is in front, and
// the button's text names what the next click does. Inside an MDI area the subwindow is activated,
// while a list in any other parent is only raised.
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
        zobraz_->setText(tr("Skrýt výběr"));
        return;
    }
    if (auto *mdi = qobject_cast<QMdiSubWindow *>(parentWidget()))
        mdi->mdiArea()->setActiveSubWindow(mdi);
    plocha_->update();
    zobraz_->setText(tr("Zobrazit výběr"));
}

void TForm11::novyzakresClick()
{
    // Without a main window the click does nothing.
    if (app::HlavniOkno *hlavni = stav().hlavni)
        hlavni->novyZFotografie();
}

void TForm11::vybranJinyZaznam()
{
    setWindowTitle(titulek(stav().store.pracovni));
}

// The working record may have a different date now, so the caption is rebuilt as well as the
// picture repainted.
void TForm11::zaznamyZmeneny()
{
    setWindowTitle(titulek(stav().store.pracovni));
    plocha_->update();
}

void TForm11::keyReleaseEvent(QKeyEvent *u)
{
    // Keys typed into an editor (a group's type, a number) are the editor's.
    const QWidget *f = QApplication::focusWidget();
    // Skipping auto-repeated releases makes a held key count once, when it is finally let go.
    if (u->isAutoRepeat() || qobject_cast<const QLineEdit *>(f) || (f && f->inherits("QAbstractItemView")))
        return OknoAnalyzy::keyReleaseEvent(u);
    // The keypad modifier separates the numeric keypad's 4 from the 4 of the digit row, which does
    // not step the number.
    const bool ctyrka = u->key() == Qt::Key_4 && (u->modifiers() & Qt::KeypadModifier);
    if ((u->key() == Qt::Key_D || ctyrka) && SpinEdit1_->isEnabled()) {
        // The spin box stops at 41, and the change runs SpinEdit1Change just as its arrows do.
        SpinEdit1_->setValue(SpinEdit1_->value() + 1);
        return;
    }
    OknoAnalyzy::keyReleaseEvent(u);
}

void TForm11::FormClose()
{
    data::RecordStore &s = stav().store;
    // Record numbers start at 1, and the range is tested before zaznam is called with the number.
    // If the stored record has no date, the working copy is replaced by it, which drops whatever
    // was changed only in the working copy.
    if (s.aktualni >= 1 && s.aktualni <= s.pocetZaznamu() && s.zaznam(s.aktualni).datum.isEmpty())
        s.pracovni = s.zaznam(s.aktualni);
    // The magnifier may not have been created, hence the test; it is only hidden here, not
    // deleted.
    if (lupa_)
        lupa_->hide();
}

} // namespace measure
