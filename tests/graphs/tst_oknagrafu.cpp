/*
 * Drives the graph windows TForm6, TForm8 and TForm10 through commands, named actions, buttons and
 * key events, then checks captions, scroll positions, pixels and the files they leave behind. A
 * test builds its own Prostredi first, which writes records to a temporary folder and loads them
 * into the run state; the window is then constructed on that state and shown by ukaz. Expected
 * pictures come from the free drawing functions, fed with the same records and the window's own
 * state and size. Dialogs are answered by steps queued in odpovedi before the action that opens
 * them, and message texts pile up there in order, so a count of texts covers the whole test so
 * far.
 */
#include "../support/datovysoubor.h"
#include "../support/odpovedi.h"
#include "../support/silso.h"
#include "../support/spusteni.h"
#include "../support/tiskpdf.h"

#include "graphs/obrazkygrafu.h"
#include "graphs/tform10.h"
#include "graphs/tform6.h"
#include "graphs/tform8.h"

#include "main/importsilso.h"
#include "main/koeficientk.h"
#include "main/sidc.h"
#include "main/stavbehu.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace graphs;

namespace {

// Two years of records with indices in both hemispheres.
std::vector<data::TZaznam> zaznamy() { return zkouska::sIndexy(730, 2); }

// Members are destroyed in reverse order, so the temporary folder goes last, after the state and
// the dialog answers. The tests declare their window after this object, which makes the window go
// before the state it was constructed on. Keep both orders when adding members or tests.
struct Prostredi {
    QTemporaryDir dir;
    app::StavBehu stav;
    zkouska::Odpovedi odpovedi;

    // The file has to be on disk before nacti reads the folder. The date is a fixed one, so that
    // loading does not depend on the day the tests run.
    explicit Prostredi(const std::vector<data::TZaznam> &z = zaznamy())
    {
        zkouska::zapis(dir.filePath(QStringLiteral("datax.dat")), z);
        stav.store.nacti(dir.path(), QDate(2026, 1, 1));
        // Registers the asymmetry table together with the function that computes it from the
        // store. The monthly asymmetry graph in asymetrieZAFormy draws from this table.
        stav.zmeny.pridejTabulku<astro::TabulkyAsymetrie>(
            [](const data::RecordStore &s) { return astro::spoctiAsymetrii(astro::zaznamyStore(s)); });
    }
    // Records are numbered from 1, so the address of record 1 and the count describe the whole
    // series. This relies on the records lying next to each other in memory and on the store
    // holding at least one.
    Zaznamy vse() const { return Zaznamy(&stav.store.zaznam(1), size_t(stav.store.pocetZaznamu())); }
    // The next printer dialog is confirmed as it stands.
    void potvrdTisk()
    {
        // The step has to be queued before the print action is triggered, because the dialog holds
        // up the caller until something answers it. Calling done() accepts it without touching any
        // of its settings.
        odpovedi.kroky.push_back([](QDialog &d) { d.done(QDialog::Accepted); });
    }
    // Pictures are saved in the subfolder "Obrázek" of the data folder, so the tests look for them
    // there and not beside datax.dat.
    QString obrazek(const QString &nazev) const { return dir.filePath(QStringLiteral("Obrázek/") + nazev); }
};

// The size is set before the window is shown, so the first layout and paint already use it.
// QVERIFY returns from the function it stands in: if the window is not exposed, the test is marked
// as failed but its remaining lines still run.
template <class Okno>
void ukaz(Okno &o, QSize velikost)
{
    o.resize(velikost);
    o.show();
    QVERIFY(QTest::qWaitForWindowExposed(&o));
}

// Gives null when no action of that object name lies below the widget. The callers use the result
// at once, so the names in the tests must match the object names in the windows.
QAction *akce(QWidget &w, const char *nazev) { return w.findChild<QAction *>(QString::fromLatin1(nazev)); }

} // namespace

// Qt Test runs the private slots in the order they are declared. Each of them makes its own
// Prostredi, so records, files and recorded messages do not carry over from one test to the next.
class TestOknaGrafu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void denniOtevreniAPrikazy();
    void denniObrazekJakoOkno();
    void denniF8SOtazkou();
    void denniKonecUkazujeData();
    void denniUlozVsechnyPodleTypu();
    void denniTiskDoPdf();
    void denniSpatnaPlochaFakuli();
    void vyhlazenyPorovnaniZustava();
    void vyhlazenySpocitatK();
    void vyhlazenyZvetseniAKlavesy();
    void asymetrieZAFormy();
    void hlavniMenuPrepinaGraf();
    void tabulkaZadaniAObrazek();
    void tabulkaTiskANizkeOkno();
};

// The caption has a hemisphere part and a quantity part that change separately: rrelativni
// replaces the quantity and keeps all three curves, jihg then narrows the curves and keeps the
// relative number.
void TestOknaGrafu::denniOtevreniAPrikazy()
{
    Prostredi p;
    TForm6 o(p.stav);
    ukaz(o, QSize(1000, 600));
    QCOMPARE(o.windowTitle(), QStringLiteral("Graf   Celkový   Sever   Jih  - Počet skupin"));
    const auto *posuv = o.findChild<QScrollBar *>(QStringLiteral("posuv"));
    const CasovaOsa osa = casovaOsa(p.vse(), 2);
    // The maximum is the position at which the last page ends exactly at the end of the axis. With
    // a range of 1500 and a page of 1000, for example, the bar would go up to 500.
    QCOMPARE(posuv->maximum() + posuv->pageStep(), int(osa.rozsah()));
    // The window opens 750 columns before the last point, capped at the maximum so that a wide
    // window does not start past the end of the axis.
    QCOMPARE(posuv->value(), std::min(int(osa.posledni() - 750), posuv->maximum()));
    QVERIFY(o.prikaz(app::Prikaz::rrelativni));
    QCOMPARE(o.windowTitle(), QStringLiteral("Graf   Celkový   Sever   Jih  - Relativní číslo"));
    QVERIFY(akce(o, "rrelativni")->isChecked());
    QVERIFY(o.prikaz(app::Prikaz::jihg));
    QCOMPARE(o.windowTitle(), QStringLiteral("Graf   Jih   - Relativní číslo"));
    QVERIFY(akce(o, "jihg")->isChecked());
    QVERIFY(o.prikaz(app::Prikaz::stupnice));
    QVERIFY(o.stavGrafu().stupnice);
}

void TestOknaGrafu::denniObrazekJakoOkno()
{
    Prostredi p;
    TForm6 o(p.stav);
    ukaz(o, QSize(900, 500));
    o.prikaz(app::Prikaz::fgraf);
    o.prikaz(app::Prikaz::stupnice);
    // What the window shows is what its pictures and the companion paint (the size label
    // aside, which pictures leave out).
    o.findChild<QWidget *>(QStringLiteral("rozmer"))->hide();
    // QImage equality also compares the pixel format, and a grabbed pixmap may come in another
    // one, so it is brought to RGB32 before the comparison.
    const QImage obrazovka = o.findChild<QWidget *>(QStringLiteral("platno"))->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Three ways to the same pixels are held together: the widget on screen, the free function
    // given the window's state and size, and the picture the window makes of itself. A change in
    // painting has to reach all of them.
    QCOMPARE(obrazovka, obrazekDenniho(p.vse(), astro::polohyZaznamu(p.vse()), o.stavGrafu(), o.klient()));
    QCOMPARE(o.obrazekKlienta(), obrazovka);
    // The screen shows the same: the scale stays after a scroll.
    auto *posuv = o.findChild<QScrollBar *>(QStringLiteral("posuv"));
    posuv->setValue(posuv->value() - 100);
    QVERIFY(o.stavGrafu().stupnice);
}

namespace {
// Pixels of the curves (black total, red north, blue south) right of the scale column.
int pixeluKrivek(const QImage &obraz)
{
    int n = 0;
    // The first 40 columns are left out so that the scale cannot be taken for a curve. This holds
    // for whatever image is passed in, including a part cut out of a larger one.
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 40; x < obraz.width(); ++x) {
            const QRgb c = obraz.pixel(x, y);
            // A match adds 1, anything else 0. Only exact red and exact blue match, so the count
            // rests on the north and south curves, and an image with blended or compressed colours
            // needs another test, as the JPEG loop below has.
            n += c == qRgb(255, 0, 0) || c == qRgb(0, 0, 255);
        }
    return n;
}
} // namespace

// After a change of day width, of window size and after scrolling to the end, the picture
// and the saved pictures show curves: the position stays inside range − visible width.
void TestOknaGrafu::denniKonecUkazujeData()
{
    Prostredi p;
    TForm6 o(p.stav);
    ukaz(o, QSize(1000, 600));
    auto *posuv = o.findChild<QScrollBar *>(QStringLiteral("posuv"));
    posuv->setValue(posuv->maximum());
    QVERIFY(pixeluKrivek(o.obrazekKlienta()) > 100);
    // Kept so that its right half can be examined alone. The counter skips 40 columns of the half
    // as well: in a picture 1000 wide the half starts at column 500 and counting begins at 540.
    const QImage konec = o.obrazekKlienta();
    // The last point lies in the right part of the picture, not past it.
    QVERIFY(pixeluKrivek(konec.copy(konec.width() / 2, 0, konec.width() / 2, konec.height())) > 20);
    // The window opens with a day width of 2, so at 1 the axis gets shorter. A position at the old
    // end would lie beyond the new one unless the window brings it back to the new maximum.
    akce(o, "pet")->trigger();   // 500 × 500 at D = 1
    QCOMPARE(o.stavGrafu().D, 1);
    QVERIFY(posuv->value() <= posuv->maximum());
    QVERIFY(pixeluKrivek(o.obrazekKlienta()) > 100);
    akce(o, "ulozit")->trigger();
    const QImage bmp(p.obrazek(QStringLiteral("Graf500x500.bmp")));
    QVERIFY(!bmp.isNull());
    QVERIFY(pixeluKrivek(bmp.convertToFormat(QImage::Format_RGB32)) > 100);
    // Here the position is set first and the width changed afterwards, so the window has to work
    // out its page and maximum again for a position chosen at another size.
    akce(o, "plneokno")->trigger();
    posuv->setValue(posuv->maximum());
    o.resize(600, 600);
    QVERIFY(posuv->value() <= posuv->maximum());
    QVERIFY(pixeluKrivek(o.obrazekKlienta()) > 100);
    akce(o, "vsechnyobr")->trigger();
    for (const char *n : {"Graf_g_C", "Graf_r_C", "Graf_Plo_C"}) {
        const QImage jpg(p.obrazek(QString::fromLatin1(n) + QStringLiteral(".jpg")));
        QVERIFY2(!jpg.isNull(), n);
        // JPEG smears the thin curves: count pixels well redder or bluer than grey.
        int barevnych = 0;
        for (int y = 0; y < jpg.height(); ++y)
            for (int x = 40; x < jpg.width(); ++x) {
                const QColor c = jpg.pixelColor(x, y);
                // Grey has equal channels, so a lead of more than 80 over green marks a coloured
                // pixel even after compression. (200, 100, 110) counts because 200 > 180, while
                // (150, 100, 100) does not.
                barevnych += c.red() > c.green() + 80 || c.blue() > c.green() + 80;
            }
        QVERIFY2(barevnych > 50, n);
    }
}

void TestOknaGrafu::denniF8SOtazkou()
{
    Prostredi p;
    TForm6 o(p.stav);
    ukaz(o, QSize(800, 500));
    QString otazka;
    // Queued before the key events, since the question opens while the release is still being
    // handled. By the time keyRelease returns, the step must have stored the text and pressed Yes.
    // The cast is valid only because the dialog opened here is a message box.
    p.odpovedi.kroky.push_back([&](QDialog &d) {
        auto &box = static_cast<QMessageBox &>(d);
        otazka = box.text();
        box.button(QMessageBox::Yes)->click();
    });
    QTest::keyPress(&o, Qt::Key_F8);
    QVERIFY(otazka.isEmpty());  // not on the press
    QTest::keyRelease(&o, Qt::Key_F8);
    QVERIFY(!otazka.isEmpty());
    // The picture is named after the first 20 characters of the caption. For "Graf   Celkový
    // Sever   Jih  - Počet skupin" that is "Graf   Celkový   Sev", because 4 + 3 + 7 + 3
    // characters leave room for three letters of the next word.
    const QString nazev = o.windowTitle().left(20);
    QVERIFY2(QFile::exists(p.obrazek(nazev + QStringLiteral(".jpg"))), qPrintable(nazev));
}

// "Celé okno" keeps the type and names the pictures after it.
void TestOknaGrafu::denniUlozVsechnyPodleTypu()
{
    Prostredi p;
    TForm6 o(p.stav);
    ukaz(o, QSize(700, 500));
    o.prikaz(app::Prikaz::severg);
    akce(o, "plneokno")->trigger();
    akce(o, "vsechnyobr")->trigger();
    // One message announces the saving and a second reports the result, in that order. The report
    // gives the number of files and then their paths relative to the data folder, separated by
    // carriage returns.
    QCOMPARE(p.odpovedi.texty().size(), 2);
    QCOMPARE(p.odpovedi.texty()[0], QStringLiteral("Uloží se všechny grafy"));
    QVERIFY2(p.odpovedi.texty()[1].startsWith(QStringLiteral("Uloženo souborů: 8\rObrázek/Graf_g_S.jpg\r")), qPrintable(p.odpovedi.texty()[1]));
    // These eight names are the eight files the report counted. The ending S follows from the
    // severg command above, which is why the file ending in C must be absent.
    for (const char *n : {"Graf_g_S", "Graf_f_S", "Graf_r_S", "Graf_CV_S", "Graf_SN_S", "Graf_RB_S", "Graf_Plo_S", "Graf_Polo_S"})
        QVERIFY2(QFile::exists(p.obrazek(QString::fromLatin1(n) + QStringLiteral(".jpg"))), n);
    QVERIFY(!QFile::exists(p.obrazek(QStringLiteral("Graf_g_C.jpg"))));
    // The window is 700 × 500, yet the size text reads 600, and the file of the single save below
    // carries that number twice.
    QCOMPARE(TForm6::velikostText(), QStringLiteral("600"));
    akce(o, "ulozit")->trigger();
    QVERIFY(QFile::exists(p.obrazek(QStringLiteral("Graf600x600.bmp"))));
}

void TestOknaGrafu::denniTiskDoPdf()
{
    Prostredi p;
    const QString pdf = p.dir.filePath(QStringLiteral("graf.pdf"));
    // The redirection object has to exist before the print action runs, and it stays in scope
    // until the pages have been counted.
    zkouska::TiskDoPdf tisk(pdf);
    TForm6 o(p.stav);
    ukaz(o, QSize(800, 500));
    p.potvrdTisk();
    akce(o, "tiskgraf")->trigger();
    QCOMPARE(zkouska::stranPdf(pdf), 1);
    // The action can still be used after the job, so a second print could be started from the same
    // window.
    QVERIFY(akce(o, "tiskgraf")->isEnabled());
}

void TestOknaGrafu::denniSpatnaPlochaFakuli()
{
    // The bad values are put in as raw bytes before Prostredi gets the vector, because it writes
    // the file in its constructor. Records 3 and 9 are both altered, but a single message appears
    // and it carries the date of the earlier one.
    std::vector<data::TZaznam> z = zaznamy();
    z[3].plochaFakuli.setBytes("x1");
    z[9].plochaFakuli.setBytes("1.5");
    Prostredi p(z);
    TForm6 o(p.stav);
    ukaz(o, QSize(800, 500));
    o.prikaz(app::Prikaz::Plochafakul);
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QVERIFY(p.odpovedi.texty().first().contains(z[3].datum.text()));
}

void TestOknaGrafu::vyhlazenyPorovnaniZustava()
{
    Prostredi p;
    TForm8 o(p.stav, TForm8::Druh::Vyhlazeny, FormaAsymetrie::Podilova);
    ukaz(o, QSize(900, 600));
    QCOMPARE(o.windowTitle(), QStringLiteral("Vyhlazovací   grafy   celkový"));
    akce(o, "porovnani")->trigger();
    o.findChild<QCheckBox *>(QStringLiteral("Chg"))->setChecked(true);
    o.findChild<QCheckBox *>(QStringLiteral("Chr"))->setChecked(true);
    auto *brusel = o.findChild<QCheckBox *>(QStringLiteral("Bruselvy"));
    // setChecked also works on a disabled box, so this makes sure that a user could tick it at
    // this point.
    QVERIFY(brusel->isEnabled());
    brusel->setChecked(true);
    // Set straight in the run state before the choice is confirmed, because the message about
    // missing years is put together on confirmation.
    p.stav.start.sidc.chybiRoky = {2021, 2022};
    o.findChild<QPushButton *>(QStringLiteral("potvrdp"))->click();
    // The comparison names the reference years without their file.
    QCOMPARE(p.odpovedi.texty(), QStringList {QStringLiteral("Ve složce SIDC chybí denní data za roky 2021, 2022.")});
    // The coefficient bar and "Spočítat k" cover none of the legend's and scales' texts, also
    // after a resize; the asymmetry graph shows neither, the smoothed graph both again.
    auto *koeficient = o.findChild<QScrollBar *>(QStringLiteral("ScrollBar1"));
    auto *spocitat = o.findChild<QPushButton *>(QStringLiteral("spocitatK"));
    for (const QSize velikost : {QSize(900, 600), QSize(1300, 900)}) {
        o.resize(velikost);
        QVERIFY(koeficient->isVisible() && spocitat->isVisible());
        // QRect::right() is left + width − 1, so a bar flush with the edge of a 900 wide platno
        // has its right side at 899.
        QCOMPARE(koeficient->geometry().right(), o.findChild<QWidget *>(QStringLiteral("platno"))->width() - 1);
        for (const ui::StitekGrafu &s : o.stitkyGrafu())
            QVERIFY2(!s.ram.intersects(koeficient->geometry()) && !s.ram.intersects(spocitat->geometry()), qPrintable(s.text));
    }
    // Asymmetry has no reference to scale, so switching hides the bar and the button; the switch
    // back has to show both without a new confirmation of the comparison.
    o.prepni(TForm8::Druh::Asymetrie, FormaAsymetrie::Rozdilova);
    QVERIFY(!koeficient->isVisible() && !spocitat->isVisible());
    o.prepni(TForm8::Druh::Vyhlazeny, FormaAsymetrie::Rozdilova);
    QVERIFY(koeficient->isVisible() && spocitat->isVisible());
    // Position 50 means a coefficient of 1.50, and the caption gives its reciprocal: 1 / 1.5 =
    // 0.667.
    koeficient->setValue(50);
    QVERIFY(o.windowTitle().endsWith(QStringLiteral("         0.667")));
    const QImage pred = o.obrazekKlienta();
    auto *posuv = o.findChild<QScrollBar *>(QStringLiteral("posuv"));
    // Moves away and back, so the graph is painted anew from the kept comparison. The bar ends at
    // 0, the place where pred was taken.
    posuv->setValue(10);
    posuv->setValue(0);
    QCOMPARE(o.obrazekKlienta(), pred);   // a scroll keeps the comparison
    o.prikaz(app::Prikaz::fvyhl);   // a series ends it
    QVERIFY(o.obrazekKlienta() != pred);
    QVERIFY(!o.windowTitle().contains(QStringLiteral("0.667")));
}

// "Spočítat k" sets the coefficient to 1/k of the reference imported beside the records, the
// k that helvarek-export kfactor prints; the caption shows it and the curve is drawn with it.
void TestOknaGrafu::vyhlazenySpocitatK()
{
    // The same vector feeds the window, the made-up reference and the expected k, so all three
    // speak about identical records.
    const std::vector<data::TZaznam> z = zkouska::vlastniRada();
    Prostredi p(z);
    TForm8 o(p.stav, TForm8::Druh::Vyhlazeny, FormaAsymetrie::Podilova);
    ukaz(o, QSize(900, 600));
    akce(o, "porovnani")->trigger();
    o.findChild<QCheckBox *>(QStringLiteral("Chr"))->setChecked(true);
    o.findChild<QCheckBox *>(QStringLiteral("Bruselvy"))->setChecked(true);
    o.findChild<QPushButton *>(QStringLiteral("potvrdp"))->click();
    auto *tlacitko = o.findChild<QPushButton *>(QStringLiteral("spocitatK"));
    QVERIFY(tlacitko->isVisible());
    tlacitko->click();  // no reference loaded yet: a message, the bar as it was
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QVERIFY(p.odpovedi.texty()[0].contains(QStringLiteral("SIDC")));
    QCOMPARE(o.koeficient(), 1.0);

    QFile tot(p.dir.filePath(QStringLiteral("SN_d_tot_V2.0.csv")));
    QVERIFY(tot.open(QIODevice::WriteOnly));
    // The reference is derived from the own series with k = 0.62, which gives the test a known
    // answer to find again.
    tot.write(zkouska::celkovySoubor(zkouska::reference(z, {.k = 0.62}), true));
    // Closing flushes the buffered bytes; the import opens the file by name and would otherwise
    // find it incomplete.
    tot.close();
    QVERIFY(app::importujSilso(p.dir.path(), {tot.fileName()}).status.ok);
    // The import changes the folder only. The run state sees the reference once it is read back
    // and assigned here, and the window once the comparison is confirmed again on the next line.
    p.stav.start.sidc = app::nactiSidc(p.dir.path(), 2026);
    o.findChild<QPushButton *>(QStringLiteral("potvrdp"))->click();
    const QImage pred = o.obrazekKlienta();
    tlacitko->click();
    const app::KoeficientK k = app::spocitejK(z, p.stav.start.sidc);
    // The window keeps 1 / k itself and not the value of the bar. For k = 0.62 that is 1.6129,
    // while the bar can only stand at 61, which is 1.61.
    QCOMPARE(o.koeficient(), 1 / *k.k);
    auto *posuvnik = o.findChild<QScrollBar *>(QStringLiteral("ScrollBar1"));
    QCOMPARE(posuvnik->minimum(), -70);  // c from 0.30
    QCOMPARE(posuvnik->maximum(), 200);  // to 3.00
    QCOMPARE(posuvnik->value(), 61);     // 1 / 0.62 = 1.61
    const zkouska::Beh b = zkouska::spust({QStringLiteral("kfactor"), p.dir.path()});
    QCOMPARE(b.konec, 0);
    // Takes the first word of the program's output without its two leading characters, which
    // leaves the number as text. The caption is then compared as text too, so both have to round k
    // in the same way.
    const QString kPrikazu = b.out.section(u' ', 0, 0).mid(2);
    QVERIFY2(o.windowTitle().endsWith(QStringLiteral("         ") + kPrikazu), qPrintable(o.windowTitle() + " / " + b.out));
    QVERIFY(std::abs(kPrikazu.toDouble() - 0.62) < 0.005);
    QVERIFY(o.obrazekKlienta() != pred);
    // Moving the bar takes its own step again.
    posuvnik->setValue(60);
    // The bar stood at 61. A value equal to the current one would emit no signal, so 60 is what
    // makes the window leave the computed coefficient and take the one that belongs to the
    // position.
    QCOMPARE(o.koeficient(), koeficientBruselu(60));
}

void TestOknaGrafu::vyhlazenyZvetseniAKlavesy()
{
    Prostredi p;
    TForm8 o(p.stav, TForm8::Druh::Vyhlazeny, FormaAsymetrie::Podilova);
    ukaz(o, QSize(900, 600));
    akce(o, "zvetsovat")->trigger();
    auto *pole = o.findChild<QLineEdit *>(QStringLiteral("poleW"));
    QVERIFY(pole->isVisible());
    pole->setFocus();
    QTest::keyClicks(pole, QStringLiteral("s"));   // typed into the box, not the key "s"
    QVERIFY(!QFile::exists(p.dir.filePath(QStringLiteral(" vyhlaS.bmp"))));
    // Replaces the "s" typed before. The negative number is not taken over: W reads 3 after
    // Return, and the box closes all the same.
    pole->setText(QStringLiteral("-4"));
    QTest::keyClick(pole, Qt::Key_Return);
    QCOMPARE(o.W(), 3);
    QVERIFY(!pole->isVisible());
    o.prikaz(app::Prikaz::sev_jih);
    QCOMPARE(o.windowTitle(), QStringLiteral("Vyhlazovací   grafy   severní a jižní"));
    akce(o, "ulozitvsechny")->trigger();
    for (const char *n : {"Vyhl_g", "Vyhl_CV", "Vyhl_Polo"})
        QVERIFY2(QFile::exists(p.obrazek(QString::fromLatin1(n) + QStringLiteral(".jpg"))), n);
}

// The main menu's asymmetry items and "Asymetrie grafy" switch an open smoothed graph to the
// asymmetry graph of that form, and "Vyhlazovací" switches back.
void TestOknaGrafu::hlavniMenuPrepinaGraf()
{
    Prostredi p;
    TForm8 o(p.stav, TForm8::Druh::Vyhlazeny, FormaAsymetrie::Podilova);
    ukaz(o, QSize(900, 600));
    o.findChild<QWidget *>(QStringLiteral("rozmer"))->hide();
    QVERIFY(o.prikaz(app::Prikaz::asyroz));
    QCOMPARE(o.druh(), TForm8::Druh::Asymetrie);
    QCOMPARE(o.windowTitle(), QStringLiteral("Asymetrie  sever-jih   graf  -  Počet skupin"));
    QVERIFY(akce(o, "typgrafu")->isVisible());
    QVERIFY(!akce(o, "porovnani")->isVisible());
    const auto m = pripravAsymetrii(p.vse(), 1, TypAsymetrie::Zaznamovy, FormaAsymetrie::Rozdilova, {}, {});
    // The first value, 4, is the Z a newly opened window has, as asymetrieZAFormy checks. The
    // expected picture has to be drawn with the same one.
    QCOMPARE(o.obrazekKlienta(), obrazekAsymetrie(m, {4, 0, false}, o.klient()));
    QVERIFY(o.prikaz(app::Prikaz::asypo));
    QCOMPARE(o.druh(), TForm8::Druh::Asymetrie);
    QVERIFY(o.prikaz(app::Prikaz::vyhlazovaci));
    QCOMPARE(o.druh(), TForm8::Druh::Vyhlazeny);
    QCOMPARE(o.windowTitle(), QStringLiteral("Vyhlazovací   grafy   celkový"));
    // The visible actions follow the kind of graph, so each switch has to show one set and hide
    // the other.
    QVERIFY(!akce(o, "typgrafu")->isVisible());
    QVERIFY(akce(o, "porovnani")->isVisible());
}

void TestOknaGrafu::asymetrieZAFormy()
{
    Prostredi p;
    TForm8 o(p.stav, TForm8::Druh::Asymetrie, FormaAsymetrie::Rozdilova);
    ukaz(o, QSize(900, 600));
    QCOMPARE(o.windowTitle(), QStringLiteral("Asymetrie  sever-jih   graf  -  Počet skupin"));
    QCOMPARE(o.Z(), 4);
    o.findChild<QWidget *>(QStringLiteral("rozmer"))->hide();
    const auto m = pripravAsymetrii(p.vse(), 1, TypAsymetrie::Zaznamovy, FormaAsymetrie::Rozdilova, {}, {});
    QCOMPARE(o.findChild<QWidget *>(QStringLiteral("platno"))->grab().toImage().convertToFormat(QImage::Format_RGB32),
             obrazekAsymetrie(m, {4, 0, false}, o.klient()));
    // Four steps from 4 end at 16, and one step back gives 8. That fits doubling with a stop at
    // 16: 4, 8, 16, 16, 16.
    for (int i = 0; i < 4; ++i)
        o.prikaz(app::Prikaz::zmensit);
    QCOMPARE(o.Z(), 16);
    o.prikaz(app::Prikaz::rozsirit);
    QCOMPARE(o.Z(), 8);
    o.prikaz(app::Prikaz::mesicni);
    // Monthly bars from the run's asymmetry table, blue.
    int modrych = 0;
    const QImage mesicni = o.obrazekKlienta();
    for (int y = 0; y < mesicni.height(); ++y)
        for (int x = 0; x < mesicni.width(); ++x)
            modrych += mesicni.pixel(x, y) == qRgb(0, 0, 255);
    QVERIFY(modrych > 100);
    // The ratio form is chosen and left again, so the pictures saved next belong to the difference
    // form and their names end in M_R.
    QVERIFY(o.prikaz(app::Prikaz::asypo));   // the main menu's ratio item on the open window
    QVERIFY(o.prikaz(app::Prikaz::asyroz));
    akce(o, "ulozitvsechny")->trigger();
    QVERIFY(QFile::exists(p.obrazek(QStringLiteral("Asy_g_M_R.jpg"))));
    QVERIFY(QFile::exists(p.obrazek(QStringLiteral("Asy_Polo_M_R.jpg"))));
    const QString pdf = p.dir.filePath(QStringLiteral("asymetrie.pdf"));
    zkouska::TiskDoPdf tisk(pdf);
    p.potvrdTisk();
    akce(o, "tisk")->trigger();
    QCOMPARE(zkouska::stranPdf(pdf), 1);
}

void TestOknaGrafu::tabulkaZadaniAObrazek()
{
    Prostredi p;
    TForm10 o(p.stav, 2024);
    ukaz(o, QSize(900, 700));
    QCOMPARE(o.windowTitle(), QStringLiteral("Souřadnice středu slunce"));
    // Month index 1 on a page with offset 0 is February, which has 29 days in 2024.
    QCOMPARE(int(o.strana().mesice[1].dny.size()), 29);
    QCOMPARE(o.findChild<QWidget *>(QStringLiteral("platno"))->grab().toImage().convertToFormat(QImage::Format_RGB32),
             obrazekTabulky(o.strana(), 16, 0, o.klient()));
    auto *rok = o.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    // Empty, zero and a number too large for int are refused alike: each gives one message, hence
    // three below, and leaves the year and offset shown.
    for (const QString &spatny : {QString(), QStringLiteral("0"), QStringLiteral("99999999999")}) {
        rok->setText(spatny);
        o.findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->click();
        QCOMPARE(o.strana().rok, 2024);
        QCOMPARE(o.strana().offset, 0);
    }
    QCOMPARE(p.odpovedi.texty().size(), 3);
    rok->setText(QStringLiteral("1992"));
    o.findChild<QToolButton *>(QStringLiteral("SpeedButton1"))->click();
    QCOMPARE(o.strana().rok, 1992);
    rok->setText(QStringLiteral("2000"));  // typed, not shown yet
    o.findChild<QToolButton *>(QStringLiteral("ulozitobr"))->click();
    // The file name follows the page on screen and not the edit box, so it says 1992 although 2000
    // is already typed.
    QVERIFY(QFile::exists(p.obrazek(QStringLiteral("Souřadnice 1992 1 - 4.bmp"))));

    // "zve": a bad answer changes nothing, a closed prompt keeps k.
    p.odpovedi.kroky.push_back([](QDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("abc"));
        zkouska::Odpovedi::klikni(d, "OK");
    });
    o.findChild<QToolButton *>(QStringLiteral("SpeedButton4"))->click();
    QCOMPARE(o.k(), 16);
    p.odpovedi.kroky.push_back([](QDialog &d) {
        d.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("24"));
        zkouska::Odpovedi::klikni(d, "OK");
    });
    o.findChild<QToolButton *>(QStringLiteral("SpeedButton4"))->click();
    QCOMPARE(o.k(), 24);
    p.odpovedi.kroky.push_back([](QDialog &d) { d.reject(); });
    o.findChild<QToolButton *>(QStringLiteral("SpeedButton4"))->click();
    QCOMPARE(o.k(), 24);
}

void TestOknaGrafu::tabulkaTiskANizkeOkno()
{
    Prostredi p;
    const QString pdf = p.dir.filePath(QStringLiteral("tabulka.pdf"));
    zkouska::TiskDoPdf tisk(pdf);
    TForm10 o(p.stav, 2023);
    ukaz(o, QSize(900, 700));
    p.potvrdTisk();
    o.findChild<QToolButton *>(QStringLiteral("tisksouradnic"))->click();
    QCOMPARE(zkouska::stranPdf(pdf), 1);
    QCOMPARE(o.k(), 16);   // the screen table keeps its size
    o.setFocus();
    QTest::keyClick(&o, Qt::Key_T);
    // With k still 16 a height of 700 is too little for this key, and a message says so. Reading
    // the last text keeps the check independent of earlier messages.
    QVERIFY(p.odpovedi.texty().last().startsWith(QStringLiteral("Okno je nizké")));
}

// QTEST_MAIN supplies main() with the application object the widgets need. The .moc file is
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestOknaGrafu)
#include "tst_oknagrafu.moc"
