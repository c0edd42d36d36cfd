// The program's analysis windows and derived tables. A new window adds its row here (and its
// header above); main/ never includes the window folders, which build on main/.
#include "main/sestava.h"

#include "astro/motylek.h"
#include "astro/pruchod.h"
#include "data/zmenyzaznamu.h"
#include "graphs/tform10.h"
#include "graphs/tform5.h"
#include "graphs/tform6.h"
#include "graphs/tform8.h"
#include "maps/tform7.h"
#include "measure/tform11.h"
#include "results/sestavavysledku.h"

namespace app {

Sestava sestavaProgramu()
{
    Sestava s;
    s.okna.push_back({QStringLiteral("TForm6"), {Prikaz::graf}, {Prikaz::graf},
                      [](StavBehu &stav, Prikaz) { return new graphs::TForm6(stav); }});
    // One window class for both graphs: the command that opens it chooses the graph.
    s.okna.push_back({QStringLiteral("TForm8"),
                      {Prikaz::vyhlazovaci, Prikaz::asyroz, Prikaz::asypo},
                      {},
                      [](StavBehu &stav, Prikaz prikaz) {
                          using graphs::TForm8;
                          if (prikaz == Prikaz::vyhlazovaci)
                              return new TForm8(stav, TForm8::Druh::Vyhlazeny, graphs::FormaAsymetrie::Podilova);
                          return new TForm8(stav, TForm8::Druh::Asymetrie,
                                            prikaz == Prikaz::asyroz ? graphs::FormaAsymetrie::Rozdilova
                                                                              : graphs::FormaAsymetrie::Podilova);
                      }});
    s.okna.push_back({QStringLiteral("TForm10"), {Prikaz::SpeedButton4, Prikaz::souslunce}, {},
                      [](StavBehu &stav, Prikaz) { return new graphs::TForm10(stav, graphs::TForm10::rokOtevreni(stav.store)); }});
    s.okna.push_back({QStringLiteral("Form7"), {Prikaz::map}, {Prikaz::map},
                      [](StavBehu &stav, Prikaz) { return new maps::TForm7(stav); }});
    s.okna.push_back(results::oknoVysledku());
    s.okna.push_back({QStringLiteral("Form11"), {Prikaz::zfota}, {},
                      [](StavBehu &stav, Prikaz) { return new measure::TForm11(stav); }});
    s.okna.push_back({QStringLiteral("Form5"), {Prikaz::motylek1}, {},
                      [](StavBehu &stav, Prikaz) { return new graphs::Tform5(stav); }});
    // The shared pass first: the butterfly's tables read the dates and positions it computed.
    // The pass reads dates, times and groups; the butterfly those, rotation numbers (header)
    // and the special-record mark (texts); neither the indices nor the facular fields and
    // areas, which key P rewrites.
    s.tabulky = [](data::ZmenyZaznamu &zmeny) {
        using data::Cast;
        zmeny.pridejTabulku<astro::PolohyVsech>(&astro::polohyVsech, Cast::Datum | Cast::Cas | Cast::Skupiny);
        results::pridejAsymetrii(zmeny);
        zmeny.pridejTabulku<astro::Motylek>(
            [&zmeny](const data::RecordStore &store) {
                return astro::pripravMotylek(store, *zmeny.tabulka<astro::PolohyVsech>());
            },
            Cast::Datum | Cast::Cas | Cast::Skupiny | Cast::Hlavicka | Cast::Texty);
    };
    return s;
}

} // namespace app
