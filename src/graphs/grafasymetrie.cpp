#include "grafasymetrie.h"

#include "grafvyhlazeny.h"
#include "ui/pismagrafu.h"
#include "vyhlazene.h"

#include <QCoreApplication>

namespace graphs {

namespace {

const QColor seda(200, 200, 200);

struct Mira {
    int r, y0, T, Z;
    qint64 posun, rozsah;
};

int xBodu(const Mira &k, qint64 dny) { return int(std::clamp<qint64>(dnynabody(dny, k.Z) / k.T + 50 - k.posun, -100000, 100000)); }

void kresliMrizku(QPainter &p, QSize vel, const Mira &k, int krok)
{
    const int od = int(std::max<qint64>(50 - k.posun, -10));
    const int konec = int(std::min<qint64>(k.rozsah - k.posun, vel.width() + 10));
    p.setPen(seda);
    for (int j = -5; j <= 5; ++j)
        p.drawLine(od, k.y0 + j * k.r, konec, k.y0 + j * k.r);
    p.setPen(Qt::black);
    p.setFont(ui::pismoGrafu(11));
    for (int j = -5; j <= 5; ++j)
        ui::napis(p, int(10 - k.posun), k.y0 - j * k.r - 7, QString::number(j * krok));
    if (50 - k.posun > -10)
        p.drawLine(int(50 - k.posun), k.y0 + 5 * k.r, int(50 - k.posun), k.y0 - 5 * k.r);
    p.setPen(QColor(255, 0, 0));
    p.drawLine(od, k.y0, konec, k.y0);
}

void kresliCasovouOsu(QPainter &p, QSize vel, const Mira &k, const ModelAsymetrie &m)
{
    const QFont pismoMesicu = ui::pismoGrafu(11);
    const QFont pismoRoku = ui::pismoGrafu(k.Z > 7 ? 25 : k.Z + 25);
    const int dole = k.y0 + 5 * k.r;
    for (size_t i = 0; i < m.osa.size(); ++i) {
        const MesicOsy &mo = m.osa[i];
        const int x = xBodu(k, mo.zacatek);
        if (x < -100 || x > vel.width() + 10)
            continue;
        if (k.T < 3) {
            p.setPen(seda);
            const int xc = xBodu(k, mo.zacatek + 31);
            p.drawLine(xc, dole + 25, xc, k.y0 - 5 * k.r);
            if (k.Z < 16 || i % 3 == 0) {
                p.setPen(Qt::black);
                p.setFont(pismoMesicu);
                ui::napis(p, x + 10 / k.T, dole + 10, QString::number(mo.mesic));
            }
        }
        if (mo.mesic == 1 && i > 0) {
            p.setPen(QPen(QColor(100, 100, 100), 2));
            p.drawLine(x, dole, x, k.y0 - 5 * k.r - 50);
            p.setPen(Qt::black);
            p.setFont(pismoRoku);
            ui::napis(p, x + 5, k.y0 - 5 * k.r - 30 - p.fontMetrics().height() / 2, QString::number(mo.rok));
        }
    }
}

void kresliCary(QPainter &p, QSize vel, const Mira &k, const ModelAsymetrie &m, int krok)
{
    p.setPen(QPen(QColor(100, 0, 100), 1));
    for (const CaraAsymetrie &c : m.cary) {
        const int x = xBodu(k, c.den);
        const int delka = int(qint64(c.hodnota) * k.r / krok);
        if (x < -2 || x > vel.width() + 2 || delka == 0)
            continue;
        p.drawLine(x, k.y0, x, k.y0 - delka);
    }
}

void kresliSloupce(QPainter &p, QSize vel, const Mira &k, const ModelAsymetrie &m, int krok)
{
    const QColor barva = k.T == 2 ? QColor(0, 0, 255) : QColor(255, 0, 0);
    p.setPen(barva);
    p.setBrush(barva);
    for (const Sloupec &s : m.sloupce) {
        const int x1 = xBodu(k, s.od);
        const int x2 = xBodu(k, s.do_);
        if (x2 < -2 || x1 > vel.width() + 2)
            continue;
        const int y = k.y0 - int(std::clamp<double>(std::trunc(double(k.r) * s.hodnota / krok), -100000, 100000));
        p.drawRect(QRect(QPoint(x1, std::min(y, k.y0)), QPoint(x2, std::max(y, k.y0))));
    }
    p.setBrush(Qt::NoBrush);
}

void kresliStupnici(QPainter &p, QSize vel, const Mira &k, int krok)
{
    p.fillRect(QRect(0, 0, 36, vel.height() - 20), Qt::white);
    p.setPen(Qt::black);
    p.setFont(ui::pismoGrafu((7 * 96 + 36) / 72));
    for (int j = -5; j <= 5; ++j)
        ui::napis(p, 10, vel.height() / 2 - j * k.r + 3, QString::number(j * krok));
}

} // namespace

ModelAsymetrie pripravAsymetrii(Zaznamy zaznamy, int rada, TypAsymetrie typ, FormaAsymetrie forma,
                                const CtiTabulku &mesicni, const CtiTabulku &rocni)
{
    ModelAsymetrie m;
    m.rada = rada;
    m.typ = typ;
    m.forma = forma;
    m.rozpeti = rozpetiDat(zaznamy);
    if (!m.rozpeti)
        return m;
    m.osa = mesiceOsy(m.rozpeti->prvni, m.rozpeti->posledni);
    if (typ == TypAsymetrie::Zaznamovy)
        m.cary = caryAsymetrie(zaznamy, rada, forma);
    else
        m.sloupce = sloupceAsymetrie(m.osa, typ, rada, forma, typ == TypAsymetrie::Mesicni ? mesicni : rocni);
    return m;
}

int krokAsymetrie(const ModelAsymetrie &m)
{
    return m.forma == FormaAsymetrie::Podilova ? 20 : popisVyhlazene(m.rada).krok;
}

qint64 rozsahAsymetrie(const ModelAsymetrie &m, int Z)
{
    const qint64 dnu = m.rozpeti ? m.rozpeti->dnu() : 0;
    return dnynabody(dnu / int(m.typ) + 150 * Z, Z);
}

QString titulekAsymetrie(int rada)
{
    return QCoreApplication::translate("graphs::TForm8", "Asymetrie  sever-jih   graf  -  ") + titulVyhlazene(rada);
}

void kresliAsymetrii(QPainter &p, QSize velikost, const ModelAsymetrie &m, const VolbyAsymetrie &v)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.fillRect(QRect(QPoint(0, 0), velikost), Qt::white);
    const Mira k {std::max(1, velikost.height() / 12), velikost.height() / 2 + 10, int(m.typ), std::max(1, v.Z), v.posun,
                  rozsahAsymetrie(m, v.Z)};
    const int krok = krokAsymetrie(m);
    kresliMrizku(p, velikost, k, krok);
    if (!m.osa.empty()) {
        p.setPen(Qt::black);
        p.setFont(ui::pismoGrafu(11));
        kresliCasovouOsu(p, velikost, k, m);
    }
    kresliCary(p, velikost, k, m, krok);
    kresliSloupce(p, velikost, k, m, krok);
    if (v.stupnice)
        kresliStupnici(p, velikost, k, krok);
    p.fillRect(QRect(QPoint(10, 1), QPoint(500, 20)), Qt::white);
    p.setPen(Qt::black);
    p.setFont(ui::pismoGrafu(20));
    ui::napis(p, 35, 0, titulekAsymetrie(m.rada));
    p.restore();
}

} // namespace graphs
