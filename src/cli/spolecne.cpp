#include "spolecne.h"

#include "data/atomicfile.h"
#include "drawing/jpeg.h"
#include "drawing/obrazokna.h"
#include "graphs/obrazkygrafu.h"
#include "results/ulozeni.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>

namespace cli {

std::unique_ptr<Data> nactiAdresar(const QString &adresar, Vystup &v)
{
    if (!QFileInfo(adresar).isDir()) {
        v.err << "helvarek-export: no such directory: " << adresar << Qt::endl;
        return nullptr;
    }
    if (!QFileInfo::exists(adresar + QStringLiteral("/datax.dat"))) {
        v.err << "helvarek-export: no datax.dat in " << adresar << Qt::endl;
        return nullptr;
    }
    auto d = std::make_unique<Data>();
    // The companion never writes a backup, so the loaded file is not kept; recompute reports
    // against the few records normalisation changed.
    d->nacteni = d->store.nacti(QDir(adresar).absolutePath(), QDate::currentDate(), {.zaloha = false, .puvodniNormalizovanych = true});
    // Without records there is nothing to describe or export: the placeholder day the
    // desktop program starts with is no data.
    if (!d->nacteni.status) {
        v.err << "helvarek-export: " << d->nacteni.status.zprava << Qt::endl;
        return nullptr;
    }
    if (d->store.jenZastupny()) {
        v.err << "helvarek-export: datax.dat in " << adresar << " holds no record with a date" << Qt::endl;
        return nullptr;
    }
    return d;
}

void vypisProblemy(const std::vector<Problem> &p, Vystup &v)
{
    for (const Problem &x : p)
        v.out << "problem: " << bezpecnyText(x.popis) << '\n';
}

const Prikaz *najdiPrikaz(QStringView nazev)
{
    const auto p = std::find_if(prikazy().begin(), prikazy().end(), [&](const Prikaz &x) { return x.nazev == nazev; });
    return p != prikazy().end() ? &*p : nullptr;
}

bool rozeber(QCommandLineParser &parser, const Prikaz &p, const QStringList &argumenty, Vystup &v,
             int pozicnich, int &konec, int volitelnych)
{
    parser.setApplicationDescription(p.napoveda);
    const QCommandLineOption napoveda({QStringLiteral("h"), QStringLiteral("help")},
                                      QStringLiteral("Show this help."));
    parser.addOption(napoveda);
    if (!parser.parse(QStringList {p.nazev} + argumenty)) {
        v.err << "helvarek-export " << p.nazev << ": " << parser.errorText() << Qt::endl;
        konec = SpatneZadani;
        return false;
    }
    if (parser.isSet(napoveda)) {
        // The parser names the binary's path; the help names the command instead.
        QString text = parser.helpText();
        const qsizetype konecRadku = text.indexOf(u'\n');
        const QString pouziti = text.left(konecRadku);
        text.replace(0, konecRadku, QStringLiteral("Usage: helvarek-export ") + p.nazev +
                                        pouziti.mid(pouziti.indexOf(QLatin1String(" ["))));
        v.out << text;
        konec = Uspech;
        return false;
    }
    const qsizetype n = parser.positionalArguments().size();
    if (n < pozicnich || n > pozicnich + volitelnych) {
        v.err << "helvarek-export " << p.nazev << ": wrong number of arguments; see --help" << Qt::endl;
        konec = SpatneZadani;
        return false;
    }
    return true;
}

std::unique_ptr<Data> dataPrikazu(QCommandLineParser &parser, const QString &nazev, const QStringList &argumenty,
                                  Vystup &v, int &konec)
{
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    if (!rozeber(parser, *najdiPrikaz(nazev), argumenty, v, 1, konec))
        return nullptr;
    auto d = nactiAdresar(parser.positionalArguments()[0], v);
    if (!d)
        konec = SpatneZadani;
    return d;
}

bool ulozeniBezpecne(const Data &d, const QString &prikaz, Vystup &v)
{
    const data::ZpravaNacteni &n = d.nacteni;
    if (n.status && n.prebytecneBajty == 0 && n.prvniPrazdne == 0)
        return true;
    v.err << "helvarek-export " << prikaz << ": saving would drop data the loader could not use:\n";
    for (const Problem &p : problemyNacteni(d.store, n))
        v.err << "  " << p.popis << '\n';
    v.err << "repair the file in Helvarek first" << Qt::endl;
    return false;
}

bool ulozObrazek(const QImage &obrazek, const QString &cesta, int kvalita, QString &chyba)
{
    const QString pripona = QFileInfo(cesta).suffix().toLower();
    if (pripona == QLatin1String("jpg") || pripona == QLatin1String("jpeg")) {
        const drawing::jpeg::Vysledek r = drawing::jpeg::uloz(obrazek, cesta, kvalita);
        chyba = r.zprava;
        return r.ok;
    }
    // Bitmaps are 8-bit, as the drawing window writes them.
    const bool bmp = pripona == QLatin1String("bmp");
    const data::Status s = drawing::zapisObrazek(bmp ? drawing::osmibitovy(obrazek) : obrazek, cesta, bmp ? "BMP" : "PNG");
    chyba = s.zprava;
    return bool(s);
}

int ohlasZapis(const QString &prikaz, bool ok, const QString &chyba, const QString &soubor, Vystup &v)
{
    if (!ok) {
        v.err << "helvarek-export " << prikaz << ": " << chyba << Qt::endl;
        return SpatneZadani;
    }
    v.out << "written: " << soubor << '\n';
    return Uspech;
}

bool zapisPdf(const QString &cesta, const std::function<void(QPdfWriter &)> &stranka,
              const std::function<void(QPainter &, QSize)> &kresli, QString &chyba)
{
    QByteArray bajty;
    {
        QBuffer b(&bajty);
        b.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&b);
        stranka(pdf);
        QPainter p;
        bool ok = p.begin(&pdf);
        if (ok) {
            kresli(p, QSize(pdf.width(), pdf.height()));
            ok = p.end();
        }
        if (!ok) {
            chyba = QStringLiteral("cannot make the PDF page of ") + cesta;
            return false;
        }
    }
    const data::Status s = data::zapisAtomicky(cesta, bajty);
    chyba = s.zprava;
    return bool(s);
}

bool ulozPdf(const QString &cesta, const std::function<void(QPainter &, QSize)> &kresli, QString &chyba)
{
    const auto a4 = [](QPdfWriter &pdf) {
        pdf.setResolution(graphs::rozliseniTisku);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
    };
    return zapisPdf(cesta, a4, kresli, chyba);
}

int zapisSoubory(const QString &prikaz, const std::vector<std::pair<QString, QByteArray>> &soubory, Vystup &v)
{
    for (const auto &[cesta, obsah] : soubory) {
        const data::Status st = results::ulozSoubor(cesta, obsah);
        if (const int konec = ohlasZapis(prikaz, bool(st), st.zprava, cesta, v); konec != Uspech)
            return konec;
    }
    return Uspech;
}

} // namespace cli
