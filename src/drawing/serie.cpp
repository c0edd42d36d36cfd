#include "serie.h"

#include "jpeg.h"

#include "main/obrazokna.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>

namespace drawing {

namespace {

QString denSouboru(QDate datum)
{
    return datum.toString(QStringLiteral("yyyy-MM-dd"));
}

data::Status chybaZapisu(const QString &cesta, const QString &proc)
{
    return data::Status::chyba(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(cesta), proc));
}

data::Status ulozBmp(const QImage &obrazek, const QString &cesta)
{
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly))
        return chybaZapisu(cesta, f.errorString());
    if (!obrazek.convertToFormat(QImage::Format_Indexed8).save(&f, "BMP")) {
        f.cancelWriting();
        return chybaZapisu(cesta, QStringLiteral("obrázek se nepodařilo zakódovat"));
    }
    if (!f.commit())
        return chybaZapisu(cesta, f.errorString());
    return {};
}

// libjpeg writes to a path: a temporary file beside the target, renamed over it when whole.
data::Status ulozJpg(const QImage &obrazek, const QString &cesta, int kvalita)
{
    QTemporaryFile docasny(QFileInfo(cesta).path() + QStringLiteral("/XXXXXX.jpg"));
    if (!docasny.open())
        return chybaZapisu(cesta, docasny.errorString());
    docasny.close();
    if (const jpeg::Vysledek v = jpeg::uloz(obrazek, docasny.fileName(), kvalita); !v.ok)
        return data::Status::chyba(v.zprava);
    QFile::remove(cesta);
    if (!docasny.rename(cesta))
        return chybaZapisu(cesta, docasny.errorString());
    docasny.setAutoRemove(false);
    return {};
}

} // namespace

std::optional<int> pocetVytisku(const QString &text, int aktualni, int pocet)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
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
    return predpona.isEmpty() ? QString() : app::bezpecnyNazevObrazku(predpona);
}

QString nazevVSerii(const QString &predpona, QDate datum, FormatSerie format)
{
    const QString p = bezpecnaPredpona(predpona);
    if (format == FormatSerie::Bmp)
        return p + QStringLiteral(" Zakres ") + denSouboru(datum) + QStringLiteral(".bmp");
    return p + u' ' + denSouboru(datum) + QStringLiteral(".jpg");
}

QImage obrazekZakresu(const data::TZaznam &z, const VolbyKresby &v, QSize klient)
{
    const QSize velikost(klient.width() - app::orezVpravo, klient.height());
    if (velikost.isEmpty())
        return {};
    QImage obrazek(velikost, QImage::Format_RGB32);
    obrazek.fill(Qt::white);
    QPainter p(&obrazek);
    kresliZakres(p, z, v);
    return obrazek;
}

void kresliStranu(QPainter &p, const data::TZaznam &z, const VolbyKresby &v, QSize klient, int sirkaStranky)
{
    const QRect zdroj(0, 0, klient.width() - app::orezVpravo, klient.height());
    if (zdroj.isEmpty() || klient.width() <= 0)
        return;
    p.save();
    p.setViewport(0, 0, sirkaStranky, int(qint64(sirkaStranky) * klient.height() / klient.width()));
    p.setWindow(zdroj);
    p.setClipRect(zdroj);
    kresliZakres(p, z, v);
    p.restore();
}

data::Status ulozObrazekZakresu(const QImage &obrazek, const QString &cesta, FormatSerie format, int kvalita)
{
    if (obrazek.isNull())
        return data::Status::chyba(QStringLiteral("Okno je příliš malé, obrázek nebyl uložen."));
    return format == FormatSerie::Bmp ? ulozBmp(obrazek, cesta) : ulozJpg(obrazek, cesta, kvalita);
}

} // namespace drawing
