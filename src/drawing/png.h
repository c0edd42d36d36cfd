#pragma once

#include <QByteArray>
#include <QImage>

// PNG files of the pictures the companion paints, through zlib.
namespace drawing::png {

// The PNG bytes of a picture: 8-bit RGB, or RGBA when it has an alpha channel, with its
// resolution. Every row is filtered by the row above and deflated at the fastest level: the
// diagrams are large areas of one colour, where this costs a fraction of the adaptive filters
// and gives files a little larger. Runs of rows equal to the row above are written without
// zlib. A large picture is deflated in bands of rows side by side.
// Empty for a null picture or when zlib fails.
QByteArray zakoduj(const QImage &obrazek);

} // namespace drawing::png
