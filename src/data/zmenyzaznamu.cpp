/*
 * Passes the store's change notices on to dependent tables and listeners, and counts the holds
 * that keep a table built.
 */
#include "zmenyzaznamu.h"

#include "recordstore.h"

#include <utility>

namespace data {

ZmenyZaznamu::ZmenyZaznamu(RecordStore &store)
    : store_(store)
{
    store_.nastavOznameni([this](Casti zmeneno) { oznam(zmeneno); });
}

ZmenyZaznamu::~ZmenyZaznamu()
{
    // The callback captures this, so it must not outlive the object.
    store_.nastavOznameni({});
}

void ZmenyZaznamu::oznam(Casti zmeneno)
{
    // Tables are recomputed before the signal, so its receivers find them up to date.
    for (const Tabulka &t : tabulky_)
        if (t.stav->postavena && (t.cte & zmeneno))
            t.prepocti(store_);
    if (zmeneno)
        Q_EMIT this->zmeneno(zmeneno);
}

ZmenyZaznamu::Drzeni::Drzeni(const std::shared_ptr<StavTabulky> &stav)
    : stav_(stav)
{
    ++stav->drzeni;
}

ZmenyZaznamu::Drzeni &ZmenyZaznamu::Drzeni::operator=(Drzeni &&o) noexcept
{
    Drzeni drive(std::move(o));
    std::swap(stav_, drive.stav_);  // the one held before is let go with drive
    return *this;
}

ZmenyZaznamu::Drzeni::~Drzeni()
{
    const std::shared_ptr<StavTabulky> s = stav_.lock();
    stav_.reset();
    // The last hold empties the table; with postavena false, oznam then skips it.
    if (s && --s->drzeni == 0 && s->postavena) {
        s->vyprazdni();
        s->postavena = false;
    }
}

} // namespace data
