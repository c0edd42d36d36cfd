#pragma once

#include <QCoreApplication>
#include <QString>

namespace results {

// A Czech text of the results window's tables and constants, shown in the program's language.
// The texts are registered where they stand with QT_TRANSLATE_NOOP("results::TForm9", …);
// without a translator (Czech, helvarek-export) the text comes back as it is.
inline QString vJazyce(const QString &text)
{
    return QCoreApplication::translate("results::TForm9", text.toUtf8().constData());
}

// A view's caption as the window shows it, or in Czech for the name of the window's F8 picture:
// the names of files the program writes are never translated.
enum class JazykTitulku { Okna, Souboru };

// A caption text registered with QT_TRANSLATE_NOOP("results::TForm9", …).
inline QString textTitulku(const char *text, JazykTitulku jazyk)
{
    return jazyk == JazykTitulku::Souboru ? QString::fromUtf8(text) : QCoreApplication::translate("results::TForm9", text);
}

} // namespace results
