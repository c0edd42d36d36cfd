#include "dny.h"

namespace data {

namespace {

bool jeCislo(char c)
{
    return c >= '0' && c <= '9';
}

int cislice(const char *c, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (c[i] - '0');
    return v;
}

bool prestupny(int rok)
{
    return (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
}

// The usual spelling "dd.mm.yyyy" read without building a QDate; nothing for any other text,
// which ctiDatum reads.
std::optional<qint32> bezneDatum(QByteArrayView t)
{
    if (t.size() != 10 || t[2] != '.' || t[5] != '.')
        return std::nullopt;
    for (const int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!jeCislo(t[i]))
            return std::nullopt;
    const int den = cislice(t.data(), 2);
    const int mesic = cislice(t.data() + 3, 2);
    const int rok = cislice(t.data() + 6, 4);
    static constexpr int dnuMesice[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (rok < 1 || mesic < 1 || mesic > 12 || den < 1 || den > dnuMesice[mesic] + (mesic == 2 && prestupny(rok)))
        return bezData;
    // The Julian day of the proleptic Gregorian date, as QDate counts it for years from 1.
    const int a = mesic < 3 ? 1 : 0;
    const int y = rok + 4800 - a;
    const int m = mesic + 12 * a - 3;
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
