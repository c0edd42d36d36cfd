/*
 * Converts sunspot groups between the record's integer units, an in-memory table of 40 entries and
 * the texts of a one-row editing grid. nactiSkupiny copies the record's slots into the table,
 * bunkySkupiny turns an entry into texts, ctiBunky turns edited texts back into an entry, and
 * zapisDoZaznamu packs the table into the record again. ctiBunky calls bunkySkupiny itself to see
 * which cells changed, so both must be given the same R and agree on the column order.
 */
#include "tabulkaskupin.h"

#include "data/zarovnani.h"
#include "entry/formular.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>
#include <optional>

namespace measure {

using data::TSkupina;
using data::jednoMisto;

namespace {

// Only marked for translation here and looked up by this exact text later, so changing a single
// space detaches the existing translations.
constexpr const char *zpravaTyp = QT_TRANSLATE_NOOP("measure::TForm11", "Špatně zadaný typ skupiny");
constexpr const char *zpravaPovinne = QT_TRANSLATE_NOOP("measure::TForm11", "Nabyl zadán typ nebo číslo skupiny  - povinné");

// Areas: mm² of a drawing of radius R to stored units, as the entry form stores them.
double plochaNaJednotky(double mm2, double R) { return mm2 * 20.4 * 125 / R; }
double jednotkyNaPlochu(int jednotky, double R) { return jednotky * R / (20.4 * 125); }

std::optional<double> realne(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Blank text counts as 0; a decimal such as "3.5" is refused, not truncated.
std::optional<int> cele(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

ChybaBunky mimoRozsah(int sloupec, const QString &text, double od, double po)
{
    return {sloupec, QCoreApplication::translate("measure::TForm11", "Sloupec „%1“: „%2“ není číslo od %3 do %4.")
                         .arg(entry::zahlaviSkupin({}, false).at(sloupec - 1), text.trimmed(), QString::number(od),
                              QString::number(po))};
}

} // namespace

// pocskupin must not exceed 40, since it indexes the fixed array without a check.
TabulkaSkupin nactiSkupiny(const data::TZaznam &z)
{
    TabulkaSkupin t {};
    for (int k = 1; k <= z.pocskupin; ++k)
        t[size_t(k - 1)] = z.skupiny(k);
    return t;
}

QStringList bunkySkupiny(const TSkupina &s, double R)
{
    if (prazdna(s))
        return QStringList(sloupcuMrizky, QString());
    const data::Vrchol p1 = data::dekodujVrchol(s.pomocna1);
    const data::Vrchol p2 = data::dekodujVrchol(s.pomocna2);
    return {s.typ.text(),
            QString::number(s.pocet),
            QString::number(s.spen),
            jednoMisto(s.uhel / 10.0),
            jednoMisto(s.vzd / 10.0),
            jednoMisto(jednotkyNaPlochu(s.plocha, R)),
            QString::number(s.malych),
            QString::number(s.cislo),
            QString::number(s.cislorot),
            jednoMisto(p1.stupne),
            jednoMisto(p1.mm),
            jednoMisto(jednotkyNaPlochu(s.plocha1, R)),
            jednoMisto(p2.stupne),
            jednoMisto(p2.mm),
            jednoMisto(jednotkyNaPlochu(s.plocha2, R))};
}

QString textUhlu(double uhel) { return jednoMisto(uhel); }
QString textVzdalenosti(double mm) { return jednoMisto(mm); }

std::variant<TSkupina, ChybaBunky> ctiBunky(const QStringList &bunky, const TSkupina &puvodni, double R)
{
    const QStringList stare = bunkySkupiny(puvodni, R);
    const auto bunka = [&](int sloupec) { return sloupec - 1 < bunky.size() ? bunky.at(sloupec - 1) : QString(); };
    // The shown text is rounded, so parsing an untouched cell could shift its stored value. An
    // empty puvodni has blank texts throughout and never counts as unchanged, so blank cells of a
    // new entry are read as 0.
    const auto nezmenena = [&](int sloupec) { return !prazdna(puvodni) && bunka(sloupec).trimmed() == stare.at(sloupec - 1); };

    const QString typText = bunka(1).trimmed();
    if (typText.isEmpty() || bunka(9).trimmed().isEmpty())
        return ChybaBunky {typText.isEmpty() ? 1 : 9, QCoreApplication::translate("measure::TForm11", zpravaPovinne)};
    const std::optional<QString> typ = entry::opravTyp(typText);
    if (!typ)
        return ChybaBunky {1, QCoreApplication::translate("measure::TForm11", zpravaTyp)};

    // Starting from the old entry carries over whatever the grid has no column for and the cells
    // found unchanged.
    TSkupina s = puvodni;
    s.typ.setText(*typ);
    // The first failing column is the one reported: once this is set, the later column readers
    // return at once.
    std::optional<ChybaBunky> chyba;

    // An integer column within od..po.
    const auto celeV = [&](int sloupec, int od, int po, const std::function<void(int)> &uloz) {
        if (chyba || nezmenena(sloupec))
            return;
        const auto v = cele(bunka(sloupec));
        if (!v || *v < od || *v > po)
            chyba = mimoRozsah(sloupec, bunka(sloupec), od, po);
        else
            uloz(*v);
    };
    // A real column within od..po, stored as prevod(value) when that fits a word.
    const auto realneV = [&](int sloupec, double od, double po, const std::function<double(double)> &prevod,
                             const std::function<void(int)> &uloz) {
        if (chyba || nezmenena(sloupec))
            return;
        const auto v = realne(bunka(sloupec));
        // The -1 stands for unreadable text and fails the check below. That check also covers the
        // converted value, because rounding inside prevod can push an area just under the limit
        // past 65535.
        const double j = v ? prevod(*v) : -1;
        if (!v || *v < od || *v > po || !(j >= 0 && j <= 65535))
            chyba = mimoRozsah(sloupec, bunka(sloupec), od, po);
        else
            uloz(int(j));
    };
    const auto zaokrouhleno = [](double f) { return [f](double v) { return double(data::zaokrouhli(v * f)); }; };
    const auto plocha = [R](double v) { return double(data::zaokrouhli(plochaNaJednotky(v, R))); };
    // The auxiliary spots' areas are whole mm², as the entry form shows them.
    const auto celaPlocha = [R](double v) { return double(data::zaokrouhli(plochaNaJednotky(data::zaokrouhli(v), R))); };
    // The area whose units just fill a word: with R = 125 one mm² is 20.4 units, so the limit is
    // about 3212.5 mm².
    const double nejvicePlochy = 65535 / plochaNaJednotky(1, R);

    celeV(2, 0, 255, [&](int v) { s.pocet = quint8(v); });
    celeV(3, 0, 255, [&](int v) { s.spen = quint8(v); });
    realneV(4, 0, 360, zaokrouhleno(10), [&](int v) { s.uhel = quint16(v); });
    realneV(5, 0, 125, zaokrouhleno(10), [&](int v) { s.vzd = quint16(v); });
    realneV(6, 0, nejvicePlochy, plocha, [&](int v) { s.plocha = quint16(v); });
    celeV(7, 0, 65535, [&](int v) { s.malych = quint16(v); });
    celeV(8, 0, 65535, [&](int v) { s.cislo = quint16(v); });
    celeV(9, 0, 70, [&](int v) { s.cislorot = quint16(v); });

    // An auxiliary spot: whole degrees and millimetres packed into one word (the mm part).
    const auto pomocna = [&](int sloupecUhlu, quint16_le &slovo) {
        // Both halves are decoded first, so changing only the angle keeps the stored millimetres.
        // Fractions are cut, not rounded: 359.9 is stored as 359.
        data::Vrchol p = data::dekodujVrchol(slovo);
        const auto trunc = [](double v) { return double(std::trunc(v)); };
        realneV(sloupecUhlu, 0, 360, trunc, [&](int v) { p.stupne = v; });
        realneV(sloupecUhlu + 1, 0, 125, trunc, [&](int v) { p.mm = v; });
        slovo = data::zakodujVrchol(p.stupne, p.mm);
    };
    pomocna(10, s.pomocna1);
    realneV(12, 0, nejvicePlochy, celaPlocha, [&](int v) { s.plocha1 = quint16(v); });
    pomocna(13, s.pomocna2);
    realneV(15, 0, nejvicePlochy, celaPlocha, [&](int v) { s.plocha2 = quint16(v); });

    if (chyba)
        return *chyba;
    return s;
}

void zapisDoZaznamu(const TabulkaSkupin &t, data::TZaznam &z)
{
    // The old count is needed after packing: with 5 slots used before and 3 entries now, slots 4
    // and 5 are cleared.
    const int drive = z.pocskupin;
    int n = 0;
    for (const TSkupina &s : t)
        if (!prazdna(s))
            z.skupiny(++n) = s;
    for (int k = n + 1; k <= drive; ++k)
        z.skupiny(k) = TSkupina {};
    z.pocskupin = n;
}

} // namespace measure
