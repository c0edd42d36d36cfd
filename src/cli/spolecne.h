#pragma once

#include "prikazy.h"

#include "kontrola.h"

#include "data/recordstore.h"

#include <QCommandLineParser>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <memory>
#include <utility>

// What the command families share: loading a directory, parsing a command's options and
// writing its pictures, pages and files.
namespace cli {

struct Data {
    data::RecordStore store;
    data::ZpravaNacteni nacteni;
};

// Loads a program directory for reading; nothing in it is written.
std::unique_ptr<Data> nactiAdresar(const QString &adresar, Vystup &v);

void vypisProblemy(const std::vector<Problem> &p, Vystup &v);

// The table's entry of command nazev, nothing for a name it does not hold.
const Prikaz *najdiPrikaz(QStringView nazev);

// Parses the options of one command; prints help or the error. Returns false when the
// command must end with the code in konec.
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
// A PDF of one page, A4 landscape at the resolution of printed pages.
bool ulozPdf(const QString &cesta, const std::function<void(QPainter &, QSize)> &kresli, QString &chyba);

// Writes each file where the results window writes it and names it.
int zapisSoubory(const QString &prikaz, const std::vector<std::pair<QString, QByteArray>> &soubory, Vystup &v);

// Each family's rows of the command table.
std::vector<Prikaz> prikazyZaznamu();
std::vector<Prikaz> prikazyObrazku();
std::vector<Prikaz> prikazyZprav();
std::vector<Prikaz> prikazyStatistik();
std::vector<Prikaz> prikazyImportu();

} // namespace cli
