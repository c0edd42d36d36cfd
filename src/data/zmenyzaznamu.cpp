#include "zmenyzaznamu.h"

#include "recordstore.h"

namespace data {

ZmenyZaznamu::ZmenyZaznamu(RecordStore &store)
    : store_(store)
{
    store_.nastavOznameni([this](Casti zmeneno) { oznam(zmeneno); });
}

ZmenyZaznamu::~ZmenyZaznamu()
{
    store_.nastavOznameni({});
}

void ZmenyZaznamu::oznam(Casti zmeneno)
{
    for (const Tabulka &t : tabulky_)
        if (t.postavena && (t.cte & zmeneno))
            t.prepocti(store_);
    if (zmeneno)
        Q_EMIT this->zmeneno(zmeneno);
}

} // namespace data
