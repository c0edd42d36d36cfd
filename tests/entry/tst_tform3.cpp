/*
 * Drives the record entry form as a user would and checks what reaches the store and the datax.dat
 * file. A test loads a few records through Data, queues steps in Odpovedi and opens the form
 * modally; the steps run while it is open, fill the fields by object name and click its buttons.
 * Afterwards the test compares what the steps saw, the messages, the store or the bytes of the
 * file. A step has to be queued before the dialog it answers opens, because the opening call does
 * not return until that dialog closes.
 */
#include "../support/datovysoubor.h"
#include "../support/odpovedi.h"

#include "entry/tform3.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace entry;
using namespace ui;
using data::Rezim;

namespace {

// A program directory with a few stored records, the store loaded as at start.
struct Data {
    QTemporaryDir adresar;
    data::RecordStore store;
    // The form works on this list itself: storing a record with a new observer adds the name here.
    QStringList pozorovatele {QStringLiteral("Alfa"), QStringLiteral("Beta")};

    explicit Data(std::vector<data::TZaznam> zaznamy, bool heliograficke = false)
    {
        // Record 1 decides the method for the whole store, so the heliographic case only changes
        // its radius. The records come in by value because of this change, and at least one is
        // needed.
        if (heliograficke)
            zaznamy[0].polomer = 1125;
        zkouska::zapis(adresar.filePath("datax.dat"), zaznamy);
        store.nacti(adresar.path(), QDate(2024, 6, 1));
        const data::Metoda m = data::metodaZPolomeru(store.zaznam(1).polomer);
        store.heliograficke = m.heliograficke;
        store.polomerR = m.R;
    }
    QByteArray soubor() const { return zkouska::obsah(adresar.filePath("datax.dat")); }
};

// Types "name=value" into the form's fields: edits, the observer box, group rows "G1" and
// facular rows "F1" as cells separated by ';'.
void vypln(QDialog &d, const QStringList &pole)
{
    for (const QString &p : pole) {
        const QString nazev = p.section(u'=', 0, 0);
        // Takes everything after the first '=', so an empty value clears the field and a value may
        // hold '=' itself.
        const QString hodnota = p.section(u'=', 1);
        if (nazev.startsWith(u'G') || nazev.startsWith(u'F')) {
            auto *m = d.findChild<QTableWidget *>(nazev.startsWith(u'G') ? "StringGrid1" : "StringGrid2");
            // Row names count from 1, table rows from 0. Cells are filled from the left; columns
            // beyond the given values keep what they held.
            const int radek = nazev.mid(1).toInt() - 1;
            const QStringList bunky = hodnota.split(u';');
            for (int c = 0; c < bunky.size(); ++c)
                m->item(radek, c)->setText(bunky[c]);
        } else if (auto *box = d.findChild<QComboBox *>(nazev)) {
            box->setCurrentText(hodnota);
        } else {
            d.findChild<QLineEdit *>(nazev)->setText(hodnota);
        }
    }
}

// Opens the form, types, confirms and returns whether it closed with a stored record.
bool zadej(Data &data, Rezim rezim, const QStringList &pole, zkouska::Odpovedi &odpovedi)
{
    bool ulozeno = false;
    // The step refers to this call's locals, so it has to run before zadej returns; ukazModalne
    // below holds the call until the form is closed.
    odpovedi.kroky.push_back([&](QDialog &d) {
        vypln(d, pole);
        zkouska::Odpovedi::klikni(d, "ukoncit");
    });
    TForm3 form(data.store, data.pozorovatele, {rezim, false, 100});
    QObject::connect(&form, &TForm3::ulozeno, [&] { ulozeno = true; });
    ukazModalne(form);
    return ulozeno;
}

// Column 0 is the type, 3 the angle, 4 the distance and 5 the area; the tests below expect them
// stored as Dkc, 450, 625 and 255.
const QString skupina = QStringLiteral("G1=Dkc;12;3;45;62.5;12.5;5;0;7;0;0;0;0;0;0");
const QStringList hlavicka = {"ComboBox1=Gama", "MaskEdit1=15.03.2024", "Edit3=930", "Edit11=1"};

} // namespace

class TestTForm3 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerFieldsKeepTheirPlaces();
    void confirm_data();
    void confirm();
    void newRecordIsSortedInAndSaved();
    void groupCountAbove40();
    void specialModeFillsTypes();
    void correctionShowsRecordBack();
    void switchToLbAndBack();
    void heliographicFile();
    void returnWithInputAsks_data();
    void returnWithInputAsks();
    void runNumberCountsEntriesOfThisRun();
};

void TestTForm3::confirm_data()
{
    QTest::addColumn<int>("rezim");
    QTest::addColumn<QStringList>("pole");
    QTest::addColumn<bool>("ulozeno");
    QTest::addColumn<QStringList>("zpravy");
    // Puts one group row after the shared header. Entries added behind it win, because vypln
    // applies the list in order; that is how a later empty "ComboBox1=" removes Gama.
    const auto s = [](const QString &g) { return hlavicka + QStringList {g}; };
    QTest::newRow("stored") << int(Rezim::Novy) << s(skupina) << true << QStringList {};
    // The store holds 1 to 3 January, so 2 January is taken. The message is compared character for
    // character, including its last space.
    QTest::newRow("duplicate date in new mode")
        << int(Rezim::Novy) << (QStringList {skupina, "ComboBox1=Gama", "MaskEdit1=02.01.2024", "Edit11=1"}) << false
        << QStringList {"Záznam již exisistuje !!! "};
    // A date that is already stored is no obstacle in correction mode, and no observer has to be
    // typed.
    QTest::newRow("same date in correction")
        << int(Rezim::Oprava) << (QStringList {"MaskEdit1=02.01.2024", "Edit11=1", skupina}) << true << QStringList {};
    QTest::newRow("distance 130") << int(Rezim::Novy) << s("G1=Dkc;12;3;45;130;12.5;5;0;7;0;0;0;0;0;0") << false
                                  << QStringList {"Špatně zadaná vzdálenst u skupin max. 125"};
    QTest::newRow("text in a number field") << int(Rezim::Novy) << (s(skupina) << "Edit4=dobré") << false
                                            << QStringList {"Pole \"PP\" neobsahuje celé číslo: \"dobré\"."};
    QTest::newRow("no observer") << int(Rezim::Novy) << (s(skupina) << "ComboBox1=") << false
                                 << QStringList {"Není zadáno jméno pozorovatele"};
}

void TestTForm3::confirm()
{
    QFETCH(int, rezim);
    QFETCH(QStringList, pole);
    QFETCH(bool, ulozeno);
    QFETCH(QStringList, zpravy);
    Data d(zkouska::denni(1, 3));
    const QByteArray pred = d.soubor();
    zkouska::Odpovedi odpovedi;
    QCOMPARE(zadej(d, Rezim(rezim), pole, odpovedi), ulozeno);
    QStringList videne = odpovedi.texty();
    QCOMPARE(videne, zpravy);
    if (!ulozeno) {
        QCOMPARE(d.soubor(), pred);
        QCOMPARE(d.store.pocetZaznamu(), 3);
    } else {
        QVERIFY(d.soubor() != pred);
        QVERIFY(d.store.zmenaDat());
    }
}

void TestTForm3::newRecordIsSortedInAndSaved()
{
    Data d({zkouska::zaznam("10.03.2024"), zkouska::zaznam("20.03.2024")});
    zkouska::Odpovedi odpovedi;
    // Typed with a lower-case type and a decimal comma, which have to be stored as Dkc and 625.
    QVERIFY(zadej(d, Rezim::Novy, QStringList(hlavicka) << "G1=dkc;12;3;45;62,5;12.5;5;0;7;0;0;0;0;0;0" << "Edit13=Brno",
                  odpovedi));
    QCOMPARE(d.store.pocetZaznamu(), 3);
    // 15 March falls between the two stored days, so the new record becomes number 2 and also the
    // store's current one.
    QCOMPARE(d.store.aktualni, 2);
    const QByteArray soubor = d.soubor();
    QCOMPARE(soubor.size(), 3 * data::velikostZaznamu);
    QCOMPARE(zkouska::datumZaznamu(soubor, 2), QByteArray("15.03.2024"));
    data::TZaznam z;
    std::memcpy(&z, soubor.constData() + data::velikostZaznamu, sizeof z);
    QCOMPARE(z.pozorovatel.text(), QStringLiteral("Gama"));
    QCOMPARE(z.stanice.text(), QStringLiteral("Brno"));
    QCOMPARE(int(z.cas), 930);
    QCOMPARE(z.skupiny(1).typ.text(), QStringLiteral("Dkc"));
    // Angles and distances are kept in tenths: 45 becomes 450 and 62.5 becomes 625.
    QCOMPARE(int(z.skupiny(1).uhel), 450);
    QCOMPARE(int(z.skupiny(1).vzd), 625);  // "62,5" taken as 62.5
    QCOMPARE(int(z.skupiny(1).plocha), 255);
    // None of the typed values is 2282: the rotation is worked out when the record is stored.
    QCOMPARE(int(z.rotace), 2282);
    // The group has to be counted once, in one hemisphere or the other; the sum leaves open which.
    QCOMPARE(int(z.souhrn.sever.g) + int(z.souhrn.jih.g), 1);
    QCOMPARE(int(z.souhrn.cas), 930);
    QCOMPARE(d.pozorovatele, (QStringList {"Alfa", "Beta", "Gama"}));
}

void TestTForm3::groupCountAbove40()
{
    Data d(zkouska::denni(1, 1));
    zkouska::Odpovedi odpovedi;
    QTableWidget *mrizka = nullptr;
    QString text;
    odpovedi.kroky.push_back([&](QDialog &f) {
        // The limit acts as soon as the text is set: 45 has turned into 40 by the time the next
        // line reads it, and the table already has its 40 rows, with column 1 of the last one
        // preset to 0.
        f.findChild<QLineEdit *>("Edit11")->setText("45");
        text = f.findChild<QLineEdit *>("Edit11")->text();
        mrizka = f.findChild<QTableWidget *>("StringGrid1");
        QCOMPARE(mrizka->rowCount(), 40);
        QCOMPARE(mrizka->item(39, 1)->text(), QStringLiteral("0"));
        QVERIFY(mrizka->isEnabled());
    });
    TForm3 form(d.store, d.pozorovatele, {Rezim::Novy, false, 100});
    ukazModalne(form);
    QCOMPARE(text, QStringLiteral("40"));
    QCOMPARE(odpovedi.texty(), QStringList {"Maximálni počet skupin je 40 !"});
}

void TestTForm3::specialModeFillsTypes()
{
    Data d(zkouska::denni(1, 2));
    zkouska::Odpovedi odpovedi;
    // Two groups are announced but only row 1 is typed; the type *** of row 2 and the observer are
    // filled in by the form.
    QVERIFY(zadej(d, Rezim::Zvlastni, {"MaskEdit1=05.03.2024", "Edit11=2", "G1=***;0;0;s"}, odpovedi));
    QVERIFY(odpovedi.texty().isEmpty());
    const data::TZaznam &z = d.store.zaznam(d.store.aktualni);
    QVERIFY(data::jeZvlastni(z));
    QCOMPARE(z.skupiny(2).typ.text(), QStringLiteral("***"));
    // The letter s typed as the angle is stored as the pair 10 and 1200; correctionShowsRecordBack
    // expects the same pair to turn back into s with an empty distance.
    QCOMPARE(int(z.skupiny(1).uhel), 10);
    QCOMPARE(int(z.skupiny(1).vzd), 1200);
    QCOMPARE(z.pozorovatel.text(), QStringLiteral("Alfa"));  // the first of the list
}

void TestTForm3::correctionShowsRecordBack()
{
    std::vector<data::TZaznam> zaznamy = zkouska::denni(1, 2);
    // The form opens the store's current record, which after loading is the last one, here the
    // second.
    zaznamy[1].pocskupin = 2;
    zaznamy[1].skupiny(1).typ.setBytes("Cao");
    zaznamy[1].skupiny(1).uhel = 10;
    zaznamy[1].skupiny(1).vzd = 1200;
    zaznamy[1].skupiny(2).typ.setBytes("Axx");
    zaznamy[1].skupiny(2).uhel = 1234;
    zaznamy[1].skupiny(2).vzd = 625;
    zaznamy[1].skupiny(2).plocha = 255;
    Data d(zaznamy);
    zkouska::Odpovedi odpovedi;
    QStringList radek1, radek2;
    odpovedi.kroky.push_back([&](QDialog &f) {
        const auto *m = f.findChild<QTableWidget *>("StringGrid1");
        for (int c = 0; c < 6; ++c) {
            radek1 << m->item(0, c)->text();
            radek2 << m->item(1, c)->text();
        }
    });
    TForm3 form(d.store, d.pozorovatele, {Rezim::Oprava, false, 100});
    ukazModalne(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Oprava dat"));
    // The first group's area cell is left out of this comparison. The second group shows the way
    // back from stored numbers: 1234 gives 123.4, 625 gives 62.5 and the area 255 gives 12.5.
    QCOMPARE(radek1.mid(0, 5), (QStringList {"Cao", "0", "0", "s", ""}));
    QCOMPARE(radek2, (QStringList {"Axx", "0", "0", "123.4", "62.5", "12.5"}));
}

void TestTForm3::switchToLbAndBack()
{
    Data d(zkouska::denni(1, 1));
    zkouska::Odpovedi odpovedi;
    QStringList lb, zpet;
    QString popisek;
    odpovedi.kroky.push_back([&](QDialog &f) {
        vypln(f, QStringList(hlavicka) << skupina);
        auto *m = f.findChild<QTableWidget *>("StringGrid1");
        auto *helios = f.findChild<QPushButton *>("Helios");
        helios->click();
        // The same three cells are read in both states. While switched, the area 12.5 shows as
        // 255, the number a stored record holds for it.
        lb << m->item(0, 3)->text() << m->item(0, 4)->text() << m->item(0, 5)->text();
        popisek = helios->text();
        QVERIFY(m->isColumnHidden(9));
        helios->click();
        zpet << m->item(0, 3)->text() << m->item(0, 4)->text() << m->item(0, 5)->text();
        QVERIFY(!m->isColumnHidden(9));
    });
    TForm3 form(d.store, d.pozorovatele, {Rezim::Novy, false, 100});
    ukazModalne(form);
    QCOMPARE(popisek, QStringLiteral("Změna souřadnic na úhel vzdálenost "));
    QCOMPARE(lb[2], QStringLiteral("255"));
    QVERIFY(lb[0].toDouble() > 0 && lb[1].toDouble() > 0);
    QCOMPARE(zpet[2], QStringLiteral("12.5"));
    // Angle and distance may differ by less than 0.3 after the two conversions, while the area has
    // to return exactly.
    QVERIFY(qAbs(zpet[0].toDouble() - 45) < 0.3);
    QVERIFY(qAbs(zpet[1].toDouble() - 62.5) < 0.3);
}

void TestTForm3::heliographicFile()
{
    Data d(zkouska::denni(1, 1), true);
    zkouska::Odpovedi odpovedi;
    bool skryte = false;
    odpovedi.kroky.push_back([&](QDialog &f) {
        // Has to be read while the form is open: the children of a closed form are not visible,
        // and the two visibility checks would pass whatever the mode.
        skryte = !f.findChild<QTableWidget *>("StringGrid2")->isVisible() &&
                 !f.findChild<QPushButton *>("Helios")->isVisible() &&
                 f.findChild<QTableWidget *>("StringGrid1")->isColumnHidden(9);
        // Nine cells, columns 0 to 8, since column 9 is hidden here. The area 150 is stored as
        // typed, unlike the 12.5 that becomes 255 in the other method.
        vypln(f, QStringList {"ComboBox1=Gama", "MaskEdit1=15.03.2024", "Edit3=930", "Edit11=1",
                              "G1=Cao;5;1;300;20;150;2;0;0"});
        zkouska::Odpovedi::klikni(f, "ukoncit");
    });
    bool ulozeno = false;
    TForm3 form(d.store, d.pozorovatele, {Rezim::Novy, false, 100});
    QObject::connect(&form, &TForm3::ulozeno, [&] { ulozeno = true; });
    ukazModalne(form);
    QVERIFY(skryte);
    QVERIFY2(ulozeno, qPrintable(odpovedi.texty().join(u'|')));
    const data::TZaznam &z = d.store.zaznam(d.store.aktualni);
    QCOMPARE(int(z.skupiny(1).plocha), 150);
    QCOMPARE(int(d.store.zaznam(1).polomer), 1125);
}

void TestTForm3::returnWithInputAsks_data()
{
    QTest::addColumn<bool>("vyplnit");
    QTest::addColumn<bool>("esc");         // Esc on the form instead of "Návrat"
    QTest::addColumn<QString>("odpoved");  // the question's button; empty: Esc on it
    QTest::addColumn<bool>("otevreny");    // the form still open after the answer
    QTest::addColumn<bool>("ulozeno");
    QTest::newRow("untouched form: no question") << false << false << "-" << false << false;
    QTest::newRow("discard") << true << false << "Zahodit" << false << false;
    QTest::newRow("Esc on the form, discard") << true << true << "Zahodit" << false << false;
    QTest::newRow("Esc on the question goes back") << true << true << "" << true << false;
    QTest::newRow("back to the form") << true << false << "Zpet" << true << false;
    QTest::newRow("store") << true << false << "Ulozit" << false << true;
}

// "Návrat" or Esc on a form holding input asks: store, discard or go back; only "Uložit"
// writes, and only going back (Esc on the question too) keeps the form with what was typed.
void TestTForm3::returnWithInputAsks()
{
    QFETCH(bool, vyplnit);
    QFETCH(bool, esc);
    QFETCH(QString, odpoved);
    QFETCH(bool, otevreny);
    QFETCH(bool, ulozeno);
    Data d(zkouska::denni(1, 2));
    const QByteArray pred = d.soubor();
    zkouska::Odpovedi odpovedi;
    bool poOdpovedi = false;
    QString observer;
    odpovedi.kroky.push_back([&](QDialog &f) {
        if (vyplnit)
            vypln(f, QStringList(hlavicka) << skupina);
        // The answer is queued from inside the first step and before the return is requested,
        // because that click or key does not come back until the question is closed. An untouched
        // form gets no answer step, so the "-" in its row is never clicked.
        if (vyplnit)
            odpovedi.kroky.push_back([&](QDialog &q) {
                QCOMPARE(q.objectName(), QStringLiteral("otazkaNavratu"));
                if (odpoved.isEmpty())
                    QTest::keyClick(&q, Qt::Key_Escape);
                else
                    zkouska::Odpovedi::klikni(q, odpoved.toLatin1().constData());
            });
        if (esc)
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            zkouska::Odpovedi::klikni(f, "Navrat");
        // Taken right after the answer, since the form is closed in each case by the time
        // ukazModalne returns.
        poOdpovedi = f.isVisible();
        observer = f.findChild<QComboBox *>("ComboBox1")->currentText();
    });
    TForm3 form(d.store, d.pozorovatele, {Rezim::Novy, false, 100});
    ukazModalne(form);
    // An answer step left over would mean that the question never came.
    QVERIFY(odpovedi.kroky.empty());
    QCOMPARE(poOdpovedi, otevreny);
    if (otevreny)
        QCOMPARE(observer, QStringLiteral("Gama"));
    QVERIFY(odpovedi.texty().isEmpty());  // no date check while returning
    QCOMPARE(d.store.pocetZaznamu(), ulozeno ? 3 : 2);
    QCOMPARE(d.soubor() != pred, ulozeno);
    QCOMPARE(d.store.zmenaDat(), ulozeno);
    QCOMPARE(form.result(), int(ulozeno ? QDialog::Accepted : QDialog::Rejected));
}


// The form numbers the entries of this run; the first start's placeholder day is not one.
void TestTForm3::runNumberCountsEntriesOfThisRun()
{
    QTemporaryDir prazdny;
    Data d({zkouska::zaznam("10.03.2024")});
    // Reloading from an empty directory puts the store in the state of a first start.
    d.store.nacti(prazdny.path(), QDate(2024, 6, 1));
    // Opens an untouched form, reads its number and leaves without a question, so that reading the
    // number adds no entry.
    const auto cislo = [&d] {
        QString videno;
        zkouska::Odpovedi odpovedi;
        odpovedi.kroky.push_back([&](QDialog &f) {
            videno = f.findChild<QLabel *>("Label16")->text();
            zkouska::Odpovedi::klikni(f, "Navrat");
        });
        TForm3 form(d.store, d.pozorovatele, {Rezim::Novy, false, 100});
        ukazModalne(form);
        return videno;
    };
    QCOMPARE(cislo(), QStringLiteral("1"));
    zkouska::Odpovedi odpovedi;
    QVERIFY(zadej(d, Rezim::Novy, QStringList(hlavicka) << skupina, odpovedi));
    // Still one record: the entry took the place of the placeholder day, yet the run number goes
    // up.
    QCOMPARE(d.store.pocetZaznamu(), 1);
    QCOMPARE(cislo(), QStringLiteral("2"));
}
// The header fields stand in the same places in the new, special and correction modes, so a
// date typed where the date box stands never lands in another field.
void TestTForm3::headerFieldsKeepTheirPlaces()
{
    Data data(zkouska::denni(1, 3));
    zkouska::Odpovedi odpovedi;
    const auto mista = [&](Rezim rezim) {
        QList<QRect> m;
        odpovedi.kroky.push_back([&](QDialog &d) {
            d.show();
            for (const char *n : {"ComboBox1", "MaskEdit1", "Edit3", "Edit13", "Edit4", "Edit11"}) {
                const QWidget *w = d.findChild<QWidget *>(QString::fromLatin1(n));
                m << QRect(w->mapTo(&d, QPoint(0, 0)), w->size());
            }
            zkouska::Odpovedi::klikni(d, "Navrat");
        });
        TForm3 form(data.store, data.pozorovatele, {rezim, false, 100});
        // The same size for each mode, so that a difference can only come from the layout itself.
        form.resize(900, 600);
        ukazModalne(form);
        return m;
    };
    const QList<QRect> novy = mista(Rezim::Novy);
    // Guards the comparisons below: two empty lists would be equal as well.
    QCOMPARE(novy.size(), 6);
    QCOMPARE(mista(Rezim::Zvlastni), novy);
    QCOMPARE(mista(Rezim::Oprava), novy);
}

QTEST_MAIN(TestTForm3)
#include "tst_tform3.moc"
