/*
 * Joins the command families into one sorted table, built on first use, and runs the entry that
 * the command line names. The overview is printed from the same table, so a new entry in a family
 * appears there and can be run without changes here. main asks kresli before it creates the
 * application object, so building the table must not depend on one.
 */
#include "prikazy.h"

#include "spolecne.h"

#include "data/atomicfile.h"

#include <algorithm>

namespace cli {

namespace {

// The commands of every family, in the order the overview has always listed them; a command
// not named there follows them in the order of its family.
std::vector<Prikaz> sestavTabulku()
{
    static const QStringList poradi {
        QStringLiteral("info"),    QStringLiteral("ephemeris"), QStringLiteral("check"),      QStringLiteral("recompute"),
        QStringLiteral("render"),  QStringLiteral("butterfly"), QStringLiteral("map"),        QStringLiteral("ascii"),
        QStringLiteral("faculae-csv"), QStringLiteral("graph"), QStringLiteral("table"),      QStringLiteral("monthly"),
        QStringLiteral("csv"),     QStringLiteral("stats"),     QStringLiteral("import-srs"), QStringLiteral("report"),
    };
    std::vector<Prikaz> t;
    // The list returned by rodina() is a temporary that lives until the inner loop ends, so its
    // entries can be moved out.
    for (const auto rodina : {prikazyZaznamu, prikazyObrazku, prikazyZprav, prikazyStatistik, prikazyImportu})
        for (Prikaz &p : rodina())
            t.push_back(std::move(p));
    const auto misto = [](const Prikaz &p) {
        const qsizetype i = poradi.indexOf(p.nazev);
        // A name missing from poradi gets the place after the last one: import-silso gets 16 and
        // follows the sixteen listed names.
        return i < 0 ? poradi.size() : i;
    };
    // The sort must be stable, since unlisted commands share one place and keep their family order
    // only that way.
    std::stable_sort(t.begin(), t.end(), [&](const Prikaz &a, const Prikaz &b) { return misto(a) < misto(b); });
    return t;
}

QString prehled()
{
    QString t = QStringLiteral("Usage: helvarek-export [-q] COMMAND [options] [arguments]\n\n"
                               "Works on a Helvarek program directory (the folder with datax.dat). Data (tables,\n"
                               "descriptions, lists) go to standard output; status lines (\"written: FILE\", what was\n"
                               "saved) and errors to standard error. -q (--quiet, before or after COMMAND) leaves the\n"
                               "status lines out. Dates are dd.mm.yyyy or yyyy-mm-dd, months mm.yyyy or yyyy-mm.\n"
                               "info, check, ephemeris, monthly and stats print JSON with --format json (and CSV with\n"
                               "--format csv, except info and ephemeris); each command's --help lists its fields.\n\n"
                               "Commands:\n");
    // Two spaces at least between a name and its line, whatever the longest name.
    qsizetype sirka = 0;
    for (const Prikaz &p : prikazy())
        sirka = std::max(sirka, p.nazev.size());
    for (const Prikaz &p : prikazy())
        t += QStringLiteral("  %1  %2\n").arg(p.nazev, -int(sirka)).arg(p.souhrn);
    t += QStringLiteral("\nhelvarek-export COMMAND --help describes a command.\n\n") + textKoduKonce();
    return t;
}

} // namespace

namespace {

bool jeTichy(const QStringList &argumenty)
{
    // Only the first argument counts here; a -q after the command is passed on with the command's
    // own arguments.
    return !argumenty.isEmpty() && (argumenty[0] == QLatin1String("-q") || argumenty[0] == QLatin1String("--quiet"));
}

} // namespace

bool kresli(const QStringList &argumenty)
{
    // value() gives an empty name when the argument is missing, so a bare -q does not read past
    // the list.
    const Prikaz *p = najdiPrikaz(argumenty.value(jeTichy(argumenty) ? 1 : 0));
    return p && p->kresli;
}

const std::vector<Prikaz> &prikazy()
{
    // Nothing that sestavTabulku runs may call prikazy(), as that would re-enter the
    // initialisation of this static.
    static const std::vector<Prikaz> tabulka = sestavTabulku();
    return tabulka;
}

int spust(const QStringList &vse, Vystup &v)
{
    data::nastavJazykZprav(data::Jazyk::Anglicky);
    const bool tichy = jeTichy(vse);
    v.tichy = v.tichy || tichy;
    const QStringList argumenty = tichy ? vse.mid(1) : vse;
    // The overview is an error without arguments (standard error, code 2) and an answer when asked
    // for (standard output, code 0).
    if (argumenty.isEmpty() || argumenty[0] == QLatin1String("--help") || argumenty[0] == QLatin1String("-h")) {
        (argumenty.isEmpty() ? v.err : v.out) << prehled();
        return argumenty.isEmpty() ? SpatneZadani : Uspech;
    }
    for (const Prikaz &p : prikazy())
        if (p.nazev == argumenty[0])
            return p.spust(argumenty.mid(1), v);
    v.err << "helvarek-export: unknown command \"" << argumenty[0] << "\"\n\n" << prehled();
    return SpatneZadani;
}

} // namespace cli
