#pragma once

#include "data/zaznam.h"

#include <QPointF>

#include <array>
#include <optional>
#include <vector>

// Measuring a photographed drawing: the calibration of the picture (centre, north, radius),
// positions on the picture as angle and distance of the drawing's 125-mm scale, the facular
// outlines packed as vertices and the areas painted in the area window. All picture points
// are pixels of the picture as opened (after the reductions), whatever the zoom.
namespace measure {

inline constexpr double polomerStupnice = 125;  // the window measures in mm of a 125-mm drawing

// Clicks for north or the axis closer than this to the centre (picture pixels) are refused:
// they give no direction and no radius.
inline constexpr double nejmensiPolomer = 10;

struct Kalibrace {
    QPointF stred;
    int Rp = 0;            // disk radius in picture pixels; 0 = not calibrated
    double natoceni = 0;   // the drawing's north direction, degrees clockwise from the picture's top
    bool platna() const { return Rp > 0; }
};

// The calibration from the centre and a point on the limb in the direction uhelBodu (0 for
// the drawing's north point, the day's P for the northern end of the solar axis). Nothing for
// a point within nejmensiPolomer of the centre.
std::optional<Kalibrace> kalibruj(QPointF stred, QPointF okraj, double uhelBodu = 0);

struct Polarni {
    double uhel = 0;  // position angle, degrees 0 ≤ uhel < 360, from the drawing's north through east
    double mm = 0;    // distance from the centre in mm of the 125-mm drawing
    double r = 0;     // distance in picture pixels
};
// A picture point as the drawing's position angle and distance.
Polarni naPolarni(const Kalibrace &k, QPointF bod);
// The picture point of a position angle (degrees) and distance (mm of the 125-mm drawing).
QPointF zPolarni(const Kalibrace &k, double uhel, double mm);

// One facular outline: up to six vertices in picture pixels.
inline constexpr int vrcholuFakule = 6;
inline constexpr int poliFakuli = 40;
using Obrys = std::vector<QPointF>;

// Whether a vertex may be added: whole millimetres inside the limb of the 125-mm scale.
bool vrcholUvnitr(const Kalibrace &k, QPointF bod);
// A vertex as the record packs it: round(angle) × 128 + trunc(mm).
quint16 zabalVrchol(const Kalibrace &k, QPointF bod);
// The six packed vertices of an outline; vertices after the outline's last are empty (0).
data::TFakule zabalObrys(const Kalibrace &k, const Obrys &obrys);

// What a facular outline session writes: pole[k − 1] is what field k becomes (an empty field
// for one the observer removed), nothing for a field this session did not touch, which keeps
// its stored bytes.
struct Fakule {
    std::array<std::optional<data::TFakule>, poliFakuli> pole {};
};
// obrysy[k − 1] is the outline of field k, odstranit[k − 1] true for a field to remove. Nothing
// when no field is outlined or removed.
std::optional<Fakule> zabalFakule(const Kalibrace &k, const std::array<Obrys, poliFakuli> &obrysy,
                                  const std::array<bool, poliFakuli> &odstranit = {});
// Writes the fields of f into z, the others untouched; pocfakuli grows to the highest field
// written and drops past removed fields at its end.
void prenesFakule(const Fakule &f, data::TZaznam &z);

// Brightness and contrast a picture opens with: its width after the reduction to 2800 pixels
// tells the usual scans (1451..1699 pixels wide) from photographs.
struct JasKontrast {
    int jas = -156;
    int kont = 151;
};
JasKontrast vychoziJasKontrast(int sirka);

// The brightness and contrast of the shown picture: every colour byte v becomes
// (v + jas) × kont div 80, limited to 0..255.
using Tabulka256 = std::array<quint8, 256>;
Tabulka256 jaskon(int jas, int kont);

// Area in mm² of the 125-mm drawing of pocet pixels painted on the area raster: the excerpt
// shows 400 picture pixels across 800 raster pixels, so one raster pixel is (125 / (2 Rp))².
double plochaZPixelu(qint64 pocet, int Rp);

} // namespace measure
