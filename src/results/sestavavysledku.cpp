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
    // Monthly sums of the indices and header values of the ordinary records, by date; the
    // hemisphere known from the special-record mark (texts) and the first group.
    using data::Cast;
    zmeny.pridejTabulku<astro::TabulkyAsymetrie>(
        [](const data::RecordStore &s) { return astro::spoctiAsymetrii(astro::zaznamyStore(s)); },
        Cast::Datum | Cast::Hlavicka | Cast::Texty | Cast::Skupiny | Cast::Souhrn);
}

} // namespace results
