#include "korona.h"

#include "atomicfile.h"

#include <QDir>
#include <QHash>

#include <array>
#include <cstdlib>
#include <cstring>

namespace data {

namespace {

constexpr qint64 nejvetsiSoubor = 200000;
constexpr int nejvicRadku = 371;
constexpr int nejvicPoli = 81;
constexpr int nejmeneHodnot = 76;  // a day's line carries 76..80 fields

// The entry of folder slozka named jmeno, whatever the case of its letters; empty when none.
QString najdiBezOhleduNaVelikost(const QDir &slozka, const QString &jmeno, QDir::Filters filtr)
{
    for (const QString &e : slozka.entryList(filtr | QDir::NoDotAndDotDot))
        if (e.compare(jmeno, Qt::CaseInsensitive) == 0)
            return e;
    return {};
}

struct Radek {
    std::array<int, nejvicPoli> pole {};
    int poli = 0;
    bool chyba = false;
};

// The fields of one line from z up to its carriage return (z is left after it): signed
// integers separated by characters below "!". Fields past the 81st are ignored; anything
// else than a number makes the line unreadable.
Radek rozdelRadek(const uchar *&z, const uchar *konec)
{
    Radek r;
    while (z < konec && *z != '\r') {
        if (*z < '!') {
            ++z;
            continue;
        }
        bool zaporne = false;
        if (*z == '-' || *z == '+')
            zaporne = *z++ == '-';
        const uchar *zacatek = z;
        unsigned v = 0;
        for (; z < konec && unsigned(*z - '0') < 10; ++z)
            if (v < 100000000u)
                v = v * 10 + unsigned(*z - '0');
        if (z == zacatek || (z < konec && *z >= '!')) {
            r.chyba = true;
            while (z < konec && *z != '\r')
                ++z;
            break;
        }
        if (r.poli < nejvicPoli)
            r.pole[size_t(r.poli++)] = zaporne ? -int(v) : int(v);
    }
    if (z < konec)
        ++z;
    return r;
}

// A stored value: reduced by 1900 above 1900, its absolute value in one byte.
int hodnotaPole(int v)
{
    if (v > 1900)
        v -= 1900;
    return std::abs(v);
}

struct Cteni {
    QByteArray &bloky;
    qint64 &posledniDen;
    int spatnych = 0;
    QString prvniSpatny;
};

// Puts every readable line of one file into the block of its date.
void ctiSoubor(const QByteArray &text, const QString &nazev, Cteni &c)
{
    const uchar *z = reinterpret_cast<const uchar *>(text.constData());
    const uchar *const konec = z + text.size();
    for (int radek = 1; z < konec && radek <= nejvicRadku; ++radek) {
        const Radek r = rozdelRadek(z, konec);
        if (!r.chyba && r.poli == 0)
            continue;  // an empty line
        const auto h = [&r](int i) { return hodnotaPole(r.pole[size_t(i)]); };
        const bool datum = !r.chyba && r.poli >= 4;
        if (datum && h(1) == 0 && h(2) == 0 && h(3) == 0)
            continue;  // a line of zeros ends the data of a short year
        const QDate den = datum ? QDate(1900 + h(1), h(2), h(3)) : QDate();
        if (r.chyba || r.poli < nejmeneHodnot || !den.isValid()) {
            if (c.spatnych++ == 0)
                c.prvniSpatny = QStringLiteral("%1, řádek %2").arg(nazev).arg(radek);
            continue;
        }
        const qint64 d = KoronaData::cisloDne(den);
        if (d < 0 || (d + 1) * KoronaData::bajtuDne > c.bloky.size())
            continue;  // outside the years of the file set
        char *b = c.bloky.data() + d * KoronaData::bajtuDne;
        for (int i = 0; i < 6; ++i)
            b[i] = char(h(i) & 0xFF);
        const int prvni = std::min(r.poli, 80) - KoronaData::hodnotDne;  // ending with the last among places 75..79
        for (int i = 0; i < KoronaData::hodnotDne; ++i)
            b[6 + i] = char(h(prvni + i) & 0xFF);
        c.posledniDen = std::max(c.posledniDen, d);
    }
}

} // namespace

KoronaData nactiKoronu(const QString &adresar)
{
    const QString nazevSlozky = najdiBezOhleduNaVelikost(QDir(adresar), QStringLiteral("KoronaX"), QDir::Dirs);
    if (nazevSlozky.isEmpty())
        return {};
    const QDir slozka(QDir(adresar).filePath(nazevSlozky));
    QHash<QString, QString> soubory;
    for (const QString &e : slozka.entryList(QDir::Files))
        soubory.insert(e.toLower(), e);

    QStringList nazvy;
    for (int rok = KoronaData::prvniRok; rok < KoronaData::prvniRok + KoronaData::nejvicRoku; ++rok) {
        const QString n = soubory.value(QStringLiteral("hr%1.csv").arg(rok));
        if (n.isEmpty())
            break;
        nazvy << n;
    }
    const qint64 dnu = KoronaData::cisloDne(QDate(KoronaData::prvniRok + int(nazvy.size()), 1, 1));
    QByteArray bloky(dnu * KoronaData::bajtuDne, '\0');
    qint64 posledniDen = -1;
    Cteni c {bloky, posledniDen, 0, {}};
    QStringList chyby;
    for (const QString &n : nazvy) {
        const QString cesta = slozka.filePath(n);
        const Obsah o = nactiSoubor(cesta, nejvetsiSoubor);
        if (!o.status) {
            chyby << o.status.zprava;
            continue;
        }
        ctiSoubor(o.bajty, nazevSlozky + u'/' + n, c);
    }
    bloky.truncate((posledniDen + 1) * KoronaData::bajtuDne);

    KoronaData k(std::move(bloky));
    k.souboru = int(nazvy.size());
    k.popis = (nazvy.isEmpty() ? QString() : slozka.filePath(nazvy.first())) + QStringLiteral("     kolik souboru =") +
              QString::number(nazvy.size());
    k.zpravy = chyby;
    if (c.spatnych > 0)
        k.zpravy << QStringLiteral("V koronových datech nelze přečíst %1 %2 (první: %3); vynechávají se.")
                        .arg(c.spatnych)
                        .arg(c.spatnych == 1 ? QStringLiteral("řádek") : c.spatnych < 5 ? QStringLiteral("řádky")
                                                                                         : QStringLiteral("řádků"))
                        .arg(c.prvniSpatny);
    return k;
}

} // namespace data
