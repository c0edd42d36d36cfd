#include "prekladyqt.h"

#include "data/atomicfile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

bool nactiPreklady(QCoreApplication &aplikace, Jazyk jazyk)
{
    // The data layer's messages that carry their English for the companion give it here too.
    data::nastavJazykZprav(jazyk == Jazyk::Anglictina ? data::Jazyk::Anglicky : data::Jazyk::Cesky);
    auto *preklad = new QTranslator(&aplikace);
    // The program's translation is built into it (translations/); Qt's comes with Qt.
    const bool nacteno = jazyk == Jazyk::Anglictina
        ? preklad->load(QStringLiteral(":/i18n/helvarek_en.qm"))
        : preklad->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!nacteno) {
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}

} // namespace app
