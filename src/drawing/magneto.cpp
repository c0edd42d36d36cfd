#include "magneto.h"

#include "geometrie.h"

#include "astro/prevody.h"
#include "data/atomicfile.h"
#include "data/recordstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QtEndian>

#include <cmath>
#include <optional>

namespace drawing {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double naRadiany = pi / 180;
// Drawing units per picture pixel, 250 units being the disk radius.
constexpr double jednotekNaBod = 1.173709;
constexpr int radekKonce = 64;

// The picture is slightly larger or smaller with the Earth's distance through the year.
double zvetseniRoku(QDate datum)
{
    const double dnu = QDate(2000, 1, 1).daysTo(datum);
    return 1 + 0.017 * std::abs(std::cos(2 * pi * dnu / 365.25) - 1);
}

// Latitude b and Carrington longitude L (degrees) back on the disk: logical position. P
// enters twice, once in the position angle and once when plotting.
std::optional<QPoint> helioNaDisk(double b, double L, const astro::Efemeridy &e, int orientaceZV, int orientaceSJ)
{
    const double br = b * naRadiany;
    const double b0 = e.B0 * naRadiany;
    const double l = (360 - e.L0 + L) * naRadiany;
    const double x = polomerDisku * std::cos(br) * std::sin(l);
    const double y = polomerDisku * (std::sin(br) * std::cos(b0) - std::cos(br) * std::sin(b0) * std::cos(l));
    const double rho = std::sqrt(x * x + y * y);
    double chi = 360 - std::atan2(x, y) / naRadiany + e.P;
    if (chi > 360)
        chi -= 360;
    const double a = (chi + e.P) * naRadiany;
    const double X = stredDisku + orientaceZV * rho * std::sin(a);
    const double Y = stredDisku - orientaceSJ * rho * std::cos(a);
    if (!std::isfinite(X) || !std::isfinite(Y))  // a latitude of a point rounded past the pole
        return std::nullopt;
    return QPoint(data::zaokrouhli(X), data::zaokrouhli(Y));
}

} // namespace

std::optional<astro::Helio> diskNaHelio(double x, double y, const astro::Orientace &o)
{
    const double r = std::sqrt(x * x + y * y) + 1e-6;
    if (!(r <= polomerDisku))
        return std::nullopt;
    double uhel = std::acos(x / r) / naRadiany;
    if (y < 0)
        uhel = 360 - uhel;
    return astro::polarnahelio(r * 5, uhel * 10, o);
}

bool jeSlozkaMagneta(const QString &adresar)
{
    return QDir(adresar + QStringLiteral("/Magneto")).exists();
}

NacteniMagneta nactiMagneto(const QString &adresar, QByteArrayView datum)
{
    if (const auto den = data::ctiDatum(datum))
        return nactiMagneto(adresar, *den);
    NacteniMagneta n;
    if (!jeSlozkaMagneta(adresar)) {
        n.stav = NacteniMagneta::Stav::ChybiSlozka;
        n.zprava = QCoreApplication::translate("drawing::TForm2", "Nejsou data pro magnetosféru");
    }
    return n;
}

NacteniMagneta nactiMagneto(const QString &adresar, QDate den)
{
    NacteniMagneta n;
    const QDir slozka(adresar + QStringLiteral("/Magneto"));
    if (!slozka.exists()) {
        n.stav = NacteniMagneta::Stav::ChybiSlozka;
        n.zprava = QCoreApplication::translate("drawing::TForm2", "Nejsou data pro magnetosféru");
        return n;
    }
    if (!den.isValid() || den.year() < 1950 || den.year() > 2049)
        return n;
    // Through the regular-file reader: a pipe or a device at the name is refused, not waited on.
    data::Obsah o = data::nactiSoubor(slozka.filePath(den.toString(QStringLiteral("yyMMdd"))), velikostMagneta);
    if (!o.existuje)
        return n;
    if (!o.status) {
        n.stav = NacteniMagneta::Stav::Chyba;
        n.zprava = o.status.zprava;
        return n;
    }
    n.data = std::move(o.bajty);
    n.stav = NacteniMagneta::Stav::Nacteno;
    return n;
}

std::vector<BodMagneta> bodyMagneta(const QByteArray &data, QDate datum, const astro::Efemeridy &e,
                                    int orientaceZV, int orientaceSJ)
{
    const qsizetype slov = data.size() / 2;
    const auto slovo = [&](qsizetype i) { return qFromLittleEndian<quint16>(data.constData() + 2 * i); };
    const double k = zvetseniRoku(datum);
    const auto souradnice = [&](double n) { return data::zaokrouhli((213 - n * k) * jednotekNaBod); };

    std::vector<BodMagneta> body;
    astro::Helio h;
    int radek = 1;
    int v = 0;
    for (qsizetype i = 2; i + 1 < slov; ++i) {
        if (slovo(i) == radekKonce)
            v = souradnice(radek++);
        const quint16 w = slovo(i + 1);
        const int u = souradnice(w >> 7);
        if (const auto bod = diskNaHelio(v, u, e))  // outside the disk the previous point stands
            h = *bod;
        const auto p = helioNaDisk(h.bhel, h.Lhel, e, orientaceZV, orientaceSJ);
        if (p && p->x() < 529)
            body.push_back({*p, ((w & 63) * 8 + 80) % 256});
        if (w == 0)
            break;
    }
    return body;
}

} // namespace drawing
