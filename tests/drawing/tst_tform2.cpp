/*
 * Drives the drawing window by keys, mouse events, buttons and direct calls, and checks what it
 * leaves in the store, on disk and in its dialogs. Okno writes datax.dat to a temporary directory,
 * loads the store from it, selects a record and shows the window at 800 x 700. Dialogs are
 * answered by Odpovedi, so steps and answers must be queued before the action that opens a dialog;
 * the dialogs seen are then read back from it. Files are looked up under the same temporary
 * directory, which stands for the program directory.
 */
#include "../support/datovysoubor.h"
#include "../support/odpovedi.h"
#include "../support/textpdf.h"
#include "../support/tiskpdf.h"

#include "drawing/geometrie.h"
#include "drawing/jpeg.h"
#include "drawing/serie.h"
#include "drawing/slucovani.h"
#include "drawing/tform2.h"

#include "data/zmenyzaznamu.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace drawing;

namespace {

const QDate dnes(2024, 6, 1);


// Day k from 1 January 2024 with one northern group of 8 spots, the facular rectangle, and a
// stale index block and facular area.
data::TZaznam den(int k)
{
    data::TZaznam z = zkouska::denni(k);
    // A different time for each day, so a recomputed index block can be traced to its own record:
    // record 2 has 902.
    z.cas = quint16(900 + k);
    for (data::TSlot &s : z.slot)
        s.skupina.typ.setBytes("***");
    z.pocskupin = 1;
    data::TSkupina &s = z.skupiny(1);
    s.typ.setBytes("Dao");
    s.pocet = 8;
    s.uhel = 0;
    s.vzd = 625;
    s.plocha = 200;
    s.cislorot = quint16(10 + k);
    s.pomocna1 = data::zakodujVrchol(10, 40);
    s.plocha1 = 50;
    z.pocfakuli = 1;
    z.fakule(1) = zkouska::obdelnikFakule();
    // This area and the 77 below are deliberately out of date. Painting must turn "0" into "2951",
    // and key P must also turn 77 into 1, so a value left over shows that nothing was computed.
    z.plochaFakuli.setBytes("0");
    z.souhrn.sever.g = 77;
    return z;
}

std::vector<data::TZaznam> dny(int pocet)
{
    std::vector<data::TZaznam> v;
    for (int k = 1; k <= pocet; ++k)
        v.push_back(den(k));
    return v;
}

// The drawing window on its own over a store read from a program directory.
struct Okno {
    // Member order matters. The change notifier is built from the store, so it follows it, and the
    // window comes last so that it is destroyed first, while the store and the directory still
    // exist.
    QTemporaryDir adresar;
    zkouska::Odpovedi odpovedi;
    data::RecordStore store;
    data::ZmenyZaznamu zmeny {store};
    std::unique_ptr<TForm2> okno;

    explicit Okno(const std::vector<data::TZaznam> &zaznamy, int vybrany = 1)
    {
        // The file must be written before the store reads it, and the record selected before the
        // window is built over the store.
        zapis(QStringLiteral("datax.dat"), zaznamy);
        store.nacti(adresar.path(), dnes);
        store.vyberZaznam(vybrany);
        okno = std::make_unique<TForm2>(store, 100);
        okno->resize(800, 700);
        okno->show();
        okno->FormCreate();
    }
    QString cesta(const QString &soubor) const { return adresar.filePath(soubor); }
    void zapis(const QString &soubor, const std::vector<data::TZaznam> &zaznamy) const
    {
        QVERIFY(zkouska::zapis(cesta(soubor), zaznamy));
    }
    template <typename T>
    T *prvek(const char *nazev) const { return okno->findChild<T *>(QString::fromLatin1(nazev)); }
    void klikni(const char *tlacitko) const { prvek<QPushButton>(tlacitko)->click(); }
    void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) const { QTest::keyRelease(okno.get(), k, m); }
    // The next file dialog chooses the file, or is cancelled for an empty name.
    void vyberSoubor(const QString &soubor)
    {
        // The step runs when the dialog opens, so this must be called before the click or key that
        // opens it. The name is captured by value because the step outlives this call.
        odpovedi.kroky.push_back([soubor, this](QDialog &d) {
            if (soubor.isEmpty())
                return;
            auto &f = static_cast<QFileDialog &>(d);
            f.selectFile(cesta(soubor));
            // accept() is protected in QFileDialog, so it is invoked by name through the
            // meta-object system.
            QMetaObject::invokeMethod(&f, "accept");
        });
    }
    QStringList obrazky() const
    {
        return QDir(cesta(slozkaObrazku)).entryList(QDir::Files, QDir::Name);
    }
    QString odecet() const
    {
        // A hidden label counts as an empty read-out, whatever text it still holds, so tests can
        // check for emptiness after the button is released.
        const auto *l = prvek<QLabel>("Label1");
        return l->isVisible() ? l->text() : QString();
    }
};

// Bits per pixel of a BMP file.
int bituBmp(const QString &cesta)
{
    // A BMP header keeps the bit depth in bytes 28 and 29, low byte first: 8 and 0 give 8. A file
    // that is missing, too short or not a BMP gives 0, which matches no expected depth.
    const QByteArray b = zkouska::obsah(cesta);
    return b.size() > 30 && b.startsWith("BM") ? quint8(b[28]) | quint8(b[29]) << 8 : 0;
}

void mys(QWidget *w, QEvent::Type typ, Qt::MouseButton tlacitko, Qt::MouseButtons drzena, QPoint kde)
{
    // The button that caused the event and the buttons held are passed separately, because a move
    // has no causing button, while a drag needs the right button reported as held.
    QMouseEvent e(typ, kde, w->mapToGlobal(kde), tlacitko, drzena, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TestTForm2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeSwitch();
    void paintStoresTheFacularAreaInTheSelectedRecordOnly();
    void printing_data();
    void printing();
    void onePicture_data();
    void onePicture();
    void pictureSeries_data();
    void pictureSeries();
    void seriesReplacesOlderPictures_data();
    void seriesReplacesOlderPictures();
    void merging_data();
    void merging();
    void facularMergeKey_data();
    void facularMergeKey();
    void clickReadOutMirrors_data();
    void clickReadOutMirrors();
    void dragReadOutInEveryOrientation();
    void keyPRecomputesEveryRecord();
    void ovalKeysAndDuplicateDates();
    void magnetosphereWithoutItsFolder();
    void boxesNeverOverlapAndEachHasAWayOut();
};

void TestTForm2::sizeSwitch()
{
    // Follows the scale through the switch: 14 at the start, 12 when shrunk to 612 x 535, then 16
    // back at 800 wide, which is not the starting value.
    Okno o(dny(2), 2);
    QCOMPARE(o.okno->meritko(), quint16(14));
    QCOMPARE(o.okno->windowTitle(), QStringLiteral("Zákres    02.01.2024"));
    o.okno->vetsimensi();
    QVERIFY(o.okno->zmenseno());
    QCOMPARE(o.okno->size(), QSize(612, 535));
    QCOMPARE(o.okno->meritko(), quint16(12));
    QCOMPARE(o.okno->windowTitle(), QStringLiteral("Zákres    02.01.2024   612 x 535"));
    o.okno->vetsimensi();
    QVERIFY(!o.okno->zmenseno());
    QCOMPARE(o.okno->width(), 800);
    QCOMPARE(o.okno->meritko(), quint16(16));
    // One pixel wider, since a resize to the present size would send no resize event. The scale
    // then returns to 14.
    o.okno->resize(801, 700);
    QCOMPARE(o.okno->meritko(), quint16(14));
}

void TestTForm2::paintStoresTheFacularAreaInTheSelectedRecordOnly()
{
    Okno o(dny(3), 2);
    // grab() renders the window at once, so the paint code has run when the checks start.
    o.okno->grab();
    QCOMPARE(o.store.zaznam(2).plochaFakuli.text(), QStringLiteral("2951"));
    // The working copy is separate from the stored record and keeps the old "0": painting writes
    // the area to the stored record alone.
    QCOMPARE(o.store.pracovni.plochaFakuli.text(), QStringLiteral("0"));
    QCOMPARE(o.store.zaznam(1).plochaFakuli.text(), QStringLiteral("0"));
    QCOMPARE(o.store.zaznam(3).plochaFakuli.text(), QStringLiteral("0"));
}

void TestTForm2::printing_data()
{
    QTest::addColumn<int>("vybrany");
    QTest::addColumn<QString>("pocet");
    QTest::addColumn<bool>("potvrdit");
    QTest::addColumn<int>("stran");
    QTest::addColumn<QStringList>("zpravy");
    QTest::newRow("the shown drawing") << 2 << "1" << true << 1 << QStringList();
    // Pages run from the selected record to the last at most: from record 3 of 5 a count of 10
    // gives records 3, 4 and 5, so 3 pages.
    QTest::newRow("count running past the last record") << 3 << "10" << true << 3 << QStringList();
    QTest::newRow("all from the first") << 1 << "5" << true << 5 << QStringList();
    QTest::newRow("printer dialog cancelled") << 1 << "5" << false << 0 << QStringList();
    QTest::newRow("count 0 prints nothing") << 1 << "0" << true << 0 << QStringList();
    QTest::newRow("count not a number") << 1 << "dva" << true << 0
                                        << QStringList {QStringLiteral("\"dva\" není platné celé číslo.")};
}

void TestTForm2::printing()
{
    QFETCH(int, vybrany);
    QFETCH(QString, pocet);
    QFETCH(bool, potvrdit);
    QFETCH(int, stran);
    QFETCH(QStringList, zpravy);
    Okno o(dny(5), vybrany);
    const QString pdf = o.cesta(QStringLiteral("tisk.pdf"));
    int dialogu = 0;
    // The same step copes with either kind of dialog. A message box gets its OK, while a print
    // dialog is counted and pointed at a PDF file before it is closed, so that nothing reaches a
    // real printer.
    o.odpovedi.kroky.push_back([&](QDialog &d) {
        auto *dialog = qobject_cast<QPrintDialog *>(&d);
        if (!dialog)
            return zkouska::Odpovedi::klikni(d, "OK");
        ++dialogu;
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        d.done(potvrdit ? QDialog::Accepted : QDialog::Rejected);
    });
    // Printing several records must not disturb the one being worked on, so a copy is kept here
    // and compared byte for byte at the end.
    const data::TZaznam pred = o.store.pracovni;
    o.okno->ukazTisk();
    QCOMPARE(o.prvek<QLineEdit>("Edit1")->text(), QStringLiteral("1"));
    o.prvek<QCheckBox>("CheckBox1")->setChecked(true);
    QVERIFY(o.prvek<QLineEdit>("Edit1")->isVisible());
    o.prvek<QLineEdit>("Edit1")->setText(pocet);
    o.klikni("Button4");
    QCOMPARE(o.odpovedi.texty(), zpravy);
    QCOMPARE(QFile::exists(pdf), stran > 0);
    if (stran > 0) {
        QCOMPARE(zkouska::stranPdf(pdf), stran);
        // Lines and text of the page itself, no picture of the window.
        QVERIFY(!zkouska::obsah(pdf).contains("/Subtype /Image"));
        const zkouska::TextPdf t = zkouska::textPdf(pdf);
        // Looks for a word shaped like a date: 02.01.2024 has dots and ten characters. The check
        // is skipped when the text of the PDF could not be extracted.
        if (t.precteno)
            QVERIFY(std::any_of(t.slova.begin(), t.slova.end(), [](const auto &w) { return w.text.contains(u'.') && w.text.size() == 10; }));
    }
    // toInt() gives 0 for "dva" as well as for "0", so both rows demand that the printer dialog
    // never opened.
    QCOMPARE(dialogu > 0, pocet.toInt() > 0);
    QCOMPARE(std::memcmp(&o.store.pracovni, &pred, sizeof pred), 0);
    QCOMPARE(o.store.aktualni, vybrany);
}

void TestTForm2::onePicture_data()
{
    QTest::addColumn<bool>("ano");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestTForm2::onePicture()
{
    QFETCH(bool, ano);
    Okno o(dny(3), 2);
    o.odpovedi.dotazy = {ano};
    o.klavesa(Qt::Key_F8);
    // Yes brings two dialogs, the question and then the message with the file name. No ends after
    // the question.
    QCOMPARE(o.odpovedi.videne.size(), size_t(ano ? 2 : 1));
    QCOMPARE(o.odpovedi.videne[0].text, QStringLiteral("Uložit bitmapu zákresu"));
    if (ano)  // where it went, relative to the program directory
        QCOMPARE(o.odpovedi.videne[1].text, QStringLiteral("Uloženo do souboru Obrázek/Zakres 2024-01-02.bmp"));
    QCOMPARE(o.obrazky(), ano ? QStringList {QStringLiteral("Zakres 2024-01-02.bmp")} : QStringList());
    // Saving leaves the ovals switched off, while declining leaves them on.
    QCOMPARE(o.okno->ovaly(), !ano);
    if (ano) {
        const QString bmp = o.cesta(slozkaObrazku + QStringLiteral("/Zakres 2024-01-02.bmp"));
        QCOMPARE(bituBmp(bmp), 8);
        // The picture lacks the 5 rightmost columns of the window: 800 - 5 = 795.
        QCOMPARE(QImage(bmp).size(), QSize(795, 700));
    }
}

void TestTForm2::pictureSeries_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("predpona");
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("po");
    QTest::addColumn<QString>("kvalita");
    QTest::addColumn<QStringList>("soubory");
    QTest::addColumn<QStringList>("zpravy");
    const int bmp = int(FormatSerie::Bmp);
    const int jpg = int(FormatSerie::Jpeg);
    QTest::newRow("BMP") << bmp << "Slunce" << 2 << 3 << "80"
                         << QStringList {"Slunce Zakres 2024-01-02.bmp", "Slunce Zakres 2024-01-03.bmp"} << QStringList();
    QTest::newRow("JPEG") << jpg << "Slunce" << 1 << 2 << "75"
                          << QStringList {"Slunce 2024-01-01.jpg", "Slunce 2024-01-02.jpg"} << QStringList();
    // The space before the date stays even with an empty prefix, so the name begins with it.
    QTest::newRow("JPEG without prefix") << jpg << "" << 3 << 3 << "80" << QStringList {" 2024-01-03.jpg"} << QStringList();
    // The slashes do not survive and the name no longer starts with a dot, so the picture stays
    // inside the picture folder instead of two levels above it.
    QTest::newRow("prefix climbing out") << bmp << "../../ven" << 1 << 1 << "80"
                                         << QStringList {"_._ven Zakres 2024-01-01.bmp"} << QStringList();
    QTest::newRow("absolute prefix") << jpg << "/tmp/ven" << 1 << 1 << "80" << QStringList {"_tmp_ven 2024-01-01.jpg"}
                                     << QStringList();
    // The colon, the backslash and the line break each become an underscore, so C:\x, a line break
    // and y give C__x_y.
    QTest::newRow("drive and control characters") << jpg << "C:\\x\ny" << 1 << 1 << "80"
                                                  << QStringList {"C__x_y 2024-01-01.jpg"} << QStringList();
    // A reversed range is an empty series: no file and no message.
    QTest::newRow("to before from") << bmp << "x" << 3 << 2 << "80" << QStringList() << QStringList();
    // A quality that is not a number stops the series before its first picture, so the message
    // comes once although two records were asked for.
    QTest::newRow("quality not a number") << jpg << "x" << 1 << 2 << "dobra" << QStringList()
                                          << QStringList {QStringLiteral("\"dobra\" není platné celé číslo.")};
}

void TestTForm2::pictureSeries()
{
    QFETCH(int, format);
    QFETCH(QString, predpona);
    QFETCH(int, od);
    QFETCH(int, po);
    QFETCH(QString, kvalita);
    QFETCH(QStringList, soubory);
    QFETCH(QStringList, zpravy);
    Okno o(dny(3), 1);
    // The directory is listed before the series so that the end of the test can show that nothing
    // but the picture folder was added, which matters most for the rows whose prefix tries to
    // leave it.
    const QStringList predtim = QDir(o.adresar.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    o.okno->ukazUlozeni(FormatSerie(format));
    // The quality field belongs to the JPEG series, so it must be hidden for BMP.
    QCOMPARE(o.prvek<QLineEdit>("Edit3")->isVisibleTo(o.okno.get()), format == int(FormatSerie::Jpeg));
    o.prvek<QSpinBox>("SpinEdit1")->setValue(od);
    o.prvek<QSpinBox>("SpinEdit2")->setValue(po);
    o.prvek<QLineEdit>("Edit2")->setText(predpona);
    o.prvek<QLineEdit>("Edit3")->setText(kvalita);
    o.klikni("Button1");
    // The series says which files it wrote, relative to the program directory.
    QStringList cekane = zpravy;
    QStringList kde;
    for (const QString &s : soubory)
        kde << slozkaObrazku + u'/' + s;
    // One file is named on the same line as the message. Several are counted first and then
    // listed, with a carriage return before each name.
    if (kde.size() == 1)
        cekane << QStringLiteral("Uloženo do souboru ") + kde.front();
    else if (!kde.isEmpty())
        cekane << QStringLiteral("Uloženo souborů: %1\r").arg(kde.size()) + kde.join(u'\r');
    QCOMPARE(o.odpovedi.texty(), cekane);
    QCOMPARE(o.obrazky(), soubory);
    QStringList ocekavane = predtim;
    // The folder is expected only if it exists, so rows that write no picture pass whether or not
    // it was created. It is appended at the end, hence the sort that follows.
    if (QDir(o.cesta(slozkaObrazku)).exists())
        ocekavane << slozkaObrazku;
    ocekavane.sort();
    QCOMPARE(QDir(o.adresar.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), ocekavane);
    for (const QString &s : soubory) {
        const QString cesta = o.cesta(slozkaObrazku + u'/' + s);
        if (format == int(FormatSerie::Bmp)) {
            // Drawn at the size the enlarge/shrink switch gives, without the 5 rightmost columns.
            QCOMPARE(bituBmp(cesta), 8);
            // The shrunk window is 612 x 535, and 612 - 5 = 607. A JPEG is drawn at the full size
            // instead, 800 - 5 = 795 wide.
            QCOMPARE(QImage(cesta).size(), QSize(607, 535));
        } else {
            QCOMPARE(jpeg::nacti(cesta).obrazek.size(), QSize(795, 700));
        }
    }
    // The BMP series draws at the shrunk size, so the window must be back at its own size when the
    // series ends.
    QVERIFY(!o.okno->zmenseno());
    QCOMPARE(o.okno->size(), QSize(800, 700));
}

void TestTForm2::seriesReplacesOlderPictures_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("soubor");
    QTest::newRow("BMP") << int(FormatSerie::Bmp) << "x Zakres 2024-01-01.bmp";
    QTest::newRow("JPEG") << int(FormatSerie::Jpeg) << "x 2024-01-01.jpg";
}

void TestTForm2::seriesReplacesOlderPictures()
{
    QFETCH(int, format);
    QFETCH(QString, soubor);
    Okno o(dny(1));
    QVERIFY(QDir(o.adresar.path()).mkdir(slozkaObrazku));
    QFile stary(o.cesta(slozkaObrazku + u'/' + soubor));
    // Three bytes of text are no picture, so the file can load as an image at the end only if the
    // series replaced it. The name is the one that record 1 with prefix x produces.
    QVERIFY(stary.open(QIODevice::WriteOnly) && stary.write("old") == 3);
    stary.close();
    o.okno->ukazUlozeni(FormatSerie(format));
    o.prvek<QLineEdit>("Edit2")->setText(QStringLiteral("x"));
    o.klikni("Button1");
    // The saved message is the only dialog: an existing file is replaced without a question.
    QCOMPARE(o.odpovedi.texty(), QStringList {QStringLiteral("Uloženo do souboru ") + slozkaObrazku + u'/' + soubor});
    QCOMPARE(o.obrazky(), QStringList {soubor});
    QVERIFY(!QImage(stary.fileName()).isNull());
}

void TestTForm2::merging_data()
{
    QTest::addColumn<int>("vSouboru");
    QTest::addColumn<int>("prvniDen");
    QTest::addColumn<bool>("vybrat");
    QTest::addColumn<QStringList>("zpravy");
    QTest::addColumn<int>("vysledek");
    QTest::newRow("all dates present, OK excludes them") << 3 << 1 << true
                                                        << QStringList {otazkaShod(3)} << 3;
    // Days 10 to 13 match none of days 1 to 3, so 3 + 4 = 7 records.
    QTest::newRow("no matching dates, no question") << 4 << 10 << true << QStringList() << 7;
    QTest::newRow("over 1999 records") << 2000 << 10 << true << QStringList {zpravaMocZaznamu} << 3;
    QTest::newRow("file dialog cancelled") << 4 << 10 << false << QStringList() << 3;
}

void TestTForm2::merging()
{
    QFETCH(int, vSouboru);
    QFETCH(int, prvniDen);
    QFETCH(bool, vybrat);
    QFETCH(QStringList, zpravy);
    QFETCH(int, vysledek);
    std::vector<data::TZaznam> store = dny(3);
    // The store starts as days 3, 2, 1, so the ascending order checked at the end must come from
    // the merge. The 1100 set next belongs to day 3, which moves from first to third place.
    std::swap(store[0], store[2]);
    store[0].polomer = 1100;
    Okno o(store, 2);
    o.zapis(QStringLiteral("jiny.dat"), zkouska::denni(prvniDen, vSouboru));
    // The spy counts the change signal: one for a whole merge, however many records it adds, and
    // none when the file is refused or the dialog cancelled.
    QSignalSpy zmeny(&o.zmeny, &data::ZmenyZaznamu::zmeneno);
    o.klavesa(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(o.prvek<QGroupBox>("slucovani")->isVisible());
    o.vyberSoubor(vybrat ? QStringLiteral("jiny.dat") : QString());
    o.odpovedi.dotazy = {true};
    o.klikni("vyberpri");
    // The confirm button tells whether a file was read. It is disabled again after the merge, so
    // the same records cannot be confirmed twice.
    const bool nacteno = o.prvek<QPushButton>("potvrditpri")->isEnabled();
    QCOMPARE(nacteno, vybrat && vSouboru <= nejvicePridanych);
    if (nacteno)
        o.klikni("potvrditpri");
    QCOMPARE(o.odpovedi.texty(), zpravy);
    QCOMPARE(o.store.pocetZaznamu(), vysledek);
    QCOMPARE(zmeny.count(), nacteno ? 1 : 0);
    if (!nacteno) {
        QCOMPARE(o.store.aktualni, 2);
        QVERIFY(!o.store.zmenaDat());
        return;
    }
    QVERIFY(!o.prvek<QGroupBox>("slucovani")->isVisible());
    QVERIFY(!o.prvek<QPushButton>("potvrditpri")->isEnabled());
    for (int k = 2; k <= o.store.pocetZaznamu(); ++k)
        QVERIFY(*o.store.datumZaznamu(k - 1) < *o.store.datumZaznamu(k));
    QCOMPARE(int(o.store.zaznam(1).polomer), 125);
    QCOMPARE(o.store.aktualni, vysledek);
    QVERIFY(o.store.zmenaDat());
}

void TestTForm2::facularMergeKey_data()
{
    QTest::addColumn<int>("novychDnu");
    QTest::addColumn<bool>("vybrat");
    QTest::addColumn<bool>("ulozit");
    QTest::addColumn<QStringList>("otazky");
    QTest::addColumn<int>("vStore");
    QTest::addColumn<int>("vSouboru");
    const QString otazka = QStringLiteral("Uložit změny do souboru datax?");
    QTest::newRow("merged and saved") << 2 << true << true << QStringList {otazka} << 5 << 5;
    // The merge stays in memory even when saving is declined: the store has 3 + 2 = 5 records,
    // while datax.dat still has 3.
    QTest::newRow("merged, not saved") << 2 << true << false << QStringList {otazka} << 5 << 3;
    QTest::newRow("dialog cancelled") << 2 << false << true << QStringList() << 3 << 3;
    QTest::newRow("too many new days") << nejviceNovychDnu + 1 << true << true << QStringList() << 3 << 3;
}

void TestTForm2::facularMergeKey()
{
    QFETCH(int, novychDnu);
    QFETCH(bool, vybrat);
    QFETCH(bool, ulozit);
    QFETCH(QStringList, otazky);
    QFETCH(int, vStore);
    QFETCH(int, vSouboru);
    Okno o(dny(3), 1);
    std::vector<data::TZaznam> soubor = zkouska::denni(4, novychDnu);
    data::TZaznam druhy = zkouska::denni(2);
    // Only the fifth field is filled, and the count says 5. The stored day 2 has one field in the
    // first place, so after the merge its count must rise from 1 to 5.
    druhy.fakule(5) = zkouska::obdelnikFakule();
    druhy.pocfakuli = 5;
    soubor.push_back(druhy);
    o.zapis(QStringLiteral("fakule.dat"), soubor);
    o.vyberSoubor(vybrat ? QStringLiteral("fakule.dat") : QString());
    o.odpovedi.dotazy = {ulozit};
    o.klavesa(Qt::Key_F12);
    QStringList videne;
    // Other dialogs, such as the file chooser, are recorded too, so only those of Form14 are
    // compared with the expected questions.
    for (const zkouska::Dialog &d : o.odpovedi.videne)
        if (d.objekt == QStringLiteral("Form14"))
            videne << d.text;
    // A refusal adds one message of its own. Its text is not compared here, only the number of
    // dialogs.
    const bool odmitnuto = novychDnu > nejviceNovychDnu;
    QCOMPARE(videne.size(), otazky.size() + (odmitnuto ? 1 : 0));
    if (!odmitnuto)
        QCOMPARE(videne, otazky);
    QCOMPARE(o.store.pocetZaznamu(), vStore);
    // The number of records on disk is the file size divided by the record size, which shows
    // whether the merge was saved without loading the file again.
    QCOMPARE(int(zkouska::obsah(o.cesta(QStringLiteral("datax.dat"))).size() / data::velikostZaznamu), vSouboru);
    QCOMPARE(int(o.store.zaznam(2).pocfakuli), vStore > 3 ? 5 : 1);
    QCOMPARE(o.store.aktualni, vStore > 3 ? vStore : 1);
}

void TestTForm2::clickReadOutMirrors_data()
{
    QTest::addColumn<bool>("zv");
    QTest::addColumn<bool>("sj");
    QTest::newRow("east-west") << true << false;
    QTest::newRow("north-south") << false << true;
    QTest::newRow("both") << true << true;
}

void TestTForm2::clickReadOutMirrors()
{
    QFETCH(bool, zv);
    QFETCH(bool, sj);
    Okno o(dny(1));
    const int c = naPixely(stredDisku, o.okno->meritko());
    const QPoint bod(c + 120, c - 70);
    // The mirror image of the point about the disc centre: c + 120 becomes c - 120 for east-west,
    // c - 70 becomes c + 70 for north-south.
    const QPoint zrcadlo(zv ? c - 120 : bod.x(), sj ? c + 70 : bod.y());
    QTest::mousePress(o.okno.get(), Qt::LeftButton, {}, zrcadlo);
    // Read before the orientation changes. Afterwards the original point must give the same text,
    // because mirroring brings that part of the drawing under it.
    const QString bezZrcadla = o.odecet();
    QTest::mouseRelease(o.okno.get(), Qt::LeftButton, {}, zrcadlo);
    QVERIFY(o.odecet().isEmpty());
    o.okno->SpeedButton2Click();
    if (zv)
        o.klikni("vyza");
    if (sj)
        o.klikni("seji");
    QVERIFY(!o.prvek<QGroupBox>("GroupBox1")->isVisible());
    QCOMPARE(o.prvek<QPushButton>("vyza")->text(), zv ? QStringLiteral("V - Z") : QStringLiteral("Z - V"));
    QCOMPARE(o.prvek<QPushButton>("seji")->text(), sj ? QStringLiteral("J - S") : QStringLiteral("S - J"));
    QTest::mousePress(o.okno.get(), Qt::LeftButton, {}, bod);
    // Without this check two empty read-outs would also compare as equal.
    QVERIFY(!bezZrcadla.isEmpty());
    QCOMPARE(o.odecet(), bezZrcadla);
    QCOMPARE(o.prvek<QLabel>("Label1")->pos(), bod + QPoint(20, 0));
}

void TestTForm2::dragReadOutInEveryOrientation()
{
    Okno o(dny(1));
    const int c = naPixely(stredDisku, o.okno->meritko());
    QStringList odecty;
    // The switches add up: the first pass is unmirrored, the second mirrored east-west, and the
    // third mirrored both ways, as vyza is not clicked back. click() works on a button whose box
    // is hidden.
    for (const char *prepnout : {"", "vyza", "seji"}) {
        if (*prepnout)
            o.klikni(prepnout);
        mys(o.okno.get(), QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {c, c});
        QCOMPARE(o.odecet(), QStringLiteral("0.00"));
        mys(o.okno.get(), QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {c + 109, c});
        odecty << o.odecet();
        // Beyond the limb the last read-out stays.
        mys(o.okno.get(), QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {c + 300, c});
        QCOMPARE(o.odecet(), odecty.last());
        mys(o.okno.get(), QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {c + 300, c});
        QVERIFY(o.odecet().isEmpty());
    }
    // Mirroring about the centre does not change how far a point lies from it, so 109 pixels to
    // the right must read 29.89 in each of the three passes.
    QCOMPARE(odecty, QStringList(3, QStringLiteral("29.89")));
}

void TestTForm2::keyPRecomputesEveryRecord()
{
    std::vector<data::TZaznam> zaznamy = dny(3);
    // The rectangle itself stays in the record and only the count is cleared, so the area of
    // record 3 must come out as 0: the count decides, not the contents.
    zaznamy[2].pocfakuli = 0;
    Okno o(zaznamy, 2);
    const data::TZaznam pred = o.store.zaznam(2);
    o.klavesa(Qt::Key_P);
    for (int k = 1; k <= 3; ++k) {
        const data::TZaznam &z = o.store.zaznam(k);
        QCOMPARE(int(z.souhrn.sever.g), 1);
        QCOMPARE(int(z.souhrn.sever.f), 8);
        // The relative number is ten times the groups plus the spots: 10 × 1 + 8 = 18.
        QCOMPARE(int(z.souhrn.sever.r), 18);
        QCOMPARE(int(z.souhrn.jih.g), 0);
        QCOMPARE(z.plochaFakuli.text(), k == 3 ? QStringLiteral("0") : QStringLiteral("2951"));
    }
    data::TZaznam po = o.store.zaznam(2);
    QCOMPARE(int(po.souhrn.cas), int(pred.cas));
    // The two recomputed parts are put back to their old values, so the byte comparison proves
    // that the key changed nothing else in the record.
    po.souhrn = pred.souhrn;
    po.plochaFakuli = pred.plochaFakuli;
    QCOMPARE(std::memcmp(&po, &pred, sizeof po), 0);
    QCOMPARE(o.store.aktualni, 2);
    // Unlike painting, the key brings the working copy up to date with the stored record.
    QCOMPARE(std::memcmp(&o.store.pracovni, &o.store.zaznam(2), sizeof po), 0);
    QVERIFY(o.store.zmenaDat());
}

void TestTForm2::ovalKeysAndDuplicateDates()
{
    std::vector<data::TZaznam> zaznamy = dny(4);
    // Records 2 and 3 now share a date, which gives key K two records to report.
    zaznamy[2].datum = zaznamy[1].datum;
    Okno o(zaznamy);
    // Typed into the picture-name prefix, the letters are text, not the window's keys.
    o.okno->ukazUlozeni(FormatSerie::Jpeg);
    o.prvek<QLineEdit>("Edit2")->setFocus();
    QTest::keyClicks(o.prvek<QLineEdit>("Edit2"), QStringLiteral("vpk"));
    QCOMPARE(o.prvek<QLineEdit>("Edit2")->text(), QStringLiteral("vpk"));
    QVERIFY(o.okno->ovaly());
    QVERIFY(o.odpovedi.videne.empty());
    o.prvek<QWidget>("ulozzakresy")->hide();
    // The keys alternate between off and on, so each check fails if its key did nothing: V and F7
    // switch the ovals off, F11 and Z switch them on.
    o.klavesa(Qt::Key_V);
    QVERIFY(!o.okno->ovaly());
    o.klavesa(Qt::Key_F11);
    QVERIFY(o.okno->ovaly());
    o.klavesa(Qt::Key_F7);
    QVERIFY(!o.okno->ovaly());
    o.klavesa(Qt::Key_Z);
    QVERIFY(o.okno->ovaly());
    QTest::keyClick(o.okno.get(), Qt::Key_K, Qt::NoModifier);
    // One message for each of the two records with the shared date, so the same text appears
    // twice.
    QCOMPARE(o.odpovedi.texty(), QStringList(2, QStringLiteral("Shodné datumy !     02.01.2024")));
}

void TestTForm2::magnetosphereWithoutItsFolder()
{
    // The temporary directory was given nothing but datax.dat, so the key must end in a message.
    Okno o(dny(1));
    o.klavesa(Qt::Key_F9);
    QCOMPARE(o.odpovedi.texty(), QStringList {QStringLiteral("Nejsou data pro magnetosféru")});
}

// All boxes open at once stand side by side, clear of the distance panel; Esc closes the box
// with the keyboard or else the last one opened, Storno its own box, and neither saves,
// prints or merges anything.
void TestTForm2::boxesNeverOverlapAndEachHasAWayOut()
{
    Okno o(dny(3), 1);
    o.okno->pomocne();
    o.okno->SpeedButton2Click();
    o.okno->ukazUlozeni(FormatSerie::Bmp);
    o.okno->ukazTisk();
    // Opened last, so the merge box is the first that Esc closes once the keyboard is no longer in
    // another box.
    o.klavesa(Qt::Key_S, Qt::ControlModifier);
    const QStringList nazvy = {"GroupBox1", "ulozzakresy", "GroupBox2", "slucovani", "panel"};
    // Compares each pair of boxes once and returns the overlapping pairs by name, so a failure
    // tells which boxes collide.
    const auto prekryvy = [&] {
        QStringList p;
        for (int i = 0; i < nazvy.size(); ++i)
            for (int j = i + 1; j < nazvy.size(); ++j) {
                const QWidget *a = o.okno->findChild<QWidget *>(nazvy[i]);
                const QWidget *b = o.okno->findChild<QWidget *>(nazvy[j]);
                if (a->isVisible() && b->isVisible() && a->geometry().intersects(b->geometry()))
                    p << nazvy[i] + u'/' + nazvy[j];
            }
        return p;
    };
    for (const QString &n : nazvy) {
        const QWidget *w = o.okno->findChild<QWidget *>(n);
        QVERIFY2(w->isVisible(), qPrintable(n));
        // Also rules out avoiding an overlap by pushing a box outside the window.
        QVERIFY2(o.okno->rect().contains(w->geometry()), qPrintable(n));
    }
    QCOMPARE(prekryvy(), QStringList());

    // Esc with the keyboard in the series box's prefix closes that box.
    o.prvek<QLineEdit>("Edit2")->setFocus();
    QTest::keyClick(o.prvek<QLineEdit>("Edit2"), Qt::Key_Escape);
    QVERIFY(o.prvek<QGroupBox>("ulozzakresy")->isHidden());
    // Then the last opened first: the merge box, then the print box.
    QTest::keyClick(o.okno.get(), Qt::Key_Escape);
    QVERIFY(o.prvek<QGroupBox>("slucovani")->isHidden());
    o.klikni("StornoTisk");
    QVERIFY(o.prvek<QGroupBox>("GroupBox2")->isHidden());
    o.klikni("StornoOrientace");
    QVERIFY(o.prvek<QGroupBox>("GroupBox1")->isHidden());
    // The other boxes are closed by now, so this Esc is left with the distance panel.
    QTest::keyClick(o.okno.get(), Qt::Key_Escape);
    QVERIFY(o.prvek<QWidget>("panel")->isHidden());

    o.okno->ukazUlozeni(FormatSerie::Jpeg);
    o.klikni("StornoUlozeni");
    QVERIFY(o.prvek<QGroupBox>("ulozzakresy")->isHidden());
    QVERIFY(o.obrazky().isEmpty());
    QVERIFY(o.odpovedi.videne.empty());
    QCOMPARE(o.store.pocetZaznamu(), 3);
}

// Creates a full application object, which the window and its dialogs need.
QTEST_MAIN(TestTForm2)
#include "tst_tform2.moc"
