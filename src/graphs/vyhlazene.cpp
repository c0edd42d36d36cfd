/*
 * Turns observation records and Brussels daily values into monthly values and smooths them with a
 * 13-point running sum. Triples hold the whole disk, north and south, and are smoothed component
 * by component. Own records go through mesicniRady, which averages by month and fills gaps, and
 * its array A is then the input of vyhlaz13; bruselRady does both steps at once, and vyhlazRadky
 * smooths ready rows. The smoothed values are sums of total weight 24, not means, so a reader has
 * to divide. The only shared state is constant tables.
 */
#include "vyhlazene.h"

#include "data/jadra.h"
#include "data/recordstore.h"
#include "main/sidc.h"

#include <QCoreApplication>
#include <QDate>

#include <iterator>
#include <map>
#include <mutex>

namespace graphs {

namespace {

// The row order defines the series number: rada 1 is the first row. The colours below and the
// array in slovoRady follow the same order, so a new series must be inserted at the same place in
// all three. The titles are only marked for translation here and stay in the source language.
const std::array<PopisVyhlazene, pocetRadVyhlazene> popisy {{
    {QStringLiteral("gvyhl"), 3, QString::fromUtf8(QT_TRANSLATE_NOOP("graphs::TForm8", "Počet skupin")), QStringLiteral("g"), QStringLiteral("g")},
    {QStringLiteral("fvyhl"), 25, QString::fromUtf8(QT_TRANSLATE_NOOP("graphs::TForm8", "Počet skvrn")), QStringLiteral("f"), QStringLiteral("f")},
    {QStringLiteral("rvyhl"), 40, QString::fromUtf8(QT_TRANSLATE_NOOP("graphs::TForm8", "Relativní číslo")), QStringLiteral("r"), QStringLiteral("r")},
    {QStringLiteral("cvvyhl"), 40, QString::fromUtf8(QT_TRANSLATE_NOOP("graphs::TForm8", " CV  (McIntoshovo číslo)")), QStringLiteral("CV"), QStringLiteral("cv")},
    {QStringLiteral("snvyhl"), 60, QString::fromUtf8(QT_TRANSLATE_NOOP("graphs::TForm8", " SN  (Pettisovo číslo)")), QStringLiteral("SN"), QStringLiteral("sn")},
    {QStringLiteral("rbvyhl"), 250, QString::fromUtf8(QT_TRANSLATE_NOOP("graphs::TForm8", " RB  (Beckovo číslo)")), QStringLiteral("RB"), QStringLiteral("rb")},
    {QStringLiteral("plochavyhl"), 400, QString::fromUtf8(QT_TRANSLATE_NOOP("graphs::TForm8", " Plocha  skvrn  disk")), QStringLiteral("Plo"), QStringLiteral("area")},
    {QStringLiteral("polokvyhl"), 400, QString::fromUtf8(QT_TRANSLATE_NOOP("graphs::TForm8", " Plocha skvrn  polokoule")), QStringLiteral("Polo"), QStringLiteral("corrected")},
}};

constexpr std::array<std::array<int, 3>, pocetRadVyhlazene> barvy {{
    {208, 208, 208}, {160, 160, 255}, {255, 128, 128}, {160, 255, 160},
    {255, 96, 0}, {255, 0, 255}, {255, 255, 0}, {176, 0, 138},
}};

// Linear filling of the month indices between two observed months, rounded as the stored
// values are (slope in single precision, halves to even).
void vyplnMezeru(std::vector<Trojice> &A, const MesicDat &a, const MesicDat &b)
{
    // Writes the months after a up to and including b; a's own value must already be in A. With 80
    // in month 3 and 95 in month 6 the slope is 5, so months 4, 5 and 6 get 85, 90 and 95.
    const int delta = b.m - a.m;
    if (delta < 2) {
        A[size_t(b.m)] = b.prumer8;
        return;
    }
    for (int c = 0; c < 3; ++c) {
        const float sklon = float(b.prumer8[c] - a.prumer8[c]) / float(delta);
        for (int j = 1; j <= delta; ++j)
            A[size_t(a.m + j)][c] = data::zaokrouhli(double(float(a.prumer8[c]) + float(j) * sklon));
    }
}

// The running sum over 13 values of component c with half weight at both ends, values
// outside the data counting 0. A month without a value (negative) gets none itself; around it
// the sum is taken over the months that have one, scaled to the full weight of 24.
qint64 soucet13(const std::vector<Trojice> &x, qsizetype i, int c)
{
    const qsizetype n = qsizetype(x.size());
    if (i >= 0 && i < n && x[size_t(i)][c] < 0)
        return bezHodnoty;
    // The eleven inner months weigh 2 and the two ends 1, together 24. A slot outside the data
    // still adds its weight, while a month without a value adds none.
    qint64 s = 0, vahy = 0;
    for (qsizetype k = i - 6; k <= i + 6; ++k) {
        const qint64 w = (k == i - 6 || k == i + 6) ? 1 : 2;
        const qint64 v = k >= 0 && k < n ? x[size_t(k)][c] : 0;
        if (v < 0)
            continue;
        s += w * v;
        vahy += w;
    }
    // Rescaling rounds to nearest: a sum of 220 at weight 22 gives (5280 + 11) / 22 = 240.
    return vahy == 24 ? s : (s * 24 + vahy / 2) / vahy;
}

Vyhlazena vyhlazOd(const std::vector<Trojice> &x, qsizetype od, qsizetype doIndexu)
{
    // An end below od gives an empty S, with od still set.
    Vyhlazena v;
    v.od = int(od);
    for (qsizetype i = od; i <= doIndexu; ++i)
        v.S.push_back({soucet13(x, i, 0), soucet13(x, i, 1), soucet13(x, i, 2)});
    return v;
}

} // namespace

const PopisVyhlazene &popisVyhlazene(int rada) { return popisy[size_t(std::clamp(rada, 1, pocetRadVyhlazene) - 1)]; }
std::array<int, 3> barvaPorovnani(int rada) { return barvy[size_t(std::clamp(rada, 1, pocetRadVyhlazene) - 1)]; }

quint16 slovoRady(const data::TPolokoule &p, int rada)
{
    // Out-of-range numbers are clamped, so 0 reads the first series and 9 the last.
    const quint16 slova[] = {p.g, p.f, p.r, p.cv, p.sn, p.rb, p.plocha, p.plochak};
    return slova[std::clamp(rada, 1, pocetRadVyhlazene) - 1];
}

MesicniRady mesicniRady(Zaznamy zaznamy, int rada)
{
    // Sums per calendar month (year × 12 + month − 1), whatever the order of the records.
    // The records are summed in parts side by side: integer sums, the same in any order.
    struct Soucet {
        Trojice s {};
        qint64 pocet = 0;
    };
    std::map<int, Soucet> podleMesice;
    std::mutex zamek;
    data::rozdelNaJadra(int(zaznamy.size()), 10000, [&](int od, int po) {
        // Each part sums into its own map, so the lock is needed only for the short merge at the
        // end.
        std::map<int, Soucet> cast;
        for (size_t i = size_t(od); i < size_t(po); ++i) {
            const data::TZaznam &z = zaznamy[i];
            const auto d = zaznamy.datum(i);
            if (!d)
                continue;
            // March 2001 has the key 2001 * 12 + 2 = 24014; dividing by 12 gives the year back.
            Soucet &m = cast[d->year() * 12 + d->month() - 1];
            const qint64 n = slovoRady(z.souhrn.sever, rada);
            const qint64 s = slovoRady(z.souhrn.jih, rada);
            m.s[Celek] += n + s;
            m.s[Sever] += n;
            m.s[Jih] += s;
            ++m.pocet;
        }
        const std::lock_guard zamceno(zamek);
        for (const auto &[klic, c] : cast) {
            Soucet &m = podleMesice[klic];
            for (size_t j = 0; j < m.s.size(); ++j)
                m.s[j] += c.s[j];
            m.pocet += c.pocet;
        }
    });
    MesicniRady r;
    if (podleMesice.empty())
        return r;
    // Taken before the last month is erased, so Y0 is set even when that month was the only one.
    r.Y0 = podleMesice.begin()->first / 12;
    podleMesice.erase(std::prev(podleMesice.end()));  // the month still being observed
    // Months are numbered from 1 in January of Y0: key 24014 with Y0 2000 becomes 15. Multiplying
    // by 8 before the integer division keeps eighths: a sum of 10 over 4 records gives 20, meaning
    // 2.5.
    for (const auto &[klic, m] : podleMesice)
        r.mesice.push_back({klic - r.Y0 * 12 + 1, {m.s[0] * 8 / m.pocet, m.s[1] * 8 / m.pocet, m.s[2] * 8 / m.pocet}});
    if (r.mesice.empty())
        return r;
    // A is indexed directly by month number, so index 0 and the months before the first observed
    // one stay zero.
    r.A.assign(size_t(r.posledni()) + 1, Trojice {});
    r.A[size_t(r.mesice.front().m)] = r.mesice.front().prumer8;
    for (size_t k = 1; k < r.mesice.size(); ++k)
        vyplnMezeru(r.A, r.mesice[k - 1], r.mesice[k]);
    return r;
}

Vyhlazena vyhlaz13(const std::vector<Trojice> &A)
{
    const qsizetype posledni = qsizetype(A.size()) - 1;
    // The first centre is index 6 and its window reaches index 12, so a shorter array has no point
    // to give.
    if (posledni < 12)
        return {};
    return vyhlazOd(A, 6, posledni - 6);
}

BruselRady bruselRady(const app::SidcData &s)
{
    BruselRady b;
    b.prvniRok = s.prvniRok;
    if (s.prvniRok <= 0 || s.posledniRokSidc < s.prvniRok)
        return b;
    const qsizetype dnuVPameti = qsizetype(s.sidcDenni.size()) / 3;
    // A day beyond the end of the marks counts as unmarked, that is, final and with all its
    // components.
    auto znacka = [&](qsizetype den) { return den < qsizetype(s.znackyDnu.size()) ? s.znackyDnu[size_t(den)] : quint8(0); };
    qsizetype den = 0;
    for (int rok = s.prvniRok; rok <= s.posledniRokSidc && den < dnuVPameti; ++rok) {
        for (int mesic = 1; mesic <= 12 && den < dnuVPameti; ++mesic) {
            const int dnu = QDate(rok, mesic, 1).daysInMonth();
            Trojice soucet {}, sHodnotou {};
            bool predbezny = false;
            for (int d = 0; d < dnu && den + d < dnuVPameti; ++d) {
                const quint8 z = znacka(den + d);
                predbezny = predbezny || (z & app::Predbezny);
                for (int c = 0; c < 3; ++c) {
                    if (z & app::chybiSlozka(c))
                        continue;
                    soucet[c] += s.sidcDenni[size_t((den + d) * 3 + c)];
                    ++sHodnotou[c];
                }
            }
            // Moves on by the full calendar month even if the data end inside it; the loop
            // conditions then stop both loops.
            den += dnu;
            Trojice m {};
            // The mean is taken over the days that have a value: 28 such days of 30 with a sum of
            // 2800 give 100. A component with no such day gets the negative bezHodnoty, which
            // soucet13 leaves out.
            for (int c = 0; c < 3; ++c)
                m[c] = sHodnotou[c] == dnu ? soucet[c] / dnu : sHodnotou[c] > 0 ? soucet[c] / sHodnotou[c] : bezHodnoty;
            b.M.push_back(m);
            b.predbezny.push_back(predbezny);
        }
    }
    const qsizetype mesicu = qsizetype(b.M.size());
    if (mesicu < 12)
        return b;
    // The last centre's window ends one slot past the data, and that slot counts 0; hence twelve
    // months are enough for one point.
    b.T = vyhlazOd(b.M, 6, mesicu - 6);
    return b;
}

Vyhlazena vyhlazRadky(const std::vector<quint16> &hodnoty, int pocetRadku)
{
    const qsizetype radku = std::min<qsizetype>(pocetRadku, qsizetype(hodnoty.size()) / 3);
    std::vector<Trojice> x(size_t(std::max<qsizetype>(radku, 0)));
    for (qsizetype n = 0; n < radku; ++n)
        x[size_t(n)] = {hodnoty[size_t(3 * n)], hodnoty[size_t(3 * n + 1)], hodnoty[size_t(3 * n + 2)]};
    // Here the window never leaves the rows: 13 rows give one point, fewer give none.
    return vyhlazOd(x, 6, radku - 7);
}

double koeficientBruselu(int pozice) { return 1 + std::clamp(pozice, poziceKoeficientuOd, poziceKoeficientuDo) * 0.01; }

// Rounding matters: 1.15 - 1 is slightly below 0.15 in double precision, and truncation would give
// 14 instead of 15.
int poziceKoeficientu(double c) { return std::clamp(int(std::lround((c - 1) * 100)), poziceKoeficientuOd, poziceKoeficientuDo); }

// Shows the reciprocal, so a coefficient of 1.25 reads 0.800.
QString textKoeficientu(double c) { return QString::number(1 / c, 'f', 3); }

int faktorSirky(const QString &text)
{
    // Text that is no whole number, or one below 1, falls back to 3, while a large one is cut: "0"
    // gives 3 and "12" gives 9.
    bool ok = false;
    const int w = text.trimmed().toInt(&ok);
    if (!ok || w < 1)
        return 3;
    return std::min(w, 9);
}

} // namespace graphs
