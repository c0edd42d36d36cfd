/*
 * Exercises jpeg::uloz and jpeg::nacti through real files: pictures are written, read back and
 * compared in size and colour, and unusable files must give a null picture with a message. The
 * helpers build the inputs: a two-coloured sample, a JPEG with a patched header and a CMYK file
 * made directly with libjpeg. Every test method works in its own QTemporaryDir, so the tests share
 * no state and can run in any order.
 */
#include "../support/datovysoubor.h"

#include "drawing/jpeg.h"

#include <QtTest>

#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

using namespace drawing;

namespace {

// Columns 0 to 31 are dark or coloured and 32 to 63 white, so a test can sample far from the edge,
// where JPEG blurring does not reach.
QImage vzorek(QImage::Format format)
{
    QImage img(64, 48, format);
    // QPainter cannot paint on an Indexed8 image, so this format is filled pixel by pixel.
    if (format == QImage::Format_Indexed8) {
        QList<QRgb> sede;
        for (int i = 0; i < 256; ++i)
            sede << qRgb(i, i, i);
        // With this table an index equals its grey level, so 0 is black and 255 white.
        img.setColorTable(sede);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, uint(x < 32 ? 0 : 255));
        return img;
    }
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(0, 0, 32, 48, QColor(200, 30, 30));
    return img;
}

// A small JPEG whose frame header declares another size.
QByteArray sRozmerem(const QByteArray &jpeg, quint16 sirka, quint16 vyska)
{
    QByteArray b = jpeg;
    // Needs a baseline JPEG, whose frame header starts with FF C0. After the marker come two bytes
    // of length and one of precision, so the height is at offset 5 and the width at 7, high byte
    // first: 60000 is stored as EA 60.
    const qsizetype sof = b.indexOf(QByteArray("\xFF\xC0", 2));
    b[sof + 5] = char(vyska >> 8);
    b[sof + 6] = char(vyska & 0xFF);
    b[sof + 7] = char(sirka >> 8);
    b[sof + 8] = char(sirka & 0xFF);
    return b;
}

// A CMYK JPEG as scanners write it, made by libjpeg itself: the left half one ink colour,
// the right half white. With Adobe's marker the inks are stored inverted (255 = no ink).
QByteArray cmykJpeg(bool adobe, bool ycck, const unsigned char inkoust[4])
{
    jpeg_compress_struct c {};
    jpeg_error_mgr chyby {};
    // The error manager must be set before jpeg_create_compress, which already reports errors
    // through it. The standard one ends the process on a fatal error.
    c.err = jpeg_std_error(&chyby);
    jpeg_create_compress(&c);
    unsigned char *pamet = nullptr;
    unsigned long velikost = 0;
    // Given a null buffer of size 0, libjpeg allocates the memory itself and updates both
    // variables; the caller has to free it.
    jpeg_mem_dest(&c, &pamet, &velikost);
    c.image_width = 32;
    c.image_height = 16;
    c.input_components = 4;
    c.in_color_space = JCS_CMYK;
    // Must follow in_color_space, from which it picks the colour space of the file.
    jpeg_set_defaults(&c);
    if (ycck)
        jpeg_set_colorspace(&c, JCS_YCCK);
    // Set only after the two calls above, because both choose a value for this flag themselves and
    // would overwrite it.
    c.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> radek(32 * 4);
    for (int x = 0; x < 32; ++x)
        for (int i = 0; i < 4; ++i) {
            const int ink = x < 16 ? inkoust[i] : 0;
            // Ink 204 is stored as 51 with the marker and as 204 without it; white is 255 or 0
            // accordingly.
            radek[size_t(x * 4 + i)] = JSAMPLE(adobe ? 255 - ink : ink);
        }
    // jpeg_write_scanlines advances next_scanline, so the same row is written 16 times.
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = radek.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // Copies the bytes, so the buffer can be freed on the next line.
    const QByteArray b(reinterpret_cast<const char *>(pamet), qsizetype(velikost));
    std::free(pamet);
    return b;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds.
class TestJpeg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void qualityChangesSize();
    void badFiles_data();
    void badFiles();
    void unwritablePath();
    void refusedBeforeDecoding_data();
    void refusedBeforeDecoding();
    void largePictureDecodedReduced();
    void cmykDecodedToRgb_data();
    void cmykDecodedToRgb();
};

void TestJpeg::roundTrip_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("sede");
    // The sede column says whether the decoded picture must be grey; a grey colour table has to
    // come back as grey too.
    QTest::newRow("8-bit grey table") << int(QImage::Format_Indexed8) << true;
    QTest::newRow("grey") << int(QImage::Format_Grayscale8) << true;
    QTest::newRow("24-bit") << int(QImage::Format_RGB888) << false;
    QTest::newRow("32-bit") << int(QImage::Format_RGB32) << false;
}

void TestJpeg::roundTrip()
{
    QFETCH(int, format);
    QFETCH(bool, sede);
    QTemporaryDir dir;
    // The accented letter checks that paths outside ASCII work for writing and reading.
    const QString cesta = dir.filePath(QStringLiteral("obrázek.jpg"));
    const QImage img = vzorek(QImage::Format(format));
    QVERIFY(jpeg::uloz(img, cesta, 90).ok);
    const jpeg::Nacteny n = jpeg::nacti(cesta);
    QVERIFY2(!n.obrazek.isNull(), qPrintable(n.zprava));
    QCOMPARE(n.obrazek.size(), img.size());
    QCOMPARE(n.obrazek.isGrayscale(), sede);
    const QColor vlevo = n.obrazek.pixelColor(8, 24);
    const QColor vpravo = n.obrazek.pixelColor(56, 24);
    const QColor ocekavane = img.pixelColor(8, 24);
    // JPEG is lossy, so colours are compared with a tolerance, against the sample's own pixel: in
    // the grey formats that is already a grey value.
    QVERIFY(qAbs(vlevo.red() - ocekavane.red()) < 12 && qAbs(vlevo.green() - ocekavane.green()) < 12);
    QVERIFY(vpravo.red() > 240 && vpravo.green() > 240);
}

void TestJpeg::qualityChangesSize()
{
    QTemporaryDir dir;
    QImage img(200, 200, QImage::Format_RGB888);
    // Neighbouring pixels differ strongly, for example red 37 beside 74, so there is much fine
    // detail for a low quality to discard and the sizes differ clearly.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            img.setPixel(x, y, qRgb((x * 37) % 256, (y * 91) % 256, (x * y) % 256));
    QVERIFY(jpeg::uloz(img, dir.filePath("q10.jpg"), 10).ok);
    QVERIFY(jpeg::uloz(img, dir.filePath("q95.jpg"), 95).ok);
    QVERIFY(QFileInfo(dir.filePath("q10.jpg")).size() < QFileInfo(dir.filePath("q95.jpg")).size());
}

void TestJpeg::badFiles_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTemporaryDir dir;
    QVERIFY(jpeg::uloz(vzorek(QImage::Format_RGB888), dir.filePath("ok.jpg"), 90).ok);
    QFile f(dir.filePath("ok.jpg"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The rows keep the bytes themselves, so they outlive this temporary folder.
    const QByteArray dobry = f.readAll();
    QTest::newRow("truncated") << dobry.left(dobry.size() / 2);
    QTest::newRow("header only") << dobry.left(20);
    QTest::newRow("not a jpeg") << QByteArray("BM this is a bitmap, not a JPEG");
    QTest::newRow("empty") << QByteArray();
    QByteArray poskozeny = dobry;
    // An FF byte inside the compressed data reads as the start of a marker. The first 200 bytes
    // and the last two, where the end marker sits, stay intact, so the damage lies between them.
    for (qsizetype i = 200; i < poskozeny.size() - 2; i += 7)
        poskozeny[i] = char(0xFF);
    QTest::newRow("corrupt data") << poskozeny;
}

void TestJpeg::badFiles()
{
    QFETCH(QByteArray, obsah);
    QTemporaryDir dir;
    QFile f(dir.filePath("spatny.jpg"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    // Closing flushes QFile's buffer; before that nacti could see an incomplete file.
    f.close();
    const jpeg::Nacteny n = jpeg::nacti(f.fileName());
    QVERIFY(n.obrazek.isNull());
    QVERIFY(n.zprava.contains(QStringLiteral("spatny.jpg")));
}

void TestJpeg::unwritablePath()
{
    QTemporaryDir dir;
    // The folder neni is never created, so the file cannot be opened for writing.
    const jpeg::Vysledek v = jpeg::uloz(vzorek(QImage::Format_RGB888), dir.filePath("neni/x.jpg"), 90);
    QVERIFY(!v.ok);
    QVERIFY(!v.zprava.isEmpty());
    QVERIFY(jpeg::nacti(dir.filePath("neni.jpg")).obrazek.isNull());
}

void TestJpeg::refusedBeforeDecoding_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("zprava");
    // The first column selects how the test builds the file, the second is a part of the message
    // expected for it.
    QTest::newRow("header declares 60000 x 60000") << QStringLiteral("bomba") << QStringLiteral("60000 × 60000");
    QTest::newRow("sparse 30 GB file") << QStringLiteral("velky") << QStringLiteral("příliš velký");
    QTest::newRow("named pipe") << QStringLiteral("roura") << QStringLiteral("není obyčejný soubor");
}

// Each returns its message at once: nothing of the declared size is allocated and a pipe
// is never opened.
void TestJpeg::refusedBeforeDecoding()
{
    QFETCH(QString, druh);
    QFETCH(QString, zprava);
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("obraz.jpg"));
    if (druh == QLatin1String("bomba")) {
        QVERIFY(jpeg::uloz(vzorek(QImage::Format_RGB888), cesta, 90).ok);
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bomba = sRozmerem(f.readAll(), 60000, 60000);
        f.close();
        // This second QFile is closed by its destructor at the end of the block, before nacti
        // reads the path.
        QFile w(cesta);
        QVERIFY(w.open(QIODevice::WriteOnly));
        w.write(bomba);
    } else if (druh == QLatin1String("velky")) {
        // 30 << 30 is 32,212,254,720 bytes, which does not fit in an int, hence the qint64.
        QVERIFY(zkouska::ridkySoubor(cesta, qint64(30) << 30));
    } else {
        QVERIFY(zkouska::pojmenovanaRoura(cesta));
    }
    const jpeg::Nacteny n = jpeg::nacti(cesta);
    QVERIFY(n.obrazek.isNull());
    QVERIFY2(n.zprava.contains(zprava), qPrintable(n.zprava));
    // Where an open file cannot be deleted, this also shows that nacti has closed it.
    QVERIFY(QFile::remove(cesta));
}

void TestJpeg::largePictureDecodedReduced()
{
    QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("velky.jpg"));
    QImage velky(5000, 4000, QImage::Format_RGB888);  // 20 million pixels
    velky.fill(QColor(255, 255, 180));
    QVERIFY(jpeg::uloz(velky, cesta, 50).ok);
    const jpeg::Nacteny n = jpeg::nacti(cesta);
    QVERIFY2(!n.obrazek.isNull(), qPrintable(n.zprava));
    // Halving both sides turns 5000 × 4000 into 2500 × 2000, and zmenseni reports the divisor.
    QCOMPARE(n.zmenseni, 2);
    QCOMPARE(n.obrazek.size(), QSize(2500, 2000));
    const QColor c = n.obrazek.pixelColor(1250, 1000);
    QVERIFY(std::abs(c.red() - 255) <= 3 && std::abs(c.green() - 255) <= 3 && std::abs(c.blue() - 180) <= 3);
}

void TestJpeg::cmykDecodedToRgb_data()
{
    QTest::addColumn<bool>("adobe");
    QTest::addColumn<bool>("ycck");
    // YCCK is paired only with the marker: libjpeg takes four components without it for plain
    // CMYK.
    QTest::newRow("Adobe marker, inverted inks") << true << false;
    QTest::newRow("Adobe marker, YCCK") << true << true;
    QTest::newRow("no marker, plain inks") << false << false;
}

// Cyan 80 %, magenta 60 %, yellow 20 %, no black: red 51, green 102, blue 204.
void TestJpeg::cmykDecodedToRgb()
{
    QFETCH(bool, adobe);
    QFETCH(bool, ycck);
    const QColor ocekavana(51, 102, 204);
    // Shares of 255: 0.8 is 204, 0.6 is 153 and 0.2 is 51. Without black each colour is 255 minus
    // its ink, so red is 255 − 204 = 51.
    const unsigned char inkoust[4] = {204, 153, 51, 0};
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("sken.jpg")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(cmykJpeg(adobe, ycck, inkoust));
    f.close();
    const jpeg::Nacteny n = jpeg::nacti(f.fileName());
    QVERIFY2(!n.obrazek.isNull(), qPrintable(n.zprava));
    QCOMPARE(n.obrazek.size(), QSize(32, 16));
    // Columns 4 and 28 lie well away from the ink edge at column 16.
    const QColor vlevo = n.obrazek.pixelColor(4, 8);
    const QColor vpravo = n.obrazek.pixelColor(28, 8);
    QVERIFY2(qAbs(vlevo.red() - ocekavana.red()) <= 4 && qAbs(vlevo.green() - ocekavana.green()) <= 4
                 && qAbs(vlevo.blue() - ocekavana.blue()) <= 4,
             qPrintable(vlevo.name()));
    QVERIFY2(vpravo.red() >= 250 && vpravo.green() >= 250 && vpravo.blue() >= 250, qPrintable(vpravo.name()));
}

// Runs with a QCoreApplication only: QImage and filling rectangles on it need no display. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestJpeg)
#include "tst_jpeg.moc"
