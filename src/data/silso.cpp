/*
 * Turns the bytes of a daily sunspot number file into a list of days, or into one message that
 * refuses it whole. ctiSilso walks the lines; the first one that is not blank fixes the kind and
 * the separator through rozvrhRadku, and ctiRadek then checks that line and the later ones against
 * this layout. Both split a line with rozdel, whose fields are views into the caller's bytes and
 * are not kept past the line. Besides the layout, the lines share the map of days already met.
 */
#include "silso.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace data {

namespace {

struct Rozvrh {
    DruhSilso druh;
    bool csv;
};

// Columns of a line: the kind's full count (with the marker) and the first value column.
constexpr int sloupcuCelkove = 8;
// Four date columns, then a value, a deviation and a count for each number, then the marker: 4 + 3
// · 1 + 1 = 8 for the total, 4 + 3 · 3 + 1 = 14 here.
constexpr int sloupcuPolokoulove = 14;

// A message of the reader in the language asked for.
QString hlaska(Jazyk j, const char *cesky, const char *anglicky)
{
    return QString::fromUtf8(j == Jazyk::Cesky ? cesky : anglicky);
}

int sloupcu(DruhSilso d) { return d == DruhSilso::Celkovy ? sloupcuCelkove : sloupcuPolokoulove; }

// The number must fill the whole field: "-1" gives −1, while "12x", "+5", an empty field and a
// value too large for int give nothing.
std::optional<int> celeCislo(QByteArrayView t)
{
    int v = 0;
    const auto [konec, chyba] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (chyba != std::errc() || konec != t.data() + t.size() || t.isEmpty())
        return std::nullopt;
    return v;
}

// std::from_chars reads a decimal point whatever the locale. As above, the field must be used up
// to its end.
bool desetinneCislo(QByteArrayView t, double &v)
{
    const auto [konec, chyba] = std::from_chars(t.data(), t.data() + t.size(), v);
    return !t.isEmpty() && chyba == std::errc() && konec == t.data() + t.size();
}

bool jeMezera(char c) { return c == ' ' || c == '\t'; }

// The fields of a line, trimmed: split at semicolons in CSV, at runs of blanks in text.
int rozdel(QByteArrayView radek, bool csv, std::array<QByteArrayView, 16> &pole)
{
    int n = 0;
    qsizetype i = 0;
    const qsizetype delka = radek.size();
    auto orez = [&](qsizetype od, qsizetype po) {
        while (od < po && jeMezera(radek[od]))
            ++od;
        while (po > od && jeMezera(radek[po - 1]))
            --po;
        return radek.sliced(od, po - od);
    };
    if (csv) {
        // The bound includes delka so that a semicolon at the end still yields a last, empty
        // field: "a;b;" has three fields.
        while (i <= delka) {
            qsizetype j = i;
            while (j < delka && radek[j] != ';')
                ++j;
            // Fields beyond the array are counted but not stored, so an overlong line is refused
            // by its count and never written out of bounds.
            if (n < int(pole.size()))
                pole[size_t(n)] = orez(i, j);
            ++n;
            i = j + 1;
        }
        return n;
    }
    // Runs of blanks produce no empty field, so a blank marker makes the line one field shorter;
    // the callers allow for that.
    while (i < delka) {
        while (i < delka && jeMezera(radek[i]))
            ++i;
        if (i >= delka)
            break;
        qsizetype j = i;
        while (j < delka && !jeMezera(radek[j]))
            ++j;
        if (n < int(pole.size()))
            pole[size_t(n)] = radek.sliced(i, j - i);
        ++n;
        i = j;
    }
    return n;
}

// The kind of a first line from its field count; nothing when it is neither series.
std::optional<Rozvrh> rozvrhRadku(QByteArrayView radek)
{
    std::array<QByteArrayView, 16> pole;
    const bool csv = radek.contains(';');
    const int n = rozdel(radek, csv, pole);
    // Text lines of 7 or 8 fields are the total series, of 13 or 14 the hemispheric one. CSV must
    // have exactly 8 or 14, because an empty marker keeps its field there.
    for (const DruhSilso d : {DruhSilso::Celkovy, DruhSilso::Polokoulovy})
        if (n == sloupcu(d) || (!csv && n == sloupcu(d) - 1))
            return Rozvrh {d, csv};
    return std::nullopt;
}

QString chybaRadku(const QString &nazev, int cislo, const QString &text, Jazyk j)
{
    return hlaska(j, "Soubor %1, řádek %2: %3. Nic nebylo zapsáno.", "%1, line %2: %3; nothing written").arg(nazev).arg(cislo).arg(text);
}

// What is wrong with a line; jinyTvar when its date columns are no date at all (on a first
// line: another kind of file).
struct ChybaRadku {
    QString text;
    bool jinyTvar = false;
};

// One line into den; an empty text when it fits.
ChybaRadku ctiRadek(QByteArrayView radek, Rozvrh r, DenSilso &den, Jazyk j)
{
    std::array<QByteArrayView, 16> pole;
    const int n = rozdel(radek, r.csv, pole);
    const int plny = sloupcu(r.druh);
    if (n != plny && (r.csv || n != plny - 1))
        return {hlaska(j, "%1 sloupců místo %2", "%1 columns instead of %2").arg(n).arg(plny)};
    const auto rok = celeCislo(pole[0]), mesic = celeCislo(pole[1]), denMesice = celeCislo(pole[2]);
    if (!rok || !mesic || !denMesice)
        return {hlaska(j, "datum není číslo", "the date is not a number"), true};
    if (*rok < 1000 || *rok > 9999 || !QDate::isValid(*rok, *mesic, *denMesice))
        return {hlaska(j, "datum %1.%2.%3 neexistuje", "the date %1.%2.%3 does not exist").arg(*denMesice).arg(*mesic).arg(*rok)};
    den.den = QDate(*rok, *mesic, *denMesice);
    double desetinne = 0;
    // The decimal date must fall in the year of the first column: 1818.001 fits 1818 but not 1819.
    // Columns in another order tend to fail here, hence jinyTvar.
    if (!desetinneCislo(pole[3], desetinne) || std::floor(desetinne) != double(*rok))
        return {hlaska(j, "desetinné datum „%1“ nepatří k roku %2", "the decimal date \"%1\" is not in the year %2").arg(QString::fromLatin1(pole[3])).arg(*rok), true};
    const int hodnot = r.druh == DruhSilso::Celkovy ? 1 : 3;
    for (int i = 0; i < hodnot; ++i) {
        const auto v = celeCislo(pole[size_t(4 + i)]);
        // −1 passes as the mark of a missing value. For the total series only the first element is
        // set; north and south keep their −1.
        if (!v || *v < -1 || *v > nejvetsiHodnotaSilso)
            return {hlaska(j, "hodnota „%1“ mimo rozsah −1 … %2", "the value \"%1\" is outside -1 ... %2")
                        .arg(QString::fromLatin1(pole[size_t(4 + i)]))
                        .arg(nejvetsiHodnotaSilso)};
        den.hodnoty[size_t(i)] = *v;
    }
    // Standard deviations and observation counts are not kept, but must be numbers.
    for (int i = 4 + hodnot; i < 4 + 3 * hodnot; ++i) {
        double x = 0;
        if (!desetinneCislo(pole[size_t(i)], x))
            return {hlaska(j, "sloupec %1 není číslo", "column %1 is not a number").arg(i + 1)};
    }
    // A text line without the marker column gets an empty marker, which counts as definitive, like
    // "1".
    const QByteArrayView znacka = n == plny ? pole[size_t(plny - 1)] : QByteArrayView();
    if (znacka == "0" || znacka == "*")
        den.predbezny = true;
    else if (!znacka.isEmpty() && znacka != "1")
        return {hlaska(j, "neznámá značka „%1“ (1, 0, * nebo nic)", "unknown marker \"%1\" (1, 0, * or none)").arg(QString::fromLatin1(znacka))};
    return {};
}

} // namespace

CteniSilso ctiSilso(QByteArrayView obsah, const QString &nazev, Jazyk j)
{
    CteniSilso c;
    std::optional<Rozvrh> rozvrh;
    // Maps the Julian day to the line that gave it, so that the message on a repeated day can name
    // the first one.
    std::unordered_map<qint64, int> radekDne;
    int cislo = 0;
    for (qsizetype od = 0; od < obsah.size();) {
        qsizetype konec = obsah.indexOf('\n', od);
        if (konec < 0)
            konec = obsah.size();
        QByteArrayView radek = obsah.sliced(od, konec - od);
        od = konec + 1;
        // Blank lines are counted too, so the number in a message is the line's place in the file.
        ++cislo;
        // With CRLF ends the last CSV field would otherwise be "1\r" and be refused as an unknown
        // marker.
        if (radek.endsWith('\r'))
            radek.chop(1);
        if (radek.trimmed().isEmpty())
            continue;
        if (!rozvrh) {
            rozvrh = rozvrhRadku(radek);
            if (!rozvrh)
                return {Status::chyba(chybaRadku(nazev, cislo, hlaska(j, "není to denní řada SILSO (celková ani polokoulová)", "not a SILSO daily series (total or hemispheric)"), j)), {}};
            c.rada.druh = rozvrh->druh;
        }
        DenSilso den;
        if (const ChybaRadku chyba = ctiRadek(radek, *rozvrh, den, j); !chyba.text.isEmpty()) {
            // Only while no day has been read does a bad date mean another kind of file; later the
            // same fault is reported as an error of that line.
            const bool jinaRada = c.rada.dny.empty() && chyba.jinyTvar;
            const QString text = jinaRada ? hlaska(j, "není to denní řada SILSO (%1)", "not a SILSO daily series (%1)").arg(chyba.text) : chyba.text;
            return {Status::chyba(chybaRadku(nazev, cislo, text, j)), {}};
        }
        // try_emplace leaves an existing entry as it is, so jinde->second is still the earlier
        // line.
        const auto [jinde, novy] = radekDne.try_emplace(den.den.toJulianDay(), cislo);
        if (!novy)
            return {Status::chyba(chybaRadku(nazev, cislo, hlaska(j, "den už je na řádku %1", "the day is on line %1 already").arg(jinde->second), j)), {}};
        c.rada.dny.push_back(den);
    }
    // Reached without a layout only when the content is empty or all its lines are blank.
    if (!rozvrh)
        c.status = Status::chyba(hlaska(j, "Soubor %1 neobsahuje žádný den. Nic nebylo zapsáno.", "%1 holds no day; nothing written").arg(nazev));
    return c;
}

} // namespace data
