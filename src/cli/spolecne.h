#pragma once

#include "prikazy.h"

#include "kontrola.h"
#include "zkraceni.h"

#include "data/recordstore.h"

#include <QCommandLineParser>
#include <QDate>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// What the command families share: loading a directory, parsing a command's options and
// arguments (dates, months, numbers, --format, -q), writing its pictures, pages and files, and
// the exit codes.
namespace cli {

// The exit codes as the overview of --help lists them (and from it the manual page).
QString textKoduKonce();

// A date typed on the command line: dd.mm.yyyy or ISO yyyy-mm-dd, with a four-digit year.
std::optional<QDate> datumPrikazu(const QString &text);

struct MesicPrikazu {
    int rok = 0;
    int mesic = 0;
};
// A month typed on the command line: mm.yyyy (or m.yyyy) or ISO yyyy-mm.
std::optional<MesicPrikazu> mesicPrikazu(const QString &text);

// The checks of one command's arguments: each fault is printed naming the argument
// ("helvarek-export render: --width: 50 is below 100"); ok() tells whether there was none.
class Overeni
{
public:
    Overeni(QString prikaz, Vystup &v) : prikaz_(std::move(prikaz)), v_(v) {}
    // A whole number in od..az; nazev names the option (--width) or the argument (YEAR).
    std::optional<int> cislo(const QString &nazev, const QString &text, int od, int az);
    std::optional<int> cislo(const QCommandLineParser &p, const QCommandLineOption &o, int od, int az);
    std::optional<QDate> datum(const QString &nazev, const QString &text);
    std::optional<MesicPrikazu> mesic(const QString &nazev, const QString &text);
    // The index of the word among moznosti.
    std::optional<int> volba(const QString &nazev, const QString &text, const QStringList &moznosti);
    std::optional<int> volba(const QCommandLineParser &p, const QCommandLineOption &o, const QStringList &moznosti);
    // A size WxH from od to az.
    std::optional<QSize> rozmer(const QCommandLineParser &p, const QCommandLineOption &o, QSize od, QSize az);
    // The file of --out with one of the suffixes (lower case, without the dot).
    QString soubor(const QCommandLineParser &p, const QCommandLineOption &o, const QStringList &pripony);
    void chyba(const QString &nazev, const QString &text);
    bool ok() const { return ok_; }
    // How the command ends after a fault: the usage hint, then the code for bad arguments.
    int konec(const QString &ocekavano);

private:
    QString prikaz_;
    Vystup &v_;
    bool ok_ = true;
};

// The name under which a fault names an option: --width.
QString nazevVolby(const QCommandLineOption &o);

// --format of the commands that print data: text (as always), json, and csv where a table
// is printed.
enum class Format { Text, Json, Csv };
QCommandLineOption volbaFormatu(bool sCsv);
std::optional<Format> formatPrikazu(const QCommandLineParser &p, const QCommandLineOption &o, bool sCsv, Overeni &ov);
// A JSON document as the command prints it: indented, ending with a newline.
void vypisJson(const QJsonDocument &d, Vystup &v);
// Rows as CSV (RFC 4180: comma-separated, quoted where needed), the first row the field names.
void vypisCsv(const std::vector<QStringList> &radky, Vystup &v);
// A table of cell texts under the field names pole: as CSV, or as JSON, the object hlava with
// the rows under klic as objects (an empty cell null, a number a number).
void vypisTabulku(const QStringList &pole, const std::vector<QStringList> &radky, Format f, QJsonObject hlava,
                  const QString &klic, Vystup &v);

struct Data {
    data::RecordStore store;
    // Set before the store maps datax.dat; ended before the store is freed, which touches no
    // page of the file.
    std::optional<HlidaniZkraceni> hlidani;
    data::ZpravaNacteni nacteni;
};

// Loads a program directory for reading; nothing in it is written.
std::unique_ptr<Data> nactiAdresar(const QString &adresar, Vystup &v);

void vypisProblemy(const std::vector<Problem> &p, Vystup &v);

// The table's entry of command nazev, nothing for a name it does not hold.
const Prikaz *najdiPrikaz(QStringView nazev);

// Parses the options of one command, -q among them; prints help or the error. Returns false
// when the command must end with the code in konec.
bool rozeber(QCommandLineParser &parser, const Prikaz &p, const QStringList &argumenty, Vystup &v,
             int pozicnich, int &konec, int volitelnych = 0);

// The common start of a command on a directory: parse, then load DIR. Without data the
// command ends with the code in konec.
std::unique_ptr<Data> dataPrikazu(QCommandLineParser &parser, const QString &nazev, const QStringList &argumenty,
                                  Vystup &v, int &konec);

// Loading problems that a save would turn into lost records: refused before writing.
bool ulozeniBezpecne(const Data &d, const QString &prikaz, Vystup &v);

// Pictures and pages are made in memory and written through the atomic writer: on failure
// (a full disk, a link at the name) the previous file stays and chyba says why.
bool ulozObrazek(const QImage &obrazek, const QString &cesta, int kvalita, QString &chyba);

// How a command that wrote one picture or page ends: its error, or the file's name.
int ohlasZapis(const QString &prikaz, bool ok, const QString &chyba, const QString &soubor, Vystup &v);

// A PDF of one page set up by stranka and painted by kresli.
bool zapisPdf(const QString &cesta, const std::function<void(QPdfWriter &)> &stranka,
              const std::function<void(QPainter &, QSize)> &kresli, QString &chyba);
// A PDF of one page, A4 (landscape unless asked) at the resolution of printed pages.
bool ulozPdf(const QString &cesta, const std::function<void(QPainter &, QSize)> &kresli, QString &chyba,
             QPageLayout::Orientation orientace = QPageLayout::Landscape);

// Writes each file where the results window writes it and names it.
int zapisSoubory(const QString &prikaz, const std::vector<std::pair<QString, QByteArray>> &soubory, Vystup &v);

// Each family's rows of the command table.
std::vector<Prikaz> prikazyZaznamu();
std::vector<Prikaz> prikazyObrazku();
std::vector<Prikaz> prikazyZprav();
std::vector<Prikaz> prikazyStatistik();
std::vector<Prikaz> prikazyImportu();

} // namespace cli
