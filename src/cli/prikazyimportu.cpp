/*
 * Runs the two import commands, which take the same path: parse the arguments, check DIR, hand the
 * files to the importer and report its result. Listed days go to standard output, counts to the
 * status stream and errors to standard error, with SpatneZadani for a failed import. The SRS
 * import also loads the store and settles its method before the importer works on it, and it may
 * create DIR; the SILSO import passes only the directory path and needs DIR to exist.
 */
#include "spolecne.h"

#include "data/atomicfile.h"
#include "main/importsilso.h"
#include "main/importsrs.h"
#include "main/startup.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

namespace cli {

namespace {

QString stavDne(app::StavDne stav, bool zkouska)
{
    // A dry run changes the wording of the first two states only, as skipped days read the same
    // either way. Without a default label a compiler can warn when StavDne gains a value.
    switch (stav) {
    case app::StavDne::Ulozen:
        return zkouska ? QStringLiteral("would store") : QStringLiteral("stored");
    case app::StavDne::Nahrazen:
        return zkouska ? QStringLiteral("would replace") : QStringLiteral("replaced");
    case app::StavDne::VeStore:
        return QStringLiteral("skipped, the store holds this SRS day already (see --replace)");
    case app::StavDne::Vlastni:
        return QStringLiteral("skipped, the store holds an own record of the day, never replaced");
    case app::StavDne::Zdvojen:
        return QStringLiteral("skipped, an earlier file brings the same day");
    }
    return {};
}

int importSrs(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"),
                                 QStringLiteral("Program directory; it and datax.dat are created when missing."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("NOAA SRS files."), QStringLiteral("FILE..."));
    const QCommandLineOption nahradit(QStringLiteral("replace"), QStringLiteral("Replace SRS days already in the store."));
    const QCommandLineOption zkouska(QStringLiteral("dry-run"), QStringLiteral("List what would be stored; write nothing."));
    const QCommandLineOption polarni(QStringLiteral("polar"),
                                     QStringLiteral("A store without a method takes the polar one (radius 125 mm)."));
    parser.addOptions({nahradit, zkouska, polarni});
    int konec = Uspech;
    // The result is used unchecked, so the name here must match the entry in prikazyImportu.
    const Prikaz &p = *najdiPrikaz(u"import-srs");
    // At least two positional arguments are asked for, DIR and one FILE; a[0] and a.mid(1) below
    // rely on it.
    if (!rozeber(parser, p, argumenty, v, 2, konec, std::numeric_limits<int>::max() - 2))
        return konec;
    const QStringList a = parser.positionalArguments();
    const bool jenZkouska = parser.isSet(zkouska);
    // A new program directory is made for a real import only; a dry run names the one missing.
    const bool novy = !QFileInfo::exists(a[0]) && !jenZkouska;
    // An existing plain file is neither a directory nor novy and is refused here, before anything
    // is created or loaded.
    if (!QFileInfo(a[0]).isDir() && !novy) {
        v.err << "helvarek-export import-srs: DIR: " << a[0] << (jenZkouska ? " does not exist" : " is not a directory") << Qt::endl;
        return SpatneZadani;
    }
    // The directory is made before the store is loaded from it; from here on, a refused import has
    // to take it away again.
    if (novy && !data::vytvorAdresar(a[0])) {
        v.err << "helvarek-export import-srs: DIR: cannot create " << a[0] << Qt::endl;
        return SpatneZadani;
    }
    Data d;
    d.nacteni = d.store.nacti(QDir(a[0]).absolutePath(), QDate::currentDate(), {.zaloha = false});
    // A dry run saves nothing, so it skips this check and can list days even where saving would be
    // refused.
    if (!parser.isSet(zkouska) && !ulozeniBezpecne(d, p.nazev, v))
        return SpatneZadani;
    // A store without a method takes the heliographic one, the SRS giving heliographic
    // positions, unless --polar asks for the method of the facular grid and the measurement.
    const data::Metoda m = data::metodaZPolomeru(d.store.zaznam(1).polomer);
    // A store with a method gets its own values back, whatever --polar says. Without one, the
    // radius is 125 and the method heliographic, or polar with --polar.
    app::nastavMetodu(d.store, m.zvolena ? m.heliograficke : !parser.isSet(polarni), m.zvolena ? m.R : 125, false);

    // The dry run takes the same call as a real import, so its list comes from the same decisions
    // about each day.
    const app::Import i = app::importujSrs(d.store, a.mid(1), {parser.isSet(nahradit), jenZkouska, data::Jazyk::Anglicky});
    // Failure has two forms: here the import was not carried out and no days are listed; errors
    // after one that was carried out are handled below, once the days are printed.
    if (!i.provedeno) {
        for (const QString &c : i.chyby)
            v.err << "helvarek-export import-srs: " << c << '\n';
        v.err << "nothing stored" << Qt::endl;
        if (novy)
            QDir().rmdir(a[0]);  // the directory made for this import, still empty
        return SpatneZadani;
    }
    if (novy)
        v.stav() << "created: " << a[0] << Qt::endl;
    // section(u'/', -1) keeps what follows the last slash, so "srs/day.txt" is listed as
    // "day.txt".
    for (const app::DenImportu &den : i.dny)
        v.out << data::textData(den.den) << ' ' << den.soubor.section(u'/', -1) << ": " << stavDne(den.stav, jenZkouska)
              << " (" << den.skupin << " groups, " << den.skvrn << " spots)\n";
    const int ulozeno = i.pocet(app::StavDne::Ulozen);
    const int nahrazeno = i.pocet(app::StavDne::Nahrazen);
    // Skipped days are what remains: of 10 days with 6 stored and 1 replaced, 3 are skipped. The
    // line is left open after "; " and must be finished by one of the two endings below.
    v.stav() << ulozeno << (jenZkouska ? " would be stored, " : " stored, ") << nahrazeno
             << (jenZkouska ? " would be replaced, " : " replaced, ") << int(i.dny.size()) - ulozeno - nahrazeno << " skipped; ";
    // The days above were accepted, yet the file was not saved, so the command fails although its
    // list says "stored".
    if (!i.chyby.isEmpty()) {
        v.stav() << "datax.dat NOT saved" << Qt::endl;
        for (const QString &c : i.chyby)
            v.err << "helvarek-export import-srs: " << c << '\n';
        return SpatneZadani;
    }
    // When every day was skipped there is nothing to save, and the status says so even outside a
    // dry run.
    v.stav() << (jenZkouska || ulozeno + nahrazeno == 0 ? "nothing written" : "datax.dat saved") << Qt::endl;
    return Uspech;
}

// The data centre's daily total and hemispheric series as the SIDC folder's year files.
int importSilso(const QStringList &argumenty, Vystup &v)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory; its SIDC folder gets the year files."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("SN_d_tot_V2.0 and SN_d_hem_V2.0 files, CSV or text."),
                                 QStringLiteral("FILE..."));
    int konec = Uspech;
    if (!rozeber(parser, *najdiPrikaz(u"import-silso"), argumenty, v, 2, konec, std::numeric_limits<int>::max() - 2))
        return konec;
    const QStringList a = parser.positionalArguments();
    // This command never creates DIR, unlike import-srs.
    if (!QFileInfo(a[0]).isDir()) {
        v.err << "helvarek-export import-silso: no such directory: " << a[0] << Qt::endl;
        return SpatneZadani;
    }
    const app::ImportSilso i = app::importujSilso(QDir(a[0]).absolutePath(), a.mid(1), data::Jazyk::Anglicky);
    if (!i.status) {
        v.err << "helvarek-export import-silso: " << i.status.zprava << Qt::endl;
        // A failure can come after some years were written; their number is given so that the
        // folder is not taken for untouched.
        if (!i.roky.empty())
            v.err << "helvarek-export import-silso: the other " << i.roky.size() << " years are written" << Qt::endl;
        return SpatneZadani;
    }
    // front() and back() need at least one year in roky, which a successful status has to
    // guarantee. Unchanged years are the remainder: 12 years with 2 written leave 10.
    v.stav() << i.roky.front() << '-' << i.roky.back() << ": " << i.roky.size() << " years, " << i.zapsanych << " written, "
             << int(i.roky.size()) - i.zapsanych << " unchanged; " << i.dnu << " days with a value, " << i.predbeznych
             << " provisional" << Qt::endl;
    return Uspech;
}

} // namespace

// Records brought in from other sources.
std::vector<Prikaz> prikazyImportu()
{
    // The names here are those the two functions look up for themselves, so both places change
    // together. kresli keeps its default false, so main gives these commands no graphical
    // application.
    return {
        {QStringLiteral("import-srs"), QStringLiteral("NOAA Solar Region Summaries as day records, saved atomically"),
         QStringLiteral("Makes each NOAA/SWPC Solar Region Summary a day record of DIR (observer \"NOAA\", station \"SWPC\",\n"
                        "one group per region) and saves datax.dat through a temporary file. Days the store holds already\n"
                        "are listed and left alone; --replace replaces earlier SRS days (never an own record). DIR is created\n"
                        "when it does not exist (not with --dry-run). A new store takes the heliographic method, or the\n"
                        "polar one with --polar; a store keeps its own.\n"
                        "00:00 UT is stored as 24:00 of the day before, as the SRS writes it. A file that cannot be read\n"
                        "stores nothing."),
         importSrs},
        {QStringLiteral("import-silso"), QStringLiteral("SILSO daily total and hemispheric numbers as SIDC/dssnYYYY.dat"),
         QStringLiteral("Reads the data centre's SN_d_tot_V2.0 and SN_d_hem_V2.0 files (CSV or text columns) and writes the\n"
                        "years they cover as DIR/SIDC/dssnYYYY.dat (total, north, south a day; a day in both files takes\n"
                        "its total from the total file), each through a temporary file; other years stay. A missing day\n"
                        "(-1) stays missing, provisional days are marked. A bad line (its file and line are named), a\n"
                        "file over 32 MB or one of another kind writes nothing. The same files again give the same bytes."),
         importSilso},
    };
}

} // namespace cli
