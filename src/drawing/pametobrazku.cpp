#include "pametobrazku.h"

#include <new>

#include <sys/mman.h>

namespace drawing {

namespace {

constexpr size_t velkaStranka = size_t(2) << 20;
constexpr std::align_val_t zarovnani {velkaStranka};

void uvolni(void *pamet)
{
    ::operator delete(pamet, zarovnani);
}

} // namespace

QImage novyObrazek(QSize velikost)
{
    const QSize v = velikost.expandedTo(QSize(1, 1));
    const qsizetype radek = qsizetype(v.width()) * 4;
    const size_t obrazek = size_t(radek) * size_t(v.height());
    // Below half a huge page the faults are few, and the rest of the page would be wasted.
    if (obrazek < velkaStranka / 2)
        return QImage(v, QImage::Format_RGB32);
    const size_t bajtu = (obrazek + velkaStranka - 1) / velkaStranka * velkaStranka;
    void *pamet = ::operator new(bajtu, zarovnani, std::nothrow);
    if (!pamet)
        return QImage(v, QImage::Format_RGB32);
#ifdef MADV_HUGEPAGE
    ::madvise(pamet, bajtu, MADV_HUGEPAGE);
#endif
    return QImage(static_cast<uchar *>(pamet), v.width(), v.height(), radek, QImage::Format_RGB32, uvolni, pamet);
}

} // namespace drawing
