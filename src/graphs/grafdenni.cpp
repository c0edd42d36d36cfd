#include "grafdenni.h"

#include "ui/pismagrafu.h"

#include <QColor>
#include <QCoreApplication>
#include <QPolygon>

#include <algorithm>
#include <array>

namespace graphs {

namespace {

const std::array<QString, 12> dlouheMesice {
    QStringLiteral("Leden"), QStringLiteral("Únor"), QStringLiteral("Březen"), QStringLiteral("Duben"),
    QStringLiteral("Květen"), QStringLiteral("Červen"), QStringLiteral("Červenec"), QStringLiteral("Srpen"),
    QStringLiteral("Září"), QStringLiteral("Říjen"), QStringLiteral("Listopad"), QStringLiteral("Prosinec")};
const std::array<QString, 12> kratkeMesice {
    QStringLiteral("Led"), QStringLiteral("Úno"), QStringLiteral("Bře"), QStringLiteral("Dub"),
    QStringLiteral("Kvě"), QStringLiteral("Čer"), QStringLiteral("Čer"), QStringLiteral("Srp"),
    QStringLiteral("Zář"), QStringLiteral("Říj"), QStringLiteral("Lis"), QStringLiteral("Pro")};
constexpr std::array<int, 12> dnuMesice {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const QColor seda(200, 200, 200);

int bodu(int pt) { return (pt * 96 + 36) / 72; }       // a point size on the screen in pixels
int bodu300(int pt) { return (pt * 300 + 36) / 72; }   // on a 300-dpi page

QString stitekPanelu(RadaDenni rada, int panel)
{
    static const std::array<QString, 3> polokoule {QStringLiteral("SEVER + JIH"), QStringLiteral("SEVER"), QStringLiteral("JIH")};
    static const std::array<QString, 3> svz {QStringLiteral("Východ"), QStringLiteral("Střed"), QStringLiteral("Západ")};
    return (rada == RadaDenni::svz ? svz : polokoule)[size_t(panel - 1)];
}

struct Panel {
    int baze;
    int cislo;  // 1 total (or east), 2 upper, 3 lower
};

std::vector<Panel> panely(TypZobrazeni typ, const RozvrhDenni &r)
{
    if (typ == TypZobrazeni::Vsechny)
        return {{r.horniOkraj + r.P + 25, 1}, {r.horniOkraj + 2 * (r.P + 25), 2}, {r.horniOkraj + 3 * (r.P + 25), 3}};
    return {{r.horniOkraj + 3 * r.P, int(typ) - 1}};
}

// Month lines with their names and, at every January, the year with the panel label.
void kresliMesice(QPainter &p, QSize vel, const ModelDenni &m, const RozvrhDenni &r, qint64 posun, Panel pn, int K)
{
    const int D = m.osa.D;
    const QFont pismoMesicu = ui::pismoGrafu(r.pisemMesicu);
    const QFont pismoRoku = ui::pismoGrafu(r.pisemRoku);
    const qint64 mesicu = qint64(std::nearbyint(double(m.osa.posledni()) / (D * 30.6))) + D + 1;
    qint64 offset = 0;
    for (qint64 c = 0; c < mesicu; ++c) {
        const int mesic = int(c % 12);
        const int rok = m.osa.Y0 + int(c / 12);
        if (mesic == 2 && rok % 4 == 0)
            offset += D;
        const qint64 x = offset + r.xKrivek - posun;
        const bool viditelny = r.tisk ? (offset - posun > 0 && offset - posun < vel.width() + 400)
                                      : (x > -300 && x < vel.width() + 10);
        if (viditelny) {
            p.setPen(QPen(mesic == 0 ? QColor(Qt::black) : seda, r.tisk ? 3 : 1));
            p.drawLine(int(x), pn.baze + r.podBazi, int(x), pn.baze - 10 * r.U * K);
            p.setPen(Qt::black);
            p.setFont(pismoMesicu);
            if (D < 2)
                ui::napis(p, int(x) + 3, pn.baze + 2, kratkeMesice[size_t(mesic)]);
            else
                ui::napis(p, int(x) + 10, pn.baze + 2, dlouheMesice[size_t(mesic)]);
            if (mesic == 0) {
                p.setFont(pismoRoku);
                const int v = K == 1 ? 5 : -7;
                const int y = r.tisk ? pn.baze - 11 * r.U * K : pn.baze - (11 * r.U + v) * K;
                const int xRoku = r.tisk ? int(offset + 60 * D - posun) : int(x);
                ui::napis(p, xRoku, y, QString::number(rok));
                QString stitek = stitekPanelu(m.rada, pn.cislo);
                int xStitku = int(x) + (m.rada == RadaDenni::svz ? 70 : 3 * r.U);
                if (r.tisk)
                    xStitku = int(offset + 105 * D - posun);
                else
                    stitek += QStringLiteral("   ") + popisDenni(m.rada).titul;
                ui::napis(p, xStitku, y, stitek);
            }
        }
        offset += qint64(dnuMesice[size_t(mesic)]) * D;
    }
}

void kresliMrizku(QPainter &p, const ModelDenni &m, const RozvrhDenni &r, qint64 posun, Panel pn, int K, int sirka)
{
    const int krok = popisDenni(m.rada).krok;
    const qint64 konec = (r.tisk ? sirka : m.osa.posledni()) + 200 - posun;
    for (int j = 0; j <= 10; ++j) {
        const int y = pn.baze - j * r.U * K;
        p.setPen(QPen(j == 0 ? QColor(Qt::black) : seda, r.tisk ? 3 : 1));
        p.drawLine(int(std::max<qint64>(r.x0Mrizky - posun, -10)), y, int(std::min<qint64>(konec, sirka + 10)), y);
    }
    p.setPen(Qt::black);
    p.setFont(ui::pismoGrafu(r.pisemMesicu));
    const int xStitku = int(r.tisk ? 10 : 10 - posun);
    if (xStitku < -40)
        return;
    for (int j = 1; j <= 10; ++j)
        ui::napis(p, xStitku, pn.baze - j * r.U * K - r.nadCarou, ui::zarovnany(p, QString::number(krok * j), 30));
}

// The records whose points fall inside the picture, with one more at each side.
std::pair<size_t, size_t> viditelne(const CasovaOsa &osa, qint64 od, qint64 do_)
{
    const auto a = std::lower_bound(osa.poloha.begin(), osa.poloha.end(), od);
    const auto b = std::upper_bound(osa.poloha.begin(), osa.poloha.end(), do_);
    size_t i = size_t(a - osa.poloha.begin());
    size_t j = size_t(b - osa.poloha.begin());
    if (i > 0)
        --i;
    if (j < osa.poloha.size())
        ++j;
    return {i, j};
}

void kresliKrivku(QPainter &p, QSize vel, const ModelDenni &m, const RozvrhDenni &r, qint64 posun, Panel pn, int K)
{
    const auto &osa = m.osa;
    const auto &h = m.hodnoty;
    if (osa.poloha.size() < 2)
        return;
    const bool svz = m.rada == RadaDenni::svz;
    auto hodnota = [&](size_t i) -> qint64 {
        switch (pn.cislo) {
        case 2: return h.horni[i];
        case 3: return h.dolni[i];
        default: return svz ? h.treti[i] : qint64(h.horni[i]) + h.dolni[i];
        }
    };
    const qint64 od = r.tisk ? posun + 1 : posun - r.xKrivek;
    const qint64 do_ = r.tisk ? posun + vel.width() - 1 : posun + vel.width();
    auto [i, j] = viditelne(osa, od, do_);
    if (r.tisk) {
        // Only points on the page; the curve starts at its first visible point.
        while (i < j && osa.poloha[i] - posun <= 0)
            ++i;
        while (j > i && osa.poloha[j - 1] - posun >= vel.width())
            --j;
    }
    QPolygon cara;
    cara.reserve(qsizetype(j - i));
    for (size_t k = i; k < j; ++k)
        cara << QPoint(int(osa.poloha[k] - posun + r.xKrivek), int(std::clamp<qint64>(pn.baze - hodnota(k) * K, -100000, 100000)));
    static const std::array<QColor, 3> barvy {QColor(Qt::black), QColor(255, 0, 0), QColor(0, 0, 255)};
    const int sirka = pn.cislo == 1 && (K == 1 || !r.tisk) ? r.peroCelku : r.tenkePero;
    p.setPen(QPen(barvy[size_t(pn.cislo - 1)], sirka));
    p.drawPolyline(cara);
}

void kresliStupnici(QPainter &p, QSize vel, const ModelDenni &m, const RozvrhDenni &r, Panel pn, int K)
{
    p.fillRect(QRect(QPoint(1, pn.baze - 11 * r.U * K), QPoint(20, pn.baze)), Qt::white);
    p.setPen(Qt::black);
    p.setFont(ui::pismoGrafu(r.pisemMesicu));
    const int krok = popisDenni(m.rada).krok;
    for (int j = 1; j <= 10; ++j)
        if (vel.width() >= 620 || j % 2 == 0)
            ui::napis(p, 10, pn.baze - j * r.U * K - r.nadCarou, ui::zarovnany(p, QString::number(krok * j), 30));
}

} // namespace

ModelDenni pripravDenni(Zaznamy zaznamy, const astro::PolohyVsech &polohy, RadaDenni rada, int D, int U)
{
    ModelDenni m;
    m.rada = rada;
    m.U = std::max(1, U);
    m.osa = casovaOsa(zaznamy, D);
    m.hodnoty = spoctiDenni(zaznamy, polohy, m.osa, rada, m.U);
    return m;
}

RozvrhDenni rozvrhObrazovky(int vyskaKlienta, int D)
{
    RozvrhDenni r;
    r.U = jednotkaU(vyskaKlienta);
    r.P = 11 * r.U;
    r.pisemMesicu = bodu(D < 3 ? 9 : D * 9 / 2);
    r.pisemRoku = bodu(std::max(1, r.U * 12 / 17));
    return r;
}

StrankaDenni rozvrhStranky(int sirka, int vyska)
{
    StrankaDenni s;
    sirka = std::max(1, sirka);
    vyska = std::max(1, vyska);
    const int P0 = vyska < sirka ? (vyska - vyska / 6) / 3 : (sirka * 3 / 4 - sirka / 6) / 3;
    s.U = std::max(1, P0 / 11);
    s.D = std::max(1, sirka / 500);
    RozvrhDenni &r = s.rozvrh;
    r.U = s.U;
    r.P = std::max(11, P0 + P0 / 11);
    r.horniOkraj = 250;
    r.x0Mrizky = 140;
    r.xKrivek = 150;
    r.podBazi = 40;
    r.nadCarou = 20;
    r.pisemMesicu = bodu300(s.D < 3 ? 9 : s.D * 9 / 2);
    r.pisemRoku = bodu300(10);
    r.tisk = true;
    r.peroCelku = 10;
    r.tenkePero = 5;
    return s;
}

void kresliDenniGraf(QPainter &p, QSize velikost, const ModelDenni &m, const RozvrhDenni &r, const VolbyDenniho &v)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.fillRect(QRect(QPoint(0, 0), velikost), Qt::white);
    const int K = v.typ == TypZobrazeni::Vsechny ? 1 : 3;
    if (r.tisk) {
        p.setFont(ui::pismoGrafu(bodu300(15)));
        p.setPen(Qt::black);
        ui::napis(p, velikost.width() / 2 - 300, 250 + 10 * K - p.fontMetrics().height(), popisDenni(m.rada).titul);
    }
    for (const Panel &pn : panely(v.typ, r)) {
        kresliMesice(p, velikost, m, r, v.posun, pn, K);
        kresliMrizku(p, m, r, v.posun, pn, K, velikost.width());
        kresliKrivku(p, velikost, m, r, v.posun, pn, K);
        if (v.stupnice)
            kresliStupnici(p, velikost, m, r, pn, K);
    }
    p.restore();
}

QString titulekDenniho(TypZobrazeni typ, RadaDenni rada)
{
    // The pieces are Czech in the tables (the painted labels use them too); the caption speaks
    // the program's language.
    const auto preloz = [](const QString &t) { return QCoreApplication::translate("graphs::TForm6", t.toUtf8().constData()); };
    return QCoreApplication::translate("graphs::TForm6", "Graf   ") + preloz(textZobrazeni(typ)) + preloz(popisDenni(rada).titul);
}

QString nazevObrazkuDenniho(RadaDenni rada, TypZobrazeni typ)
{
    return popisDenni(rada).obrazek + textZobrazeni(typ).at(0);
}

} // namespace graphs
