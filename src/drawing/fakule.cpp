#include "fakule.h"

#include "geometrie.h"
#include "polygon.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygon>

#include <cstring>

namespace drawing {

namespace {

constexpr int stranaRastru = 532;
constexpr int prvniMereny = 30;
constexpr uchar prazdny = 255;

const QRgb peroFakule = qRgb(255, 150, 150);
const QRgb vyplnFakule = qRgb(255, 200, 200);

using Polygony = std::vector<std::vector<QPoint>>;

// The facular polygons of z in logical units, shifted left by the scroll position.
Polygony polygonyFakuli(const data::TZaznam &z, const KresbaFakuli &k)
{
    Polygony p;
    p.reserve(size_t(z.pocfakuli));
    for (int i = 1; i <= z.pocfakuli; ++i) {
        std::vector<QPoint> body = vrcholyFakule(z.fakule(i), k.orientaceZV, k.orientaceSJ);
        for (QPoint &b : body)
            b.rx() -= k.posunH;
        p.push_back(std::move(body));
    }
    return p;
}

void doRastru(QImage &rastr, const Polygony &polygony)
{
    uchar *bity = rastr.bits();
    const qsizetype radek = rastr.bytesPerLine();
    for (const auto &body : polygony)
        rastrujPolygon(body, rastr.width(), rastr.height(), [&](int y, int x1, int x2, bool) {
            std::fill(bity + y * radek + x1, bity + y * radek + x2 + 1, uchar(0));
        });
}

// On paper the polygons are lines and fills of the page itself, not a raster.
void naPapir(QPainter &p, const Polygony &polygony, quint16 S)
{
    p.save();
    p.setPen(QPen(QColor(peroFakule), 1));
    p.setBrush(QColor(vyplnFakule));
    for (const auto &body : polygony) {
        QPolygon px;
        for (const QPoint &b : body)
            px << naPixely(b, S);
        p.drawPolygon(px);
    }
    p.restore();
}

// Pink polygons with their outline, filled one after the other on a transparent layer laid
// over the painter in one piece.
void naObrazovku(QPainter &p, const Polygony &polygony, quint16 S)
{
    if (dynamic_cast<const QPagedPaintDevice *>(p.device())) {
        naPapir(p, polygony, S);
        return;
    }
    Polygony px = polygony;
    QRect oblast;
    for (auto &body : px)
        for (QPoint &b : body) {
            b = naPixely(b, S);
            oblast |= QRect(b, QSize(1, 1));
        }
    if (oblast.isEmpty())
        return;
    QImage vrstva(oblast.size(), QImage::Format_ARGB32_Premultiplied);
    vrstva.fill(Qt::transparent);
    QRgb *bity = reinterpret_cast<QRgb *>(vrstva.bits());
    const qsizetype radek = vrstva.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (auto &body : px) {
        for (QPoint &b : body)
            b -= oblast.topLeft();
        rastrujPolygon(body, vrstva.width(), vrstva.height(), [&](int y, int x1, int x2, bool obrys) {
            std::fill(bity + y * radek + x1, bity + y * radek + x2 + 1, obrys ? peroFakule : vyplnFakule);
        });
    }
    p.drawImage(oblast.topLeft(), vrstva);
}

} // namespace

QImage rastrFakuli()
{
    QImage r(stranaRastru, stranaRastru, QImage::Format_Grayscale8);
    r.fill(prazdny);
    return r;
}

void kresliFakule(QPainter *obrazovka, QImage &rastr, const data::TZaznam &z, const KresbaFakuli &k)
{
    const Polygony polygony = polygonyFakuli(z, k);
    if (obrazovka) {
        naObrazovku(*obrazovka, polygony, k.meritko);
        obrazovka->setBrush(Qt::white);
        obrazovka->setPen(Qt::black);
    }
    doRastru(rastr, polygony);
}

int spoctiBodyFakuli(QImage &rastr, int posledni)
{
    posledni = std::min(posledni, std::min(rastr.width(), rastr.height()) - 1);
    int pocet = 0;
    for (int y = prvniMereny; y <= posledni; ++y) {
        uchar *radek = rastr.scanLine(y);
        for (int x = prvniMereny; x <= posledni; ++x) {
            pocet += radek[x] != prazdny;
            radek[x] = prazdny;
        }
    }
    return pocet;
}

namespace {

constexpr int posledniMereny = 530;

// The filled pixels of a run of this raster, on which a pixel is only ever 0 or 255: eight at
// a time, each filled one giving one bit in every byte lane of the sum.
int vyplnenych(const uchar *p, int n)
{
    constexpr quint64 jednicky = 0x0101010101010101;
    quint64 soucet = 0;  // eight lanes of at most 532 / 8 each
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, sizeof w);
        soucet += ~w & jednicky;
    }
    int pocet = 0;
    for (; i < n; ++i)
        pocet += p[i] != prazdny;
    const quint64 pary = (soucet & 0x00FF00FF00FF00FF) + (soucet >> 8 & 0x00FF00FF00FF00FF);
    return pocet + int((pary * 0x0001000100010001) >> 48);
}

} // namespace

MereniFakuli::MereniFakuli()
    : rastr_(rastrFakuli())
    , od_(size_t(stranaRastru), stranaRastru)
    , do_(size_t(stranaRastru), -1)
    , prvniRadek_(stranaRastru)
    , posledniRadek_(-1)
{
}

int MereniFakuli::zmer(const data::TZaznam &z, const KresbaFakuli &k)
{
    if (z.pocfakuli == 0)
        return 0;
    uchar *bity = rastr_.bits();
    const qsizetype radek = rastr_.bytesPerLine();
    // The fill itself only writes; the part of the measured square a polygon can touch is its
    // vertices' box (the outline included), noted once per polygon. Pixels filled outside the
    // square stay black for good: they are never counted.
    const auto usek = [bity, radek](int y, int x1, int x2, bool obrys) {
        uchar *r = bity + y * radek;
        if (obrys)
            r[x1] = 0;
        else
            std::memset(r + x1, 0, size_t(x2 - x1 + 1));
    };
    for (int i = 1; i <= z.pocfakuli; ++i) {
        vrcholyFakule(z.fakule(i), k.orientaceZV, k.orientaceSJ, body_);
        for (QPoint &b : body_)
            b.rx() -= k.posunH;
        rastrujPolygon(body_, rastr_.width(), rastr_.height(), pamet_, usek);
        const auto [xMin, xMax] = std::minmax_element(body_.begin(), body_.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
        const auto [yMin, yMax] = std::minmax_element(body_.begin(), body_.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
        const int x1 = std::max(xMin->x(), prvniMereny), x2 = std::min(xMax->x(), posledniMereny);
        const int y1 = std::max(yMin->y(), prvniMereny), y2 = std::min(yMax->y(), posledniMereny);
        if (x1 > x2 || y1 > y2)
            continue;
        for (int y = y1; y <= y2; ++y) {
            od_[size_t(y)] = std::min(od_[size_t(y)], x1);
            do_[size_t(y)] = std::max(do_[size_t(y)], x2);
        }
        prvniRadek_ = std::min(prvniRadek_, y1);
        posledniRadek_ = std::max(posledniRadek_, y2);
    }
    int pocet = 0;
    for (int y = prvniRadek_; y <= posledniRadek_; ++y) {
        const int od = od_[size_t(y)];
        const int po = do_[size_t(y)];
        if (od <= po) {
            uchar *r = bity + y * radek;
            pocet += vyplnenych(r + od, po - od + 1);
            std::memset(r + od, prazdny, size_t(po - od + 1));
        }
        od_[size_t(y)] = stranaRastru;
        do_[size_t(y)] = -1;
    }
    prvniRadek_ = stranaRastru;
    posledniRadek_ = -1;
    return plochaZBodu(pocet);
}

} // namespace drawing
