#pragma once

#include "mapa.h"
#include "vrstvy.h"

#include <QImage>
#include <QSize>

#include <span>
#include <tuple>

class QPainter;

// Painting of the synoptic maps and the corona views on any painter (window, picture,
// printer). The routines only draw what the models hold; sizes are logical pixels.
namespace maps {

// The rotation map's scale a: the largest at which the map (760 × 510 units, with its labels
// and the first row of the table) fits the area, client height × 16 div 510 on a usual
// screen, at least 1. Map units are converted to pixels by × a / 16.
int meritkoMapy(QSize plocha);

// The separate magnetosphere layer ("Magnetosféra zvlášť") under the rotation map: the scale
// at which the map and the layer below it fit the area together, and the layer's offset down.
struct RozvrhZvlast {
    int a = 1;
    int posun = 0;  // pixels
};
RozvrhZvlast rozvrhZvlast(QSize plocha);

// The scale of the "Srovnávání" strips: main window width div 64 − 3, or less so that both
// strips (the lower one 25a pixels down) fit the area left of the comparison panel.
int meritkoPasu(int sirkaHlavnihoOkna, QSize plocha);
// The long and tall maps' scale s: Round(width / 960), at least 1.
int meritkoPrehledu(int sirka);

struct VolbyMapy {
    int nasobek = 1;             // area multiple, 1 or 2
    bool ovaly = true;           // ovals and auxiliary spots
    bool fakule = true;
    bool stredyFakuli = true;
    bool skupiny = true;
    bool srovnani = false;       // comparison mode: no layers under the map and no table
    const QImage *obrazekMagnetosfery = nullptr;
    const BunkyKorony *korona = nullptr;
    const QImage *obrazekVrstvy = nullptr;  // the magnetosphere points drawn already (ObrazekVrstvy)
    int posunPasu = 0;           // vertical offset of the magnetosphere points, pixels
    int meritko = 0;             // the scale a; 0 takes it from the height
    bool sit = true;             // grid
    bool ram = true;             // frame and title
    bool tabulka = true;         // the table under the map (never in comparison mode)
};

// The rotation picture "magnetOBR/On" + R + ".bmp"; a null image when it is missing, is not a
// regular file (a pipe is never waited on), cannot be read or would need more memory than a
// picture of the map can use.
QImage nactiObrazekMagnetosfery(const QString &adresar, int R);

// The magnetosphere points of a map of scale a on a transparent picture of that size, so that
// a repaint draws one picture instead of every point.
QImage obrazekMagnetosfery(const VrstvaMagnetosfery &v, int a, QSize velikost);

// That picture kept for the layer, scale and size last asked for: made again only when one
// of them changes, not by every repaint.
class ObrazekVrstvy
{
public:
    const QImage &pro(const VrstvaMagnetosfery &v, int a, QSize velikost);

private:
    QImage obrazek_;
    std::tuple<const VrstvaMagnetosfery *, int, QSize> klic_ {};
};

// "Mapa otočky": layers, grid, faculae, groups, the table and the frame.
void kresliMapuOtocky(QPainter &p, QSize velikost, const ModelMapy &m, const VolbyMapy &v);

// "Dlouhá  mapa": up to 16 rotations side by side.
void kresliDlouhouMapu(QPainter &p, QSize velikost, const std::vector<ModelMapy> &rotace, int s);
// "Vysoká  mapa": rotations in rows; printing moves them 200 pixels down with a larger font.
void kresliVysokouMapu(QPainter &p, QSize velikost, std::span<const ModelMapy> rotace, int s, bool tisk);
// Rows of the tall map that fit a client height.
int radkuVysokeMapy(int vyska, int s);

// "Dvě nadsebou": rotations R and R + 1 above each other.
void kresliDveMapy(QPainter &p, QSize velikost, const ModelMapy &horni, const ModelMapy &dolni);

// Histogram "q" of the groups' mean longitudes, as a blue polyline on the map's scale a.
void kresliHistogram(QPainter &p, const std::array<int, 360> &h, int a);

// "Korona Graf" at scroll position p (rotation 1327 + p).
void kresliGrafKorony(QPainter &p, const data::KoronaData &k, int pozice);
// "Korona motýl", scrolled horizontally by posun pixels.
void kresliMotylKorony(QPainter &p, QSize velikost, const data::KoronaData &k, int posun);
// "Korona skutečná" of day den with the groups of that day.
void kresliSkutecnouKoronu(QPainter &p, QSize velikost, const data::KoronaData &k, qint64 den,
                           const std::vector<KruhSkupiny> &skupiny);
// "Porovnání magnetosféry" on the scale a of the last map.
void kresliPorovnaniMagnetosfery(QPainter &p, const std::vector<BodPorovnani> &body, const ZadaniPorovnani &z, int a);

} // namespace maps
