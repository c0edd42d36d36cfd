/*
 * Compares the observer's own daily numbers with a reference series. spocitejK makes one pass over
 * the records, drops those that do not count, lie outside the span, have no reference value or
 * repeat a day, and adds each remaining day to the Soucty of its month and of the span. The sums
 * then give k, and statistikaMesicu the spread of the monthly values; the text functions only
 * format a finished result.
 */
#include "koeficientk.h"

#include "importsrs.h"
#include "sidc.h"

#include "data/recordstore.h"


#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_set>

namespace app {

namespace {

// Sums of one month or of the span.
struct Soucty {
    int dnu = 0;
    double vlastni = 0, reference = 0;            // over all common days
    double vlastniKladne = 0, referenceKladne = 0;  // over the days with own R > 0
    bool predbezny = false;

    void pridej(int r, int ref, bool predb)
    {
        ++dnu;
        vlastni += r;
        reference += ref;
        if (r > 0) {
            vlastniKladne += r;
            referenceKladne += ref;
        }
        predbezny = predbezny || predb;
    }
    std::optional<double> k() const
    {
        // The day count includes days with own R 0, the quotient does not. Own 20, 40, 0, 30, 10
        // against 18, 30, 4, 25, 7 makes five days, enough for a k of 80 / 100 = 0.8; the
        // reference 4 is left out.
        if (dnu < nejmeneDnuK || vlastniKladne <= 0)
            return std::nullopt;
        return referenceKladne / vlastniKladne;
    }
};

int vlastniR(const data::TZaznam &z, SlozkaK s)
{
    switch (s) {
    case SlozkaK::Sever: return z.souhrn.sever.r;
    case SlozkaK::Jih: return z.souhrn.jih.r;
    default: return z.souhrn.sever.r + z.souhrn.jih.r;
    }
}

// Needs at least one value: spocitejK calls it only when k exists, which takes a day with own R >
// 0. For 0.7, 0.9, 0.8, 1.0 the upper middle is 0.9, the largest value before it 0.8, the median
// 0.85.
double median(std::vector<double> v)
{
    const size_t n = v.size();
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(n / 2), v.end());
    const double horni = v[n / 2];
    if (n % 2)
        return horni;
    return (horni + *std::max_element(v.begin(), v.begin() + std::ptrdiff_t(n / 2))) / 2;
}

void statistikaMesicu(KoeficientK &v)
{
    std::vector<double> ks;
    for (const MesicK &m : v.mesice)
        if (m.k)
            ks.push_back(*m.k);
    v.mesicuSK = int(ks.size());
    if (ks.empty())
        return;
    double s = 0;
    for (const double k : ks)
        s += k;
    // Each month weighs the same however many days it has, so this mean can differ from the k of
    // the span.
    v.prumerMesicu = s / double(ks.size());
    if (ks.size() < 2)
        return;
    double q = 0;
    for (const double k : ks)
        q += (k - *v.prumerMesicu) * (k - *v.prumerMesicu);
    v.sdMesicu = std::sqrt(q / double(ks.size() - 1));
}

// pocitaSeDoK of a record whose day number den is already read.
bool pocitaSe(const data::TZaznam &z, qint32 den)
{
    // A time 0 is how a record without its time was stored; 24:00 is kept from the SRS.
    const int cas = z.cas;
    // The time is hhmm as a number: 2359 and 2400 pass, 1275 and 2360 do not.
    const bool znamyCas = cas > 0 && ((cas / 100 <= 23 && cas % 100 <= 59) || cas == 2400);
    return znamyCas && !data::jeZvlastni(z) && !jeZeSrs(z) && den != data::bezData;
}

} // namespace

QString textCislaK(std::optional<double> x, int desetin) { return x ? QString::number(*x, 'f', desetin) : QStringLiteral("-"); }

QString textMesiceK(const MesicK &m) { return QStringLiteral("%1.%2").arg(m.mesic, 2, 10, QLatin1Char('0')).arg(m.rok); }

bool pocitaSeDoK(const data::TZaznam &z)
{
    return pocitaSe(z, data::denData(z.datum.bytes()));
}

KoeficientK spocitejK(data::Zaznamy zaznamy, const SidcData &sidc, ObdobiK obdobi, SlozkaK slozka)
{
    KoeficientK v;
    v.reference = sidc.pocetRokuSidc > 0;
    if (!v.reference) {
        v.duvod = QStringLiteral("Chybí referenční řada: ve složce SIDC není žádný soubor dssnRRRR.dat.");
        return v;
    }
    std::map<int, Soucty> mesice;  // year × 12 + month − 1
    Soucty celkem;
    std::vector<double> pomery;
    std::unordered_set<qint64> dny;
    for (size_t i = 0; i < zaznamy.size(); ++i) {
        const data::TZaznam &z = zaznamy[i];
        if (!pocitaSe(z, zaznamy.den(i)))
            continue;
        // The dereference relies on pocitaSe having refused a record whose day number is bezData.
        const QDate d = *zaznamy.datum(i);
        if ((obdobi.od.isValid() && d < obdobi.od) || (obdobi.doDne.isValid() && d > obdobi.doDne))
            continue;
        const auto ref = hodnotaSidc(sidc, d, int(slozka));
        // The day is marked as taken only here, after the other checks, so a refused record does
        // not block a later good one of the same day.
        if (!ref || !dny.insert(d.toJulianDay()).second)
            continue;
        const int r = vlastniR(z, slozka);
        const bool predb = predbeznySidc(sidc, d);
        mesice[d.year() * 12 + d.month() - 1].pridej(r, *ref, predb);
        celkem.pridej(r, *ref, predb);
        if (r > 0)
            pomery.push_back(double(*ref) / r);
    }
    // An entry is created only together with its first pridej, so s.dnu is at least 1 in these
    // divisions. January 2024 has the key 24288, which gives back 2024 and 0 + 1.
    for (const auto &[klic, s] : mesice)
        v.mesice.push_back({klic / 12, klic % 12 + 1, s.dnu, s.vlastni / s.dnu, s.reference / s.dnu, s.k(), s.predbezny});
    v.dnu = celkem.dnu;
    v.k = celkem.k();
    if (v.k)
        v.median = median(std::move(pomery));
    else if (celkem.dnu < nejmeneDnuK)
        v.duvod = QStringLiteral("Společných dní s referenční řadou je jen %1, k potřebuje nejméně %2.").arg(celkem.dnu).arg(nejmeneDnuK);
    else
        v.duvod = QStringLiteral("Ve společných dnech je vlastní relativní číslo 0, k nelze spočítat.");
    statistikaMesicu(v);
    return v;
}

QString radekK(const KoeficientK &v)
{
    return QStringLiteral("k=%1 days=%2 median=%3 months=%4 sd=%5")
        .arg(textCislaK(v.k))
        .arg(v.dnu)
        .arg(textCislaK(v.median))
        .arg(v.mesicuSK)
        .arg(textCislaK(v.sdMesicu));
}

QString radekMesiceK(const MesicK &m)
{
    return QStringLiteral("month=%1 days=%2 own=%3 ref=%4 k=%5 provisional=%6")
        .arg(textMesiceK(m))
        .arg(m.dnu)
        .arg(textCislaK(m.vlastni, 1))
        .arg(textCislaK(m.reference, 1))
        .arg(textCislaK(m.k))
        .arg(m.predbezny ? 1 : 0);
}

QString textK(const KoeficientK &v, bool mesicne)
{
    QString t;
    if (mesicne)
        for (const MesicK &m : v.mesice)
            t += radekMesiceK(m) + u'\n';
    return t + radekK(v) + u'\n';
}

} // namespace app
