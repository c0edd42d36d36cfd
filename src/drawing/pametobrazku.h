#pragma once

#include <QImage>
#include <QSize>

namespace drawing {

// A 32-bit RGB picture to paint on; from 1 MiB on in memory of its own, whole huge pages where
// the system gives them, so that painting a picture of a few megabytes faults two pages instead
// of a thousand. Its pixels are unset, as a new QImage's are; at least 1 × 1.
QImage novyObrazek(QSize velikost);

} // namespace drawing
