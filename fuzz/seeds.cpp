// Writes the seed corpus of every fuzz target into OUTDIR/<target>/, from the records, texts
// and files the tests use: helvarek_fuzz_seeds OUTDIR
#include "support/datovysoubor.h"
#include "support/silso.h"

#include "drawing/jpeg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <initializer_list>

namespace {

// The output directory, set once in main; it has to be set before the first call of seme, which
// builds its paths from it.
QString koren;

// Creates the target's folder when needed and replaces a seed of the same name. A failed or short
// write is reported on stderr, and the remaining seeds are still written.
void seme(const char *cil, const char *nazev, const QByteArray &obsah)
{
    const QString slozka = koren + u'/' + QLatin1String(cil);
    QDir().mkpath(slozka);
    QFile f(slozka + u'/' + QLatin1String(nazev));
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
}

// The literals here are UTF-8, while the station and settings files are read as code page 1250, so
// Czech letters are converted to one byte each.
QByteArray text(const char *utf8)
{
    return data::cp1250::encode(QString::fromUtf8(utf8));
}

// A day with two groups (one with both auxiliary spots, one marked only by its hemisphere)
// and the tests' rectangular facular field.
data::TZaznam plnyDen()
{
    data::TZaznam z = zkouska::zaznam("15.03.2024");
    z.cas = 930;
    z.pocskupin = 2;
    data::TSkupina &a = z.skupiny(1);
    a.typ.setBytes("Dkc");
    a.pocet = 12;
    a.spen = 3;
    a.uhel = 450;
    a.vzd = 700;
    a.plocha = 300;
    a.pomocna1 = data::zakodujVrchol(47, 70);
    a.plocha1 = 100;
    a.pomocna2 = data::zakodujVrchol(43, 70);
    a.plocha2 = 60;
    data::TSkupina &b = z.skupiny(2);
    b.typ.setBytes("Axx");
    b.pocet = 1;
    b.uhel = data::uhelJih;
    b.vzd = data::vzdPolokoule;
    z.pocfakuli = 2;
    z.fakule(1) = zkouska::obdelnikFakule();
    z.fakule(2).vrchol(1) = data::zakodujVrchol(100, 118);
    z.fakule(2).vrchol(2) = data::zakodujVrchol(104, 120);
    return z;
}

// The JPEG writer takes a path, so the picture goes through a file in the temporary directory,
// which is read back and then removed.
QByteArray jpegSeme()
{
    QImage obr(24, 16, QImage::Format_RGB32);
    obr.fill(QColor(255, 200, 200));
    const QString cesta = QDir::tempPath() + QStringLiteral("/helvarek-seme.jpg");
    drawing::jpeg::uloz(obr, cesta, 90);
    QFile f(cesta);
    f.open(QIODevice::ReadOnly);
    const QByteArray b = f.readAll();
    QFile::remove(cesta);
    return b;
}

// Qt can save a BMP to any device, so this one is built in memory without a temporary file.
QByteArray bmpSeme()
{
    QImage obr(30, 20, QImage::Format_RGB32);
    obr.fill(QColor(40, 40, 255));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    obr.save(&buf, "BMP");
    return b;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: helvarek_fuzz_seeds OUTDIR\n", stderr);
        return 2;
    }
    koren = QString::fromLocal8Bit(argv[1]);

    const QByteArray tri = zkouska::bajty(zkouska::denni(1, 3));
    const data::TZaznam den = plnyDen();
    const QByteArray plny(reinterpret_cast<const char *>(&den), sizeof den);
    std::vector<data::TZaznam> sMezerou = zkouska::denni(1, 4);
    // Clears the date of the third of four records, so the empty date has valid records on both
    // sides.
    sMezerou[2].datum.clear();
    data::TZaznam nadLimit = zkouska::denni(9);
    // Written through raw to store counts beyond the 40 slots: 41 is the first value too high, 255
    // is far above.
    nadLimit.pocskupin.raw = 41;
    nadLimit.pocfakuli.raw = 255;

    seme("datax", "three-days", tri);
    seme("datax", "full-day", plny + tri);
    seme("datax", "empty-date-inside", zkouska::bajty(sMezerou));
    seme("datax", "partial-record", tri + QByteArray(100, 'x'));
    seme("datax", "counts-above-40", zkouska::bajty({nadLimit}));

    // Records through every analysis: in date order, reversed, an older period appended after a
    // newer one, and a day with groups; the first byte picks the series and the month.
    std::vector<data::TZaznam> roky = zkouska::sIndexy(720, 90);  // 8 records over two years, under the inputs' size limit
    roky.push_back(den);
    seme("analyzy", "sorted", QByteArray(1, 0) + zkouska::bajty(roky));
    seme("analyzy", "reversed", QByteArray(1, 3) + zkouska::bajty({roky.rbegin(), roky.rend()}));
    // With 8 records and the full day there are 9: the last four go first, then the five oldest.
    seme("analyzy", "appended-older", QByteArray(1, 7) + zkouska::bajty({roky.begin() + 5, roky.end()}) +
                                          zkouska::bajty({roky.begin(), roky.begin() + 5}));

    // A corona day line of 78 fields; the first byte splits the input into the two years.
    QByteArray korona = "75 40 3 15";
    // The text above already holds fields 0 to 3, so this adds fields 4 to 77, 78 in all. Values
    // wrap at 250: field 4 is 28, field 36 is 252 % 250 = 2.
    for (int f = 4; f < 78; ++f)
        korona += ' ' + QByteArray::number((f * 7) % 250);
    // The second day is made from a copy, because replace changes the array it is called on and
    // the next seed needs korona as it was.
    seme("korona", "day-crlf", QByteArray(1, char(128)) + korona + "\r\n" + QByteArray(korona).replace("40 3 15", "41 3 16") + "\r\n");
    seme("korona", "day-lf", QByteArray(1, char(128)) + korona + "\n" + QByteArray(korona).replace("40 3 15", "41 3 16") + "\n");

    // The length is given because the data begins with a zero byte; without it the array would end
    // there and be empty.
    const QByteArray snimek("\x00\x00\x40\x00\x09\x7d\x05\x7d\x40\x00\x07\x31\x0b\x7c\x00\x00", 16);
    seme("vrstvy", "two-rows", snimek);
    seme("obrazky", "small-bmp", bmpSeme());
    QByteArray motfakul(25000, '\0');
    // A few non-zero bytes at the start of an otherwise zero block: byte 1 is 129, every fifth
    // byte is 255, and byte 39 is 167.
    motfakul[0] = 1;
    for (int i = 1; i < 40; ++i)
        motfakul[i] = char(i % 5 == 0 ? 255 : 128 + i);
    seme("motfakul", "groups", QByteArray(1, 0) + motfakul);
    seme("popis", "station", text("Hvězdárna Vsetín\r\nJan Novák\r\nNa Hvězdárně 1\r\n755 01 Vsetín\r\n"
                                  "+420 571 411 586\r\nhvezdarna@example.cz\r\nRefraktor 150/2250\r\n"));
    seme("dataprocsv", "station", text("Hvězdárna\r\nSL/07\r\nNa Hvězdárně 1\r\n+420 571 411 586\r\nprojekce\r\n"));

    // The three leading bytes are the target's settings: scale 16, no switches, no shift.
    seme("zaznam", "full-day", QByteArray("\x10\x00\x00", 3) + plny);
    // Scale 14 and shift 5 × 4 = 20. Switches 0x23 = 32 + 2 + 1 reverse both orientations and turn
    // on the magnetosphere buffer, which gets the 8 bytes after the record.
    seme("zaznam", "mirrored-with-magneto", QByteArray("\x0e\x23\x05", 3) + plny + QByteArray("\x01\x02\x10\x20\x30\x40\x7f\x00", 8));
    // The first byte modulo 3 picks the merge: 0 appends every record, 2 merges the faculae.
    seme("slucovani", "three-days", QByteArray(1, 0) + tri);
    seme("slucovani", "faculae", QByteArray(1, 2) + plny);

    seme("startfiles", "normal", "120\r\n");
    seme("startfiles", "instrument", text("150\r\nRefraktor 150/2250\r\nprojekce\r\n125 mm\r\nHvězdárna\r\n\r\n"));

    // The target takes the year as 1874 + first byte % 160, so 150 gives 2024, matching the dates
    // in the lines.
    seme("sidc", "daily", QByteArray(1, char(150)) +
                              "2024 03 15 60384.5 123  45  67   1\r\n2024 03 16 60385.5 130  50  70   1\r\n");
    seme("sidc", "areas", QByteArray(1, char(150)) + "2024 03   123.4  456.7  789.0  \r\n");
    seme("sidc", "flux", QByteArray(1, char(150)) + "2024 03          160.3     158.1      159.2  \r\n");

    seme("magneto", "points", QByteArray("\x00\x10\x20\x30\x40\x50\x60\x70\x01\x02\x03\x04\x05\x06\x07", 15));
    seme("jpeg", "small", jpegSeme());
    seme("text", "lines", text("Hvězdárna\r\nřádek dva\nčtyři\rpět"));
    // Each text is both the seed's name and its content; 29.02.2023 is a day that does not exist.
    for (const char *d : {"15.03.2024", "29.02.2023", " 1.1.1", "31.12.9999"})
        seme("datum", d, d);

    // One argument a line, as the target splits its input; "d" is the small program directory it
    // prepares.
    const std::initializer_list<std::pair<const char *, const char *>> prikazy = {
        {"info", "info\nd"},
        {"check", "check\nd"},
        {"ascii", "ascii\nd"},
        {"faculae", "faculae-csv\nd"},
        {"recompute", "recompute\n--dry-run\n--rotation\nd"},
        {"render", "render\nd\n02.03.2024\n--out\nden.png\n--width\n300"},
        {"ephemeris", "ephemeris\n15.03.2024\n--precision\n3"},
        {"kfactor", "kfactor\nd\n03.2024\n2024-04\n--monthly\n--format\njson"},
        {"import-silso", "import-silso\nd\nSN_d_tot_V2.0.csv"},
        {"help", "--help"},
    };
    for (const auto &[nazev, argumenty] : prikazy)
        seme("prikazy", nazev, argumenty);
    // The seed is named by the text's hex digits, since a separator in the text would change the
    // path: "CON" becomes 434f4e. The target reads odd lengths as UTF-8 and even ones as UTF-16,
    // so the 8 bytes of "/tmp/ven" become four UTF-16 units.
    for (const char *n : {"Asymetrie", "../../ven", "C:\\x\n", "CON", "/tmp/ven"})
        seme("nazvy", QByteArray(n).toHex().constData(), n);

    // Every file of the directory given at build time becomes a seed under its own name.
    for (const QString &srs : QDir(QStringLiteral(HELVAREK_SRS)).entryList(QDir::Files)) {
        QFile f(QStringLiteral(HELVAREK_SRS) + u'/' + srs);
        f.open(QIODevice::ReadOnly);
        seme("srs", qPrintable(srs), f.readAll());
    }
    // One reference series feeds all four files, so they differ in layout and not in the days they
    // come from.
    const auto reference = zkouska::reference(zkouska::vlastniRada(QDate(2024, 11, 1), 60), {});
    seme("silso", "tot.csv", zkouska::celkovySoubor(reference, true));
    seme("silso", "tot.txt", zkouska::celkovySoubor(reference, false));
    seme("silso", "hem.csv", zkouska::polokoulovySoubor(reference, true));
    seme("silso", "hem.txt", zkouska::polokoulovySoubor(reference, false));
    return 0;
}
