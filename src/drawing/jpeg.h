#pragma once

#include <QImage>
#include <QString>

// JPEG files through libjpeg.
namespace drawing::jpeg {

struct Vysledek {
    bool ok = true;
    QString zprava;
};

// Writes an 8-bit (grey or indexed, written as grey or colour as its table says) or a
// colour image at quality 1..100.
Vysledek uloz(const QImage &obrazek, const QString &cesta, int kvalita);

// Limits of the decoder: the file, the pixels decoded and the memory libjpeg may take.
inline constexpr qint64 nejvetsiSoubor = qint64(64) << 20;
inline constexpr qint64 nejviceBodu = qint64(16) << 20;
inline constexpr long nejvicePameti = long(256) << 20;

struct Nacteny {
    QImage obrazek;  // null on failure
    QString zprava;
    int zmenseni = 1;  // the picture is decoded at 1 / zmenseni of its size
};
// Decodes a JPEG file; a damaged, cut or foreign file gives a message, never ends the
// program. A picture of more than nejviceBodu pixels is decoded at 1/2, 1/4 or 1/8 of its
// size; one still too large after 1/8 is refused from its header alone.
Nacteny nacti(const QString &cesta);

} // namespace drawing::jpeg
