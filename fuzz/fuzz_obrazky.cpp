// A rotation picture magnetOBR/On2282.bmp of any bytes, read and drawn under the map.
#include "fuzz.h"

#include "maps/kresbamapy.h"

#include <QGuiApplication>
#include <QPainter>

// The platform is set before the application object is built, because Qt chooses its platform
// plugin at that moment; "offscreen" lets the run work without a display.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::zapis(QStringLiteral("magnetOBR/On2282.bmp"), fuzz::bajty(data, size));
    const QImage obr = maps::nactiObrazekMagnetosfery(fuzz::slozka(), 2282);
    if (obr.isNull())
        return 0;
    // The limit is 64 × 2^20 = 67,108,864 bytes of decoded pixels, compared in 64 bits, however
    // short the input file was.
    fuzz::over(qint64(obr.sizeInBytes()) <= qint64(64) << 20, "a picture above the memory limit");
    QImage platno(400, 300, QImage::Format_RGB32);
    QPainter p(&platno);
    maps::ModelMapy m;
    m.R = 2282;
    maps::VolbyMapy v;
    v.obrazekMagnetosfery = &obr;
    maps::kresliMapuOtocky(p, platno.size(), m, v);
    return 0;
}
