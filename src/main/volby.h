#pragma once

#include "main/jazyk.h"

#include <QString>
#include <QStringList>

// The few options of the desktop program. Without options it works in the directory it is
// started from; the menu entry starts it with --user-directory.
namespace app {

struct VolbyStartu {
    enum Akce { Spustit, Napoveda, Verze, Chyba };
    Akce akce = Spustit;
    bool uzivatelskyAdresar = false;
    std::optional<Jazyk> jazyk;  // --language; nothing: the remembered or the system's
    QString chyba;
};

// Reads the arguments after the program name as the system gives them, before any Qt
// application exists: Qt's own options (-platform xcb, -style=fusion ...) are passed over,
// --help and --version win over everything else.
VolbyStartu rozeberVolby(const QStringList &argumenty);

// The text of --help: options, the files of the program directory, the drawing window's keys.
QString napovedaProgramu();

// The per-user program directory under the home directory domov: domov/Helvarek, or domov itself
// when it already holds datax.dat from earlier starts there and domov/Helvarek does not exist.
QString uzivatelskyAdresar(const QString &domov);

} // namespace app
