#include "prekladyqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

bool nactiPrekladyQt(QCoreApplication &aplikace)
{
    auto *preklad = new QTranslator(&aplikace);
    if (!preklad->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}

} // namespace app
