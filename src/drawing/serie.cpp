/*
 * Paints a record's drawing onto a white image or a printer page, builds the names of the picture
 * files, reads the typed print count and JPEG quality, and saves an image as BMP or JPEG. Both
 * ways of painting end in kresliZakres and leave out the orezVpravo columns at the right. An image
 * goes from obrazekZakresu to ulozObrazekZakresu, where a null one, from a client area too small
 * to paint, becomes an error status.
 */
#include "serie.h"

#include "jpeg.h"

#include "data/atomicfile.h"
#include "drawing/obrazokna.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <system_error>

namespace drawing {

namespace {

QString denSouboru(QDate datum)
{
    return datum.toString(QStringLiteral("yyyy-MM-dd"));
}

// Through the one atomic writer: a link planted at the name is refused, never followed.
data::Status ulozBmp(const QImage &obrazek, const QString &cesta)
{
    return drawing::zapisObrazek(drawing::osmibitovy(obrazek), cesta, "BMP");
}

data::Status ulozJpg(const QImage &obrazek, const QString &cesta, int kvalita)
{
    if (const jpeg::Vysledek v = jpeg::uloz(obrazek, cesta, kvalita); !v.ok)
        return data::Status::chyba(v.zprava);
    return data::Status::zapsan(cesta);
}

} // namespace

std::optional<int> pocetVytisku(const QString &text, int aktualni, int pocet)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    // From record 8 of 10 there are 3 left (10 - 8 + 1), so 5 typed gives 3 and -2 gives 0. The
    // inner max keeps the upper bound from falling below 0, as std::clamp needs, when aktualni
    // lies past the end.
    return std::clamp(n, 0, std::max(0, pocet - aktualni + 1));
}

std::optional<int> kvalitaJpg(const QString &text)
{
    bool ok = false;
    const int q = text.trimmed().toInt(&ok);
    if (!ok || q < 1 || q > 100)
        return std::nullopt;
    return q;
}

QString nazevZakresu(QDate datum)
{
    return QStringLiteral("Zakres ") + denSouboru(datum) + QStringLiteral(".bmp");
}

QString bezpecnaPredpona(const QString &predpona)
{
    return predpona.isEmpty() ? QString() : drawing::bezpecnyNazevObrazku(predpona);
}

QString nazevVSerii(const QString &predpona, QDate datum, FormatSerie format)
{
    const QString p = bezpecnaPredpona(predpona);
    if (format == FormatSerie::Bmp)
        return p + QStringLiteral(" Zakres ") + denSouboru(datum) + QStringLiteral(".bmp");
    return p + u' ' + denSouboru(datum) + QStringLiteral(".jpg");
}

namespace {

// The drawing on white in an image of the given size, the client area being cut to it.
QImage namaluj(const data::TZaznam &z, const VolbyKresby &v, QSize velikost)
{
    if (velikost.isEmpty())
        return {};
    QImage obrazek(velikost, QImage::Format_RGB32);
    obrazek.fill(Qt::white);
    QPainter p(&obrazek);
    kresliZakres(p, z, v);
    return obrazek;
}

} // namespace

QImage obrazekZakresu(const data::TZaznam &z, const VolbyKresby &v, QSize klient)
{
    return namaluj(z, v, QSize(klient.width() - drawing::orezVpravo, klient.height()));
}

void kresliStranu(QPainter &p, const data::TZaznam &z, const VolbyKresby &v, QSize klient, QSize stranka)
{
    const int sirka = klient.width() - drawing::orezVpravo;
    if (sirka <= 0 || klient.height() <= 0 || stranka.isEmpty())
        return;
    // Page pixels per window pixel, as a fraction n / sirka that fits width and height.
    const qint64 n = std::min<qint64>(stranka.width(), qint64(stranka.height()) * sirka / klient.height());
    VolbyKresby naStrane = v;
    // Multiplying before dividing, in 64 bits, keeps the fraction n / sirka without overflow. With
    // sirka 800, a client height of 600 and a page of 4000 × 2400, n is min(4000, 3200) = 3200:
    // scale and scroll grow 4 times and the clip is 3200 × 2400. The clamp keeps the scale above 0
    // and within quint16.
    naStrane.meritko = quint16(std::clamp<qint64>(v.meritko * n / sirka, 1, 65535));
    naStrane.posunH = int(qint64(v.posunH) * n / sirka);
    p.save();
    p.setClipRect(QRect(0, 0, int(n), int(n * klient.height() / sirka)));
    kresliZakres(p, z, naStrane);
    p.restore();
}

data::Status ulozObrazekZakresu(const QImage &obrazek, const QString &cesta, FormatSerie format, int kvalita)
{
    if (obrazek.isNull())
        return data::Status::chyba(QCoreApplication::translate("drawing::TForm2", "Okno je příliš malé, obrázek nebyl uložen."));
    return format == FormatSerie::Bmp ? ulozBmp(obrazek, cesta) : ulozJpg(obrazek, cesta, kvalita);
}

} // namespace drawing
