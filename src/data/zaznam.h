#pragma once

#include "cp1250.h"

#include <QDate>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>

// The daily record of datax.dat: one day's drawing, 1774 bytes, little-endian, no padding.
// The structures below are the file layout itself, so a record is copied as one block.
namespace data {

// A length byte followed by N characters in code page 1250. A length byte above N is read
// as N; the bytes themselves are never changed by reading.
template <int N>
struct ShortString {
    quint8 delka;
    char znaky[N];

    int length() const { return std::min<int>(delka, N); }
    bool isEmpty() const { return delka == 0; }
    QByteArrayView bytes() const { return {znaky, length()}; }
    QString text() const { return cp1250::decode(bytes()); }

    // Stores at most N bytes; the characters past the new length keep their old bytes.
    void setBytes(QByteArrayView b)
    {
        const auto n = std::min<qsizetype>(b.size(), N);
        if (n > 0)
            std::memcpy(znaky, b.data(), size_t(n));
        delka = quint8(n);
    }
    void setText(QStringView t) { setBytes(cp1250::encode(t)); }
    void clear() { delka = 0; }

    // Pascal comparison: byte by byte over the common length, then the shorter first.
    template <int M>
    int compare(const ShortString<M> &other) const
    {
        return compareBytes(bytes(), other.bytes());
    }
    template <int M>
    bool operator==(const ShortString<M> &other) const { return compare(other) == 0; }

    static int compareBytes(QByteArrayView a, QByteArrayView b)
    {
        const auto n = std::min(a.size(), b.size());
        if (const int c = std::memcmp(a.data(), b.data(), size_t(n)); c != 0)
            return c < 0 ? -1 : 1;
        return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
    }
};

// A count of group or facular slots. Every reader sees at most 40, whatever the stored byte
// says; the byte itself is kept as it was.
struct SlotCount {
    quint8 raw;

    operator int() const { return std::min<int>(raw, 40); }
    SlotCount &operator=(int v) { raw = quint8(v); return *this; }
};

struct TSkupina {
    ShortString<3> typ;
    quint8 pocet;
    quint8 spen;
    quint16_le uhel;
    quint16_le vzd;
    quint16_le plocha;
    quint16_le malych;
    quint16_le cislo;
    quint16_le cislorot;
    quint16_le pomocna1;
    quint16_le plocha1;
    quint16_le pomocna2;
    quint16_le plocha2;
};

struct TFakule {
    quint16_le vrcholy[6];

    // Vertex i = 1..6.
    quint16_le &vrchol(int i) { return vrcholy[i - 1]; }
    const quint16_le &vrchol(int i) const { return vrcholy[i - 1]; }
};

struct TSlot {
    TSkupina skupina;
    TFakule fakule;
    quint8 rezerva[2];
};

struct TPolokoule {
    quint16_le g;
    quint16_le f;
    quint16_le r;
    quint16_le cv;
    quint16_le sn;
    quint16_le rb;
    quint16_le plocha;
    quint16_le plochak;
};

struct TSouhrn {
    quint16_le cas;
    TPolokoule sever;
    TPolokoule jih;
    quint16_le gc;
    quint16_le fc;
    quint16_le rc;
    quint16_le fpole;
    quint8 pp;
    quint8 obr;
    quint8 q;
    quint8 nula;
};

inline constexpr int maxSlotu = 40;

struct TZaznam {
    ShortString<10> datum;
    quint8 pp;
    quint8 obr;
    quint8 q;
    SlotCount pocskupin;
    SlotCount pocfakuli;
    quint16_le cas;
    quint16_le gc;
    quint16_le fc;
    quint16_le rc;
    quint16_le fpole;
    quint16_le rotace;
    quint16_le l0;
    quint8 rezerva[4];
    ShortString<30> pozorovatel;
    ShortString<20> stanice;
    ShortString<20> zvlastni;
    ShortString<18> plochaFakuli;
    quint16_le polomer;
    TSlot slot[maxSlotu];
    TSouhrn souhrn;

    // Slots are numbered 1..40.
    TSkupina &skupiny(int k) { return slot[k - 1].skupina; }
    const TSkupina &skupiny(int k) const { return slot[k - 1].skupina; }
    TFakule &fakule(int k) { return slot[k - 1].fakule; }
    const TFakule &fakule(int k) const { return slot[k - 1].fakule; }
};

static_assert(sizeof(ShortString<10>) == 11);
static_assert(sizeof(TSkupina) == 26);
static_assert(sizeof(TFakule) == 12);
static_assert(sizeof(TSlot) == 40);
static_assert(sizeof(TPolokoule) == 16);
static_assert(sizeof(TSouhrn) == 46);
static_assert(sizeof(TZaznam) == 1774);
static_assert(offsetof(TZaznam, cas) == 16);
static_assert(offsetof(TZaznam, rezerva) == 30);
static_assert(offsetof(TZaznam, pozorovatel) == 34);
static_assert(offsetof(TZaznam, stanice) == 65);
static_assert(offsetof(TZaznam, zvlastni) == 86);
static_assert(offsetof(TZaznam, plochaFakuli) == 107);
static_assert(offsetof(TZaznam, polomer) == 126);
static_assert(offsetof(TZaznam, slot) == 128);
static_assert(offsetof(TZaznam, souhrn) == 1728);
static_assert(offsetof(TSlot, fakule) == 26);
static_assert(offsetof(TSouhrn, jih) == 18);
static_assert(offsetof(TSouhrn, gc) == 34);
static_assert(offsetof(TSouhrn, pp) == 42);
static_assert(std::is_trivially_copyable_v<TZaznam>);

inline constexpr int velikostZaznamu = int(sizeof(TZaznam));

// The 60 McIntosh types; a type's CV weight is its position 1..60.
extern const std::array<const char *, 60> typyMcIntosh;
// Position 1..60 of a type in typyMcIntosh, 0 when it is not there.
int poradiTypu(QByteArrayView typ, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Nearest integer, an exact half to the even neighbour.
int zaokrouhli(double x);

struct Vrchol {
    int stupne;
    int mm;
};
Vrchol dekodujVrchol(quint16 slovo);
quint16 zakodujVrchol(int stupne, int mm);

// Distance in vzd units (1/1250 of the radius) to millimetres on a drawing of radius R, and back.
double vzdNaMm(int vzd, double R);
quint16 mmNaVzd(double mm, double R);

// The group's total area: every small spot counts 15.3 area units.
int celkovaPlocha(const TSkupina &s);

// Positions that mean "hemisphere known, position not".
inline constexpr int uhelSever = 10;
inline constexpr int uhelJih = 1790;
inline constexpr int vzdPolokoule = 1200;
enum class Polokoule { Neznama, Sever, Jih };
Polokoule jenPolokoule(const TSkupina &s);

// The marker the program writes into special records: "zvlášťní".
QByteArrayView znackaZvlastni();
inline bool jeZvlastni(const TZaznam &z) { return !z.zvlastni.isEmpty(); }

// Records lie 1 774 bytes apart, out of reach of the processor's own prefetching: a walk over
// records asks for bytes od … od + delka − 1 (by default the head and the first eight groups)
// of the record a few places ahead while it reads record i. Always inlined: a function of
// prefetches alone is dropped as doing nothing.
[[gnu::always_inline]] inline void predNactiZaznam(std::span<const TZaznam> zaznamy, size_t i, size_t od = 0,
                                                   size_t delka = offsetof(TZaznam, slot) + 8 * sizeof(TSlot))
{
    constexpr size_t napred = 8;
    if (i + napred >= zaznamy.size())
        return;
    const char *const z = reinterpret_cast<const char *>(&zaznamy[i + napred]) + od;
    for (size_t b = 0; b < delka; b += 64)
        __builtin_prefetch(z + b);
    __builtin_prefetch(z + delka - 1);
}

// Drawing radius and coordinate method kept in the radius word of record 1.
struct Metoda {
    bool zvolena = false;  // 0 means not chosen yet
    bool heliograficke = false;
    double R = 125;
};
Metoda metodaZPolomeru(quint16 polomer);
quint16 polomerZMetody(bool heliograficke, double R);

// The record as the program starts it when datax.dat does not exist: the date, all else zero.
TZaznam prazdnyZaznam(QDate dnes);
QString textData(QDate d);

// The stored index block: the computed indices with the copies of the record's header.
TSouhrn souhrnSHlavickou(TSouhrn indexy, const TZaznam &z);

// Clears what the entry form fills before a new record is typed into z.
void vycistiProNovy(TZaznam &z);

// The corrections applied to every record after loading, each written only where it changes
// a byte (a record already normal is only read, in the few fields they look at); true when
// one did. With puvodni, z as it was is copied there before the first change.
bool normalizuj(TZaznam &z, TZaznam *puvodni = nullptr);

} // namespace data
