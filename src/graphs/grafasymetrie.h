#pragma once

#include "asymetrie.h"

#include "ui/pismagrafu.h"

#include <QPainter>
#include <QSize>

// The north–south asymmetry graph painted on any device.
namespace graphs {

struct ModelAsymetrie {
    int rada = 1;
    TypAsymetrie typ = TypAsymetrie::Zaznamovy;
    FormaAsymetrie forma = FormaAsymetrie::Podilova;
    std::optional<RozpetiDat> rozpeti;
    std::vector<MesicOsy> osa;
    std::vector<CaraAsymetrie> cary;   // per record (T = 1)
    std::vector<Sloupec> sloupce;      // per month or year (T = 2, 3)
};
ModelAsymetrie pripravAsymetrii(Zaznamy zaznamy, int rada, TypAsymetrie typ, FormaAsymetrie forma,
                                const CtiTabulku &mesicni, const CtiTabulku &rocni);

// Percent per scale step for the ratio, the series' step for the difference.
int krokAsymetrie(const ModelAsymetrie &m);
// Horizontal range in pixels at compression Z.
qint64 rozsahAsymetrie(const ModelAsymetrie &m, int Z);
// "Asymetrie  sever-jih   graf  -  " + series title, in the program's language: the window
// caption and the title painted over the graph.
QString titulekAsymetrie(int rada);

struct VolbyAsymetrie {
    int Z = 4;
    qint64 posun = 0;
    bool stupnice = false;
};

void kresliAsymetrii(QPainter &p, QSize velikost, const ModelAsymetrie &m, const VolbyAsymetrie &v);
// The texts kresliAsymetrii writes, where it writes them: the title, the scale's numbers and the
// month and year numbers, thinned to what fits and each wholly on the canvas.
std::vector<ui::StitekGrafu> stitkyAsymetrie(QSize velikost, const ModelAsymetrie &m, const VolbyAsymetrie &v);

} // namespace graphs
