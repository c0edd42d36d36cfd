#include "pametobrazku.h"

#include "data/velkestranky.h"

#include <cstdint>
#include <new>

namespace drawing {

namespace {

void uvolni(void *blok)
{
    auto *b = static_cast<data::VelkyBlok *>(blok);
    data::uvolni(*b);
    delete b;
}

} // namespace

QImage novyObrazek(QSize velikost)
{
    const QSize v = velikost.expandedTo(QSize(1, 1));
    const qsizetype radek = qsizetype(v.width()) * 4;
    const size_t obrazek = size_t(radek) * size_t(v.height());
    // Below 1 MiB the faults are few, and most of a huge page would be wasted.
    if (obrazek < (size_t(1) << 20))
        return QImage(v, QImage::Format_RGB32);
    try {
        // Painted whole: the last huge page too, though the picture fills only part of it.
        auto *blok = new data::VelkyBlok(data::alokujVelky(obrazek, SIZE_MAX));
        return QImage(static_cast<uchar *>(blok->adresa), v.width(), v.height(), radek, QImage::Format_RGB32, uvolni,
                      blok);
    } catch (const std::bad_alloc &) {
        return QImage(v, QImage::Format_RGB32);
    }
}

} // namespace drawing
