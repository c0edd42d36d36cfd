#include "dny.h"

#include <QtEndian>

#include <cstring>

namespace data {

namespace {

bool jeCislo(char c)
{
    return c >= '0' && c <= '9';
}

bool prestupny(int rok)
{
    return (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
}

// The usual spelling "dd.mm.yyyy" read without building a QDate; nothing for any other text,
// which ctiDatum reads.
std::optional<qint32> bezneDatum(QByteArrayView t)
{
    if (t.size() != 10)
        return std::nullopt;
    // The ten bytes XOR "00.00.0000", eight and two at a time: every byte is then a digit's
    // value 0..9 (the dots 0) exactly when the text has that shape.
    quint64 t8 = 0;
    quint16 b = 0;
    std::memcpy(&t8, t.data(), 8);
    std::memcpy(&b, t.data() + 8, 2);
    const quint64 a = qFromLittleEndian(t8) ^ 0x3030'2e30'302e'3030ull;
    b = quint16(qFromLittleEndian(b) ^ 0x3030u);
    constexpr quint64 tecky = 0x0000'ff00'00ff'0000ull;
    const auto cislice = [](quint64 x) {
        return (x & 0xf0f0'f0f0'f0f0'f0f0ull) == 0 && ((x + 0x0606'0606'0606'0606ull) & 0x1010'1010'1010'1010ull) == 0;
    };
    if ((a & tecky) != 0 || !cislice(a) || !cislice(b))
        return std::nullopt;
    const auto c = [a](int i) { return int((a >> (8 * i)) & 0xff); };
    const int den = c(0) * 10 + c(1);
    const int mesic = c(3) * 10 + c(4);
    const int rok = c(6) * 1000 + c(7) * 100 + (b & 0xff) * 10 + (b >> 8);
    static constexpr int dnuMesice[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (rok < 1 || mesic < 1 || mesic > 12 || den < 1 || den > dnuMesice[mesic] + (mesic == 2 && prestupny(rok)))
        return bezData;
    // The Julian day of the proleptic Gregorian date, as QDate counts it for years from 1.
    const int zacatek = mesic < 3 ? 1 : 0;  // January and February count with the year before
    const int y = rok + 4800 - zacatek;
    const int m = mesic + 12 * zacatek - 3;
    return den + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

} // namespace

std::optional<QDate> ctiDatum(QByteArrayView text)
{
    int casti[3] = {0, 0, 0};
    int cast = 0;
    int cislic = 0;
    for (const char c : text.trimmed()) {
        if (jeCislo(c)) {
            if (++cislic > 4)
                return std::nullopt;
            casti[cast] = casti[cast] * 10 + (c - '0');
        } else if (c == '.' && cislic > 0 && cast < 2) {
            ++cast;
            cislic = 0;
        } else {
            return std::nullopt;
        }
    }
    if (cast != 2 || cislic == 0)
        return std::nullopt;
    const QDate d(casti[2], casti[1], casti[0]);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

qint32 denData(QByteArrayView text)
{
    if (const auto d = bezneDatum(text))
        return *d;
    const auto d = ctiDatum(text);
    return d ? qint32(d->toJulianDay()) : bezData;
}

Zaznamy::Zaznamy(std::span<const TZaznam> zaznamy) : z_(zaznamy)
{
    auto dny = std::make_shared<std::vector<qint32>>(zaznamy.size());
    for (size_t i = 0; i < zaznamy.size(); ++i)
        (*dny)[i] = denData(zaznamy[i].datum.bytes());
    dny_ = *dny;
    vlastni_ = std::move(dny);
}

} // namespace data
