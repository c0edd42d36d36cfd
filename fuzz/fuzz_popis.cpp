// Popis.txt of any bytes through the SIDC and CV reports and the printed CV page: the station
// description never carries a NUL byte or more than its lines into a report.
#include "fuzz.h"

#include "results/cvzprava.h"
#include "results/mesic.h"
#include "results/popis.h"
#include "results/strany.h"
#include "results/ulozeni.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static data::RecordStore store;
    static const results::ZaznamyMesice mesic = [] {
        fuzz::nactiDny(store, 3);
        return results::zaznamyMesice(store, {2024, 3});
    }();
    fuzz::zapis(QStringLiteral("Popis.txt"), fuzz::bajty(data, size));
    const results::Popis popis = results::nactiPopis(fuzz::slozka()).popis;
    for (const QString &radek : popis)
        fuzz::over(!radek.contains(QChar(0)) && radek.size() <= qsizetype(size), "a NUL byte or more text than the file");
    for (const auto druh : {results::Zprava::Sidc, results::Zprava::Cv})
        for (const results::SouborZpravy &s : results::souboryZpravy(druh, store, mesic, popis, results::vychoziPozorovatel))
            fuzz::over(!s.obsah.contains('\0'), "a NUL byte in a report");
    QImage stranka(400, 560, QImage::Format_RGB32);
    QPainter p(&stranka);
    results::kresliTiskCv(p, results::radkyCv(store, mesic), popis, mesic.mesic, stranka.size());
    return 0;
}
