#include "sestavavysledku.h"

#include "astro/asymetrie.h"
#include "tform9.h"

#include "data/zmenyzaznamu.h"

namespace results {

app::PopisOkna oknoVysledku()
{
    return {QStringLiteral("Form9"), {app::Prikaz::vysledky1}, {app::Prikaz::vysledky1},
            [](app::StavBehu &stav, app::Prikaz) -> app::OknoAnalyzy * { return new TForm9(stav); }};
}

void pridejAsymetrii(data::ZmenyZaznamu &zmeny)
{
    zmeny.pridejTabulku<astro::TabulkyAsymetrie>(
        [](const data::RecordStore &s) { return astro::spoctiAsymetrii(astro::zaznamyStore(s)); });
}

} // namespace results
