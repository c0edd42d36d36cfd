/*
 * Shows the store's working record as a disk drawing and lets the user measure, print, save and
 * merge from it. The view switches live in members; volby() copies them for the screen, the
 * printer and the image files, and each of these then adds its own settings. The option boxes and
 * the side panel are created hidden in the constructor, opened and closed over the drawing, and
 * placed together by rozmistiBoxy. FormCreate has to run once the widget sits in its frame with
 * its real size, because it takes the normal width and the scale from there.
 */
#include "tform2.h"

#include "geometrie.h"
#include "magneto.h"
#include "odecty.h"
#include "rozmisteni.h"

#include "ui/modalni.h"
#include "ui/tform14.h"
#include "ui/tiskarna.h"
#include "data/atomicfile.h"
#include "ui/vzhled.h"
#include "data/zarovnani.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace drawing {

namespace {

constexpr const char *titulekZakresu = QT_TRANSLATE_NOOP("drawing::TForm2", "Zákres    ");
constexpr const char *titulekBmp = QT_TRANSLATE_NOOP("drawing::TForm2", "Uložit zákresy  jako BMP od --- do ");
constexpr const char *titulekJpg = QT_TRANSLATE_NOOP("drawing::TForm2", "Uložit zákresy   JPG  od --- do ");
constexpr const char *otazkaBitmapy = QT_TRANSLATE_NOOP("drawing::TForm2", "Uložit bitmapu zákresu");
constexpr const char *napovedaTisku = QT_TRANSLATE_NOOP("drawing::TForm2", "Při oboustranném tisku , zapnout v panelu tiskárny. ");
// Size of the whole frame, not of the drawing area; klientPoPrepnuti takes the borders off.
const QSize maleOkno(612, 535);
constexpr const char *textStorno = QT_TRANSLATE_NOOP("drawing::TForm2", "Storno");
// Row 0 holds the headings, which leaves rows 1 to 30 for groups.
constexpr int radkuPanelu = 31;

QString zpravaNeniCislo(const QString &text)
{
    return TForm2::tr("\"%1\" není platné celé číslo.").arg(text);
}


QPushButton *tlacitko(QWidget *rodic, const char *nazev, const QString &popis)
{
    auto *b = new QPushButton(popis, rodic);
    b->setObjectName(QString::fromLatin1(nazev));
    return b;
}

QGroupBox *box(QWidget *rodic, const char *nazev, const QString &titulek)
{
    auto *g = new QGroupBox(titulek, rodic);
    g->setObjectName(QString::fromLatin1(nazev));
    // The boxes lie over the drawing, which would show through without a filled background.
    g->setAutoFillBackground(true);
    g->hide();
    return g;
}

} // namespace

TForm2::TForm2(data::RecordStore &store, int skala, QWidget *rodic)
    : QWidget(rodic)
    , store_(store)
    , skala_(skala)
    , Label1_(new QLabel(this))
{
    setObjectName(QStringLiteral("Form2"));
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the widget before painting, so paintEvent has to cover the whole area;
    // it does so with an image filled with white first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Set before the boxes are made, because the panel and the merge box derive their own fonts
    // from font().
    setFont(ui::skalovanePismo(8, skala));

    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setAutoFillBackground(true);
    Label1_->setBackgroundRole(QPalette::ToolTipBase);
    Label1_->setForegroundRole(QPalette::ToolTipText);
    Label1_->hide();

    vytvorOrientaci();
    vytvorUlozeni();
    vytvorTisk();
    vytvorPanel();
    vytvorSlucovani();
    nastavTitulek();
}

void TForm2::vytvorOrientaci()
{
    GroupBox1_ = box(this, "GroupBox1", tr("Orientace"));
    vyza_ = tlacitko(GroupBox1_, "vyza", tr("Z - V"));
    seji_ = tlacitko(GroupBox1_, "seji", tr("S - J"));
    auto *storno = tlacitko(GroupBox1_, "StornoOrientace", tr(textStorno));
    auto *l = new QHBoxLayout(GroupBox1_);
    l->addWidget(vyza_);
    l->addWidget(seji_);
    l->addWidget(storno);
    connect(storno, &QPushButton::clicked, this, [this] { zavriBox(GroupBox1_); });
    connect(vyza_, &QPushButton::clicked, this, &TForm2::vyzaClick);
    connect(seji_, &QPushButton::clicked, this, &TForm2::sejiClick);
}

void TForm2::vytvorUlozeni()
{
    ulozzakresy_ = box(this, "ulozzakresy", tr(titulekBmp));
    SpinEdit1_ = new QSpinBox(ulozzakresy_);
    SpinEdit1_->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit2_ = new QSpinBox(ulozzakresy_);
    SpinEdit2_->setObjectName(QStringLiteral("SpinEdit2"));
    // Records are numbered from 1.
    for (QSpinBox *s : {SpinEdit1_, SpinEdit2_})
        s->setMinimum(1);
    Edit2_ = new QLineEdit(ulozzakresy_);
    Edit2_->setObjectName(QStringLiteral("Edit2"));
    LabelQ_ = new QLabel(tr("Q"), ulozzakresy_);
    Edit3_ = new QLineEdit(QStringLiteral("80"), ulozzakresy_);
    Edit3_->setObjectName(QStringLiteral("Edit3"));
    Edit3_->setToolTip(tr("Kvalita jpg"));
    auto *ok = tlacitko(ulozzakresy_, "Button1", tr("OK"));
    auto *l = new QGridLayout(ulozzakresy_);
    l->addWidget(new QLabel(tr("Od"), ulozzakresy_), 0, 0);
    l->addWidget(SpinEdit1_, 0, 1);
    l->addWidget(new QLabel(tr("Do"), ulozzakresy_), 0, 2);
    l->addWidget(SpinEdit2_, 0, 3);
    l->addWidget(new QLabel(tr("Znaky před "), ulozzakresy_), 1, 0);
    l->addWidget(Edit2_, 1, 1, 1, 3);
    l->addWidget(LabelQ_, 2, 0);
    l->addWidget(Edit3_, 2, 1);
    l->addWidget(ok, 2, 3);
    auto *storno = tlacitko(ulozzakresy_, "StornoUlozeni", tr(textStorno));
    l->addWidget(storno, 3, 3);
    connect(ok, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(storno, &QPushButton::clicked, this, [this] { zavriBox(ulozzakresy_); });
}

void TForm2::vytvorTisk()
{
    GroupBox2_ = box(this, "GroupBox2", tr("Tisk výce zákresů najednou od aktuálního"));
    CheckBox1_ = new QCheckBox(tr("Poly tisk"), GroupBox2_);
    CheckBox1_->setObjectName(QStringLiteral("CheckBox1"));
    Edit1_ = new QLineEdit(QStringLiteral("1"), GroupBox2_);
    Edit1_->setObjectName(QStringLiteral("Edit1"));
    StaticText1_ = new QLabel(tr("počet"), GroupBox2_);
    StaticText1_->setObjectName(QStringLiteral("StaticText1"));
    // The count stays hidden until the check box is switched on; printing reads it from Edit1_
    // either way, and ukazTisk puts it back to "1".
    Edit1_->hide();
    StaticText1_->hide();
    auto *tisk = tlacitko(GroupBox2_, "Button4", tr("Tisk"));
    auto *otaznik = tlacitko(GroupBox2_, "SpeedButton1", QStringLiteral("?"));
    auto *l = new QGridLayout(GroupBox2_);
    l->addWidget(CheckBox1_, 0, 0);
    l->addWidget(Edit1_, 0, 1);
    l->addWidget(StaticText1_, 0, 2);
    l->addWidget(tisk, 1, 0);
    l->addWidget(otaznik, 1, 2);
    auto *storno = tlacitko(GroupBox2_, "StornoTisk", tr(textStorno));
    l->addWidget(storno, 2, 0);
    connect(storno, &QPushButton::clicked, this, [this] { zavriBox(GroupBox2_); });
    connect(CheckBox1_, &QCheckBox::toggled, this, [this](bool zapnuto) {
        Edit1_->setVisible(zapnuto);
        StaticText1_->setVisible(zapnuto);
    });
    connect(tisk, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(otaznik, &QPushButton::clicked, this, [] { ui::zprava(tr(napovedaTisku)); });
}

void TForm2::vytvorPanel()
{
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("panel"));
    panel_->setAutoFillBackground(true);
    panel_->hide();
    StringGrid2_ = new QTableWidget(radkuPanelu, 2, panel_);
    StringGrid2_->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2_->horizontalHeader()->hide();
    StringGrid2_->verticalHeader()->hide();
    StringGrid2_->horizontalHeader()->setDefaultSectionSize(ui::skaluj(95, skala_));
    StringGrid2_->verticalHeader()->setDefaultSectionSize(ui::skaluj(24, skala_));
    StringGrid2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont f = font();
    f.setPointSize(ui::skaluj(16, skala_) * 3 / 4);
    StringGrid2_->setFont(f);
    StringGrid2_->setItem(0, 0, new QTableWidgetItem(tr(" Č. skupiny")));
    StringGrid2_->setItem(0, 1, new QTableWidgetItem(tr("Vzdál. stup.")));
    auto *navrat = tlacitko(panel_, "Navrat", tr("Zrušit"));
    auto *l = new QVBoxLayout(panel_);
    l->addWidget(StringGrid2_);
    l->addWidget(navrat);
    // Both columns whole beside the grid's scroll bar.
    const int sirkaMrizky = 2 * ui::skaluj(95, skala_) + StringGrid2_->verticalScrollBar()->sizeHint().width()
                            + 2 * StringGrid2_->frameWidth() + 2;
    // The horizontal scroll bar is switched off below, so in a narrower grid part of the second
    // column could not be reached.
    StringGrid2_->setMinimumWidth(sirkaMrizky);
    StringGrid2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Comes after the layout and the grid's minimum width, since both go into the size hint. The
    // height is meant for 14 rows of 24 plus 40, before scaling; further rows are scrolled to.
    panel_->resize(panel_->sizeHint().width(), ui::skaluj(14 * 24 + 40, skala_));
    connect(navrat, &QPushButton::clicked, this, [this] {
        panel_->hide();
        // The boxes may now use the room the panel had.
        rozmistiBoxy();
    });
}

void TForm2::vytvorSlucovani()
{
    slucovani_ = box(this, "slucovani", tr("Slučování dataxů"));
    auto *vyber = tlacitko(slucovani_, "vyberpri", tr("Vybrat soubor pro přidání"));
    Label6_ = new QLabel(slucovani_);
    Label6_->setObjectName(QStringLiteral("Label6"));
    QFont f = font();
    f.setPointSize(ui::skaluj(10, skala_));
    Label6_->setFont(f);
    potvrditpri_ = tlacitko(slucovani_, "potvrditpri", tr("Sloučit"));
    potvrditpri_->setEnabled(false);
    auto *zrusit = tlacitko(slucovani_, "zrusitpri", tr("Zrušit"));
    auto *l = new QVBoxLayout(slucovani_);
    l->addWidget(vyber);
    l->addWidget(Label6_);
    l->addWidget(potvrditpri_);
    l->addWidget(zrusit);
    connect(vyber, &QPushButton::clicked, this, &TForm2::vyberpriClick);
    connect(potvrditpri_, &QPushButton::clicked, this, &TForm2::potvrditpriClick);
    connect(zrusit, &QPushButton::clicked, this, &TForm2::zrusitpriClick);
}

// Expects the widget to be in its frame already. The frame width stored here is the one
// klientPoPrepnuti goes back to when a shrunk window is enlarged.
void TForm2::FormCreate()
{
    normalniSirka_ = ramec()->width();
    meritko_ = drawing::meritko(width(), false);
    for (QSpinBox *s : {SpinEdit1_, SpinEdit2_}) {
        // The maximum goes first: QSpinBox cuts a value to its range, and with the default maximum
        // of 99 a store of 250 records would end up as 99.
        s->setMaximum(store_.pocetZaznamu());
        s->setValue(store_.pocetZaznamu());
    }
    formatSerie_ = FormatSerie::Jpeg;
    Q_EMIT sirkaOkna(ramec()->width());
}

QWidget *TForm2::ramec()
{
    // Inside an MDI area the subwindow carries the borders and the outer size; standing alone, the
    // widget is its own frame and okraje() is 0 × 0.
    if (auto *okno = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return okno;
    return this;
}

QSize TForm2::okraje()
{
    return ramec()->size() - size();
}

// The client size the enlarge/shrink switch would give the window.
QSize TForm2::klientPoPrepnuti()
{
    // With borders of 12 × 35, for example, the small window leaves 600 × 500 for the drawing.
    if (!zmenseno_)
        return maleOkno - okraje();
    const auto *okno = qobject_cast<QMdiSubWindow *>(ramec());
    const QMdiArea *mdi = okno ? okno->mdiArea() : nullptr;
    // Without an MDI area there is no height to fill, so the present one is kept.
    const int vyska = mdi ? mdi->viewport()->height() - 38 : ramec()->height();
    return QSize(normalniSirka_, vyska) - okraje();
}

// Only the switches the window itself holds; printing, magnetic data and the facular setting are
// left at their defaults for the caller to set.
VolbyKresby TForm2::volby() const
{
    VolbyKresby v;
    v.meritko = meritko_;
    v.orientaceZV = orientaceZV_;
    v.orientaceSJ = orientaceSJ_;
    v.ovaly = ovaly_;
    return v;
}

void TForm2::nastavTitulek(const QString &pripona)
{
    setWindowTitle(tr(titulekZakresu) + store_.pracovni.datum.text() + pripona);
}

void TForm2::paintEvent(QPaintEvent *)
{
    const int k = store_.aktualni;
    // The current number counts from 1 and may lie outside the store, for instance when the store
    // is empty, so it is tested before the store is indexed.
    const bool vybrany = k >= 1 && k <= store_.pocetZaznamu();
    // An empty date means no working record is loaded yet, so the first paint takes it from the
    // store.
    if (store_.pracovni.datum.isEmpty() && vybrany) {
        store_.pracovni = store_.zaznam(k);
        potlacitFakule_ = true;
    }
    VolbyKresby v = volby();
    v.fakuleJenDoRastru = potlacitFakule_;
    if (magnetoPozadano_) {
        // The request holds for one paint: the flag is cleared here, and the next repaint draws
        // without the magnetic data. The pointer leads to a member, which outlives the call.
        magnetoPozadano_ = false;
        v.magneto = &magneto_;
    }
    // Drawn off-screen first: glyph runs painted straight onto a child widget land where the
    // widget's offset in its top-level window is not applied.
    const qreal dpr = devicePixelRatioF();
    // The image has physical pixels while painting stays in logical ones: a 600 × 500 widget at
    // ratio 1.5 gets a 900 × 750 image.
    QImage obraz(size() * dpr, QImage::Format_RGB32);
    obraz.setDevicePixelRatio(dpr);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    const VysledekKresby r = kresliZakres(p, store_.pracovni, v);
    p.end();
    QPainter(this).drawImage(0, 0, obraz);
    // Painting also writes data: a facular area measured while drawing goes into the store's
    // record, provided the current number is valid.
    if (r.zmereno && vybrany)
        zapisPlochuFakuli(store_.zaznam(k), r.plochaFakuli);
}

void TForm2::resizeEvent(QResizeEvent *)
{
    // The gate is above 3 when vetsimensi is not at work. A resize from outside then ends the
    // enlarged scale, while the resize made by the switch itself leaves the flag alone and leaves
    // the repaint to vetsimensi.
    if (branaZmeny_ > 3)
        zvetseno_ = false;
    meritko_ = drawing::meritko(width(), zvetseno_);
    rozmistiBoxy();
    Q_EMIT sirkaOkna(ramec()->width());
    if (branaZmeny_ > 3)
        update();
}

// The panel keeps 10 pixels from the right edge; the open boxes stand beside one another from
// the bottom right, in the order they were opened, never on top of one another or the panel.
void TForm2::rozmistiBoxy()
{
    const int okraj = 10;
    panel_->move(width() - okraj - panel_->width(), ui::skaluj(10, skala_));
    // Some handlers hide a box directly, without zavriBox, so hidden ones are dropped here.
    // isHidden() tells of an explicit hide only, so an open box stays listed even while the window
    // itself is not on screen.
    std::erase_if(otevreneBoxy_, [](const QGroupBox *g) { return g->isHidden(); });
    std::vector<QSize> velikosti;
    for (QGroupBox *g : otevreneBoxy_) {
        // Wide enough for its title too.
        g->resize(g->sizeHint().expandedTo(g->minimumSizeHint()));
        velikosti.push_back(g->size());
    }
    const QRect zabrano = panel_->isHidden() ? QRect() : panel_->geometry();
    // The namespace is needed, as this method hides the free function of the same name. Sizes are
    // passed in list order, so position i belongs to box i.
    const std::vector<QPoint> mista = drawing::rozmistiBoxy(size(), zabrano, velikosti, okraj);
    for (size_t i = 0; i < mista.size(); ++i)
        otevreneBoxy_[i]->move(mista[i]);
}

void TForm2::otevriBox(QGroupBox *box)
{
    // Shown before placing, because rozmistiBoxy throws hidden boxes out of the list. The search
    // below keeps a box that is already open from being listed twice.
    box->show();
    if (std::find(otevreneBoxy_.begin(), otevreneBoxy_.end(), box) == otevreneBoxy_.end())
        otevreneBoxy_.push_back(box);
    rozmistiBoxy();
    box->raise();
}

// Storno and Esc: the box goes away and nothing is done; the merge box lets its file go.
void TForm2::zavriBox(QGroupBox *box)
{
    if (box == slucovani_)
        zrusitpriClick();
    // The keyboard held by the box comes back to the drawing; held elsewhere, it stays there.
    const QWidget *f = QApplication::focusWidget();
    // Asked before hiding, because Qt takes the focus away from a widget that gets hidden.
    const bool vBoxu = f && box->isAncestorOf(f);
    box->hide();
    if (vBoxu)
        setFocus();
    rozmistiBoxy();
}

// The box Esc closes: the one holding the keyboard, else the one opened last.
QGroupBox *TForm2::boxProEsc() const
{
    for (QGroupBox *g : otevreneBoxy_)
        if (g->isVisible() && g->isAncestorOf(focusWidget()))
            return g;
    // The list is in opening order, so going backwards finds the latest box still visible.
    for (auto it = otevreneBoxy_.rbegin(); it != otevreneBoxy_.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

void TForm2::vetsimensi()
{
    // Closes the gate, so that the resize events caused below do not undo the enlarged scale; it
    // is opened again as the last step.
    branaZmeny_ = 0;
    if (zmenseno_) {
        // The size is worked out while zmenseno_ still has its old value, since klientPoPrepnuti
        // chooses the direction by it.
        const QSize klient = klientPoPrepnuti();
        zmenseno_ = false;
        ramec()->setGeometry(QRect(QPoint(2, 1), klient + okraje()));
    } else {
        zmenseno_ = true;
        ramec()->resize(maleOkno);
    }
    zvetseno_ = true;
    meritko_ = drawing::meritko(width(), true);
    nastavTitulek(QStringLiteral("   %1 x %2").arg(width()).arg(height()));
    Q_EMIT sirkaOkna(ramec()->width());
    update();
    branaZmeny_ = 4;
}

void TForm2::SpeedButton2Click()
{
    if (GroupBox1_->isHidden())
        otevriBox(GroupBox1_);
    else
        zavriBox(GroupBox1_);
}

void TForm2::vyzaClick()
{
    // The sign switches between 1 and −1 and is passed both to the drawing and to the position
    // reading, so the two stay in agreement. The button shows the orientation now in force.
    orientaceZV_ = -orientaceZV_;
    vyza_->setText(orientaceZV_ == 1 ? tr("Z - V") : tr("V - Z"));
    update();
    GroupBox1_->hide();
}

void TForm2::sejiClick()
{
    orientaceSJ_ = -orientaceSJ_;
    seji_->setText(orientaceSJ_ == 1 ? tr("S - J") : tr("J - S"));
    update();
    GroupBox1_->hide();
}

void TForm2::ukazOdecet(QPoint mys, const QString &text)
{
    Label1_->setText(text);
    Label1_->adjustSize();
    Label1_->move(mys + QPoint(20, 0));
    Label1_->show();
    Label1_->raise();
}

void TForm2::mousePressEvent(QMouseEvent *udalost)
{
    const QPoint mys = udalost->position().toPoint();
    if (udalost->button() == Qt::LeftButton) {
        // When the ephemeris cannot be computed, a default one is used. Without a result from
        // odectiPolohu no label appears.
        const auto e = astro::efemeridyZaznamu(store_.pracovni).value_or(astro::Efemeridy {});
        if (const auto o = odectiPolohu(mys, meritko_, orientaceZV_, orientaceSJ_, e))
            ukazOdecet(mys, o->text);
    } else if (udalost->button() == Qt::RightButton) {
        // The start of the measurement is kept relative to the disk centre, and mouseMoveEvent
        // measures from it while the right button is held.
        startVzdalenosti_ = odStredu(mys, meritko_);
        ukazOdecet(mys, QStringLiteral("0.00"));
    }
}

void TForm2::mouseMoveEvent(QMouseEvent *udalost)
{
    const QPoint mys = udalost->position().toPoint();
    // A move event reports held buttons in buttons(); button() is empty there. Off the disk the
    // last distance stays on the label.
    if ((udalost->buttons() & Qt::RightButton) && naDisku(mys, meritko_))
        ukazOdecet(mys, textVzdalenosti(uhlovaVzdalenost(startVzdalenosti_, odStredu(mys, meritko_), meritko_)));
}

void TForm2::mouseReleaseEvent(QMouseEvent *)
{
    Label1_->hide();
}

void TForm2::pomocne()
{
    const data::TZaznam &z = store_.pracovni;
    if (z.pocskupin == 0)
        return;
    // Setting a null item deletes the old one, so no rows of a record with more groups remain. Row
    // 0 keeps its headings.
    for (int r = 1; r < radkuPanelu; ++r)
        for (int c = 0; c < 2; ++c)
            StringGrid2_->setItem(r, c, nullptr);
    const QFontMetrics fm(font());
    const auto sirka = [&fm](const QString &t) { return fm.horizontalAdvance(t); };
    // Groups count from 1 and so match the grid rows below the headings; a record with 45 groups
    // would show the first 30.
    for (int k = 1; k <= std::min<int>(z.pocskupin, radkuPanelu - 1); ++k) {
        const data::TSkupina &s = z.skupiny(k);
        auto *skupina = new QTableWidgetItem(data::zarovnejVpravo(QString::number(s.cislorot), 30, sirka)
                                             + QStringLiteral("  ") + s.typ.text());
        skupina->setTextAlignment(Qt::AlignCenter);
        StringGrid2_->setItem(k, 0, skupina);
        // Without a distance the cell stays empty.
        if (const auto d = vzdalenostPomocne(s)) {
            auto *vzdalenost = new QTableWidgetItem(QString::number(*d, 'f', 1));
            vzdalenost->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            StringGrid2_->setItem(k, 1, vzdalenost);
        }
    }
    // Shown before placing the boxes, because a hidden panel is not counted as occupied space.
    panel_->show();
    panel_->raise();
    rozmistiBoxy();
}

void TForm2::zaznamVybran()
{
    // Refilled only when already open, because pomocne() also shows the panel.
    if (panel_->isVisible())
        pomocne();
    update();
    nastavTitulek();
}

void TForm2::ukazUlozeni(FormatSerie format)
{
    formatSerie_ = format;
    const bool jpg = format == FormatSerie::Jpeg;
    ulozzakresy_->setTitle(jpg ? tr(titulekJpg) : tr(titulekBmp));
    LabelQ_->setVisible(jpg);
    Edit3_->setVisible(jpg);
    for (QSpinBox *s : {SpinEdit1_, SpinEdit2_})
        s->setMaximum(store_.pocetZaznamu());
    // Opened last, since the box is sized by its hint, which depends on whether the quality row is
    // visible and on the title.
    otevriBox(ulozzakresy_);
}

void TForm2::ukazTisk()
{
    Edit1_->setText(QStringLiteral("1"));
    otevriBox(GroupBox2_);
}

void TForm2::Button4Click()
{
    const std::optional<int> pocet = pocetVytisku(Edit1_->text(), store_.aktualni, store_.pocetZaznamu());
    // No value means the text is not a number, and the box stays open for correction; zero closes
    // it and prints nothing.
    if (!pocet) {
        ui::zprava(zpravaNeniCislo(Edit1_->text()));
        return;
    }
    GroupBox2_->hide();
    if (*pocet == 0)
        return;
    const std::unique_ptr<QPrinter> tiskarna = ui::tiskarna(ui::VolbaTiskarny::Dialog, this);
    if (!tiskarna)
        return;
    // Declared after the printer, so it is destroyed before the device it paints on.
    QPainter p;
    if (!ui::zacniTisk(p, *tiskarna))
        return;
    VolbyKresby v = volby();
    v.tisk = true;
    const ui::Cekani cekani;
    for (int k = 0; k < *pocet; ++k) {
        // A new page is begun only between records, so there is no blank first page. With record 5
        // current and a count of 3, records 5, 6 and 7 are printed.
        if (k > 0)
            tiskarna->newPage();
        kresliStranu(p, store_.zaznam(store_.aktualni + k), v, size(), QSize(tiskarna->width(), tiskarna->height()));
    }
    p.end();
}

void TForm2::Button1Click()
{
    const int od = SpinEdit1_->value();
    // The store may hold fewer records than when the range was set, so the upper end is cut to the
    // present count.
    const int po = std::min(SpinEdit2_->value(), store_.pocetZaznamu());
    if (po < od)
        return;
    const FormatSerie format = formatSerie_;
    int kvalita = 0;
    if (format == FormatSerie::Jpeg) {
        // Checked before the box is hidden, so a wrong quality can be corrected on the spot. BMP
        // goes on with 0 and does not read the field.
        const auto q = kvalitaJpg(Edit3_->text());
        if (!q) {
            ui::zprava(zpravaNeniCislo(Edit3_->text()));
            return;
        }
        kvalita = *q;
    }
    ulozzakresy_->hide();
    const QString slozka = QDir(store_.adresar()).filePath(slozkaObrazku);
    if (const data::Status s = data::vytvorAdresar(slozka); !s) {
        ui::zprava(s.zprava);
        return;
    }
    // The BMP series is drawn at the other window size, as the enlarge/shrink switch gives it.
    const QSize klient = format == FormatSerie::Bmp ? klientPoPrepnuti() : size();
    VolbyKresby v = volby();
    // The scale has to be worked out for the client size used for the images, not for the size of
    // the window on screen.
    v.meritko = format == FormatSerie::Bmp ? drawing::meritko(klient.width(), true) : meritko_;
    v.tisk = format == FormatSerie::Bmp;
    v.ovaly = false;
    // The ovals are switched off in the window as well, which the repaint at the end makes
    // visible.
    ovaly_ = false;
    QStringList ulozene;
    data::Status s;
    {
        const ui::Cekani cekani;
        // The first failed save ends the series, and files written before it are still reported. A
        // record whose date gives no value is skipped without ending it.
        for (int k = od; k <= po && s; ++k) {
            const auto datum = store_.datumZaznamu(k);
            if (!datum)
                continue;
            const QString cesta = QDir(slozka).filePath(nazevVSerii(Edit2_->text(), *datum, format));
            s = ulozObrazekZakresu(obrazekZakresu(store_.zaznam(k), v, klient), cesta, format, kvalita);
            if (s)
                ulozene << s.zapsano;
        }
    }
    ui::ohlasUlozeni(ulozene, s, store_.adresar());
    formatSerie_ = FormatSerie::Jpeg;
    update();
}

void TForm2::jedenObrazek()
{
    const int k = store_.aktualni;
    // The question comes first; after a yes, the number still has to lie within the store.
    if (ui::dotaz(tr(otazkaBitmapy)) && k >= 1 && k <= store_.pocetZaznamu()) {
        ovaly_ = false;
        VolbyKresby v = volby();
        v.tisk = true;
        const QString slozka = QDir(store_.adresar()).filePath(slozkaObrazku);
        const auto datum = store_.datumZaznamu(k);
        data::Status s = data::vytvorAdresar(slozka);
        if (s && datum)
            s = ulozObrazekZakresu(obrazekZakresu(store_.pracovni, v, size()), QDir(slozka).filePath(nazevZakresu(*datum)),
                                   FormatSerie::Bmp, 0);
        ui::ohlasUlozeni(s, store_.adresar());
    }
    update();
}

void TForm2::nactiMagneto()
{
    // A call while a request is still waiting for its paint cancels it instead of loading again.
    if (magnetoPozadano_) {
        magnetoPozadano_ = false;
        return;
    }
    NacteniMagneta n = drawing::nactiMagneto(store_.adresar(), store_.pracovni.datum.bytes());
    // A message is shown whatever the state, but only a state of Nacteno replaces the data held so
    // far.
    if (!n.zprava.isEmpty())
        ui::zprava(n.zprava);
    if (n.stav != NacteniMagneta::Stav::Nacteno)
        return;
    magneto_ = std::move(n.data);
    // Set after the data are in place; the next paintEvent uses them and clears the flag.
    magnetoPozadano_ = true;
    update();
}

// The window's keys do not act while a text is typed into one of its boxes.
bool TForm2::piseSe() const
{
    const QWidget *f = focusWidget();
    // focusWidget() also remembers a child that had the focus earlier, so the child has to be
    // visible and really hold the keyboard. Spin boxes are tested by their own type, as they take
    // the focus themselves.
    return f && f != this && f->isVisible() && f->hasFocus() && (qobject_cast<const QLineEdit *>(f) || qobject_cast<const QAbstractSpinBox *>(f));
}

void TForm2::keyPressEvent(QKeyEvent *udalost)
{
    // One press closes one thing, the boxes before the panel. Esc is consumed even when nothing is
    // open.
    if (udalost->key() == Qt::Key_Escape) {
        if (QGroupBox *g = boxProEsc())
            zavriBox(g);
        else if (panel_->isVisible())
            panel_->hide();
        return;
    }
    // Compared as text, so a capital K does not start the check.
    if (udalost->text() == QStringLiteral("k") && !piseSe())
        shodnaDataKlavesa();
    else
        QWidget::keyPressEvent(udalost);
}

void TForm2::keyReleaseEvent(QKeyEvent *udalost)
{
    // These commands act on release; a held key sends repeated releases, which are dropped so that
    // a command runs once.
    if (udalost->isAutoRepeat() || piseSe())
        return QWidget::keyReleaseEvent(udalost);
    switch (udalost->key()) {
    case Qt::Key_P:
    case Qt::Key_F1:
        prepocet();
        break;
    case Qt::Key_Z:
    case Qt::Key_F11:
        ovaly_ = true;
        update();
        break;
    case Qt::Key_V:
    case Qt::Key_F7:
        ovaly_ = false;
        update();
        break;
    case Qt::Key_F8:
        jedenObrazek();
        break;
    case Qt::Key_F9:
        // Clears a waiting request first, so that F9 loads the data instead of cancelling.
        magnetoPozadano_ = false;
        nactiMagneto();
        break;
    case Qt::Key_S:
        // Ctrl must still be held when S is released; S alone does nothing and is not passed on.
        if (udalost->modifiers() & Qt::ControlModifier)
            otevriBox(slucovani_);
        break;
    case Qt::Key_F12:
        slouceniFakuli();
        break;
    case Qt::Key_F:
        Q_EMIT mereniFotografie();
        break;
    case Qt::Key_6:
        // Only the 6 of the numeric keypad starts the measurement, not the one in the digit row.
        if (udalost->modifiers() & Qt::KeypadModifier)
            Q_EMIT mereniFotografie();
        break;
    default:
        QWidget::keyReleaseEvent(udalost);
    }
}

} // namespace drawing
