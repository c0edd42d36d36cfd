#pragma once

#include "main/jazyk.h"

class QCoreApplication;

namespace app {

// Installs the translations of a language into the application: for English the program's own
// (the sources are Czech; Qt's dialogs are English without any), for Czech Qt's own Czech
// translations (the standard dialogs: print, open file, buttons), and sets the language of the
// data layer's messages (data::nastavJazykZprav) to match. False when they are missing.
bool nactiPreklady(QCoreApplication &aplikace, Jazyk jazyk);

} // namespace app
