/*
 * Loads a picture, shows it zoomed and scrolled, and ties its pixels to angles and distances on
 * the disk. Window points pass through naObraz before use, so the centre, the outlines and the
 * calibration are kept in picture pixels and survive zooming. Calibration runs in a fixed order:
 * centre first, then north point or axis, with krok_ telling what the next click means. Until it
 * is valid, the mouse handlers pass no clicks to the outlines or groups; opening another picture
 * starts it all over.
 */
#include "tform11.h"

#include "tform11casti.h"

#include "obrazmereni.h"
#include "tform13.h"

#include "astro/efemeridy.h"
#include "drawing/jpeg.h"
#include "ui/modalni.h"
#include "ui/tform14.h"
#include "ui/vzhled.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

// The picture of the measurement window: opening, zoom, orientation and brightness, the calibration
// by centre and north point or the Sun's axis, the mouse over the picture and the magnifier.
namespace measure {

namespace {

constexpr const char *zpravaUzKalibrovano =
    QT_TRANSLATE_NOOP("measure::TForm11", " Není nutné zadávání středu a sevsru . Hodnoty jsou již zadány.");
constexpr const char *zpravaBlizkoStredu =
    QT_TRANSLATE_NOOP("measure::TForm11", "Bod je příliš blízko středu: klikněte na okraj disku.");
constexpr const char *zpravaOsa =
    QT_TRANSLATE_NOOP("measure::TForm11", "Musí být zadám daný záznam s datumen a časem do ktrého se data zapíšou !   ");
constexpr const char *zpravaOrientace =
    QT_TRANSLATE_NOOP("measure::TForm11", "Orientaci zákresu lze změnit jen před určením středu a severu (otevřete obrázek znovu).");
const QString filtrObrazku = QStringLiteral("All (*.jpg *.jpeg);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)");

QString textBodu(QPointF b)
{
    return QStringLiteral("x=%1   y=%2").arg(qRound(b.x())).arg(qRound(b.y()));
}

} // namespace

// Adds the scroll offset, then divides by the zoom factor. With zvetseni_ 5 and the horizontal bar
// at 100, window x 200 gives (200 + 100) / 1.5 = 200. naOkno is the exact inverse, so the two must
// change together.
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
    // A null point, both coordinates 0, stands for a centre not yet given. The cross is sized in
    // window pixels, so zoom does not change it.
    if (!stredBod_.isNull()) {
        p.setPen(QPen(Qt::red, 1));
        const QPointF c = bod(stredBod_);
        p.drawLine(c - QPointF(6, 0), c + QPointF(6, 0));
        p.drawLine(c - QPointF(0, 6), c + QPointF(0, 6));
    }
    // checkedId() is -1 when no line button is checked, hence the floor of 1 for the width.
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
    QFileDialog dialog(this, tr("Otevřít obrázek zákresu"), adresarObrazku_, filtrObrazku);
    dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Cancelling keeps the picture, the calibration and the outlines as they are.
    if (ui::ukazModalne(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    otevriSoubor(dialog.selectedFiles().first());
}

// Reading and preparing work on locals, so a failed read or a null adjusted picture returns with
// the window's state untouched.
void TForm11::otevriSoubor(const QString &cesta)
{
    Pripraveny p;
    QImage upraveny;
    {
        const ui::Cekani cekani;
        const drawing::jpeg::Nacteny n = drawing::jpeg::nacti(cesta);
        if (n.obrazek.isNull()) {
            ui::zprava(n.zprava);
            return;
        }
        p = pripravObrazek(n.obrazek, plocha_->width());
        const JasKontrast jk = vychoziJasKontrast(p.sirkaPoZmenseni);
        upraveny = upravObrazek(p.obrazek, jaskon(jk.jas, jk.kont));
        if (upraveny.isNull()) {
            ui::zprava(tr("Obrázek %1 se nepodařilo připravit (nedostatek paměti).").arg(cesta));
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
    odstranit_ = {};
    otevrenyObrys_ = 0;
    tabxy_->clearContents();
    for (QLabel *l : {kalF_.stredL, kalF_.severL, kalS_.stredL, kalS_.severL})
        l->setText(nevyplneno);
    SpinEdit1_->setValue(1);
    SpinEdit2_->setValue(0);
    // Must come before nastavPosuvniky, which derives the scroll ranges from it.
    zvetseni_ = 0;
    const JasKontrast jk = vychoziJasKontrast(p.sirkaPoZmenseni);
    {
        // The adjusted picture was already made with these values, so the sliders move without
        // signalling a change.
        const QSignalBlocker b1(jas_), b2(kont_);
        jas_->setValue(jk.jas);
        kont_->setValue(jk.kont);
    }
    upraveny_ = upraveny;
    nastavPosuvniky(true);
    for (QWidget *w : std::initializer_list<QWidget *> {vet_, men_, jas_, kont_, novyzakres_, zobraz_, Button2_})
        w->setEnabled(true);
    // A running mode outlives the new picture, so the button of the other mode stays disabled.
    param_->setEnabled(rezim_ != Rezim::Skupiny);
    paramskvr_->setEnabled(rezim_ != Rezim::Fakule);
    nastavKalibracniTlacitka();
    plocha_->update();
}

// Starts from puvodni_ each time, so successive slider moves do not pile up. A null result keeps
// the last adjusted picture.
void TForm11::prestavObrazek()
{
    if (puvodni_.isNull())
        return;
    QImage u = upravObrazek(puvodni_, jaskon(jas_->value(), kont_->value()));
    if (!u.isNull())
        upraveny_ = u;
    plocha_->update();
}

// Each range is the part of the scaled picture that does not fit: 1000 pixels at factor 1.5 in an
// area 800 wide give 0 to 700, and naStred then puts the horizontal bar at 350. A picture that
// fits gets the range 0.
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
    // Steps 0 to 10 mean factors 1.0 to 2.0. Zooming out stops before the picture gets narrower
    // than 500: one 450 wide stays at step 2 (540), as step 1 would give 495.
    const int z = std::clamp(zvetseni_ + krok, 0, 10);
    if (krok < 0 && puvodni_.width() * (1 + z / 10.0) < 500)
        return;
    // The point in the middle of the view stays there.
    const QPointF stred = naObraz(QPointF(plocha_->width() / 2.0, plocha_->height() / 2.0));
    // The middle point had to be read with the old factor. The ranges follow before the values,
    // because a scroll bar clamps a value to its current range.
    zvetseni_ = z;
    nastavPosuvniky(false);
    const double f = 1 + z / 10.0;
    hory_->setValue(int(stred.x() * f - plocha_->width() / 2.0));
    very_->setValue(int(stred.y() * f - plocha_->height() / 2.0));
    plocha_->update();
}

// Flips exactly one axis. Once a centre is set this is refused, since the stored points would no
// longer match the flipped pixels; outlines need a valid calibration, so the same check covers
// them.
void TForm11::orientace(bool horizontalne)
{
    if (puvodni_.isNull())
        return;
    if (kalibrace_.platna() || !stredBod_.isNull()) {
        ui::zprava(tr(zpravaOrientace));
        return;
    }
    puvodni_ = puvodni_.mirrored(horizontalne, !horizontalne);
    prestavObrazek();
}

// Call this after any change of krok_, stredBod_ or kalibrace_. North and axis open up only once a
// centre exists, and a valid calibration locks all three buttons until another picture is opened.
void TForm11::nastavKalibracniTlacitka()
{
    const bool obrazek = !puvodni_.isNull();
    for (const Kalibrovani &k : {kalF_, kalS_}) {
        k.stred->setEnabled(obrazek && !kalibrace_.platna());
        k.sever->setEnabled(obrazek && !kalibrace_.platna() && !stredBod_.isNull());
        k.osa->setEnabled(obrazek && !kalibrace_.platna() && !stredBod_.isNull());
        k.stred->setText(krok_ == Krok::Stred ? (&k == &kalF_ ? tr("Vyber polohu středu") : tr("Označ střed"))
                                              : tr("Střed"));
        k.sever->setText(krok_ == Krok::Sever ? (&k == &kalF_ ? tr("Severní okraj") : tr("Označ sever"))
                                              : tr("Sever"));
    }
    SpinEdit1_->setEnabled(kalibrace_.platna());
    GroupBox1_->setEnabled(kalibrace_.platna());
}

void TForm11::stredClick()
{
    if (kalibrace_.platna()) {
        ui::zprava(tr(zpravaUzKalibrovano));
        return;
    }
    krok_ = Krok::Stred;
    polomerLupy_ = 20;
    {
        // The magnifier is wanted here with its button up, so the button is released without
        // signalling a switch-off.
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
        ui::zprava(tr(zpravaOsa));
    krok_ = osa ? Krok::Osa : Krok::Sever;
    nastavKalibracniTlacitka();
}

// The first step stores the centre and leaves the direction to a second click. For the north point
// P stays 0; for the axis it comes from the working record's date. An unreadable date or a point
// too near the centre returns with krok_ unchanged, so the observer can simply click again.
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
            ui::zprava(tr("Datum záznamu „%1“ nelze přečíst: osu Slunce nelze určit.")
                              .arg(stav().store.pracovni.datum.text()));
            return;
        }
        P = e->P;
    }
    const auto k = kalibruj(stredBod_, bod, P);
    if (!k) {
        ui::zprava(tr(zpravaBlizkoStredu));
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
    // ukazSkupinu keeps the grid hidden without a calibration, so a group already chosen has to be
    // shown again now.
    if (rezim_ == Rezim::Skupiny && SpinEdit2_->value() > 0)
        ukazSkupinu();
}

void TForm11::ImageMouseDown(QMouseEvent *u)
{
    setFocus();
    if (puvodni_.isNull())
        return;
    const QPointF bod = naObraz(u->position());
    // A pending calibration step takes the click whatever the button or mode.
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

// The release after a calibrating click adds no vertex, because an outline cannot be open before
// the calibration is valid.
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
    // Outside the calibration check, as the magnifier is needed while placing the calibration
    // points.
    if (lupaAktivni_)
        ukazLupu(bod);
}

void TForm11::ukazLupu(QPointF bod)
{
    if (!lupa_)
        return;
    // Dividing by the zoom keeps the enlargement relative to the screen constant: radius 20 covers
    // 40 window pixels, drawn 400 wide, so ten times at any zoom. Parts beyond the picture's edge
    // stay white.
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
    // Twice the calibration radius: a wider view at half the enlargement.
    polomerLupy_ = 40;
}

} // namespace measure
