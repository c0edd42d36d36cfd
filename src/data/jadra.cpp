/*
 * Splits a range of items over threads, one part for each usable core at most, while the calling
 * thread works on the first part itself.
 */
#include "jadra.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <sched.h>

namespace data {

int pocetJader()
{
    cpu_set_t mnozina;
    if (::sched_getaffinity(0, sizeof mnozina, &mnozina) == 0)
        return std::max(1, CPU_COUNT(&mnozina));
    return std::max(1, int(std::thread::hardware_concurrency()));
}

void rozdelNaJadra(int n, int minimum, const std::function<void(int od, int po)> &prace)
{
    const int casti = std::clamp(n / std::max(1, minimum), 1, pocetJader());
    if (casti == 1) {
        prace(0, n);
        return;
    }
    // Joined on destruction, so the function returns only after the last part.
    std::vector<std::jthread> vlakna;
    vlakna.reserve(size_t(casti - 1));
    // n = 10 and casti = 3 give 0, 3, 6, 10.
    const auto mez = [&](int i) { return int(static_cast<long long>(n) * i / casti); };
    for (int i = 1; i < casti; ++i)
        vlakna.emplace_back([&prace, od = mez(i), po = mez(i + 1)] { prace(od, po); });
    prace(0, mez(1));
}

} // namespace data
