#pragma once

#include "ui/pismagrafu.h"
#include "vyhlazene.h"

#include <QColor>
#include <QPainter>
#include <QSize>

#include <optional>

// The smoothed graph painted on any device, with its comparison curves.
namespace graphs {

// H: the part of the Sun.
enum class Cast { Celek = 1, Sever, Jih, SeverAJih };

// One index of the observatory: its monthly means and smoothed sums.
struct RadaVyhlazene {
    int rada = 1;
    MesicniRady mesicni;
    Vyhlazena S;
};
RadaVyhlazene pripravVyhlazene(Zaznamy zaznamy, int rada);

// What a confirmed comparison shows, in the order it is drawn.
struct Porovnani {
    std::vector<RadaVyhlazene> rady;     // the checked indices, g .. plochak
    std::optional<BruselRady> bruselR;   // "Brusel r" (drawn after the observatory's R)
    std::optional<RadaVyhlazene> nasR;
    double c = 1.0;                       // the Brussels coefficient
    std::optional<Vyhlazena> bruselPlochy;
    std::optional<Vyhlazena> tok;
};

struct ModelVyhlazeny {
    int Y0 = 0;
    RadaVyhlazene hlavni;                 // the chosen series outside the comparison mode
    std::optional<Porovnani> porovnani;   // the comparison mode
};

struct VolbyVyhlazeneho {
    Cast H = Cast::Celek;
    int W = 3;               // width factor
    qint64 posun = 0;        // horizontal scroll position
    bool celaMrizka = false; // picture or print: grid lines to x = 10 000 at least
    bool stupnice = false;   // the fixed scale over the left edge
    int vpravo = 0;          // pixels at the right edge kept free of the comparison's texts
};

// Size factor a: screen height div 45, page width div 64 (at least 1).
inline int faktorObrazovky(int vyska) { return std::max(1, vyska / 45); }
inline int faktorStranky(int sirka) { return std::max(1, sirka / 64); }

// Paints the graph into (0, 0, velikost) on white with size factor a.
void kresliVyhlazenyGraf(QPainter &p, QSize velikost, int a, const ModelVyhlazeny &m, const VolbyVyhlazeneho &v);

// The width in pixels the curves take at size factor a and width factor W, with a year to
// spare: grid lines and the axis end there, the scroll range is this less the visible width.
qint64 rozsahVyhlazeneho(const ModelVyhlazeny &m, int a, int W);
// The scale numbers, the year labels and, in the comparison, the reference curves' legend and
// scales that kresliVyhlazenyGraf writes, where it writes them.
std::vector<ui::StitekGrafu> stitkyVyhlazeneho(QSize velikost, int a, const ModelVyhlazeny &m, const VolbyVyhlazeneho &v);

// The series title over the graph in the program's language (Czech in the companion).
QString titulVyhlazene(int rada);
// A year label of the time axis: its last two digits when W ≤ 2.
QString textRokuOsy(int rok, int W);

// The window caption part of H: "   celkový", "   severní", "   jižní", "   severní a jižní".
QString textCasti(Cast H);
// "Vyhl_g", "Vyhl_CV", ...
QString nazevObrazkuVyhlazeneho(int rada);

} // namespace graphs
