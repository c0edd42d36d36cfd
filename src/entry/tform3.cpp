/*
 * Runs the entry dialog for one record, keeping the form's content in f_ beside the widgets. A
 * changed count, the coordinate switch and the confirmation follow one path: the widgets are read
 * into f_, the form rules work on it, and the result is written back with signals blocked. The
 * store's working record fills the form at the start and receives the checked record before it is
 * stored. A snapshot taken once the form is ready tells, on leaving, whether anything was entered.
 */
#include "tform3.h"

#include "ui/modalni.h"
#include "ui/tform14.h"

#include "astro/vypocty.h"
#include "data/pozorovatele.h"
#include "ui/skala.h"
#include "ui/vzhled.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace entry {

namespace {

const QColor cervena(255, 0, 0);
const QColor zFotografie(200, 180, 50);
const QColor barvaHelios(220, 220, 220);
const QColor barvaLb(150, 150, 225);
const QColor sedePismo(200, 200, 200);
const QColor svetlePevne(250, 250, 250);
// The captions are functions, unlike the colours, because a constant would be translated during
// static initialisation, before a translator can be installed.
QString textHeliosNaLb() { return QCoreApplication::translate("entry::TForm3", "Změna souřadnic na l  b"); }
QString textHeliosZpet() { return QCoreApplication::translate("entry::TForm3", "Změna souřadnic na l b"); }
QString textHeliosNaPolarni() { return QCoreApplication::translate("entry::TForm3", "Změna souřadnic na úhel vzdálenost "); }

QLineEdit *pole(const QString &napoveda, int sirka)
{
    auto *e = new QLineEdit;
    e->setToolTip(napoveda);
    e->setFixedWidth(sirka);
    return e;
}

// The table has one column fewer than a form row, because cell 0 is the row number and the
// vertical header shows it. Table column c is therefore form column c + 1: the 16 cells of a group
// row give 15 table columns, and sTyp = 1 sits in table column 0.
QTableWidget *mrizka(int sloupcu, const QString &objekt)
{
    auto *t = new QTableWidget(1, sloupcu - 1);
    t->setObjectName(objekt);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return t;
}

QLabel *popisek(const QString &text)
{
    return new QLabel(text);
}

} // namespace

QString TForm3::titulek(data::Rezim rezim)
{
    switch (rezim) {
    case data::Rezim::Novy: return tr("Nový zákres");
    case data::Rezim::Zvlastni: return tr("Zvlášťní záznam");
    case data::Rezim::Oprava: return tr("Oprava dat");
    }
    return {};
}

TForm3::TForm3(data::RecordStore &store, QStringList &pozorovatele, const NastaveniFormulare &nastaveni,
               QWidget *rodic)
    : QDialog(rodic)
    , store_(store)
    , pozorovatele_(pozorovatele)
    , nastaveni_(nastaveni)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(titulek(nastaveni.rezim));
    // The widgets must exist and be connected before FormCreate(), which fills them and calls the
    // count handlers itself.
    vytvorOvladace();
    FormCreate();
}

Kontext TForm3::kontext() const
{
    // Read from the store on each call, so the rules work with its current radius and method.
    return {store_.polomerR, store_.heliograficke};
}

void TForm3::vytvorOvladace()
{
    QFont pismo = font();
    // 8 points at scale 100, 12 at scale 150.
    pismo.setPointSizeF(8.0 * nastaveni_.skala / 100);
    setFont(pismo);
    vytvorPole();
    vytvorTlacitka();
    vytvorMrizky();

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ukoncit);
    tlacitka->addWidget(Navrat);

    // The fields and boxes were created without a parent; setting this layout on the dialog makes
    // them its children, so they are deleted with it.
    auto *hlavni = new QVBoxLayout(this);
    hlavni->addLayout(rozvrhHlavy());
    hlavni->addLayout(rozvrhPoctu());
    hlavni->addWidget(boxSkupin, 3);
    hlavni->addWidget(boxFakuli, 1);
    hlavni->addLayout(tlacitka);
    resize(sk(781), sk(560));
    // Grid headers keep the style's own small font unless given the form's scaled one.
    for (QTableWidget *t : {StringGrid1, StringGrid2})
        for (QHeaderView *h : {t->horizontalHeader(), t->verticalHeader()})
            h->setFont(font());
    propoj();
}

int TForm3::sk(int n) const
{
    return ui::skaluj(n, nastaveni_.skala);
}

void TForm3::vytvorPole()
{
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setToolTip(tr("Jméno pozorovatele"));
    ComboBox1->setMinimumWidth(sk(120));
    MaskEdit1 = pole(tr("Datum zákresu"), sk(80));
    // In the mask "0" allows a missing digit while "9" requires one, and the blank after the
    // semicolon stands for empty places. An untouched field therefore displays spaces and dots,
    // the same text as prazdneDatum.
    MaskEdit1->setInputMask(QStringLiteral("00.00.9999; "));
    // The check on leaving the field hangs on its focus-out event, which eventFilter() picks up.
    MaskEdit1->installEventFilter(this);
    Edit3 = pole(tr("Zadat čas ve formátu  bez dvojtečky   7:05  =  705"), sk(50));
    Edit4 = pole(tr("Podmínky pozorování"), sk(30));
    Edit5 = pole(tr("Kvalita obrazu"), sk(30));
    Edit6 = pole(QString(), sk(30));
    Edit7 = pole(tr("Počet skupin v centrální oblasti"), sk(30));
    Edit8 = pole(tr("Počet skvrn v centrální oblasti"), sk(30));
    Edit9 = pole(tr("Relativní číslo centrální oblasti"), sk(30));
    Edit10 = pole(tr("Pčet falulových polí "), sk(30));
    Edit11 = pole(tr("Pčet skupin na zákresu"), sk(30));
    Edit12 = pole(tr("Počet fakulových polí pro jejich zakreslování"), sk(30));
    Edit13 = pole(tr("Místo pozorování"), sk(150));
    Edit25 = pole(QString(), sk(80));
    const std::pair<QLineEdit *, const char *> nazvy[] = {
        {Edit3, "Edit3"}, {Edit4, "Edit4"}, {Edit5, "Edit5"}, {Edit6, "Edit6"}, {Edit7, "Edit7"},
        {Edit8, "Edit8"}, {Edit9, "Edit9"}, {Edit10, "Edit10"}, {Edit11, "Edit11"}, {Edit12, "Edit12"},
        {Edit13, "Edit13"}, {Edit25, "Edit25"}, {MaskEdit1, "MaskEdit1"}};
    for (const auto &[e, n] : nazvy)
        e->setObjectName(QString::fromLatin1(n));
}

void TForm3::vytvorTlacitka()
{
    Label16 = new QLabel;
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setToolTip(tr("Počet vložených záznamů na jedno otevření programu"));
    Label17 = new QLabel(tr("Plocha se zadává v miliontinách "));
    Label17->setObjectName(QStringLiteral("Label17"));
    ui::obarvi(Label17, QPalette::WindowText, cervena);
    Label17->hide();
    Helios = new QPushButton(textHeliosNaLb());
    Helios->setObjectName(QStringLiteral("Helios"));
    ukoncit = new QPushButton(tr("Potvrdit  zadávání"));
    ukoncit->setObjectName(QStringLiteral("ukoncit"));
    // Push buttons in a QDialog are auto-default, so Enter in a field would click one of them. It
    // is switched off for all three buttons, otherwise Enter while typing could store the form or
    // leave it.
    ukoncit->setAutoDefault(false);
    Navrat = new QPushButton(tr("Návrat"));
    Navrat->setObjectName(QStringLiteral("Navrat"));
    Navrat->setAutoDefault(false);
    Helios->setAutoDefault(false);
}

// The group and facular grids in their boxes; the coordinate switch and the area note under
// the groups.
void TForm3::vytvorMrizky()
{
    StringGrid1 = mrizka(sloupcuSkupin, QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->setDefaultSectionSize(sk(38));
    StringGrid1->verticalHeader()->setDefaultSectionSize(sk(24));
    StringGrid1->setToolTip(napovedaSkupin(kontext()));
    StringGrid2 = mrizka(sloupcuFakuli, QStringLiteral("StringGrid2"));
    StringGrid2->horizontalHeader()->setDefaultSectionSize(sk(47));
    StringGrid2->verticalHeader()->setDefaultSectionSize(sk(24));
    StringGrid2->setToolTip(tr("Zde se zadávají souřednice  vrcholů\r jednotlivých fakulových polí. \r Na jedno pole max. 6 vrcholů")
                                .replace(u'\r', u'\n'));
    StringGrid1->setToolTip(StringGrid1->toolTip().replace(u'\r', u'\n'));
    StringGrid2->setHorizontalHeaderLabels(zahlaviFakuli());

    boxSkupin = new QGroupBox(tr("Skupiny"));
    auto *skupiny = new QVBoxLayout(boxSkupin);
    skupiny->addWidget(StringGrid1);
    auto *pod = new QHBoxLayout;
    pod->addWidget(Helios);
    pod->addWidget(Label17);
    pod->addStretch();
    skupiny->addLayout(pod);
    boxFakuli = new QGroupBox(tr("Fakule"));
    auto *fakule = new QVBoxLayout(boxFakuli);
    fakule->addWidget(StringGrid2);
}

// Observer, date, time and station over the row of counts.
QGridLayout *TForm3::rozvrhHlavy()
{
    auto *hlava = new QGridLayout;
    hlava->addWidget(popisek(tr("Pozorovatel")), 0, 0);
    hlava->addWidget(ComboBox1, 1, 0);
    hlava->addWidget(popisek(tr("Datum")), 0, 1);
    hlava->addWidget(MaskEdit1, 1, 1);
    hlava->addWidget(popisek(tr("Čas    UT")), 0, 2);
    hlava->addWidget(Edit3, 1, 2);
    hlava->addWidget(popisek(tr("Stanice")), 0, 3);
    hlava->addWidget(Edit13, 1, 3);
    hlava->addWidget(Label16, 1, 4);
    hlava->addWidget(Edit25, 1, 5);
    // The header keeps one layout in every mode: the special-record marker and the record
    // number hold their room while hidden or empty, and the spare width goes to the right.
    Label16->setMinimumWidth(sk(30));
    for (QWidget *w : {static_cast<QWidget *>(Edit25), static_cast<QWidget *>(Label16)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    hlava->setColumnStretch(6, 1);
    return hlava;
}

// The counts of the record, each under its label.
QHBoxLayout *TForm3::rozvrhPoctu()
{
    // The marked texts are only collected for translation here; the lookup happens in tr(text)
    // below. Each label is paired with its field, so the order of this list is the order on the
    // screen.
    const std::pair<const char *, QLineEdit *> cisla[] = {
        {QT_TRANSLATE_NOOP("entry::TForm3", "PP"), Edit4}, {QT_TRANSLATE_NOOP("entry::TForm3", "Obr."), Edit5},
        {"Q", Edit6}, {"qc", Edit7}, {"fc", Edit8}, {"rc", Edit9}, {"F", Edit10},
        {QT_TRANSLATE_NOOP("entry::TForm3", "Počet skupin"), Edit11}};
    auto *radek = new QHBoxLayout;
    for (const auto &[text, e] : cisla) {
        auto *sloupecPole = new QVBoxLayout;
        sloupecPole->addWidget(popisek(tr(text)));
        sloupecPole->addWidget(e);
        radek->addLayout(sloupecPole);
    }
    // Kept in a member because FormCreate() hides it together with its field in the heliographic
    // method.
    labelFakuli = popisek(tr("Počet fakulí pro kreslení"));
    auto *sloupecFakuli = new QVBoxLayout;
    sloupecFakuli->addWidget(labelFakuli);
    sloupecFakuli->addWidget(Edit12);
    radek->addLayout(sloupecFakuli);
    radek->addStretch();
    return radek;
}

void TForm3::propoj()
{
    // textChanged also fires on setText(), which is why naplnOvladace() blocks the two count
    // fields.
    connect(Edit11, &QLineEdit::textChanged, this, &TForm3::Edit11Change);
    connect(Edit12, &QLineEdit::textChanged, this, &TForm3::Edit12Change);
    // This signal follows both mouse and keyboard; the lambda drops its two arguments for the
    // previous cell.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            [this](int r, int c) { StringGrid1Click(r, c); });
    connect(Helios, &QPushButton::clicked, this, &TForm3::HeliosClick);
    connect(ukoncit, &QPushButton::clicked, this, &TForm3::ukoncitClick);
    connect(Navrat, &QPushButton::clicked, this, &TForm3::NavratClick);
}

void TForm3::FormCreate()
{
    using data::Rezim;
    if (store_.pocetZaznamu() == 1)
        store_.aktualni = 1;
    for (const QString &p : pozorovatele_) {
        // The first empty name ends the list, and names after it are not offered.
        if (p.isEmpty())
            break;
        ComboBox1->addItem(p);
    }
    // The ordinal of the record being entered: after two new ones in this run it is 3.
    const QString cisloVBehu = QString::number(store_.novychVBehu() + 1);
    if (nastaveni_.rezim != Rezim::Oprava) {
        Label16->setText(cisloVBehu);
        store_.pripravNovy();
    }
    // The order decides the background: a special record is red even when taken from a photograph,
    // while a photograph takes precedence over the correction of a special record. The marker has
    // to be in the working record before the form is filled from it below.
    if (nastaveni_.rezim == Rezim::Zvlastni) {
        ui::obarvi(this, QPalette::Window, cervena);
        store_.pracovni.zvlastni.setBytes(data::znackaZvlastni());
    } else if (nastaveni_.zFotografie) {
        ui::obarvi(this, QPalette::Window, zFotografie);
    } else if (nastaveni_.rezim == Rezim::Oprava && data::jeZvlastni(store_.pracovni)) {
        ui::obarvi(this, QPalette::Window, cervena);
    }

    f_ = naplnFormular(store_.pracovni, kontext());
    // The marker text survives only for a new special record or the correction of one. Elsewhere
    // it is emptied, and Edit25 then stays hidden.
    if (nastaveni_.rezim != Rezim::Zvlastni && !(nastaveni_.rezim == Rezim::Oprava && data::jeZvlastni(store_.pracovni)))
        f_.zvlastni.clear();
    naplnOvladace();
    // Must follow naplnOvladace(), which sets the name from the record; a new record starts with
    // the first observer of the list instead.
    if (nastaveni_.rezim != Rezim::Oprava && !pozorovatele_.isEmpty())
        ComboBox1->setCurrentText(pozorovatele_.first());
    store_.vyberZaznam(store_.aktualni);
    Edit25->setVisible(!f_.zvlastni.isEmpty());

    if (kontext().heliograficke) {
        boxFakuli->hide();
        Edit12->hide();
        labelFakuli->hide();
        // The nine columns shown whole beside the row numbers.
        int sirka = 2 * StringGrid1->frameWidth() + StringGrid1->verticalHeader()->sizeHint().width() +
                    StringGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        for (int c = 0; c < StringGrid1->columnCount(); ++c)
            sirka += StringGrid1->isColumnHidden(c) ? 0 : StringGrid1->columnWidth(c);
        // The sum uses the column widths and hidden columns that naplnOvladace() has just set
        // through nastavZahlaviSkupin(), so it cannot be moved above that call.
        StringGrid1->setFixedWidth(std::max(sk(410), sirka));
        resize(width(), sk(365));
    }
    if (nastaveni_.zFotografie) {
        boxSkupin->hide();
        boxFakuli->hide();
    }
    ui::obarvi(Helios, QPalette::Button, barvaHelios);
    // The fields were filled with signals blocked, so the handlers are called by hand to set the
    // grids' rows, look and enabled state and the visibility of the switch.
    Edit11Change();
    Edit12Change();
    // Taken last, after the count handlers may have changed the form, so that a form nobody
    // touched compares equal in reject().
    vychozi_ = obsahOvladacu();
}

// One table serves both directions, naplnOvladace() and obsahOvladacu(), so a field added here is
// shown and read back alike. The observer and the date are handled apart because they need other
// accessors than text() and setText().
std::vector<std::pair<QLineEdit *, QString Formular::*>> TForm3::poleFormulare() const
{
    return {{Edit3, &Formular::cas}, {Edit4, &Formular::pp}, {Edit5, &Formular::obr}, {Edit6, &Formular::q},
            {Edit7, &Formular::gc}, {Edit8, &Formular::fc}, {Edit9, &Formular::rc}, {Edit10, &Formular::fpole},
            {Edit11, &Formular::pocskupin}, {Edit12, &Formular::pocfakuli}, {Edit13, &Formular::stanice},
            {Edit25, &Formular::zvlastni}};
}

void TForm3::naplnMrizku(QTableWidget *m, const QList<QStringList> &radky, int pocet)
{
    // Rebuilding the rows can move the current cell, and that would run StringGrid1Click() on a
    // half-filled grid.
    const QSignalBlocker blok(m);
    // One row remains even for a count of 0. radky must therefore hold at least one row, and as
    // many as are shown, each with one cell more than the table has columns.
    m->setRowCount(std::max(pocet, 1));
    for (int r = 0; r < m->rowCount(); ++r) {
        m->setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
        for (int c = 1; c <= m->columnCount(); ++c)
            m->setItem(r, c - 1, new QTableWidgetItem(radky[r][c]));
    }
}

void TForm3::naplnOvladace()
{
    // Without the blockers setText() would call the count handlers, which end in this method
    // again.
    const QSignalBlocker b11(Edit11);
    const QSignalBlocker b12(Edit12);
    ComboBox1->setCurrentText(f_.pozorovatel);
    MaskEdit1->setText(f_.datum);
    for (const auto &[e, clen] : poleFormulare())
        e->setText(f_.*clen);
    bool ok = false;
    // toInt() gives 0 for text that is no number, which leaves one row; a count above maxSlotu is
    // cut to it, the most rows shown.
    naplnMrizku(StringGrid1, f_.skupiny, std::clamp(f_.pocskupin.toInt(&ok), 0, data::maxSlotu));
    naplnMrizku(StringGrid2, f_.fakule, std::clamp(f_.pocfakuli.toInt(&ok), 0, data::maxSlotu));
    nastavZahlaviSkupin();
}

void TForm3::prevezmiOvladace()
{
    f_ = obsahOvladacu();
}

Formular TForm3::obsahOvladacu() const
{
    // Starting from f_ keeps what the widgets do not show: the l/b flag and the rows below the
    // last one displayed.
    Formular f = f_;
    f.pozorovatel = ComboBox1->currentText();
    // displayText() keeps the blanks of unfilled places, so day, month and year stay at their
    // positions; text() would leave the blanks out.
    f.datum = MaskEdit1->displayText();
    for (const auto &[e, clen] : poleFormulare())
        f.*clen = e->text();
    // The cell index moves back by one, table column c - 1 into form cell c. A cell without an
    // item leaves the copied value as it was.
    const auto prevezmi = [](const QTableWidget *m, QList<QStringList> &radky) {
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 1; c <= m->columnCount(); ++c)
                if (const QTableWidgetItem *i = m->item(r, c - 1))
                    radky[r][c] = i->text();
    };
    prevezmi(StringGrid1, f.skupiny);
    prevezmi(StringGrid2, f.fakule);
    return f;
}

void TForm3::nastavZahlaviSkupin()
{
    StringGrid1->setHorizontalHeaderLabels(zahlaviSkupin(kontext(), f_.lb));
    // The heliographic method and the l/b display show the first nine columns only.
    const bool kratka = kontext().heliograficke || f_.lb;
    // sUhel1 is 10, so table columns 9 to 14 are hidden and form columns 1 to 9 remain.
    for (int c = sUhel1; c < sloupcuSkupin; ++c)
        StringGrid1->setColumnHidden(c - 1, kratka);
    // Each column as wide as its header or a five-digit value (NOAA numbers, angles to tenths)
    // in the grid's fonts, so that neither is cut in either language.
    const QFontMetrics hlavicka = StringGrid1->horizontalHeader()->fontMetrics();
    const int hodnota = StringGrid1->fontMetrics().horizontalAdvance(QStringLiteral("00000"));
    for (int c = 0; c < StringGrid1->columnCount(); ++c) {
        // sk(10) is padding and sk(38) the least width. If they give 10 and 38, a text 20 wide
        // gets 38 and one 45 wide gets 55.
        const int text = std::max(hlavicka.horizontalAdvance(StringGrid1->horizontalHeaderItem(c)->text()), hodnota);
        StringGrid1->setColumnWidth(c, std::max(sk(38), text + sk(10)));
    }
}

void TForm3::nastavVzhledMrizky(QTableWidget *m, bool aktivni)
{
    m->setEnabled(aktivni);
    QPalette p = m->palette();
    // Setting a role without a colour group changes all groups, so the grey also shows in the
    // disabled grid. The normal colour comes from the dialog's palette, not the grid's, whose own
    // may still be grey from before.
    p.setColor(QPalette::Text, aktivni ? palette().color(QPalette::Text) : sedePismo);
    m->setPalette(p);
    const QColor pevne = aktivni ? palette().color(QPalette::Button) : svetlePevne;
    for (QHeaderView *h : {m->horizontalHeader(), m->verticalHeader()})
        ui::obarvi(h, QPalette::Button, pevne);
}

// A typed count: the grid's rows and look follow it; above 40 the message, after the grid
// shows the new rows. Returns the count, nothing when the text is not a number.
std::optional<int> TForm3::zmenaPoctu(QLineEdit *pocet, QTableWidget *m,
                                      const std::function<std::optional<QString>()> &nastav)
{
    // The widgets are read first because naplnOvladace() below rewrites all of them from f_; cell
    // texts typed since the last reading would be lost otherwise.
    prevezmiOvladace();
    bool ok = false;
    const int n = pocet->text().trimmed().toInt(&ok);
    // An emptied field, as happens while a count is being retyped, only disables the grid. Its
    // rows and texts stay until a number is readable again.
    if (!ok) {
        m->setEnabled(false);
        return std::nullopt;
    }
    const std::optional<QString> zprava = nastav();
    nastavVzhledMrizky(m, n > 0);
    naplnOvladace();
    if (zprava)
        ui::zprava(*zprava);
    // This is the number as typed: for 50 it is 50, although the field now reads 40. The callers
    // only compare it with 0.
    return n;
}

void TForm3::Edit11Change()
{
    const auto n = zmenaPoctu(Edit11, StringGrid1, [this] {
        return nastavPocetSkupin(f_, nastaveni_.rezim == data::Rezim::Zvlastni);
    });
    // With no readable count the switch button stays as it was.
    if (!n)
        return;
    // Switching needs at least one group and angle/distance input, so the button is hidden in the
    // heliographic method, and also for a photograph, where the group box itself is hidden.
    Helios->setVisible(*n > 0 && !kontext().heliograficke && !nastaveni_.zFotografie);
    Helios->setEnabled(*n > 0);
}

void TForm3::Edit12Change()
{
    zmenaPoctu(Edit12, StringGrid2, [this] { return nastavPocetFakuli(f_); });
}

void TForm3::StringGrid1Click(int radek, int sloupec)
{
    // Qt reports -1 when there is no current cell.
    if (radek < 0 || sloupec < 0)
        return;
    // sloupec is a table column, so the area, form column 6, arrives here as 5.
    Label17->setVisible(f_.lb && sloupec + 1 == sPlocha);
    // Nothing is checked while the cursor is in the type column, so a type still being typed is
    // not judged. The check comes on a move to another column and concerns the row moved to.
    if (sloupec + 1 < sPocet)
        return;
    QTableWidgetItem *typ = StringGrid1->item(radek, sTyp - 1);
    // An empty type and the "***" of special records are no McIntosh types and pass without a
    // message.
    if (!typ || typ->text().isEmpty() || typ->text() == QLatin1String("***"))
        return;
    // A recognised type is replaced by its canonical spelling; an unknown one stays in the cell
    // for the user to correct.
    if (const auto spravny = opravTyp(typ->text()))
        typ->setText(*spravny);
    else
        ui::zprava(tr("Špatně zadaný typ skupiny!"));
}

bool TForm3::MaskEdit1Exit()
{
    const auto datum = data::ctiDatum(data::cp1250::encode(MaskEdit1->displayText()));
    if (!datum) {
        ui::zprava(tr("Bylo špatně zadáno datum\rzáznam nebude zapsán"));
        MaskEdit1->setFocus();
        return false;
    }
    // A repeated date only warns, once for each record that has it, and the result is still true.
    // A correction skips the search because the record being corrected would match its own date.
    if (nastaveni_.rezim != data::Rezim::Oprava && !store_.jenZastupny())
        for (int k = 1; k <= store_.pocetZaznamu(); ++k)
            if (store_.datumZaznamu(k) == datum)
                ui::zprava(tr("Záznam již exisistuje !!! "));
    return true;
}

bool TForm3::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == MaskEdit1 && udalost->type() == QEvent::FocusOut && !zavira_) {
        // The pointer over Navrat means the field is being left by a click on that button, so no
        // valid date is demanded from someone who is leaving. The event itself goes on to the
        // field in every case.
        const auto duvod = static_cast<QFocusEvent *>(udalost)->reason();
        // Focus lost to another window (a message, the desktop) is not leaving the field.
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason && !Navrat->underMouse())
            MaskEdit1Exit();
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TForm3::HeliosClick()
{
    prevezmiOvladace();
    // On an error f_ is unchanged, so returning here leaves the caption, the colours and the grid
    // consistent with it.
    if (const auto chyba = prepniSouradnice(f_, kontext())) {
        ui::zprava(chyba->zprava);
        return;
    }
    // The caption names what the next click does, not the present state: while l/b is shown it
    // offers angle and distance.
    Helios->setText(f_.lb ? textHeliosNaPolarni() : textHeliosZpet());
    ui::obarvi(Helios, QPalette::Button, f_.lb ? barvaLb : barvaHelios);
    ui::obarvi(boxSkupin, QPalette::Window, f_.lb ? barvaLb : palette().color(QPalette::Window));
    // The facular grid is available only in the angle/distance display.
    boxFakuli->setVisible(!f_.lb);
    if (!f_.lb)
        Label17->hide();
    naplnOvladace();
}

void TForm3::ukoncitClick()
{
    prevezmiOvladace();
    Label16->setText(QString::number(store_.novychVBehu() + 1));
    // potvrd() may change f_, so the widgets are rewritten afterwards even when the record is
    // refused.
    const Potvrzeni p = potvrd(f_, nastaveni_.rezim, store_, store_.pracovni, kontext());
    naplnOvladace();
    if (p.zaznam) {
        data::pridejPozorovatele(pozorovatele_, p.zaznam->pozorovatel.text());
        // clear() also empties the typed name, so it has to be set again after the list is
        // refilled.
        ComboBox1->clear();
        ComboBox1->addItems(pozorovatele_);
        ComboBox1->setCurrentText(p.zaznam->pozorovatel.text());
        // The working record is replaced only once the checks have produced a record; a refused
        // form leaves it untouched.
        store_.pracovni = *p.zaznam;
        const data::Ulozeni u = store_.ulozZadany(nastaveni_.rezim, astro::vypoctyZaznamu());
        for (const QString &z : p.zpravy + u.zpravy)
            ui::zprava(z);
        // The signal goes out while the dialog is still open. When the store did not insert the
        // record, the dialog stays open with the entry in it.
        if (u.vlozeno) {
            Q_EMIT ulozeno();
            accept();
        }
        return;
    }
    for (const QString &z : p.zpravy)
        ui::zprava(z);
    if (p.fokusDatum)
        MaskEdit1->setFocus();
    // A row of -1, the default, means there is no cell to go to. Rows and columns count from 1
    // here, so row 3 with sPocet = 2 becomes table cell (2, 1).
    if (p.bunka.radek > 0) {
        QTableWidget *m = p.bunka.fakule ? StringGrid2 : StringGrid1;
        // Moving to the cell would otherwise run StringGrid1Click(), which could add its own
        // message about the type to those just shown.
        const QSignalBlocker blok(m);
        m->setCurrentCell(p.bunka.radek - 1, p.bunka.sloupec - 1);
        m->setFocus();
    }
}

void TForm3::NavratClick()
{
    reject();
}

void TForm3::reject()
{
    // Escape, the Navrat button and closing the window all arrive here, so the question about
    // unsaved entry is asked on each of these ways out.
    if (obsahOvladacu() != vychozi_) {
        QMessageBox otazka(QMessageBox::Question, windowTitle(),
                           tr("Formulář obsahuje zadání, které ještě není uloženo.\n"
                                          "Uložit záznam, zahodit zadání, nebo se vrátit k zadávání?"),
                           QMessageBox::NoButton, this);
        otazka.setObjectName(QStringLiteral("otazkaNavratu"));
        QPushButton *ulozit = otazka.addButton(tr("Uložit"), QMessageBox::AcceptRole);
        QPushButton *zahodit = otazka.addButton(tr("Zahodit"), QMessageBox::DestructiveRole);
        QPushButton *zpet = otazka.addButton(tr("Zpět k zadávání"), QMessageBox::RejectRole);
        ulozit->setObjectName(QStringLiteral("Ulozit"));
        zahodit->setObjectName(QStringLiteral("Zahodit"));
        zpet->setObjectName(QStringLiteral("Zpet"));
        // Enter and Escape both choose the return to the form, so neither key can discard the
        // entry by accident.
        otazka.setDefaultButton(zpet);
        otazka.setEscapeButton(zpet);
        ui::ukazModalne(otazka);
        if (otazka.clickedButton() == ulozit) {
            ukoncitClick();  // stores and closes, or shows what keeps the record from being stored
            return;
        }
        // Only an explicit "Zahodit" goes on to close the dialog.
        if (otazka.clickedButton() != zahodit)
            return;
    }
    // Must be set before closing: the date field may lose focus as the dialog goes away, and
    // eventFilter() would then complain about the date of an abandoned form.
    zavira_ = true;
    QDialog::reject();
}

void TForm3::keyPressEvent(QKeyEvent *udalost)
{
    if (udalost->key() == Qt::Key_Escape) {
        NavratClick();
        return;
    }
    QDialog::keyPressEvent(udalost);
}

} // namespace entry
