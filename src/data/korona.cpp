#include "korona.h"

#include "atomicfile.h"
#include "jadra.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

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
    std::array<int, nejvicPoli> pole;  // only the first poli are set and read
    int poli = 0;
    bool chyba = false;
};

// The value of the n < 8 digits at the start of the eight bytes in slovo (first digit in
// the lowest byte), by the usual multiply-and-add over all digits at once.
quint32 hodnotaCislic(quint64 slovo, int n)
{
    quint64 v = (slovo & 0x0F0F0F0F0F0F0F0Full) << (8 * (8 - n));  // leading zeros in place of the rest
    v = (v * 2561) >> 8;
    v = ((v & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
    return quint32(((v & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32);
}

// How many digits start the eight bytes in slovo (8 when all are digits).
int pocetCislic(quint64 slovo)
{
    const quint64 t = slovo ^ 0x3030303030303030ull;  // digits become 0..9, nothing else does
    const quint64 necislice = (t | (t + 0x7676767676767676ull)) & 0x8080808080808080ull;
    return necislice ? std::countr_zero(necislice) / 8 : 8;
}

// The value of the digits at z (z is left after them); only the first nine count, as a
// field's value is capped there anyway.
unsigned ctiCislice(const uchar *&z, const uchar *konec)
{
    if (konec - z >= 8) {
        quint64 slovo;
        std::memcpy(&slovo, z, sizeof slovo);
        if (const int n = pocetCislic(slovo); n < 8) {
            z += n;
            return n ? hodnotaCislic(slovo, n) : 0;
        }
    }
    unsigned v = 0;
    for (; z < konec && unsigned(*z - '0') < 10; ++z)
        if (v < 100000000u)
            v = v * 10 + unsigned(*z - '0');
    return v;
}

bool konecRadku(uchar c) { return c == '\r' || c == '\n'; }

// The fields of one line from z up to its end, CR, LF or CR LF (z is left after it): signed
// integers separated by characters below "!". Fields past the 81st are ignored; anything
// else than a number makes the line unreadable.
Radek rozdelRadek(const uchar *&z, const uchar *konec)
{
    Radek r;
    while (z < konec && !konecRadku(*z)) {
        if (*z < '!') {
            ++z;
            continue;
        }
        bool zaporne = false;
        if (*z == '-' || *z == '+')
            zaporne = *z++ == '-';
        const uchar *zacatek = z;
        const unsigned v = ctiCislice(z, konec);
        if (z == zacatek || (z < konec && *z >= '!')) {
            r.chyba = true;
            while (z < konec && !konecRadku(*z))
                ++z;
            break;
        }
        if (r.poli < nejvicPoli)
            r.pole[size_t(r.poli++)] = zaporne ? -int(v) : int(v);
    }
    if (z < konec && *z++ == '\r' && z < konec && *z == '\n')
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

using BlokDne = std::array<char, KoronaData::bajtuDne>;

// What one file gives: the block of each readable line's day, in the file's order.
struct PrectenySoubor {
    std::vector<std::pair<qint64, BlokDne>> dny;
    int spatnych = 0;
    QString prvniSpatny;
    QString chyba;  // the file could not be read
};

// The readable lines of one file, each as the block of its date within the first dnu days.
void ctiSoubor(const QByteArray &text, const QString &nazev, qint64 dnu, PrectenySoubor &c)
{
    const uchar *z = reinterpret_cast<const uchar *>(text.constData());
    const uchar *const konec = z + text.size();
    c.dny.reserve(nejvicRadku);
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
                c.prvniSpatny = QCoreApplication::translate("data", "%1, řádek %2").arg(nazev).arg(radek);
            continue;
        }
        const qint64 d = KoronaData::cisloDne(den);
        if (d < 0 || d >= dnu)
            continue;  // outside the years of the file set
        BlokDne b;
        for (int i = 0; i < 6; ++i)
            b[size_t(i)] = char(h(i) & 0xFF);
        const int prvni = std::min(r.poli, 80) - KoronaData::hodnotDne;  // ending with the last among places 75..79
        for (int i = 0; i < KoronaData::hodnotDne; ++i)
            b[size_t(6 + i)] = char(h(prvni + i) & 0xFF);
        c.dny.emplace_back(d, b);
    }
}

// Reads and parses the files on the process's cores; each result stays in its file's place.
std::vector<PrectenySoubor> prectiSoubory(const QDir &slozka, const QString &nazevSlozky, const QStringList &nazvy,
                                          qint64 dnu)
{
    std::vector<PrectenySoubor> vysledky(size_t(nazvy.size()));
    rozdelNaJadra(int(nazvy.size()), 1, [&](int od, int po) {
        for (int i = od; i < po; ++i) {
            const Obsah o = nactiSoubor(slozka.filePath(nazvy[i]), nejvetsiSoubor);
            if (!o.status)
                vysledky[size_t(i)].chyba = o.status.zprava;
            else
                ctiSoubor(o.bajty, nazevSlozky + u'/' + nazvy[i], dnu, vysledky[size_t(i)]);
        }
    });
    return vysledky;
}

// The yearly files from 1940 on, up to the first year without a regular file. When that year
// stops the data before later years (its file missing, a pipe, a folder or a link to
// nothing), a message names it.
QStringList rokyKorony(const QDir &slozka, const QString &nazevSlozky, QStringList &zpravy)
{
    QHash<QString, QString> polozky;  // every entry, whatever it is
    for (const QString &e : slozka.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        polozky.insert(e.toLower(), e);
    const auto nazev = [](int rok) { return QStringLiteral("hr%1.csv").arg(rok); };
    QStringList nazvy;
    int rok = KoronaData::prvniRok;
    for (; rok < KoronaData::prvniRok + KoronaData::nejvicRoku; ++rok) {
        const QString n = polozky.value(nazev(rok));
        if (n.isEmpty() || !QFileInfo(slozka.filePath(n)).isFile())
            break;
        nazvy << n;
    }
    if (rok >= KoronaData::prvniRok + KoronaData::nejvicRoku)
        return nazvy;
    const QString konec = nazvy.isEmpty() ? QCoreApplication::translate("data", "Koronová data se nenačtou")
                                          : QCoreApplication::translate("data", "Koronová data končí rokem %1").arg(rok - 1);
    if (const QString n = polozky.value(nazev(rok)); !n.isEmpty()) {
        const QFileInfo info(slozka.filePath(n));
        zpravy << QCoreApplication::translate("data", "%1: %2/%3 %4, další roky se nečtou.")
                      .arg(konec, nazevSlozky, n,
                           info.isSymLink() && !info.exists() ? QCoreApplication::translate("data", "je odkaz na neexistující soubor")
                                                              : QCoreApplication::translate("data", "není obyčejný soubor (je to složka, roura nebo zařízení)"));
        return nazvy;
    }
    for (int dalsi = rok + 1; dalsi < KoronaData::prvniRok + KoronaData::nejvicRoku; ++dalsi)
        if (polozky.contains(nazev(dalsi))) {
            zpravy << QCoreApplication::translate("data", "%1: soubor %2/HR%3.csv chybí, další roky (%4 a dál) se nečtou.")
                          .arg(konec, nazevSlozky)
                          .arg(rok)
                          .arg(dalsi);
            break;
        }
    return nazvy;
}

} // namespace

KoronaData nactiKoronu(const QString &adresar)
{
    const QString nazevSlozky = najdiBezOhleduNaVelikost(QDir(adresar), QStringLiteral("KoronaX"), QDir::Dirs);
    if (nazevSlozky.isEmpty())
        return {};
    const QDir slozka(QDir(adresar).filePath(nazevSlozky));
    QStringList chyby;
    const QStringList nazvy = rokyKorony(slozka, nazevSlozky, chyby);
    const qint64 dnu = KoronaData::cisloDne(QDate(KoronaData::prvniRok + int(nazvy.size()), 1, 1));
    QByteArray bloky(dnu * KoronaData::bajtuDne, '\0');
    qint64 posledniDen = -1;
    int spatnych = 0;
    QString prvniSpatny;
    // In the files' order, so a day given twice keeps its later line.
    for (const PrectenySoubor &p : prectiSoubory(slozka, nazevSlozky, nazvy, dnu)) {
        if (!p.chyba.isEmpty())
            chyby << p.chyba;
        if (spatnych == 0)
            prvniSpatny = p.prvniSpatny;
        spatnych += p.spatnych;
        for (const auto &[d, blok] : p.dny) {
            std::memcpy(bloky.data() + d * KoronaData::bajtuDne, blok.data(), blok.size());
            posledniDen = std::max(posledniDen, d);
        }
    }
    bloky.truncate((posledniDen + 1) * KoronaData::bajtuDne);

    KoronaData k(std::move(bloky));
    k.souboru = int(nazvy.size());
    k.popis = (nazvy.isEmpty() ? QString() : slozka.filePath(nazvy.first())) + QStringLiteral("     kolik souboru =") +
              QString::number(nazvy.size());
    k.zpravy = chyby;
    if (spatnych > 0)
        k.zpravy << QCoreApplication::translate("data", "V koronových datech nelze přečíst %1 %2 (první: %3); vynechávají se.")
                        .arg(spatnych)
                        .arg(spatnych == 1  ? QCoreApplication::translate("data", "řádek")
                             : spatnych < 5 ? QCoreApplication::translate("data", "řádky")
                                            : QCoreApplication::translate("data", "řádků"))
                        .arg(prvniSpatny);
    return k;
}

} // namespace data
