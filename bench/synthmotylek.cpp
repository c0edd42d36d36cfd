/*
 * Simulates an activity cycle day by day and turns it into records. cyklusMotylku keeps a list of
 * living groups with fixed latitude and Carrington longitude; each day it adds new ones, drops the
 * expired and projects those on the disk through that day's ephemeris into the record's slots.
 * adresarMotylku writes the resulting vector to datax.dat. One seeded generator supplies the
 * random choices, so an added or reordered draw changes the records that follow.
 */
#include "synthmotylek.h"

#include "astro/efemeridy.h"
#include "astro/prevody.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cmath>

namespace synth {

namespace {

struct Skupina {
    double b;        // latitude
    double L;        // Carrington longitude
    int konec;       // last day index it lives
    // 0 means no number given yet in the current rotation.
    int cislo;
};

// Activity 0..1 and the latitude band of an 11-year cycle at day d.
double faze(int d)
{
    // The offset of 2 years starts day 0 at 2/11, about 0.18, which gives a band of 26° and an
    // activity of about 0.29.
    return std::fmod(d / 365.25 + 2.0, 11.0) / 11.0;
}

void umisti(data::TSkupina &s, double b, double L, const astro::Efemeridy &e)
{
    const astro::Polarni p = astro::heliopolarni(float(b), float(L), 125, e);
    // Tenths of a degree. Adding 720 keeps the argument of fmod positive, and the last modulo
    // catches rounding up: 359.96 becomes 3600 and then 0.
    s.uhel = quint16(std::lround(std::fmod(p.uhelPol + 720, 360) * 10) % 3600);
    // Tenths of the drawing's units; the cap of 1249 keeps the group just inside the radius of
    // 125.
    s.vzd = quint16(std::min<long>(1249, std::lround(p.vzdPol * 10)));
}

bool naDisku(double L, double L0)
{
    // The remainder takes the shorter way round the circle: longitudes 350 and 10 are 20 apart,
    // not 340.
    const double d = std::remainder(L - L0, 360.0);
    return std::abs(d) < 75;
}

} // namespace

std::vector<data::TZaznam> cyklusMotylku(int n, quint32 seed)
{
    QRandomGenerator g(seed);
    const QDate zacatek(1970, 1, 1);
    std::vector<data::TZaznam> zaznamy;
    zaznamy.reserve(size_t(n));
    std::vector<Skupina> zive;
    int rotace = 0, cisloRotace = 0;
    for (int d = 0; int(zaznamy.size()) < n; ++d) {
        const QDate den = zacatek.addDays(d);
        data::TZaznam z = data::prazdnyZaznam(den);
        z.cas = quint16(800 + g.bounded(8) * 100);
        z.polomer = 125;
        z.pozorovatel.setText(QStringLiteral("Pozorovatel %1").arg(g.bounded(6)));
        const astro::Efemeridy e = astro::efemeridy(den, z.cas);
        z.rotace = quint16(e.rotaceC);
        z.l0 = quint16(std::trunc(e.L0));
        // Numbers start again with each rotation. Groups still alive lose theirs and get a new one
        // when next on the disk.
        if (e.rotaceC != rotace) {
            rotace = e.rotaceC;
            cisloRotace = 0;
            for (Skupina &s : zive)
                s.cislo = 0;
        }
        const double f = faze(d);
        const double aktivita = std::sin(M_PI * f) * std::sin(M_PI * f);
        // New groups appear in the cycle's band, from 30° at its start towards 8° at its end.
        const double pasmo = 30 - 22 * f;
        for (int i = 0; i < 3; ++i)
            if (g.generateDouble() < aktivita * 0.6) {
                const double b = (g.bounded(2) ? 1 : -1) * std::max(2.0, pasmo + g.bounded(10.0) - 5);
                const double L = std::fmod(e.L0 + g.bounded(120.0) - 60 + 360, 360);
                // The last day is inclusive, so a group lives 4 to 28 days, counting the day it
                // appears.
                zive.push_back({b, L, d + 3 + int(g.bounded(25)), 0});
            }
        std::erase_if(zive, [d](const Skupina &s) { return s.konec < d; });

        int skupin = 0, fakuli = 0;
        for (Skupina &s : zive) {
            if (!naDisku(s.L, e.L0) || skupin >= data::maxSlotu)
                continue;
            // At most 70 numbers are given in a rotation; later groups keep 0 until the next one.
            if (s.cislo == 0 && cisloRotace < 70)
                s.cislo = ++cisloRotace;
            data::TSkupina &sk = z.skupiny(++skupin);
            sk.typ.setBytes(data::typyMcIntosh[g.bounded(60)]);
            sk.pocet = quint8(1 + g.bounded(20));
            sk.plocha = quint16(g.bounded(800));
            sk.cislorot = quint16(s.cislo);
            umisti(sk, s.b, s.L, e);
            if (fakuli < 8 && g.bounded(2)) {
                // A field of four or five vertices around a point beside the group.
                data::TFakule &fa = z.fakule(++fakuli);
                const double fb = s.b + g.bounded(4.0) - 2, fL = s.L + g.bounded(6.0) - 3;
                const int vrcholu = 4 + int(g.bounded(2));
                for (int v = 1; v <= vrcholu; ++v) {
                    const double a = 2 * M_PI * v / vrcholu;
                    const astro::Polarni p =
                        astro::heliopolarni(float(fb + 1.5 * std::sin(a)), float(fL + 1.5 * std::cos(a)), 125, e);
                    // Whole degrees here, unlike the tenths of a group's angle; 359.6 rounds to
                    // 360 and wraps to 0.
                    const int stupne = int(std::lround(std::fmod(p.uhelPol + 720, 360))) % 360;
                    fa.vrchol(v) = data::zakodujVrchol(stupne, std::clamp(int(std::lround(p.vzdPol)), 1, 124));
                }
            }
        }
        z.pocskupin = skupin;
        z.pocfakuli = fakuli;
        z.fpole = quint16(fakuli);
        zaznamy.push_back(z);
    }
    return zaznamy;
}

void adresarMotylku(const QString &cesta, int n, quint32 seed)
{
    QDir().mkpath(cesta);
    const std::vector<data::TZaznam> z = cyklusMotylku(n, seed);
    QFile f(cesta + QStringLiteral("/datax.dat"));
    // The records go out as they lie in memory, which relies on TZaznam taking exactly
    // velikostZaznamu bytes.
    if (f.open(QIODevice::WriteOnly))
        f.write(reinterpret_cast<const char *>(z.data()), qint64(z.size()) * data::velikostZaznamu);
}

} // namespace synth
