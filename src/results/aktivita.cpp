#include "aktivita.h"

#include "maska.h"

#include "astro/obdobi.h"
#include "astro/prevody.h"
#include "data/cp1250.h"
#include "data/jadra.h"
#include "data/recordstore.h"
#include "data/textfile.h"
#include "data/zarovnani.h"

#include <algorithm>
#include <functional>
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

namespace {

// The class filter prepared once: every class, or the first bytes of the types it takes.
struct VyberTridy {
    bool vse = false;
    std::array<bool, 256> prvni {};
};

VyberTridy vyberTridy(const QString &filtr)
{
    VyberTridy v;
    v.vse = filtr == QStringLiteral("vše");
    // The list offers class H as "h"; stored types are upper case.
    const QString trida = filtr == QStringLiteral("h") ? QStringLiteral("H") : filtr;
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        v.prvni[size_t(b)] = data::cp1250::decode(QByteArrayView(&c, 1)) == trida;
    }
    return v;
}

bool vybrana(const data::TSkupina &s, const VyberTridy &v)
{
    return v.vse || (!s.typ.isEmpty() && v.prvni[static_cast<unsigned char>(s.typ.znaky[0])]);
}

} // namespace

bool tridaVybrana(const data::TSkupina &s, const QString &filtr)
{
    return vybrana(s, vyberTridy(filtr));
}

namespace {

constexpr int pasem = 6;
using Hodnoty = std::array<int, 2 * pasem>;

// The counts of record j + 1 from its groups' bands of longitude; none for a record whose date
// cannot be read.
Hodnoty hodnotyZaznamu(const Zaznamy &zaznamy, size_t j, const VyberTridy &trida)
{
    Hodnoty h {};
    const data::TZaznam &z = zaznamy[j];
    const std::optional<QDate> datum = zaznamy.datum(j);
    if (!datum)
        return h;
    std::optional<astro::PasmaDelky> pasma;
    for (int k = 1; k <= int(z.pocskupin); ++k) {
        const data::TSkupina &s = z.skupiny(k);
        if (!vybrana(s, trida))
            continue;
        if (!pasma)
            pasma.emplace(astro::osaSlunce(*datum, z.cas));
        if (const int p = pasma->pasmo(s.vzd, s.uhel); p >= 0) {
            ++h[size_t(p)];
            h[size_t(pasem + p)] += s.pocet;
        }
    }
    return h;
}

// Below this many records per core, threads cost more than they save.
constexpr int zaznamuNaJadro = 2000;

// The rows of a grouping by months or years: consecutive records of one period are summed.
Polohy obdobiPoloh(Zaznamy zaznamy, bool mesicne, const VyberTridy &trida)
{
    const auto zapocten = [&zaznamy](size_t j) { return zaznamy.den(j) != data::bezData && !data::jeZvlastni(zaznamy[j]); };
    std::vector<Hodnoty> hodnoty(zaznamy.size());
    data::rozdelNaJadra(int(zaznamy.size()), zaznamuNaJadro, [&](int od, int po) {
        for (size_t j = size_t(od); j < size_t(po); ++j)
            if (data::predNactiZaznam(zaznamy, j); zapocten(j))
                hodnoty[j] = hodnotyZaznamu(zaznamy, j, trida);
    });
    Polohy p;
    std::optional<int> klic;
    for (const int i : astro::poradiPodleData(zaznamy)) {
        const size_t j = size_t(i);
        if (!zapocten(j))
            continue;
        const QDate d = *zaznamy.datum(j);
        const int k = mesicne ? d.year() * 12 + d.month() : d.year();
        if (klic != k) {
            klic = k;
            p.radky.push_back({mesicne ? QString::number(d.month()) + QStringLiteral(" . ") + QString::number(d.year())
                                       : QString::number(d.year()),
                               true, {}});
        }
        Hodnoty &soucet = p.radky.back().pocty;
        for (size_t i = 0; i < soucet.size(); ++i)
            soucet[i] += hodnoty[j][i];
    }
    return p;
}

// Small counts fill most cells: their texts are made once and shared by every cell.
QString textPoctu(int n)
{
    constexpr int sdilenych = 1024;
    static const std::vector<QString> texty = [] {
        std::vector<QString> t;
        for (int i = 0; i < sdilenych; ++i)
            t.push_back(QString::number(i));
        return t;
    }();
    return n >= 0 && n < sdilenych ? texty[size_t(n)] : QString::number(n);
}

// n right-aligned in sirka characters (a longer number whole), written at kam; the end.
char *zapisCislo(char *kam, int n, int sirka)
{
    // Most counts have at most three digits: those come right-aligned from a table.
    static const auto male = [] {
        std::array<std::array<char, 3>, 1000> t {};
        for (int i = 0; i < 1000; ++i)
            t[size_t(i)] = {i < 100 ? ' ' : char('0' + i / 100), i < 10 ? ' ' : char('0' + i / 10 % 10), char('0' + i % 10)};
        return t;
    }();
    if (n >= 0 && n < 1000 && sirka >= 3) {
        kam = std::fill_n(kam, sirka - 3, ' ');
        return std::copy_n(male[size_t(n)].data(), 3, kam);
    }
    char cifry[12];
    int d = 0;
    unsigned int u = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        cifry[d++] = char('0' + u % 10);
        u /= 10;
    } while (u > 0);
    if (n < 0)
        cifry[d++] = '-';
    for (; sirka > d; --sirka)
        *kam++ = ' ';
    while (d > 0)
        *kam++ = cifry[--d];
    return kam;
}

// text trimmed and right-aligned in sirka characters as data::pridejDoplnene pads it, in
// cp1250, written at kam (room for sirka + text.size() bytes); the end.
char *zapisText(char *kam, QStringView text, int sirka)
{
    text = text.trimmed();
    for (qsizetype i = std::min<qsizetype>(sirka - text.size(), 15); i > 0; --i)
        *kam++ = ' ';
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    const QByteArray jinak = ascii ? QByteArray() : data::cp1250::encode(text);
    for (qsizetype i = 0; i < text.size(); ++i)
        *kam++ = ascii ? char(text[i].unicode()) : jinak[i];
    return kam;
}

} // namespace

Tabulka Polohy::tabulka() const
{
    Tabulka t(int(radky.size()) + 1, 14);
    const char *const pasma[] = {"  90°--60°", "  60°--30°", "  30°--0°", "  0°--30°", "  30°--60°", "  60°--90°"};
    for (int p = 0; p < pasem; ++p) {
        t.bunka(0, 1 + p) = QString::fromUtf8(pasma[p]);
        t.bunka(0, 8 + p) = QString::fromUtf8(pasma[p]);
    }
    for (size_t i = 0; i < radky.size(); ++i) {
        const int r = int(i) + 1;
        t.bunka(r, 0) = radky[i].popis;
        if (!radky[i].sHodnotami)
            continue;
        for (int p = 0; p < pasem; ++p) {
            t.bunka(r, 1 + p) = textPoctu(radky[i].pocty[size_t(p)]);
            t.bunka(r, 8 + p) = textPoctu(radky[i].pocty[size_t(pasem + p)]);
        }
    }
    return t;
}

namespace {

// The row of drawing j + 1.
RadekPoloh radekZaznamu(const Zaznamy &zaznamy, size_t j, const VyberTridy &trida)
{
    const data::TZaznam &z = zaznamy[j];
    const bool sHodnotami = !data::jeZvlastni(z);
    return {z.datum.text(), sHodnotami, sHodnotami ? hodnotyZaznamu(zaznamy, j, trida) : Hodnoty {}};
}

// The export's four header lines.
QByteArray hlavickaPoloh()
{
    const auto sestka = [](std::initializer_list<const char *> texty) {
        QString s;
        for (const char *t : texty)
            s += data::doplnNaDelku(QString::fromLatin1(t), 6);
        return s;
    };
    const QString horni = sestka({"-90 ", "-60 ", "-30 ", "0 ", "30 ", "60"});
    const QString dolni = sestka({"-60 ", "-30 ", "0 ", "30 ", "60 ", "90"});
    return data::textfile::zakoduj(
        {data::doplnNaDelku(QStringLiteral("Polohy skupin         "), 46) + data::doplnNaDelku(QStringLiteral(" Plolohy skvrn   "), 46),
         QString(10, u' ') + horni + u'|' + horni, QString(10, u' ') + dolni + u'|' + dolni,
         data::doplnNaDelku(QStringLiteral("Datum"), 10)});
}

// A row: its label (written by popis at kam, giving the end), then the twelve counts, or blanks
// for a special record; at most 10 + delkaPopisu + 2 · pasem · 11 + 3 bytes.
template <typename Popis>
char *zapisRadek(char *kam, Popis popis, bool sHodnotami, const Hodnoty &pocty)
{
    kam = popis(kam);
    for (int s = 0; s < 2 * pasem; ++s) {
        if (s == pasem)
            *kam++ = '|';
        kam = sHodnotami ? zapisCislo(kam, pocty[size_t(s)], 6) : std::fill_n(kam, 6, ' ');
    }
    *kam++ = '\r';
    *kam++ = '\n';
    return kam;
}

// A drawing's label: its date's stored bytes, read as text only when they are not plain ASCII.
auto popisDatem(QByteArrayView datum)
{
    return [datum](char *kam) {
        if (!std::all_of(datum.begin(), datum.end(), [](char c) { return c >= ' ' && c < 0x7f; }))
            return zapisText(kam, data::cp1250::decode(datum), 10);
        const QByteArrayView text = datum.trimmed();
        kam = std::fill_n(kam, std::max<qsizetype>(10 - text.size(), 0), ' ');
        return std::copy(text.begin(), text.end(), kam);
    };
}

// A drawing's row has always this many bytes: its date of at most 10 characters padded to 10,
// and counts of at most 40 groups of 255 spots, each in 6 places.
constexpr qsizetype radekKresby = 10 + 2 * pasem * 6 + 3;

// The rows of every drawing, written side by side straight into the export's bytes.
QByteArray radkyZaznamu(Zaznamy zaznamy, const VyberTridy &trida)
{
    QByteArray text = hlavickaPoloh();
    const qsizetype hlavicka = text.size();
    text.resize(hlavicka + qsizetype(zaznamy.size()) * radekKresby);
    char *const zacatek = text.data() + hlavicka;
    data::rozdelNaJadra(int(zaznamy.size()), zaznamuNaJadro, [&](int od, int po) {
        for (size_t j = size_t(od); j < size_t(po); ++j) {
            data::predNactiZaznam(zaznamy, j);
            const data::TZaznam &z = zaznamy[j];
            const bool sHodnotami = !data::jeZvlastni(z);
            char *const kam = zacatek + qsizetype(j) * radekKresby;
            [[maybe_unused]] const char *const konec = zapisRadek(kam, popisDatem(z.datum.bytes()), sHodnotami,
                                                                  sHodnotami ? hodnotyZaznamu(zaznamy, j, trida) : Hodnoty {});
            Q_ASSERT(konec == kam + radekKresby);
        }
    });
    return text;
}

} // namespace

Polohy tabulkaPoloh(Zaznamy zaznamy, Seskupeni s, const QString &filtr)
{
    const VyberTridy trida = vyberTridy(filtr);
    if (s != Seskupeni::Den)
        return obdobiPoloh(zaznamy, s == Seskupeni::Mesic, trida);
    Polohy p;
    p.radky.resize(zaznamy.size());
    data::rozdelNaJadra(int(zaznamy.size()), zaznamuNaJadro, [&](int od, int po) {
        for (size_t j = size_t(od); j < size_t(po); ++j)
            p.radky[j] = radekZaznamu(zaznamy, j, trida);
    });
    return p;
}

QByteArray textPoloh(const Polohy &p)
{
    QByteArray text = hlavickaPoloh();
    for (const RadekPoloh &r : p.radky) {
        // Room for the longest label and numbers; the bytes double when a row may not fit.
        const qsizetype zapsano = text.size();
        const qsizetype potreba = zapsano + 10 + r.popis.size() + 2 * pasem * 11 + 3;
        if (potreba > text.capacity())
            text.reserve(std::max(potreba, 2 * text.capacity()));
        text.resize(potreba);
        const char *const konec =
            zapisRadek(text.data() + zapsano, [&r](char *kam) { return zapisText(kam, r.popis, 10); }, r.sHodnotami, r.pocty);
        text.truncate(konec - text.constData());
    }
    return text;
}

QByteArray textPoloh(Zaznamy zaznamy, Seskupeni s, const QString &filtr)
{
    if (s == Seskupeni::Den)
        return radkyZaznamu(zaznamy, vyberTridy(filtr));
    return textPoloh(tabulkaPoloh(zaznamy, s, filtr));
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
