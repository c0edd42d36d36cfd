#pragma once

#include "astro/mesicnisoucty.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// The month typed into the results window's prompt "Zadej měsíc a rok ? (2.2000)".
namespace results {

using astro::Zaznamy;

struct ZvolenyMesic {
    int rok = 0;
    int mesic = 0;
    int zvolenyMesic() const { return rok * 100 + mesic; }
    bool operator==(const ZvolenyMesic &) const = default;
};

struct OdpovedMesice {
    enum Stav { Konec, Chyba, Mesic } stav = Konec;
    ZvolenyMesic mesic;
};

// An empty answer ends the prompt; otherwise the first "." (or, without one, the first ",")
// separates the month, a whole number 1..12, from the year, the up to four characters after
// it read as a whole number. Anything else is an error and the prompt asks again.
OdpovedMesice rozeberMesic(const QString &odpoved);

inline QString textChybyMesice(const QString &odpoved)
{
    return QCoreApplication::translate("results::TForm9", "\"%1\" není měsíc a rok. Zadej měsíc 1 až 12, tečku a rok, například 2.2000.")
        .arg(odpoved);
}

// The answer of the prompt to a month without records, before it asks again.
inline QString textPrazdnehoMesice(ZvolenyMesic m)
{
    return QCoreApplication::translate("results::TForm9", "V měsíci %1.%2 nejsou záznamy").arg(m.mesic, 2, 10, QLatin1Char('0')).arg(m.rok, 4, 10, QLatin1Char('0'));
}

// Some record with a readable date lies in the month.
bool maZaznamyVMesici(Zaznamy zaznamy, ZvolenyMesic m);

} // namespace results
