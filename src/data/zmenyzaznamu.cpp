#include "zmenyzaznamu.h"

namespace data {

void ZmenyZaznamu::oznam()
{
    for (const Tabulka &t : tabulky_)
        t.prepocti(store_);
    Q_EMIT zmeneno();
}

} // namespace data
