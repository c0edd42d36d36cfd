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

// The panel's observatory field when view pohled shows the panel: the view's line, or the
// station of the store's last record when that line is empty.
QString poleObservatore(const Pristroj &p, int pohled, const QString &stanicePosledniho);

// The fields of the instrument panel: Edit1, Edit2, Edit3, Edit4, Edit5.
struct PolePristroje {
    QString observator;
    QString pristroj;
    QString prumer;
    QString okular;
    QString ohnisko;
};
// The lines after OK in view pohled: the observatory field into the view's line only, the
// instrument, aperture, eyepiece and focal length into lines 2..5.
Pristroj potvrdPristroj(Pristroj p, int pohled, const PolePristroje &pole);

// The magnification focal length / eyepiece: on the protocol page the real quotient rounded,
// right-aligned in 3 characters; on the certificate the whole numbers' quotient in 5. "?" in
// the same width when either is no number or the eyepiece is 0.
QString zvetseniProtokolu(const QString &ohnisko, const QString &okular);
QString zvetseniCertifikatu(const QString &ohnisko, const QString &okular);

// pristroj.dat: the six lines, CP1250 with CR LF.
QByteArray souborPristroje(const Pristroj &p);

} // namespace results
