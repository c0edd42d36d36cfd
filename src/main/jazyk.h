#pragma once

#include "data/status.h"

#include <QString>

#include <functional>
#include <optional>

// The language of the desktop program: Czech, the texts as written in the sources, or English
// from the translation. File formats, reports and the companion never change with it.
namespace app {

enum class Jazyk { Cestina, Anglictina };

// "cs" or "en" (as --language and Jazyk.txt write it); nothing for anything else.
std::optional<Jazyk> jazykZKodu(const QString &kod);
QString kodJazyka(Jazyk jazyk);

// The system's language for messages: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty; Czech when it names cs, English for anything else (C and POSIX included).
Jazyk jazykSystemu(const std::function<QString(const char *)> &promenna);

// Jazyk.txt in the program directory: the language chosen in the menu, for the next start.
inline const QString souborJazyka = QStringLiteral("Jazyk.txt");
// Nothing when the file is missing or does not hold cs or en.
std::optional<Jazyk> ulozenyJazyk(const QString &adresar);
data::Status ulozJazyk(const QString &adresar, Jazyk jazyk);

// The language of this start: --language, else the one remembered in the program directory,
// else the system's.
Jazyk zvolenyJazyk(std::optional<Jazyk> volba, const QString &adresar,
                   const std::function<QString(const char *)> &promenna);

} // namespace app
