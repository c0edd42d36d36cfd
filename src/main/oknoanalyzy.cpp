/*
 * Runs a window that shows one view on a drawing surface: painting, commands, closing, printing
 * and saving as a picture. ukazPohled fills a view and hands it to the surface; screen, picture
 * and print then all go through its kresliSPrekryvy, each with a different Platno. Data changes
 * arrive by signal and refill the view before a repaint. Commands run through obsluz, whose
 * counter puts off a close until the outermost handler has returned.
 */
#include "oknoanalyzy.h"

#include "drawing/obrazokna.h"
#include "ui/modalni.h"
#include "ui/tform14.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QToolButton>

namespace app {

PlochaPohledu::PlochaPohledu(QWidget *okno)
    : QWidget(okno)
{
    setObjectName(QStringLiteral("platno"));
}

QColor PlochaPohledu::barvaTla() const
{
    if (tlo)
        return *tlo;
    // Without tlo paintEvent fills nothing, so a picture takes the colour of the enclosing window.
    // The search climbs because other widgets may lie between.
    const QWidget *okno = parentWidget();
    while (okno && !qobject_cast<const OknoAnalyzy *>(okno))
        okno = okno->parentWidget();
    return okno ? okno->palette().color(okno->backgroundRole()) : palette().color(backgroundRole());
}

QImage PlochaPohledu::obrazek(QSize velikost, bool jakoObrazek) const
{
    // An empty size is raised to 1 x 1, since a null image can't be painted on; the view still
    // gets the size asked for.
    QImage obr(velikost.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    obr.fill(barvaTla());
    if (pohled) {
        QPainter p(&obr);
        Platno platno {velikost};
        platno.obrazek = jakoObrazek;
        pohled->kresliSPrekryvy(p, platno);
    }
    return obr;
}

void PlochaPohledu::paintEvent(QPaintEvent *)
{
    if (!kreslit)
        return;
    QPainter p(this);
    // Filled before the shift by posunY, so the background covers the surface at any scroll
    // position.
    if (tlo)
        p.fillRect(rect(), *tlo);
    if (!pohled)
        return;
    p.translate(0, -posunY);
    const Platno platno {size()};
    pohled->kresliSPrekryvy(p, platno);
}

OknoAnalyzy::OknoAnalyzy(StavBehu &stav, QString panel, QWidget *rodic)
    : QWidget(rodic)
    , stav_(stav)
    , panel_(std::move(panel))
    , plocha_(new PlochaPohledu(this))
{
    setFocusPolicy(Qt::StrongFocus);
    connect(&stav_.zmeny, &data::ZmenyZaznamu::zmeneno, this, [this](data::Casti casti) {
        // Without a view every change is passed on; with one, only a change that overlaps the
        // parts the view reads.
        if (!pohled_ || (pohled_->cte() & casti))
            zaznamyZmeneny();
    });
}

OknoAnalyzy::~OknoAnalyzy()
{
    // By now the derived part of the window is gone, so a receiver must not use it as its full
    // type.
    Q_EMIT konci();
}

QToolButton *OknoAnalyzy::tlacitkoPrikazu(Prikaz prikaz) const
{
    return stav_.hlavni && !panel_.isEmpty() ? stav_.hlavni->tlacitko(panel_, prikaz) : nullptr;
}

void OknoAnalyzy::pridejObsluhy(std::initializer_list<std::pair<Prikaz, Obsluha>> obsluhy)
{
    for (const auto &[prikaz, obsluha] : obsluhy)
        obsluhy_.insert_or_assign(prikaz, obsluha);
}

bool OknoAnalyzy::prikaz(Prikaz prikaz)
{
    const auto it = obsluhy_.find(prikaz);
    if (it == obsluhy_.end())
        return false;
    obsluz(Obsluha(it->second));  // a copy: the handler may change the table
    return true;
}

void OknoAnalyzy::obsluz(const Obsluha &obsluha)
{
    // Handlers can nest through prikaz, so this counts depth: a close asked for in an inner
    // handler waits while the count falls from 2 to 0. Closing comes last because it may lead to
    // the window being freed.
    ++beziObsluh_;
    obsluha();
    --beziObsluh_;
    if (beziObsluh_ == 0 && zavritPoObsluze_)
        zavri();
}

void OknoAnalyzy::zavri()
{
    if (beziObsluh_ > 0) {
        zavritPoObsluze_ = true;
        return;
    }
    // Cleared first, so that a close refused now isn't repeated after the next handler.
    zavritPoObsluze_ = false;
    // The MDI frame closes with its window and frees both.
    if (parentWidget())
        parentWidget()->close();
    else
        close();
}

void OknoAnalyzy::deaktivovano()
{
    FormDeactivate();
}

bool OknoAnalyzy::ukazPohled(Pohled *pohled)
{
    // A view that can't be filled is refused and the previous one stays; null takes the view away.
    if (pohled && !pohled->naplnit())
        return false;
    pohled_ = pohled;
    plocha_->pohled = pohled;
    plocha_->update();
    return true;
}

PlochaPohledu *OknoAnalyzy::vlastniPlocha()
{
    // From here on resizeEvent leaves the surface alone, and its position is up to the caller.
    plochaCeleOkno_ = false;
    return plocha_;
}

QSize OknoAnalyzy::velikostObrazku() const
{
    return plocha_->size();
}

void OknoAnalyzy::zaznamyZmeneny()
{
    if (pohled_)
        pohled_->naplnit();
    plocha_->update();
}

QImage OknoAnalyzy::obrazek()
{
    // With no view the window is grabbed with its widgets; with one the picture is drawn anew,
    // independent of scrolling.
    if (!pohled_)
        return grab().toImage();
    return plocha_->obrazek(velikostObrazku(), true);
}

QImage OknoAnalyzy::obrazekPlochy() const
{
    return plocha_->obrazek(plocha_->size(), false);
}

void OknoAnalyzy::tiskni(ui::VolbaTiskarny volba, int rozliseni)
{
    if (!pohled_)
        return;
    const std::unique_ptr<QPrinter> t = ui::tiskarna(volba, this);
    if (!t)
        return;
    // Must precede reading the page size, as width and height are in device pixels. Zero or less
    // keeps the printer's own resolution.
    if (rozliseni > 0)
        t->setResolution(rozliseni);
    QPainter p;
    if (!ui::zacniTisk(p, *t))
        return;
    const QSize strana(t->width(), t->height());
    pohled_->naplnitStrany(strana);
    const int stran = pohled_->pocetStran(strana);
    for (int i = 0; i < stran; ++i) {
        // The first page is open once printing begins, so three pages need two calls of newPage.
        if (i > 0)
            t->newPage();
        const Platno platno {strana, true, i, plocha_->size()};
        pohled_->kresliSPrekryvy(p, platno);
    }
    p.end();
}

void OknoAnalyzy::ulozObrazek(bool sOtazkou)
{
    ulozObrazekOkna(obrazek(), nazevObrazku(), stav_.store.adresar(), sOtazkou, this);
}

void OknoAnalyzy::resizeEvent(QResizeEvent *udalost)
{
    QWidget::resizeEvent(udalost);
    if (plochaCeleOkno_) {
        plocha_->setGeometry(rect());
        // Kept below its sibling widgets, which it would otherwise cover.
        plocha_->lower();
    }
}

void OknoAnalyzy::keyPressEvent(QKeyEvent *udalost)
{
    if (udalost->key() == Qt::Key_F8) {
        ulozObrazek(true);
        return;
    }
    QWidget::keyPressEvent(udalost);
}

void OknoAnalyzy::closeEvent(QCloseEvent *udalost)
{
    // A close from outside (the frame's button, the application) during a handler waits too.
    if (beziObsluh_ > 0) {
        zavritPoObsluze_ = true;
        udalost->ignore();
        return;
    }
    // Reached only when no handler is running, so a postponed close doesn't run FormClose early.
    FormClose();
    udalost->accept();
}

void ulozObrazekOkna(const QImage &klientskaOblast, const QString &nazevObrazku, const QString &adresar,
                     bool sOtazkou, QWidget *rodic)
{
    drawing::Odpoved odpoved = drawing::Odpoved::Ano;
    if (sOtazkou) {
        QMessageBox otazka(QMessageBox::Question, rodic ? rodic->window()->windowTitle() : QString(),
                           QCoreApplication::translate("app::TForm1", drawing::otazkaUlozitOkno.toUtf8().constData()),
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                           rodic);
        ui::ukazModalne(otazka);
        const auto tlacitko = otazka.standardButton(otazka.clickedButton());
        // Anything other than Yes or No, including dismissing the box, counts as cancel.
        odpoved = tlacitko == QMessageBox::Yes  ? drawing::Odpoved::Ano
                  : tlacitko == QMessageBox::No ? drawing::Odpoved::Ne
                                                : drawing::Odpoved::Zrusit;
    }
    ui::ohlasUlozeni(drawing::ulozOkno(odpoved, klientskaOblast, nazevObrazku, adresar), adresar);
}

} // namespace app
