/*
 * Shows the yearly table in a window and sends it to the printer or to a picture file. The
 * controls change the page, scale and scroll held in pohled_ and then ask the canvas to repaint;
 * PohledRocni::kresli reads the same fields for both screen and paper. Its tiskObrazku flag
 * chooses between the two printed forms, so each print method sets it before calling tiskni.
 */
#include "tform10.h"

#include "kreslitabulku.h"
#include "obrazkygrafu.h"
#include "oknografu.h"

#include "ui/tform14.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace graphs {

namespace {

const QString nizkeOkno = QStringLiteral("Okno je nizké - zvětšit jeho výšku+") + u'\n' +
                          QStringLiteral("   Pokud nelze tisk se neprovede ! ");

QToolButton *tlacitko(QWidget *rodic, const char *nazev, const QString &text)
{
    auto *b = new QToolButton(rodic);
    b->setObjectName(QString::fromLatin1(nazev));
    b->setText(text);
    return b;
}

} // namespace

// Takes one of three ways: the screen uses the window's own scale and scroll, a printed table uses
// the page's scale and no scroll, and a printed picture renders the window's view into an image
// first and stretches that onto the page.
void PohledRocni::kresli(QPainter &p, const app::Platno &platno) const
{
    if (!platno.tisk) {
        kresliTabulku(p, strana, k, a);
        return;
    }
    const int c = meritkoTisku(platno.velikost);
    if (!tiskObrazku) {
        kresliTabulku(p, strana, c, 0);
        return;
    }
    // The crop's height follows from its width: a window 905 pixels wide gives w = 900 and a
    // height of 990 + 40 = 1030.
    const int w = platno.okno.width() - 5;
    QImage okno = obrazekTabulky(strana, k, a, platno.okno).copy(0, 0, w, int(std::nearbyint(1.1 * w)) + 40);
    {
        // The braces end this painter before the image is drawn onto the page.
        QPainter q(&okno);
        q.fillRect(0, 0, okno.width(), 40, Qt::white);  // the top 40 rows stay empty
    }
    // The target scales in sixteenths: c = 16 puts the corners at (20, 80) and (850, 930), c = 32
    // at twice those values. The crop is fitted to this rectangle whatever its proportions.
    p.drawImage(QRect(QPoint(20 * c / 16, 80 * c / 16), QPoint(850 * c / 16, 930 * c / 16)), okno);
}

TForm10::TForm10(app::StavBehu &stav, int rok, QWidget *rodic)
    : app::OknoAnalyzy(stav, QString(), rodic)
{
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(tr("Souřadnice středu slunce"));
    // Must come before the first page is computed below, because it creates the year field read
    // there.
    QWidget *lista = vytvorListu(rok);
    app::PlochaPohledu *platno = vlastniPlocha();
    platno->tlo = QColor(Qt::white);
    platno->setAttribute(Qt::WA_OpaquePaintEvent);
    posuv_ = new QScrollBar(Qt::Vertical, this);
    posuv_->setObjectName(QStringLiteral("ScrollBar1"));
    posuv_->setToolTip(QStringLiteral("Posuv nahoru "));
    posuv_->setRange(0, 100);
    connect(posuv_, &QScrollBar::valueChanged, this, [this](int v) {
        // The bar's 0..100 becomes a scroll of 0 to -1000; the negative sign moves the table up.
        pohled_.a = -10 * v;
        plocha()->update();
    });
    auto *dole = new QHBoxLayout;
    dole->setContentsMargins(0, 0, 0, 0);
    dole->addWidget(platno, 1);
    dole->addWidget(posuv_);
    auto *sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    sloupec->addWidget(lista);
    sloupec->addLayout(dole, 1);
    // A starting year outside 1..9999 falls back to the page of 2012. Offset 0 matches the page
    // button that vytvorListu checks.
    pohled_.strana = stranaTabulky(rokTabulky(rok_->text()).value_or(2012), 0);
    // The view is passed by address, so later changes to pohled_ need only a repaint.
    ukazPohled(&pohled_);
}

// The year, the three pages, "zve", "Tisk" and "Uložit obr." over the table.
QWidget *TForm10::vytvorListu(int rok)
{
    auto *lista = new QWidget(this);
    auto *radek = new QHBoxLayout(lista);
    radek->setContentsMargins(2, 2, 2, 2);
    rok_ = new QLineEdit(QString::number(rok), lista);
    rok_->setObjectName(QStringLiteral("Edit1"));
    // Keeps out everything but digits, yet still lets through an empty field, 0 or 12345;
    // rokTabulky rejects those when the year is read.
    rok_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), rok_));
    rok_->setMaximumWidth(s(60));
    radek->addWidget(rok_);
    // A button group is exclusive by default, so checking one page releases the other.
    auto *skupina = new QButtonGroup(this);
    const std::tuple<const char *, QString, int> stranky[] {{"SpeedButton1", QStringLiteral("leden-duben"), 0},
                                                            {"SpeedButton2", QStringLiteral("květen-srpen"), 4},
                                                            {"SpeedButton3", QStringLiteral("září- prosinec"), 8}};
    for (const auto &[nazev, text, offset] : stranky) {
        QToolButton *b = tlacitko(lista, nazev, text);
        b->setCheckable(true);
        b->setChecked(offset == 0);
        skupina->addButton(b);
        // A plain copy for the lambda to keep, as stranky is gone by the time a button is clicked.
        const int o = offset;
        connect(b, &QToolButton::clicked, this, [this, o] { vyberStranu(o); });
        radek->addWidget(b);
    }
    QToolButton *zveB = tlacitko(lista, "SpeedButton4", QStringLiteral("zve"));
    connect(zveB, &QToolButton::clicked, this, &TForm10::zve);
    QToolButton *tiskB = tlacitko(lista, "tisksouradnic", QStringLiteral("Tisk"));
    connect(tiskB, &QToolButton::clicked, this, &TForm10::tisk);
    QToolButton *obrB = tlacitko(lista, "ulozitobr", QStringLiteral("Uložit obr."));
    connect(obrB, &QToolButton::clicked, this, &TForm10::ulozObrazek);
    for (QWidget *w : std::initializer_list<QWidget *> {zveB, tiskB, obrB})
        radek->addWidget(w);
    radek->addStretch(1);
    return lista;
}

int TForm10::rokOtevreni(const data::RecordStore &store)
{
    // Record numbers start at 1. A current number outside the store and a record without a date
    // both lead to this year.
    const auto d = store.aktualni >= 1 && store.aktualni <= store.pocetZaznamu() ? store.datumZaznamu(store.aktualni)
                                                                                 : std::nullopt;
    return d ? d->year() : QDate::currentDate().year();
}

QRect TForm10::umisteni(QSize klient) const
{
    // A client 1000 pixels high gives a window of 940; one of 240 gives the minimum of 200, not
    // 180.
    return QRect(0, 0, 900, std::max(200, klient.height() - 60));
}

QSize TForm10::klient() const { return plocha()->size(); }

QImage TForm10::obrazekKlienta() const { return obrazekPlochy(); }

void TForm10::vyberStranu(int offset)
{
    // The year field is read here, when a page is chosen, and not while it is being typed. An
    // invalid year leaves the old page in the view.
    const auto rok = rokTabulky(rok_->text());
    if (!rok) {
        ui::zprava(QStringLiteral("Rok tabulky musí být celé číslo od 1 do 9999."));
        return;
    }
    pohled_.strana = stranaTabulky(*rok, offset);
    plocha()->update();
}

void TForm10::zve()
{
    const QString odpoved = ui::zadani(QString(), odpovedZve_);
    if (odpoved == odpovedZve_)
        return;  // closed without an answer, or the same answer again
    const auto k = meritkoTabulky(odpoved);
    if (!k) {
        ui::zprava(QStringLiteral("Měřítko musí být celé číslo od 1 do 160 (16 = skutečná velikost)."));
        return;
    }
    // Remembered only once it has proved valid, so a rejected answer is checked and reported again
    // if repeated, and the next prompt still offers the last good one.
    odpovedZve_ = odpoved;
    pohled_.k = *k;
    plocha()->update();
}

void TForm10::tisk()
{
    pohled_.tiskObrazku = false;
    tiskni(ui::VolbaTiskarny::Dialog, rozliseniTisku);
}

void TForm10::ulozObrazek()
{
    // The picture is made from the page, scale and scroll, not from the canvas's pixels, and goes
    // to the store's directory.
    ui::ohlasUlozeni(ulozObrazekTabulky(pohled_.strana, pohled_.k, pohled_.a, stav().store.adresar()), stav().store.adresar());
}

// Key "t": the window's picture on the page, when the window is tall enough for it.
void TForm10::tiskObrazku()
{
    // A height of exactly 990 is still refused.
    if (klient().height() <= 990) {
        ui::zprava(nizkeOkno);
        return;
    }
    // The flag is up only during this call, so the page must be painted before tiskni returns;
    // afterwards the view is back to printing the table.
    pohled_.tiskObrazku = true;
    tiskni(ui::VolbaTiskarny::Dialog, rozliseniTisku);
    pohled_.tiskObrazku = false;
}

void TForm10::keyPressEvent(QKeyEvent *udalost)
{
    if (piseSeDoPole()) {
        app::OknoAnalyzy::keyPressEvent(udalost);
        return;
    }
    // Compares the text typed and not the key code, so a capital T does not print.
    if (udalost->text() == QLatin1String("t")) {
        tiskObrazku();
        return;
    }
    app::OknoAnalyzy::keyPressEvent(udalost);
}

} // namespace graphs
