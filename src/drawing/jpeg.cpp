#include "jpeg.h"

#include "data/atomicfile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace drawing::jpeg {

namespace {

// libjpeg's default error handler ends the process; this one jumps back with the message.
struct Chyba {
    jpeg_error_mgr mgr;
    std::jmp_buf skok;
    char zprava[JMSG_LENGTH_MAX];
};

void chybaKonec(j_common_ptr c)
{
    auto *ch = reinterpret_cast<Chyba *>(c->err);
    (*c->err->format_message)(c, ch->zprava);
    std::longjmp(ch->skok, 1);
}

void bezHlaseni(j_common_ptr) {}

// A warning (level -1) means corrupt data: decoding stops at the first one.
void varovaniKonci(j_common_ptr c, int uroven)
{
    if (uroven < 0) {
        ++c->err->num_warnings;
        chybaKonec(c);
    }
}

void nastavChyby(Chyba &ch)
{
    jpeg_std_error(&ch.mgr);
    ch.mgr.error_exit = chybaKonec;
    ch.mgr.output_message = bezHlaseni;
    ch.mgr.emit_message = varovaniKonci;
    ch.zprava[0] = '\0';
}

// The reduction 1, 2, 4 or 8 that brings a picture within nejviceBodu, 0 when none does.
unsigned zmenseniPro(JDIMENSION sirka, JDIMENSION vyska)
{
    for (unsigned m = 1; m <= 8; m *= 2) {
        const quint64 body = quint64((sirka + m - 1) / m) * quint64((vyska + m - 1) / m);
        if (body <= quint64(nejviceBodu))
            return m;
    }
    return 0;
}

QImage proZapis(const QImage &obrazek, bool &sede)
{
    sede = obrazek.format() == QImage::Format_Grayscale8 || obrazek.isGrayscale();
    return obrazek.convertToFormat(sede ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
}

// The functions that call setjmp hold no C++ objects of their own, so that the jump back
// from libjpeg leaves nothing half-destroyed.
bool zakoduj(jpeg_compress_struct &c, Chyba &ch, const QImage &data, bool sede, int kvalita,
             unsigned char **pamet, unsigned long *velikost)
{
    if (setjmp(ch.skok))
        return false;
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, pamet, velikost);
    c.image_width = JDIMENSION(data.width());
    c.image_height = JDIMENSION(data.height());
    c.input_components = sede ? 1 : 3;
    c.in_color_space = sede ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, std::clamp(kvalita, 1, 100), TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        auto *radek = const_cast<JSAMPLE *>(data.constScanLine(int(c.next_scanline)));
        jpeg_write_scanlines(&c, &radek, 1);
    }
    jpeg_finish_compress(&c);
    return true;
}

enum class Dekodovani { Hotovo, Chyba, PrilisVelky };

// One CMYK row of libjpeg's output to RGB. Files with Adobe's marker (Photoshop, most
// scanners) store the inks inverted, 255 meaning no ink; others store the inks as they are.
void cmykNaRgb(const JSAMPLE *cmyk, JSAMPLE *rgb, JDIMENSION sirka, bool obracene)
{
    for (JDIMENSION x = 0; x < sirka; ++x, cmyk += 4, rgb += 3) {
        const int k = obracene ? cmyk[3] : 255 - cmyk[3];
        for (int i = 0; i < 3; ++i) {
            const int barva = obracene ? cmyk[i] : 255 - cmyk[i];
            rgb[i] = JSAMPLE((barva * k + 127) / 255);
        }
    }
}

Dekodovani dekoduj(jpeg_decompress_struct &d, Chyba &ch, const QByteArray &bajty, QImage &obrazek, int &zmenseni)
{
    if (setjmp(ch.skok))
        return Dekodovani::Chyba;
    jpeg_create_decompress(&d);
    d.mem->max_memory_to_use = nejvicePameti;
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char *>(bajty.constData()),
                 static_cast<unsigned long>(bajty.size()));
    jpeg_read_header(&d, TRUE);
    // What the header declares is checked before anything is allocated for it.
    const unsigned m = zmenseniPro(d.image_width, d.image_height);
    if (m == 0)
        return Dekodovani::PrilisVelky;
    zmenseni = int(m);
    d.scale_num = 1;
    d.scale_denom = m;
    const bool sede = d.jpeg_color_space == JCS_GRAYSCALE;
    // libjpeg converts CMYK and YCCK only to CMYK; the conversion to RGB is done row by row.
    const bool cmyk = d.jpeg_color_space == JCS_CMYK || d.jpeg_color_space == JCS_YCCK;
    d.out_color_space = sede ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&d);
    obrazek = QImage(int(d.output_width), int(d.output_height),
                     sede ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (obrazek.isNull())
        return Dekodovani::Chyba;
    // The CMYK row lives in libjpeg's pool, freed with the decompressor even after a jump.
    JSAMPARRAY cmykRadek = cmyk ? (*d.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d), JPOOL_IMAGE,
                                                         d.output_width * 4, 1)
                                : nullptr;
    while (d.output_scanline < d.output_height) {
        JSAMPLE *radek = obrazek.scanLine(int(d.output_scanline));
        if (cmyk) {
            jpeg_read_scanlines(&d, cmykRadek, 1);
            cmykNaRgb(cmykRadek[0], radek, d.output_width, d.saw_Adobe_marker);
        } else {
            jpeg_read_scanlines(&d, &radek, 1);
        }
    }
    jpeg_finish_decompress(&d);
    return Dekodovani::Hotovo;
}

} // namespace

Vysledek uloz(const QImage &obrazek, const QString &cesta, int kvalita)
{
    if (obrazek.isNull())
        return {false, QCoreApplication::translate("drawing::TForm2", "Prázdný obrázek nelze uložit.")};
    bool sede = false;
    const QImage data = proZapis(obrazek, sede);

    unsigned char *pamet = nullptr;
    unsigned long velikost = 0;
    jpeg_compress_struct c {};
    Chyba ch;
    nastavChyby(ch);
    c.err = &ch.mgr;
    const bool ok = zakoduj(c, ch, data, sede, kvalita, &pamet, &velikost);
    jpeg_destroy_compress(&c);
    const QByteArray bajty(reinterpret_cast<const char *>(pamet), ok ? qsizetype(velikost) : 0);
    std::free(pamet);
    if (!ok)
        return {false, QCoreApplication::translate("drawing::TForm2", "Obrázek %1 nelze zakódovat: %2")
                           .arg(cesta, QString::fromLocal8Bit(ch.zprava))};

    // Through a temporary file beside the target: a failed write leaves an older picture whole.
    if (const data::Status s = data::zapisAtomicky(cesta, bajty); !s)
        return {false, s.zprava};
    return {};
}

Nacteny nacti(const QString &cesta)
{
    QFile f(cesta);
    if (const data::Status s = data::otevriKCteni(f, nejvetsiSoubor); !s)
        return {{}, s.zprava};
    const QByteArray bajty = f.readAll();

    jpeg_decompress_struct d {};
    Chyba ch;
    nastavChyby(ch);
    d.err = &ch.mgr;
    Nacteny n;
    const Dekodovani vysledek = dekoduj(d, ch, bajty, n.obrazek, n.zmenseni);
    const QSize rozmer(int(d.image_width), int(d.image_height));
    jpeg_destroy_decompress(&d);
    switch (vysledek) {
    case Dekodovani::Hotovo:
        return n;
    case Dekodovani::PrilisVelky:
        return {{}, QCoreApplication::translate("drawing::TForm2", "Obrázek %1 je příliš velký (%2 × %3 bodů), nelze jej načíst.")
                        .arg(cesta)
                        .arg(rozmer.width())
                        .arg(rozmer.height())};
    case Dekodovani::Chyba:
        break;
    }
    if (ch.mgr.num_warnings > 0)  // a cut file or corrupt data
        return {{}, QCoreApplication::translate("drawing::TForm2", "Soubor %1 je poškozený nebo neúplný: %2").arg(cesta, QString::fromLocal8Bit(ch.zprava))};
    return {{}, QCoreApplication::translate("drawing::TForm2", "Soubor %1 není čitelný obrázek JPEG: %2").arg(cesta, QString::fromLocal8Bit(ch.zprava))};
}

} // namespace drawing::jpeg
