#pragma once

#include "denniserie.h"
#include "ui/pismagrafu.h"

#include <QPainter>
#include <QSize>

// The daily graph painted on any device: the window, its pictures, the printed page and the
// companion program's output.
namespace graphs {

// The series of one kind computed for a vertical unit U and a day width D.
struct ModelDenni {
    RadaDenni rada = RadaDenni::g;
    CasovaOsa osa;
    HodnotyDenni hodnoty;
    int U = 1;
};
ModelDenni pripravDenni(Zaznamy zaznamy, const astro::PolohyVsech &polohy, RadaDenni rada, int D, int U);

// Where things go: on the screen with U from the client height, or on a printer page.
struct RozvrhDenni {
    int U = 1;
    int P = 11;            // panel height
    int horniOkraj = 0;    // added to every base line
    int x0Mrizky = 50;     // grid lines start here
    int xKrivek = 50;      // x of day 0
    int podBazi = 10;      // month lines start this far below the base line
    int nadCarou = 8;      // scale labels this far above their lines
    int pisemMesicu = 12;  // pixels of the canvas font
    int pisemRoku = 12;
    bool tisk = false;
    int peroCelku = 1;     // pen width of the total curve; the hemispheres get tenkePero
    int tenkePero = 1;
};
RozvrhDenni rozvrhObrazovky(int vyskaKlienta, int D);
// Page arithmetic of a printed page (device pixels); every divisor at least 1.
struct StrankaDenni {
    int D = 1;
    int U = 1;
    RozvrhDenni rozvrh;
};
StrankaDenni rozvrhStranky(int sirka, int vyska);

struct VolbyDenniho {
    TypZobrazeni typ = TypZobrazeni::Vsechny;
    qint64 posun = 0;         // horizontal scroll position, pixels
    bool stupnice = false;    // the fixed scale over the left edge
};

// Paints the graph into (0, 0, velikost) on white.
void kresliDenniGraf(QPainter &p, QSize velikost, const ModelDenni &m, const RozvrhDenni &r, const VolbyDenniho &v);

// The texts kresliDenniGraf writes, where it writes them.
std::vector<ui::StitekGrafu> stitkyDenniho(QSize velikost, const ModelDenni &m, const RozvrhDenni &r, const VolbyDenniho &v);

// The window caption: "Graf   " + display text + series title, in the program's language.
QString titulekDenniho(TypZobrazeni typ, RadaDenni rada);
// The name of the window's F8 picture: the first 20 characters of the Czech caption, the
// same in every language.
QString nazevF8Denniho(TypZobrazeni typ, RadaDenni rada);
// The picture name of "Uložit všechny obrázky": "Graf_g_" + first letter of the display text.
QString nazevObrazkuDenniho(RadaDenni rada, TypZobrazeni typ);

} // namespace graphs
