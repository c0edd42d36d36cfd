/*
 * Settles the program's language from three sources in falling order: an explicit choice, the code
 * kept in the program directory, and the locale variables. zvolenyJazyk stops at the first that
 * answers. Reading and writing of the stored file share one pair of codes, so what ulozJazyk
 * writes ulozenyJazyk can read back.
 */
#include "main/jazyk.h"

#include "data/atomicfile.h"
#include "data/textfile.h"

namespace app {

std::optional<Jazyk> jazykZKodu(const QString &kod)
{
    if (kod == QLatin1String("cs"))
        return Jazyk::Cestina;
    if (kod == QLatin1String("en"))
        return Jazyk::Anglictina;
    return std::nullopt;
}

QString kodJazyka(Jazyk jazyk)
{
    return jazyk == Jazyk::Cestina ? QStringLiteral("cs") : QStringLiteral("en");
}

Jazyk jazykSystemu(const std::function<QString(const char *)> &promenna)
{
    for (const char *nazev : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString hodnota = promenna(nazev);
        if (hodnota.isEmpty())
            continue;
        // cs, cs_CZ, cs_CZ.UTF-8, cs_CZ@euro: the language is what stands before _ . @
        const QString kod = hodnota.section(u'_', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0);
        // The first variable with a value decides even when it is not Czech: LC_ALL=C beside
        // LANG=cs_CZ.UTF-8 gives English.
        return kod == QLatin1String("cs") ? Jazyk::Cestina : Jazyk::Anglictina;
    }
    return Jazyk::Anglictina;
}

std::optional<Jazyk> ulozenyJazyk(const QString &adresar)
{
    const data::Obsah obsah = data::nactiSoubor(adresar + u'/' + souborJazyka, 256);
    if (!obsah.existuje || !obsah.status)
        return std::nullopt;
    // If decoding gives no line at all, value(0) yields an empty string, which is no known code,
    // so the result is nothing.
    return jazykZKodu(data::textfile::dekoduj(obsah.bajty).value(0).trimmed());
}

data::Status ulozJazyk(const QString &adresar, Jazyk jazyk)
{
    return data::zapisAtomicky(adresar + u'/' + souborJazyka, data::textfile::zakoduj({kodJazyka(jazyk)}));
}

Jazyk zvolenyJazyk(std::optional<Jazyk> volba, const QString &adresar,
                   const std::function<QString(const char *)> &promenna)
{
    if (volba)
        return *volba;
    if (const std::optional<Jazyk> ulozeny = ulozenyJazyk(adresar))
        return *ulozeny;
    return jazykSystemu(promenna);
}

} // namespace app
