#pragma once

namespace ui {

// n pixels at the interface scale skala (percent), truncated as every window scales.
inline constexpr int skaluj(int n, int skala) { return n * skala / 100; }

} // namespace ui
