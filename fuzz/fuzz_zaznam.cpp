// One record of any bytes through the disk drawing (with a magnetosphere buffer from the
// input), the facular raster of key P and the indices. Key P's measurement must equal the
// whole raster counted and cleared.
#include "fuzz.h"

#include "astro/indexy.h"
#include "astro/prevody.h"
#include "drawing/fakule.h"
#include "drawing/geometrie.h"
#include "drawing/zakres.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Vstup v(data, size);
    // The first three input bytes are settings, read in this order: scale 0 to 39, switches, then
    // a signed shift of -512 to 508 in steps of 4. The seeds depend on this order.
    drawing::VolbyKresby volby;
    volby.meritko = quint16(v.bajt() % 40);
    const uint8_t prepinace = v.bajt();
    volby.orientaceZV = prepinace & 1 ? -1 : 1;
    volby.orientaceSJ = prepinace & 2 ? -1 : 1;
    volby.ovaly = prepinace & 4;
    volby.tisk = prepinace & 8;
    volby.fakuleJenDoRastru = prepinace & 16;
    volby.posunH = int(int8_t(v.bajt())) * 4;

    // Starts as zeros, so input shorter than a record leaves its remaining fields zero; bytes past
    // the record go to the magnetosphere buffer.
    data::TZaznam z {};
    const QByteArrayView zbytek = v.zbytek();
    std::memcpy(&z, zbytek.data(), std::min<size_t>(sizeof z, size_t(zbytek.size())));
    const QByteArray magneto = zbytek.size() > qsizetype(sizeof z) ? zbytek.sliced(sizeof z).toByteArray() : QByteArray();
    if (prepinace & 32)
        volby.magneto = &magneto;

    // A record whose date cannot be read goes on with default ephemerides instead of ending the
    // run.
    const astro::Efemeridy e = astro::efemeridyZaznamu(z).value_or(astro::Efemeridy {});
    astro::vypoctiIndexy(z, e);
    astro::polohySkupin(z, volby.orientaceZV, volby.orientaceSJ);

    QImage obraz(200, 180, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    drawing::kresliZakres(p, z, volby);
    p.end();

    const drawing::KresbaFakuli kresba {volby.meritko, volby.orientaceZV, volby.orientaceSJ, volby.posunH};
    static drawing::MereniFakuli mereni;
    // Kept between inputs, as is the measuring object, so the count below has to leave it clear;
    // otherwise one input's points would add to the next one's area.
    static QImage rastr = drawing::rastrFakuli();
    int celyRastr = 0;
    // Without faculae the expected area is 0, and zmer has to return 0 as well.
    if (z.pocfakuli > 0) {
        drawing::kresliFakule(nullptr, rastr, z, kresba);
        celyRastr = drawing::plochaZBodu(drawing::spoctiBodyFakuli(rastr, 530));
    }
    fuzz::over(mereni.zmer(z, kresba) == celyRastr, "key P's facular area differs from the whole raster's");
    return 0;
}
