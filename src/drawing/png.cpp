#include "png.h"

#include <QtEndian>

#include "data/jadra.h"

#include <zlib.h>

#include <algorithm>
#include <array>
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

// The adler32 of n zero bytes after the stream of adler.
uLong adlerNul(uLong adler, qsizetype n)
{
    constexpr quint64 modul = 65521;
    const quint64 a = adler & 0xffff;
    const quint64 b = ((adler >> 16) + quint64(n) % modul * a) % modul;
    return uLong(b << 16 | a);
}

// Bits of a deflate stream, the first in the lowest bit of each byte.
class Bity {
public:
    explicit Bity(Bytef *kam) : kam_(kam) {}

    void pridej(quint32 hodnota, int pocet)
    {
        zasobnik_ |= quint64(hodnota) << pocet_;
        pocet_ += pocet;
        for (; pocet_ >= 8; pocet_ -= 8, zasobnik_ >>= 8)
            *kam_++ = Bytef(zasobnik_);
    }
    // The end of the last byte, zero bits filled in; where the next byte goes.
    Bytef *zarovnej()
    {
        if (pocet_ > 0)
            pridej(0, 8 - pocet_);
        return kam_;
    }

private:
    Bytef *kam_;
    quint64 zasobnik_ = 0;
    int pocet_ = 0;
};

// Huffman codes go from their highest bit: the bits of kod in the order they are written.
constexpr quint32 obrat(quint32 kod, int delka)
{
    quint32 obraceny = 0;
    for (int i = 0; i < delka; ++i)
        obraceny |= (kod >> i & 1) << (delka - 1 - i);
    return obraceny;
}

// The fixed code of a literal below 144 or of a length or end symbol (256 … 287), written.
void pevnyKod(Bity &b, int symbol)
{
    struct Kod {
        quint16 bity;
        quint8 delka;
    };
    static constexpr auto kody = [] {
        std::array<Kod, 288> k {};
        for (int s = 0; s < 144; ++s)
            k[size_t(s)] = {quint16(obrat(quint32(0x30 + s), 8)), 8};
        for (int s = 256; s < 280; ++s)
            k[size_t(s)] = {quint16(obrat(quint32(s - 256), 7)), 7};
        for (int s = 280; s < 288; ++s)
            k[size_t(s)] = {quint16(obrat(quint32(0xc0 + s - 280), 8)), 8};
        return k;
    }();
    b.pridej(kody[size_t(symbol)].bity, kody[size_t(symbol)].delka);
}

// A copy of delka (3 … 258) bytes from one byte back: the length's symbol and extra bits,
// then distance code 0 (distance 1, no extra bits).
void kopiePredchoziho(Bity &b, int delka)
{
    static constexpr std::array<int, 29> zaklad {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    int i = int(zaklad.size()) - 1;
    while (zaklad[size_t(i)] > delka)
        --i;
    pevnyKod(b, 257 + i);
    b.pridej(quint32(delka - zaklad[size_t(i)]), i < 8 || i == 28 ? 0 : (i - 4) / 4);
    b.pridej(0, 5);  // distance code 0, reversed or not
}

// The most bytes ticheRadky writes for n rows.
qsizetype mezTichych(qsizetype delkaRadku, qsizetype n)
{
    return 16 + n * (8 + 3 * (delkaRadku / 256 + 2));
}

// n rows equal to the row above, each its filter byte 2 and delkaRadku zeros, as one block of
// fixed codes: literals 2 and 0, then copies of the byte before. Unless posledni ends the
// stream, an empty stored block follows, so that the stream goes on at a whole byte.
Bytef *ticheRadky(Bytef *kam, qsizetype delkaRadku, int n, bool posledni)
{
    Bity b(kam);
    b.pridej(posledni ? 1 : 0, 1);
    b.pridej(1, 2);  // fixed codes
    for (int r = 0; r < n; ++r) {
        pevnyKod(b, 2);
        pevnyKod(b, 0);
        qsizetype zbyva = delkaRadku - 1;
        while (zbyva >= 3) {
            // 258 at most, leaving 3 for the last copy rather than 1 or 2 literals.
            const int d = int(zbyva > 258 && zbyva < 261 ? zbyva - 3 : std::min<qsizetype>(zbyva, 258));
            kopiePredchoziho(b, d);
            zbyva -= d;
        }
        for (; zbyva > 0; --zbyva)
            pevnyKod(b, 0);
    }
    pevnyKod(b, 256);
    if (!posledni) {
        b.pridej(0, 3);  // not last, stored
        kam = b.zarovnej();
        for (const Bytef x : {0x00, 0x00, 0xff, 0xff})
            *kam++ = x;
        return kam;
    }
    return b.zarovnej();
}

// Row y of the picture after its filter byte 2 ("up": the difference to the row above), as
// 3 or 4 bytes a pixel from its 32-bit pixels.
template <bool alfa>
void filtruj(Bytef *radek, const QImage &obraz, int y)
{
    const auto *ted = reinterpret_cast<const quint32 *>(obraz.constScanLine(y));
    const auto *nad = y > 0 ? reinterpret_cast<const quint32 *>(obraz.constScanLine(y - 1)) : nullptr;
    radek[0] = 2;
    Bytef *o = radek + 1;
    const int sirka = obraz.width();
    for (int x = 0; x < sirka; ++x) {
        const quint32 p = ted[x];
        const quint32 q = nad ? nad[x] : 0;
        *o++ = Bytef((p >> 16) - (q >> 16));
        *o++ = Bytef((p >> 8) - (q >> 8));
        *o++ = Bytef(p - q);
        if constexpr (alfa)
            *o++ = Bytef((p >> 24) - (q >> 24));
    }
}

// Shorter runs of rows equal to the row above go through zlib with the others: a block of
// their own ends zlib's block and its history, which costs more than it saves.
constexpr int nejmeneTichych = 4;

// Rows od … po − 1 of the picture, filtered, as raw deflate: ended on a whole byte, so that
// the next band's stream follows it, or finished when po is the last row. Runs of rows equal
// to the row above (stejny; all zeros once filtered, most of a diagram) are written as blocks
// of their own without zlib; zlib starts afresh after each, its history being no longer the
// stream's. The band's adler32 goes to adler.
QByteArray pasmo(const QImage &obraz, bool alfa, const std::vector<char> &stejny, int od, int po, uLong &adler)
{
    const qsizetype delkaRadku = qsizetype(obraz.width()) * (alfa ? 4 : 3);
    const qsizetype radku = po - od;
    z_stream z {};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // Each flush adds at most a few bytes: a row is the most there can be.
    QByteArray vystup(qsizetype(deflateBound(&z, uLong((delkaRadku + 1) * radku))) + 8 * radku + mezTichych(delkaRadku, radku),
                      Qt::Uninitialized);
    auto *const zacatek = reinterpret_cast<Bytef *>(vystup.data());
    z.next_out = zacatek;
    z.avail_out = uInt(vystup.size());
    std::vector<Bytef> radek(size_t(delkaRadku) + 1);
    std::vector<Bytef> tichy(size_t(delkaRadku) + 1, 0);
    tichy[0] = 2;
    const bool posledni = po == obraz.height();
    adler = adler32(0, nullptr, 0);
    bool ok = true;
    bool vZlibu = false;  // zlib has rows since its last flush
    int tichych = 0;      // rows equal to the row above, not written yet
    const auto dejZlibu = [&](const std::vector<Bytef> &r, int flush) {
        z.next_in = const_cast<Bytef *>(r.data());
        z.avail_in = uInt(r.size());
        ok = ok && deflate(&z, flush) == Z_OK && z.avail_in == 0 && z.avail_out > 0;
        vZlibu = true;
    };
    const auto zapisTiche = [&](bool konec) {
        if (tichych < nejmeneTichych && !konec) {
            for (; tichych > 0; --tichych)
                dejZlibu(tichy, Z_NO_FLUSH);
            return;
        }
        if (vZlibu)
            ok = ok && deflate(&z, Z_SYNC_FLUSH) == Z_OK && z.avail_out > 0;
        vZlibu = false;
        ok = ok && z.avail_out >= mezTichych(delkaRadku, tichych);
        if (!ok)
            return;
        Bytef *const konecTichych = ticheRadky(z.next_out, delkaRadku, tichych, konec && posledni);
        z.avail_out -= uInt(konecTichych - z.next_out);
        z.next_out = konecTichych;
        tichych = 0;
        ok = ok && deflateReset(&z) == Z_OK;
    };
    for (int y = od; y < po && ok; ++y) {
        if (stejny[size_t(y)]) {
            ++tichych;
            adler = adlerNul(adler32(adler, tichy.data(), 1), delkaRadku);
            continue;
        }
        if (tichych > 0)
            zapisTiche(false);
        if (alfa)
            filtruj<true>(radek.data(), obraz, y);
        else
            filtruj<false>(radek.data(), obraz, y);
        adler = adler32(adler, radek.data(), uInt(radek.size()));
        dejZlibu(radek, Z_NO_FLUSH);
    }
    if (ok && tichych > 0)
        zapisTiche(true);
    else if (ok && posledni)
        ok = deflate(&z, Z_FINISH) == Z_STREAM_END;
    else if (ok && vZlibu)
        ok = deflate(&z, Z_SYNC_FLUSH) == Z_OK && z.avail_out > 0;
    vystup.resize(z.next_out - zacatek);
    deflateEnd(&z);
    return ok ? vystup : QByteArray();
}

// The zlib stream of the filtered rows: bands of rows deflated side by side, one after another
// in one stream (each band starts a fresh dictionary, a few bytes more), the adler32 combined.
QByteArray radky(const QImage &obraz, bool alfa)
{
    const qsizetype delkaRadku = qsizetype(obraz.width()) * (alfa ? 4 : 3);
    // The rows equal to the row above, and the others, which zlib deflates: the work that the
    // bands share evenly.
    std::vector<char> stejny(size_t(obraz.height()), 0);
    std::vector<int> ruzne {0};
    const size_t sirka = size_t(obraz.width()) * 4;
    for (int y = 1; y < obraz.height(); ++y) {
        stejny[size_t(y)] = std::memcmp(obraz.constScanLine(y), obraz.constScanLine(y - 1), sirka) == 0;
        if (!stejny[size_t(y)])
            ruzne.push_back(y);
    }
    // Bands of at least 256 KiB of rows for zlib: below that a thread costs more than it saves.
    const int nejmeneRadku = int(std::max<qsizetype>(16, (qsizetype(256) << 10) / (delkaRadku + 1)));
    std::mutex zamek;
    std::vector<std::tuple<int, QByteArray, uLong, int>> pasma;  // first row, bytes, adler32, rows
    bool ok = true;
    data::rozdelNaJadra(int(ruzne.size()), nejmeneRadku, [&](int i, int j) {
        // From a row that zlib deflates to the next band's first.
        const int od = ruzne[size_t(i)];
        const int po = j < int(ruzne.size()) ? ruzne[size_t(j)] : obraz.height();
        uLong adler = 0;
        QByteArray b = pasmo(obraz, alfa, stejny, od, po, adler);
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
    // 32-bit pixels, read as they are when the picture has them (the painted ones do).
    const QImage obraz = obrazek.convertToFormat(alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QByteArray data = radky(obraz, alfa);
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
