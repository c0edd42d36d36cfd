// Motfakul.dat of any bytes as the butterfly reads it: the supplementary groups and facular
// fields drawn over a small store's diagram.
#include "fuzz.h"

#include "astro/motylek.h"
#include "astro/pruchod.h"
#include "graphs/kresbamotylku.h"
#include "graphs/podkladmotylku.h"
#include "main/startfiles.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Set before the application exists, since Qt reads it during construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Vstup v(data, size);
    const uint8_t volby = v.bajt();
    static data::RecordStore store;
    // Loads the store and derives the positions in one initialiser, so the records are there
    // before they are used. This happens once; tabulky below relies on both.
    static const astro::PolohyVsech polohy = [] {
        fuzz::nactiDny(store, 3);
        return astro::polohyVsech(store);
    }();
    static const astro::Motylek tabulky = astro::pripravMotylek(store, polohy);
    fuzz::zapis(QStringLiteral("Motfakul.dat"), v.zbytek());
    const app::DoplnkovaData d = app::nactiDoplnkovaData(fuzz::slozka());
    fuzz::over(d.doplnkovaData.size() == app::velikostDoplnkovychDat, "supplementary data size");
    // Rebuilt in each run, because the next call puts this input's supplementary data into it.
    graphs::PodkladMotylku podklad = graphs::pripravPodklad(store, polohy);
    graphs::nactiDoplnkovaData(podklad, d.doplnkovaData);
    graphs::VolbyMotylku m;
    m.doplnkova = true;
    m.zobrazeni = graphs::Zobrazeni(volby % 3);
    m.sloupceFakuli = volby & 4;
    // The modulo binds tighter than the shift, so the width is 1, 2, 4, 8 or 16. With volby 28, 28
    // >> 3 is 3 and the width 8.
    m.sirkaRotace = 1 << (volby >> 3) % 5;
    QImage platno(600, 300, QImage::Format_RGB32);
    QPainter p(&platno);
    graphs::kresliMotylek(p, platno.size(), {tabulky, podklad}, m);
    return 0;
}
