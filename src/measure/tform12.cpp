/*
 * Lets the user paint over a picture excerpt and turns the painted raster into an area. Each
 * stroke goes into two images sharing the same coordinates: rastr_, which is counted, and stopy_,
 * a transparent overlay which is only shown. meritko_ converts between these raster points and
 * window pixels, for drawing and for the mouse. stav_ switches between ready and painting, and the
 * first stroke locks the scroll bars for good, since both images belong to the excerpt then in
 * view. The result reaches plocha_ only through Button1Click.
 */
#include "tform12.h"

#include "mereni.h"
#include "obrazmereni.h"

#include "ui/tform14.h"
#include "ui/vzhled.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace measure {

namespace {

// Only marked for translation here; tr() looks it up at the click, so the context given must stay
// the class's full name.
constexpr const char *napovedaPlochy =
    QT_TRANSLATE_NOOP("measure::TForm12", "Klik pravým tlačítkem myši, držet táhnout - vybarvit plochu včetně penumbry.");
constexpr QPoint rohVyrezu {10, 40};
constexpr int sirkaPosuvniku = 16;
constexpr int rezervaTitulku = 40;  // the window manager's title bar and frame

} // namespace

QRect TForm12::oblastVyrezu() const
{
    return {rohVyrezu, (QSizeF(vyrezNaOkne) * meritko_).toSize()};
}

QRect TForm12::naOkno(const QRect &vRastru) const
{
    // Rounded outwards: at a scale below 1 the edges fall inside window pixels, and those must be
    // repainted too.
    return QRectF(QPointF(vRastru.topLeft()) * meritko_ + rohVyrezu, QSizeF(vRastru.size()) * meritko_).toAlignedRect();
}

TForm12::TForm12(const QImage &obrazek, QPointF stred, int Rp, QWidget *rodic, int vyskaPlochy)
    : QDialog(rodic)
    , obrazek_(obrazek)
    , stred_(stred)
    , Rp_(Rp)
    , rastr_(rastrPlochy())
    , stopy_(vyrezNaOkne, QImage::Format_ARGB32_Premultiplied)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(tr("Okno pro měření plochy skupiny  - hodnoty mm^2"));
    // The title bar gets no close button, but Escape still rejects a QDialog; plocha_ then stays
    // empty.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont pismo = font();
    pismo.setPointSize(10);
    setFont(pismo);
    // The excerpt, its two scroll bars and the row of controls above it, unscaled: the
    // excerpt's pixels are the area's unit. A screen too low for them (1024 × 768) gets the
    // excerpt smaller, with room for the title bar; the raster keeps its points.
    if (vyskaPlochy <= 0)
        vyskaPlochy = (rodic ? rodic->screen() : QGuiApplication::primaryScreen())->availableGeometry().height();
    // The fixed parts take 40 + 40 + 16 + 4 = 100 pixels. With 768 available, 668 remain and an
    // 800-pixel excerpt is shown at 0.835. From 900 up the scale stays 1; below 500 the floor of
    // 0.5 makes the window taller than the space given.
    const int mistoVyrezu = vyskaPlochy - rezervaTitulku - rohVyrezu.y() - sirkaPosuvniku - 4;
    meritko_ = std::clamp(double(mistoVyrezu) / vyrezNaOkne.height(), 0.5, 1.0);
    // oblastVyrezu() reads meritko_, so the scale must be set before this.
    const QSize zobrazeno = oblastVyrezu().size();
    // A new QImage has undefined pixels; unfilled, the overlay could hide the excerpt.
    stopy_.fill(Qt::transparent);

    auto *rada = new QWidget(this);
    auto *l = new QHBoxLayout(rada);
    l->setContentsMargins(0, 0, 0, 0);
    Label1_ = new QLabel(QStringLiteral("0.00"), rada);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setMinimumWidth(90);
    auto *Label2 = new QLabel(tr("Hodnoty v mm^2 "), rada);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto *napoveda = new QPushButton(QStringLiteral("?"), rada);
    napoveda->setObjectName(QStringLiteral("SpeedButton1"));
    napoveda->setFixedWidth(30);
    auto *Button2 = new QPushButton(tr("Průběžné"), rada);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setToolTip(tr("Průběžná plocha "));
    auto *Button1 = new QPushButton(tr("Ukončit vyplnění"), rada);
    Button1->setObjectName(QStringLiteral("Button1"));
    // The brush sizes in one row beside their caption: the row above the excerpt is low.
    auto *RadioGroup1 = new QWidget(rada);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *sila = new QHBoxLayout(RadioGroup1);
    sila->setContentsMargins(4, 0, 4, 0);
    sila->addWidget(new QLabel(tr("Síla čary"), RadioGroup1));
    auto *skupina = new QButtonGroup(this);
    for (const int strana : {4, 8, 12, 16}) {
        auto *b = new QRadioButton(QString::number(strana), RadioGroup1);
        b->setObjectName(QStringLiteral("sila") + QString::number(strana));
        b->setChecked(strana == sirkaStetce_);
        // The button's id is the width itself, so idClicked hands it straight to sirkaStetce_.
        skupina->addButton(b, strana);
        sila->addWidget(b);
    }
    connect(skupina, &QButtonGroup::idClicked, this, [this](int strana) { sirkaStetce_ = strana; });
    for (QWidget *w : std::initializer_list<QWidget *> {Label1_, Label2, napoveda, Button2, Button1, RadioGroup1})
        l->addWidget(w);
    l->addStretch();
    // The controls may need more width than a reduced excerpt, and the fixed window must hold the
    // wider of the two.
    const int sirkaRady = std::max(zobrazeno.width(), rada->sizeHint().width());
    rada->setGeometry(rohVyrezu.x(), 2, sirkaRady, rohVyrezu.y() - 4);
    setFixedSize(rohVyrezu.x() + std::max(sirkaRady, zobrazeno.width() + sirkaPosuvniku + 2) + 5,
                 rohVyrezu.y() + zobrazeno.height() + sirkaPosuvniku + 4);

    ScrollBar1_ = new QScrollBar(Qt::Vertical, this);
    ScrollBar1_->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1_->setGeometry(rohVyrezu.x() + zobrazeno.width() + 2, rohVyrezu.y(), sirkaPosuvniku, zobrazeno.height());
    ScrollBar2_ = new QScrollBar(Qt::Horizontal, this);
    ScrollBar2_->setObjectName(QStringLiteral("ScrollBar2"));
    ScrollBar2_->setGeometry(rohVyrezu.x(), rohVyrezu.y() + zobrazeno.height() + 2, zobrazeno.width(), sirkaPosuvniku);
    for (QScrollBar *s : {ScrollBar1_, ScrollBar2_}) {
        s->setRange(-200, 200);
        s->setValue(0);
        connect(s, &QScrollBar::valueChanged, this, &TForm12::posunVyrez);
    }

    connect(napoveda, &QPushButton::clicked, this, [] { ui::zprava(tr(napovedaPlochy)); });
    connect(Button2, &QPushButton::clicked, this, &TForm12::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm12::Button1Click);
    // The bars got their 0 before they were connected, so the first excerpt has to be cut here.
    posunVyrez();
}

double TForm12::prubezna() const
{
    return plochaZPixelu(spoctiPlochu(rastr_), Rp_);
}

void TForm12::posunVyrez()
{
    vyrez_ = vyrez(obrazek_, stred_, QPoint(ScrollBar2_->value(), ScrollBar1_->value()));
    update();
}

void TForm12::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The excerpt goes first and the strokes over it, both fitted to the same rectangle so that
    // they stay aligned.
    p.drawImage(oblastVyrezu(), vyrez_);
    p.drawImage(oblastVyrezu(), stopy_);
}

void TForm12::tahni(QPoint okno)
{
    // The inverse of naOkno: at scale 0.835 the window point (344, 374) gives (334, 334) / 0.835 =
    // (400, 400).
    const QPoint bod = (QPointF(okno - rohVyrezu) / meritko_).toPoint();
    // Qualified because the member of the same name hides the free function.
    measure::tahni(rastr_, bod, sirkaStetce_);
    QPainter p(&stopy_);
    p.fillRect(stopaStetce(bod, sirkaStetce_), QColor(255, 0, 0));
    update(naOkno(stopaStetce(bod, sirkaStetce_)));
}

void TForm12::mousePressEvent(QMouseEvent *udalost)
{
    if (udalost->button() != Qt::RightButton || stav_ != Stav::Pripraveno)
        return QDialog::mousePressEvent(udalost);
    stav_ = Stav::Maluje;
    // From the first stroke on the excerpt stays where it is: the raster belongs to it.
    ScrollBar1_->setEnabled(false);
    ScrollBar2_->setEnabled(false);
    // A click without any movement thus already paints one footprint.
    tahni(udalost->position().toPoint());
}

void TForm12::mouseMoveEvent(QMouseEvent *udalost)
{
    if (stav_ == Stav::Maluje)
        tahni(udalost->position().toPoint());
}

void TForm12::mouseReleaseEvent(QMouseEvent *)
{
    if (stav_ == Stav::Maluje)
        stav_ = Stav::Pripraveno;
}

void TForm12::Button2Click()
{
    if (stav_ != Stav::Pripraveno)
        return;
    const ui::Cekani cekani;
    Label1_->setText(QString::number(prubezna(), 'f', 2));
}

void TForm12::Button1Click()
{
    // Pressed during a stroke, the button still closes the window but leaves plocha_ empty.
    if (stav_ == Stav::Pripraveno)
        plocha_ = prubezna();
    accept();
}

} // namespace measure
