#include "png.h"

#include <QtEndian>

#include "data/jadra.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <tuple>
#include <vector>

namespace drawing::png {

namespace {

void pridejSlovo(QByteArray &b, quint32 v)
{
    char s[4];
    qToBigEndian(v, s);
    b.append(s, 4);
}

// A chunk: length, type, data and the CRC of type and data.
void pridejBlok(QByteArray &b, const char *typ, QByteArrayView data)
{
    pridejSlovo(b, quint32(data.size()));
    const qsizetype zacatek = b.size();
    b.append(typ, 4);
    b.append(data);
    const auto *od = reinterpret_cast<const Bytef *>(b.constData() + zacatek);
    pridejSlovo(b, quint32(crc32(crc32(0, nullptr, 0), od, uInt(b.size() - zacatek))));
}

// Rows od … po − 1 of the picture, each after its filter byte 2 ("up": the difference to the
// row above), as raw deflate: ended by a sync flush, so that the next band's stream follows it,
// or finished when po is the last row. The band's adler32 goes to adler.
QByteArray pasmo(const QImage &obraz, qsizetype delkaRadku, int od, int po, uLong &adler)
{
    z_stream z {};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray vystup(qsizetype(deflateBound(&z, uLong((delkaRadku + 1) * (po - od)))) + 16, Qt::Uninitialized);
    z.next_out = reinterpret_cast<Bytef *>(vystup.data());
    z.avail_out = uInt(vystup.size());
    std::vector<Bytef> radek(size_t(delkaRadku) + 1);
    std::vector<Bytef> nula(size_t(delkaRadku), 0);
    const bool posledni = po == obraz.height();
    adler = adler32(0, nullptr, 0);
    int stav = Z_OK;
    for (int y = od; y < po && stav == Z_OK; ++y) {
        const uchar *ted = obraz.constScanLine(y);
        const uchar *nad = y > 0 ? obraz.constScanLine(y - 1) : nula.data();
        radek[0] = 2;
        for (qsizetype i = 0; i < delkaRadku; ++i)
            radek[size_t(i) + 1] = Bytef(ted[i] - nad[i]);
        adler = adler32(adler, radek.data(), uInt(radek.size()));
        z.next_in = radek.data();
        z.avail_in = uInt(radek.size());
        stav = deflate(&z, y + 1 < po ? Z_NO_FLUSH : posledni ? Z_FINISH : Z_SYNC_FLUSH);
    }
    const bool ok = posledni ? stav == Z_STREAM_END : stav == Z_OK && z.avail_in == 0;
    vystup.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return ok ? vystup : QByteArray();
}

// The zlib stream of the filtered rows: bands of rows deflated side by side, one after another
// in one stream (each band starts a fresh dictionary, a few bytes more), the adler32 combined.
QByteArray radky(const QImage &obraz, qsizetype delkaRadku)
{
    // Bands of at least 256 KiB of rows: below that a thread costs more than it saves.
    const int nejmeneRadku = int(std::max<qsizetype>(16, (qsizetype(256) << 10) / (delkaRadku + 1)));
    std::mutex zamek;
    std::vector<std::tuple<int, QByteArray, uLong, int>> pasma;  // first row, bytes, adler32, rows
    bool ok = true;
    data::rozdelNaJadra(obraz.height(), nejmeneRadku, [&](int od, int po) {
        uLong adler = 0;
        QByteArray b = pasmo(obraz, delkaRadku, od, po, adler);
        const std::lock_guard z(zamek);
        ok = ok && !b.isEmpty();
        pasma.emplace_back(od, std::move(b), adler, po - od);
    });
    if (!ok || pasma.empty())
        return {};
    std::sort(pasma.begin(), pasma.end(), [](const auto &a, const auto &b) { return std::get<0>(a) < std::get<0>(b); });
    QByteArray vystup("\x78\x01", 2);  // deflate, 32 KiB window, the fastest level
    uLong adler = adler32(0, nullptr, 0);
    for (const auto &[od, b, a, pocet] : pasma) {
        vystup.append(b);
        adler = adler32_combine(adler, a, z_off_t((delkaRadku + 1) * pocet));
    }
    pridejSlovo(vystup, quint32(adler));
    return vystup;
}

} // namespace

QByteArray zakoduj(const QImage &obrazek)
{
    if (obrazek.isNull())
        return {};
    const bool alfa = obrazek.hasAlphaChannel();
    const QImage obraz = obrazek.convertToFormat(alfa ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const QByteArray data = radky(obraz, qsizetype(obraz.width()) * (alfa ? 4 : 3));
    if (data.isEmpty())
        return {};
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    QByteArray hlava;
    pridejSlovo(hlava, quint32(obraz.width()));
    pridejSlovo(hlava, quint32(obraz.height()));
    // 8 bits, RGB or RGBA, deflate, a filter byte per row, no interlace.
    const char typ[] = {8, char(alfa ? 6 : 2), 0, 0, 0};
    hlava.append(typ, sizeof typ);
    pridejBlok(b, "IHDR", hlava);
    if (obrazek.dotsPerMeterX() > 0 && obrazek.dotsPerMeterY() > 0) {
        QByteArray rozliseni;
        pridejSlovo(rozliseni, quint32(obrazek.dotsPerMeterX()));
        pridejSlovo(rozliseni, quint32(obrazek.dotsPerMeterY()));
        rozliseni.append(char(1));  // per metre
        pridejBlok(b, "pHYs", rozliseni);
    }
    pridejBlok(b, "IDAT", data);
    pridejBlok(b, "IEND", {});
    return b;
}

} // namespace drawing::png
