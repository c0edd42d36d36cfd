#include "tform4.h"

#include "data/recordstore.h"
#include "ui/vzhled.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace entry {

namespace {

const QColor barvaBezKlavesnice(200, 200, 200);

// Paints a row as a table whatever the font: every character of the record number and of the
// date's fields takes the width of the widest digit, the number right-aligned in its five
// places, so the columns line up in proportional fonts too.
class RadekTabulky : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static int bunka(const QFontMetrics &fm)
    {
        int w = 0;
        for (char c = '0'; c <= '9'; ++c)
            w = std::max(w, fm.horizontalAdvance(QLatin1Char(c)));
        return w;
    }
    // A row holds at most 20 characters: five places of the number, five spaces, the date.
    static int sirka(const QFontMetrics &fm) { return 20 * bunka(fm); }

    void paint(QPainter *p, const QStyleOptionViewItem &volby, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = volby;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        const QWidget *w = o.widget;
        // The selection is blue only while the list has the keyboard, grey otherwise, so that
        // it shows where the keys go.
        const bool maKlavesnici = w && w->hasFocus();
        if (!maKlavesnici) {
            o.palette.setColor(QPalette::Highlight, barvaBezKlavesnice);
            o.palette.setColor(QPalette::HighlightedText, o.palette.color(QPalette::Text));
        }
        QStyle *styl = w ? w->style() : QApplication::style();
        styl->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics fm(o.font);
        const int b = bunka(fm);
        const int y = o.rect.top() + (o.rect.height() - fm.height()) / 2 + fm.ascent();
        for (int i = 0; i < text.size(); ++i)
            if (text[i] != u' ')
                p->drawText(o.rect.left() + 2 + i * b + (b - fm.horizontalAdvance(text[i])) / 2, y, QString(text[i]));
        p->restore();
    }
};

Pohyb pohybKlavesy(int klavesa, bool &znama)
{
    znama = true;
    switch (klavesa) {
    case Qt::Key_Up: return Pohyb::Nahoru;
    case Qt::Key_Down: return Pohyb::Dolu;
    case Qt::Key_PageUp: return Pohyb::StrankaNahoru;
    case Qt::Key_PageDown: return Pohyb::StrankaDolu;
    case Qt::Key_Home: return Pohyb::Zacatek;
    case Qt::Key_End: return Pohyb::Konec;
    default: znama = false; return Pohyb::Dolu;
    }
}

} // namespace

TForm4::TForm4(data::RecordStore &store, int skala, QWidget *rodic)
    : QWidget(rodic)
    , store_(store)
    , seznam_(store)
    , skala_(skala)
    , ListBox1_(new QListWidget(this))
    , ScrollBar1_(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Výběr datumu"));
    ListBox1_->setObjectName(QStringLiteral("ListBox1"));
    ScrollBar1_->setObjectName(QStringLiteral("ScrollBar1"));
    const QFont f = ui::skalovanePismo(12, skala);
    ListBox1_->setFont(f);
    ListBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1_->setUniformItemSizes(true);
    ListBox1_->setItemDelegate(new RadekTabulky(ListBox1_));
    ListBox1_->installEventFilter(this);
    ListBox1_->viewport()->installEventFilter(this);
    setFocusProxy(ListBox1_);
    vyskaRadku_ = QFontMetrics(f).height() + ui::skaluj(2, skala);
    sirkaRadku_ = RadekTabulky::sirka(QFontMetrics(f)) + 4;

    connect(ScrollBar1_, &QScrollBar::valueChanged, this, &TForm4::ScrollBar1Change);
    connect(ListBox1_, &QListWidget::currentRowChanged, this, &TForm4::ListBox1Click);
}

int TForm4::FormCreate()
{
    const int odstraneno = store_.opravNecitelnaData();
    rozvrhni();
    return odstraneno;
}

void TForm4::resizeEvent(QResizeEvent *)
{
    rozvrhni();
}

// The list takes the rows that fit into the window and 10 pixels more; the scroll bar runs
// along its right side.
void TForm4::rozvrhni()
{
    const int okraj = ui::skaluj(4, skala_);
    const int sirkaPosuvniku = ScrollBar1_->sizeHint().width();
    const int vyska = std::max(vyskaRadku_, height() - ui::skaluj(45, skala_));
    const int radku = std::max(1, (vyska - 10) / vyskaRadku_);
    const int sirkaSeznamu = this->sirkaSeznamu();
    ListBox1_->setGeometry(okraj, okraj, sirkaSeznamu, radku * vyskaRadku_ + 10);
    ScrollBar1_->setGeometry(okraj + sirkaSeznamu, okraj, sirkaPosuvniku, radku * vyskaRadku_ + 10);
    if (radku != seznam_.posledniRadek() + 1 || ListBox1_->count() == 0) {
        seznam_.nastavRadky(radku);
        seznam_.ukaz(store_.aktualni);
        napln();
    }
}

// The list is as wide as the layout asks, or wider when its rows need it.
int TForm4::sirkaSeznamu() const
{
    return std::max(ui::skaluj(177, skala_), sirkaRadku_ + 2 * ListBox1_->frameWidth());
}

int TForm4::sirkaOkna() const
{
    const int okraj = ui::skaluj(4, skala_);
    return 2 * okraj + sirkaSeznamu() + ScrollBar1_->sizeHint().width();
}

// Refills the rows from the scroll position; the current record's row is the highlighted one,
// none when the current record is scrolled out of view.
void TForm4::napln()
{
    {
        const QSignalBlocker b1(ScrollBar1_);
        ScrollBar1_->setEnabled(seznam_.posouvani());
        ScrollBar1_->setRange(seznam_.minimum(), std::max(seznam_.minimum(), seznam_.maximum()));
        ScrollBar1_->setValue(seznam_.pozice());
    }
    const QSignalBlocker b2(ListBox1_);
    ListBox1_->clear();
    for (const QString &r : seznam_.radky()) {
        auto *polozka = new QListWidgetItem(r, ListBox1_);
        polozka->setSizeHint(QSize(sirkaRadku_, vyskaRadku_));
    }
    const int radek = seznam_.radekZaznamu(store_.aktualni);
    if (radek >= 0) {
        ListBox1_->setCurrentRow(radek);
    } else {
        ListBox1_->setCurrentRow(-1);
        ListBox1_->clearSelection();
    }
}

void TForm4::ukazAktualni()
{
    seznam_.ukaz(store_.aktualni);
    napln();
}

void TForm4::ScrollBar1Change(int pozice)
{
    seznam_.posun(pozice);
    napln();
}

void TForm4::ListBox1Click(int radek)
{
    if (radek < 0)
        return;
    // The clicked row is highlighted already; the rows stay as they are.
    const int k = seznam_.zaznamRadku(radek);
    store_.vyberZaznam(k);
    Q_EMIT zaznamVybran(k);
}

void TForm4::vyber(int k)
{
    store_.vyberZaznam(k);
    napln();
    Q_EMIT zaznamVybran(k);
}

bool TForm4::eventFilter(QObject *objekt, QEvent *udalost)
{
    // The wheel over the rows turns the scroll bar, as over the bar itself.
    if (objekt == ListBox1_->viewport() && udalost->type() == QEvent::Wheel) {
        if (ScrollBar1_->isEnabled())
            QCoreApplication::sendEvent(ScrollBar1_, udalost);
        return true;
    }
    if (objekt != ListBox1_)
        return QWidget::eventFilter(objekt, udalost);
    if (udalost->type() == QEvent::FocusIn || udalost->type() == QEvent::FocusOut)
        ListBox1_->viewport()->update();
    if (udalost->type() != QEvent::KeyPress && udalost->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(objekt, udalost);
    const auto *e = static_cast<QKeyEvent *>(udalost);
    if (e->key() == Qt::Key_F9) {
        if (udalost->type() == QEvent::KeyPress)
            Q_EMIT magnetosfera();
        return true;
    }
    bool znama = false;
    const Pohyb pohyb = pohybKlavesy(e->key(), znama);
    if (znama && e->modifiers() == Qt::NoModifier) {
        if (udalost->type() == QEvent::KeyPress) {
            const int k = seznam_.pohni(store_.aktualni, pohyb);
            if (k != store_.aktualni)
                vyber(k);
            else
                napln();
        }
        return true;
    }
    if (cilKlaves_ && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) {
        QCoreApplication::sendEvent(cilKlaves_, udalost);
        return true;
    }
    return QWidget::eventFilter(objekt, udalost);
}

} // namespace entry
