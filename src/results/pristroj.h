#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The instrument lines of pristroj.dat as the result pages show and the instrument panel
// saves them.
namespace results {

// Lines 1..6 at [0..5]: observatory, instrument, aperture, eyepiece, focal length, station.
using Pristroj = std::array<QString, 6>;

// The line 1..6 that the panel's observatory field shows and saves: the observatory in view 1,
// the certificate's station in every other view.
int radekObservatore(int pohled);

// The magnification focal length / eyepiece: on the protocol page the real quotient rounded,
// right-aligned in 3 characters; on the certificate the whole numbers' quotient in 5. "?" in
// the same width when either is no number or the eyepiece is 0.
QString zvetseniProtokolu(const QString &ohnisko, const QString &okular);
QString zvetseniCertifikatu(const QString &ohnisko, const QString &okular);

// pristroj.dat: the six lines, CP1250 with CR LF.
QByteArray souborPristroje(const Pristroj &p);

} // namespace results
