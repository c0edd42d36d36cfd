#include "velkestranky.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace data {

namespace {

constexpr size_t velkaStranka = size_t(2) << 20;

} // namespace

VelkyBlok alokujVelky(size_t bajtu, size_t naplno)
{
    const size_t delka = (bajtu + velkaStranka - 1) / velkaStranka * velkaStranka;
    // Reserved a huge page longer and cut to start on a huge page's boundary.
    void *blok = ::mmap(nullptr, delka + velkaStranka, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (blok == MAP_FAILED)
        throw std::bad_alloc();
    const auto od = reinterpret_cast<std::uintptr_t>(blok);
    const std::uintptr_t zacatek = (od + velkaStranka - 1) / velkaStranka * velkaStranka;
    if (zacatek > od)
        ::munmap(blok, zacatek - od);
    if (const size_t za = od + velkaStranka - zacatek; za > 0)
        ::munmap(reinterpret_cast<void *>(zacatek + delka), za);
#ifdef MADV_HUGEPAGE
    // A last huge page more than half filled is asked for whole: its small pages' faults would
    // cost more time than the rest of it costs memory.
    if (const size_t velkych = (std::min(naplno, delka) + velkaStranka / 2) / velkaStranka * velkaStranka; velkych > 0)
        ::madvise(reinterpret_cast<void *>(zacatek), velkych, MADV_HUGEPAGE);
#endif
    return {reinterpret_cast<void *>(zacatek), delka};
}

void uvolni(VelkyBlok blok)
{
    if (blok.adresa)
        ::munmap(blok.adresa, blok.bajtu);
}

} // namespace data
