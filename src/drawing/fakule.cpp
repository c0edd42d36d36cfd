#include "fakule.h"

#include "geometrie.h"

#include <QPainter>
#include <QPolygon>

namespace drawing {

namespace {

constexpr int stranaRastru = 532;
constexpr int prvniMereny = 30;
constexpr uchar prazdny = 255;

const QColor peroFakule(255, 150, 150);
const QColor vyplnFakule(255, 200, 200);

} // namespace

QImage rastrFakuli()
{
    QImage r(stranaRastru, stranaRastru, QImage::Format_Grayscale8);
    r.fill(prazdny);
    return r;
}

void kresliFakule(QPainter *obrazovka, QImage &rastr, const data::TZaznam &z, const KresbaFakuli &k)
{
    QPainter naRastr(&rastr);
    naRastr.setRenderHint(QPainter::Antialiasing, false);
    naRastr.setPen(Qt::black);
    naRastr.setBrush(Qt::black);
    if (obrazovka) {
        obrazovka->setPen(peroFakule);
        obrazovka->setBrush(vyplnFakule);
    }
    for (int i = 1; i <= z.pocfakuli; ++i) {
        QPolygon logicky;
        for (const QPoint &v : vrcholyFakule(z.fakule(i), k.orientaceZV, k.orientaceSJ))
            logicky << QPoint(v.x() - k.posunH, v.y());
        if (obrazovka) {
            QPolygon px;
            for (const QPoint &v : logicky)
                px << naPixely(v, k.meritko);
            obrazovka->drawPolygon(px);
        }
        naRastr.drawPolygon(logicky);
    }
    if (obrazovka) {
        obrazovka->setBrush(Qt::white);
        obrazovka->setPen(Qt::black);
    }
}

int spoctiBodyFakuli(QImage &rastr, int posledni)
{
    posledni = std::min(posledni, std::min(rastr.width(), rastr.height()) - 1);
    int pocet = 0;
    for (int y = prvniMereny; y <= posledni; ++y) {
        uchar *radek = rastr.scanLine(y);
        for (int x = prvniMereny; x <= posledni; ++x) {
            if (radek[x] != prazdny) {
                ++pocet;
                radek[x] = prazdny;
            }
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
