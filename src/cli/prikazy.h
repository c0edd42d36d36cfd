#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <vector>

// The commands of helvarek-export. A command is one entry of the table: its name, a line
// for the overview, its help text and the function that runs it.
namespace cli {

enum Konec { Uspech = 0, Nalezeno = 1, SpatneZadani = 2 };

struct Vystup {
    QTextStream &out;
    QTextStream &err;
};

struct Prikaz {
    QString nazev;
    QString souhrn;
    QString napoveda;
    std::function<int(const QStringList &argumenty, Vystup &v)> spust;
    bool kresli = false;  // paints, so it needs the graphical part of Qt
};

const std::vector<Prikaz> &prikazy();
// True for a command that paints.
bool kresli(const QString &nazev);

int spust(const QStringList &argumenty, Vystup &v);

} // namespace cli
