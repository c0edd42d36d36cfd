#include "pamet.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void nastavPridelovaniPameti()
{
#if defined(__GLIBC__)
    // Fixed values switch the C library's own raising of both limits off.
    constexpr int vlastniMapovani = 128 << 10;
    ::mallopt(M_MMAP_THRESHOLD, vlastniMapovani);
    ::mallopt(M_TRIM_THRESHOLD, 4 * vlastniMapovani);
    ::mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace app
