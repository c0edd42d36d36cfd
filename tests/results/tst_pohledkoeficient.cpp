/*
 * Drives the real program window through the view of the coefficient k and the import of the
 * reference files. Each slot sets up its own Program, starts it with the shared series zaznamy_,
 * triggers menu actions and reads back the grid, messages and files. The first slot compares one
 * result across the view, the library, the command and the saved CSV. The others cover a missing
 * reference and the file dialog, whose answers must be queued before the action that opens it is
 * triggered.
 */
#include "programvysledku.h"

#include "../support/silso.h"
#include "../support/spusteni.h"
#include "../support/tiskpdf.h"

#include "main/importsilso.h"
#include "main/koeficientk.h"
#include "main/sidc.h"
#include "results/csv.h"
#include "results/pohledkoeficient.h"
#include "results/tabulkak.h"

#include <QFileDialog>
#include <QMenu>

using namespace results;

namespace {

// Returns false when the file cannot be opened or is written only in part. The file closes on
// return, so the next step can read it.
bool zapisSoubor(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size();
}

} // namespace

class TestPohledKoeficient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void viewShowsTheCommandsNumbers();
    void viewWithoutReferenceSaysWhy();
    void importFromTheMenu();

private:
    std::vector<data::TZaznam> zaznamy_ = zkouska::vlastniRada();
};

// "Koeficient k": the table of kfactor --monthly and --format csv, saved as its CSV file, printed
// to pages of the table.
void TestPohledKoeficient::viewShowsTheCommandsNumbers()
{
    Program p;
    QVERIFY(zapisSoubor(p.cesta(QStringLiteral("hem.txt")), zkouska::polokoulovySoubor(zkouska::reference(zaznamy_, {.k = 1.3}), false)));
    // The reference is imported into the program's directory before the program starts.
    QVERIFY(app::importujSilso(p.adresar.path(), {p.cesta(QStringLiteral("hem.txt"))}).status.ok);
    p.spust(zaznamy_);
    TForm9 *f = p.otevri();
    QAction *polozka = p.polozka("koeficientk");
    QCOMPARE(polozka->text(), QStringLiteral("&Koeficient k"));
    polozka->trigger();
    QCOMPARE(f->pohledCislo(), 14);
    QCOMPARE(f->windowTitle(), QStringLiteral("Výsledky    koeficient k"));
    QVERIFY(p.odpovedi.texty().isEmpty());
    QVERIFY(p.polozka("doCSV")->isVisible());
    QVERIFY(p.polozka("tiskvysl")->isEnabled());

    const app::KoeficientK k = app::spocitejK(zaznamy_, app::nactiSidc(p.adresar.path(), dnes.year()));
    // The reference was generated with k = 1.3, so the result must come back to it within 0.005.
    QVERIFY(std::abs(*k.k - 1.3) < 0.005);
    // The cast is unchecked; it relies on number 14 being this view, which the current view number
    // above has to match first.
    const auto *pohled = static_cast<const PohledKoeficient *>(f->pohledVysledku(14));
    QCOMPARE(app::radekK(pohled->koeficient()), app::radekK(k));
    const Tabulka t = zMrizky(f->findChild<QTableView *>(QStringLiteral("StringGridK")));
    // 24 months, the heading and the closing row "Celkem".
    QCOMPARE(t.radku, 24 + 2);
    QCOMPARE(t.bunka(t.radku - 1, 0), QStringLiteral("Celkem"));
    QCOMPARE(t.bunka(t.radku - 1, 4), QString::number(*k.k, 'f', 3));

    const zkouska::Beh mesicne = zkouska::spust({"kfactor", p.adresar.path(), "--monthly"});
    QCOMPARE(mesicne.konec, 0);
    // The output ends with a line break, whose empty last piece is skipped; 24 months and one
    // total line remain.
    const QStringList radky = mesicne.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(radky.size(), 24 + 1);
    QCOMPARE(radky[0], app::radekMesiceK(pohled->koeficient().mesice[0]));
    QVERIFY(radky[0].contains(QStringLiteral("k=") + t.bunka(1, 4)));

    p.polozka("doCSV")->trigger();
    QCOMPARE(p.odpovedi.texty(), QStringList {QStringLiteral("Data se uložila do souboru  CSVsoubory/Koeficient-k.csv")});
    const QByteArray csv = zkouska::obsah(p.cesta(QStringLiteral("CSVsoubory/Koeficient-k.csv")));
    QCOMPARE(csv, csvTabulky(tabulkaK(pohled->koeficient()), sloupcuK));
    // The companion's CSV holds the same cells, its month as yyyy-mm.
    const QStringList csvPrikazu = zkouska::spust({"kfactor", p.adresar.path(), "--format", "csv"}).out.split(u'\n');
    // Index 1 is the first row after the heading, January 2023, the same month as row 1 of the
    // grid.
    QCOMPARE(csvPrikazu[1], QStringLiteral("2023-01,%1,%2,%3,%4,0").arg(t.bunka(1, 1), t.bunka(1, 2), t.bunka(1, 3), t.bunka(1, 4)));

    const QString pdf = p.cesta(QStringLiteral("k.pdf"));
    // Created before the print action and alive until the end of the slot, so it covers the whole
    // printing.
    zkouska::TiskDoPdf tisk(pdf);
    p.polozka("tiskvysl")->trigger();
    QCOMPARE(zkouska::stranPdf(pdf), 1);
}

// Without reference data the action must leave the current view in place, show one message that
// points to the import, and not stay checked in the menu.
void TestPohledKoeficient::viewWithoutReferenceSaysWhy()
{
    Program p;
    p.spust(zaznamy_);
    TForm9 *f = p.otevri();
    p.polozka("koeficientk")->trigger();
    QVERIFY(f->pohledCislo() != 14);
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QVERIFY(p.odpovedi.texty()[0].contains(QStringLiteral("Import SILSO")));
    QVERIFY(!p.polozka("koeficientk")->isChecked());
}

// "Import SILSO…" in "Zadávání": the files chosen in the dialog written into SIDC and read at
// once; a bad file names its line and writes nothing.
void TestPohledKoeficient::importFromTheMenu()
{
    Program p;
    p.spust(zaznamy_);
    QAction *polozka = p.okno->findChild<QAction *>(QStringLiteral("importSilso"));
    QCOMPARE(polozka->text(), QStringLiteral("Import SILSO…"));
    QCOMPARE(qobject_cast<QMenu *>(polozka->parent())->title(), QStringLiteral("&Zadávání"));
    QTemporaryDir zdroj;
    const auto ref = zkouska::reference(zaznamy_, {});
    QVERIFY(zapisSoubor(zdroj.filePath(QStringLiteral("SN_d_tot_V2.0.csv")), zkouska::celkovySoubor(ref, true)));
    QVERIFY(zapisSoubor(zdroj.filePath(QStringLiteral("SN_d_hem_V2.0.csv")), zkouska::polokoulovySoubor(ref, true)));
    QVERIFY(zapisSoubor(zdroj.filePath(QStringLiteral("zly.csv")), "2024;13;01;2024.900;  100; 5.0;  20;1\n"));
    // Queues one answer to the file dialog. The step runs later, inside trigger(), when this call
    // has long returned: the names are therefore captured by value, while zdroj lives in the slot
    // and can be a reference.
    auto vyber = [&](QStringList jmena) {
        // The dialog takes several files as quoted names separated by spaces, so the quotes are
        // added before the step copies the list.
        for (QString &j : jmena)
            j = u'"' + j + u'"';
        p.odpovedi.kroky.push_back([&zdroj, jmena](QDialog &d) {
            auto &f = static_cast<QFileDialog &>(d);
            QCOMPARE(f.fileMode(), QFileDialog::ExistingFiles);
            f.setDirectory(zdroj.path());
            f.selectFile(jmena.join(u' '));
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(&f, "accept");
        });
    };
    // The good file comes first and the bad one second. The absent SIDC directory below shows that
    // nothing is written before all the chosen files have been read.
    vyber({QStringLiteral("SN_d_hem_V2.0.csv"), QStringLiteral("zly.csv")});
    polozka->trigger();
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QVERIFY2(p.odpovedi.texty()[0].contains(QStringLiteral("zly.csv, řádek 1: datum 1.13.2024 neexistuje")), qPrintable(p.odpovedi.texty()[0]));
    QVERIFY(!QDir(p.cesta(QStringLiteral("SIDC"))).exists());
    QCOMPARE(p.okno->start().sidc.pocetRokuSidc, 0);

    vyber({QStringLiteral("SN_d_tot_V2.0.csv"), QStringLiteral("SN_d_hem_V2.0.csv")});
    polozka->trigger();
    QCOMPARE(p.odpovedi.pocet(QStringLiteral("OpenDialogSilso")), 2);
    QVERIFY2(p.odpovedi.texty().back().startsWith(QStringLiteral("Roky 2023–2024 ve složce SIDC: 675 dní s hodnotou, z toho 40 předběžných")),
             qPrintable(p.odpovedi.texty().back()));
    // The running program must see both years without a restart.
    QCOMPARE(p.okno->start().sidc.pocetRokuSidc, 2);
    QCOMPARE(app::hodnotaSidc(p.okno->start().sidc, QDate(2024, 5, 6), 1), std::optional<int>(ref.at(QDate(2024, 5, 6)).sever));
    // The same two files imported by the library into an empty directory must give the same bytes
    // for 2024 as the menu did.
    QTemporaryDir knihovna;
    QVERIFY(app::importujSilso(knihovna.path(), {zdroj.filePath(QStringLiteral("SN_d_tot_V2.0.csv")),
                                                 zdroj.filePath(QStringLiteral("SN_d_hem_V2.0.csv"))})
                .status.ok);
    QCOMPARE(zkouska::obsah(p.cesta(QStringLiteral("SIDC/dssn2024.dat"))), zkouska::obsah(knihovna.filePath(QStringLiteral("SIDC/dssn2024.dat"))));
}

QTEST_MAIN(TestPohledKoeficient)
#include "tst_pohledkoeficient.moc"
