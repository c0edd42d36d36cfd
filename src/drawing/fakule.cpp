#include "fakule.h"

#include "geometrie.h"
#include "polygon.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygon>

#include <bit>


namespace drawing {

namespace {

constexpr int stranaRastru = 532;
constexpr int prvniMereny = 30;
constexpr uchar prazdny = 255;
constexpr int slovNaRadek = (stranaRastru + 63) / 64;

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

// The set bits of the rows prvni..posledni, in each row y the words od[y]..doSlova[y] (none
// when od[y] > doSlova[y]), those of columns outside prvniMereny..posledniMereny left out;
// then the words are cleared and the rows marked empty again. Built twice, for processors
// with a population count instruction and without, the one to use chosen as the program
// starts: the instruction saves about 4 % of the measurement on large fields.
#if defined(__x86_64__) && (defined(__clang__) || defined(__GNUC__))
__attribute__((target_clones("popcnt", "default")))
#endif
int spoctiACisti(quint64 *bity, int *od, int *doSlova, int prvni, int posledni)
{
    int pocet = 0;
    for (int y = prvni; y <= posledni; ++y) {
        quint64 *r = bity + y * slovNaRadek;
        for (int w = od[y]; w <= doSlova[y]; ++w) {
            quint64 v = r[w];
            if (w == prvniMereny / 64)
                v &= ~quint64(0) << (prvniMereny % 64);
            if (w == posledniMereny / 64)
                v &= ~quint64(0) >> (63 - posledniMereny % 64);
            r[w] = 0;
            pocet += std::popcount(v);
        }
        od[y] = slovNaRadek;
        doSlova[y] = -1;
    }
    return pocet;
}

} // namespace

MereniFakuli::MereniFakuli()
    : bity_(size_t(stranaRastru * slovNaRadek), 0)
    , od_(size_t(stranaRastru), slovNaRadek)
    , do_(size_t(stranaRastru), -1)
    , prvniRadek_(stranaRastru)
    , posledniRadek_(-1)
{
}

int MereniFakuli::zmer(const data::TZaznam &z, const KresbaFakuli &k)
{
    if (z.pocfakuli == 0)
        return 0;
    quint64 *const bity = bity_.data();
    // Runs of the interior and the outline, most of the outline's one pixel; x1 and x2 are on
    // the raster.
    const auto usek = [bity](int y, int x1, int x2, bool obrys) {
        quint64 *r = bity + y * slovNaRadek;
        if (obrys && x1 == x2) {
            r[unsigned(x1) / 64] |= quint64(1) << (unsigned(x1) % 64);
            return;
        }
        const unsigned w1 = unsigned(x1) / 64, w2 = unsigned(x2) / 64;
        const quint64 od = ~quint64(0) << (unsigned(x1) % 64), po = ~quint64(0) >> (63 - unsigned(x2) % 64);
        if (w1 == w2) {
            r[w1] |= od & po;
            return;
        }
        r[w1] |= od;
        // The whole words between. A loop over them alone the compiler makes a call of
        // memset, which costs more than the few stores (about 6 % of the measurement on
        // large fields): most runs have none or one or two of them, so the first and the last
        // are stored directly, and only longer runs go through the loop.
        const unsigned mezi = w2 - w1 - 1;
        if (mezi > 0) {
            r[w1 + 1] = ~quint64(0);
            r[w2 - 1] = ~quint64(0);
            for (unsigned w = w1 + 2; w + 1 < w2; ++w)
                r[w] = ~quint64(0);
        }
        r[w2] |= po;
    };
    // What a polygon can touch lies in its vertices' box (the outline included), noted row by
    // row in words, so that scattered small fields count a few words a row. Bits set outside
    // the measured square stay set for good: they are never counted.
    for (int i = 1; i <= z.pocfakuli; ++i) {
        vrcholyFakule(z.fakule(i), k.orientaceZV, k.orientaceSJ, body_);
        int x1 = posledniMereny + 1, x2 = prvniMereny - 1, y1 = posledniMereny + 1, y2 = prvniMereny - 1;
        for (QPoint &b : body_) {
            b.rx() -= k.posunH;
            x1 = std::min(x1, b.x());
            x2 = std::max(x2, b.x());
            y1 = std::min(y1, b.y());
            y2 = std::max(y2, b.y());
        }
        rastrujPolygon(body_, stranaRastru, stranaRastru, pamet_, usek);
        x1 = std::max(x1, prvniMereny) / 64;
        x2 = std::min(x2, posledniMereny) / 64;
        y1 = std::max(y1, prvniMereny);
        y2 = std::min(y2, posledniMereny);
        if (x1 > x2)
            continue;
        for (int y = y1; y <= y2; ++y) {
            od_[size_t(y)] = std::min(od_[size_t(y)], x1);
            do_[size_t(y)] = std::max(do_[size_t(y)], x2);
        }
        prvniRadek_ = std::min(prvniRadek_, y1);
        posledniRadek_ = std::max(posledniRadek_, y2);
    }
    const int pocet = spoctiACisti(bity, od_.data(), do_.data(), prvniRadek_, posledniRadek_);
    prvniRadek_ = stranaRastru;
    posledniRadek_ = -1;
    return plochaZBodu(pocet);
}

} // namespace drawing
