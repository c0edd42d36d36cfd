#include "obrazokna.h"

#include "data/cp1250.h"
#include "drawing/jpeg.h"
#include "data/atomicfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <system_error>

namespace drawing {

namespace {

const QString adresarObrazku = QStringLiteral("Obrázek");
const QString nahradniNazev = QStringLiteral("okno");

// Characters a file name must not hold: separators and what Windows reserves, control and
// invisible characters, and those the program's code page cannot write.
bool nepovoleny(QChar c)
{
    static const QString zakazane = QStringLiteral("/\\:*?\"<>|");
    return zakazane.contains(c) || !c.isPrint() || data::cp1250::encode(QStringView(&c, 1)) == "?";
}

// Names Windows opens as devices whatever the extension.
bool jeNazevZarizeni(const QString &nazev)
{
    static const std::array<QString, 4> zarizeni {QStringLiteral("CON"), QStringLiteral("PRN"),
                                                  QStringLiteral("AUX"), QStringLiteral("NUL")};
    const QString zaklad = nazev.section(u'.', 0, 0).trimmed().toUpper();
    if (std::find(zarizeni.begin(), zarizeni.end(), zaklad) != zarizeni.end())
        return true;
    return zaklad.size() == 4 && (zaklad.startsWith(u"COM") || zaklad.startsWith(u"LPT"))
           && zaklad[3] >= u'1' && zaklad[3] <= u'9';
}

QString bezOkrajovychTecek(QString nazev)
{
    qsizetype od = 0;
    qsizetype po = nazev.size();
    while (od < po && (nazev[od] == u'.' || nazev[od] == u' '))
        ++od;
    while (po > od && (nazev[po - 1] == u'.' || nazev[po - 1] == u' '))
        --po;
    return nazev.mid(od, po - od);
}

data::Status zapisJpg(const QImage &obrazek, const QString &cesta)
{
    if (const auto v = drawing::jpeg::uloz(obrazek, cesta, kvalitaObrazkuOkna); !v.ok)
        return data::Status::chyba(v.zprava);
    return {};
}

} // namespace

QString bezpecnyNazevObrazku(QStringView nazevObrazku)
{
    QString nazev = nazevObrazku.left(delkaNazvuObrazku).toString();
    for (QChar &c : nazev)
        if (nepovoleny(c))
            c = u'_';
    while (nazev.contains(QStringLiteral("..")))
        nazev.replace(QStringLiteral(".."), QStringLiteral("."));
    nazev = bezOkrajovychTecek(nazev);
    if (nazev.isEmpty())
        return nahradniNazev;
    return jeNazevZarizeni(nazev) ? u'_' + nazev : nazev;
}

QString cestaObrazku(QStringView nazevObrazku)
{
    return adresarObrazku + u'/' + bezpecnyNazevObrazku(nazevObrazku) + QStringLiteral(".jpg");
}

QImage obrazekOkna(const QImage &klientskaOblast)
{
    if (klientskaOblast.width() <= orezVpravo || klientskaOblast.height() <= 0)
        return {};
    return klientskaOblast.copy(0, 0, klientskaOblast.width() - orezVpravo, klientskaOblast.height())
        .convertToFormat(QImage::Format_Indexed8);
}

data::Status ulozOknoJpg(const QImage &klientskaOblast, QStringView nazevObrazku, const QString &adresar)
{
    const QImage obrazek = obrazekOkna(klientskaOblast);
    if (obrazek.isNull())
        return data::Status::chyba(QStringLiteral("Okno je příliš malé, obrázek nebyl uložen."));
    const QString cesta = QDir(adresar).filePath(cestaObrazku(nazevObrazku));
    if (const data::Status s = data::vytvorAdresar(QFileInfo(cesta).path()); !s)
        return s;
    return zapisJpg(obrazek, cesta);
}

data::Status ulozOkno(Odpoved odpoved, const QImage &klientskaOblast, QStringView nazevObrazku,
                      const QString &adresar)
{
    if (odpoved != Odpoved::Ano)
        return {};
    return ulozOknoJpg(klientskaOblast, nazevObrazku, adresar);
}

} // namespace drawing
