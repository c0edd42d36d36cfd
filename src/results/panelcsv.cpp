/*
 * Asks for the station's data and a month, then writes the CSV files of the report.
 * ulozOficialniCsv leads the way: it loads the station fields, shows PanelCsv modally and, once
 * that is accepted, reads stanice, mesic and rozsah back from it. The panel itself checks only the
 * characters of the texts; the station number, the month and an empty period are checked after it
 * closes, before the first file is written.
 */
#include "panelcsv.h"

#include "kontrolaznaku.h"
#include "ulozeni.h"

#include "ui/modalni.h"
#include "ui/skala.h"
#include "ui/tform14.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace results {

PanelCsv::PanelCsv(const StaniceCsv &st, const QString &mesic, int skala, Parametry parametry, QWidget *rodic)
    : QDialog(rodic), parametry_(std::move(parametry)), puvodni_(st)
{
    setObjectName(QStringLiteral("Panel12"));
    setWindowTitle(QStringLiteral("CSV"));
    auto *l = new QGridLayout(this);
    l->setSpacing(ui::skaluj(4, skala));
    // Makes one labelled row and returns its edit box for the member that reads it later; the
    // dialog as parent owns both widgets.
    const auto pole = [&](int r, const char *nazev, const QString &popis, const QString &text) {
        auto *e = new QLineEdit(text, this);
        e->setObjectName(QString::fromLatin1(nazev));
        auto *t = new QLabel(popis, this);
        t->setBuddy(e);
        l->addWidget(t, r, 0);
        l->addWidget(e, r, 1, 1, 3);
        return e;
    };
    Edit6_ = pole(0, "Edit6", tr("Observatoř"), st.nazev);
    Edit7_ = pole(1, "Edit7", tr("Číslo  SL"), st.cislo);
    Edit8_ = pole(2, "Edit8", tr("Adresa"), st.adresa);
    Edit9_ = pole(3, "Edit9", tr("tel.    email"), st.telefon);
    Edit10_ = pole(4, "Edit10", tr("Přistroj"), st.pristroj);
    ComboBox1_ = new QComboBox(this);
    ComboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    // Editable, so that a stored method other than the two offered is still shown and another can
    // be typed.
    ComboBox1_->setEditable(true);
    ComboBox1_->addItems({QStringLiteral("Projekce "), QStringLiteral("Vizuálně")});
    ComboBox1_->setCurrentText(st.metoda);
    l->addWidget(new QLabel(tr("Metoda"), this), 5, 0);
    l->addWidget(ComboBox1_, 5, 1, 1, 3);
    Edit12_ = pole(6, "Edit12", tr("Zadat měsíc ,rok (1,2000)"), mesic);
    const auto tlacitko = [&](int s, const char *nazev, const QString &popis, const QString &napoveda, RozsahCsv r) {
        auto *b = new QPushButton(popis, this);
        b->setObjectName(QString::fromLatin1(nazev));
        b->setToolTip(napoveda);
        // Buttons in a dialog are auto-default unless told otherwise, and Enter in an edit box
        // would then press one of them.
        b->setAutoDefault(false);
        l->addWidget(b, 7, s);
        // r is captured by value because the handler runs long after this call. A refused text
        // leaves the panel open with the focus in its field; rozsah_ is set before accept, as the
        // caller reads it once the panel has closed. The month is not in the list:
        // ulozOficialniCsv parses it later.
        connect(b, &QPushButton::clicked, this, [this, r] {
            if (!znakyUlozitelne({{Edit6_, Edit6_->text(), tr("Observatoř")},
                                  {Edit7_, Edit7_->text(), tr("Číslo SL")},
                                  {Edit8_, Edit8_->text(), tr("Adresa")},
                                  {Edit9_, Edit9_->text(), tr("tel. email")},
                                  {Edit10_, Edit10_->text(), tr("Přistroj")},
                                  {ComboBox1_, ComboBox1_->currentText(), tr("Metoda")}}))
                return;
            rozsah_ = r;
            accept();
        });
    };
    tlacitko(0, "Button7", tr("Zadaný měsíc"), tr("Uloží se zadaný měsíc"), RozsahCsv::Mesic);
    tlacitko(1, "Button8", tr("Do konce"), tr("Uloží se všechy měsíce od zadaného do  předposledního"),
             RozsahCsv::DoKonce);
    tlacitko(2, "Button9", tr("Celý  rok "), tr("Uloží se zadaný rok "), RozsahCsv::Rok);
    auto *b = new QPushButton(tr("Parametry"), this);
    b->setObjectName(QStringLiteral("Button10"));
    b->setAutoDefault(false);
    l->addWidget(b, 7, 3);
    // With true only the telescope values are taken over, so the text in Edit10_ stays.
    connect(b, &QPushButton::clicked, this, [this] { upravParametry(true); });
    Edit10_->installEventFilter(this);
}

bool PanelCsv::eventFilter(QObject *objekt, QEvent *udalost)
{
    // A mouse press on the instrument field opens the instrument panel, and returning true keeps
    // the press from the edit box. Key events pass on, so the field can still be typed into.
    if (objekt == Edit10_ && udalost->type() == QEvent::MouseButtonPress) {
        upravParametry(false);
        return true;
    }
    return QDialog::eventFilter(objekt, udalost);
}

// The telescope fields follow what the instrument panel left; Edit10 too when the panel
// showed the instrument.
void PanelCsv::upravParametry(bool jenOptika)
{
    const std::optional<std::array<QString, 6>> pristroj = parametry_(jenOptika);
    if (!pristroj)
        return;
    // Built from the instrument lines with an empty first argument, so only the telescope values
    // and the instrument are taken from it; copying it whole would lose the station fields.
    const StaniceCsv nove = staniceCsv({}, *pristroj);
    puvodni_.prumer = nove.prumer;
    puvodni_.ohnisko = nove.ohnisko;
    puvodni_.okular = nove.okular;
    if (!jenOptika)
        Edit10_->setText(nove.pristroj);
}

StaniceCsv PanelCsv::stanice() const
{
    // Starts from the copy because prumer, ohnisko and okular have no box here; they come along as
    // upravParametry last left them.
    StaniceCsv st = puvodni_;
    st.nazev = Edit6_->text();
    st.cislo = Edit7_->text();
    st.adresa = Edit8_->text();
    st.telefon = Edit9_->text();
    st.pristroj = Edit10_->text();
    st.metoda = ComboBox1_->currentText();
    return st;
}

QString PanelCsv::mesic() const
{
    return Edit12_->text();
}

void ulozOficialniCsv(const data::RecordStore &store, const std::array<QString, 6> &pristroj, Mesic mesic, int skala,
                      const PanelCsv::Parametry &parametry)
{
    const QString adresar = store.adresar();
    const NactenaStanice nactena = nactiStaniciCsv(adresar, pristroj);
    if (!nactena.status)  // the panel opens with the fields of a missing file
        ui::zprava(nactena.status.zprava);
    // March 2001 is filled in as "3,2001", the form ctiMesicCsv is given back.
    PanelCsv panel(nactena.stanice, QString::number(mesic.mesic) + u',' + QString::number(mesic.rok), skala, parametry);
    if (ui::ukazModalne(panel) != QDialog::Accepted)
        return;
    const StaniceCsv st = panel.stanice();
    // From here on a refusal ends the whole call: the panel has closed, and a new attempt starts
    // with loading the station again.
    const std::optional<QString> cislo = cisloStanice(st.cislo);
    if (!cislo) {
        ui::zprava(PanelCsv::tr("Číslo stanice musí obsahovat aspoň jednu číslici. Nic se neuložilo."));
        return;
    }
    const std::optional<Mesic> m = ctiMesicCsv(panel.mesic());
    if (!m) {
        ui::zprava(PanelCsv::tr("Měsíc a rok se zadávají jako 1,2000 (měsíc 1 až 12). Nic se neuložilo."));
        return;
    }
    // The contents of all the files are built in memory first, so a period without any can still
    // be refused before anything is written.
    const std::vector<SouborCsv> soubory = oficialniSoubory(store, adresar, panel.rozsah(), *m, st, *cislo);
    if (soubory.empty()) {
        ui::zprava(PanelCsv::tr("Pro zadané období nejsou uzavřené měsíce se záznamy. Nic se neuložilo."));
        return;
    }
    // Written once, ahead of the report files; if it fails, none of them is started.
    if (const data::Status s = ulozSoubor(adresar + u'/' + souborDataProCsv, dataProCsv(st, *cislo)); !s) {
        ui::zprava(s.zprava);
        return;
    }
    // The first failure ends the loop: if the second of three files fails, the first stays on disk
    // and the third is not tried.
    for (const SouborCsv &f : soubory)
        if (const data::Status s = ulozSoubor(f.cesta, f.obsah); !s) {
            ui::zprava(s.zprava);
            return;
        }
}

} // namespace results
