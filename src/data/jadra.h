#pragma once

#include <functional>

namespace data {

// Calls prace(od, po) for consecutive ranges [od, po) covering 0..n, spread over the
// machine's cores with at least minimum items per range, and returns when all are done.
// Small n run on the calling thread alone.
void rozdelNaJadra(int n, int minimum, const std::function<void(int od, int po)> &prace);

} // namespace data
