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

struct Nacteny {
    QImage obrazek;  // null on failure
    QString zprava;
};
// Decodes a JPEG file; a damaged, cut or foreign file gives a message, never ends the program.
Nacteny nacti(const QString &cesta);

} // namespace drawing::jpeg
