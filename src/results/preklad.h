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

} // namespace results
