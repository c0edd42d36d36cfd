/*
 * Provides what the commands share: parsing and checking arguments, loading a directory, printing
 * tables and writing files. A command passes its parser to rozeber, collects faults in an Overeni,
 * loads with nactiAdresar and prints results to v.out. Faults go to v.err and status lines through
 * Vystup::stav, so -q affects only the latter. Helpers that can end a command return false or
 * nullptr, some with the exit code in konec. Pictures and PDF pages give a flag and a message,
 * which ohlasZapis turns into output and an exit code.
 */
#include "spolecne.h"

#include "data/atomicfile.h"
#include "drawing/jpeg.h"
#include "drawing/obrazokna.h"
#include "graphs/obrazkygrafu.h"
#include "results/ulozeni.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>

namespace cli {

namespace {

// Where status lines go with -q.
class Zahozeni : public QIODevice
{
public:
    // QIODevice refuses writes while closed, so the device opens itself.
    Zahozeni() { open(QIODevice::WriteOnly); }

protected:
    // Pure virtual in QIODevice, so it has to exist; the device is write-only and has nothing to
    // read.
    qint64 readData(char *, qint64) override { return -1; }
    // Claiming that all n bytes were taken keeps the text stream from recording a write error.
    qint64 writeData(const char *, qint64 n) override { return n; }
};

// Joins words for a message: png, bmp, pdf become "png, bmp or pdf".
QString seznam(const QStringList &moznosti)
{
    // One word stands alone and an empty list gives an empty text; last() below needs a non-empty
    // list.
    if (moznosti.size() < 2)
        return moznosti.join(QString());
    return moznosti.mid(0, moznosti.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + moznosti.last();
}

} // namespace

QTextStream &Vystup::stav()
{
    if (!tichy)
        return err;
    // The device is declared before the stream, so at exit the stream is destroyed first and can
    // still flush into it. Both are static because a reference to the stream is returned.
    static Zahozeni nikam;
    static QTextStream zahozeny(&nikam);
    return zahozeny;
}

// Fixed text, not derived from the commands: a new case of returning Nalezeno or SpatneZadani
// needs its words here too.
QString textKoduKonce()
{
    return QStringLiteral(
        "Exit status:\n"
        "  0  done\n"
        "  1  done, with a finding: check found problems; recompute left records whose date cannot be\n"
        "     read unchanged; report sidc kept an existing report (no --force); stats observers found no\n"
        "     observer; csv found no closed month with records (nothing written); map found no data for\n"
        "     --corona or --magnetosphere (nothing written); kfactor found fewer than 5 common days\n"
        "  2  not done: a bad argument, a missing directory, a datax.dat that cannot be read, holds no\n"
        "     record with a date or is shortened by another program while the command reads it, a date\n"
        "     or month without records, a file that cannot be read or written (files already there are\n"
        "     left as they were), kfactor without a reference in SIDC\n");
}

std::optional<QDate> datumPrikazu(const QString &text)
{
    // The patterns check the shape only; whether the day exists is left to ctiDatum. A two-digit
    // year such as 1.5.24 fits neither pattern and gives nothing.
    static const QRegularExpression cesky(QStringLiteral("^[0-9]{1,2}\\.[0-9]{1,2}\\.[0-9]{4}$"));
    static const QRegularExpression iso(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    if (cesky.match(text).hasMatch())
        return data::ctiDatum(text.toLatin1());
    // The ISO form is read as its dd.mm.yyyy spelling, so both accept the same days.
    if (const QRegularExpressionMatch m = iso.match(text); m.hasMatch())
        return data::ctiDatum(QStringLiteral("%1.%2.%3").arg(m.captured(3), m.captured(2), m.captured(1)).toLatin1());
    return std::nullopt;
}

std::optional<MesicPrikazu> mesicPrikazu(const QString &text)
{
    static const QRegularExpression cesky(QStringLiteral("^([0-9]{1,2})\\.([0-9]{4})$"));
    static const QRegularExpression iso(QStringLiteral("^([0-9]{4})-([0-9]{2})$"));
    QRegularExpressionMatch m = cesky.match(text);
    const bool poCesku = m.hasMatch();
    // One form needs a dot and the other a hyphen, so no text fits both and the order of trying
    // does not matter.
    if (!poCesku)
        m = iso.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // The groups stand in opposite order: "05.2024" has the month first, "2024-05" the year. Both
    // give rok 2024 and mesic 5.
    const MesicPrikazu r = poCesku ? MesicPrikazu {m.captured(2).toInt(), m.captured(1).toInt()}
                                   : MesicPrikazu {m.captured(1).toInt(), m.captured(2).toInt()};
    // The patterns let 13.2024 and 05.0000 through; they are refused here.
    if (r.mesic < 1 || r.mesic > 12 || r.rok < 1)
        return std::nullopt;
    return r;
}

// Takes the last of the option's names, so an option with a short and a long name must list the
// long one last: h, help gives --help.
QString nazevVolby(const QCommandLineOption &o)
{
    return QStringLiteral("--") + o.names().constLast();
}

// ok_ goes to false and is not set back, so a command can run several checks, have each fault
// printed, and ask ok() once at the end.
void Overeni::chyba(const QString &nazev, const QString &text)
{
    v_.err << "helvarek-export " << prikaz_ << ": " << nazev << ": " << text << Qt::endl;
    ok_ = false;
}

// Both bounds are allowed values. With 100..8000, "50" is reported as below 100 and "8000" passes.
// A number too large for int fails in toInt and is reported as not a whole number.
std::optional<int> Overeni::cislo(const QString &nazev, const QString &text, int od, int az)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok)
        chyba(nazev, QStringLiteral("\"%1\" is not a whole number").arg(text));
    else if (n < od)
        chyba(nazev, QStringLiteral("%1 is below %2").arg(n).arg(od));
    else if (n > az)
        chyba(nazev, QStringLiteral("%1 is above %2").arg(n).arg(az));
    else
        return n;
    return std::nullopt;
}

// An option that was not given yields its default value, which passes through the same check.
std::optional<int> Overeni::cislo(const QCommandLineParser &p, const QCommandLineOption &o, int od, int az)
{
    return cislo(nazevVolby(o), p.value(o), od, az);
}

std::optional<QDate> Overeni::datum(const QString &nazev, const QString &text)
{
    const auto d = datumPrikazu(text);
    if (!d)
        chyba(nazev, QStringLiteral("\"%1\" is not a date dd.mm.yyyy or yyyy-mm-dd").arg(text));
    return d;
}

std::optional<MesicPrikazu> Overeni::mesic(const QString &nazev, const QString &text)
{
    const auto m = mesicPrikazu(text);
    if (!m)
        chyba(nazev, QStringLiteral("\"%1\" is not a month mm.yyyy or yyyy-mm").arg(text));
    return m;
}

// The match is exact and case-sensitive, so "SIDC" is not "sidc". Callers pick by the returned
// index, which ties them to the order of their list.
std::optional<int> Overeni::volba(const QString &nazev, const QString &text, const QStringList &moznosti)
{
    const qsizetype i = moznosti.indexOf(text);
    if (i >= 0)
        return int(i);
    chyba(nazev, QStringLiteral("\"%1\" is not %2").arg(text, seznam(moznosti)));
    return std::nullopt;
}

std::optional<int> Overeni::volba(const QCommandLineParser &p, const QCommandLineOption &o, const QStringList &moznosti)
{
    return volba(nazevVolby(o), p.value(o), moznosti);
}

std::optional<QSize> Overeni::rozmer(const QCommandLineParser &p, const QCommandLineOption &o, QSize od, QSize az)
{
    // "1200x900" splits into two parts. "1200" gives one and "1200x900x2" three, and both are
    // refused, as is a capital X.
    const QStringList wh = p.value(o).split(u'x');
    if (wh.size() != 2) {
        chyba(nazevVolby(o), QStringLiteral("\"%1\" is not WxH").arg(p.value(o)));
        return std::nullopt;
    }
    // Width and height are both checked before the result is formed, so a fault in each is printed
    // in one run.
    const auto w = cislo(nazevVolby(o) + QStringLiteral(" width"), wh[0], od.width(), az.width());
    const auto h = cislo(nazevVolby(o) + QStringLiteral(" height"), wh[1], od.height(), az.height());
    return w && h ? std::optional<QSize>(QSize(*w, *h)) : std::nullopt;
}

// Returns the path as typed, or an empty text after a fault has been recorded; callers have to ask
// ok() before using it.
QString Overeni::soubor(const QCommandLineParser &p, const QCommandLineOption &o, const QStringList &pripony)
{
    const QString s = p.value(o);
    QStringList tecky;
    // The dotted forms serve the messages only; the comparison below uses pripony without dots. It
    // takes what follows the last dot in lower case, so "a.b.PNG" counts as png.
    for (const QString &x : pripony)
        tecky << u'.' + x;
    if (s.isEmpty())
        chyba(nazevVolby(o), QStringLiteral("missing; give a file %1").arg(seznam(tecky)));
    else if (!pripony.contains(QFileInfo(s).suffix().toLower()))
        chyba(nazevVolby(o), QStringLiteral("%1 is not a file %2").arg(s, seznam(tecky)));
    else
        return s;
    return {};
}

// Does not look at ok_ itself: call it after ok() returned false, and return its value from the
// command.
int Overeni::konec(const QString &ocekavano)
{
    v_.err << "helvarek-export " << prikaz_ << ": " << ocekavano << "; see --help" << Qt::endl;
    return SpatneZadani;
}

QCommandLineOption volbaFormatu(bool sCsv)
{
    return QCommandLineOption(QStringLiteral("format"),
                              sCsv ? QStringLiteral("text (default), json or csv; the fields are listed below.")
                                   : QStringLiteral("text (default) or json; the fields are listed below."),
                              QStringLiteral("F"), QStringLiteral("text"));
}

std::optional<Format> formatPrikazu(const QCommandLineParser &p, const QCommandLineOption &o, bool sCsv, Overeni &ov)
{
    // The index found is cast straight to Format, so the order must follow the enum: Text 0, Json
    // 1, Csv 2. csv comes last and can therefore be left out for commands without a table.
    QStringList formaty {QStringLiteral("text"), QStringLiteral("json")};
    if (sCsv)
        formaty << QStringLiteral("csv");
    const auto i = ov.volba(p, o, formaty);
    return i ? std::optional<Format>(Format(*i)) : std::nullopt;
}

void vypisJson(const QJsonDocument &d, Vystup &v)
{
    v.out << QString::fromUtf8(d.toJson(QJsonDocument::Indented));
}

void vypisCsv(const std::vector<QStringList> &radky, Vystup &v)
{
    static const QRegularExpression zvlastni(QStringLiteral("[\",\r\n]"));
    for (const QStringList &r : radky) {
        QStringList bunky;
        // Each cell is a copy, because replace changes the string in place.
        for (QString b : r) {
            // Quotes inside are doubled before the outer pair is added: 5" becomes "5""", and a,b
            // becomes "a,b". Other cells stay bare.
            if (b.contains(zvlastni))
                b = u'"' + b.replace(u'"', QStringLiteral("\"\"")) + u'"';
            bunky << b;
        }
        v.out << bunky.join(u',') << '\n';
    }
}

// Each nullptr comes after a message on v.err, so callers add only the exit code.
std::unique_ptr<Data> nactiAdresar(const QString &adresar, Vystup &v)
{
    if (!QFileInfo(adresar).isDir()) {
        v.err << "helvarek-export: no such directory: " << adresar << Qt::endl;
        return nullptr;
    }
    // A link to nothing is no missing file: the store's message names it and its target.
    if (!data::jeObsazeno(adresar + QStringLiteral("/datax.dat"))) {
        v.err << "helvarek-export: no datax.dat in " << adresar << Qt::endl;
        return nullptr;
    }
    auto d = std::make_unique<Data>();
    // The companion never writes a backup, so the loaded file is not kept; recompute reports
    // against the few records normalisation changed. A command's run is short and the guard
    // answers a file shortened under it, so the file is mapped, not read.
    const QString cesta = QDir(adresar).absolutePath();
    // The guard must stand before nacti maps the file, and both build their path from the same
    // cesta. Data declares hlidani after store, so the guard is also destroyed first.
    d->hlidani.emplace(QDir(cesta).filePath(data::RecordStore::nazevSouboru()), d->store);
    d->nacteni = d->store.nacti(cesta, QDate::currentDate(), {.zaloha = false, .puvodniNormalizovanych = true, .mapovat = true});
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

// The text passes through bezpecnyText before it is printed.
void vypisProblemy(const std::vector<Problem> &p, Vystup &v)
{
    for (const Problem &x : p)
        v.out << "problem: " << bezpecnyText(x.popis) << '\n';
}

// prikazy() has to give the same container at each call, since its begin and end are used together
// and the returned pointer goes on pointing into it. With two equal names the first row is found.
const Prikaz *najdiPrikaz(QStringView nazev)
{
    const auto p = std::find_if(prikazy().begin(), prikazy().end(), [&](const Prikaz &x) { return x.nazev == nazev; });
    return p != prikazy().end() ? &*p : nullptr;
}

void vypisTabulku(const QStringList &pole, const std::vector<QStringList> &radky, Format f, QJsonObject hlava,
                  const QString &klic, Vystup &v)
{
    // CSV is the field names followed by the rows; hlava and klic are not used for it.
    if (f == Format::Csv) {
        std::vector<QStringList> vse {pole};
        vse.insert(vse.end(), radky.begin(), radky.end());
        vypisCsv(vse, v);
        return;
    }
    // Any format other than Csv ends up as JSON, so a caller has to deal with Text itself.
    QJsonArray a;
    for (const QStringList &r : radky) {
        QJsonObject o;
        for (qsizetype i = 0; i < pole.size(); ++i) {
            // A row shorter than pole gives empty cells, hence null, instead of an invalid access;
            // cells beyond pole are dropped.
            const QString b = r.value(i);
            bool cislo = false;
            const double x = b.toDouble(&cislo);
            o.insert(pole[i], b.isEmpty() ? QJsonValue() : cislo ? QJsonValue(x) : QJsonValue(b));
        }
        a.append(o);
    }
    // Replaces a value hlava may already hold under klic. hlava is a copy, so the caller's object
    // is unchanged.
    hlava.insert(klic, a);
    vypisJson(QJsonDocument(hlava), v);
}

bool rozeber(QCommandLineParser &parser, const Prikaz &p, const QStringList &argumenty, Vystup &v,
             int pozicnich, int &konec, int volitelnych)
{
    parser.setApplicationDescription(p.napoveda);
    const QCommandLineOption napoveda({QStringLiteral("h"), QStringLiteral("help")},
                                      QStringLiteral("Show this help."));
    const QCommandLineOption tichy({QStringLiteral("q"), QStringLiteral("quiet")},
                                   QStringLiteral("Print no status lines (what was written or saved)."));
    // Added here for each command, so a command must not declare h, help, q or quiet itself.
    parser.addOptions({napoveda, tichy});
    // parse expects the program name as the first element and skips it; the command's name takes
    // that place, or the first real argument would be lost.
    if (!parser.parse(QStringList {p.nazev} + argumenty)) {
        v.err << "helvarek-export " << p.nazev << ": " << parser.errorText() << Qt::endl;
        konec = SpatneZadani;
        return false;
    }
    // Can only switch quiet on; a value set earlier remains.
    v.tichy = v.tichy || parser.isSet(tichy);
    // The parser names the binary's path; help and faults name the command instead.
    const QString text = parser.helpText();
    const QString pouziti = text.left(text.indexOf(u'\n'));
    // Keeps the first help line from " [" on, so "Usage: /some/path [options] DIR" becomes "Usage:
    // helvarek-export csv [options] DIR". The "[options]" part is present because -h and -q were
    // added above.
    const QString pouzitiPrikazu = QStringLiteral("Usage: helvarek-export ") + p.nazev + pouziti.mid(pouziti.indexOf(QLatin1String(" [")));
    // Tested before the arguments are counted, so --help works without DIR.
    if (parser.isSet(napoveda)) {
        v.out << pouzitiPrikazu << text.mid(pouziti.size());
        konec = Uspech;
        return false;
    }
    const qsizetype n = parser.positionalArguments().size();
    // With pozicnich 3 and volitelnych 0 exactly three pass; with 1 and 1, one or two.
    if (n < pozicnich || n > pozicnich + volitelnych) {
        v.err << "helvarek-export " << p.nazev << ": wrong number of arguments (" << n << " given)\n"
              << pouzitiPrikazu << "; see --help" << Qt::endl;
        konec = SpatneZadani;
        return false;
    }
    return true;
}

// nullptr alone does not mean failure: after --help konec is Uspech, so the caller must return
// konec as it is.
std::unique_ptr<Data> dataPrikazu(QCommandLineParser &parser, const QString &nazev, const QStringList &argumenty,
                                  Vystup &v, int &konec)
{
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("Program directory holding datax.dat."));
    // Lets exactly one argument through, so a command with more than DIR calls rozeber and
    // nactiAdresar itself, as report and csv do.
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
    // All three must hold: the load succeeded and both counters of the loader are zero. Otherwise
    // the problems are listed and the caller must not save.
    if (n.status && n.prebytecneBajty == 0 && n.prvniPrazdne == 0)
        return true;
    v.err << "helvarek-export " << prikaz << ": saving would drop data the loader could not use:\n";
    for (const Problem &p : problemyNacteni(d.store, n))
        v.err << "  " << p.popis << '\n';
    v.err << "repair the file in Helvarek first" << Qt::endl;
    return false;
}

// kvalita reaches the JPEG branch only. A suffix other than jpg, jpeg or bmp is written as PNG, so
// the caller has to check the suffix first, as Overeni::soubor does.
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

// The error is printed even with -q, the file's name is not.
int ohlasZapis(const QString &prikaz, bool ok, const QString &chyba, const QString &soubor, Vystup &v)
{
    if (!ok) {
        v.err << "helvarek-export " << prikaz << ": " << chyba << Qt::endl;
        return SpatneZadani;
    }
    v.stav() << "written: " << soubor << Qt::endl;
    return Uspech;
}

bool zapisPdf(const QString &cesta, const std::function<void(QPdfWriter &)> &stranka,
              const std::function<void(QPainter &, QSize)> &kresli, QString &chyba)
{
    QByteArray bajty;
    {
        // The inner block ends the painter, the PDF writer and the buffer, in that order, before
        // bajty is read for writing.
        QBuffer b(&bajty);
        b.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&b);
        // The page is set up before painting begins, because the size given to kresli below
        // depends on its resolution, format and orientation.
        stranka(pdf);
        QPainter p;
        bool ok = p.begin(&pdf);
        if (ok) {
            kresli(p, QSize(pdf.width(), pdf.height()));
            ok = p.end();
        }
        // A failed begin or end returns before the target is touched.
        if (!ok) {
            chyba = QStringLiteral("cannot make the PDF page of ") + cesta;
            return false;
        }
    }
    const data::Status s = data::zapisAtomicky(cesta, bajty);
    chyba = s.zprava;
    return bool(s);
}

bool ulozPdf(const QString &cesta, const std::function<void(QPainter &, QSize)> &kresli, QString &chyba,
             QPageLayout::Orientation orientace)
{
    const auto a4 = [orientace](QPdfWriter &pdf) {
        // The resolution decides how many pixels kresli gets for the A4 page, so drawing code has
        // to scale by the size it is given.
        pdf.setResolution(graphs::rozliseniTisku);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(orientace);
    };
    return zapisPdf(cesta, a4, kresli, chyba);
}

// Stops at the first failure and returns its code; files written before it stay and have already
// been named.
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
