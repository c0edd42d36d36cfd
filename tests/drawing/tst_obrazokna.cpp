/*
 * Checks how a window's picture is stored as a JPEG in the subfolder Obrázek, and that the PNG
 * encoder loses no pixel. The JPEG tests save a painted client area into a fresh temporary folder
 * and then compare the complete list of files in it, so stray or leftover files are noticed as
 * well. The PNG tests stay in memory: the encoded bytes are decoded by Qt for the pixels, and
 * their zlib stream is unpacked separately for its length and checksum.
 */
#include "drawing/obrazokna.h"

#include "drawing/jpeg.h"
#include "drawing/png.h"

#include <QDirIterator>
#include <QPainter>
#include <QtEndian>
#include <QtTest>

#include <zlib.h>

using namespace drawing;

namespace {

// A client area as a window grabs it: white with a coloured square.
QImage klientskaOblast(QSize velikost, QColor barva)
{
    QImage obrazek(velikost, QImage::Format_ARGB32_Premultiplied);
    obrazek.fill(Qt::white);
    QPainter p(&obrazek);
    p.fillRect(10, 10, 40, 30, barva);
    return obrazek;
}

// The limit of 40 per channel absorbs JPEG losses, yet still tells red, blue and white apart, as
// any two of them differ by 255 in some channel.
bool blizko(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
           && std::abs(a.blue() - b.blue()) < 40;
}

// Every file under the folder, relative to it.
QStringList soubory(const QString &adresar)
{
    QStringList vsechny;
    // Hidden and system entries are included so that a temporary file left behind would show up in
    // the comparison.
    QDirIterator it(adresar, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        vsechny << QDir(adresar).relativeFilePath(it.next());
    // QDirIterator gives no fixed order, so the list is sorted to be comparable.
    vsechny.sort();
    return vsechny;
}

// The inflated zlib stream of the PNG's image data (its adler32 checked); empty when it is
// not one whole stream.
QByteArray radkyPng(const QByteArray &png, qsizetype delka)
{
    QByteArray zlib;
    // Chunks start after the 8-byte signature. Each has 4 bytes of length, 4 of type, the data and
    // 4 of CRC, so 12 + n bytes: an IHDR with 13 bytes of data at offset 8 puts the next chunk at
    // 33.
    for (qsizetype p = 8; p + 12 <= png.size();) {
        const auto n = qFromBigEndian<quint32>(png.constData() + p);
        if (png.mid(p + 4, 4) == "IDAT")
            zlib += png.mid(p + 8, n);
        p += 12 + n;
    }
    // One spare byte makes a stream that is too long visible: one extra byte changes the returned
    // size, and more than that makes uncompress fail, which gives an empty result.
    QByteArray radky(delka + 1, Qt::Uninitialized);
    // Holds the buffer's capacity on the way in and the number of bytes written on the way out.
    uLongf vyslo = uLongf(radky.size());
    const int s = uncompress(reinterpret_cast<Bytef *>(radky.data()), &vyslo, reinterpret_cast<const Bytef *>(zlib.constData()), uLong(zlib.size()));
    return s == Z_OK ? radky.left(qsizetype(vyslo)) : QByteArray();
}

} // namespace

class TestObrazokna : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void nameStaysInsideFolder_data();
    void nameStaysInsideFolder();
    void pictureDecodesAtWindowSizeAndReplacesOld();
    void answer_data();
    void answer();
    void nothingToSave_data();
    void nothingToSave();
    void unwritableTargetGivesSystemMessage_data();
    void unwritableTargetGivesSystemMessage();
    void pngKeepsEveryPixel_data();
    void pngKeepsEveryPixel();

private:
    // Replaced by init before every test function and data row; destroying the old object deletes
    // its folder.
    std::unique_ptr<QTemporaryDir> dir_;
    QString cesta(const QString &n) const { return dir_->path() + u'/' + n; }
};

void TestObrazokna::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
}

void TestObrazokna::nameStaysInsideFolder_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("soubor");
    QTest::newRow("plain") << "Asymetrie" << "Obrázek/Asymetrie.jpg";
    QTest::newRow("Czech letters kept") << "Motýlkový diagram č. 1" << "Obrázek/Motýlkový diagram č. 1.jpg";
    // The 28th character is the space after the last a; it is trimmed after the cut, so 27
    // characters remain.
    QTest::newRow("cut to 28 characters") << "Vyhlazená relativní čísla a plochy skvrn"
                                          << "Obrázek/Vyhlazená relativní čísla a.jpg";
    // Separators become underscores, dots at the start are dropped and an inner pair of dots
    // shrinks to one, so no parent step survives.
    QTest::newRow("parent folders") << "../../etc/passwd" << "Obrázek/_._etc_passwd.jpg";
    QTest::newRow("parent folders, backslashes") << "..\\..\\Windows\\win.ini" << "Obrázek/_._Windows_win.ini.jpg";
    QTest::newRow("inner parent folder") << "a/../b" << "Obrázek/a_._b.jpg";
    QTest::newRow("absolute path") << "/tmp/x" << "Obrázek/_tmp_x.jpg";
    QTest::newRow("drive") << "C:\\x" << "Obrázek/C__x.jpg";
    // Nothing is left once the dots are removed, so the fallback name okno is used, as for an
    // empty title.
    QTest::newRow("only dots") << ".." << "Obrázek/okno.jpg";
    QTest::newRow("empty") << "" << "Obrázek/okno.jpg";
    QTest::newRow("hidden, trailing dot") << " .skryty. " << "Obrázek/skryty.jpg";
    // The literal is split because \x01d would be read as one hexadecimal escape.
    QTest::newRow("control characters") << "a\nb\tc\x01" "d" << "Obrázek/a_b_c_d.jpg";
    // U+202E reverses the display order of the text after it, so a name could look different from
    // what it is; it becomes an underscore.
    QTest::newRow("direction override") << QStringLiteral(u"ab\u202Ecd") << "Obrázek/ab_cd.jpg";
    QTest::newRow("wildcards and quotes") << "Graf *?\"<>|" << "Obrázek/Graf ______.jpg";
    QTest::newRow("outside code page 1250") << QStringLiteral(u"名前") << "Obrázek/__.jpg";
    // Windows reserves CON, NUL and COM1 whatever their case or extension, so these get an
    // underscore in front. COM10 is not reserved and stays as it is.
    QTest::newRow("device name") << "CON" << "Obrázek/_CON.jpg";
    QTest::newRow("device name with extension") << "nul.txt" << "Obrázek/_nul.txt.jpg";
    QTest::newRow("numbered device name") << "com1" << "Obrázek/_com1.jpg";
    QTest::newRow("not a device name") << "COM10" << "Obrázek/COM10.jpg";
}

void TestObrazokna::nameStaysInsideFolder()
{
    QFETCH(QString, nazev);
    QFETCH(QString, soubor);
    // The computed path and the only file really written must both match, so a name that led
    // outside the folder would fail here.
    QCOMPARE(cestaObrazku(nazev), soubor);
    const data::Status s = ulozOknoJpg(klientskaOblast({40, 30}, Qt::red), nazev, dir_->path());
    QVERIFY2(s.ok, qPrintable(s.zprava));
    QCOMPARE(soubory(dir_->path()), QStringList {soubor});
}

void TestObrazokna::pictureDecodesAtWindowSizeAndReplacesOld()
{
    QVERIFY(ulozOknoJpg(klientskaOblast({200, 120}, Qt::red), u"Asymetrie", dir_->path()).ok);
    drawing::jpeg::Nacteny n = drawing::jpeg::nacti(cesta("Obrázek/Asymetrie.jpg"));
    QVERIFY2(!n.obrazek.isNull(), qPrintable(n.zprava));
    // Saving cuts 5 columns and no rows: 200 becomes 195 here and 100 becomes 95 below.
    QCOMPARE(n.obrazek.size(), QSize(195, 120));
    // The square covers columns 10 to 49 and rows 10 to 39, so this point stays inside it even
    // when shifted by the 5 cut columns.
    QVERIFY(blizko(n.obrazek.pixelColor(30, 25), Qt::red));
    QVERIFY(blizko(n.obrazek.pixelColor(150, 80), Qt::white));

    // The second picture has another size and colour, so an old file left in place could not pass.
    QVERIFY(ulozOknoJpg(klientskaOblast({100, 60}, Qt::blue), u"Asymetrie", dir_->path()).ok);
    n = drawing::jpeg::nacti(cesta("Obrázek/Asymetrie.jpg"));
    QCOMPARE(n.obrazek.size(), QSize(95, 60));
    QVERIFY(blizko(n.obrazek.pixelColor(30, 25), Qt::blue));
    QCOMPARE(soubory(dir_->path()), QStringList {"Obrázek/Asymetrie.jpg"});
}

void TestObrazokna::answer_data()
{
    QTest::addColumn<Odpoved>("odpoved");
    QTest::addColumn<QStringList>("ulozeno");
    QTest::newRow("yes") << Odpoved::Ano << QStringList {"Obrázek/Mapa.jpg"};
    QTest::newRow("no") << Odpoved::Ne << QStringList {};
    QTest::newRow("cancel") << Odpoved::Zrusit << QStringList {};
}

void TestObrazokna::answer()
{
    QFETCH(Odpoved, odpoved);
    QFETCH(QStringList, ulozeno);
    // Declining or cancelling is no error: the status is ok for all three answers, and only the
    // files on disk differ.
    QVERIFY(ulozOkno(odpoved, klientskaOblast({80, 60}, Qt::red), u"Mapa", dir_->path()).ok);
    QCOMPARE(soubory(dir_->path()), ulozeno);
}

void TestObrazokna::nothingToSave_data()
{
    QTest::addColumn<QImage>("oblast");
    QTest::newRow("no picture") << QImage();
    // A width of 5 minus the cut of 5 leaves no column to save.
    QTest::newRow("narrower than the cut") << klientskaOblast({5, 60}, Qt::red);
}

void TestObrazokna::nothingToSave()
{
    QFETCH(QImage, oblast);
    const data::Status s = ulozOknoJpg(oblast, u"Asymetrie", dir_->path());
    QVERIFY(!s.ok);
    QVERIFY(!s.zprava.isEmpty());
    // Not even an empty Obrázek folder may remain; soubory would miss one because it lists files
    // only.
    QVERIFY(QDir(dir_->path()).isEmpty());
}

void TestObrazokna::unwritableTargetGivesSystemMessage_data()
{
    QTest::addColumn<QString>("prekazka");
    QTest::addColumn<bool>("jeAdresar");
    // Here the folder cannot be created because a file has its name; in the next row the picture
    // cannot be put where a folder stands.
    QTest::newRow("Obrázek is a file") << "Obrázek" << false;
    QTest::newRow("the picture is a folder") << "Obrázek/Asymetrie.jpg" << true;
}

void TestObrazokna::unwritableTargetGivesSystemMessage()
{
    QFETCH(QString, prekazka);
    QFETCH(bool, jeAdresar);
    if (jeAdresar) {
        QVERIFY(QDir().mkpath(cesta(prekazka)));
    } else {
        QFile f(cesta(prekazka));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Taken after the obstacle is in place, so the comparison at the end shows that the failed
    // save added and removed nothing.
    const QStringList pred = soubory(dir_->path());

    const data::Status s = ulozOknoJpg(klientskaOblast({80, 60}, Qt::red), u"Asymetrie", dir_->path());
    QVERIFY(!s.ok);
    // The message names the target and ends with the system's reason.
    QVERIFY2(s.zprava.contains(QDir::toNativeSeparators(cesta(prekazka)))
                 && !s.zprava.section(QStringLiteral(": "), -1).trimmed().isEmpty(),
             qPrintable(s.zprava));
    QCOMPARE(QFileInfo(cesta(prekazka)).isDir(), jeAdresar);
    QCOMPARE(soubory(dir_->path()), pred);
}

void TestObrazokna::pngKeepsEveryPixel_data()
{
    QTest::addColumn<QImage>("obrazek");
    // The fixed seed makes the noise, and so any failure, repeatable.
    QRandomGenerator g(7);
    QImage sum(97, 61, QImage::Format_RGB32);
    for (int y = 0; y < sum.height(); ++y)
        for (int x = 0; x < sum.width(); ++x)
            sum.setPixel(x, y, g.generate() | 0xff000000u);
    QTest::newRow("noise") << sum;
    QImage alfa(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < alfa.height(); ++y)
        for (int x = 0; x < alfa.width(); ++x)
            alfa.setPixel(x, y, qRgba(x * 6, y * 8, 255 - x, (x * y) % 256));
    QTest::newRow("alpha") << alfa;
    QTest::newRow("premultiplied") << alfa.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("diagram") << klientskaOblast(QSize(1200, 3), Qt::red).convertToFormat(QImage::Format_RGB32);
    QTest::newRow("indexed") << sum.convertToFormat(QImage::Format_Indexed8);
    QTest::newRow("one pixel") << QImage(1, 1, QImage::Format_RGB32);
    // Deflated in bands of rows side by side, one stream with one checksum.
    QImage velky(1900, 1100, QImage::Format_RGB32);
    // Tiles of 40 × 30 pixels alternate: where the sum is divisible by 3 the pixels are noise,
    // otherwise a smooth gradient. Tile (0, 0) is noise and its right neighbour, with sum 1, a
    // gradient.
    for (int y = 0; y < velky.height(); ++y)
        for (int x = 0; x < velky.width(); ++x)
            velky.setPixel(x, y, (x / 40 + y / 30) % 3 ? qRgb(x % 256, y % 256, 9) : g.generate());
    QTest::newRow("large, in bands") << velky;
    QImage velkyAlfa = velky.convertToFormat(QImage::Format_ARGB32);
    // The only translucent pixel is in the last row, so the alpha of this picture shows up at its
    // very end.
    velkyAlfa.setPixel(3, 1099, qRgba(1, 2, 3, 4));
    QTest::newRow("large with alpha") << velkyAlfa;
    // Rows equal to the row above are written without zlib: runs of 1 to 12 rows, so that runs
    // shorter and longer than the written ones start and end at every band's edge.
    QImage behy(1500, 1300, QImage::Format_RGB32);
    // Run heights go 1, 2 up to 12 and start again, so runs begin at rows 0, 1, 3, 6 and so on. y
    // must advance before beh is increased, because the step uses the height of the run just
    // painted.
    for (int y = 0, beh = 0; y < behy.height(); y += beh % 12 + 1, ++beh)
        for (int x = 0; x < behy.width(); ++x) {
            // Every third run is noise; the others are gradients that compress well.
            const QRgb barva = beh % 3 ? qRgb(x % 256, beh % 256, 200) : g.generate();
            // The last run is cut off at the bottom edge of the picture.
            for (int r = y; r < std::min(behy.height(), y + beh % 12 + 1); ++r)
                behy.setPixel(x, r, barva);
        }
    QTest::newRow("runs of equal rows, in bands") << behy;
    QImage behyAlfa = behy.convertToFormat(QImage::Format_ARGB32);
    behyAlfa.setPixel(0, 0, qRgba(9, 9, 9, 9));
    QTest::newRow("runs of equal rows with alpha") << behyAlfa;
    QImage bila(1900, 1100, QImage::Format_RGB32);
    bila.fill(Qt::white);
    QTest::newRow("one colour, every band one run") << bila;
    // A row's zeros are copied 258 bytes at a time, the last 1 or 2 written as literals.
    for (const int sirka : {1, 2, 87, 173}) {
        // Without alpha a row of 87 pixels has 261 colour bytes, 258 + 3, and one of 173 has 519,
        // 2 × 258 + 3. Widths 1 and 2 stay far below one full copy.
        QImage uzky(sirka, 9, QImage::Format_RGB32);
        uzky.fill(qRgb(1, 2, 3));
        // Only the first row differs, so rows 1 to 8 form one run of equal rows.
        uzky.setPixel(sirka - 1, 0, qRgb(200, 0, 0));
        QTest::addRow("%d pixels wide, equal rows", sirka) << uzky;
        QImage uzkyAlfa = uzky.convertToFormat(QImage::Format_ARGB32);
        // This changes the last row, so the run now ends one row earlier.
        uzkyAlfa.setPixel(0, 8, qRgba(1, 2, 3, 4));
        QTest::addRow("%d pixels wide with alpha", sirka) << uzkyAlfa;
    }
}

// The companion's PNG decodes to the pixels painted, as the 32-bit colour (with alpha where
// the picture has it) that Qt's writer gives a colour picture, with the picture's resolution.
void TestObrazokna::pngKeepsEveryPixel()
{
    QFETCH(QImage, obrazek);
    // Two different values, about 96 and 72 dots per inch, so that swapped axes would be noticed.
    obrazek.setDotsPerMeterX(3780);
    obrazek.setDotsPerMeterY(2835);
    const QByteArray bajty = png::zakoduj(obrazek);
    const QImage zpet = QImage::fromData(bajty, "PNG");
    QVERIFY(!zpet.isNull());
    // One zlib stream of every row, filter byte and pixels, whatever the bands and runs.
    const qsizetype delkaRadku = qsizetype(obrazek.width()) * (obrazek.hasAlphaChannel() ? 4 : 3) + 1;
    QCOMPARE(radkyPng(bajty, delkaRadku * obrazek.height()).size(), delkaRadku * obrazek.height());
    QCOMPARE(zpet.format(), obrazek.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // QImage treats different formats as unequal, so the source is first converted to the decoded
    // format.
    QCOMPARE(zpet, obrazek.convertToFormat(zpet.format()));
    QCOMPARE(zpet.dotsPerMeterX(), 3780);
    QCOMPARE(zpet.dotsPerMeterY(), 2835);
}

QTEST_GUILESS_MAIN(TestObrazokna)
#include "tst_obrazokna.moc"
