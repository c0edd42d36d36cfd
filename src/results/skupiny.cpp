/*
 * Builds the tables on sunspot groups: the evolution within one rotation, yearly counts by
 * observer and by type, the rotation map and the largest groups of a year. The rotation tables
 * share one path: vPoradiData ensures date order, oknoOd picks a run of records around the
 * rotation, zaznamyOkna limits it by days and skupinyRotace keeps the groups that patriDoRotace
 * assigns to the rotation. Entry j of the position pass must describe record j, so the records and
 * their pass have to be handed on as a pair.
 */
#include "skupiny.h"

#include "maska.h"

#include "astro/obdobi.h"
#include "astro/pruchod.h"
#include "data/recordstore.h"
#include "data/zarovnani.h"

#include <cmath>

namespace results {

namespace {

// In days from the window's first record. A solar rotation takes about 27 days as seen from Earth,
// so 41 leaves room for the days on which its groups are seen before and after it.
constexpr int limitDnuOkna = 41;
// A number of records, not days; oknoOd uses it on both sides of the rotation.
constexpr int navicZaKoncem = 7;

int velikost(Zaznamy z)
{
    return int(z.size());
}

// The date of record j + 1 as the shared pass read it.
std::optional<QDate> datumVPruchodu(const astro::PolohyVsech &polohy, int j)
{
    const auto &den = polohy.dny[size_t(j)];
    return den ? std::optional(den->datum) : std::nullopt;
}

// The groups of record j that belong to rotation R, each with its heliographic position.
template <typename F>
void skupinyRotace(Zaznamy zaznamy, const astro::PolohyVsech &polohy, int j, int R, F &&kazda)
{
    // Without an entry in the pass there is no ephemeris to compare with, so the record adds no
    // groups.
    const auto &den = polohy.dny[size_t(j)];
    if (!den)
        return;
    // The pass takes record numbers from 1 here, while dny and zaznamy are indexed from 0.
    const astro::SkupinyZaznamu skupiny = polohy.skupiny(j + 1);
    const data::TZaznam &z = zaznamy[size_t(j)];
    for (int k = 1; k <= int(skupiny.size()); ++k) {
        const data::TSkupina &s = z.skupiny(k);
        const astro::Helio &h = skupiny[size_t(k - 1)];
        // The finite test comes first because an infinite longitude could pass the comparisons in
        // patriDoRotace and an infinite latitude would be counted to a hemisphere in the map.
        if (std::isfinite(h.Lhel) && std::isfinite(h.bhel) && patriDoRotace(h.Lhel, den->e.L0, z.rotace, R))
            kazda(s, h);
    }
}

// The records od .. po of the window that lie within 41 days of its start.
template <typename F>
void zaznamyOkna(const astro::PolohyVsech &polohy, const OknoRotace &o, F &&kazdy)
{
    // If the first record has no date, the limit cannot be applied and the walk goes on to o.po.
    const std::optional<QDate> start = datumVPruchodu(polohy, o.od);
    for (int j = o.od; j <= o.po; ++j) {
        const std::optional<QDate> d = datumVPruchodu(polohy, j);
        // Leaving the loop is enough because the records are in date order. A record exactly 41
        // days after the start is still taken, and one without a date is passed on without ending
        // the walk.
        if (start && d && start->daysTo(*d) > limitDnuOkna)
            break;
        kazdy(j);
    }
}

// The rotation windows are runs of records in store order. Records out of date order are
// walked as a sorted copy with a pass of its own, so the tables are those of the sorted store.
template <typename Tabulky>
auto vPoradiData(Zaznamy zaznamy, const astro::PolohyVsech &polohy, Tabulky &&tabulky)
{
    // Records already in order use the shared pass as it is, with no copy and no second
    // computation.
    if (astro::mimoPoradi(zaznamy) == 0)
        return tabulky(zaznamy, polohy);
    std::vector<data::TZaznam> serazene;
    for (const int j : astro::poradiPodleData(zaznamy))
        serazene.push_back(zaznamy[size_t(j)]);
    // The shared pass follows the store's order and would give the sorted records the wrong
    // positions. Both the copy and its pass end with this function, so the result of tabulky must
    // not refer to them.
    const astro::PolohyVsech p = astro::polohyZaznamu(serazene);
    return tabulky(Zaznamy(serazene), p);
}

// The index is the place of the type's first letter in the list, so a type starting with C gives
// 2. An empty type or another letter, such as G, gives -1 and is not counted.
int zurichTrida(const data::TSkupina &s)
{
    if (s.typ.isEmpty())
        return -1;
    static const char tridy[] = "ABCDEFH";
    for (int i = 0; i < 7; ++i)
        if (s.typ.znaky[0] == tridy[i])
            return i;
    return -1;
}

} // namespace

// Takes the first record that carries the rotation number, so the window is meaningful for records
// in date order. A rotation that no record carries gives nullopt.
std::optional<OknoRotace> oknoRotace(Zaznamy zaznamy, int R)
{
    for (size_t j = 0; j < zaznamy.size(); ++j)
        if (zaznamy[j].rotace == R)
            return oknoOd(zaznamy, R, int(j));
    return std::nullopt;
}

// F is the index of a record of rotation R, as a rule its first, and must lie within zaznamy.
OknoRotace oknoOd(Zaznamy zaznamy, int R, int F)
{
    const int n = velikost(zaznamy);
    const auto rot = [&](int j) { return int(zaznamy[size_t(j)].rotace); };
    const auto l0 = [&](int j) { return int(zaznamy[size_t(j)].l0); };
    OknoRotace o;
    o.prvni = F;
    o.od = F;
    // Looks through at most seven records before F, oldest first, and starts the window at the
    // first that fits. Late in rotation R - 1, with l0 below 90, the disk already shows the
    // opening longitudes of R. With F = 10 the records 3 to 9 are tried; if none fits, the window
    // starts at F.
    for (int j = std::max(0, F - navicZaKoncem); j < F; ++j)
        if (rot(j) == R || (rot(j) == R - 1 && l0(j) < 90)) {
            o.od = j;
            break;
        }
    int konec = o.od;
    // Stops at the first record clearly past R: one early in R + 1, with l0 above 270, or one of a
    // later rotation.
    while (konec < n && !((rot(konec) == R + 1 && l0(konec) > 270) || rot(konec) > R + 1))
        ++konec;
    // The further seven records cover the days when groups of R are still visible although R + 1
    // has begun. The result is held to the last index: with konec 40 and 45 records, po is 44 and
    // not 47.
    o.po = std::min(n - 1, konec + navicZaKoncem);
    return o;
}

// L0 falls from 360 to 0 during a rotation, so near its ends the disk shows groups of two
// rotations. Case a is a group of R seen late in R - 1, b and c are groups seen in R itself, and d
// is one still seen early in R + 1. For example, L = 350 seen at L0 = 20 in rotation 1999 belongs
// to 2000, not to 1999.
bool patriDoRotace(double L, double L0, int Rj, int R)
{
    const bool a = L > 270 && Rj + 1 == R && L0 < 90;
    const bool b = L > 180 && Rj == R && L0 > 90;
    const bool c = L < 180 && L0 < 270 && Rj == R;
    const bool d = L < 90 && Rj == R + 1 && L0 > 270;
    // The cases exclude each other by the record's rotation or by the longitude, so the exclusive
    // or acts as a plain or.
    return a ^ b ^ c ^ d;
}

QString bunkaVyvoje(const data::TSkupina &s)
{
    // Small spots add 15.3 each to the measured area: 2 of them with plocha 100 give 130.6,
    // rounded to 131.
    const int A = data::zaokrouhli(s.malych * 15.3 + s.plocha);
    // A damaged distance beyond the limb is read as the limb: the root stays real.
    const double x = std::min<double>(s.vzd, 1250) / 1250.0 - 0.001;
    // Corrects for foreshortening, which grows toward the limb: A = 131 at vzd 1000 has x = 0.799
    // and gives 109. The 0.001 taken off x keeps the root above zero at the limb, where the
    // division would otherwise fail.
    const int plocha = data::zaokrouhli(A * 0.5 / std::sqrt(1 - x * x));
    return QString::number(s.pocet) + QStringLiteral("  ") + s.typ.text() + QStringLiteral("  ") + QString::number(plocha);
}

namespace {

Tabulka vyvojSerazenych(Zaznamy zaznamy, const astro::PolohyVsech &polohy, int R)
{
    const std::optional<OknoRotace> o = oknoRotace(zaznamy, R);
    // A rotation without records still gives the heading row with all columns, so the caller needs
    // no special case.
    if (!o)
        return Tabulka(1, maxCislaRotace + 1);
    std::vector<int> radky;
    // The records are collected first because the table needs its number of rows before it is
    // filled.
    zaznamyOkna(polohy, *o, [&](int j) { radky.push_back(j); });
    Tabulka t(int(radky.size()) + 1, maxCislaRotace + 1);
    // If the rotation's first record is a special one, the rows are kept but stay blank.
    if (data::jeZvlastni(zaznamy[size_t(o->prvni)]))
        return t;
    for (size_t i = 0; i < radky.size(); ++i) {
        const data::TZaznam &z = zaznamy[size_t(radky[i])];
        const int r = int(i) + 1;
        t.bunka(r, 0) = z.datum.text();
        skupinyRotace(zaznamy, polohy, radky[i], R, [&](const data::TSkupina &s, const astro::Helio &) {
            const int n = s.cislorot;
            // Group numbers outside 1..maxCislaRotace have no column, and writing them would leave
            // the table.
            if (n < 1 || n > maxCislaRotace)
                return;
            // The heading is set on a hit, so a column whose number does not occur in the rotation
            // stays without one.
            t.bunka(0, n) = QStringLiteral("   ") + QString::number(n);
            t.bunka(r, n) = bunkaVyvoje(s);
        });
    }
    return t;
}

} // namespace

Tabulka vyvojSkupin(Zaznamy zaznamy, const astro::PolohyVsech &polohy, int R)
{
    return vPoradiData(zaznamy, polohy, [R](Zaznamy z, const astro::PolohyVsech &p) { return vyvojSerazenych(z, p, R); });
}

std::optional<RokyDat> rokyDat(Zaznamy zaznamy)
{
    std::optional<RokyDat> r;
    // Goes through all records instead of reading the two ends, since they may be out of date
    // order; those without a valid date are skipped.
    for (size_t i = 0; i < zaznamy.size(); ++i) {
        const std::optional<QDate> d = zaznamy.datum(i);
        if (!d)
            continue;
        if (!r)
            r = RokyDat {d->year(), d->year()};
        r->prvni = std::min(r->prvni, d->year());
        r->posledni = std::max(r->posledni, d->year());
    }
    return r;
}

int rokVelkych(int rok, const RokyDat &r)
{
    const int od = std::clamp(r.prvni, 1900, 2070);
    // The lower bound is od, not 1900, because std::clamp requires bounds in ascending order. Data
    // from 1890 to 1895 gives od = po = 1900, and so any chosen year becomes 1900.
    const int po = std::clamp(r.posledni, od, 2070);
    return std::clamp(rok, od, po);
}

PoctyPozorovatelu poctyPozorovatelu(Zaznamy zaznamy, const QStringList &pozorovatele)
{
    PoctyPozorovatelu p;
    p.jmena = pozorovatele;
    p.zaznamu = velikost(zaznamy);
    if (const std::optional<RokyDat> r = rokyDat(zaznamy)) {
        p.rok0 = r->prvni;
        // The cap bounds the table's width; records from years beyond it are left out of the
        // yearly counts.
        p.roku = std::min(r->posledni - r->prvni + 1, astro::maxRoku);
    }
    // One flat array holds a row per observer and a column per year: with 10 years, observer 2 in
    // year 3 is at place 23.
    p.pocty.assign(size_t(p.jmena.size()) * size_t(p.roku), 0);
    p.neuvedenych.assign(size_t(p.roku), 0);
    QHash<QString, int> poradi;
    // insert replaces an existing key, so going backwards leaves the first place for a name listed
    // twice.
    for (int o = int(p.jmena.size()) - 1; o >= 0; --o)
        poradi.insert(p.jmena[o], o);
    for (size_t j = 0; j < zaznamy.size(); ++j) {
        const data::TZaznam &z = zaznamy[j];
        const std::optional<QDate> d = zaznamy.datum(j);
        // The value -1 marks a record without a date, which the next test drops together with
        // years past the cap.
        const int y = d ? d->year() - p.rok0 : -1;
        if (y < 0 || y >= p.roku)
            continue;
        const auto i = poradi.constFind(z.pozorovatel.text());
        if (i == poradi.constEnd())
            ++p.neuvedenych[size_t(y)];
        else
            ++p.pocty[size_t(*i) * size_t(p.roku) + size_t(y)];
    }
    return p;
}

int sumaPozorovatele(const PoctyPozorovatelu &p, int o)
{
    int s = 0;
    for (int y = 0; y < p.roku; ++y)
        s += p.pocet(o, y);
    return s;
}

QString obdobiPozorovatele(const PoctyPozorovatelu &p, int o)
{
    // Only the first and the last year with a count matter, gaps are not shown: counts in 2001 and
    // 2004 alone give a period from 2001 to 2004. Without any count the text is empty.
    int prvni = -1, posledni = -1;
    for (int y = 0; y < p.roku; ++y)
        if (p.pocet(o, y) > 0) {
            if (prvni < 0)
                prvni = y;
            posledni = y;
        }
    if (prvni < 0)
        return {};
    return QString::number(p.rok0 + prvni) + QStringLiteral("   -  ") + QString::number(p.rok0 + posledni);
}

Tabulka tabulkaPozorovatelu(const PoctyPozorovatelu &p)
{
    const int L = int(p.jmena.size());
    // Besides the observers there are a heading row, a blank row and the sums: with 3 observers,
    // row 4 stays blank and row 5 holds the sums.
    Tabulka t(L + 3, p.roku + 2);
    const auto cislo = [](int n) { return maska::vpravo(QString::number(n), 5); };
    for (int y = 0; y < p.roku; ++y)
        t.bunka(0, y + 1) = QString::number(p.rok0 + y);
    t.bunka(0, p.roku + 1) = t.bunka(L + 2, 0) = QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Suma"));
    for (int o = 0; o < L; ++o) {
        t.bunka(o + 1, 0) = p.jmena[o];
        for (int y = 0; y < p.roku; ++y)
            if (p.pocet(o, y) > 0)
                t.bunka(o + 1, y + 1) = cislo(p.pocet(o, y));
        t.bunka(o + 1, p.roku + 1) = cislo(sumaPozorovatele(p, o));
    }
    for (int y = 0; y < p.roku; ++y) {
        int s = 0;
        for (int o = 0; o < L; ++o)
            s += p.pocet(o, y);
        t.bunka(L + 2, y + 1) = cislo(s);
    }
    // The corner shows the number of all records, including those without a date or with an
    // unlisted observer, so it can exceed the sum of its row.
    t.bunka(L + 2, p.roku + 1) = cislo(p.zaznamu);
    return t;
}

Tabulka tabulkaTypu(Zaznamy zaznamy)
{
    const std::optional<RokyDat> r = rokyDat(zaznamy);
    const int rok0 = r ? r->prvni : 0;
    const int roku = r ? std::min(r->posledni - r->prvni + 1, astro::maxRoku) : 0;
    const int typu = int(data::typyMcIntosh.size());
    std::vector<int> pocty(size_t(typu) * size_t(roku), 0);
    for (size_t i = 0; i < zaznamy.size(); ++i) {
        const data::TZaznam &z = zaznamy[i];
        const std::optional<QDate> d = zaznamy.datum(i);
        const int y = d ? d->year() - rok0 : -1;
        if (y < 0 || y >= roku)
            continue;
        // poradiTypu counts types from 1, hence the test for > 0 and the i - 1 in the index; a
        // group whose type has no place in the list is not counted.
        for (int k = 1; k <= z.pocskupin; ++k)
            if (const int i = data::poradiTypu(z.skupiny(k).typ.bytes()); i > 0)
                ++pocty[size_t(i - 1) * size_t(roku) + size_t(y)];
    }
    Tabulka t(typu + 1, roku + 1);
    for (int y = 0; y < roku; ++y)
        t.bunka(0, y + 1) = QString::number(rok0 + y);
    for (int i = 0; i < typu; ++i) {
        t.bunka(i + 1, 0) = QString::fromLatin1(data::typyMcIntosh[size_t(i)]);
        for (int y = 0; y < roku; ++y)
            if (const int n = pocty[size_t(i) * size_t(roku) + size_t(y)]; n > 0)
                t.bunka(i + 1, y + 1) = maska::vpravo(QString::number(n), 5);
    }
    return t;
}

namespace {

DataMapy dataMapySerazenych(Zaznamy zaznamy, const astro::PolohyVsech &polohy)
{
    DataMapy m;
    // The rotations from the earliest to the latest record with a known rotation.
    std::optional<int> prvni, posledni;
    for (const int j : astro::poradiPodleData(zaznamy))
        if (const auto &den = polohy.dny[size_t(j)]; den && astro::znamaRotace(zaznamy[size_t(j)], den->e) > 0) {
            // The first hit in date order stays in prvni, while posledni is overwritten up to the
            // last one.
            prvni = prvni.value_or(zaznamy[size_t(j)].rotace);
            posledni = zaznamy[size_t(j)].rotace;
        }
    // Without this exit, rotation numbers that fall with the date would lead to a negative size
    // below.
    if (!prvni || *posledni < *prvni)
        return m;
    m.rotace0 = *prvni;
    m.rotace.resize(size_t(*posledni - m.rotace0 + 1));
    // The first record of each rotation, found in one pass.
    std::vector<int> prvniVRotaci(m.rotace.size(), -1);
    for (int j = 0; j < velikost(zaznamy); ++j) {
        const int r = zaznamy[size_t(j)].rotace - m.rotace0;
        if (r >= 0 && r < int(prvniVRotaci.size()) && prvniVRotaci[size_t(r)] < 0)
            prvniVRotaci[size_t(r)] = j;
    }
    for (size_t r = 0; r < m.rotace.size(); ++r) {
        // A rotation within the range but without records keeps its row, with zero counts.
        if (prvniVRotaci[r] < 0)
            continue;
        const int R = m.rotace0 + int(r);
        MapaRotace &radek = m.rotace[r];
        // One latitude per group number, so a group seen on many days counts once for its
        // hemisphere, by the last latitude stored. Unused places stay 0 and count to neither.
        std::array<double, maxCislaRotace + 1> sirky {};
        zaznamyOkna(polohy, oknoOd(zaznamy, R, prvniVRotaci[r]), [&](int j) {
            if (data::jeZvlastni(zaznamy[size_t(j)]))
                return;
            skupinyRotace(zaznamy, polohy, j, R, [&](const data::TSkupina &s, const astro::Helio &h) {
                // Unlike the hemispheres, types are counted for each day a group is seen, and the
                // count runs modulo 256.
                if (const int t = zurichTrida(s); t >= 0)
                    radek.typy[size_t(t)] = (radek.typy[size_t(t)] + 1) % 256;
                if (s.cislorot >= 1 && s.cislorot <= maxCislaRotace)
                    sirky[s.cislorot] = h.bhel;
            });
        });
        for (double b : sirky) {
            radek.sever += b > 0;
            radek.jih += b < 0;
        }
    }
    return m;
}

} // namespace

DataMapy dataMapy(Zaznamy zaznamy, const astro::PolohyVsech &polohy)
{
    return vPoradiData(zaznamy, polohy, dataMapySerazenych);
}

Tabulka tabulkaMapy(const DataMapy &d, const astro::Motylek &m)
{
    Tabulka t(int(d.rotace.size()) + 1, 19);
    // The grid shows the texts in the program's language (ModelTabulky).
    const char *const hlavicky[] = {QT_TRANSLATE_NOOP("results::TForm9", "Rotace"),
                                    QT_TRANSLATE_NOOP("results::TForm9", "   Sev."),
                                    QT_TRANSLATE_NOOP("results::TForm9", "   Jih"),
                                    "   Sev.", "   Jih", "   Sev.", "   Jih",
                                    QT_TRANSLATE_NOOP("results::TForm9", " S max"),
                                    QT_TRANSLATE_NOOP("results::TForm9", " S min"),
                                    QT_TRANSLATE_NOOP("results::TForm9", " J max"),
                                    QT_TRANSLATE_NOOP("results::TForm9", " J min"),
                                    " Asym", "   A", "   B", "   C", "   D", "   E", "   F", "   H"};
    for (int s = 0; s < 19; ++s)
        t.bunka(0, s) = QString::fromLatin1(hlavicky[s]);
    // The smoothed means stand right-aligned in 30 pixels of the grid's font, a space 3 pixels
    // and a digit or point about 6.
    const auto vpravo30 = [](const QString &x) { return data::doplnNaDelku(x, x.size() + std::max(0, int(30 - 6 * x.size()) / 3)); };
    for (size_t i = 0; i < d.rotace.size(); ++i) {
        const int r = int(i) + 1;
        const int R = d.rotace0 + int(i);
        // The two sources start at different rotations, and m counts its own from 1: for R = 2000
        // and rotace1 = 1990 the number is 11.
        const astro::SirkaRotace s = m.sirkyRotaci(R - m.rotace1 + 1);
        const astro::VyhlazenaSirka v = m.vyhlazeneSirky(R - m.rotace1 + 1);
        const MapaRotace &p = d.rotace[i];
        t.bunka(r, 0) = QString::number(R);
        // Dashes go in first, and what is known then replaces them. The smoothed means are written
        // before the test below because they can exist for a rotation that has no latitudes of its
        // own.
        for (int c = 1; c <= 18; ++c)
            t.bunka(r, c) = QStringLiteral("----");
        t.bunka(r, 5) = v.sever != 0 ? vpravo30(maska::cislo(v.sever, u"##.00")) : QStringLiteral("---");
        t.bunka(r, 6) = v.jih != 0 ? vpravo30(maska::cislo(v.jih, u"##.00")) : QStringLiteral("---");
        if (s.sumN == 0 && s.sumS == 0)
            continue;
        t.bunka(r, 1) = maska::cislo(p.sever, u"#0");
        t.bunka(r, 2) = maska::cislo(p.jih, u"#0");
        t.bunka(r, 3) = maska::cislo(s.sumN, u"##.00");
        t.bunka(r, 4) = maska::cislo(s.sumS, u"##.00");
        // The extremes are kept in tenths of a degree: 253 is shown as 25.3.
        t.bunka(r, 7) = maska::cislo(s.maxN / 10.0, u"##.0");
        t.bunka(r, 8) = maska::cislo(s.minN / 10.0, u"##.0");
        // Southern latitudes are negative, so the minimum lies farthest from the equator and
        // belongs under " J max".
        t.bunka(r, 9) = maska::cislo(s.minS / 10.0, u"##.0");
        t.bunka(r, 10) = maska::cislo(s.maxS / 10.0, u"##.0");
        t.bunka(r, 11) = maska::cislo(double(s.sumN) + double(s.sumS), u"##.00");
        for (int c = 0; c < 7; ++c)
            t.bunka(r, 12 + c) = maska::cislo(p.typy[size_t(c)], u"#0");
    }
    return t;
}

std::vector<VelkaSkupina> nejvetsiSkupiny(Zaznamy zaznamy, int rok)
{
    std::vector<VelkaSkupina> v;
    for (const int j : astro::poradiPodleData(zaznamy)) {  // equal areas in date order
        const data::TZaznam &z = zaznamy[size_t(j)];
        const std::optional<QDate> d = zaznamy.datum(size_t(j));
        if (!d || d->year() != rok || data::jeZvlastni(z))
            continue;
        // Each day's sighting is an entry of its own, so the same group can appear in the list
        // several times.
        for (int k = 1; k <= z.pocskupin; ++k) {
            const data::TSkupina &s = z.skupiny(k);
            const int A = data::zaokrouhli(s.plocha + s.malych * 15.3);
            if (A < 1)
                continue;
            // The list is kept in descending order. The strict comparison puts an equal area
            // behind those already there, so the earlier date stays ahead: a new 300 joins 500,
            // 300, 200 in third place.
            const auto kam = std::find_if(v.begin(), v.end(), [A](const VelkaSkupina &e) { return e.plocha < A; });
            if (kam == v.end() && v.size() >= size_t(maxVelkych))
                continue;
            v.insert(kam, {z.datum.text(), s.typ.text(), z.rotace, s.cislorot, A});
            // A new entry in a full list pushes out the smallest, so the length never exceeds
            // maxVelkych.
            if (v.size() > size_t(maxVelkych))
                v.pop_back();
        }
    }
    return v;
}

Tabulka tabulkaVelkych(const std::vector<VelkaSkupina> &v)
{
    // The size is fixed, so a short list leaves numbered blank rows; v must not hold more than
    // maxVelkych entries.
    Tabulka t(maxVelkych + 1, 8);
    const char *hlavicky[] = {QT_TRANSLATE_NOOP("results::TForm9", "  Datum"),
                              QT_TRANSLATE_NOOP("results::TForm9", "  Rotace"),
                              QT_TRANSLATE_NOOP("results::TForm9", "Č. skupiny"),
                              QT_TRANSLATE_NOOP("results::TForm9", "    Typ"),
                              QT_TRANSLATE_NOOP("results::TForm9", "Plocha mil."),
                              QT_TRANSLATE_NOOP("results::TForm9", "    1/Zem"),
                              "  "};
    // These headings need UTF-8, since the letter Č does not exist in Latin-1.
    for (int s = 1; s <= 7; ++s)
        t.bunka(0, s) = QString::fromUtf8(hlavicky[s - 1]);
    for (int r = 1; r <= maxVelkych; ++r)
        t.bunka(r, 0) = QStringLiteral("   ") + QString::number(r);
    for (size_t i = 0; i < v.size(); ++i) {
        const int r = int(i) + 1;
        t.bunka(r, 1) = v[i].datum;
        t.bunka(r, 2) = QString::number(v[i].rotace);
        t.bunka(r, 3) = QString::number(v[i].cislorot);
        t.bunka(r, 4) = QStringLiteral("    ") + v[i].typ;
        t.bunka(r, 5) = QString::number(v[i].plocha);
        // An area of 1000 gives 11.93 in this column.
        t.bunka(r, 6) = maska::cislo(v[i].plocha * 0.01193, u"###.00");
    }
    return t;
}

} // namespace results
