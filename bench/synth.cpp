#include "synth.h"

#include "astro/efemeridy.h"
#include "astro/indexy.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace synth {

namespace {

const QDate zacatek(1990, 1, 1);

QDate datumZaznamu(int i)
{
    // Three records every four days: gaps as clouds make them.
    return zacatek.addDays(i + i / 3);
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

} // namespace

data::TZaznam zaznam(int i, quint32 seed)
{
    QRandomGenerator g(seed * 7919u + quint32(i));
    data::TZaznam z = data::prazdnyZaznam(datumZaznamu(i));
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
        s.spen = quint8(g.bounded(int(s.pocet) + 1));
        s.uhel = quint16(g.bounded(3600));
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

data::TZaznam zaznamCyklu(int i, quint32 seed)
{
    data::TZaznam z = zaznam(i, seed);
    z.pocskupin = std::min<int>(z.pocskupin, int(std::lround(aktivita(datumZaznamu(i)) * 20 + (i % 7) * 0.3)));
    if (const auto e = astro::efemeridyZaznamu(z))
        z.souhrn = data::souhrnSHlavickou(astro::vypoctiIndexy(z, *e), z);
    return z;
}

namespace {

QByteArray datax(int n, quint32 seed, data::TZaznam (*tvorba)(int, quint32))
{
    QByteArray out(qsizetype(n) * data::velikostZaznamu, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) {
        const data::TZaznam z = tvorba(i, seed);
        std::memcpy(out.data() + qsizetype(i) * data::velikostZaznamu, &z, sizeof z);
    }
    return out;
}

} // namespace

QByteArray datax(int n, quint32 seed) { return datax(n, seed, zaznam); }

void adresarCyklu(const QString &cesta, int n, quint32 seed)
{
    adresar(cesta, n, seed);
    zapis(cesta + QStringLiteral("/datax.dat"), datax(n, seed, zaznamCyklu));
}

void adresar(const QString &cesta, int n, quint32 seed)
{
    QDir().mkpath(cesta + QStringLiteral("/SIDC"));
    zapis(cesta + QStringLiteral("/datax.dat"), datax(n, seed));
    QRandomGenerator g(seed);
    const int posledniRok = datumZaznamu(std::max(0, n - 1)).year();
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
