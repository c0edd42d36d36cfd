#include "sestavavysledku.h"

#include "astro/asymetrie.h"
#include "tform9.h"

#include "data/zmenyzaznamu.h"

namespace results {

app::PopisOkna oknoVysledku()
{
    return {QStringLiteral("Form9"), {QStringLiteral("vysledky1")}, {QStringLiteral("vysledky1")},
            [](app::StavBehu &stav, const QString &) -> app::OknoAnalyzy * { return new TForm9(stav); }};
}

void pridejAsymetrii(data::ZmenyZaznamu &zmeny)
{
    zmeny.pridejTabulku<astro::TabulkyAsymetrie>(
        [](const data::RecordStore &s) { return astro::spoctiAsymetrii(astro::zaznamyStore(s)); });
}

} // namespace results
