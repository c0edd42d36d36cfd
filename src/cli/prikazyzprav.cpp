/*
 * Implements the commands report, table and csv, which write monthly report files, a picture or
 * PDF page, and official CSV files. Each one declares its arguments, lets rozeber parse them,
 * checks the values and ends with an exit code, with faults printed to v.err. report and csv then
 * load DIR through nactiAdresar, have the results functions build paths and contents in memory,
 * and write the files one after another. table loads no data and only paints. prikazyZprav hands
 * the three functions out as rows, and each function finds its own row again through najdiPrikaz.
 */
#include "spolecne.h"

#include "graphs/obrazkygrafu.h"
#include "main/startfiles.h"
#include "results/csv.h"
#include "results/popis.h"
#include "results/sidczprava.h"
#include "results/ulozeni.h"

#include <QFileInfo>

namespace cli {

namespace {

// The month's report files of DIR, written atomically where the results window writes them.
int report(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("KIND"), QStringLiteral("own, sidc or cv."));
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    parser.addPositionalArgument(QStringLiteral("MONTH"), QStringLiteral("The month as mm.yyyy or yyyy-mm."));
    const QCommandLineOption pozorovatel(QStringLiteral("observer"),
                                         QStringLiteral("Observer text of the SIDC report (default \"OBSERVR. \")."),
                                         QStringLiteral("TEXT"), results::vychoziPozorovatel);
    const QCommandLineOption prepsat(QStringLiteral("force"), QStringLiteral("Replace an existing SIDC report."));
    parser.addOptions({pozorovatel, prepsat});
    int konec = Uspech;
    // The pointer is dereferenced unchecked, so the name here must equal the one in this command's
    // row in prikazyZprav; rename both together.
    const Prikaz &p = *najdiPrikaz(u"report");
    // Exactly three arguments get through, which is what makes a[0] to a[2] valid below. After
    // --help rozeber returns false as well, with konec at Uspech.
    if (!rozeber(parser, p, argumenty, v, 3, konec))
        return konec;
    const QStringList a = parser.positionalArguments();
    // o.volba returns a position in this list and druh is chosen by it, so the order must stay own
    // 0, sidc 1, cv 2.
    const QStringList druhy {QStringLiteral("own"), QStringLiteral("sidc"), QStringLiteral("cv")};
    Overeni o(QStringLiteral("report"), v);
    const auto k = o.volba(QStringLiteral("KIND"), a[0], druhy);
    const auto m = o.mesic(QStringLiteral("MONTH"), a[2]);
    // KIND and MONTH are both checked before this test, so one run reports both faults. Past it k
    // and m hold values, because each empty result was counted as a fault.
    if (!o.ok())
        return o.konec(QStringLiteral("expected own, sidc or cv, then DIR and a month mm.yyyy or yyyy-mm"));
    const results::ZvolenyMesic mesic {m->rok, m->mesic};
    const auto druh = *k == 0 ? results::Zprava::Vlastni : *k == 1 ? results::Zprava::Sidc : results::Zprava::Cv;
    const auto d = nactiAdresar(a[1], v);
    if (!d)
        return SpatneZadani;
    const results::ZaznamyMesice zaznamy = results::zaznamyMesice(d->store, mesic);
    // A month without records ends with the code for bad arguments before the description is read
    // or an output path is looked at.
    if (zaznamy.prazdny()) {
        v.err << "helvarek-export report: no records in " << a[2] << Qt::endl;
        return SpatneZadani;
    }
    const results::NactenyPopis nacteny = results::nactiPopis(d->store.adresar());
    // The own report goes on even if reading the description failed; sidc and cv stop on it.
    if (druh != results::Zprava::Vlastni && !nacteny.status) {
        v.err << "helvarek-export report: " << nacteny.status.zprava << Qt::endl;
        return SpatneZadani;
    }
    // An empty first element counts as no description. For sidc and cv that gives a note, not an
    // error; it goes straight to v.err, so -q does not silence it.
    const results::Popis &popis = nacteny.popis;
    if (druh != results::Zprava::Vlastni && popis[0].isEmpty())
        v.err << "note: no Popis.txt in " << a[1] << "; the report is written without the station description" << Qt::endl;
    const auto soubory = results::souboryZpravy(druh, d->store, zaznamy, popis, parser.value(pozorovatel));
    // Files go out one at a time: a failure ends the command, and files written earlier in the
    // loop stay.
    for (const results::SouborZpravy &s : soubory) {
        // The existence test covers sidc alone, so own and cv files are replaced without --force.
        if (druh == results::Zprava::Sidc && !parser.isSet(prepsat) && QFileInfo::exists(s.cesta)) {
            v.err << "helvarek-export report: " << s.cesta << " exists; --force replaces it" << Qt::endl;
            return Nalezeno;
        }
        if (const data::Status st = results::ulozSoubor(s.cesta, s.obsah); !st) {
            v.err << "helvarek-export report: " << st.zprava << Qt::endl;
            return SpatneZadani;
        }
        v.stav() << "written: " << s.cesta << Qt::endl;
    }
    return Uspech;
}

int table(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory (the table needs no data)."));
    parser.addPositionalArgument(QStringLiteral("YEAR"), QStringLiteral("Year of the table."));
    const QCommandLineOption stranka(QStringLiteral("months"), QStringLiteral("First month of the page: 1, 5 or 9 (default 1)."), QStringLiteral("M"), QStringLiteral("1"));
    const QCommandLineOption vystup(QStringLiteral("out"), QStringLiteral("Picture to write: .png, .bmp or .pdf."), QStringLiteral("FILE"));
    const QCommandLineOption sirka(QStringLiteral("width"), QStringLiteral("Width in pixels (default 900: the window's scale)."), QStringLiteral("PX"), QStringLiteral("900"));
    parser.addOptions({stranka, vystup, sirka});
    int konec = Uspech;
    const Prikaz &p = *najdiPrikaz(u"table");
    // DIR must be given although it is not opened here, so YEAR is argument 1.
    if (!rozeber(parser, p, argumenty, v, 2, konec))
        return konec;
    Overeni o(QStringLiteral("table"), v);
    // rokTabulky reports nothing to Overeni, so the fault is entered by hand with o.chyba. Without
    // that o.ok() could stay true and *rok would be read from an empty optional.
    const auto rok = graphs::rokTabulky(parser.positionalArguments()[1]);
    if (!rok)
        o.chyba(QStringLiteral("YEAR"), QStringLiteral("\"%1\" is not a year of the table").arg(parser.positionalArguments()[1]));
    const auto prvni = o.volba(parser, stranka, {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("9")});
    const auto px = o.cislo(parser, sirka, 100, 8000);
    const QString soubor = o.soubor(parser, vystup, {QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("pdf")});
    if (!o.ok())
        return o.konec(QStringLiteral("expected DIR YEAR --out FILE.png|.bmp|.pdf, a page 1, 5 or 9 and a width 100..8000"));
    // Lower case, as Overeni::soubor compares it, so TABLE.PDF takes the PDF branch too.
    const QString pripona = QFileInfo(soubor).suffix().toLower();
    // prvni is the index in the list 1, 5, 9 and not the month itself: "5" has index 1 and gives
    // 4, "9" has index 2 and gives 8. The first month is thus passed counted from 0.
    const graphs::StranaTabulky s = graphs::stranaTabulky(*rok, 4 * *prvni);
    QString chyba;
    const int k = graphs::meritkoStranky(*px);
    // The picture is sized in sixteenths of 900 x 1000: k = 16 gives 900 x 1000, k = 24 gives 1350
    // x 1500. Multiplying before dividing keeps the fraction, so k = 17 gives a width of 956 and
    // not 900. The quality 90 has no effect here, as ulozObrazek uses it for JPEG only and --out
    // admits no such suffix.
    const bool ok = pripona == QLatin1String("pdf")
                        ? ulozPdf(soubor, [&](QPainter &malir, QSize st) { graphs::kresliTabulku(malir, s, graphs::meritkoTisku(st), 0); }, chyba)
                        : ulozObrazek(graphs::obrazekTabulky(s, k, 0, QSize(900 * k / 16, 1000 * k / 16)), soubor, 90, chyba);
    return ohlasZapis("table", ok, chyba, soubor, v);
}

// The official monthly CSV reports of a month or of a year, as "Zadaný měsíc" and
// "Celý  rok " of the CSV panel write them, with the station of DataproCSV.txt.
int csv(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    parser.addPositionalArgument(QStringLiteral("PERIOD"), QStringLiteral("mm.yyyy or yyyy-mm for a month, yyyy for a year."));
    const QCommandLineOption stanice(QStringLiteral("station"), QStringLiteral("Station number when DataproCSV.txt has none."),
                                     QStringLiteral("NNN"));
    parser.addOption(stanice);
    int konec = Uspech;
    const Prikaz &p = *najdiPrikaz(u"csv");
    if (!rozeber(parser, p, argumenty, v, 2, konec))
        return konec;
    const QStringList a = parser.positionalArguments();
    bool rokCislem = false;
    const int rok = a[1].toInt(&rokCislem);
    // A year needs exactly four characters. "12345" converts to a number too, but falls through to
    // mesicPrikazu, which rejects it.
    rokCislem = rokCislem && a[1].size() == 4;
    // "2024" becomes year 2024 with month 1 as a filler, while "05.2024" fails toInt and goes to
    // mesicPrikazu. "0000" passes as a year here and is stopped by the range test that follows.
    const std::optional<MesicPrikazu> m = rokCislem ? MesicPrikazu {rok, 1} : mesicPrikazu(a[1]);
    if (!m || m->rok < 1 || m->rok > 9999) {
        v.err << "helvarek-export csv: PERIOD: \"" << a[1] << "\" is not a month mm.yyyy or yyyy-mm or a year yyyy\n"
              << "helvarek-export csv: expected DIR, then a month mm.yyyy or a year yyyy; see --help" << Qt::endl;
        return SpatneZadani;
    }
    const results::Mesic mesic {m->rok, m->mesic};
    const auto d = nactiAdresar(a[0], v);
    if (!d)
        return SpatneZadani;
    // An instrument or station file that cannot be read is said, never replaced by defaults.
    const app::NactenyPristroj pristroj = app::nactiPristroj(d->store.adresar());
    // The instrument is handed on before its status is looked at; the loop below checks both, the
    // instrument first, before either is used for a report.
    results::NactenaStanice nactena = results::nactiStaniciCsv(d->store.adresar(), pristroj.pristroj);
    for (const data::Status &s : {pristroj.status, nactena.status})
        if (!s) {
            v.err << "helvarek-export csv: " << s.zprava << Qt::endl;
            return SpatneZadani;
        }
    results::StaniceCsv &st = nactena.stanice;
    // The number in DataproCSV.txt wins; --station is used only where cisloStanice rejects that
    // one.
    if (results::cisloStanice(st.cislo) == std::nullopt)
        st.cislo = parser.value(stanice);
    // Tested again because --station may be missing or unusable as well.
    const std::optional<QString> cislo = results::cisloStanice(st.cislo);
    if (!cislo) {
        v.err << "helvarek-export csv: no station number in DataproCSV.txt; give --station NNN" << Qt::endl;
        return SpatneZadani;
    }
    const auto rozsah = rokCislem ? results::RozsahCsv::Rok : results::RozsahCsv::Mesic;
    std::vector<std::pair<QString, QByteArray>> soubory;
    // The loop variable is a non-const reference so that the contents can be moved out instead of
    // copied.
    for (results::SouborCsv &f : results::oficialniSoubory(d->store, d->store.adresar(), rozsah, mesic, st, *cislo))
        soubory.emplace_back(f.cesta, std::move(f.obsah));
    // Must be tested here: zapisSoubory returns Uspech for an empty list, which would hide that
    // nothing was written.
    if (soubory.empty()) {
        v.err << "helvarek-export csv: no closed month with records in " << a[1] << "; nothing written" << Qt::endl;
        return Nalezeno;
    }
    return zapisSoubory(QStringLiteral("csv"), soubory, v);
}

} // namespace

// The report files of the results window and the yearly coordinate table.
std::vector<Prikaz> prikazyZprav()
{
    // The first string of a row is the name najdiPrikaz looks for. The help texts repeat paths,
    // options and the exit code 1 of report, so they have to change along with the functions
    // above.
    return {
        {QStringLiteral("table"), QStringLiteral("the yearly table of L0, B0 and P as a picture or a PDF page"),
         QStringLiteral("Paints four months of the yearly coordinate table of YEAR, as \"Souřadnice středu slunce\" shows it."), table, true},
        {QStringLiteral("csv"), QStringLiteral("the official monthly CSV reports of a month or a year"),
         QStringLiteral("Writes the official CSV report of the month MM.YYYY, or of every closed month of the year YYYY,\n"
                        "into CSVsoubory/RokYYYY of DIR as the results window's CSV panel does (\"Zadaný měsíc\",\n"
                        "\"Celý  rok \"). The station and its texts come from DataproCSV.txt, the instrument from\n"
                        "pristroj.dat; --station gives the number when DataproCSV.txt has none."),
         csv},
        {QStringLiteral("report"), QStringLiteral("a month's own results, SIDC or CV report file"),
         QStringLiteral("Writes the report of MONTH from DIR where the results window's \"Uložit do souboru\" writes it:\n"
                        "own: Vlastni/VL-MM_YYYY.Txt and VLR-MM_YYYY.Txt; sidc: Mesice/YYYYMM.txt, an existing one\n"
                        "only with --force (exit 1 otherwise); cv: CVdata/CV-MM_YYYY.Txt. Popis.txt of DIR gives the\n"
                        "station description."),
         report},
    };
}

} // namespace cli
