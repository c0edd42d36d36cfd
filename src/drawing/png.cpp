#include "png.h"

#include <QtEndian>

#include <zlib.h>

#include <cstring>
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

// The rows, each after its filter byte 2 ("up": the difference to the row above), deflated.
QByteArray radky(const QImage &obraz, qsizetype delkaRadku)
{
    z_stream z {};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK)
        return {};
    QByteArray vystup(qsizetype(deflateBound(&z, uLong((delkaRadku + 1) * obraz.height()))), Qt::Uninitialized);
    z.next_out = reinterpret_cast<Bytef *>(vystup.data());
    z.avail_out = uInt(vystup.size());
    std::vector<Bytef> radek(size_t(delkaRadku) + 1);
    std::vector<Bytef> nula(size_t(delkaRadku), 0);
    int stav = Z_OK;
    for (int y = 0; y < obraz.height() && stav == Z_OK; ++y) {
        const uchar *ted = obraz.constScanLine(y);
        const uchar *nad = y > 0 ? obraz.constScanLine(y - 1) : nula.data();
        radek[0] = 2;
        for (qsizetype i = 0; i < delkaRadku; ++i)
            radek[size_t(i) + 1] = Bytef(ted[i] - nad[i]);
        z.next_in = radek.data();
        z.avail_in = uInt(radek.size());
        stav = deflate(&z, y + 1 == obraz.height() ? Z_FINISH : Z_NO_FLUSH);
    }
    const bool ok = stav == Z_STREAM_END || (obraz.height() == 0 && deflate(&z, Z_FINISH) == Z_STREAM_END);
    vystup.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return ok ? vystup : QByteArray();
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
