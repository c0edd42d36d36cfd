/*
 * Builds semicolon-separated reports as bytes in memory, from the records of a month, the
 * station's data and finished grids; writing them to disk is left to the caller. For the official
 * report, mesiceCsv picks the months, oficialniCsv builds each one and oficialniSoubory pairs the
 * result with its path. oficialniCsv first collects one Den per day, and the day lines, the sums
 * and the second block are then made from that same array. The station's data come through
 * staniceCsv, which reads lines in the order dataProCsv writes them. Grids go through csvTabulky.
 */
#include "csv.h"

#include "maska.h"
#include "pristroj.h"

#include "astro/mesicnisoucty.h"
#include "astro/obdobi.h"
#include "data/atomicfile.h"
#include "data/recordstore.h"
#include "data/textfile.h"

namespace results {

namespace {

// A ";" inside a text would shift every later column.
QString bunka(const QString &text)
{
    QString t = text;
    return t.replace(u';', u',');
}

// Formats x by the mask m and puts a decimal comma in place of the point, so 2.5 becomes "2,5".
// The comma cannot split a cell, because cells end with ";".
QString carkou(double x, QStringView m)
{
    return maska::cislo(x, m).replace(u'.', u',');
}

// The values a day of the month shows: those of its last record.
struct Den {
    const data::TZaznam *z = nullptr;
    // Also the position of the observer's name in the report's list, so the number in the day line
    // points at the name printed beside the table.
    int pozorovatel = 0;  // 1..9, 0 for a tenth and later name
    // False leaves the cells of the two hemispheres empty and keeps the day out of their means.
    bool polokoule = false;
};

// Every value gets its own closing ";", so pieces of a line can be joined without adding
// separators.
QString hodnoty(std::initializer_list<int> h)
{
    QString s;
    for (int v : h)
        s += QString::number(v) + u';';
    return s;
}

// The day's line always has 16 cells: day, 9 values, 2 for the hemispheres, 3 more and the
// observer. A day without a record must give the same number, hence 15 separators after the day;
// otherwise the station's column would shift.
QString radekDne(int d, const Den &den)
{
    QString s = QString::number(d) + u';';
    if (!den.z)
        return s + QString(15, u';');
    const data::TZaznam &z = *den.z;
    const data::TSouhrn &h = z.souhrn;
    // The time is stored as hours * 100 + minutes: 705 gives the cells 7 and 5.
    s += hodnoty({z.cas / 100, z.cas % 100, h.sever.g + h.jih.g, h.sever.f + h.jih.f, h.sever.r + h.jih.r, h.gc, h.fc,
                  h.rc, h.fpole});
    // With unknown hemispheres the two cells stay empty instead of showing 0, while the whole-disk
    // sums before them are still written.
    s += den.polokoule ? hodnoty({h.sever.r, h.jih.r}) : QStringLiteral(";;");
    s += hodnoty({h.pp, h.obr, h.q});
    s += (den.pozorovatel > 0 ? QString::number(den.pozorovatel) : QString()) + u';';
    return s;
}

// Nine cells: the day, six values and two areas. An empty day keeps that width with 8 separators
// after its number.
QString radekDruhehoBloku(int d, const Den &den)
{
    QString s = QString::number(d) + u';';
    if (!den.z)
        return s + QString(8, u';');
    const data::TSouhrn &h = den.z->souhrn;
    s += hodnoty({h.sever.cv, h.jih.cv, h.sever.sn, h.jih.sn, h.sever.rb, h.jih.rb});
    // A special record leaves both area cells empty; its other six values are written as usual.
    s += data::jeZvlastni(*den.z) ? QStringLiteral(";;") : hodnoty({h.sever.plochak, h.jih.plochak});
    return s;
}

} // namespace

std::optional<QString> cisloStanice(const QString &typed)
{
    QString cislice;
    for (QChar c : typed)
        if (c >= u'0' && c <= u'9')
            cislice += c;
    if (cislice.isEmpty())
        return std::nullopt;
    // Two zeros are enough padding because at least one digit is present: "5" gives 005. Of a
    // longer number the last three digits stay, so 1234 gives 234.
    return (QStringLiteral("00") + cislice).right(3);
}

// Composes the path without creating folders. cislo goes into the name unchanged, so it should
// already be the result of cisloStanice.
QString cestaOficialnihoCsv(const QString &adresar, Mesic m, const QString &cislo)
{
    return adresar + u'/' + slozkaCsv + QStringLiteral("/Rok") + QString::number(m.rok) + u'/' + QString::number(m.rok) +
           maska::cislo(m.mesic, u"00") + u'_' + cislo + QStringLiteral("a.csv");
}

// The result has 67 lines: two of headings, 31 days, a blank one, sums, means and 31 days of the
// second block. The number printed is the parameter cislo; st.cislo is not used.
std::optional<QByteArray> oficialniCsv(const data::RecordStore &store, Mesic m, const StaniceCsv &st, const QString &cislo)
{
    const ZaznamyMesice zm = zaznamyMesice(store, m);
    if (zm.prazdny() || zm.prvni() == zm.posledniZaznam)
        return std::nullopt;

    QStringList jmena;
    // Indexed by the day itself, so element 0 stays unused. Days without a record, and days past
    // the end of a short month, keep a null z.
    std::array<Den, 32> dny {};
    // A day entered twice counts with its first record, as in every other report.
    for (int d = 1; d <= zm.pocetDni; ++d) {
        const int k = zm.dne[size_t(d)];
        if (k == 0)
            continue;
        const data::TZaznam &z = store.zaznam(k);
        const QString jmeno = z.pozorovatel.text();
        // The list stops at nine names. For a tenth one indexOf gives -1, so its number becomes 0
        // and the observer's cell stays empty.
        if (!jmena.contains(jmeno) && jmena.size() < 9)
            jmena << jmeno;
        dny[size_t(d)] = {&z, int(jmena.indexOf(jmeno)) + 1, astro::znamaPolokoule(z)};
    }

    // D counts days with a record, G those among them whose hemispheres are known; they are the
    // two divisors of the means.
    int D = 0, G = 0;
    std::array<qint64, 12> sumy {};
    for (int d = 1; d <= 31; ++d) {
        const Den &den = dny[size_t(d)];
        if (!den.z)
            continue;
        ++D;
        G += den.polokoule;
        const data::TSouhrn &h = den.z->souhrn;
        // The order must follow the columns of radekDne after the time. Positions 7 and 8 are the
        // hemispheres, and the loop over the means relies on these indices.
        const int v[12] = {h.sever.g + h.jih.g, h.sever.f + h.jih.f, h.sever.r + h.jih.r, h.gc, h.fc, h.rc, h.fpole,
                           den.polokoule ? int(h.sever.r) : 0, den.polokoule ? int(h.jih.r) : 0, h.pp, h.obr, h.q};
        for (int i = 0; i < 12; ++i)
            sumy[size_t(i)] += v[i];
    }
    D = std::max(D, 1);
    // G is 0 when no day of the month has known hemispheres; the sums are then 0 too, and 0 / 1
    // gives a mean of 0.
    G = std::max(G, 1);

    // One entry per day line, printed to the right of the table. Entries past the observers stay
    // empty.
    QStringList meta(31);
    meta[0] = QStringLiteral("Adresa    (stanice);") + bunka(st.adresa) + u';';
    meta[1] = QStringLiteral("tel..   email;") + bunka(st.telefon) + u';';
    meta[2] = QStringLiteral("za měsíc;") + maska::cislo(m.mesic, u"00") + u';';
    meta[3] = QStringLiteral("rok;") + QString::number(m.rok) + u';';
    meta[4] = QStringLiteral("Přístroj:;") + bunka(st.pristroj) + u';';
    meta[5] = QStringLiteral("Průměr;") + bunka(st.prumer) + u';';
    meta[6] = QStringLiteral("Ohnisko;") + bunka(st.ohnisko) + u';';
    meta[7] = QStringLiteral("Okulár;") + bunka(st.okular) + u';';
    meta[8] = QStringLiteral("Metoda:;") + bunka(st.metoda) + u';';
    meta[9] = QStringLiteral("Pozorovatelé:;");
    // Entries 9 to 17 take the nine possible names. Entry 9 has its label already, so these start
    // with an empty label cell that puts each name under the first.
    for (int k = 10; k <= 17; ++k)
        meta[k] = QStringLiteral(";");
    for (int k = 0; k < jmena.size(); ++k)
        meta[9 + k] += bunka(jmena[k]) + u';';

    QStringList radky;
    radky << QStringLiteral("Den;U;T;g;f;r;gc;fc;rc;F;;;Oc;Obr.;Q;Č.Poz.;Poznámka;;Hvězdárna (stanice);") + bunka(st.nazev) + u';';
    radky << QStringLiteral(";h;m;;;;;;;;rS;rJ;;;;;;;číslo (stanice);") + cislo;
    // Runs to 31 even in a shorter month, so that every entry of meta is printed and the following
    // lines keep their places.
    for (int d = 1; d <= 31; ++d)
        radky << radekDne(d, dny[size_t(d)]) + QStringLiteral(";;") + meta[d - 1];
    radky << QString(16, u';');
    QString suma = QStringLiteral("Suma;;;"), prumer = QStringLiteral("Prum.;;;");
    for (int i = 0; i < 12; ++i) {
        suma += QString::number(sumy[size_t(i)]) + u';';
        // Sums of the hemispheres are divided by G, the rest by D. With 12 days, 8 of them with
        // known hemispheres, a sum of 20 gives 20 / 8 = 2,5 for a hemisphere.
        prumer += carkou(double(sumy[size_t(i)]) / (i == 7 || i == 8 ? G : D), u"0.0") + u';';
    }
    radky << suma + QStringLiteral(";N=") + QString::number(D) + u';';
    // The share of the month's days that have a record, in percent: 15 days of 30 give 50.
    radky << prumer + u';' + carkou(D * 100.0 / pocetDni(m), u"0.00") + u';';
    for (int d = 1; d <= 31; ++d)
        radky << radekDruhehoBloku(d, dny[size_t(d)]);
    return data::textfile::zakoduj(radky);
}

StaniceCsv staniceCsv(const QStringList &dataProCsv, const std::array<QString, 6> &pristroj)
{
    StaniceCsv st;
    // A file with fewer than five lines gives empty texts for the missing ones.
    const auto radek = [&](int i) { return i < dataProCsv.size() ? dataProCsv[i] : QString(); };
    if (!dataProCsv.isEmpty()) {
        st.nazev = radek(0);
        st.cislo = radek(1);
        st.adresa = radek(2);
        st.telefon = radek(3);
        st.metoda = radek(4);
    } else {
        // The observatory field of the instrument panel as view 2 shows it.
        st.nazev = pristroj[size_t(radekObservatore(2) - 1)];
        st.metoda = QStringLiteral("Projekce ");
    }
    // Here the eyepiece comes before the focal length, unlike the order of the fields in
    // StaniceCsv. Element 0, the observatory, is used just when there is no station file.
    st.pristroj = pristroj[1];
    st.prumer = pristroj[2];
    st.okular = pristroj[3];
    st.ohnisko = pristroj[4];
    return st;
}

NactenaStanice nactiStaniciCsv(const QString &adresar, const std::array<QString, 6> &pristroj)
{
    const data::textfile::Text t = data::textfile::nactiText(adresar + u'/' + souborDataProCsv, 1 << 16);
    return {staniceCsv(t.radky, pristroj), t.status};
}

// The position of a line is its meaning, so an empty field still has to take up its line. The
// number is taken from cislo, not from st.cislo.
QByteArray dataProCsv(const StaniceCsv &st, const QString &cislo)
{
    return data::textfile::zakoduj({st.nazev, cislo, st.adresa, st.telefon, st.metoda});
}

std::optional<Mesic> ctiMesicCsv(const QString &text)
{
    // The comma has priority; a point separates only when the text holds no comma, so "1.5,2000"
    // fails on the month "1.5".
    qsizetype i = text.indexOf(u',');
    if (i < 0)
        i = text.indexOf(u'.');
    if (i < 0)
        return std::nullopt;
    bool okM = false, okR = false;
    const int mesic = text.left(i).trimmed().toInt(&okM);
    const int rok = text.mid(i + 1, 4).trimmed().toInt(&okR);
    if (!okM || !okR || mesic < 1 || mesic > 12 || rok < 1 || rok > 9999)
        return std::nullopt;
    return Mesic {rok, mesic};
}

// Months are counted as year * 12 + month - 1, so a range can cross the end of a year: March 2001
// is 24014, and 24014 / 12 = 2001, 24014 % 12 + 1 = 3. A single month is returned without looking
// at the store.
std::vector<Mesic> mesiceCsv(const data::RecordStore &store, RozsahCsv r, Mesic zadany)
{
    if (r == RozsahCsv::Mesic)
        return {zadany};
    const std::optional<astro::RozpetiDat> dny = astro::rozpetiDat(astro::zaznamyStore(store));
    if (!dny)
        return {};
    const QDate *prvni = &dny->prvni, *posledni = &dny->posledni;
    const int konec = posledni->year() * 12 + posledni->month() - 1;  // the latest record's month
    int od = 0, po = 0;
    if (r == RozsahCsv::DoKonce) {
        od = std::max(zadany.rok * 12 + zadany.mesic - 1, prvni->year() * 12 + prvni->month() - 1);
        // Both ranges end before the month of the latest record. If that leaves the end before the
        // start, the loop adds nothing.
        po = konec - 1;
    } else {
        od = zadany.rok * 12;
        po = std::min(zadany.rok * 12 + 11, konec - 1);
    }
    std::vector<Mesic> m;
    for (int i = od; i <= po; ++i)
        m.push_back({i / 12, i % 12 + 1});
    return m;
}

std::vector<SouborCsv> oficialniSoubory(const data::RecordStore &store, const QString &adresar, RozsahCsv r, Mesic zadany,
                                        const StaniceCsv &st, const QString &cislo)
{
    std::vector<SouborCsv> s;
    for (const Mesic m : mesiceCsv(store, r, zadany))
        if (std::optional<QByteArray> b = oficialniCsv(store, m, st, cislo))
            s.push_back({cestaOficialnihoCsv(adresar, m, cislo), std::move(*b)});
    return s;
}

// Asking for more columns than the grid has is allowed; the smaller count applies. prazdna is
// inserted as it is, without the replacement bunka does, so it must not contain ";".
QByteArray csvTabulky(const Tabulka &t, int sloupcu, const QString &prazdna)
{
    QStringList radky;
    for (int r = 0; r < t.radku; ++r) {
        QString radek;
        for (int s = 0; s < std::min(sloupcu, t.sloupcu); ++s)
            radek += (t.bunka(r, s).isEmpty() ? prazdna : bunka(t.bunka(r, s))) + u';';
        radky << radek;
    }
    return data::textfile::zakoduj(radky);
}

QByteArray csvPozorovatelu(const Tabulka &t)
{
    return csvTabulky(t, t.sloupcu, QStringLiteral(" "));
}

QByteArray csvStatistiky(const Tabulka &t, bool namerena, astro::Oblast o)
{
    return csvTabulky(t, namerena && o == astro::Oblast::Celkova ? 16 : 9);
}

// Any area other than the two hemispheres is named "celkove".
QString souborStatistiky(bool namerena, astro::Oblast o)
{
    const QString cast = o == astro::Oblast::Sever ? QStringLiteral("sever")
                         : o == astro::Oblast::Jih ? QStringLiteral("jih")
                                                   : QStringLiteral("celkove");
    return (namerena ? QStringLiteral("Namerene-") : QStringLiteral("Vyhlazene-")) + cast + QStringLiteral(".csv");
}

} // namespace results
