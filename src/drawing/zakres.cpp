#include "zakres.h"

#include "fakule.h"
#include "geometrie.h"
#include "magneto.h"
#include "textzakresu.h"

#include "astro/indexy.h"
#include "data/recordstore.h"
#include "data/zarovnani.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QFontMetrics>

#include <array>
#include <cmath>

namespace drawing {

namespace {

// "Serifa BT" is not on Debian; DejaVu Serif Condensed (fonts-dejavu-extra) is the nearest
// narrow serif there, plain DejaVu Serif when it is missing.
// "Ms sans Serif" is a Windows bitmap font; DejaVu Sans stands in for it.
enum class Pismo { Sans, Serifa };

// A font of a nominal point size n at scale S, sized in pixels (96 per inch) so that the
// drawing looks the same on every device the painter targets.
// Labels and numbers need no kerning; without it a text is as wide as its advances.
QFont bezKerningu(QFont f)
{
    f.setKerning(false);
    return f;
}

QFont pismo(Pismo druh, int n, quint16 S)
{
    QFont f;
    if (druh == Pismo::Serifa)
        f.setFamilies({QStringLiteral("Serifa BT"), QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("DejaVu Serif")});
    else
        f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(std::max(1, (velikostPisma(n, S) * 96 + 36) / 72));
    return f;
}

// Pixels of the smallest font whose digits and letters still read.
constexpr int nejmensiCitelnePismo = 6;

// Texts are right-aligned by the width they have in the main window's font (8 points),
// whatever the scale of the drawing.
int sirkaVHlavnimOkne(const QString &text)
{
    static const QFontMetrics fm(pismo(Pismo::Sans, 8, 15));
    return fm.horizontalAdvance(text);
}

// Writes texts in one font, each with its top-left corner at a logical position.
class Pisar
{
public:
    Pisar(Pismo druh, int n, quint16 S) : font_(bezKerningu(pismo(druh, n, S))), metrika_(font_), S_(S) {}

    // The text in the pen's colour; with an opaque background its cell is filled with the
    // painter's background first.
    void napis(QPainter &p, QPoint logicky, const QString &text) const
    {
        const QPoint px = naPixely(logicky, S_);
        if (p.backgroundMode() == Qt::OpaqueMode)
            p.fillRect(QRect(px, QSize(metrika_.horizontalAdvance(text), metrika_.height())), p.background());
        if (p.font() != font_)
            p.setFont(font_);
        const Qt::BGMode rezim = p.backgroundMode();
        p.setBackgroundMode(Qt::TransparentMode);
        p.drawText(QPoint(px.x(), px.y() + metrika_.ascent()), text);
        p.setBackgroundMode(rezim);
    }

    // The text in a table column sirka logical units wide; a text wider than the column is
    // written in a smaller font of this family so that neighbouring columns never run together.
    // It shrinks to the smallest legible size at most (half the font's size in a drawing too
    // small for that); a text still too wide, which only a damaged record holds, runs on.
    void napisDoSloupce(QPainter &p, QPoint logicky, const QString &text, int sirka) const
    {
        const int mez = std::max(1, naPixely(sirka, S_));
        if (metrika_.horizontalAdvance(text) <= mez)
            return napis(p, logicky, text);
        QFont mensi = font_;
        const int nejmensi = std::max(1, std::min(nejmensiCitelnePismo, font_.pixelSize() / 2));
        for (int velikost = font_.pixelSize(); velikost > nejmensi;) {
            velikost = std::max(nejmensi, velikost * mez / std::max(1, QFontMetrics(mensi).horizontalAdvance(text)));
            mensi.setPixelSize(velikost);
            if (velikost == nejmensi || QFontMetrics(mensi).horizontalAdvance(text) <= mez)
                break;
            mensi.setPixelSize(--velikost);
        }
        const QPoint px = naPixely(logicky, S_);
        p.setFont(mensi);
        p.drawText(QPoint(px.x(), px.y() + QFontMetrics(mensi).ascent()), text);
        p.setFont(font_);
    }

    void napisy(QPainter &p, const std::vector<Napis> &texty) const
    {
        for (const Napis &n : texty)
            napis(p, n.poloha, n.zarovnani ? data::zarovnejVpravo(n.text, n.zarovnani, sirkaVHlavnimOkne) : n.text);
    }

private:
    QFont font_;
    QFontMetrics metrika_;
    quint16 S_;
};

// A filled circle in its bounding square, centre ± radius, in pixels.
void kruh(QPainter &p, QPoint stred, int polomer)
{
    p.drawEllipse(QRect(stred.x() - polomer, stred.y() - polomer, 2 * polomer, 2 * polomer));
}

void cara(QPainter &p, const std::vector<QPoint> &logicke, quint16 S)
{
    QPolygon px;
    px.reserve(qsizetype(logicke.size()));
    for (const QPoint &b : logicke)
        px << naPixely(b, S);
    p.drawPolyline(px);
}

QColor barvaDisku(const data::TZaznam &z, const VolbyKresby &v)
{
    if (data::jeZvlastni(z))
        return QColor(255, 0, 0);
    return v.tisk ? QColor(Qt::white) : QColor(255, 255, 180);
}

void svetoveStrany(QPainter &p, const VolbyKresby &v)
{
    const Pisar pisar(Pismo::Sans, 12, v.meritko);
    const bool zapad = v.orientaceZV == 1;
    pisar.napis(p, {10, 270}, zapad ? QStringLiteral("W") : QStringLiteral("E"));
    pisar.napis(p, {540, 270}, zapad ? QStringLiteral("E") : QStringLiteral("W"));
    pisar.napis(p, {270, 10}, v.orientaceSJ == 1 ? QStringLiteral("N") : QStringLiteral("S"));
}

void mrizka(QPainter &p, const astro::Efemeridy &e, const VolbyKresby &v)
{
    for (int beta = -40; beta <= 40; beta += 10)
        cara(p, rovnobezka(beta, e, v.orientaceZV, v.orientaceSJ), v.meritko);
    cara(p, nultyPolednik(e, v.orientaceZV, v.orientaceSJ), v.meritko);
}

// Radius in pixels of a spot of area plocha: never below 1 pixel.
int polomerSkvrny(int plocha, quint16 S)
{
    return std::max(1, naPixely(int(0.5 * std::sqrt(0.3565 * plocha)), S));
}

void pomocneSkvrny(QPainter &p, const data::TSkupina &s, QPoint stredZnacky, const QColor &barva,
                   const VolbyKresby &v)
{
    const quint16 S = v.meritko;
    if (s.pomocna1 != 0) {
        const QPoint stred = naPixely(polohaVrcholu(s.pomocna1, v.orientaceZV, v.orientaceSJ), S);
        p.setPen(barva);
        p.setBrush(barva);
        if (v.ovaly) {
            const Oval oval = ovalSkupiny(stredZnacky, stred);
            p.drawPolygon(oval.data(), int(oval.size()));
        }
        p.setPen(QColor(10, 10, 205));
        p.setBrush(QColor(10, 10, 205));
        kruh(p, stred, polomerSkvrny(s.plocha1, S));
    }
    if (s.pomocna2 != 0) {
        p.setPen(QColor(205, 23, 10));
        p.setBrush(QColor(205, 23, 10));
        kruh(p, naPixely(polohaVrcholu(s.pomocna2, v.orientaceZV, v.orientaceSJ), S), polomerSkvrny(s.plocha2, S));
    }
}

// A column of the group table is 38 logical units wide; its text keeps 2 units clear of the next.
constexpr int sirkaSloupce = 36;

// The group's table column and, for an ordinary record, its number beside the marker, its
// coordinates and the marker itself.
void popisSkupiny(QPainter &p, const Pisar &pisar, int k, const data::TSkupina &s, const astro::Znacka &m,
                  bool zvlastni, const astro::Efemeridy &e, quint16 S)
{
    const int x = 38 * k + 30;
    const auto sloupec = [&](int y, const QString &text) { pisar.napisDoSloupce(p, {x, y}, text, sirkaSloupce); };
    p.setPen(QColor(0, 0, 255));
    sloupec(600, QString::number(s.pocet));
    p.setPen(Qt::black);
    sloupec(623, QString::number(s.cislo));
    sloupec(638, QString::number(s.cislorot));
    sloupec(540, s.typ.text());
    if (zvlastni)
        return;
    const astro::Helio h = astro::polarnahelio(s.vzd, s.uhel, e);
    pisar.napis(p, {m.x + 2 * m.c + 2, m.y + m.c - 6}, QString::number(s.cislorot));
    sloupec(580, QString::number(h.Lhel, 'f', 1));
    sloupec(560, QString::number(h.bhel, 'f', 1));
    p.setBrush(QColor(125, 125, 125));
    const int d = 2 * std::max(1, naPixely(m.c, S));
    p.drawEllipse(QRect(naPixely(m.x, S), naPixely(m.y, S), d, d));
}

} // namespace

QColor barvyTypu(QByteArrayView typ)
{
    static const std::array<QColor, 8> tridy = {{
        {208, 208, 208}, {160, 160, 255}, {255, 128, 128}, {160, 255, 160},
        {255, 96, 0}, {255, 0, 255}, {255, 255, 0}, {176, 0, 138},
    }};
    const char c = typ.isEmpty() ? '\0' : typ.front();
    if (c >= 'A' && c <= 'H')
        return tridy[size_t(c - 'A')];
    if (c == 'J')
        return QColor(0, 160, 160);
    return QColor(90, 90, 90);
}

void kresliDisk(QPainter &p, const data::TZaznam &z, const astro::Efemeridy &e,
                const data::TSouhrn &souhrn, int plochaFakuli, const VolbyKresby &v)
{
    const quint16 S = v.meritko;
    const TextyZakresu texty = textyZakresu(z, e, souhrn, plochaFakuli);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(p.brush().color());
    Pisar(Pismo::Sans, 13, S).napisy(p, texty.hlavicka);
    Pisar(Pismo::Serifa, 12, S).napisy(p, texty.blok);

    p.setPen(Qt::black);
    p.setBrush(barvaDisku(z, v));
    // Centred on the scaled centre with the scaled radius, which the mouse read-outs assume;
    // the scaled bounding square (30, 30)–(530, 530) would put it half a pixel off at S = 14.
    kruh(p, naPixely(QPoint(stredDisku, stredDisku), S), naPixely(polomerDisku, S));
    p.setBrush(Qt::white);
    p.setBackground(Qt::white);

    svetoveStrany(p, v);
    mrizka(p, e, v);
}

void kresliMagneto(QPainter &p, const QByteArray &data, const data::TZaznam &z,
                   const astro::Efemeridy &e, const VolbyKresby &v)
{
    const auto datum = data::ctiDatum(z.datum.bytes());
    if (!datum)
        return;
    for (const BodMagneta &b : bodyMagneta(data, *datum, e, v.orientaceZV, v.orientaceSJ)) {
        p.setPen(QColor(b.jas, b.jas, 255));
        p.drawPoint(naPixely(b.poloha, v.meritko));
    }
    p.setPen(Qt::black);
}

void kresliSkupiny(QPainter &p, const data::TZaznam &z, const astro::PolohySkupin &polohy,
                   const astro::Efemeridy &e, const VolbyKresby &v)
{
    const quint16 S = v.meritko;
    const bool zvlastni = data::jeZvlastni(z);
    p.setBackgroundMode(Qt::TransparentMode);
    const Pisar pisar(Pismo::Serifa, 10, S);
    for (int k = 1; k <= z.pocskupin; ++k) {
        const data::TSkupina &s = z.skupiny(k);
        const astro::Znacka &m = polohy[size_t(k - 1)];
        const QPoint stredZnacky = naPixely(QPoint(m.x + m.c, m.y + m.c), S);
        pomocneSkvrny(p, s, stredZnacky, barvyTypu(s.typ.bytes()), v);
        popisSkupiny(p, pisar, k, s, m, zvlastni, e, S);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
    }
}

VysledekKresby kresliZakres(QPainter &p, const data::TZaznam &z, const VolbyKresby &v)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);

    const astro::Efemeridy e = astro::efemeridyZaznamu(z).value_or(astro::Efemeridy {});
    const astro::PolohySkupin polohy = astro::polohySkupin(z, v.orientaceZV, v.orientaceSJ);
    const data::TSouhrn souhrn = astro::vypoctiIndexy(z, e);

    QImage rastr = rastrFakuli();
    const KresbaFakuli kresba {v.meritko, v.orientaceZV, v.orientaceSJ, v.posunH};
    // The polygons are measured twice, before the text block and again over the grid. On the
    // screen they are drawn over the grid only: drawn first as well, they would end up
    // entirely under the same polygons drawn again.
    const auto fakule = [&](QPainter *obrazovka) {
        kresliFakule(obrazovka, rastr, z, kresba);
        return z.pocfakuli > 0 ? plochaZBodu(spoctiBodyFakuli(rastr, 529)) : 0;
    };
    int plocha = fakule(nullptr);
    kresliDisk(p, z, e, souhrn, plocha, v);
    if (v.magneto)
        kresliMagneto(p, *v.magneto, z, e, v);
    plocha = fakule(v.fakuleJenDoRastru ? nullptr : &p);
    kresliSkupiny(p, z, polohy, e, v);

    p.restore();
    return {z.pocfakuli > 0, plocha};
}

} // namespace drawing
