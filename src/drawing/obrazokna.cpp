/*
 * Turns a grab of a window's client area into a palette picture and stores it under a name made
 * safe for the file system. Saving runs from the user's answer through cropping and colour
 * reduction to the path, then the folder, and last the encoder; the first step that fails ends it
 * with its own status. zapisObrazek is a separate route that encodes in memory before it touches
 * the disk. Nothing is remembered between calls.
 */
#include "obrazokna.h"

#include "data/cp1250.h"
#include "drawing/jpeg.h"
#include "drawing/png.h"
#include "data/atomicfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <system_error>
#include <vector>

namespace drawing {

namespace {

const QString adresarObrazku = QStringLiteral("Obrázek");
const QString nahradniNazev = QStringLiteral("okno");

// Characters a file name must not hold: separators and what Windows reserves, control and
// invisible characters, and those the program's code page cannot write.
bool nepovoleny(QChar c)
{
    static const QString zakazane = QStringLiteral("/\\:*?\"<>|");
    // A real question mark is already caught by the list, so "?" from the encoder can only mean a
    // substituted character.
    return zakazane.contains(c) || !c.isPrint() || data::cp1250::encode(QStringView(&c, 1)) == "?";
}

// Names Windows opens as devices whatever the extension.
bool jeNazevZarizeni(const QString &nazev)
{
    static const std::array<QString, 4> zarizeni {QStringLiteral("CON"), QStringLiteral("PRN"),
                                                  QStringLiteral("AUX"), QStringLiteral("NUL")};
    // Only the part before the first dot counts, in any case and without outer spaces: "nul .txt"
    // gives "NUL".
    const QString zaklad = nazev.section(u'.', 0, 0).trimmed().toUpper();
    if (std::find(zarizeni.begin(), zarizeni.end(), zaklad) != zarizeni.end())
        return true;
    // COM1 to COM9 and LPT1 to LPT9 match, while COM0 and COM10 do not; the size test comes first
    // so that index 3 exists.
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
    return data::Status::zapsan(cesta);
}

// The colours of a picture with how many pixels have each, the most frequent first.
std::vector<std::pair<QRgb, qsizetype>> cetnostiBarev(const QImage &obrazek)
{
    QHash<QRgb, qsizetype> pocty;
    for (int y = 0; y < obrazek.height(); ++y) {
        const auto *radek = reinterpret_cast<const QRgb *>(obrazek.constScanLine(y));
        // The top byte of an RGB32 pixel carries no colour, so it is forced to 0xff; otherwise
        // equal colours could be counted apart. osmibitovy must apply the same mask for its
        // lookups to match these keys.
        for (int x = 0; x < obrazek.width(); ++x)
            ++pocty[radek[x] | 0xff000000u];
    }
    std::vector<std::pair<QRgb, qsizetype>> barvy;
    barvy.reserve(pocty.size());
    for (auto it = pocty.cbegin(); it != pocty.cend(); ++it)
        barvy.emplace_back(it.key(), it.value());
    std::sort(barvy.begin(), barvy.end(), [](const auto &a, const auto &b) {
        // Ties go by colour value because the order of a QHash is not fixed; the same picture thus
        // gets the same palette.
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    return barvy;
}

// Compares squared RGB distances, at most 3 * 255 * 255 = 195075, so int suffices. The strict
// comparison leaves a tie to the earlier entry, which is the more frequent colour.
int nejblizsi(const QList<QRgb> &paleta, QRgb barva)
{
    int nejlepsi = 0;
    int vzdalenost = std::numeric_limits<int>::max();
    for (int i = 0; i < paleta.size(); ++i) {
        const int dr = qRed(paleta[i]) - qRed(barva);
        const int dg = qGreen(paleta[i]) - qGreen(barva);
        const int db = qBlue(paleta[i]) - qBlue(barva);
        const int d = dr * dr + dg * dg + db * db;
        if (d < vzdalenost) {
            vzdalenost = d;
            nejlepsi = i;
        }
    }
    return nejlepsi;
}

} // namespace

QImage osmibitovy(const QImage &obrazek)
{
    if (obrazek.isNull())
        return {};
    // The scan lines are read as QRgb below, which needs four bytes a pixel whatever format came
    // in.
    const QImage rgb = obrazek.convertToFormat(QImage::Format_RGB32);
    const auto barvy = cetnostiBarev(rgb);
    QList<QRgb> paleta;
    QHash<QRgb, int> index;
    for (const auto &[barva, pocet] : barvy) {
        if (paleta.size() == 256)
            break;
        index.insert(barva, int(paleta.size()));
        paleta.append(barva);
    }
    QImage vysledek(rgb.size(), QImage::Format_Indexed8);
    vysledek.setColorTable(paleta);
    vysledek.setDotsPerMeterX(rgb.dotsPerMeterX());
    vysledek.setDotsPerMeterY(rgb.dotsPerMeterY());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *radek = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *cil = vysledek.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb barva = radek[x] | 0xff000000u;
            auto it = index.constFind(barva);
            // A colour left out of the palette is searched for once and then remembered. With
            // black and RGB(30,30,30) in the palette, RGB(10,10,10) is 300 from black and 1200
            // from the grey, so it becomes black.
            if (it == index.cend())
                it = index.insert(barva, nejblizsi(paleta, barva));
            cil[x] = uchar(*it);
        }
    }
    return vysledek;
}

QString bezpecnyNazevObrazku(QStringView nazevObrazku)
{
    // Cutting comes before trimming, so a dot or space left at the end by the cut is dropped too.
    QString nazev = nazevObrazku.left(delkaNazvuObrazku).toString();
    for (QChar &c : nazev)
        if (nepovoleny(c))
            c = u'_';
    // One pass only halves a run, hence the loop: "a....b" becomes "a..b", then "a.b".
    while (nazev.contains(QStringLiteral("..")))
        nazev.replace(QStringLiteral(".."), QStringLiteral("."));
    nazev = bezOkrajovychTecek(nazev);
    if (nazev.isEmpty())
        return nahradniNazev;
    // Tested after trimming, since " con" turns into a device name only once its space is gone.
    return jeNazevZarizeni(nazev) ? u'_' + nazev : nazev;
}

QString cestaObrazku(QStringView nazevObrazku)
{
    return adresarObrazku + u'/' + bezpecnyNazevObrazku(nazevObrazku) + QStringLiteral(".jpg");
}

QImage obrazekOkna(const QImage &klientskaOblast)
{
    // A null grab has zero width and is refused here as well; a width of 6 still gives one column.
    if (klientskaOblast.width() <= orezVpravo || klientskaOblast.height() <= 0)
        return {};
    return osmibitovy(klientskaOblast.copy(0, 0, klientskaOblast.width() - orezVpravo, klientskaOblast.height()));
}

data::Status zapisObrazek(const QImage &obrazek, const QString &cesta, const char *format)
{
    QByteArray bajty;
    if (qstrcmp(format, "PNG") == 0) {
        bajty = png::zakoduj(obrazek);
    } else {
        QBuffer b(&bajty);
        b.open(QIODevice::WriteOnly);
        // A failed save may leave part of the picture in the buffer; clearing it lets the one
        // emptiness test below serve both encoders.
        if (!obrazek.save(&b, format))
            bajty.clear();
    }
    if (bajty.isEmpty())
        return data::Status::chyba(QCoreApplication::translate("drawing::TForm2", "Obrázek %1 se nepodařilo zakódovat.").arg(QDir::toNativeSeparators(cesta)));
    return data::zapisAtomicky(cesta, bajty);
}

data::Status ulozOknoJpg(const QImage &klientskaOblast, QStringView nazevObrazku, const QString &adresar)
{
    const QImage obrazek = obrazekOkna(klientskaOblast);
    // Checked before the folder is made, so a refused picture leaves nothing on the disk.
    if (obrazek.isNull())
        return data::Status::chyba(QCoreApplication::translate("drawing::TForm2", "Okno je příliš malé, obrázek nebyl uložen."));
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
