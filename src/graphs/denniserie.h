#pragma once

#include "astro/pruchod.h"
#include "data/zaznam.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

// The daily graphs' series: one value pair (or triple) per stored record, scaled to pixels,
// and the records' places on the time axis. Everything is sized from the records given.
namespace graphs {

using Zaznamy = data::Zaznamy;

enum class RadaDenni { g = 1, f, r, cv, sn, rb, plocha, plochak, fakule, svz };
inline constexpr int pocetRadDenni = 10;

struct PopisDenni {
    QString polozka;    // menu item of the window
    QString titul;      // series title in the caption and over the graph, Czech (graphs::TForm6)
    int krok;           // value of one grid step
    QString obrazek;    // picture name of "Uložit všechny obrázky", empty when not saved there
    QString export_;    // KIND of helvarek-export graph
};
const PopisDenni &popisDenni(RadaDenni r);
std::optional<RadaDenni> radaPodleExportu(const QString &kind);

// Display types of the window.
enum class TypZobrazeni { Vsechny = 1, Celkovy, Sever, Jih };
// The display text for the caption and the picture names ("Celkový   Sever   Jih  -", ...).
QString textZobrazeni(TypZobrazeni t);

// Records with a readable date in date order (the store's order among equal dates), their
// horizontal positions in pixels from 1 January of the earliest date's year (whole days × D).
struct CasovaOsa {
    int Y0 = 0;
    qint64 denNula = 0;            // day number of 1 January Y0
    int D = 2;
    std::vector<int> zaznam;       // 0-based index of the record in the store
    std::vector<qint64> poloha;    // non-decreasing
    qint64 posledni() const { return poloha.empty() ? 0 : poloha.back(); }
    qint64 rozsah() const { return posledni() + 200; }  // horizontal scroll range
};
CasovaOsa casovaOsa(Zaznamy zaznamy, int D);
// Scroll positions run from 0 to the range less the visible width, so the right end of a
// graph always shows data, never an empty canvas.
inline qint64 nejvetsiPosun(qint64 rozsah, int sirka) { return std::max<qint64>(0, rozsah - sirka); }
inline qint64 omezPosun(qint64 posun, qint64 rozsah, int sirka)
{
    return std::clamp<qint64>(posun, 0, nejvetsiPosun(rozsah, sirka));
}
// The scroll position of a window that opens on the last 750 pixels.
inline qint64 pocatecniPosun(const CasovaOsa &osa) { return std::max<qint64>(0, osa.posledni() - 750); }

// Pixel values of the records on the axis (same order as CasovaOsa::zaznam): upper = north
// (or centre count), lower = south (or west count), third = east count.
struct HodnotyDenni {
    std::vector<int> horni;
    std::vector<int> dolni;
    std::vector<int> treti;
    QString spatnaFakule;   // date of the first record whose facular area is not a number
};
// v × U div step for every record; the third array only for the east–centre–west series.
// polohy is the shared pass over the same records (record j + 1 is zaznamy[j]); the east–centre–west
// series reads its group positions.
HodnotyDenni spoctiDenni(Zaznamy zaznamy, const astro::PolohyVsech &polohy, const CasovaOsa &osa, RadaDenni rada, int U);

// The facular-area text as a whole number; nothing for a text that is not one (empty is 0).
std::optional<qint64> plochaFakuliZaznamu(const data::TZaznam &z);

// Groups east of, near and west of the central meridian; on the meridian or at exactly ±30°
// a group counts nowhere.
struct PolohaVSZ {
    int vychod = 0;
    int stred = 0;
    int zapad = 0;
};
PolohaVSZ polohaVSZ(const astro::SkupinyZaznamu &skupiny);
enum class PasmoVSZ { Zadne, Vychod, Stred, Zapad };
// The band of a longitude from the central meridian, degrees, positive towards the east limb.
PasmoVSZ pasmoVSZ(double lhel);

// Pixels per grid step and panel height for a client height.
inline int jednotkaU(int vyska) { return std::max(1, (vyska - 120) / 33); }

} // namespace graphs
