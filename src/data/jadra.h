#pragma once

#include <functional>

namespace data {

// The cores this process may run on (its CPU affinity, which taskset and containers narrow),
// at least 1.
int pocetJader();

// Calls prace(od, po) for consecutive ranges [od, po) covering 0..n, spread over the
// process's cores with at least minimum items per range, and returns when all are done.
// Small n run on the calling thread alone.
void rozdelNaJadra(int n, int minimum, const std::function<void(int od, int po)> &prace);

} // namespace data
