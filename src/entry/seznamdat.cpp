/*
 * Keeps a window of radku_ rows over the store's records, which are numbered from 1. The scroll
 * position is the number of the record in the bottom row, so the first record shown and the row
 * texts are derived from it. The record count is asked from the store on each call, and the stored
 * position matters only while there are more records than rows.
 */
#include "seznamdat.h"

#include "data/recordstore.h"

#include <algorithm>

namespace entry {

QString radekSeznamu(int k, QDate datum)
{
    return (QString::asprintf("%5d", k) + QStringLiteral("     ") + datum.toString(QStringLiteral("dd MM yyyy")))
        .left(24);
}

void SeznamDat::nastavRadky(int radku)
{
    radku_ = std::max(1, radku);
    pozice_ = maximum();
}

bool SeznamDat::posouvani() const
{
    return store_.pocetZaznamu() > radku_;
}

int SeznamDat::maximum() const
{
    return store_.pocetZaznamu();
}

void SeznamDat::posun(int pozice)
{
    // The inner max keeps the bounds in order when records are fewer than rows; std::clamp needs
    // low <= high.
    pozice_ = std::clamp(pozice, minimum(), std::max(minimum(), maximum()));
}

int SeznamDat::prvni() const
{
    // With 10 rows and position 25 the window runs from 25 - 9 = 16 to 25.
    return posouvani() ? pozice_ - posledniRadek() : 1;
}

QStringList SeznamDat::radky() const
{
    QStringList r;
    for (int k = prvni(); k <= posledni(); ++k)
        r << radekSeznamu(k, store_.datumZaznamu(k).value_or(QDate()));
    return r;
}

int SeznamDat::radekZaznamu(int k) const
{
    return k >= prvni() && k <= posledni() ? k - prvni() : -1;
}

void SeznamDat::ukaz(int k)
{
    if (posouvani() && radekZaznamu(k) < 0)
        posun(k);
}

void SeznamDat::ukazBlizko(int k)
{
    if (!posouvani())
        return;
    // The position names the bottom row, so record 5 reaches the top of 10 rows at position 14.
    if (k < prvni())
        posun(k + posledniRadek());
    else if (k > posledni())
        posun(k);
}

int SeznamDat::pohni(int k, Pohyb pohyb)
{
    const int stranka = radku_;
    int novy = k;
    switch (pohyb) {
    case Pohyb::Nahoru: novy = k - 1; break;
    case Pohyb::Dolu: novy = k + 1; break;
    case Pohyb::StrankaNahoru: novy = k - stranka; break;
    case Pohyb::StrankaDolu: novy = k + stranka; break;
    case Pohyb::Zacatek: novy = 1; break;
    case Pohyb::Konec: novy = maximum(); break;
    }
    // In an empty store the result is 1.
    novy = std::clamp(novy, 1, std::max(1, maximum()));
    ukazBlizko(novy);
    return novy;
}

} // namespace entry
