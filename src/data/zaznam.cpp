/*
 * Does the arithmetic and the upkeep of the daily record: type lookup, rounding, packing of values
 * into 16-bit words, and the preparing and correcting of whole records. mmNaVzd, celkovaPlocha and
 * polomerZMetody round through zaokrouhli, so they treat halves and out-of-range values alike.
 * vycistiProNovy and normalizuj change the caller's record in place, while prazdnyZaznam and
 * souhrnSHlavickou return a value.
 */
#include "zaznam.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace data {

const std::array<const char *, 60> typyMcIntosh = {
    "Axx", "Bxo", "Bxi", "Hrx", "Cro", "Cri", "Hax", "Cao", "Cai", "Hsx",
    "Cso", "Csi", "Dro", "Ero", "Fro", "Dri", "Eri", "Fri", "Dao", "Eao",
    "Fao", "Dai", "Eai", "Fai", "Dso", "Eso", "Fso", "Dsi", "Esi", "Fsi",
    "Dac", "Eac", "Fac", "Dsc", "Esc", "Fsc", "Hkx", "Cko", "Cki", "Hhx",
    "Cho", "Chi", "Dko", "Eko", "Fko", "Dki", "Eki", "Fki", "Dho", "Eho",
    "Fho", "Dhi", "Ehi", "Fhi", "Dkc", "Ekc", "Fkc", "Dhc", "Ehc", "Fhc",
};

namespace {

// A three-letter type as one number; with bezVelikosti, ASCII letters folded to lower case
// (the table holds only ASCII letters, and no other Latin-1 letter folds to one of them).
quint32 klicTypu(const char *t, bool bezVelikosti)
{
    quint32 k = 0;
    for (int i = 0; i < 3; ++i) {
        const auto c = quint8(t[i]);
        // The first letter lands in the highest byte: "Axx" is 0x417878, folded 0x617878.
        k = k << 8 | (bezVelikosti && c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    return k;
}

// The types sorted by their numbers, with their positions, for a lookup instead of 60
// comparisons of text per group.
using RazeneTypy = std::array<std::pair<quint32, int>, 60>;

RazeneTypy razeneTypy(bool bezVelikosti)
{
    RazeneTypy r;
    // Positions start at 1, which leaves 0 free for "not found".
    for (size_t i = 0; i < typyMcIntosh.size(); ++i)
        r[i] = {klicTypu(typyMcIntosh[i], bezVelikosti), int(i) + 1};
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

int poradiTypu(QByteArrayView typ, Qt::CaseSensitivity cs)
{
    static const RazeneTypy presne = razeneTypy(false);
    static const RazeneTypy bezVelikosti = razeneTypy(true);
    if (typ.size() != 3)
        return 0;
    const bool bez = cs == Qt::CaseInsensitive;
    const RazeneTypy &t = bez ? bezVelikosti : presne;
    const quint32 k = klicTypu(typ.data(), bez);
    // With 0 below every stored position, the search stops at the first entry whose number is k,
    // if there is one.
    const auto i = std::lower_bound(t.begin(), t.end(), std::pair(k, 0));
    return i != t.end() && i->first == k ? i->second : 0;
}

int zaokrouhli(double x)
{
    // Follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(x);
    // Out-of-range values are clamped, because converting them to int would be undefined; NaN ends
    // as INT_MIN.
    if (!(r > INT_MIN && r < INT_MAX))  // also NaN
        return r > 0 ? INT_MAX : INT_MIN;
    return int(r);
}

Vrchol dekodujVrchol(quint16 slovo)
{
    // Degrees sit in the upper nine bits, millimetres in the lower seven: 5770 = 45 * 128 + 10
    // gives 45 and 10.
    return {slovo >> 7, slovo & 127};
}

quint16 zakodujVrchol(int stupne, int mm)
{
    // mm has to stay within 0..127, or it spills into the degrees.
    return quint16(stupne * 128 + mm);
}

double vzdNaMm(int vzd, double R)
{
    return vzd * R / 125 / 10;
}

quint16 mmNaVzd(double mm, double R)
{
    // R must not be zero, and the result has to fit 0..65535 to survive the cast.
    return quint16(zaokrouhli(mm * 10 * 125 / R));
}

int celkovaPlocha(const TSkupina &s)
{
    // Area 100 with 3 small spots: 100 + 45.9, rounded to 146.
    return zaokrouhli(s.plocha + s.malych * 15.3);
}

Polokoule jenPolokoule(const TSkupina &s)
{
    if (s.vzd == vzdPolokoule && s.uhel == uhelSever)
        return Polokoule::Sever;
    if (s.vzd == vzdPolokoule && s.uhel == uhelJih)
        return Polokoule::Jih;
    return Polokoule::Neznama;
}

QByteArrayView znackaZvlastni()
{
    static const char bytes[] = "\x7A\x76\x6C\xE1\x9A\x9D\x6E\xED";
    return {bytes, 8};
}

Metoda metodaZPolomeru(quint16 polomer)
{
    if (polomer == 0)
        return {};
    // The offset of 1000 carries the method: 1125 is heliographic with R = 125, while 1000 itself
    // is still a plain radius.
    if (polomer > 1000)
        return {true, true, double(polomer - 1000)};
    return {true, false, double(polomer)};
}

quint16 polomerZMetody(bool heliograficke, double R)
{
    return quint16(zaokrouhli(heliograficke ? R + 1000 : R));
}

QString textData(QDate d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

TZaznam prazdnyZaznam(QDate dnes)
{
    TZaznam z {};
    z.datum.setText(textData(dnes));
    return z;
}

TSouhrn souhrnSHlavickou(TSouhrn indexy, const TZaznam &z)
{
    indexy.cas = z.cas;
    indexy.gc = z.gc;
    indexy.fc = z.fc;
    indexy.rc = z.rc;
    indexy.fpole = z.fpole;
    indexy.pp = z.pp;
    indexy.obr = z.obr;
    indexy.q = z.q;
    indexy.nula = 0;
    return indexy;
}

// The station, rotation, l0, radius, plochaFakuli and souhrn keep their values.
void vycistiProNovy(TZaznam &z)
{
    z.pozorovatel.clear();
    z.cas = 1200;
    z.datum.clear();
    z.pocskupin = 0;
    z.pocfakuli = 0;
    z.pp = z.obr = z.q = 0;
    z.gc = z.fc = z.rc = z.fpole = 0;
    z.zvlastni.clear();
    for (TSlot &s : z.slot) {
        std::memset(&s, 0, offsetof(TSlot, rezerva)); // the two reserved bytes stay
        // Has to follow the memset, which zeroes the type along with the rest of the group and its
        // facula.
        s.skupina.typ.setBytes("***");
    }
}

bool normalizuj(TZaznam &z, TZaznam *puvodni)
{
    static const ShortString<3> zvl = {3, {'z', 'v', 'l'}};
    bool zmena = false;
    // Must be called before each write: the first call saves the untouched record to puvodni,
    // later ones leave that copy alone.
    const auto oprav = [&]() -> TZaznam & {
        if (!zmena && puvodni)
            *puvodni = z;
        zmena = true;
        return z;
    };
    // The marker itself is excepted, so a record already corrected reports no change.
    if (!z.zvlastni.isEmpty() && z.zvlastni.compare(zvl) > 0 && !(z.zvlastni.bytes() == znackaZvlastni()))
        oprav().zvlastni.setBytes(znackaZvlastni());
    if (z.pozorovatel.isEmpty())
        oprav().pozorovatel.setBytes("N");
    // With no groups counted, all 40 slots lose their position, not just the used ones.
    if (z.pocskupin == 0) {
        for (TSlot &s : z.slot) {
            if (s.skupina.uhel != 0 || s.skupina.vzd != 0) {
                oprav();
                s.skupina.uhel = 0;
                s.skupina.vzd = 0;
            }
        }
    }
    if (z.cas == 0)
        oprav().cas = 1200;
    return zmena;
}

} // namespace data
