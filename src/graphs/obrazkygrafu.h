#pragma once

#include "grafasymetrie.h"
#include "grafdenni.h"
#include "grafvyhlazeny.h"
#include "kreslitabulku.h"
#include "rocnitabulka.h"

#include "data/status.h"

#include <QImage>
#include <QPagedPaintDevice>

// Pictures, pages and picture series of the graphs and of the yearly table, painted by the
// same routines as the windows.
namespace graphs {

// The daily graph of a client area: U from its height, the series computed for it.
struct StavDenniho {
    RadaDenni rada = RadaDenni::g;
    TypZobrazeni typ = TypZobrazeni::Vsechny;
    int D = 2;
    qint64 posun = 0;
    bool stupnice = false;
};
QImage obrazekDenniho(Zaznamy zaznamy, const astro::PolohyVsech &polohy, const StavDenniho &s, QSize klient);
// One page: the page arithmetic of the printer, the series computed for the page's U, the
// scroll position × D div 2.
struct StranaDenniho {
    StrankaDenni rozvrh;
    ModelDenni model;
};
StranaDenniho pripravStranuDenniho(QSize stranka, Zaznamy zaznamy, const astro::PolohyVsech &polohy, RadaDenni rada);
void kresliStranuDenniho(QPainter &p, QSize stranka, const StranaDenniho &strana, const StavDenniho &s);
void kresliStranuDenniho(QPainter &p, QSize stranka, Zaznamy zaznamy, const astro::PolohyVsech &polohy, const StavDenniho &s);

// "Uložit všechny obrázky": the eight index series at D = 1 with the fixed scale, each saved
// as a window picture named "Graf_g_" + C|S|J. Returns the names saved and the first failure.
struct UlozeniSerie {
    QStringList nazvy;
    QStringList soubory;  // the files written
    data::Status status;
};
UlozeniSerie ulozVsechnyDenni(Zaznamy zaznamy, const astro::PolohyVsech &polohy, StavDenniho s, QSize klient,
                              const QString &adresar);

// "Uložit jednotlivě": the picture as an 8-bit BMP "Obrázek/Graf" + size + "x" + size + ".bmp"
// in the program directory (the folder created when missing), written whole or not at all.
QString nazevJednotliveho(const QString &velikostText);
data::Status ulozJednotlive(const QImage &obrazek, const QString &velikostText, const QString &adresar);

QImage obrazekVyhlazeneho(const ModelVyhlazeny &m, VolbyVyhlazeneho v, QSize klient);
void kresliStranuVyhlazeneho(QPainter &p, QSize stranka, const ModelVyhlazeny &m, VolbyVyhlazeneho v);
// Key "s": the smoothed graph at the page's size factor as an 8-bit BMP " vyhlaS.bmp" in the
// program directory, written whole or not at all.
inline const QString nazevVyhlazeneStranky = QStringLiteral(" vyhlaS.bmp");
data::Status ulozVyhlazenouStranku(const ModelVyhlazeny &m, VolbyVyhlazeneho v, QSize stranka, const QString &adresar);

QImage obrazekAsymetrie(const ModelAsymetrie &m, VolbyAsymetrie v, QSize klient);
// The window's picture stretched onto the page from (h / 35, h / 25) to (page width, h).
void kresliStranuAsymetrie(QPainter &p, QSize stranka, const QImage &okno);

// "Uložit všechny grafy": every series with the fixed scale, saved without a question.
UlozeniSerie ulozVsechnyVyhlazene(Zaznamy zaznamy, const ModelVyhlazeny &m, VolbyVyhlazeneho v, QSize klient,
                                  const QString &adresar);
UlozeniSerie ulozVsechnyAsymetrie(Zaznamy zaznamy, ModelAsymetrie m, VolbyAsymetrie v, QSize klient,
                                  const CtiTabulku &mesicni, const CtiTabulku &rocni, const QString &adresar);

// The yearly table at scale k and scroll shift a on white, 900 × 1000 table pixels at k = 16.
QImage obrazekTabulky(const StranaTabulky &s, int k, int a, QSize velikost);
// "Uložit obr.": an 8-bit BMP in adresar/Obrázek (created when missing), written whole or not at all.
data::Status ulozObrazekTabulky(const StranaTabulky &s, int k, int a, const QString &adresar);

// Pages rendered at this resolution whatever the printer's own.
inline constexpr int rozliseniTisku = 300;

} // namespace graphs
