#include "fakule.h"

#include "geometrie.h"
#include "polygon.h"

#include <QPainter>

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

// Pink polygons with their outline, filled one after the other on a transparent layer laid
// over the painter in one piece.
void naObrazovku(QPainter &p, const Polygony &polygony, quint16 S)
{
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

int zmerFakuleZaznamu(QImage &rastr, const data::TZaznam &z, const KresbaFakuli &k)
{
    if (z.pocfakuli == 0)
        return 0;
    kresliFakule(nullptr, rastr, z, k);
    return plochaZBodu(spoctiBodyFakuli(rastr, 530));
}

} // namespace drawing
