#include "zmenyzaznamu.h"

#include "recordstore.h"

namespace data {

ZmenyZaznamu::ZmenyZaznamu(RecordStore &store)
    : store_(store)
{
    store_.nastavOznameni([this] { oznam(); });
}

ZmenyZaznamu::~ZmenyZaznamu()
{
    store_.nastavOznameni({});
}

void ZmenyZaznamu::oznam()
{
    for (const Tabulka &t : tabulky_)
        if (t.postavena)
            t.prepocti(store_);
    Q_EMIT zmeneno();
}

} // namespace data
