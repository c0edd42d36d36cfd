/*
 * Loads the daily sunspot series and two fixed-width tables from the SIDC folder into one
 * SidcData, writes year files in the layout it reads, and answers queries by date. The daily
 * values form one block indexed by days since 1 January of prvniRok, so the loader moves on by a
 * whole year even where a file is missing, and the queries find a day by date difference alone. A
 * parallel array of marks tells a missing value from a true zero. File problems are gathered as
 * messages and do not stop the load.
 */
#include "sidc.h"

#include "data/atomicfile.h"
#include "data/recordstore.h"
#include "data/zaznam.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QHash>

namespace app {

namespace {

constexpr int maxNazvu = 200;
constexpr int dnuVPameti = velikostSidcDenni / 3;

// Leading blanks and minus signs skipped, then the digits up to the first other character;
// nothing when the field holds no digit (a value the file does not give).
std::optional<int> ctiHodnotu(QByteArrayView znaky)
{
    qsizetype i = 0;
    while (i < znaky.size() && (znaky[i] == ' ' || znaky[i] == '-'))
        ++i;
    if (i >= znaky.size() || znaky[i] < '0' || znaky[i] > '9')
        return std::nullopt;
    // Cannot overflow, as ctiRokDssn hands over at most three characters.
    int v = 0;
    for (; i < znaky.size() && znaky[i] >= '0' && znaky[i] <= '9'; ++i)
        v = v * 10 + (znaky[i] - '0');
    return v;
}

// Counted from 0: the date, a blank, the decimal date and the three values fill bytes 0 to 29,
// then come a blank and the mark.
constexpr int bajtZnackyPredbezneho = 31;

} // namespace

int prvniRokSidc(const QStringList &nazvy)
{
    // Names are compared as bytes and the smallest wins, so this start value is also the result,
    // 2050, when no .dat name sorts before it.
    QByteArray nejmensi = "dssn2050.dat";
    int dat = 0;
    for (const QString &n : nazvy) {
        if (!n.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
            continue;
        if (++dat > maxNazvu)
            break;
        const QByteArray b = n.toUtf8();
        if (b < nejmensi)
            nejmensi = b;
    }
    // The year is the four characters before the last dot: in "dssn1818.dat" the dot is at 8, so
    // characters 4 to 7 give 1818.
    const qsizetype tecka = nejmensi.lastIndexOf('.');
    if (tecka < 4)
        return 0;
    bool ok = false;
    const int rok = nejmensi.mid(tecka - 4, 4).toInt(&ok);
    return ok ? rok : 0;
}

int ctiRokDssn(QByteArrayView soubor, int rok, std::vector<quint16> &sidcDenni, std::vector<quint8> &znacky,
               int prvniDen)
{
    const int dnu = QDate::isLeapYear(rok) ? 366 : 365;
    // The line length comes from the file size: 12410 bytes over 365 days give 34.
    const int delkaRadku = data::zaokrouhli(double(soubor.size()) / dnu);
    // A small file is taken to hold only the total for each day; its north and south are marked
    // missing below.
    const int hodnot = soubor.size() < 10000 ? 1 : 3;
    // Days past the end of either array are dropped, so a year may be stored in part, yet the full
    // day count is returned.
    const qsizetype dnuBloku = std::min(qsizetype(sidcDenni.size()) / 3, qsizetype(znacky.size()));
    for (int d = 0; d < dnu && prvniDen + d < dnuBloku; ++d) {
        const qsizetype radek = qsizetype(d) * std::max(delkaRadku, 0);
        quint8 &znacka = znacky[size_t(prvniDen + d)];
        znacka = hodnot == 1 ? quint8(ChybiSever | ChybiJih) : quint8(0);
        for (int i = 0; i < hodnot; ++i) {
            // Fields start at bytes 19, 23 and 27 of the line; one cut off by the end of the file
            // is read as far as it goes.
            const qsizetype od = radek + 19 + 4 * i;
            const auto v = delkaRadku > 0 && od < soubor.size()
                               ? ctiHodnotu(soubor.sliced(od, std::min<qsizetype>(3, soubor.size() - od)))
                               : std::nullopt;
            if (v)
                sidcDenni[size_t((prvniDen + d) * 3 + i)] = quint16(std::min(*v, 65535));
            else
                znacka |= chybiSlozka(i);
        }
        const qsizetype predbezny = radek + bajtZnackyPredbezneho;
        // In lines too short to hold the mark, this byte would belong to the next day.
        if (bajtZnackyPredbezneho < delkaRadku && predbezny < soubor.size() && soubor[predbezny] == '*')
            znacka |= Predbezny;
    }
    return dnu;
}

QByteArray zapisRokDssn(int rok, const std::vector<DenDssn> &dny)
{
    const int dnu = QDate::isLeapYear(rok) ? 366 : 365;
    const QDate prvni(rok, 1, 1);
    QByteArray out;
    out.reserve(dnu * 34);
    // Every day gets a line, also those past the end of dny, because ctiRokDssn derives the line
    // length from the size of a whole year.
    for (int d = 0; d < dnu; ++d) {
        const DenDssn den = size_t(d) < dny.size() ? dny[size_t(d)] : DenDssn {};
        const QDate datum = prvni.addDays(d);
        // Decimal date at the middle of the day, as the data centre writes it; independent of the locale.
        out += QByteArray::number(rok * 10000 + datum.month() * 100 + datum.day()).rightJustified(8, '0');
        out += ' ';
        // 1 January 1818 gives 1818 + 0.5 / 365, written as 1818.001.
        out += QByteArray::number(rok + (d + 0.5) / dnu, 'f', 3).rightJustified(8, ' ');
        for (int i = 0; i < 3; ++i) {
            const int v = den.hodnoty[size_t(i)];
            out += v < 0 ? QByteArray(i == 0 ? 5 : 4, ' ') : QByteArray::number(v).rightJustified(i == 0 ? 5 : 4, ' ');
        }
        out += den.predbezny ? " *\r\n" : "  \r\n";
    }
    return out;
}

// An invalid date has year 0 and so fails the first test. With prvniRok 2000, 1 February 2001 is
// day 366 + 31 = 397, its total at index 1191.
std::optional<int> hodnotaSidc(const SidcData &s, QDate den, int slozka)
{
    if (s.prvniRok <= 0 || den.year() < s.prvniRok || den.year() > s.posledniRokSidc)
        return std::nullopt;
    const qint64 d = QDate(s.prvniRok, 1, 1).daysTo(den);
    if (d >= qint64(s.sidcDenni.size()) / 3 || d >= qint64(s.znackyDnu.size()) || (s.znackyDnu[size_t(d)] & chybiSlozka(slozka)))
        return std::nullopt;
    return s.sidcDenni[size_t(d * 3 + slozka)];
}

bool predbeznySidc(const SidcData &s, QDate den)
{
    if (s.prvniRok <= 0 || den.year() < s.prvniRok || den.year() > s.posledniRokSidc)
        return false;
    const qint64 d = QDate(s.prvniRok, 1, 1).daysTo(den);
    return d < qint64(s.znackyDnu.size()) && (s.znackyDnu[size_t(d)] & Predbezny);
}

// Bytes after the last whole line are ignored and a blank field stays 0. The line length must be
// positive and each field must lie inside the line. On false, hodnoty is left partly filled, so
// the caller has to discard it.
bool ctiPevneRadky(QByteArrayView soubor, int delkaRadku, const int (&pozice)[3], int sirka,
                   double nasobek, std::vector<quint16> &hodnoty)
{
    const qsizetype radku = soubor.size() / delkaRadku;
    hodnoty.assign(size_t(radku) * 3, 0);
    for (qsizetype r = 0; r < radku; ++r) {
        const QByteArrayView radek = soubor.sliced(r * delkaRadku, delkaRadku);
        for (int i = 0; i < 3; ++i) {
            const QByteArray pole = radek.sliced(pozice[i] - 1, sirka).trimmed().toByteArray();
            if (pole.isEmpty())
                continue;
            bool ok = false;
            const double v = pole.toDouble(&ok);
            if (!ok)
                return false;
            hodnoty[size_t(r * 3 + i)] = quint16(data::zaokrouhli(v * nasobek));
        }
    }
    return true;
}

namespace {

void ctiPevnySoubor(const QString &cesta, int delkaRadku, const int (&pozice)[3], int sirka,
                    double nasobek, std::vector<quint16> &hodnoty, int &pocet, QStringList &zpravy)
{
    const data::Obsah obsah = data::nactiCelySoubor(cesta, nejvetsiSouborSidc);
    // A file that does not exist is no problem to report: the series stays empty with a count of
    // 0.
    if (!obsah.existuje)
        return;
    if (!obsah.status) {
        zpravy << obsah.status.zprava;
        return;
    }
    if (!ctiPevneRadky(obsah.bajty, delkaRadku, pozice, sirka, nasobek, hodnoty)) {
        hodnoty.clear();
        zpravy << QCoreApplication::translate("app::TForm1", "Soubor %1 nemá očekávaný tvar (řádky po %2 znacích s čísly), "
                                                             "jeho data nebudou použita.")
                      .arg(cesta)
                      .arg(delkaRadku - 2);
        return;
    }
    pocet = int(hodnoty.size() / 3);
}

} // namespace

int prvniRokZaznamu(const data::RecordStore &store)
{
    int rok = 0;
    for (int k = 1; !store.jenZastupny() && k <= store.pocetZaznamu(); ++k)
        if (const auto d = store.datumZaznamu(k); d && (rok == 0 || d->year() < rok))
            rok = d->year();
    return rok;
}

SidcData nactiSidc(const QString &adresar, int letosniRok, int odRoku)
{
    SidcData s;
    const QDir slozka(adresar + QStringLiteral("/SIDC"));
    if (slozka.exists()) {
        const QStringList nazvy = slozka.entryList(QDir::Files, QDir::Unsorted);
        s.prvniRok = prvniRokSidc(nazvy);
        // A series from 1818 to today exceeds the 33333 days held, so the block then starts no
        // earlier than odRoku; with odRoku 0 the start stays and the latest years are cut off.
        if (s.prvniRok == 0)
            s.zpravy << QCoreApplication::translate("app::TForm1", "Z názvů souborů ve složce SIDC nelze určit první rok.");
        else if (QDate(s.prvniRok, 1, 1).daysTo(QDate(letosniRok + 1, 1, 1)) > dnuVPameti)
            s.prvniRok = std::max(s.prvniRok, odRoku);

        // File names are matched in any letter case, as on the file systems the data come from.
        QHash<QString, QString> podleMalych;
        for (const QString &n : nazvy)
            podleMalych.insert(n.toLower(), n);
        int den = 0;
        for (int rok = s.prvniRok; s.prvniRok > 0 && rok <= letosniRok && den < dnuVPameti; ++rok) {
            const int dnuRoku = QDate::isLeapYear(rok) ? 366 : 365;
            const QString nazev = podleMalych.value(QStringLiteral("dssn%1.dat").arg(rok));
            const data::Obsah obsah = nazev.isEmpty() ? data::Obsah {}
                                                      : data::nactiCelySoubor(slozka.filePath(nazev), nejvetsiSouborSidc);
            if (!obsah.status)
                s.zpravy << obsah.status.zprava;
            // A year without a readable file keeps its days, empty, so later years stay in place.
            if (nazev.isEmpty() || !obsah.status) {
                s.chybiRoky.push_back(rok);
                // The marks are needed because the values themselves stay 0, which would read as a
                // real count.
                for (int d = den; d < den + dnuRoku && d < dnuVPameti; ++d)
                    s.znackyDnu[size_t(d)] = chybiVse;
                den += dnuRoku;
                continue;
            }
            // Adding the whole year's days keeps den at 1 January of the next year, the index
            // hodnotaSidc computes from the date.
            den += ctiRokDssn(obsah.bajty, rok, s.sidcDenni, s.znackyDnu, den);
            ++s.pocetRokuSidc;
            s.posledniRokSidc = rok;
        }
        // Years after the last one read, such as a current year with no file yet, are not gaps in
        // the series.
        std::erase_if(s.chybiRoky, [&](int rok) { return rok > s.posledniRokSidc; });
    }
    ctiPevnySoubor(slozka.filePath(QStringLiteral("Plochy.txt")), 31, {9, 16, 23}, 7, 1,
                   s.sidcPlochy, s.pocetPloch, s.zpravy);
    // The factor 10 keeps one decimal place in whole numbers: 153.4 is stored as 1534.
    ctiPevnySoubor(slozka.filePath(QStringLiteral("tok-10cm.txt")), 45, {16, 26, 37}, 6, 10,
                   s.sidcTok, s.pocetToku, s.zpravy);
    return s;
}

} // namespace app
