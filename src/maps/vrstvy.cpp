/*
 * Computes the data behind the map layers and leaves the painting to others. Corona values are
 * taken from the loaded store and turned into map cells or butterfly columns. Magnetosphere day
 * files are decoded into picture points, projected to heliographic coordinates and handed to a
 * callback, which decides what to keep. The map layer, the comparison and the summary all run
 * through that one walk and differ in their days, centre column and filter. The functions keep no
 * state between calls.
 */
#include "vrstvy.h"

#include "mapa.h"

#include "astro/efemeridy.h"
#include "astro/obdobi.h"
#include "astro/prevody.h"
#include "astro/pruchod.h"
#include "data/atomicfile.h"
#include "drawing/magneto.h"

#include <QCoreApplication>
#include <QDir>
#include <QtEndian>

#include <cmath>

namespace maps {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double jednotekNaBod = 1.173709;  // drawing units per picture pixel
constexpr int radekSnimku = 213;             // row of the disk centre
constexpr int sloupecMapy = 250;             // column of the disk centre on the map layer
constexpr int sloupecSrovnani = 213;         // in the comparison and the summary
constexpr int dnuVrstvy = 39;
constexpr int dnuPorovnani = 70;

// A picture point in heliographic coordinates for a day's orientation, nothing off the disk.
std::optional<astro::Helio> helioBodu(const BodSnimku &b, int stred, const astro::Efemeridy &e, const astro::Orientace &o)
{
    // Columns left of the centre count as positive: with centre 250, column 150 gives 100 ×
    // 1.173709 = 117.37 units.
    const double u = (stred - b.c) * jednotekNaBod;        // towards the east
    const double w = (radekSnimku - b.h) * jednotekNaBod;  // towards the north
    const double rho = std::sqrt(u * u + w * w);
    // The small term avoids a division by zero on the centre row, where the angle comes out as
    // about ±90°.
    double alfa = std::atan(u / (w + 1e-7));
    // The arctangent covers only the northern half, so points south of the centre are turned by
    // half a circle.
    if (w < 0)
        alfa += pi;
    alfa += e.P * pi / 180;  // P is in degrees
    return drawing::diskNaHelio(rho * std::cos(alfa), rho * std::sin(alfa), o);
}

// Calls bod(point, ephemeris, helio) for each on-disk point of the day file of den; false
// when the folder "Magneto" is missing.
template <typename Bod>
bool projdiDen(const QString &adresar, QDate den, int stred, Bod &&bod)
{
    const drawing::NacteniMagneta n = drawing::nactiMagneto(adresar, den);
    // Only a missing folder gives false, which lets callers stop early. A day whose file cannot be
    // loaded counts as a day without points.
    if (n.stav == drawing::NacteniMagneta::Stav::ChybiSlozka)
        return false;
    if (n.stav != drawing::NacteniMagneta::Stav::Nacteno)
        return true;
    // The ephemeris and orientation are computed once and serve all points of the day.
    const astro::Efemeridy e = astro::efemeridy(den, 0);
    const astro::Orientace o(e);
    for (const BodSnimku &b : bodySnimku(n.data))
        if (const auto h = helioBodu(b, stred, e, o))
            bod(b, e, *h);
    return true;
}

// Turns a count of days from 1 January 1989 into a date. Rounding down also holds before that day:
// −0.5 gives 31 December 1988, where truncation would give 1 January.
QDate zacatekRotace(double dny)
{
    return QDate(1989, 1, 1).addDays(qint64(std::floor(dny)));
}

} // namespace

// A start day of 100 needs a store of at least 128 days.
bool koronaPoDni(const data::KoronaData &k, qint64 den)
{
    return k.dnu() >= den + 28;
}

// The first day counts as one, so a store with a single day ends on prvniDen itself.
int posledniRokKorony(const data::KoronaData &k)
{
    return k.dnu() > 0 ? data::KoronaData::prvniDen().addDays(k.dnu() - 1).year() : 0;
}

// The empty result means that the corona can be shown. Otherwise the text names the loaded years,
// or says there are none, and adds each loading message on its own line.
QString chybiKoronaOtocky(const data::KoronaData &k, int R)
{
    if (koronaPoDni(k, datyRotace(R).denOd1940))
        return {};
    QString t = k.prazdna() ? QCoreApplication::translate("maps::TForm7", "Nejsou data pro koronu")
                            : QCoreApplication::translate("maps::TForm7", "Koronová data pro otočku %1 nejsou: načtené roky %2 - %3.")
                                  .arg(R)
                                  .arg(data::KoronaData::prvniRok)
                                  .arg(posledniRokKorony(k));
    for (const QString &z : k.zpravy)
        t += u'\n' + z;
    return t;
}

// The two days have different tasks: denZacatku decides whether there is enough data, prvniDen
// fixes the day from which the cells are counted.
std::optional<BunkyKorony> koronaPodMapu(const data::KoronaData &k, QDate prvniDen, qint64 denZacatku)
{
    if (!koronaPoDni(k, denZacatku) || !prvniDen.isValid())
        return std::nullopt;
    const qint64 den = data::KoronaData::cisloDne(prvniDen);
    BunkyKorony b {};
    // Each cell joins value j with value 36 + j of the same day and darkens with their sum: 40 and
    // 60 give 155, and a sum above 255 stops at 0.
    for (int i = 1; i <= 36; ++i)
        for (int j = 1; j <= 36; ++j)
            b[size_t(i - 1)][size_t(j - 1)] =
                quint8(std::max(0, 255 - hodnotaKorony(k, den + i, j) - hodnotaKorony(k, den + i, 36 + j)));
    return b;
}

// The length in bytes becomes days and then rotations. The added one keeps at least one position
// even for an empty store: 2728 days give 101 positions but 100 butterfly columns.
int pocetRotaciKorony(const data::KoronaData &k)
{
    return data::zaokrouhli(double(k.delka()) / delkaRotaceKorony / data::KoronaData::bajtuDne) + 1;
}

int sloupcuMotylaKorony(const data::KoronaData &k)
{
    return data::zaokrouhli(double(k.delka()) / (data::KoronaData::bajtuDne * delkaRotaceKorony));
}

std::array<int, 72> sloupecMotylaKorony(const data::KoronaData &k, int q)
{
    // A rotation is not a whole number of days, so lengths come from truncated running totals and
    // the fraction does not build up. Column 1 has 27 days, column 4 has 109 − 81 = 28.
    const qint64 n = q == 0 ? 27 : qint64(q * delkaRotaceKorony) - qint64((q - 1) * delkaRotaceKorony);
    const qint64 s = q == 0 ? 0 : 27 + qint64((q - 1) * delkaRotaceKorony);  // the earlier columns' days
    std::array<int, 72> a {};
    for (int i = 1; i <= 72; ++i) {
        int suma = 0;
        for (qint64 d = 1; d <= n; ++d)
            suma += hodnotaKorony(k, s + n + d, i);
        a[size_t(i - 1)] = suma / 27;
    }
    return a;
}

// Gives the day's sunspot groups as circles for drawing over the disk. A day without an ordinary
// record gives an empty list.
std::vector<KruhSkupiny> skupinyDne(const data::RecordStore &store, QDate den)
{
    std::vector<KruhSkupiny> v;
    const auto dny = astro::rozpetiDat(astro::zaznamyStore(store));
    if (!dny || !(den > dny->prvni))  // the earliest day itself has none
        return v;
    for (int k = 1; k <= store.pocetZaznamu(); ++k) {
        const data::TZaznam &z = store.zaznam(k);
        if (data::jeZvlastni(z) || store.datumZaznamu(k) != den)
            continue;
        for (int g = 1; g <= z.pocskupin; ++g) {
            const data::TSkupina &s = z.skupiny(g);
            // The radius grows with the square root of the area and is at least 1, so tiny groups
            // stay visible: an area of 400 gives 3.
            const int r = std::max(1, int(std::sqrt(data::celkovaPlocha(s) * 0.09) * 0.5));
            const double uhel = s.uhel * 0.00174532;  // tenths of a degree, as the drawing converts them
            // The angle runs from the top and y grows downwards. Taking off the radius moves from
            // the centre to the corner: angle 0, distance 500 and radius 3 give (−3, −53).
            v.push_back({int(std::sin(uhel) * s.vzd * 0.1) - r, -int(std::cos(uhel) * s.vzd * 0.1) - r, r});
        }
        // Later records of the same day are ignored.
        break;
    }
    return v;
}

// A yearly sine that passes zero around 7 July and swings about 26.3° to each side.
double osaSlunce(QDate den)
{
    const double dny = QDate(1982, 7, 7).daysTo(den) - 0.129;
    return 0.4593706 * std::sin(2 * pi * dny / 365.25);
}

std::vector<BodSnimku> bodySnimku(const QByteArray &data)
{
    // An odd last byte is left out.
    const qsizetype n = data.size() / 2;
    const auto slovo = [&](qsizetype i) { return qFromLittleEndian<quint16>(data.constData() + 2 * i); };
    std::vector<BodSnimku> body;
    int radek = 1;
    for (qsizetype i = 1; i < n;) {
        if (slovo(i) == 0)
            break;
        if (slovo(i) == 64) {
            ++radek;
            ++i;
            continue;
        }
        // The index is not moved after a point, so the next pass looks at the same word again and
        // then steps on. A 64 read here is thus not stored but ends the row in the next pass. From
        // index 1, the words 9, 12805, 64, 7, 12805, 0 give one point in row 1 and one in row 2.
        if (++i >= n)
            break;
        const quint16 w = slovo(i);
        if (w == 0)
            break;
        // The upper bits hold the column and the lowest six the level: 12805 = 100 × 128 + 5 is
        // column 100, level 5.
        if (w != 64)
            body.push_back({w >> 7, radek, w & 63, w});
    }
    return body;
}

VrstvaMagnetosfery vrstvaMagnetosfery(const QString &adresar, int R)
{
    VrstvaMagnetosfery vrstva;
    // The days run from 6 before the rotation's first date to 32 after it. A place seen on several
    // days gives several points, in the order of the days.
    const QDate od = datyRotace(R).prvni.addDays(-6);
    for (int d = 0; d < dnuVrstvy; ++d) {
        vrstva.slozka = projdiDen(adresar, od.addDays(d), sloupecMapy,
                                  [&](const BodSnimku &b, const astro::Efemeridy &e, const astro::Helio &h) {
                                      if (astro::rotacePruchodu(e, h) == R && e.L0 - 40 < h.Lhel && h.Lhel < e.L0 + 40)
                                          vrstva.body.push_back({float(h.Lhel), float(h.bhel), quint8(b.v)});
                                  });
        if (!vrstva.slozka)
            return vrstva;
    }
    return vrstva;
}

// Levels below 8 fade from blue towards white, the others run from pale to strong red. The red
// shades repeat after eight levels: 8 and 16 both give (255, 239, 239), 15 gives (255, 15, 15).
std::array<int, 3> barvaMagnetosfery(int v)
{
    if (v < 8)
        return {32 * v, 32 * v, 255};
    const int k = (32 * v + 16) % 256;
    return {255, 255 - k, 255 - k};
}

QString cestaSouhrnu(const QString &adresar)
{
    return adresar + QStringLiteral("/magn.dat");
}

Souhrn sestavSouhrn(const QString &adresar, QDate posledniDen, int posledniRotace,
                    const std::function<bool(int, int)> &pokracuj)
{
    Souhrn s;
    // One block more than is written at the end: a last rotation of 1720 gives three blocks here
    // and two in the result.
    const qint64 bloku = std::max(0, posledniRotace - (prvniRotaceSouhrnu - 1));
    QByteArray buffer(bloku * velikostBlokuSouhrnu, '\0');
    const QDate od(1982, 1, 1);
    const QDate po = std::min(posledniDen, QDate(2049, 12, 31));
    // A last day before 1982 gives no days instead of a negative count.
    const int dnu = int(std::max<qint64>(0, od.daysTo(po) + 1));
    for (int d = 0; d < dnu; ++d) {
        projdiDen(adresar, od.addDays(d), sloupecSrovnani,
                  [&](const BodSnimku &b, const astro::Efemeridy &e, const astro::Helio &h) {
                      if (!(h.bhel > -60 && h.bhel < 60 && std::abs(h.Lhel - e.L0) < 40))
                          return;
                      // Longitudes continue across rotations: 40° in rotation 1718 becomes 400 and
                      // in 1717 it becomes 40, while 1716 gives −320 and is dropped.
                      const int delka = data::zaokrouhli(h.Lhel + (astro::rotacePruchodu(e, h) - (prvniRotaceSouhrnu - 1)) * 360.0);
                      if (delka < 0)
                          return;
                      const qint64 i = qint64(std::trunc(h.bhel + 60)) * 101 + delka / 4;
                      // Positions past the buffer are dropped, and a later point on the same byte
                      // replaces the earlier one. The low four bits of the word go to the upper
                      // half of the byte: a low byte of 5 is stored as 80.
                      if (i >= 0 && i < buffer.size())
                          buffer[i] = char((16 * (b.slovo & 0xFF)) & 0xFF);
                  });
        if (pokracuj && !pokracuj(d + 1, dnu)) {
            s.preruseno = true;
            return s;
        }
    }
    buffer.truncate(std::max(0, posledniRotace - prvniRotaceSouhrnu) * qint64(velikostBlokuSouhrnu));
    s.bajty = std::move(buffer);
    return s;
}

// Exactly one part of the result is filled: the checked entry, or the message for the first rule
// broken. The numbers are tested first because a failed conversion leaves 0, which the later rules
// could not tell from a typed zero.
OvereniPorovnani overPorovnani(const QString &od, const QString &po, const QString &cykly, const QString &otocka,
                               bool vetsi, int prvniRotace, int posledniRotace)
{
    OvereniPorovnani o;
    ZadaniPorovnani z;
    bool ok[4];
    z.od = od.trimmed().toInt(&ok[0]);
    z.po = po.trimmed().toInt(&ok[1]);
    z.cykly = cykly.trimmed().toInt(&ok[2]);
    z.otocka = otocka.trimmed().toInt(&ok[3]);
    z.meritko = vetsi ? 2 : 1;
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        o.zprava = QCoreApplication::translate("maps::TForm7", "Do polí Od °, Do °, Cykly a Otočka patří celá čísla.");
    else if (z.cykly < 1 || z.cykly > nejvicCyklu)
        o.zprava = QCoreApplication::translate("maps::TForm7", "Cykly: zadejte 1 až %1.").arg(nejvicCyklu);
    else if (z.od > 90 || z.po < -90 || z.po >= z.od)
        o.zprava = QCoreApplication::translate("maps::TForm7", "Šířky: Od ° musí být větší než Do °, obě od -90 do 90.");
    else if (z.otocka < prvniRotace || z.otocka > posledniRotace)
        o.zprava = QCoreApplication::translate("maps::TForm7", "Otočka: zadejte rotaci od %1 do %2.").arg(prvniRotace).arg(posledniRotace);
    else
        o.zadani = z;
    return o;
}

std::optional<std::vector<BodPorovnani>> porovnaniMagnetosfery(const QString &adresar, const ZadaniPorovnani &z,
                                                               const std::function<bool(int, int)> &pokracuj)
{
    std::vector<BodPorovnani> body;
    const double zaklad = dnyRotace(z.otocka);
    for (int c = 1; c <= z.cykly; ++c) {
        // Counting starts at 1, so the typed rotation itself is not a cycle: 1958 with three
        // cycles compares 1959 to 1961.
        const QDate od = zacatekRotace(zaklad + 27.2753 * c);
        const int R = z.otocka + c;
        for (int d = 0; d < dnuPorovnani; ++d) {
            const bool slozka = projdiDen(adresar, od.addDays(d), sloupecSrovnani,
                                          [&](const BodSnimku &b, const astro::Efemeridy &e, const astro::Helio &h) {
                                              const int rot = astro::rotacePruchodu(e, h);
                                              // The 70 days reach past one rotation, so points of
                                              // later rotations are kept too and carry their
                                              // distance from the cycle's own.
                                              if (rot >= R && z.po < h.bhel && h.bhel < z.od &&
                                                  std::abs(h.Lhel - e.L0) < 40)
                                                  body.push_back({c, rot - R, float(h.Lhel), float(h.bhel), quint8(b.v)});
                                          });
            // A missing folder returns what has been gathered, while a cancel returns nothing at
            // all, so the caller can tell them apart.
            if (!slozka)
                return body;
            if (pokracuj && !pokracuj((c - 1) * dnuPorovnani + d + 1, z.cykly * dnuPorovnani))
                return std::nullopt;
        }
    }
    return body;
}

} // namespace maps
