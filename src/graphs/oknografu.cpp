/*
 * Builds the common frame of the graph windows and runs their first-show and picture steps. A
 * derived window calls rozvrhni to create the canvas, scroll bar and label, and overrides the two
 * hooks that the event handlers call.
 */
#include "oknografu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QVBoxLayout>

namespace graphs {

void OknoGrafu::rozvrhni(QMenuBar *menu)
{
    app::PlochaPohledu *plocha = vlastniPlocha();
    plocha->tlo = QColor(Qt::white);
    plocha->setAttribute(Qt::WA_OpaquePaintEvent);
    posuv_ = new QScrollBar(Qt::Horizontal, this);
    posuv_->setObjectName(QStringLiteral("posuv"));
    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    rozvrzeni->setSpacing(0);
    rozvrzeni->setMenuBar(menu);
    rozvrzeni->addWidget(plocha, 1);
    rozvrzeni->addWidget(posuv_);
    // Kept out of the layout, so it floats over the canvas; ukazRozmer places it.
    rozmer_ = new QLabel(plocha);
    rozmer_->setObjectName(QStringLiteral("rozmer"));
}

void ukazRozmer(QLabel *rozmer, QSize klient)
{
    rozmer->setText(QStringLiteral("%1 x %2").arg(klient.width()).arg(klient.height()));
    rozmer->adjustSize();
    // In an 800-pixel client a 50-pixel label sits at x = 735, an 80-pixel one at 716. The label's
    // width is right only after adjustSize.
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
        // Set before the hook, so that a show event raised inside it cannot run it again.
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
    predObrazkem();
    ulozObrazek(true);
    if (rozmer_)
        rozmer_->show();
}

} // namespace graphs
