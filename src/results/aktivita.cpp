#include "aktivita.h"

#include "maska.h"

#include "astro/obdobi.h"
#include "astro/pruchod.h"
#include "data/recordstore.h"
#include "data/textfile.h"
#include "data/zarovnani.h"

#include <cmath>

namespace results {

std::vector<QDate> bezAktivity(Zaznamy zaznamy)
{
    std::vector<QDate> dny;
    for (size_t i = 0; i < zaznamy.size(); ++i)
        if (zaznamy[i].souhrn.sever.r == 0 && zaznamy[i].souhrn.jih.r == 0)
            if (const std::optional<QDate> d = zaznamy.datum(i))
                dny.push_back(*d);
    return dny;
}

namespace {

void radekAsymetrie(Tabulka &t, int r, const astro::RadekAsymetrie &a)
{
    if (a[16] <= 0)
        return;
    for (int s = 1; s <= 16; ++s)
        t.bunka(r, s) = std::abs(a[size_t(s - 1)]) > 0.001f ? maska::cislo(a[size_t(s - 1)], u"0.0") : QStringLiteral("0.0");
    t.bunka(r, 17) = maska::cislo(a[16], u"0");
}

} // namespace

Tabulka tabulkaAsymetrie(const astro::TabulkyAsymetrie &a, int posledniRok, bool mesicni)
{
    const int radku = a.rok0 == 0 ? 0
                      : mesicni   ? std::clamp((posledniRok - a.rok0) * 12 + 12 - a.mesic0 + 1, 0, int(a.asymetrieMesicni.size()))
                                  : std::clamp(posledniRok - a.rok0 + 1, 0, int(a.asymetrieRocni.size()));
    Tabulka t(radku + 1, 18);
    for (int k = 0; k < 8; ++k) {
        t.bunka(0, 2 * k + 1) = kodySloupcu[size_t(k)] + QStringLiteral("  P");
        t.bunka(0, 2 * k + 2) = kodySloupcu[size_t(k)] + QStringLiteral("  R");
    }
    t.bunka(0, 17) = QString::fromUtf8(QT_TRANSLATE_NOOP("results::TForm9", "p.zákre"));
    for (int r = 1; r <= radku; ++r) {
        if (mesicni) {
            const int m = a.mesic0 - 1 + r - 1;
            t.bunka(r, 0) = QStringLiteral("   ") + maska::cislo(m % 12 + 1, u"00") + QStringLiteral(" . ") +
                            QString::number(a.rok0 + m / 12);
            radekAsymetrie(t, r, a.asymetrieMesicni[size_t(r - 1)]);
        } else {
            t.bunka(r, 0) = QString::number(a.rok0 + r - 1);
            radekAsymetrie(t, r, a.asymetrieRocni[size_t(r - 1)]);
        }
    }
    return t;
}

QByteArray textAsymetrie(const Tabulka &t)
{
    QStringList radky;
    for (int r = 1; r < t.radku; ++r) {
        QString radek;
        radek.reserve(10 + 17 * 7);
        data::pridejDoplnene(radek, QStringView(t.bunka(r, 0)).trimmed(), 10);
        for (int s = 1; s <= 17; ++s)
            data::pridejDoplnene(radek, QStringView(t.bunka(r, s)).trimmed(), 7);
        radky << radek;
    }
    return data::textfile::zakoduj(radky);
}

QString souborAsymetrie(bool mesicni)
{
    return mesicni ? QStringLiteral("asymemes.dat") : QStringLiteral("asymerocni.dat");
}

bool tridaVybrana(const data::TSkupina &s, const QString &filtr)
{
    if (filtr == QStringLiteral("vše"))
        return true;
    // The list offers class H as "h"; stored types are upper case.
    const QString trida = filtr == QStringLiteral("h") ? QStringLiteral("H") : filtr;
    return !s.typ.isEmpty() && s.typ.text().left(1) == trida;
}

int pasmoDelky(double lhel)
{
    if (!std::isfinite(lhel) || lhel <= -90 || lhel >= 90 || std::fmod(lhel, 30.0) == 0)
        return -1;
    return int(std::floor(lhel / 30.0)) + 3;
}

namespace {

constexpr int pasem = 6;
using Hodnoty = std::array<int, 2 * pasem>;

// The counts of record j + 1 from its group positions in the shared pass; none for a record
// whose date cannot be read.
Hodnoty hodnotyZaznamu(Zaznamy zaznamy, const astro::PolohyVsech &polohy, size_t j, const QString &filtr)
{
    Hodnoty h {};
    const data::TZaznam &z = zaznamy[j];
    const std::span<const astro::Helio> skupiny = polohy.skupiny(int(j) + 1);
    for (int k = 1; k <= int(skupiny.size()); ++k) {
        const data::TSkupina &s = z.skupiny(k);
        if (!tridaVybrana(s, filtr))
            continue;
        if (const int p = pasmoDelky(skupiny[size_t(k - 1)].lhel); p >= 0) {
            ++h[size_t(p)];
            h[size_t(pasem + p)] += s.pocet;
        }
    }
    return h;
}

void zapisHodnoty(Tabulka &t, int r, const Hodnoty &h)
{
    for (int p = 0; p < pasem; ++p) {
        t.bunka(r, 1 + p) = QString::number(h[size_t(p)]);
        t.bunka(r, 8 + p) = QString::number(h[size_t(pasem + p)]);
    }
}

// The rows of a grouping by months or years: consecutive records of one period are summed.
Polohy obdobiPoloh(Zaznamy zaznamy, const astro::PolohyVsech &polohy, bool mesicne, const QString &filtr)
{
    std::vector<std::pair<QString, Hodnoty>> radky;
    std::optional<int> klic;
    Hodnoty soucet {};
    QString popis;
    const auto uzavri = [&] {
        if (klic)
            radky.emplace_back(popis, soucet);
    };
    for (const int i : astro::poradiPodleData(zaznamy)) {
        const size_t j = size_t(i);
        const auto &den = polohy.dny[j];
        if (!den || data::jeZvlastni(zaznamy[j]))
            continue;
        const QDate &d = den->datum;
        const int k = mesicne ? d.year() * 12 + d.month() : d.year();
        if (klic != k) {
            uzavri();
            klic = k;
            soucet = {};
            popis = mesicne ? QString::number(d.month()) + QStringLiteral(" . ") + QString::number(d.year())
                            : QString::number(d.year());
        }
        const Hodnoty h = hodnotyZaznamu(zaznamy, polohy, j, filtr);
        for (size_t i = 0; i < h.size(); ++i)
            soucet[i] += h[i];
    }
    uzavri();
    Polohy p {Tabulka(int(radky.size()) + 1, 14), int(radky.size())};
    for (size_t i = 0; i < radky.size(); ++i) {
        p.tabulka.bunka(int(i) + 1, 0) = radky[i].first;
        zapisHodnoty(p.tabulka, int(i) + 1, radky[i].second);
    }
    return p;
}

void hlavickaPoloh(Tabulka &t)
{
    const char *const pasma[] = {"  90°--60°", "  60°--30°", "  30°--0°", "  0°--30°", "  30°--60°", "  60°--90°"};
    for (int p = 0; p < pasem; ++p) {
        t.bunka(0, 1 + p) = QString::fromUtf8(pasma[p]);
        t.bunka(0, 8 + p) = QString::fromUtf8(pasma[p]);
    }
}

} // namespace

Polohy tabulkaPoloh(Zaznamy zaznamy, const astro::PolohyVsech &polohy, Seskupeni s, const QString &filtr)
{
    Polohy p;
    if (s == Seskupeni::Den) {
        p.tabulka = Tabulka(int(zaznamy.size()) + 1, 14);
        for (size_t j = 0; j < zaznamy.size(); ++j) {
            const data::TZaznam &z = zaznamy[j];
            const int r = int(j) + 1;
            p.tabulka.bunka(r, 0) = z.datum.text();
            if (!data::jeZvlastni(z))
                zapisHodnoty(p.tabulka, r, hodnotyZaznamu(zaznamy, polohy, j, filtr));
        }
        p.zapsanych = int(zaznamy.size());
    } else {
        p = obdobiPoloh(zaznamy, polohy, s == Seskupeni::Mesic, filtr);
    }
    hlavickaPoloh(p.tabulka);
    return p;
}

QByteArray textPoloh(const Polohy &p)
{
    const auto sestka = [](std::initializer_list<const char *> texty) {
        QString s;
        for (const char *t : texty)
            s += data::doplnNaDelku(QString::fromLatin1(t), 6);
        return s;
    };
    const QString horni = sestka({"-90 ", "-60 ", "-30 ", "0 ", "30 ", "60"});
    const QString dolni = sestka({"-60 ", "-30 ", "0 ", "30 ", "60 ", "90"});
    QStringList radky;
    radky << data::doplnNaDelku(QStringLiteral("Polohy skupin         "), 46) + data::doplnNaDelku(QStringLiteral(" Plolohy skvrn   "), 46);
    radky << QString(10, u' ') + horni + u'|' + horni;
    radky << QString(10, u' ') + dolni + u'|' + dolni;
    radky << data::doplnNaDelku(QStringLiteral("Datum"), 10);
    const Tabulka &t = p.tabulka;
    for (int r = 1; r <= std::min(p.zapsanych, t.radku - 1); ++r) {
        QString radek;
        radek.reserve(10 + 12 * 6 + 1);
        data::pridejDoplnene(radek, QStringView(t.bunka(r, 0)).trimmed(), 10);
        for (int s = 1; s <= 6; ++s)
            data::pridejDoplnene(radek, QStringView(t.bunka(r, s)).trimmed(), 6);
        radek += u'|';
        for (int s = 8; s <= 13; ++s)
            data::pridejDoplnene(radek, QStringView(t.bunka(r, s)).trimmed(), 6);
        radky << radek;
    }
    return data::textfile::zakoduj(radky);
}

QString souborPoloh(Seskupeni s)
{
    switch (s) {
    case Seskupeni::Mesic:
        return QStringLiteral("polohymesicni.dat");
    case Seskupeni::Rok:
        return QStringLiteral("polohyrocni.dat");
    case Seskupeni::Den:
        break;
    }
    return QStringLiteral("polohydeni.dat");
}

} // namespace results
