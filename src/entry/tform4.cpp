#include "tform4.h"

#include "data/recordstore.h"
#include "entry/tform14.h"
#include "entry/vzhled.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

namespace entry {

TForm4::TForm4(data::RecordStore &store, int skala, QWidget *rodic)
    : QWidget(rodic)
    , store_(store)
    , seznam_(store)
    , skala_(skala)
    , ListBox1_(new QListWidget(this))
    , ScrollBar1_(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Výběr datumu"));
    ListBox1_->setObjectName(QStringLiteral("ListBox1"));
    ScrollBar1_->setObjectName(QStringLiteral("ScrollBar1"));
    const QFont f = skalovanePismo(12, skala);
    ListBox1_->setFont(f);
    ListBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1_->setUniformItemSizes(true);
    ListBox1_->installEventFilter(this);
    vyskaRadku_ = QFontMetrics(f).height() + entry::skaluj(2, skala);

    connect(ScrollBar1_, &QScrollBar::valueChanged, this, &TForm4::ScrollBar1Change);
    connect(ListBox1_, &QListWidget::currentRowChanged, this, &TForm4::ListBox1Click);
}

void TForm4::FormCreate()
{
    const int odstraneno = opravNecitelnaData(store_);
    for (int i = 0; i < odstraneno; ++i)
        zprava(zpravaOpravy);
    if (odstraneno > 0) {
        store_.posledni();
        Q_EMIT zaznamyOpraveny();
    }
    rozvrhni();
}

void TForm4::resizeEvent(QResizeEvent *)
{
    rozvrhni();
}

// The list takes the rows that fit into the window and 10 pixels more; the scroll bar runs
// along its right side.
void TForm4::rozvrhni()
{
    const int okraj = entry::skaluj(4, skala_);
    const int sirkaPosuvniku = ScrollBar1_->sizeHint().width();
    const int vyska = std::max(vyskaRadku_, height() - entry::skaluj(45, skala_));
    const int radku = std::max(1, (vyska - 10) / vyskaRadku_);
    const int sirkaSeznamu = entry::skaluj(177, skala_);
    ListBox1_->setGeometry(okraj, okraj, sirkaSeznamu, radku * vyskaRadku_ + 10);
    ScrollBar1_->setGeometry(okraj + sirkaSeznamu, okraj, sirkaPosuvniku, radku * vyskaRadku_ + 10);
    if (radku != seznam_.posledniRadek() + 1 || ListBox1_->count() == 0) {
        seznam_.nastavRadky(radku);
        napln();
    }
}

// Refills the rows from the scroll position and selects the last one.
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
        polozka->setSizeHint(QSize(0, vyskaRadku_));
    }
    ListBox1_->setCurrentRow(ListBox1_->count() - 1);
}

void TForm4::ukazAktualni()
{
    seznam_.ukaz(store_.aktualni);
    napln();
    const QSignalBlocker b(ListBox1_);
    ListBox1_->setCurrentRow(seznam_.radekZaznamu(store_.aktualni));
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
    const int k = seznam_.zaznamRadku(radek);
    store_.vyberZaznam(k);
    Q_EMIT zaznamVybran(k);
}

void TForm4::vyberRadek(int radek)
{
    napln();
    const QSignalBlocker b(ListBox1_);
    ListBox1_->setCurrentRow(radek);
    ListBox1Click(radek);
}

bool TForm4::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == ListBox1_ && udalost->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(udalost)->key();
        if (klavesa == Qt::Key_F9) {
            Q_EMIT magnetosfera();
            return true;
        }
        const int radek = ListBox1_->currentRow();
        std::optional<int> novy;
        if (klavesa == Qt::Key_Down)
            novy = seznam_.dolu(radek);
        else if (klavesa == Qt::Key_Up)
            novy = seznam_.nahoru(radek);
        if (novy) {
            vyberRadek(*novy);
            return true;
        }
    }
    return QWidget::eventFilter(objekt, udalost);
}

} // namespace entry
