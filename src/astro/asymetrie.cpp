/*
 * Sums the ordinary records of each month and year and turns the sums into rows of north–south
 * asymmetry. Records are reached through the range's order list, so a period is a run of positions
 * in that list, not in the input. A period without ordinary records is dropped before the division
 * by their count, and its row stays zero.
 */
#include "asymetrie.h"

namespace astro {

namespace {

// The sums of the ordinary records of one period; n = 0 when it has none.
struct Soucty {
    MesicniSoucty soucty;
    int n = 0;
};

Soucty sectiObycejne(Zaznamy zaznamy, const Rozsah &r, const Obdobi &o)
{
    Soucty s;
    for (int i = o.od; i < o.od + o.pocet; ++i) {
        const data::TZaznam &z = zaznamy[size_t(r.poradi[size_t(i)].index)];
        if (data::jeZvlastni(z))
            continue;
        pricistZaznam(s.soucty, z);
        ++s.n;
    }
    return s;
}

RadekAsymetrie radek(const Soucty &s)
{
    RadekAsymetrie a {};
    for (int j = 0; j < pocetVelicin; ++j) {
        const qint32 T = s.soucty.soucet(j + 1, Oblast::Celkova);
        const qint32 N = s.soucty.soucet(j + 1, Oblast::Sever);
        const qint32 S = s.soucty.soucet(j + 1, Oblast::Jih);
        const double rozdil = double(N - S) + 0.0001;
        if (N == S) {
            a[size_t(2 * j)] = 0.0001f;
            a[size_t(2 * j + 1)] = 0.0001f;
            continue;
        }
        // For N = 30, S = 10, T = 40 and n = 5 the columns get about 50 and 4. If T is not
        // positive while N and S differ, the percentage stays 0.
        if (T > 0)
            a[size_t(2 * j)] = float(rozdil * 100 / T);
        a[size_t(2 * j + 1)] = float(rozdil / s.n);
    }
    a[16] = float(s.n);
    return a;
}

// Writes the closed periods with ordinary records; the last of them stays open unless
// zavritPosledni.
void vyplnTabulku(std::vector<RadekAsymetrie> &tabulka, Zaznamy zaznamy, const Rozsah &r,
                  const std::vector<Obdobi> &obdobi, bool zavritPosledni)
{
    std::vector<std::pair<int, Soucty>> sObycejnymi;
    for (const Obdobi &o : obdobi)
        if (Soucty s = sectiObycejne(zaznamy, r, o); s.n > 0)
            sObycejnymi.emplace_back(o.radek, s);
    // Empty periods are already gone, so this drops the last one with data, even when later
    // periods hold only special records.
    if (!zavritPosledni && !sObycejnymi.empty())
        sObycejnymi.pop_back();
    for (const auto &[radekTabulky, s] : sObycejnymi)
        if (radekTabulky >= 1 && radekTabulky <= int(tabulka.size()))
            tabulka[size_t(radekTabulky - 1)] = radek(s);
}

} // namespace

TabulkyAsymetrie spoctiAsymetrii(Zaznamy zaznamy)
{
    TabulkyAsymetrie t;
    const Rozsah r = rozsahZaznamu(zaznamy);
    t.rok0 = r.rok0;
    t.mesic0 = r.mesic0;
    vyplnTabulku(t.asymetrieMesicni, zaznamy, r, r.mesice(), false);
    vyplnTabulku(t.asymetrieRocni, zaznamy, r, r.roky(), true);
    return t;
}

} // namespace astro
