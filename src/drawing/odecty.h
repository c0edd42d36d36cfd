#pragma once

#include "astro/efemeridy.h"
#include "astro/prevody.h"
#include "data/zaznam.h"

#include <QPoint>
#include <QString>

#include <optional>

// What the drawing window reads off the disk under the mouse and the angular distances of the
// auxiliary spots, in the window's pixels at scale S.
namespace drawing {

struct OdectenaPoloha {
    astro::Helio helio;
    QString text;  // "L , b" as the read-out label shows it
};

// The heliographic position of the pixel mys (window coordinates) with the orientation signs;
// nullopt outside the disk.
std::optional<OdectenaPoloha> odectiPolohu(QPoint mys, quint16 S, int orientaceZV, int orientaceSJ,
                                           const astro::Efemeridy &e);

// A right-button drag's point: pixels from the disk centre, x to the right, y upwards.
QPoint odStredu(QPoint mys, quint16 S);
// True when the pixel mys lies inside the disk.
bool naDisku(QPoint mys, quint16 S);

// The angular distance in degrees on the sphere between two points of a drag (odStredu),
// 0 when the points are a disk radius or more apart. The same in every orientation.
double uhlovaVzdalenost(QPoint od, QPoint k, quint16 S);

// The degrees of a distance read-out, mask "#0.00".
QString textVzdalenosti(double stupne);

// The angular distance in degrees between a group's main position and its first auxiliary
// spot; nullopt when the group has none.
std::optional<double> vzdalenostPomocne(const data::TSkupina &s);

} // namespace drawing
