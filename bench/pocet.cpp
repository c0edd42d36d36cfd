/*
 * Takes the record count from the environment; values outside 1 to 5000000 give vychozi.
 */
#include "cil.h"

#include <cstdlib>

namespace bench {

int pocetZaznamu(int vychozi)
{
    const char *text = std::getenv("HELVAREK_BENCH_RECORDS");
    const long n = text ? std::strtol(text, nullptr, 10) : 0;
    return n > 0 && n <= 5000000 ? int(n) : vychozi;
}

} // namespace bench
