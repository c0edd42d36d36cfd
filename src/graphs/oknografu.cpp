#include "oknografu.h"

#include "obrazkygrafu.h"

#include "entry/tiskarna.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace graphs {

PlatnoOkna::PlatnoOkna(QWidget *rodic, KresbaOkna kresba)
    : QWidget(rodic)
    , kresba_(std::move(kresba))
{
    setObjectName(QStringLiteral("platno"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage PlatnoOkna::obrazek() const
{
    QImage obraz(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    kresba_(p, size());
    return obraz;
}

void PlatnoOkna::paintEvent(QPaintEvent *)
{
    if (!kreslit)
        return;
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    kresba_(p, size());
}

void PlatnoOkna::mousePressEvent(QMouseEvent *)
{
    if (klik)
        klik();
}

RozvrzeniOkna rozvrhniOkno(QWidget *okno, QMenuBar *menu, KresbaOkna kresba)
{
    RozvrzeniOkna r;
    r.platno = new PlatnoOkna(okno, std::move(kresba));
    r.posuv = new QScrollBar(Qt::Horizontal, okno);
    r.posuv->setObjectName(QStringLiteral("posuv"));
    QObject::connect(r.posuv, &QScrollBar::valueChanged, r.platno, qOverload<>(&QWidget::update));
    auto *rozvrzeni = new QVBoxLayout(okno);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    rozvrzeni->setSpacing(0);
    rozvrzeni->setMenuBar(menu);
    rozvrzeni->addWidget(r.platno, 1);
    rozvrzeni->addWidget(r.posuv);
    r.rozmer = new QLabel(r.platno);
    r.rozmer->setObjectName(QStringLiteral("rozmer"));
    return r;
}

void ukazRozmer(QLabel *rozmer, QSize klient)
{
    rozmer->setText(QStringLiteral("%1 x %2").arg(klient.width()).arg(klient.height()));
    rozmer->adjustSize();
    rozmer->move(std::max(0, klient.width() - std::max(65, rozmer->width() + 4)), 0);
}

bool piseSeDoPole()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr;
}

void OknoGrafu::showEvent(QShowEvent *udalost)
{
    app::OknoAnalyzy::showEvent(udalost);
    if (!ukazano_) {
        ukazano_ = true;
        poPrvnimUkazani();
    }
}

void OknoGrafu::keyPressEvent(QKeyEvent *udalost)
{
    if (udalost->key() == Qt::Key_F8 && !piseSeDoPole())
        return;  // acts on release
    app::OknoAnalyzy::keyPressEvent(udalost);
}

void OknoGrafu::keyReleaseEvent(QKeyEvent *udalost)
{
    if (udalost->key() != Qt::Key_F8 || piseSeDoPole()) {
        app::OknoAnalyzy::keyReleaseEvent(udalost);
        return;
    }
    if (rozmer_)
        rozmer_->hide();
    const QImage obraz = obrazekF8();
    app::ulozObrazekOkna(obraz, nazevObrazku(), stav().store.adresar(), true, this);
    if (rozmer_)
        rozmer_->show();
}

std::unique_ptr<QPrinter> zacniTiskGrafu(QPainter &p, QWidget *rodic)
{
    std::unique_ptr<QPrinter> t = entry::tiskarna(entry::VolbaTiskarny::Dialog, rodic);
    if (!t)
        return nullptr;
    t->setResolution(rozliseniTisku);
    if (!entry::zacniTisk(p, *t))
        return nullptr;
    return t;
}

} // namespace graphs
