/*
 * Turns the stored records, or the rows of an asymmetry table, into the day positions and values
 * of the north–south graph; nothing is painted here. Per-record lines come straight from the store
 * through caryAsymetrie. Bars take two steps: mesiceOsy lays out the months, then sloupceAsymetrie
 * walks them and fetches each value through a CtiTabulku reader, so the axis must exist first. The
 * step functions keep the compression at powers of two up to 16 when given one.
 */
#include "asymetrie.h"

#include "vyhlazene.h"

#include "data/recordstore.h"

namespace graphs {

int zmensitZ(int Z) { return Z > 15 ? 16 : 2 * Z; }

int rozsiritZ(int Z, qint64 spanDni)
{
    // Halves Z, then doubles it back while the graph would pass 32 000 pixels: 10 000 days at Z =
    // 2 would need 40 000 pixels at z = 1, so the result is 2 again.
    int z = Z < 2 ? 1 : Z / 2;
    while (dnynabody(spanDni, z) > 32000 && z < 16)
        z *= 2;
    return z;
}

int hodnotaAsymetrie(qint64 N, qint64 S, FormaAsymetrie forma)
{
    if (forma == FormaAsymetrie::Rozdilova)
        return int(N - S);
    // Multiplying before the integer division keeps the percentage: N = 1, S = 2 gives −100 / 3 =
    // −33.
    return N + S == 0 ? 0 : int(100 * (N - S) / (N + S));
}

std::vector<CaraAsymetrie> caryAsymetrie(Zaznamy zaznamy, int rada, FormaAsymetrie forma)
{
    // Lines are placed from the earliest ordinary record, which itself draws none.
    std::optional<QDate> prvni;
    size_t prvniIndex = 0;
    constexpr size_t zvlastni = offsetof(data::TZaznam, zvlastni);
    for (size_t i = 0; i < zaznamy.size(); ++i) {
        data::predNactiZaznam(zaznamy, i, zvlastni, 1);
        const auto d = zaznamy.datum(i);
        // The strict comparison keeps the first stored record of the earliest date as the
        // reference; others of that same day still get a line.
        if (d && !data::jeZvlastni(zaznamy[i]) && (!prvni || *d < *prvni)) {
            prvni = d;
            prvniIndex = i;
        }
    }
    std::vector<CaraAsymetrie> cary;
    for (size_t i = 0; prvni && i < zaznamy.size(); ++i) {
        data::predNactiZaznam(zaznamy, i, zvlastni, 1);
        data::predNactiZaznam(zaznamy, i, offsetof(data::TZaznam, souhrn), sizeof(data::TSouhrn));
        const data::TZaznam &z = zaznamy[i];
        const auto d = zaznamy.datum(i);
        if (data::jeZvlastni(z) || !d || i == prvniIndex)
            continue;
        // With the earliest record on the 10th, one two days later lands at 2 + 10 = 12.
        const qint64 den = prvni->daysTo(*d) + prvni->day();
        cary.push_back({den, hodnotaAsymetrie(slovoRady(z.souhrn.sever, rada), slovoRady(z.souhrn.jih, rada), forma)});
    }
    return cary;
}

CtiTabulku ctiTabulku(const std::vector<astro::RadekAsymetrie> &radky)
{
    // The lambda holds only a reference to the rows and turns the 1-based row number into an
    // index.
    return [&radky](int radek, int sloupec) {
        if (radek < 1 || radek > int(radky.size()) || sloupec < 0 || sloupec >= astro::sloupcuAsymetrie)
            return 0.0f;
        return radky[size_t(radek - 1)][size_t(sloupec)];
    };
}

std::vector<MesicOsy> mesiceOsy(QDate prvni, QDate posledni)
{
    std::vector<MesicOsy> osa;
    if (!prvni.isValid() || !posledni.isValid())
        return osa;
    qint64 zacatek = 0;
    int rok = prvni.year();
    int mesic = prvni.month();
    while (rok < posledni.year() || (rok == posledni.year() && mesic <= 12)) {
        osa.push_back({zacatek, mesic, rok});
        // February has 29 days in years divisible by 4, as on the axis of the daily graphs.
        const int dnu = mesic == 2 ? (rok % 4 == 0 ? 29 : 28) : QDate(2001, mesic, 1).daysInMonth();
        zacatek += dnu;
        if (++mesic > 12) {
            mesic = 1;
            ++rok;
        }
    }
    return osa;
}

std::vector<Sloupec> sloupceAsymetrie(const std::vector<MesicOsy> &osa, TypAsymetrie typ, int rada,
                                      FormaAsymetrie forma, const CtiTabulku &tabulka)
{
    std::vector<Sloupec> s;
    if (typ == TypAsymetrie::Zaznamovy || !tabulka)
        return s;
    const int sloupec = 2 * (rada - 1) + (forma == FormaAsymetrie::Podilova ? 0 : 1);
    int radek = 0;
    for (size_t k = 0; k < osa.size(); ++k) {
        const bool konecObdobi = typ == TypAsymetrie::Mesicni || osa[k].mesic == 12;
        if (!konecObdobi)
            continue;
        const qint64 konec = k + 1 < osa.size() ? osa[k + 1].zacatek
                                                : osa[k].zacatek + QDate(2001, osa[k].mesic, 1).daysInMonth();
        // Rows are numbered by finished periods, so a first year that starts in mid-year still
        // reads row 1.
        ++radek;
        // Bars have a fixed width counted back from the period's end: after a January of 31 days,
        // a 28-day February ends at 59 and its bar starts at 29, inside January.
        s.push_back({konec - (typ == TypAsymetrie::Mesicni ? 30 : 365), konec, tabulka(radek, sloupec)});
    }
    return s;
}

QString nazevObrazkuAsymetrie(int rada, TypAsymetrie typ, FormaAsymetrie forma)
{
    static const char *typy = "ZMR";
    return QStringLiteral("Asy_") + popisVyhlazene(rada).obrazek + u'_' + QLatin1Char(typy[int(typ) - 1]) +
           (forma == FormaAsymetrie::Rozdilova ? QStringLiteral("_R") : QStringLiteral("_P"));
}

} // namespace graphs
