/*
 * Sums the sunspot groups of one record into a block of indices per hemisphere. Each group's
 * distance and angle become a latitude under the day's orientation, its sign picks the block, and
 * the group's area, weights and counts are added there. r is formed last, once g and f are
 * complete.
 */
#include "indexy.h"

#include "prevody.h"

#include <cmath>

namespace astro {

namespace {

// McIntosh classification value: the type's position in the table, exact comparison.
int vahaCV(const data::ShortString<3> &typ)
{
    return data::poradiTypu(typ.bytes(), Qt::CaseSensitive);
}

// Beck weight of the Zürich class, the type's first letter (upper case only).
int vahaRB(const data::ShortString<3> &typ)
{
    if (typ.isEmpty())
        return 0;
    switch (typ.znaky[0]) {
    case 'A': return 4;
    case 'B': return 4;
    case 'C': return 8;
    case 'D': return 18;
    case 'E': return 25;
    case 'F': return 36;
    case 'G': return 50;
    case 'H': return 44;
    case 'J': return 37;
    default: return 0;
    }
}

void pricti(quint16_le &soucet, int hodnota)
{
    // Only the low 16 bits are kept: 65530 + 10 is stored as 4.
    soucet = quint16(quint32(soucet) + quint32(hodnota));
}

int snSkupiny(const data::TSkupina &s)
{
    // With malych 3 and spen 2 the result is 23; with spen 0 pocet is used and malych ignored.
    return s.spen == 0 ? s.pocet : s.malych + 10 * s.spen;
}

} // namespace

int korekcePlochy(int A, int vzd)
{
    // The 0.0001 keeps a group on the limb finite.
    const double x = vzd / 1250.0 - 0.0001;
    // At the centre this gives half of A; at vzd 1250, x is 0.9999 and the factor about 35.4.
    return data::zaokrouhli(A * 0.5 / std::sqrt(1 - x * x));
}

data::TSouhrn vypoctiIndexy(const data::TZaznam &z, const Efemeridy &e)
{
    data::TSouhrn souhrn {};
    const Orientace orientace(e);
    for (int k = 1; k <= z.pocskupin; ++k) {
        const data::TSkupina &s = z.skupiny(k);
        const int A = data::celkovaPlocha(s);
        const Helio poloha = polarnahelio(s.vzd, s.uhel, orientace);
        // A latitude of exactly 0 counts as northern here, but as southern in zapoctiSkupinu.
        data::TPolokoule &h = poloha.bhel >= 0 ? souhrn.sever : souhrn.jih;
        pricti(h.plocha, A);
        pricti(h.plochak, korekcePlochy(A, s.vzd));
        pricti(h.cv, vahaCV(s.typ));
        pricti(h.rb, vahaRB(s.typ) * s.pocet);
        pricti(h.sn, snSkupiny(s));
        pricti(h.f, s.pocet);
        pricti(h.g, 1);
    }
    for (data::TPolokoule *h : {&souhrn.sever, &souhrn.jih})
        h->r = quint16(10 * h->g + h->f);
    return souhrn;
}

data::TSouhrn indexyZaznamu(const data::TZaznam &z)
{
    return vypoctiIndexy(z, efemeridyZaznamu(z).value_or(Efemeridy {}));
}

} // namespace astro
