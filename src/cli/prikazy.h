#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <vector>

// The commands of helvarek-export. A command is one entry of the table: its name, a line
// for the overview, its help text and the function that runs it.
namespace cli {

// The exit codes of every command; kodyKonce() (spolecne.h) describes them for --help.
enum Konec { Uspech = 0, Nalezeno = 1, SpatneZadani = 2 };

// Data (tables, descriptions, lists) go to out, errors and warnings to err, status lines
// (what was written or saved) to stav(): err, or nowhere with -q.
struct Vystup {
    QTextStream &out;
    QTextStream &err;
    bool tichy = false;
    QTextStream &stav();
};

struct Prikaz {
    QString nazev;
    QString souhrn;
    QString napoveda;
    std::function<int(const QStringList &argumenty, Vystup &v)> spust;
    bool kresli = false;  // paints, so it needs the graphical part of Qt
};

const std::vector<Prikaz> &prikazy();
// True when the arguments start with a command that paints (-q may come before it).
bool kresli(const QStringList &argumenty);

int spust(const QStringList &argumenty, Vystup &v);

} // namespace cli
