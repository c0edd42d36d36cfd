/*
 * Makes repeatable synthetic observing data: single records, the bytes of a whole record file, and
 * a directory holding that file with the reference series beside it. adresar writes what datax
 * builds, datax asks zaznam for one record per index, and zaznam chooses between a realistic
 * record and one of random fields. The random numbers come from generators seeded by the caller's
 * seed, so the same arguments give the same data. Records and reference files both start from
 * zacatek, and the files run to the year of the last record.
 */
#include "synth.h"

#include "astro/efemeridy.h"
#include "astro/indexy.h"
#include "astro/prevody.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

const QDate zacatek(1990, 1, 1);

// Every 97th record of the realistic series is a second entry of the day before.
constexpr int kazdyDruhyZaznam = 97;

// For Realny the quotient grows by one at i = 5, 102, 199 and so on, so that record repeats the
// day of the one before: i = 4 and i = 5 both give den = 4. Adding den / 3 then skips every fourth
// calendar day: den 2 is day 2, den 3 is day 4.
QDate datumZaznamu(int i, Druh druh)
{
    // Three records every four days: gaps as clouds make them.
    const int den = druh == Druh::Realny ? i - (i + kazdyDruhyZaznam - 5) / kazdyDruhyZaznam : i;
    return zacatek.addDays(den + den / 3);
}

// Must pick the same indexes at which datumZaznamu repeats a day, so the 5 here and the 5 there
// change together.
bool druhyZaznamDne(int i)
{
    return i % kazdyDruhyZaznam == 5;
}

void zapis(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    if (f.open(QIODevice::WriteOnly))
        f.write(obsah);
}

// An 11-year activity cycle, 0..1, the same for the records and the reference numbers.
double aktivita(QDate den)
{
    // The shift of 3 years puts zacatek 3/11 of the way from a minimum, at about 0.57; the peak
    // comes 2.5 years after zacatek and the next minimum after 8.
    const double roky = double(zacatek.daysTo(den)) / 365.25;
    return (1 - std::cos(2 * M_PI * (roky + 3) / 11)) / 2;
}

// One line a day with the three daily numbers at columns 19, 23 and 27, where the reader takes them.
QByteArray dssnRok(int rok, QRandomGenerator &g)
{
    QByteArray out;
    const int dnu = QDate::isLeapYear(rok) ? 366 : 365;
    for (int d = 0; d < dnu; ++d) {
        const QDate den = QDate(rok, 1, 1).addDays(d);
        // The field widths fix the columns: 4 + 1 + 2 + 1 + 2 + 1 + 7 + 1 = 19 characters stand
        // before the first number, and each number takes 3 and a space. The three are drawn
        // separately, so the last two need not add up to the first.
        out += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                   .arg(rok)
                   .arg(den.month(), 2, 10, QLatin1Char('0'))
                   .arg(den.day(), 2, 10, QLatin1Char('0'))
                   .arg(double(den.toJulianDay() - 2400001), 7, 'f', 1)
                   .arg(int(g.bounded(250) * aktivita(den) + 0.5), 3)
                   .arg(int(g.bounded(150) * aktivita(den) + 0.5), 3)
                   .arg(int(g.bounded(150) * aktivita(den) + 0.5), 3)
                   .arg(1, 3)
                   .toLatin1();
        out += "\r\n";
    }
    return out;
}

QString cislo(double v, int sirka)
{
    return QStringLiteral("%1").arg(v, sirka, 'f', 1);
}

// A line of fixed width with texts at the given offsets, ended by CR LF.
QByteArray pevnyRadek(int delka, std::initializer_list<std::pair<int, QString>> pole)
{
    QByteArray radek(delka, ' ');
    for (const auto &[od, text] : pole)
        radek.replace(od, text.size(), text.toLatin1());
    return radek + "\r\n";
}

data::TZaznam nahodnyZaznam(int i, quint32 seed)
{
    // Each record has its own generator, so record i comes out the same whether it is made alone
    // or within a file of any length.
    QRandomGenerator g(seed * 7919u + quint32(i));
    data::TZaznam z = data::prazdnyZaznam(datumZaznamu(i, Druh::NahodnaPole));
    z.cas = quint16(600 + g.bounded(12) * 100 + g.bounded(60));
    z.pozorovatel.setText(QStringLiteral("Pozorovatel %1").arg(g.bounded(12)));
    z.stanice.setText(QStringLiteral("Hvězdárna"));
    z.pp = quint8(1 + g.bounded(5));
    z.obr = quint8(1 + g.bounded(5));
    z.q = quint8(g.bounded(10));
    z.polomer = 125;
    const int skupin = int(g.bounded(21));
    const int fakuli = int(g.bounded(21));
    z.pocskupin = skupin;
    z.pocfakuli = fakuli;
    for (int k = 1; k <= data::maxSlotu; ++k) {
        data::TSkupina &s = z.skupiny(k);
        s.typ.setBytes(k <= skupin ? data::typyMcIntosh[g.bounded(60)] : "***");
        if (k > skupin)
            continue;
        s.pocet = quint8(1 + g.bounded(40));
        // The upper bound is exclusive, hence the + 1: spen can equal pocet but not exceed it.
        s.spen = quint8(g.bounded(int(s.pocet) + 1));
        s.uhel = quint16(g.bounded(3600));
        // Tenths, like the angle above: 1250 is the drawing radius of 125, so the distance stays
        // inside the disk.
        s.vzd = quint16(g.bounded(1250));
        s.plocha = quint16(g.bounded(1500));
        s.malych = quint16(g.bounded(10));
        s.cislo = quint16(i / 10 + k);
        s.cislorot = quint16(g.bounded(71));
    }
    for (int k = 1; k <= fakuli; ++k)
        for (int v = 1; v <= 6; ++v)
            z.fakule(k).vrchol(v) = data::zakodujVrchol(int(g.bounded(360)), int(g.bounded(120)));
    z.gc = quint16(skupin / 2);
    z.fpole = quint16(fakuli);
    return z;
}

const char *const pozorovatele[] = {
    "Novák", "Dvořáková", "Černý", "Šťastná", "Kříž", "Hruška",
    "Procházka", "Zelenková", "Beneš", "Růžička", "Fiala", "Sedláček",
};

// Phase 0..1 of the 11-year cycle at a date, 0 at the minimum of September 1986.
double fazeCyklu(QDate d)
{
    const double roku = double(QDate(1986, 9, 1).daysTo(d)) / 365.25;
    return roku / 11.0 - std::floor(roku / 11.0);
}

double rovnomerne(QRandomGenerator &g, double od, double po)
{
    return od + g.generateDouble() * (po - od);
}

// Spots, umbrae and area (millionths) for a type's Zürich class, the type's first letter.
void velikostSkupiny(data::TSkupina &s, QRandomGenerator &g)
{
    struct Trida {
        char pismeno;
        int spotu, plochy;
    };
    static constexpr Trida tridy[] = {{'A', 1, 15}, {'H', 2, 120}, {'B', 6, 30}, {'C', 12, 250},
                                      {'D', 25, 500}, {'E', 40, 900}, {'F', 60, 1500}};
    const char pismeno = s.typ.znaky[0];
    // The search stops before the last entry, so a letter that is not found gets the values of F
    // and the dereference is always valid.
    const Trida &t = *std::find_if(std::begin(tridy), std::end(tridy) - 1, [&](const Trida &x) { return x.pismeno == pismeno; });
    s.pocet = quint8(1 + g.bounded(t.spotu));
    // Classes A and B get no umbrae. For the others the count stays within pocet: 1 spot gives 1,
    // 3 spots give 1 or 2.
    s.spen = quint8(pismeno == 'A' || pismeno == 'B' ? 0 : 1 + g.bounded(s.pocet / 3 + 1));
    s.malych = quint16(s.pocet - std::min<int>(s.spen, s.pocet));
    // From a quarter of the class value up to just under five quarters: D, with 500, gives 125 to
    // 624.
    s.plocha = quint16(t.plochy / 4 + g.bounded(t.plochy));
}

// A group in the belt of the cycle's phase, on the near side of the disk; every 150th is
// marked only by its hemisphere.
void polohaSkupiny(data::TSkupina &s, const astro::Efemeridy &e, double faze, QRandomGenerator &g)
{
    const bool sever = g.bounded(2) == 0;
    if (g.bounded(150) == 0) {
        s.vzd = data::vzdPolokoule;
        s.uhel = sever ? data::uhelSever : data::uhelJih;
        return;
    }
    // The belt moves towards the equator as the cycle runs: 25 to 35 degrees at phase 0, 2 to 11
    // near phase 1, where the clamp cuts off the lowest values.
    const double sirka = std::clamp(30 - 24 * faze + rovnomerne(g, -5, 5), 2.0, 45.0) * (sever ? 1 : -1);
    const double odMeridianu = rovnomerne(g, -80, 80);
    // Adding 720 before fmod keeps the longitude from going negative when the group lies across
    // the zero meridian.
    const double L = std::fmod(e.L0 - odMeridianu + 720, 360);
    const astro::Polarni p = astro::heliopolarni(float(sirka), float(L), 125, e);
    s.vzd = quint16(std::clamp(int(std::lround(p.vzdPol * 10)), 0, 1249));
    // The remainder is taken after rounding, since 359.97 degrees rounds to 3600 tenths and must
    // be stored as 0.
    s.uhel = quint16(int(std::lround(std::fmod(p.uhelPol + 720, 360) * 10)) % 3600);
}

// The leading and following spot of a larger group, a few degrees either side of it.
void pomocneSkvrny(data::TSkupina &s, QRandomGenerator &g)
{
    const int stupne = s.uhel / 10;
    const int mm = s.vzd / 10;
    s.pomocna1 = data::zakodujVrchol((stupne + 1 + g.bounded(3)) % 360, mm);
    s.plocha1 = quint16(s.plocha / 3);
    s.pomocna2 = data::zakodujVrchol((stupne + 357 - g.bounded(3)) % 360, mm);
    s.plocha2 = quint16(s.plocha / 5);
}

// A compact facular field as drawn near the limb: 4 to 6 vertices around a few degrees of
// position angle and a few millimetres of distance. Returns its area in drawing pixels, roughly.
double kompaktniFakule(data::TFakule &f, QRandomGenerator &g)
{
    const int stred = int(g.bounded(360));
    const int mm = 106 + int(g.bounded(16));
    const int sirka = 1 + int(g.bounded(3));
    const int hloubka = 2 + int(g.bounded(4));
    const int vrcholu = 4 + int(g.bounded(3));
    // The vertices go round an ellipse with half-axes of sirka degrees and hloubka millimetres.
    // Near the limb 121 + 5 would pass the radius of 125, so the distance is clamped to 124; the +
    // 360 wraps angles below zero.
    for (int v = 0; v < vrcholu; ++v) {
        const double a = 2 * std::numbers::pi * v / vrcholu;
        const int stupne = (stred + int(std::lround(sirka * std::cos(a))) + 360) % 360;
        f.vrchol(v + 1) = data::zakodujVrchol(stupne, std::clamp(mm + int(std::lround(hloubka * std::sin(a))), 1, 124));
    }
    return 2.8 * sirka * (2 * std::numbers::pi * mm / 360) * 2 * hloubka * 2;
}

data::TZaznam realnyZaznam(int i, quint32 seed)
{
    QRandomGenerator g(seed * 7919u + quint32(i));
    const QDate den = datumZaznamu(i, Druh::Realny);
    data::TZaznam z = data::prazdnyZaznam(den);
    z.cas = quint16((7 + g.bounded(9)) * 100 + g.bounded(60));
    const int pozorovatel = int(g.bounded(12)) + (druhyZaznamDne(i) ? 1 : 0);
    z.pozorovatel.setText(QString::fromUtf8(pozorovatele[pozorovatel % 12]));
    z.stanice.setText(QStringLiteral("Hvězdárna"));
    z.pp = quint8(1 + g.bounded(5));
    z.obr = quint8(1 + g.bounded(5));
    z.q = quint8(1 + g.bounded(5));
    z.polomer = 125;
    const double faze = fazeCyklu(den);
    // Rises to 1 at phase 0.4 and is back to 0 from phase 0.8 on, a quiet end of the cycle. Phase
    // 0.2 gives sin²(π/4) = 0.5.
    const double aktivita = std::pow(std::sin(std::numbers::pi * std::min(1.0, faze * 1.25)), 2);
    // Computed for the time of observation, so cas has to be set first; the group positions and
    // the summary below use the same values.
    const astro::Efemeridy e = astro::efemeridy(den, z.cas);
    z.rotace = quint16(e.rotaceC);
    z.l0 = quint16(std::trunc(e.L0));
    for (int k = 1; k <= data::maxSlotu; ++k)
        z.skupiny(k).typ.setBytes("***");

    if (i % 250 == 17) {
        // A day another station reported: sums only.
        z.zvlastni.setBytes(data::znackaZvlastni());
        z.gc = quint16(aktivita * 8 + g.bounded(3));
        z.fc = quint16(z.gc * (3 + g.bounded(8)));
        z.rc = quint16(10 * z.gc + z.fc);
    } else {
        // At full activity this gives 12 to 17 groups; near the minimum the sum can be negative,
        // which the next line turns into 0.
        const int skupin = std::min(data::maxSlotu, int(std::lround(aktivita * 14 + rovnomerne(g, -2, 3))));
        z.pocskupin = std::max(0, skupin);
        for (int k = 1; k <= z.pocskupin; ++k) {
            data::TSkupina &s = z.skupiny(k);
            // Squaring favours the start of the type table: half of the draws fall below 0.5 and
            // so among the first 15 types. The draw is below 1, so the index stays at 59 or less.
            s.typ.setBytes(data::typyMcIntosh[size_t(std::pow(g.generateDouble(), 2) * 60)]);
            // The order matters: the size depends on the type just set, and the helper spots below
            // on both the area and the position.
            velikostSkupiny(s, g);
            polohaSkupiny(s, e, faze, g);
            // A group marked only by its hemisphere has markers in vzd and uhel instead of a
            // position, so no spots can be placed around it.
            if (s.typ.znaky[0] >= 'D' && s.typ.znaky[0] <= 'F' && data::jenPolokoule(s) == data::Polokoule::Neznama)
                pomocneSkvrny(s, g);
            // Numbers move on by one every 12 records, so neighbouring records share groups: slot
            // 2 of record 0 and slot 1 of record 12 are both 1002.
            s.cislo = quint16(1000 + i / 12 + k);
            s.cislorot = quint16(g.bounded(71));
        }
        z.pocfakuli = std::min(data::maxSlotu, int(std::lround(aktivita * 6 + rovnomerne(g, -1, 3))));
        z.pocfakuli = std::max<int>(0, z.pocfakuli);
        double bodu = 0;
        for (int k = 1; k <= z.pocfakuli; ++k)
            bodu += kompaktniFakule(z.fakule(k), g);
        z.plochaFakuli.setText(QString::number(data::zaokrouhli(bodu * 4.533)));
        z.gc = quint16(z.pocskupin);
        z.fc = 0;
        for (int k = 1; k <= z.pocskupin; ++k)
            z.fc = quint16(z.fc + z.skupiny(k).pocet);
        z.rc = quint16(10 * z.gc + z.fc);
        z.fpole = quint16(z.pocfakuli);
    }
    // Comes last because the indices are computed from the finished record.
    z.souhrn = data::souhrnSHlavickou(astro::vypoctiIndexy(z, e), z);
    return z;
}

} // namespace

data::TZaznam zaznam(int i, quint32 seed, Druh druh)
{
    return druh == Druh::Realny ? realnyZaznam(i, seed) : nahodnyZaznam(i, seed);
}

QByteArray datax(int n, quint32 seed, Druh druh)
{
    QByteArray out(qsizetype(n) * data::velikostZaznamu, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) {
        const data::TZaznam z = zaznam(i, seed, druh);
        // The buffer starts uninitialised and is filled only here, so velikostZaznamu has to equal
        // the size of TZaznam in memory.
        std::memcpy(out.data() + qsizetype(i) * data::velikostZaznamu, &z, sizeof z);
    }
    return out;
}

void adresar(const QString &cesta, int n, quint32 seed, Druh druh)
{
    QDir().mkpath(cesta + QStringLiteral("/SIDC"));
    zapis(cesta + QStringLiteral("/datax.dat"), datax(n, seed, druh));
    // One generator serves all the reference files in turn, so an added or removed draw changes
    // every number after it.
    QRandomGenerator g(seed);
    // For 20000 realistic records the last falls in 2062, which makes 73 yearly files. With n = 0
    // the index is held at 0 and the first year is still written.
    const int posledniRok = datumZaznamu(std::max(0, n - 1), druh).year();
    QByteArray plochy, tok;
    for (int rok = zacatek.year(); rok <= posledniRok; ++rok) {
        zapis(cesta + QStringLiteral("/SIDC/dssn%1.dat").arg(rok), dssnRok(rok, g));
        for (int m = 1; m <= 12; ++m) {
            const QString mesic = QStringLiteral("%1 %2").arg(rok).arg(m, 2, 10, QLatin1Char('0'));
            plochy += pevnyRadek(29, {{0, mesic}, {8, cislo(g.bounded(3000) / 10.0, 7)},
                                      {15, cislo(g.bounded(3000) / 10.0, 7)},
                                      {22, cislo(g.bounded(3000) / 10.0, 7)}});
            tok += pevnyRadek(43, {{0, mesic}, {15, cislo(60 + g.bounded(2000) / 10.0, 6)},
                                   {25, cislo(60 + g.bounded(2000) / 10.0, 6)},
                                   {36, cislo(60 + g.bounded(2000) / 10.0, 6)}});
        }
    }
    zapis(cesta + QStringLiteral("/SIDC/Plochy.txt"), plochy);
    zapis(cesta + QStringLiteral("/SIDC/tok-10cm.txt"), tok);
}

} // namespace synth
