/*
 * Turns a month's records into the VL and VLR text files, the printed table and the protocol page.
 * All of them walk the days in order, read a record only where mesic.dne is not 0, unpack it with
 * hodnotyZaznamu and add it up with astro::pricistZaznam. What ties them together is the numbering
 * 1..31 of the values: the field tables, cell maps and divisors all rely on it, so a change of
 * order must be made in each of them.
 */
#include "vlastni.h"

#include "maska.h"

#include "astro/mesicnisoucty.h"
#include "data/textfile.h"

namespace results {

// Index 0 is empty so that a month number is the index. QT_TRANSLATE_NOOP only marks the names for
// translation: the array holds the source texts, and whoever shows one has to translate it.
const std::array<QString, 13> nazvyMesicu = {
    QString(),
    QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Leden")), QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Únor")), QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Březen")), QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Duben")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Květen")), QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Červen")), QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Červenec")), QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Srpen")),
    QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Září")), QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Říjen")), QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Listopad")), QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Prosinec")),
};

namespace {

const QString hlavickaVL = QStringLiteral(
    "den    UT    g      gs      gj        f        fs       fj         r        rs        rj       gc      fc"
    "       rc        F      p      O     Q ");
const QString hlavickaVLR = QStringLiteral(
    "den    UT    CV     CVs     CVj       SN      SNs      SNj       RB      RBs      RBj      pl       pls"
    "      plj        pk      pks      pkj  ");

QString nazev(const char *predpona, Mesic m)
{
    return QLatin1StringView(predpona) + maska::cislo(m.mesic, u"00") + u'_' + maska::cislo(m.rok, u"0000") +
           QStringLiteral(".Txt");
}

// Values 1..24 of a record as the files write them: the stored hemispheres with the whole
// disk as their sum, whatever the record's kind; 25..31 the header fields.
std::array<qint32, 32> hodnotyZaznamu(const data::TZaznam &z)
{
    const data::TPolokoule &s = z.souhrn.sever;
    const data::TPolokoule &j = z.souhrn.jih;
    // This order fixes the numbering: entry q gives values 3q + 1 to 3q + 3, so cv, at q = 3,
    // fills 10 (the sum), 11 (sever) and 12 (jih). Both arrays must keep the same order.
    const int sever[8] = {s.g, s.f, s.r, s.cv, s.sn, s.rb, s.plocha, s.plochak};
    const int jih[8] = {j.g, j.f, j.r, j.cv, j.sn, j.rb, j.plocha, j.plochak};
    std::array<qint32, 32> h {};
    for (int q = 0; q < 8; ++q) {
        h[size_t(3 * q + 1)] = sever[q] + jih[q];
        h[size_t(3 * q + 2)] = sever[q];
        h[size_t(3 * q + 3)] = jih[q];
    }
    const int hlavicka[7] = {z.gc, z.fc, z.rc, z.fpole, z.pp, z.obr, z.q};
    for (int i = 0; i < 7; ++i)
        h[size_t(25 + i)] = hlavicka[i];
    return h;
}

// One field of a line: the index 1..31 of the value, its mask and the spaces before it.
struct Pole {
    int index;
    const char16_t *maska;
    int mezer;
};

// The VL line's fields after the time: g, f, r triples, then gc, fc, rc, F, p, O, Q.
const std::array<Pole, 16> poleVL = {{
    {1, u"000", 0}, {2, u"000", 3}, {3, u"000", 3},
    {4, u"0000", 3}, {5, u"0000", 3}, {6, u"0000", 3},
    {7, u"0000", 3}, {8, u"0000", 3}, {9, u"0000", 3},
    {25, u"000", 3}, {26, u"0000", 3}, {27, u"0000", 3}, {28, u"000", 4},
    {29, u"00", 3}, {30, u"00", 4}, {31, u"00", 4},
}};
// Each mask is one character longer than in poleVL and each gap after the first field one space
// shorter, so the columns keep their step: "0000" after 3 spaces and "000.0" after 2 both take 7
// characters.
const std::array<Pole, 16> prumeryVL = {{
    {1, u"00.0", 0}, {2, u"00.0", 2}, {3, u"00.0", 2},
    {4, u"000.0", 2}, {5, u"000.0", 2}, {6, u"000.0", 2},
    {7, u"000.0", 2}, {8, u"000.0", 2}, {9, u"000.0", 2},
    {25, u"00.0", 2}, {26, u"000.0", 2}, {27, u"000.0", 2}, {28, u"00.0", 3},
    {29, u"0.0", 2}, {30, u"0.0", 3}, {31, u"0.0", 3},
}};

template <size_t N>
QString radek(const std::array<Pole, N> &pole, const std::array<qint32, 32> &h, double delitel = 1)
{
    QString t;
    for (const Pole &p : pole)
        t += QString(p.mezer, u' ') + maska::cislo(double(h[size_t(p.index)]) / delitel, p.maska);
    return t;
}

// The VLR line: cv, sn, rb, plocha, plochak triples (values 10..24), mask and spacing alike.
QString radekVLR(const std::array<qint32, 32> &h, const char16_t *m, int mezer, double delitel = 1)
{
    // Values and sums come with "00000" and 2 spaces, means with "0000.0" and 1, so both step by 7
    // characters. The first value gets no spaces because the line's prefix already ends with them.
    QString t;
    for (int i = 10; i <= 24; ++i)
        t += (i == 10 ? QString() : QString(mezer, u' ')) + maska::cislo(double(h[size_t(i)]) / delitel, m);
    return t;
}

// Both files share the walk: the day lines, an empty line, the sums with the day lines'
// fields and the means.
template <typename Hodnoty, typename Prumery>
QByteArray soubor(const data::RecordStore &store, const ZaznamyMesice &mesic, const QString &hlavicka,
                  Hodnoty radekHodnot, Prumery radekPrumeru)
{
    QStringList radky {hlavicka};
    astro::MesicniSoucty soucty;
    for (int d = 1; d <= mesic.pocetDni; ++d) {
        const int k = mesic.dne[size_t(d)];
        // A day without a record keeps its line, with the day number alone, so day d is the d-th
        // line after the header.
        QString t = maska::cislo(d, u"00");
        if (k != 0) {
            const data::TZaznam &z = store.zaznam(k);
            t += QStringLiteral("   ") + textCasu(z.cas) + QStringLiteral("  ") + radekHodnot(hodnotyZaznamu(z));
            astro::pricistZaznam(soucty, z);
        }
        radky << t;
    }
    // The lower bound of 1 avoids a division by zero in a month without records.
    const double c = std::max(1, mesic.pocetDnuSeZaznamem());
    radky << QString() << QStringLiteral("    Suma    ") + radekHodnot(soucty.hodnoty)
          << QStringLiteral("    Průměr   ") + radekPrumeru(soucty.hodnoty, c);
    return data::textfile::zakoduj(radky);
}

// Which value 1..31 a cell of the printed table holds, 0 for none.
int hodnotaBunkyA(int i)
{
    // Cells 2..10 take values 1..9 and cells 11..17 values 25..31: cell 11, headed gc, gives 11 +
    // 14 = 25. Half B takes 10..24, so each value has exactly one cell across the two halves.
    return i >= 2 && i <= 10 ? i - 1 : (i >= 11 && i <= 17 ? i + 14 : 0);
}

int hodnotaBunkyB(int i)
{
    return i >= 2 && i <= 16 ? i + 8 : 0;
}

const std::array<const char *, 18> hlavickaA = {"den", "UT", "g", "gs", "gj", "f", "fs", "fj", "r",
                                                "rs", "rj", "gc", "fc", "rc", "F", "p", "O", "Q"};
const std::array<const char *, 17> hlavickaB = {"den", "UT", "CV", "CVs", "CVj", "SN", "SNs", "SNj", "RB",
                                                "RBs", "RBj", "pl", "pls", "plj", "pk", "pks", "pkj"};

// Cells 2.. of a row of both halves from values 1..31 divided by delitel.
void vyplnRadek(Protokol &p, int r, const std::array<qint32, 32> &h, const char16_t *m, double delitel)
{
    // One pass serves both halves although they end at different cells. A cell that maps to 0 is
    // left alone, which keeps the day and time in cells 0 and 1.
    for (int i = 2; i < 20; ++i) {
        if (const int v = hodnotaBunkyA(i))
            p.a[size_t(r)][size_t(i)] = maska::cislo(double(h[size_t(v)]) / delitel, m);
        if (const int v = hodnotaBunkyB(i))
            p.b[size_t(r)][size_t(i)] = maska::cislo(double(h[size_t(v)]) / delitel, m);
    }
}

// The divisor of the page's mean k: the rows with known hemispheres for the hemisphere
// values of g..rb, the ordinary rows for the areas, all rows for the rest.
int delitelStrany(int k, int R, int G, int P)
{
    if (k >= 19 && k <= 24)
        return P;
    // Up to 18 each triple starts with its whole-disk value, where k % 3 is 1: k = 10 divides by
    // R, k = 11 and 12 by G. Each divisor thus counts the rows in which stranaProtokolu shows that
    // value.
    if (k <= 18 && k % 3 != 1)
        return G;
    return R;
}

} // namespace

QString nazevVL(Mesic m)
{
    return nazev("VL-", m);
}

QString nazevVLR(Mesic m)
{
    return nazev("VLR-", m);
}

QByteArray souborVL(const data::RecordStore &store, const ZaznamyMesice &mesic)
{
    return soubor(
        store, mesic, hlavickaVL, [](const auto &h) { return radek(poleVL, h); },
        [](const auto &h, double c) { return radek(prumeryVL, h, c); });
}

QByteArray souborVLR(const data::RecordStore &store, const ZaznamyMesice &mesic)
{
    return soubor(
        store, mesic, hlavickaVLR, [](const auto &h) { return radekVLR(h, u"00000", 2); },
        [](const auto &h, double c) { return radekVLR(h, u"0000.0", 1, c); });
}

// The step from 60 goes to 20, not to the lower limit 8, so repeated enlarging circles through
// 20..60.
int vetsiLupa(int lupa)
{
    return lupa + 1 > 60 ? 20 : lupa + 1;
}

int mensiLupa(int lupa)
{
    return std::max(8, lupa - 1);
}

// Fills the headers, the days, then the sums and means. Rows that are not written, such as 32 and
// the days after the month's last, stay empty strings.
Protokol protokol(const data::RecordStore &store, const ZaznamyMesice &mesic)
{
    Protokol p;
    for (size_t i = 0; i < hlavickaA.size(); ++i)
        p.a[0][i] = QLatin1StringView(hlavickaA[i]);
    for (size_t i = 0; i < hlavickaB.size(); ++i)
        p.b[0][i] = QLatin1StringView(hlavickaB[i]);
    astro::MesicniSoucty soucty;
    for (int d = 1; d <= mesic.pocetDni; ++d) {
        p.a[size_t(d)][0] = p.b[size_t(d)][0] = maska::cislo(d, u"00");
        const int k = mesic.dne[size_t(d)];
        if (k == 0)
            continue;
        const data::TZaznam &z = store.zaznam(k);
        p.a[size_t(d)][1] = p.b[size_t(d)][1] = textCasu(z.cas);
        vyplnRadek(p, d, hodnotyZaznamu(z), u"0", 1);
        astro::pricistZaznam(soucty, z);
    }
    p.a[33][0] = p.b[33][0] = QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Suma"));
    p.a[34][0] = p.b[34][0] = QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "Prům."));
    vyplnRadek(p, 33, soucty.hodnoty, u"0", 1);
    // All means share one divisor here, unlike on the protocol page: with a sum of 80 over 20
    // days, 16 of them with known hemispheres, gs is 4.0 here and 5.0 there.
    vyplnRadek(p, 34, soucty.hodnoty, u"0.0", std::max(1, mesic.pocetDnuSeZaznamem()));
    return p;
}

// Collects the cells to show for each day and, separately, the sums. R counts all rows, G those
// with known hemispheres and P those of ordinary records; the means need the final counts, so they
// wait for the end of the walk.
StranaProtokolu stranaProtokolu(const data::RecordStore &store, const ZaznamyMesice &mesic)
{
    StranaProtokolu s;
    s.mesic = mesic.mesic;
    astro::MesicniSoucty soucty;
    int R = 0, G = 0, P = 0;
    for (int d = 1; d <= mesic.pocetDni; ++d) {
        const int k = mesic.dne[size_t(d)];
        if (k == 0)
            continue;
        const data::TZaznam &z = store.zaznam(k);
        const auto h = hodnotyZaznamu(z);
        const bool polokoule = astro::znamaPolokoule(z);
        const bool obycejny = !data::jeZvlastni(z);
        RadekProtokolu r;
        r.den = d;
        r.cas = textCasu(z.cas);
        // Position j holds value j + 1: six triples in 0..17, areas in 18..23, header fields from
        // 24. A special record with unknown hemispheres shows 6 whole-disk values and 7 header
        // fields, 13 of the 31 cells; the rest stay empty.
        for (int j = 0; j <= 30; ++j) {
            const bool celyDisk = j < 18 && j % 3 == 0;
            const bool polokouleDne = j < 18 && j % 3 != 0;
            const bool plocha = j >= 18 && j < 24;
            if (celyDisk || j >= 24 || (polokouleDne && polokoule) || (plocha && obycejny))
                r.bunky[size_t(j)] = QString::number(h[size_t(j + 1)]);
        }
        s.radky.push_back(r);
        astro::pricistZaznam(soucty, z);
        ++R;
        G += polokoule ? 1 : 0;
        P += obycejny ? 1 : 0;
    }
    for (int k = 1; k <= 31; ++k) {
        s.soucty[size_t(k)] = QString::number(soucty[k]);
        // G or P can be 0 while R is not, for instance when no day has known hemispheres, so the
        // bound of 1 is applied to each value's own divisor.
        const int delitel = std::max(1, delitelStrany(k, R, G, P));
        s.prumery[size_t(k)] = maska::cislo(double(soucty[k]) / delitel, u"0.0", 4);
    }
    return s;
}

} // namespace results
