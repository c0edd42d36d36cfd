#include "grafvyhlazeny.h"

#include "ui/pismagrafu.h"

#include <QCoreApplication>
#include <QPolygon>

namespace graphs {

namespace {

const QColor seda(200, 200, 200);

struct Mira {
    int a, r, yb, d;
    qint64 posun;
};

Mira mira(int a, int W, qint64 posun)
{
    a = std::max(1, a);
    return {a, 2 * a, 40 * a, std::max(1, a * W / 22), posun};
}

int yPrumeru(const Mira &k, qint64 v, int krok) { return int(k.yb - v * k.yb / (qint64(krok) * 80)); }
int yVyhlazene(const Mira &k, qint64 S, int krok) { return int(k.yb - S * k.yb / (qint64(krok) * 1920)); }
int xMesice(const Mira &k, qint64 m) { return int(std::clamp<qint64>(m * k.d + 30 - k.posun, -100000, 100000)); }

void kresliStitky(QPainter &p, const Mira &k, int krok)
{
    p.setPen(Qt::black);
    p.setFont(ui::pismoGrafu(std::max(1, k.a * 12 / 16)));
    for (int j = 1; j <= 9; ++j)
        ui::napis(p, 1, k.yb - 2 * j * k.r - 8, ui::zarovnany(p, QString::number(j * krok), 30));
}

// The grid, the labels of one scale step, the year lines, the axes and the title (S2 to S5).
void kresliMrizku(QPainter &p, QSize vel, const Mira &k, int krok, const QString &titul, const VolbyVyhlazeneho &v, int Y0)
{
    const qint64 konec = std::min<qint64>((v.celaMrizka ? 10000 : v.rozsah) - k.posun, vel.width() + 10);
    p.setPen(seda);
    for (int j = 1; j <= 20; ++j)
        p.drawLine(int(std::max<qint64>(10 - k.posun, -10)), j * k.r, int(konec), j * k.r);
    // Each pass writes its own step's labels; the column is cleared so that they stay readable.
    p.fillRect(QRect(0, 0, 30, k.yb), Qt::white);
    kresliStitky(p, k, krok);
    const int dole = 42 * k.a - 15;
    for (int j = 0; j <= 100; ++j) {
        const qint64 x = qint64(12) * k.d * j + 30 - k.posun;
        if (x < -200 || x > vel.width() + 10)
            continue;
        p.setPen(seda);
        p.drawLine(int(x), k.r, int(x), dole);
        p.setPen(Qt::black);
        const int rok = Y0 + j;
        ui::napis(p, int(x) + k.d, k.yb + 5, textRokuOsy(rok, v.W));
    }
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(int(std::max<qint64>(30 - k.posun, -10)), k.yb, int(std::min<qint64>(10000 - k.posun, vel.width() + 10)), k.yb);
    const qint64 osa = 30 - k.posun;
    if (osa > -10)
        p.drawLine(int(osa), k.r, int(osa), dole);
    p.setPen(Qt::black);
    p.setFont(ui::pismoGrafu(std::max(1, 18 * k.a / 11)));
    ui::napis(p, 30, 2, titul);
}

void kresliPrumery(QPainter &p, const Mira &k, const MesicniRady &mr, int c, int krok)
{
    QPolygon cara;
    cara << QPoint(int(30 - k.posun), k.yb);
    for (const MesicDat &md : mr.mesice)
        cara << QPoint(xMesice(k, md.m), yPrumeru(k, md.prumer8[c], krok));
    p.setPen(QPen(QColor(255, 0, 100), 1));
    p.drawPolyline(cara);
}

// A smoothed curve; y of a sum s given by vyska. The line breaks at months without a value
// and is dashed over the months that carkovane marks (the reference's provisional months).
template <typename Y>
void kresliSoucty(QPainter &p, QSize vel, const Mira &k, const Vyhlazena &S, qint64 posunIndexu, int c, QColor barva, Y vyska,
                  const std::vector<bool> &carkovane = {})
{
    QPen pero(barva, k.d / 4 + 2);
    QPolygon cara;
    bool carkovana = false;
    auto dokresli = [&] {
        pero.setStyle(carkovana ? Qt::DashLine : Qt::SolidLine);
        p.setPen(pero);
        p.drawPolyline(cara);
    };
    for (size_t i = 0; i < S.S.size(); ++i) {
        const qint64 m = qint64(i) + S.od + posunIndexu;
        const int x = xMesice(k, m);
        if (x < -2 * k.d - 10 || x > vel.width() + 2 * k.d + 10)
            continue;
        if (S.S[i][c] < 0) {
            dokresli();
            cara.clear();
            continue;
        }
        const qint64 j = qint64(i) + S.od;
        const bool tato = j < qint64(carkovane.size()) && carkovane[size_t(j)];
        const QPoint bod(x, vyska(S.S[i][c]));
        if (tato != carkovana && !cara.isEmpty()) {
            dokresli();
            cara = QPolygon {cara.back()};
        }
        carkovana = tato;
        cara << bod;
    }
    dokresli();
}

void kresliRadu(QPainter &p, QSize vel, const Mira &k, const RadaVyhlazene &rv, const VolbyVyhlazeneho &v, bool prumery,
                std::optional<QColor> barva, int Y0, const QString &titul)
{
    const int krok = popisVyhlazene(rv.rada).krok;
    kresliMrizku(p, vel, k, krok, titul, v, Y0);
    auto y = [&](qint64 s) { return yVyhlazene(k, s, krok); };
    if (v.H == Cast::SeverAJih) {
        kresliSoucty(p, vel, k, rv.S, 0, Sever, barva.value_or(QColor(255, 0, 0)), y);
        kresliSoucty(p, vel, k, rv.S, 0, Jih, barva.value_or(QColor(0, 0, 255)), y);
        return;
    }
    const int c = int(v.H) - 1;
    if (prumery)
        kresliPrumery(p, k, rv.mesicni, c, krok);
    kresliSoucty(p, vel, k, rv.S, 0, c, barva.value_or(QColor(Qt::black)), y);
}

QColor barvaRady(int rada)
{
    const auto b = barvaPorovnani(rada);
    return QColor(b[0], b[1], b[2]);
}

// The reference curves, one per part drawn (both hemispheres for H = 4).
template <typename Y>
void kresliReferenci(QPainter &p, QSize vel, const Mira &k, const Vyhlazena &S, qint64 posunIndexu, Cast H, Y vyska,
                     const std::vector<bool> &carkovane = {})
{
    if (H == Cast::SeverAJih) {
        kresliSoucty(p, vel, k, S, posunIndexu, Sever, Qt::black, vyska, carkovane);
        kresliSoucty(p, vel, k, S, posunIndexu, Jih, Qt::black, vyska, carkovane);
    } else {
        kresliSoucty(p, vel, k, S, posunIndexu, int(H) - 1, Qt::black, vyska, carkovane);
    }
}

void kresliPorovnani(QPainter &p, QSize vel, const Mira &k, const Porovnani &po, const VolbyVyhlazeneho &v, int Y0)
{
    kresliMrizku(p, vel, k, popisVyhlazene(1).krok, QString(), v, Y0);
    for (const RadaVyhlazene &rv : po.rady)
        kresliRadu(p, vel, k, rv, v, false, barvaRady(rv.rada), Y0, QString());
    if (po.bruselR && po.nasR) {
        kresliRadu(p, vel, k, *po.nasR, v, false, barvaRady(3), Y0, QString());
        const qint64 B = qint64(po.bruselR->prvniRok - Y0) * 12;
        kresliReferenci(p, vel, k, po.bruselR->T, B, v.H,
                        [&](qint64 T) { return int(k.yb - std::nearbyint(double(T * k.yb / 9600) * po.c)); },
                        po.bruselR->predbezny);
    }
    if (po.bruselPlochy) {
        kresliMrizku(p, vel, k, 400, QString(), v, Y0);
        kresliReferenci(p, vel, k, *po.bruselPlochy, 0, v.H, [&](qint64 T) { return int(k.yb - T * k.yb / (400 * 240)); });
    }
    if (po.tok) {
        kresliMrizku(p, vel, k, 40, QString(), v, Y0);
        kresliReferenci(p, vel, k, *po.tok, 0, v.H, [&](qint64 T) { return int(k.yb - T * k.yb / (40 * 2400)); });
    }
}

void kresliStupnici(QPainter &p, QSize vel, const Mira &k, int krok, const QString &titul)
{
    p.fillRect(QRect(0, 0, 36, vel.height()), Qt::white);
    p.setPen(Qt::black);
    p.setFont(ui::pismoGrafu(std::max(1, 18 * k.a / 11)));
    ui::napis(p, 35, 2, titul);
    p.setFont(ui::pismoGrafu(std::max(1, (7 * 96 + 36) / 72)));
    for (int j = 1; j <= 9; ++j)
        ui::napis(p, 1, k.yb - 2 * j * k.r - 8, ui::zarovnany(p, QString::number(j * krok), 30));
    p.drawLine(30, k.r, 30, k.yb);
}

} // namespace

RadaVyhlazene pripravVyhlazene(Zaznamy zaznamy, int rada)
{
    RadaVyhlazene rv;
    rv.rada = rada;
    rv.mesicni = mesicniRady(zaznamy, rada);
    rv.S = vyhlaz13(rv.mesicni.A);
    return rv;
}

void kresliVyhlazenyGraf(QPainter &p, QSize velikost, int a, const ModelVyhlazeny &m, const VolbyVyhlazeneho &v)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.fillRect(QRect(QPoint(0, 0), velikost), Qt::white);
    const Mira k = mira(a, v.W, v.posun);
    const QString titul = m.porovnani ? QString() : popisVyhlazene(m.hlavni.rada).titul;
    if (m.porovnani)
        kresliPorovnani(p, velikost, k, *m.porovnani, v, m.Y0);
    else
        kresliRadu(p, velikost, k, m.hlavni, v, true, std::nullopt, m.Y0, titul);
    if (v.stupnice)
        kresliStupnici(p, velikost, k, popisVyhlazene(m.hlavni.rada).krok, titul);
    p.restore();
}

QString textRokuOsy(int rok, int W)
{
    return W <= 2 ? QStringLiteral("%1").arg(rok % 100, 2, 10, QLatin1Char('0')) : QString::number(rok);
}

QString textCasti(Cast H)
{
    switch (H) {
    case Cast::Sever: return QCoreApplication::translate("graphs::TForm8", "   severní");
    case Cast::Jih: return QCoreApplication::translate("graphs::TForm8", "   jižní");
    case Cast::SeverAJih: return QCoreApplication::translate("graphs::TForm8", "   severní a jižní");
    default: return QCoreApplication::translate("graphs::TForm8", "   celkový");
    }
}

QString nazevObrazkuVyhlazeneho(int rada) { return QStringLiteral("Vyhl_") + popisVyhlazene(rada).obrazek; }

} // namespace graphs
