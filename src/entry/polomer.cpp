#include "polomer.h"

#include <QLocale>

namespace entry {

std::optional<double> ctiPolomer(const QString &text)
{
    bool ok = false;
    const double R = QLocale::c().toDouble(text.trimmed(), &ok);
    // Above 999.5 the radius word would read as the heliographic method.
    if (!ok || R < 0 || R >= 999.5)
        return std::nullopt;
    return R;
}

} // namespace entry
