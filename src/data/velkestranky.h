#pragma once

#include <cstddef>

namespace data {

// Memory in whole huge pages (2 MiB), starting on a huge page's boundary: a read or a picture
// filling it faults one page in 512 instead of every 4 KiB. The first naplno bytes, rounded
// to whole huge pages, are asked for as huge pages where the system has them; a last huge
// page that would be filled less than half stays in plain pages, which become resident only
// where they are touched.
struct VelkyBlok {
    void *adresa = nullptr;
    size_t bajtu = 0;
};

// At least bajtu bytes, zeroed, readable and writable; naplno beyond the block asks for the
// whole block. Throws std::bad_alloc when there is no memory.
VelkyBlok alokujVelky(size_t bajtu, size_t naplno);
void uvolni(VelkyBlok blok);

} // namespace data
