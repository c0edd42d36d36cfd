/*
 * Reads the given series files, merges their days into one array per calendar year, encodes each
 * array as a year file and writes the files that differ from those on disk. Reading finishes for
 * all files before the folder is touched, so a bad input leaves the disk as it was. Writing runs
 * in parallel on a prepared list, and its outcomes are gathered afterwards in one thread into the
 * result from which the user's message is made.
 */
#include "importsilso.h"

#include <QCoreApplication>

#include "sidc.h"

#include "data/atomicfile.h"
#include "data/jadra.h"

#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

using Roky = std::map<int, std::vector<DenDssn>>;

// Hemispheric series first, so that the total series then overwrite the totals they give.
Roky slouceneDny(const std::vector<data::RadaSilso> &rady)
{
    Roky roky;
    for (const data::DruhSilso druh : {data::DruhSilso::Polokoulovy, data::DruhSilso::Celkovy}) {
        for (const data::RadaSilso &r : rady) {
            if (r.druh != druh)
                continue;
            for (const data::DenSilso &d : r.dny) {
                // The lookup creates an empty year on first use, which is then sized to 365 or 366
                // days. That keeps the day index in range: 1 March 2024 is day 61, so index 60.
                std::vector<DenDssn> &rok = roky[d.den.year()];
                if (rok.empty())
                    rok.resize(size_t(d.den.daysInYear()));
                DenDssn &den = rok[size_t(d.den.dayOfYear() - 1)];
                den.hodnoty[0] = d.hodnoty[0];
                if (druh == data::DruhSilso::Polokoulovy) {
                    den.hodnoty[1] = d.hodnoty[1];
                    den.hodnoty[2] = d.hodnoty[2];
                }
                den.predbezny = den.predbezny || d.predbezny;
            }
        }
    }
    return roky;
}

// The name under which the year's file stands in the folder, in any letter case.
QString nazevRoku(const QDir &slozka, const QStringList &nazvy, int rok)
{
    // Where letter case matters, writing the plain name beside an existing DSSN2024.DAT would
    // leave two files for one year.
    const QString nazev = QStringLiteral("dssn%1.dat").arg(rok);
    for (const QString &n : nazvy)
        if (n.compare(nazev, Qt::CaseInsensitive) == 0)
            return slozka.filePath(n);
    return slozka.filePath(nazev);
}

// Placeholders such as %1 stay in the returned text for the caller to fill.
QString hlaska(data::Jazyk j, const char *cesky, const char *anglicky)
{
    return QString::fromUtf8(j == data::Jazyk::Cesky ? cesky : anglicky);
}

// The series of every file; the first that cannot be read stops the import.
data::Status ctiRady(const QStringList &soubory, data::Jazyk j, std::vector<data::RadaSilso> &rady)
{
    for (const QString &cesta : soubory) {
        const data::Obsah obsah = data::nactiCelySoubor(cesta, data::nejvetsiSouborSilso);
        // Tested before the status, so that a missing file gets its own message.
        if (!obsah.existuje)
            return data::Status::chyba(hlaska(j, "Soubor %1 neexistuje. Nic nebylo zapsáno.", "%1 does not exist; nothing written").arg(cesta));
        if (!obsah.status)
            return data::Status::chyba(obsah.status.zprava + hlaska(j, " Nic nebylo zapsáno.", " Nothing written."));
        data::CteniSilso c = data::ctiSilso(obsah.bajty, QFileInfo(cesta).fileName(), j);
        if (!c.status)
            return c.status;
        // Series keep the order of the file list, which decides whose value stays when two of one
        // kind share a day.
        rady.push_back(std::move(c.rada));
    }
    if (rady.empty())
        return data::Status::chyba(hlaska(j, "Nebyl vybrán žádný soubor.", "no file given"));
    return {};
}

} // namespace

std::map<int, QByteArray> rokyDssn(const std::vector<data::RadaSilso> &rady)
{
    std::map<int, QByteArray> vysledek;
    for (const auto &[rok, dny] : slouceneDny(rady))
        vysledek.emplace(rok, zapisRokDssn(rok, dny));
    return vysledek;
}

ImportSilso importujSilso(const QString &adresar, const QStringList &soubory, data::Jazyk j)
{
    ImportSilso i;
    std::vector<data::RadaSilso> rady;
    // Returning here leaves roky empty, by which zpravaImportuSilso knows that no year was stored.
    if (i.status = ctiRady(soubory, j, rady); !i.status)
        return i;
    const Roky roky = slouceneDny(rady);
    const QDir slozka(adresar + QStringLiteral("/SIDC"));
    if (const data::Status s = data::vytvorAdresar(slozka.path()); !s) {
        i.status = s;
        return i;
    }
    const QStringList nazvy = slozka.entryList(QDir::Files, QDir::Unsorted);
    struct Zapis {
        int rok;
        QString cesta;
        QByteArray obsah;
        data::Status status;
        bool zmenen = true;
    };
    std::vector<Zapis> zapisy;
    for (const auto &[rok, dny] : roky) {
        zapisy.push_back({rok, nazevRoku(slozka, nazvy, rok), zapisRokDssn(rok, dny), {}});
        for (const DenDssn &d : dny) {
            // A negative total means no value, so only days from 0 up are counted.
            i.dnu += d.hodnoty[0] >= 0;
            i.predbeznych += d.predbezny;
        }
    }
    // A year whose file holds these bytes already is left alone; the others are written side
    // by side, as each waits for its own flush to the disk.
    data::rozdelNaJadra(int(zapisy.size()), 8, [&](int od, int po) {
        // Each pass changes only elements od to po − 1 and the vector keeps its size, so no lock
        // is needed.
        for (int k = od; k < po; ++k) {
            Zapis &z = zapisy[size_t(k)];
            // The new size suffices as the limit, since a longer old file cannot be equal.
            const data::Obsah stary = data::nactiCelySoubor(z.cesta, z.obsah.size());
            // An old file that cannot be read counts as changed and is written anew.
            z.zmenen = !(stary.existuje && stary.status && stary.bajty == z.obsah);
            if (z.zmenen)
                z.status = data::zapisAtomicky(z.cesta, z.obsah);
        }
    });
    // Years come in ascending order from the map; if several fail, the last failure's status
    // remains.
    for (const Zapis &z : zapisy) {
        if (!z.status) {
            i.status = z.status;
            continue;
        }
        i.roky.push_back(z.rok);
        i.zapsanych += z.zmenen;
    }
    return i;
}

QString zpravaImportuSilso(const ImportSilso &i)
{
    if (!i.status) {
        if (i.roky.empty())
            return i.status.zprava;
        return i.status.zprava + QCoreApplication::translate("app::TForm1", " Ostatní roky (%1) jsou zapsány.").arg(i.roky.size());
    }
    // With three years held and one rewritten, %5 is 1 and %6 is 3 − 1 = 2.
    QString t = QCoreApplication::translate("app::TForm1", "Roky %1–%2 ve složce SIDC: %3 dní s hodnotou, z toho %4 předběžných; "
                               "přepsáno souborů: %5, beze změny: %6.")
                    .arg(i.roky.front())
                    .arg(i.roky.back())
                    .arg(i.dnu)
                    .arg(i.predbeznych)
                    .arg(i.zapsanych)
                    .arg(int(i.roky.size()) - i.zapsanych);
    return t;
}

} // namespace app
