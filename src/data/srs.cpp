/*
 * Reads the text of one solar region summary into its date of issue, its valid time and the
 * regions of Part I, or gives a message with the line at fault. ctiSrs moves one index forward
 * through the lines: the date of issue, the heading of Part I, the column header, the region rows,
 * the start of the next part. The date of issue has to come first, because the valid time names
 * only a day and platnyDen takes the month from that date. nactiSrs puts the reading of a file and
 * its size limit in front of this.
 */
#include "srs.h"

#include "atomicfile.h"
#include "zaznam.h"

#include <QList>

namespace data {

namespace {

// A message of the reader in the language asked for.
QString hlaska(Jazyk j, const char *cesky, const char *anglicky)
{
    return QString::fromUtf8(j == Jazyk::Cesky ? cesky : anglicky);
}

using Slova = QList<QByteArray>;

struct Radek {
    QByteArray text;  // without the line end and the trailing blanks
    int cislo;        // from 1
};

// Blank lines get an entry too, which keeps cislo equal to the line's place in the file. Trimming
// works on both ends and takes a carriage return as well, so an indented keyword still stands at
// the start of text.
std::vector<Radek> radky(QByteArrayView text)
{
    std::vector<Radek> r;
    int cislo = 0;
    qsizetype od = 0;
    while (od < text.size()) {
        qsizetype konec = text.indexOf('\n', od);
        if (konec < 0)
            konec = text.size();
        r.push_back({text.sliced(od, konec - od).trimmed().toByteArray(), ++cislo});
        od = konec + 1;
    }
    return r;
}

// Ignores case. The length is compared first because zacatek must fit whole into text.
bool zacinaNa(const QByteArray &text, QByteArrayView zacatek)
{
    return text.size() >= zacatek.size() && qstrnicmp(text.constData(), zacatek.data(), zacatek.size()) == 0;
}

// Only text is put in upper case, so co has to be given in upper case. The position found also
// holds in the original text, as the change of case keeps the length.
qsizetype najdi(const QByteArray &text, QByteArrayView co)
{
    return text.toUpper().indexOf(co);
}

// A whole number of at most `cifer` digits, nothing else.
std::optional<int> cislo(QByteArrayView s, int cifer)
{
    // The limit on digits also keeps n from overflowing; the callers here ask for four at most.
    // Signs and blanks are refused by the loop.
    if (s.isEmpty() || s.size() > cifer)
        return std::nullopt;
    int n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Compares the first three letters without regard to case, so "Jun", "JUN" and "June" all give 6.
std::optional<int> mesic(QByteArrayView nazev)
{
    static const char *const mesice[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    if (nazev.size() < 3)
        return std::nullopt;
    for (int m = 0; m < 12; ++m)
        if (qstrnicmp(nazev.data(), mesice[m], 3) == 0)
            return m + 1;
    return std::nullopt;
}

// hhmm of a time written "0030" (or "0030Z"): hours 0..24, minutes 0..59, at most 2400.
std::optional<int> hhmm(QByteArrayView s)
{
    if (s.endsWith('Z') || s.endsWith('z'))
        s.chop(1);
    // All four digits are required: "0030" is 30, but "30" is refused. Of the hour 24 only 2400
    // passes; 2430 gets past the first two tests and fails the last.
    const auto t = s.size() == 4 ? cislo(s, 4) : std::nullopt;
    if (!t || *t / 100 > 24 || *t % 100 > 59 || *t > 2400)
        return std::nullopt;
    return t;
}

struct Vydani {
    QDate den;
    int cas = 0;
};

// ":Issued: 1996 Jan 06 0030 UTC"
std::optional<Vydani> vydaniZHlavicky(const Slova &s)
{
    // s[0] is the keyword itself, so the date starts at s[1]. Words after the time are not looked
    // at.
    if (s.size() < 5)
        return std::nullopt;
    const auto rok = cislo(s[1], 4);
    const auto m = mesic(s[2]);
    const auto d = cislo(s[3], 2);
    const auto t = hhmm(s[4]);
    if (!rok || !m || !d || !t || !QDate(*rok, *m, *d).isValid())
        return std::nullopt;
    return Vydani {QDate(*rok, *m, *d), *t};
}

// "SRS Number 175 Issued at 0030Z on 24 Jun 2002"
std::optional<Vydani> vydaniZTextu(const Slova &s)
{
    // Counted from "Issued" the time is word 2, the day 4, the month 5 and the year 6; word 3 is
    // not checked. In the example above i is 3 and the year is word 9, the last one, which the
    // bound i + 6 still admits.
    for (qsizetype i = 0; i + 6 < s.size(); ++i) {
        if (qstricmp(s[i].constData(), "ISSUED") != 0 || qstricmp(s[i + 1].constData(), "AT") != 0)
            continue;
        const auto t = hhmm(s[i + 2]);
        const auto d = cislo(s[i + 4], 2);
        const auto m = mesic(s[i + 5]);
        const auto rok = cislo(s[i + 6], 4);
        if (t && d && m && rok && QDate(*rok, *m, *d).isValid())
            return Vydani {QDate(*rok, *m, *d), *t};
    }
    return std::nullopt;
}

// The day DD of the valid time: the month, or the month before when DD lies after
// the day of issue (valid at 31/2400Z, issued on 1 January).
std::optional<QDate> platnyDen(int den, QDate vydano)
{
    // Starting from the first of the month lets addMonths step back without shortening the day.
    // Day 31 issued on 1 January 2002 becomes 31 December 2001; a day equal to the day of issue
    // stays in its month.
    QDate mesicDne(vydano.year(), vydano.month(), 1);
    if (den > vydano.day())
        mesicDne = mesicDne.addMonths(-1);
    // Fails for a day the chosen month does not have, such as 31 in a month of 30 days, or for day
    // 0.
    const QDate d(mesicDne.year(), mesicDne.month(), den);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// "N12W41": latitude and central-meridian distance.
bool poloha(QByteArrayView s, OblastSrs &o)
{
    // Two signs, two digits of latitude and two or three digits of distance make 6 or 7
    // characters. This check has to precede the fixed positions read below.
    if (s.size() < 6 || s.size() > 7)
        return false;
    // Clearing this bit turns an ASCII lower-case letter into its capital, so "n12w41" is read
    // too.
    const char ns = char(s[0] & ~0x20);
    const char ew = char(s[3] & ~0x20);
    const auto b = cislo(s.sliced(1, 2), 2);
    const auto l = cislo(s.sliced(4), 3);
    if ((ns != 'N' && ns != 'S') || (ew != 'E' && ew != 'W') || !b || !l || *b > 90 || *l > 180)
        return false;
    // North and east are positive: N12W41 gives 12 and −41.
    o.sirka = ns == 'N' ? *b : -*b;
    o.odMeridianu = ew == 'E' ? *l : -*l;
    return true;
}

bool jsouPismena(QByteArrayView s)
{
    for (const char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// One line of Part I, or the reason it is not one.
std::optional<QString> oblast(const Radek &r, OblastSrs &o, Jazyk j)
{
    // An empty result means success here, the reverse of the other helpers. On a refusal o may be
    // partly filled, so the caller stores it only afterwards. simplified() reduces runs of blanks
    // to one, so the split gives no empty columns.
    const Slova s = r.text.simplified().split(' ');
    // The magnetic type is the one column that may be absent; with seven words magneticky is left
    // as it was.
    if (s.size() < 7 || s.size() > 8)
        return hlaska(j, "řádek oblasti má mít sloupce Nmbr Location Lo Area Z LL NN Mag Type", "a region line has the columns Nmbr Location Lo Area Z LL NN Mag Type");
    o.radek = r.cislo;
    const auto n = cislo(s[0], 4);
    if (!n)
        return hlaska(j, "číslo oblasti \"%1\" není číslo", "region number \"%1\" is not a number").arg(QString::fromLatin1(s[0]));
    o.cislo = *n;
    if (!poloha(s[1], o))
        return hlaska(j, "poloha \"%1\" není poloha jako N12W41", "location \"%1\" is not a location like N12W41").arg(QString::fromLatin1(s[1]));
    const auto lo = cislo(s[2], 3);
    if (!lo || *lo > 360)
        return hlaska(j, "délka Lo \"%1\" není délka 0..360", "longitude Lo \"%1\" is not a longitude 0..360").arg(QString::fromLatin1(s[2]));
    o.lo = *lo;
    const auto plocha = cislo(s[3], 4);
    if (!plocha)
        return hlaska(j, "plocha \"%1\" není číslo", "area \"%1\" is not a number").arg(QString::fromLatin1(s[3]));
    o.plocha = *plocha;
    if (s[4].size() != 3 || !jsouPismena(s[4]))
        return hlaska(j, "typ \"%1\" není McIntoshova třída", "type \"%1\" is not a McIntosh class").arg(QString::fromLatin1(s[4]));
    o.typ = s[4];
    const auto ll = cislo(s[5], 3);
    if (!ll)
        return hlaska(j, "rozsah LL \"%1\" není číslo", "extent LL \"%1\" is not a number").arg(QString::fromLatin1(s[5]));
    o.ll = *ll;
    const auto pocet = cislo(s[6], 3);
    if (!pocet || *pocet > 255)
        return hlaska(j, "počet skvrn \"%1\" není číslo 0..255", "spot count \"%1\" is not a number 0..255").arg(QString::fromLatin1(s[6]));
    o.pocet = *pocet;
    if (s.size() == 8)
        o.magneticky = s[7];
    return std::nullopt;
}

bool konecCastiI(const QByteArray &text)
{
    return zacinaNa(text, "IA.") || zacinaNa(text, "II.");
}

QString zprava(const QString &nazev, int radek, const QString &t, Jazyk j)
{
    return hlaska(j, "%1, řádek %2: %3", "%1, line %2: %3").arg(nazev).arg(radek).arg(t);
}

} // namespace

CteniSrs ctiSrs(QByteArrayView text, const QString &nazev, Jazyk j)
{
    const std::vector<Radek> r = radky(text);
    // The line named when the file ends too soon; 1 for an empty text, which has no lines.
    const int posledni = r.empty() ? 1 : r.back().cislo;
    const auto chyba = [&](int radek, const QString &t) { return CteniSrs {std::nullopt, zprava(nazev, radek, t, j)}; };

    std::optional<Vydani> vydani;
    // Shared by all the steps below: each goes on from the line where the one before stopped.
    size_t i = 0;
    for (; i < r.size(); ++i) {
        const QByteArray &t = r[i].text;
        // The ":Issued:" line has priority and replaces a date found earlier in the running text.
        // If it cannot be read, vydani is empty again and a later "Issued at" line may still
        // supply the date.
        if (zacinaNa(t, ":Issued:"))
            vydani = vydaniZHlavicky(t.simplified().split(' '));
        else if (!vydani && najdi(t, "ISSUED AT") >= 0)
            vydani = vydaniZTextu(t.simplified().split(' '));
        // "IA." and "II." do not begin with "I.", so the headings of the other parts cannot match
        // here.
        if (zacinaNa(t, "I.") && najdi(t, "REGIONS WITH SUNSPOTS") >= 0)
            break;
    }
    if (i == r.size())
        return chyba(posledni, hlaska(j, "soubor končí bez části \"I. Regions with Sunspots\"", "the file ends without part \"I. Regions with Sunspots\""));
    if (!vydani)
        return chyba(r[i].cislo, hlaska(j, "před částí I chybí datum vydání (\":Issued:\")", "the date of issue (\":Issued:\") is missing before part I"));

    Srs srs;
    srs.vydano = vydani->den;
    srs.casVydani = vydani->cas;
    const QByteArray &hlavicka = r[i].text;
    const qsizetype platnost = najdi(hlavicka, "VALID AT ");
    // Nine is the length of "VALID AT "; the first word after it is the time, such as "23/2400Z".
    const QByteArray cas = platnost < 0 ? QByteArray() : hlavicka.mid(platnost + 9).simplified().split(' ').value(0);
    // Demanding the slash at position 2 guarantees the two characters read as the day. From
    // "23/2400Z" come day 23 and, with the Z dropped by hhmm, the time 2400.
    const qsizetype lomitko = cas.indexOf('/');
    const auto den = lomitko == 2 ? cislo(QByteArrayView(cas).first(2), 2) : std::nullopt;
    const auto hodiny = lomitko == 2 ? hhmm(QByteArrayView(cas).sliced(3)) : std::nullopt;
    const auto d = den ? platnyDen(*den, srs.vydano) : std::nullopt;
    if (!d || !hodiny)
        return chyba(r[i].cislo, hlaska(j, "chybí čas platnosti \"Locations Valid at DD/HHMMZ\"", "the valid time \"Locations Valid at DD/HHMMZ\" is missing"));
    srs.platnyDen = *d;
    srs.platnyCas = *hodiny;

    // The column header must be the very next line; even a blank line in between is refused.
    if (++i == r.size() || !zacinaNa(r[i].text, "NMBR"))
        return chyba(i < r.size() ? r[i].cislo : posledni, hlaska(j, "chybí záhlaví sloupců části I (\"Nmbr Location ...\")", "the column header of part I (\"Nmbr Location ...\") is missing"));
    bool zadna = false;
    for (++i; i < r.size() && !konecCastiI(r[i].text); ++i) {
        const QByteArray &t = r[i].text;
        if (t.isEmpty())
            continue;
        // Refuses any further text once "None" was read, a second "None" included, and also a
        // "None" that follows regions.
        if (zadna || (qstricmp(t.constData(), "NONE") == 0 && !srs.oblasti.empty()))
            return chyba(r[i].cislo, hlaska(j, "za \"None\" nesmí být další oblasti", "no region may follow \"None\""));
        if (qstricmp(t.constData(), "NONE") == 0) {
            zadna = true;
            continue;
        }
        // Tested before the row is added, so exactly maxSlotu regions are accepted and the next
        // row is refused.
        if (srs.oblasti.size() == size_t(maxSlotu))
            return chyba(r[i].cislo, hlaska(j, "více než %1 oblastí, záznam dne jich pojme %1", "more than %1 regions; a day record holds %1").arg(maxSlotu));
        OblastSrs o;
        if (const auto problem = oblast(r[i], o, j))
            return chyba(r[i].cislo, *problem);
        srs.oblasti.push_back(o);
    }
    // The start of the next part is the only proof that the list of regions is complete, so
    // without it even rows that were read well are given up.
    if (i == r.size())
        return chyba(posledni, hlaska(j, "soubor končí uvnitř části I (chybí část IA nebo II), je zřejmě neúplný", "the file ends inside part I (part IA or II is missing); it is probably cut short"));
    // No rows and no "None" is an error, which keeps an empty oblasti in the result meaning that
    // "None" was stated.
    if (srs.oblasti.empty() && !zadna)
        return chyba(r[i].cislo, hlaska(j, "část I neuvádí žádnou oblast ani \"None\"", "part I names no region and no \"None\""));
    return {std::move(srs), {}};
}

CteniSrs nactiSrs(const QString &cesta, Jazyk j)
{
    // One byte above the limit is asked for, so that a larger file shows itself below by its size;
    // one of exactly nejvetsiSrs bytes is still accepted.
    const Obsah o = nactiSoubor(cesta, nejvetsiSrs + 1);
    if (!o.existuje)
        return {std::nullopt, hlaska(j, "Soubor %1 neexistuje.", "File %1 does not exist.").arg(cesta)};
    if (!o.status)
        return {std::nullopt, o.status.zprava};
    if (o.bajty.size() > nejvetsiSrs)
        return {std::nullopt, hlaska(j, "Soubor %1 je větší než %2 bajtů, nejde o SRS.", "File %1 is larger than %2 bytes; it is no SRS.").arg(cesta).arg(nejvetsiSrs)};
    return ctiSrs(o.bajty, cesta, j);
}

} // namespace data
