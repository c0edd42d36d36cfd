/*
 * Translates between a daily record and the texts of its entry form. naplnFormular writes a record
 * into the form, prepniSouradnice rewrites the group grid between polar and heliographic values,
 * and potvrd checks the form and builds a record from it. Kontext supplies the disk radius R and
 * the heliographic mode, while the form's lb flag tells which coordinates the grid holds now, so
 * lb and the grid must change together. Stored distances and areas refer to a disk of radius 125
 * and are rescaled by 125 / R on the way in and back on the way out. Failures travel as a Chyba
 * with a message and, where one cell is to blame, its position.
 */
#include "formular.h"

#include "astro/efemeridy.h"
#include "astro/prevody.h"
#include "data/zarovnani.h"

#include <QCoreApplication>

#include <cmath>

namespace entry {

using data::TSkupina;
using data::TZaznam;
using data::jednoMisto;
using data::zaokrouhli;

namespace {

QString zpravaPocet() { return QCoreApplication::translate("entry::TForm3", "Maximálni počet skupin je 40 !"); }
QString zpravaTyp() { return QCoreApplication::translate("entry::TForm3", "Špatně zadaný typ skupiny"); }
QString zpravaDatum() { return QCoreApplication::translate("entry::TForm3", "Bylo špatně zadáno datum\rzáznam nebude zapsán"); }
QString zpravaExistuje() { return QCoreApplication::translate("entry::TForm3", "Záznam již exisistuje !!! "); }
QString zpravaPozorovatel() { return QCoreApplication::translate("entry::TForm3", "Není zadáno jméno pozorovatele"); }
QString zprava198() { return QCoreApplication::translate("entry::TForm3", "Již bylo uloženo 198 záktresů , pro jistotu zavři program a znona sputit "); }
QString zpravaUhel() { return QCoreApplication::translate("entry::TForm3", "Úhel je maximálně 360 stupňů "); }
QString zpravaOtocka() { return QCoreApplication::translate("entry::TForm3", "Maximální číslo v otočce je 70"); }
QString zpravaBezData() { return QCoreApplication::translate("entry::TForm3", " Neni zadané datum !!!!"); }

QString formatR(double R)
{
    // "###.#": no trailing zero decimal, no leading zeros
    QString t = QString::number(R, 'f', 1);
    // 125.0 is shown as "125", while 62.5 stays "62.5".
    if (t.endsWith(QLatin1String(".0")))
        t.chop(2);
    return t;
}

QString zpravaVzdSkupin(double R)
{
    return QCoreApplication::translate("entry::TForm3", "Špatně zadaná vzdálenst u skupin max. ") + formatR(R);
}

QString zpravaVzdFakuli(double R)
{
    return QCoreApplication::translate("entry::TForm3", "Špatně zadaná vzdálenost u fakulí max. ") + formatR(R);
}

// Rounds to a whole number. A small negative such as -0.3 prints as "-0", which is turned into a
// plain "0".
QString bezMist(double v)
{
    QString t = QString::number(v, 'f', 0);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// Blanks around the number are accepted; an empty text, "12.5" or a number too large for int gives
// no value.
std::optional<int> celeCislo(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<double> desetinne(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// Values of the grid checks: empty or non-numeric cells count as 0.
double hodnotaNeboNula(const QString &text)
{
    return desetinne(text).value_or(0);
}

// A group known only by its hemisphere has one of these letters in the angle cell instead of a
// number. Code that parses the angle must test for them first.
bool jeSever(const QString &t) { return t == QLatin1String("s") || t == QLatin1String("S"); }
bool jeJih(const QString &t) { return t == QLatin1String("j") || t == QLatin1String("J"); }

// Normalises the letter case of a stored type for display: "DKC" becomes "Dkc".
QString typZaznamu(QByteArrayView typ)
{
    const QString t = data::cp1250::decode(typ);
    return t.left(1).toUpper() + t.mid(1).toLower();
}

// Cell 0 holds the row number, so data columns count from 1 and a heading list is indexed by
// column - 1.
QStringList prazdnyRadek(int sloupcu, int cislo)
{
    QStringList r;
    r.reserve(sloupcu);
    r << QString::number(cislo);
    for (int i = 1; i < sloupcu; ++i)
        r << QString();
    return r;
}

// Both grids get all maxSlotu rows at once. Row k is at index k - 1, and a count clamped to
// maxSlotu can index the rows without resizing them.
Formular prazdnyFormular()
{
    Formular f;
    for (int k = 1; k <= data::maxSlotu; ++k) {
        f.skupiny << prazdnyRadek(sloupcuSkupin, k);
        f.fakule << prazdnyRadek(sloupcuFakuli, k);
    }
    return f;
}

// Fills one grid row from a stored group; sestavSkupinu is the way back, so the scale factors of
// the two have to stay inverse to each other. The ephemeris e is used only in heliographic mode.
void naplnSkupinu(QStringList &r, const TSkupina &s, const Kontext &k, const astro::Efemeridy &e)
{
    r[sTyp] = typZaznamu(s.typ.bytes());
    r[sPocet] = QString::number(s.pocet);
    r[sSpen] = QString::number(s.spen);
    // A hemisphere-only group is stored with special angle and distance values, so it is
    // recognised before any conversion; its letter goes to the angle cell and the distance cell is
    // emptied.
    switch (data::jenPolokoule(s)) {
    case data::Polokoule::Sever:
        r[sUhel] = QStringLiteral("s");
        r[sVzd].clear();
        break;
    case data::Polokoule::Jih:
        r[sUhel] = QStringLiteral("j");
        r[sVzd].clear();
        break;
    case data::Polokoule::Neznama:
        if (k.heliograficke) {
            const astro::Helio h = astro::polarnahelio(s.vzd, s.uhel, e);
            r[sUhel] = jednoMisto(h.Lhel);
            r[sVzd] = jednoMisto(h.bhel);
        } else {
            // Angles are stored in tenths of a degree: 1234 is shown as 123.4.
            r[sUhel] = jednoMisto(s.uhel / 10.0);
            r[sVzd] = jednoMisto(data::vzdNaMm(s.vzd, k.R));
        }
        break;
    }
    // With R = 125 the scale is 1, so a stored area of 408 is shown as 408 in heliographic mode
    // and as 408 / 20.4 = 20.0 otherwise. The width of 3 pads short numbers with leading blanks,
    // which the parsing trims again.
    const double meritko = 125 / k.R;
    r[sPlocha] = k.heliograficke ? QStringLiteral("%1").arg(s.plocha / meritko, 3, 'f', 0)
                                 : QStringLiteral("%1").arg(s.plocha / 20.4 / meritko, 3, 'f', 1);
    r[sMalych] = QString::number(s.malych);
    r[sCislo] = QString::number(s.cislo);
    r[sCislorot] = QString::number(s.cislorot);
    // 2550 is 20.4 * 125, so this is the same divisor as for the group's own area, folded into one
    // number.
    const double delitelPomocne = k.heliograficke ? meritko : 2550 / k.R;
    // Writes angle, distance and area into three neighbouring cells, and so depends on those
    // columns staying adjacent and in this order.
    const auto pomocna = [&](int uhel, quint16 poloha, quint16 plocha) {
        const data::Vrchol v = data::dekodujVrchol(poloha);
        r[uhel] = QString::number(v.stupne);
        r[uhel + 1] = QString::number(v.mm);
        r[uhel + 2] = QString::number(zaokrouhli(plocha / delitelPomocne));
    };
    pomocna(sUhel1, s.pomocna1, s.plocha1);
    pomocna(sUhel2, s.pomocna2, s.plocha2);
}

// Applies a typed row count to a grid. A text that is not an integer changes nothing and gives no
// message, just like success; a count of zero or less leaves the rows alone too.
std::optional<QString> nastavPocet(QString &text, QList<QStringList> &radky, bool nulovat,
                                   bool specialni)
{
    const auto pocet = celeCislo(text);
    if (!pocet)
        return std::nullopt;
    std::optional<QString> zprava;
    int n = *pocet;
    // A count above the limit is corrected in the form itself and the rows are still prepared:
    // typing 55 leaves "40", fills 40 rows and returns the message.
    if (n > data::maxSlotu) {
        zprava = zpravaPocet();
        text = QStringLiteral("40");
        n = data::maxSlotu;
    }
    for (int k = 1; k <= n; ++k) {
        QStringList &r = radky[k - 1];
        // An empty count cell marks a row as not yet filled in. Only such rows are zeroed, from
        // the count column on, so rows already typed survive a change of the count. The test uses
        // a group column, hence the facular grid has to pass nulovat as false.
        if (nulovat && r[sPocet].isEmpty())
            for (int c = sPocet; c < sloupcuSkupin; ++c)
                r[c] = QStringLiteral("0");
        if (specialni)
            r[sTyp] = QStringLiteral("***");
    }
    return zprava;
}

// The typed count of a grid, within 0..40.
int pocetRadku(const QString &text)
{
    return std::clamp(celeCislo(text).value_or(0), 0, data::maxSlotu);
}

// Computes the ephemeris from the typed date and time, or fills chyba and returns nothing. The
// untouched date mask is tested before parsing, so that a date not entered gets a different
// message from a wrong one.
std::optional<astro::Efemeridy> efemeridyFormulare(const Formular &f, Chyba &chyba)
{
    if (f.datum == prazdneDatum || f.datum.trimmed().isEmpty()) {
        chyba.zprava = zpravaBezData();
        return std::nullopt;
    }
    const auto d = data::ctiDatum(data::cp1250::encode(f.datum));
    if (!d) {
        chyba = {zpravaDatum(), {}, true};
        return std::nullopt;
    }
    const auto cas = celeCislo(f.cas);
    if (!cas) {
        chyba.zprava = QCoreApplication::translate("entry::TForm3", "Čas \"%1\" není celé číslo.").arg(f.cas);
        return std::nullopt;
    }
    return astro::efemeridy(*d, quint16(*cas));
}

// Column 1 takes heading 0, "Typ". A column outside the list gives an empty name instead of
// failing.
QString nazevSloupce(int c)
{
    return zahlaviSkupin({}, false).value(c - 1);
}

Chyba neniCislo(int radek, int sloupec, const QString &text, const QString &coJe)
{
    // The three texts are inserted by a single arg call, so a typed cell that itself contains
    // something like "%4" is not taken for a placeholder.
    return {QCoreApplication::translate("entry::TForm3", "Skupina %1, sloupec \"%2\": \"%3\" není %4.")
                .arg(radek)
                .arg(nazevSloupce(sloupec), text, coJe),
            {radek, sloupec}};
}

} // namespace

// Returns the headings in column order, without the row-number column. Heliographic mode renames
// the positions of the group and of both auxiliary spots; lb alone renames only the group's
// position and has no effect when the mode is heliographic.
QStringList zahlaviSkupin(const Kontext &k, bool lb)
{
    static const char *const nazvy[] = {
        QT_TRANSLATE_NOOP("entry::TForm3", "Typ"), QT_TRANSLATE_NOOP("entry::TForm3", "poč"),
        QT_TRANSLATE_NOOP("entry::TForm3", "s pen."), QT_TRANSLATE_NOOP("entry::TForm3", "úhel"),
        QT_TRANSLATE_NOOP("entry::TForm3", "vzd."), QT_TRANSLATE_NOOP("entry::TForm3", "plocha."),
        QT_TRANSLATE_NOOP("entry::TForm3", "mal.s."), QT_TRANSLATE_NOOP("entry::TForm3", "č.sk1"),
        QT_TRANSLATE_NOOP("entry::TForm3", "č.sk2"), QT_TRANSLATE_NOOP("entry::TForm3", "úhel1"),
        QT_TRANSLATE_NOOP("entry::TForm3", "vzd.1"), QT_TRANSLATE_NOOP("entry::TForm3", "plo.1"),
        QT_TRANSLATE_NOOP("entry::TForm3", "úhel2"), QT_TRANSLATE_NOOP("entry::TForm3", "vzd.2"),
        QT_TRANSLATE_NOOP("entry::TForm3", "plo.2")};
    QStringList z;
    for (const char *n : nazvy)
        z << QCoreApplication::translate("entry::TForm3", n);
    if (k.heliograficke) {
        z[sUhel - 1] = QStringLiteral("    l ");
        z[sVzd - 1] = QStringLiteral("   b ");
        z[sUhel1 - 1] = QStringLiteral("    l 1");
        z[sVzd1 - 1] = QStringLiteral("  b 1");
        z[sUhel2 - 1] = QStringLiteral("    l 2");
        z[sVzd2 - 1] = QStringLiteral("  b 2");
    } else if (lb) {
        z[sUhel - 1] = QStringLiteral("   l");
        z[sVzd - 1] = QStringLiteral("   b");
    }
    return z;
}

// Twelve headings from U1, V1 to U6, V6, in the order of the grid cells: vertex j has columns 2j -
// 1 and 2j.
QStringList zahlaviFakuli()
{
    QStringList z;
    for (int k = 1; k <= 6; ++k)
        z << QStringLiteral("  U%1").arg(k) << QStringLiteral("  V%1").arg(k);
    return z;
}

// The polar text also explains the auxiliary-spot columns; the heliographic one ends at the group
// numbers. Lines are separated by a carriage return.
QString napovedaSkupin(const Kontext &k)
{
    QStringList radky = {QCoreApplication::translate("entry::TForm3", "Typ   = Typ skupiny"), QCoreApplication::translate("entry::TForm3", "poč.  = počet skvrn ve skupině"), QCoreApplication::translate("entry::TForm3", "s pen = počet skvrn s penumbrou")};
    if (k.heliograficke)
        radky << QCoreApplication::translate("entry::TForm3", "  l        = heliografická délka") << QCoreApplication::translate("entry::TForm3", "  b       = heliografická šířka")
              << QCoreApplication::translate("entry::TForm3", " plocha= plocha skvrn ve skupině - miliontiny") << QCoreApplication::translate("entry::TForm3", " mal.s = počet malých skvrn menší než 20 mili.")
              << QCoreApplication::translate("entry::TForm3", "č.sk1. = číslo skupiny globalní") << QCoreApplication::translate("entry::TForm3", "č.sk2. = číslo skupiny v rotaci( důležité)");
    else
        radky << QCoreApplication::translate("entry::TForm3", " úhel = polární souřadnice  úhel") << QCoreApplication::translate("entry::TForm3", " vzd.  = polární souřadnice  vzdálenost")
              << QCoreApplication::translate("entry::TForm3", " plocha= plocha skvrn ve skupině") << QCoreApplication::translate("entry::TForm3", " mal.s = počet malých skvrn menší než 1 mm2")
              << QCoreApplication::translate("entry::TForm3", "č.sk1. = číslo skupiny globalní") << QCoreApplication::translate("entry::TForm3", "č.sk2. = číslo skupiny v rotaci( důležité)")
              << QCoreApplication::translate("entry::TForm3", "uhel1  = úhel 1. pomocné skvrny") << QCoreApplication::translate("entry::TForm3", " vzd1. = vzdálenost 1. pomocné skvrny")
              << QCoreApplication::translate("entry::TForm3", " plo.1 = plocha 1. pomocné skvrny") << QCoreApplication::translate("entry::TForm3", "uhel2  = úhel 2. pomocné skvrny")
              << QCoreApplication::translate("entry::TForm3", " vzd2. = vzdálenost 2. pomocné skvrny") << QCoreApplication::translate("entry::TForm3", " plo.2 = plocha 2. pomocné skvrny");
    return radky.join(u'\r');
}

// Starts from an empty form, so rows beyond the record's counts keep nothing but their number.
// Coordinates are written as k asks; lb is left at the value a new form has.
Formular naplnFormular(const TZaznam &z, const Kontext &k)
{
    Formular f = prazdnyFormular();
    f.pozorovatel = z.pozorovatel.text();
    // An empty date is shown as the blank mask, which efemeridyFormulare recognises as not
    // entered.
    f.datum = z.datum.isEmpty() ? prazdneDatum : z.datum.text();
    f.cas = QString::number(z.cas);
    f.pp = QString::number(z.pp);
    f.obr = QString::number(z.obr);
    f.q = QString::number(z.q);
    f.gc = QString::number(z.gc);
    f.fc = QString::number(z.fc);
    f.rc = QString::number(z.rc);
    f.fpole = QString::number(z.fpole);
    f.pocskupin = QString::number(int(z.pocskupin));
    f.pocfakuli = QString::number(int(z.pocfakuli));
    f.stanice = z.stanice.text();
    f.zvlastni = z.zvlastni.text();

    // A record whose ephemeris cannot be computed is still shown, with a default one in its place;
    // it matters only for the heliographic cells.
    const astro::Efemeridy e = astro::efemeridyZaznamu(z).value_or(astro::Efemeridy {});
    for (int s = 1; s <= z.pocskupin; ++s)
        naplnSkupinu(f.skupiny[s - 1], z.skupiny(s), k, e);
    for (int s = 1; s <= z.pocfakuli; ++s) {
        QStringList &r = f.fakule[s - 1];
        // Each stored vertex packs degrees and millimetres into one number; vertex 3 is unpacked
        // into columns 5 and 6.
        for (int j = 1; j <= 6; ++j) {
            const data::Vrchol v = data::dekodujVrchol(z.fakule(s).vrchol(j));
            r[2 * j - 1] = QString::number(v.stupne);
            r[2 * j] = QString::number(v.mm);
        }
    }
    return f;
}

// Newly opened group rows are zeroed, because sestavSkupinu rejects empty number cells.
std::optional<QString> nastavPocetSkupin(Formular &f, bool specialni)
{
    return nastavPocet(f.pocskupin, f.skupiny, true, specialni);
}

// Facular rows stay empty when opened, since sestav reads an empty vertex cell as 0.
std::optional<QString> nastavPocetFakuli(Formular &f)
{
    return nastavPocet(f.pocfakuli, f.fakule, false, false);
}

// Looks the type up without regard to case and returns it in the table's spelling. The position
// counts from 1, with 0 for an unknown type, hence the i - 1.
std::optional<QString> opravTyp(const QString &typ)
{
    const int i = data::poradiTypu(data::cp1250::encode(typ), Qt::CaseInsensitive);
    if (i == 0)
        return std::nullopt;
    return QString::fromLatin1(data::typyMcIntosh[size_t(i - 1)]);
}

// Switches the grid from the coordinates lb says it holds to the other kind, and returns the first
// error if a cell or the date and time cannot be used.
std::optional<Chyba> prepniSouradnice(Formular &f, const Kontext &k)
{
    Chyba chyba;
    const auto e = efemeridyFormulare(f, chyba);
    if (!e)
        return chyba;

    // Everything is converted into a copy first, so that a bad cell leaves the grid as it was.
    QList<QStringList> skupiny = f.skupiny;
    const int n = pocetRadku(f.pocskupin);
    for (int radek = 1; radek <= n; ++radek) {
        QStringList &r = skupiny[radek - 1];
        const auto plocha = desetinne(r[sPlocha]);
        if (!plocha)
            return neniCislo(radek, sPlocha, r[sPlocha], QCoreApplication::translate("entry::TForm3", "číslo"));
        // The factor is 2550 / R both ways. With R = 125 it is 20.4: a polar area of 2.5 becomes
        // 51, and 51 becomes 2.5 again. This precedes the hemisphere test because a group without
        // a position still has an area to convert.
        r[sPlocha] = f.lb ? jednoMisto(*plocha / (2550 / k.R)) : bezMist(*plocha * 20.4 * 125 / k.R);
        if (jeSever(r[sUhel]) || jeJih(r[sUhel]))
            continue;  // a hemisphere without a position has nothing to convert
        const auto a = desetinne(r[sUhel]);
        if (!a)
            return neniCislo(radek, sUhel, r[sUhel], QCoreApplication::translate("entry::TForm3", "číslo"));
        const auto b = desetinne(r[sVzd]);
        if (!b)
            return neniCislo(radek, sVzd, r[sVzd], QCoreApplication::translate("entry::TForm3", "číslo"));
        if (f.lb) {
            // In lb mode the angle cell holds the longitude and the distance cell the latitude,
            // while heliopolarni takes the latitude first; hence b comes before a.
            astro::Polarni p = astro::heliopolarni(float(*b), float(*a), k.R, *e);
            // An angle past the full circle is brought back by one turn: 372.5 becomes 12.5.
            if (p.uhelPol > 360)
                p.uhelPol -= 360;
            r[sUhel] = jednoMisto(p.uhelPol);
            r[sVzd] = jednoMisto(p.vzdPol);
        } else {
            // A point farther from the centre than the radius is off the disk and has no
            // heliographic position.
            if (*b > k.R)
                return Chyba {zpravaVzdSkupin(k.R), {radek, sVzd}};
            // polarnahelio takes stored units: tenths, with the distance scaled to radius 125. For
            // R = 62.5 a distance of 50 becomes 1000, and an angle of 123.4 becomes 1234.
            const astro::Helio h = astro::polarnahelio(zaokrouhli(*b * 10 * 125 / k.R), zaokrouhli(*a * 10), *e);
            r[sUhel] = jednoMisto(h.Lhel);
            r[sVzd] = jednoMisto(h.bhel);
        }
    }
    // Reached only when all counted rows have converted; the grid and the flag change together,
    // otherwise the next switch would convert in the wrong direction.
    f.skupiny = skupiny;
    f.lb = !f.lb;
    return std::nullopt;
}

namespace {

// The first failing cell of the grid checks, with its message.
std::optional<Chyba> kontrolaMrizek(const Formular &f, const Kontext &k)
{
    const int n = pocetRadku(f.pocskupin);
    for (int radek = 1; radek <= n; ++radek) {
        const QStringList &r = f.skupiny[radek - 1];
        // The hemisphere letters are not numbers, count as 0 here and so pass.
        if (hodnotaNeboNula(r[sUhel]) > 360)
            return Chyba {zpravaUhel(), {radek, sUhel}};
        for (const int c : {sVzd, sVzd1, sVzd2})
            if (hodnotaNeboNula(r[c]) > k.R)
                return Chyba {zpravaVzdSkupin(k.R), {radek, c}};
        // Both ends are allowed: 0 and 70 pass, 71 does not.
        const double otocka = hodnotaNeboNula(r[sCislorot]);
        if (otocka > 70 || otocka < 0)
            return Chyba {zpravaOtocka(), {radek, sCislorot}};
    }
    const int m = pocetRadku(f.pocfakuli);
    // Distances are in the even columns, 2 to 12. The true in the reported cell says that it
    // belongs to the facular grid.
    for (int radek = 1; radek <= m; ++radek)
        for (int c = 2; c < sloupcuFakuli; c += 2)
            if (hodnotaNeboNula(f.fakule[radek - 1][c]) > k.R)
                return Chyba {zpravaVzdFakuli(k.R), {radek, c, true}};
    return std::nullopt;
}

// Pairs a label with a pointer to a form field, so the character check and the integer check can
// walk the same table over whichever form they get. The label is translated only when a message
// needs it.
struct Hlavicka {
    const char *pole;
    QString Formular::*text;
};

// Header edits read as integers, with the labels the messages name.
const Hlavicka hlavicky[] = {
    {QT_TRANSLATE_NOOP("entry::TForm3", "Čas    UT"), &Formular::cas}, {QT_TRANSLATE_NOOP("entry::TForm3", "PP"), &Formular::pp}, {QT_TRANSLATE_NOOP("entry::TForm3", "Obr."), &Formular::obr},
    {QT_TRANSLATE_NOOP("entry::TForm3", "Q"), &Formular::q}, {QT_TRANSLATE_NOOP("entry::TForm3", "qc"), &Formular::gc}, {QT_TRANSLATE_NOOP("entry::TForm3", "fc"), &Formular::fc}, {QT_TRANSLATE_NOOP("entry::TForm3", "rc"), &Formular::rc},
    {QT_TRANSLATE_NOOP("entry::TForm3", "F"), &Formular::fpole}, {QT_TRANSLATE_NOOP("entry::TForm3", "Počet skupin"), &Formular::pocskupin},
    {QT_TRANSLATE_NOOP("entry::TForm3", "Počet fakulí pro kreslení"), &Formular::pocfakuli},
};

// The first typed text with a character that code page 1250 lacks, which would be stored
// as "?": the message names the character and the field, the grid cell is made current.
std::optional<Chyba> kontrolaZnaku(const Formular &f)
{
    const std::pair<QString, const QString *> texty[] = {
        {QCoreApplication::translate("entry::TForm3", "Pozorovatel"), &f.pozorovatel}, {QCoreApplication::translate("entry::TForm3", "Datum"), &f.datum},
        {QCoreApplication::translate("entry::TForm3", "Stanice"), &f.stanice}, {QCoreApplication::translate("entry::TForm3", "Zvláštní záznam"), &f.zvlastni}};
    for (const auto &[pole, text] : texty)
        if (auto z = data::cp1250::odmitnuti(*text, pole))
            return Chyba {*z, {}};
    for (const Hlavicka &h : hlavicky)
        if (auto z = data::cp1250::odmitnuti(f.*h.text, QCoreApplication::translate("entry::TForm3", h.pole)))
            return Chyba {*z, {}};
    // Checks only the first n rows, the ones that will be stored, and skips column 0, which the
    // program writes itself.
    const auto vMrizce = [](const QList<QStringList> &radky, int n, bool fakule) -> std::optional<Chyba> {
        for (int radek = 1; radek <= n; ++radek)
            for (int c = 1; c < radky[radek - 1].size(); ++c) {
                const QString pole = fakule ? QCoreApplication::translate("entry::TForm3", "Fakule %1, sloupec %2").arg(radek).arg(zahlaviFakuli().value(c - 1).trimmed())
                                            : QCoreApplication::translate("entry::TForm3", "Skupina %1, sloupec %2").arg(radek).arg(nazevSloupce(c));
                if (auto z = data::cp1250::odmitnuti(radky[radek - 1][c], pole))
                    return Chyba {*z, {radek, c, fakule}};
            }
        return std::nullopt;
    };
    if (auto ch = vMrizce(f.skupiny, pocetRadku(f.pocskupin), false))
        return ch;
    return vMrizce(f.fakule, pocetRadku(f.pocfakuli), true);
}

// Parses one grid row into s. An error in the position cells leaves s partly written, so the
// caller has to discard the record on failure.
std::optional<Chyba> sestavSkupinu(QStringList &r, int radek, TSkupina &s, const Formular &f,
                                   const Kontext &k, const astro::Efemeridy &e)
{
    const auto cele = [&](int c) -> std::optional<int> { return celeCislo(r[c]); };
    // Number cells are tested up front, so the dereferences further down have a value. The
    // position cells are left out because they may hold a hemisphere letter.
    for (const int c : {sPocet, sSpen, sMalych, sCislo, sCislorot, sUhel1, sVzd1, sUhel2, sVzd2})
        if (!cele(c))
            return neniCislo(radek, c, r[c], QCoreApplication::translate("entry::TForm3", "celé číslo"));
    for (const int c : {sPlocha, sPlocha1, sPlocha2})
        if (!desetinne(r[c]))
            return neniCislo(radek, c, r[c], QCoreApplication::translate("entry::TForm3", "číslo"));

    // Keeps at most three characters, the first in upper case and the rest in lower case: "dKCx"
    // is stored as "Dkc". Whether the type exists is not tested here.
    s.typ.setText(r[sTyp].left(1).toUpper() + r[sTyp].mid(1, 2).toLower());
    s.pocet = quint8(*cele(sPocet));
    s.spen = quint8(*cele(sSpen));

    // Stores the special angle and distance that naplnSkupinu turns back into the letter; whatever
    // the distance cell holds is ignored.
    if (jeSever(r[sUhel]) || jeJih(r[sUhel])) {
        s.uhel = quint16(jeSever(r[sUhel]) ? data::uhelSever : data::uhelJih);
        s.vzd = quint16(data::vzdPolokoule);
    } else {
        const auto a = desetinne(r[sUhel]);
        if (!a)
            return neniCislo(radek, sUhel, r[sUhel], QCoreApplication::translate("entry::TForm3", "číslo"));
        const auto d = desetinne(r[sVzd]);
        if (!d)
            return neniCislo(radek, sVzd, r[sVzd], QCoreApplication::translate("entry::TForm3", "číslo"));
        // Typed values are narrowed to single precision before any arithmetic, on the polar path
        // as well. Leaving this out could change a stored tenth for a value close to a rounding
        // boundary.
        double uhel = double(float(*a));
        double vzd = double(float(*d));
        if (k.heliograficke || f.lb) {
            const astro::Polarni p = astro::heliopolarni(float(vzd), float(uhel), k.R, e);
            uhel = p.uhelPol;
            vzd = p.vzdPol;
            if (!k.heliograficke && uhel > 360)
                uhel -= 360;
        }
        // Both are stored in tenths, the distance scaled to radius 125: with R = 125, 123.4
        // degrees becomes 1234 and 50 mm becomes 500.
        s.uhel = quint16(zaokrouhli(uhel * 10));
        s.vzd = quint16(zaokrouhli(vzd * 10 * 125 / k.R));
    }

    // The reverse of the divisor used when filling the form: with R = 125 a polar area of 2.5 is
    // stored as 51, while a heliographic 51 stays 51.
    const double nasobek = (k.heliograficke || f.lb) ? 125 / k.R : 20.4 * 125 / k.R;
    s.plocha = quint16(zaokrouhli(*desetinne(r[sPlocha]) * nasobek));
    s.plocha1 = quint16(zaokrouhli(*desetinne(r[sPlocha1]) * nasobek));
    s.plocha2 = quint16(zaokrouhli(*desetinne(r[sPlocha2]) * nasobek));
    s.malych = quint16(*cele(sMalych));
    s.cislo = quint16(*cele(sCislo));
    s.cislorot = quint16(*cele(sCislorot));
    s.pomocna1 = data::zakodujVrchol(*cele(sUhel1), *cele(sVzd1));
    s.pomocna2 = data::zakodujVrchol(*cele(sUhel2), *cele(sVzd2));
    return std::nullopt;
}

// Builds the record z from the form. The date must already have been found readable, as potvrd
// does, because it is dereferenced here without a test. On an error z may be half filled.
std::optional<Chyba> sestav(Formular &f, TZaznam &z, const Kontext &k)
{
    // Header fields are tested before z is touched, which is why their values can be dereferenced
    // below.
    for (const Hlavicka &h : hlavicky)
        if (!celeCislo(f.*h.text))
            return Chyba {QCoreApplication::translate("entry::TForm3", "Pole \"%1\" neobsahuje celé číslo: \"%2\".")
                              .arg(QCoreApplication::translate("entry::TForm3", h.pole), f.*h.text),
                          {}};
    const QDate datum = *data::ctiDatum(data::cp1250::encode(f.datum));

    // Has to run before the fields are assigned, or what it resets would be lost.
    data::vycistiProNovy(z);
    z.datum.setText(f.datum);
    // The field acts as a switch: whatever text was typed, the record gets the fixed mark, and an
    // empty field clears it.
    if (f.zvlastni.isEmpty())
        z.zvlastni.clear();
    else
        z.zvlastni.setBytes(data::znackaZvlastni());
    z.pozorovatel.setText(f.pozorovatel);
    z.cas = quint16(*celeCislo(f.cas));
    z.pp = quint8(*celeCislo(f.pp));
    z.obr = quint8(*celeCislo(f.obr));
    z.q = quint8(*celeCislo(f.q));
    z.gc = quint16(*celeCislo(f.gc));
    z.fc = quint16(*celeCislo(f.fc));
    z.rc = quint16(*celeCislo(f.rc));
    z.fpole = quint16(*celeCislo(f.fpole));
    // The stored counts are clamped to 0..40, so 55 is stored as 40; the loops below rely on this
    // to stay within the grids.
    z.pocskupin = pocetRadku(f.pocskupin);
    z.pocfakuli = pocetRadku(f.pocfakuli);
    z.stanice.setText(f.stanice);
    const astro::Efemeridy e = astro::efemeridy(datum, z.cas);

    for (int radek = 1; radek <= z.pocskupin; ++radek) {
        QStringList &r = f.skupiny[radek - 1];
        // Accepts a decimal comma in the position cells. r refers to the form's own row, so the
        // form keeps the corrected text, "12,5" as "12.5".
        r[sUhel].replace(u',', u'.');
        r[sVzd].replace(u',', u'.');
        if (auto ch = sestavSkupinu(r, radek, z.skupiny(radek), f, k, e))
            return ch;
    }
    for (int radek = 1; radek <= z.pocfakuli; ++radek) {
        const QStringList &r = f.fakule[radek - 1];
        // A vertex left empty is an unused one, stored as 0.
        const auto vrcholove = [&](int c) { return r[c].trimmed().isEmpty() ? std::optional<int>(0) : celeCislo(r[c]); };
        for (int j = 1; j <= 6; ++j) {
            const auto stupne = vrcholove(2 * j - 1);
            const auto mm = vrcholove(2 * j);
            // The reported cell is the angle if that one is wrong, otherwise the distance: columns
            // 3 and 4 for vertex 2.
            if (!stupne || !mm)
                return Chyba {QCoreApplication::translate("entry::TForm3", "Fakule %1, vrchol %2: souřadnice nejsou celá čísla.")
                                  .arg(radek)
                                  .arg(j),
                              {radek, stupne ? 2 * j : 2 * j - 1, true}};
            z.fakule(radek).vrchol(j) = data::zakodujVrchol(*stupne, *mm);
        }
    }
    return std::nullopt;
}

} // namespace

// Runs the whole check of the form and sets zaznam in the result only when everything passed. The
// checks of type, date and observer gather their messages so that the user sees them together; the
// character, grid and conversion checks stop at the first error and point to its cell when there
// is one. The form can be altered, because sestav rewrites commas.
Potvrzeni potvrd(Formular &f, data::Rezim rezim, const data::RecordStore &store,
                 const TZaznam &zaklad, const Kontext &k)
{
    Potvrzeni p;
    // Comes first because the type and date checks below already encode the texts to code page
    // 1250.
    if (const auto chyba = kontrolaZnaku(f)) {
        p.zpravy << chyba->zprava;
        p.bunka = chyba->bunka;
        return p;
    }
    bool lzeUlozit = true;

    const int n = pocetRadku(f.pocskupin);
    // One recognised type among the counted rows is enough. A form without groups or with the
    // special mark needs none.
    bool nejakyTyp = false;
    for (int radek = 1; radek <= n; ++radek)
        nejakyTyp = nejakyTyp || opravTyp(f.skupiny[radek - 1][sTyp]).has_value();
    if (n > 0 && !nejakyTyp && f.zvlastni != data::cp1250::decode(data::znackaZvlastni())) {
        p.zpravy << zpravaTyp();
        lzeUlozit = false;
    }
    // Only a warning; saving goes on.
    if (store.mnohoNovych())
        p.zpravy << zprava198();
    const auto datum = data::ctiDatum(data::cp1250::encode(f.datum));
    if (!datum) {
        p.zpravy << zpravaDatum();
        p.fokusDatum = true;
        lzeUlozit = false;
    } else if (rezim != data::Rezim::Oprava && !store.jenZastupny()) {
        // The first-start placeholder is no entry: the first stored day takes its place,
        // whatever its date.
        for (int r = 1; r <= store.pocetZaznamu(); ++r)
            if (store.datumZaznamu(r) == datum)
                p.zpravy << zpravaExistuje();
        // The loop above adds one message per stored record of that date, so the message list
        // itself tells whether the day is taken.
        lzeUlozit = lzeUlozit && !p.zpravy.contains(zpravaExistuje());
    }
    if (f.pozorovatel.trimmed().isEmpty()) {
        p.zpravy << zpravaPozorovatel();
        lzeUlozit = false;
    }
    if (!lzeUlozit)
        return p;

    // sestav tests only whether cells are numbers, so the ranges have to be checked before it.
    if (const auto chyba = kontrolaMrizek(f, k)) {
        p.zpravy << chyba->zprava;
        p.bunka = chyba->bunka;
        return p;
    }
    // Work goes on in a copy: zaklad is untouched, and a record left half built by an error is
    // thrown away.
    TZaznam z = zaklad;
    if (const auto chyba = sestav(f, z, k)) {
        p.zpravy << chyba->zprava;
        p.bunka = chyba->bunka;
        return p;
    }
    p.zaznam = z;
    return p;
}

} // namespace entry
