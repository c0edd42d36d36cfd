#include "grafdenni.h"

#include "ui/pismagrafu.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QFontMetrics>
#include <QPolygon>

#include <algorithm>
#include <array>

namespace graphs {

namespace {

// The texts are painted in the program's language; the companion loads no translator and
// paints the Czech sources.
constexpr const char *kontext = "graphs::TForm6";
const char *const dlouheMesice[12] {
    QT_TRANSLATE_NOOP("graphs::TForm6", "Leden"), QT_TRANSLATE_NOOP("graphs::TForm6", "Únor"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Březen"), QT_TRANSLATE_NOOP("graphs::TForm6", "Duben"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Květen"), QT_TRANSLATE_NOOP("graphs::TForm6", "Červen"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Červenec"), QT_TRANSLATE_NOOP("graphs::TForm6", "Srpen"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Září"), QT_TRANSLATE_NOOP("graphs::TForm6", "Říjen"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Listopad"), QT_TRANSLATE_NOOP("graphs::TForm6", "Prosinec")};
const char *const kratkeMesice[12] {
    QT_TRANSLATE_NOOP("graphs::TForm6", "Led"), QT_TRANSLATE_NOOP("graphs::TForm6", "Úno"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Bře"), QT_TRANSLATE_NOOP("graphs::TForm6", "Dub"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Kvě"), QT_TRANSLATE_NOOP("graphs::TForm6", "Čvn"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Čvc"), QT_TRANSLATE_NOOP("graphs::TForm6", "Srp"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Zář"), QT_TRANSLATE_NOOP("graphs::TForm6", "Říj"),
    QT_TRANSLATE_NOOP("graphs::TForm6", "Lis"), QT_TRANSLATE_NOOP("graphs::TForm6", "Pro")};

QString prelozeny(const char *text) { return QCoreApplication::translate(kontext, text); }
QString prelozeny(const QString &text) { return prelozeny(text.toUtf8().constData()); }

using NazvyMesicu = std::array<QString, 12>;
NazvyMesicu nazvyMesicu(bool dlouhe)
{
    NazvyMesicu out;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = prelozeny((dlouhe ? dlouheMesice : kratkeMesice)[i]);
    return out;
}

const QColor seda(200, 200, 200);

int bodu(int pt) { return (pt * 96 + 36) / 72; }       // a point size on the screen in pixels
int bodu300(int pt) { return (pt * 300 + 36) / 72; }   // on a 300-dpi page

QString stitekPanelu(RadaDenni rada, int panel)
{
    static const char *const polokoule[3] {QT_TRANSLATE_NOOP("graphs::TForm6", "SEVER + JIH"),
                                           QT_TRANSLATE_NOOP("graphs::TForm6", "SEVER"),
                                           QT_TRANSLATE_NOOP("graphs::TForm6", "JIH")};
    static const char *const svz[3] {QT_TRANSLATE_NOOP("graphs::TForm6", "Východ"),
                                     QT_TRANSLATE_NOOP("graphs::TForm6", "Střed"),
                                     QT_TRANSLATE_NOOP("graphs::TForm6", "Západ")};
    return prelozeny((rada == RadaDenni::svz ? svz : polokoule)[panel - 1]);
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

// A month line of the axis: its x on the canvas, month 0..11 and year.
struct MesicOsy {
    int x;
    int mesic;
    int rok;
    qint64 offset;   // pixels of its first day from day 0
};

// The months from the first year to the end of the scroll range (or of the page), their
// lines placed from the calendar so that no month is lost on long stores.
std::vector<MesicOsy> mesiceOsy(QSize vel, const ModelDenni &m, const RozvrhDenni &r, qint64 posun)
{
    const int D = m.osa.D;
    const qint64 konec = std::max(m.osa.rozsah(), r.tisk ? posun + vel.width() : 0);
    std::vector<MesicOsy> out;
    // No records: no year, no months.
    for (QDate den(m.osa.Y0, 1, 1); den.isValid() && !m.osa.poloha.empty(); den = den.addMonths(1)) {
        const qint64 offset = (den.toJulianDay() - m.osa.denNula) * D;
        if (offset > konec)
            break;
        const qint64 x = offset + r.xKrivek - posun;
        const bool viditelny = r.tisk ? (offset - posun > 0 && offset - posun < vel.width() + 400)
                                      : (x > -300 && x < vel.width() + 10);
        if (viditelny)
            out.push_back({int(x), den.month() - 1, den.year(), offset});
    }
    return out;
}

// Month names as long as fit between two lines: long names, short ones, then every second,
// third, ... month.
struct VolbaMesicu {
    int krok;
    int odsazeni;
    NazvyMesicu nazvy;
};
VolbaMesicu volbaMesicu(int D, int pismo)
{
    static constexpr std::array<int, 12> dnu {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const QFontMetrics fm(ui::pismoGrafu(pismo));
    const int mezera = std::max(2, pismo / 4);
    // Each labelled month's name ends before the next label starts, krok months on.
    auto vejdou = [&](const NazvyMesicu &nazvy, int krok) {
        for (int c = 0; c < 12; c += krok) {
            int sirka = 0;
            for (int i = c; i < c + krok; ++i)
                sirka += dnu[size_t(i % 12)] * D;
            if (fm.horizontalAdvance(nazvy[size_t(c)]) + mezera > sirka)
                return false;
        }
        return true;
    };
    if (NazvyMesicu dlouhe = nazvyMesicu(true); D >= 2 && vejdou(dlouhe, 1))
        return {1, 10, std::move(dlouhe)};
    NazvyMesicu kratke = nazvyMesicu(false);
    for (int krok : {1, 2, 3, 6})
        if (vejdou(kratke, krok))
            return {krok, 3, std::move(kratke)};
    return {12, 3, std::move(kratke)};
}

// The labels of one panel's axis: month names under the base line and, at every January, the
// year and the panel's label over the grid.
void stitkyMesicu(std::vector<ui::StitekGrafu> &out, QSize vel, const ModelDenni &m, const RozvrhDenni &r,
                  const std::vector<MesicOsy> &mesice, qint64 posun, Panel pn, int K)
{
    const int D = m.osa.D;
    const VolbaMesicu vm = volbaMesicu(D, r.pisemMesicu);
    const QRect stranka(QPoint(0, 0), vel);
    auto pridej = [&](ui::StitekGrafu st) {
        if (!r.tisk || stranka.contains(st.ram))
            out.push_back(std::move(st));
    };
    for (const MesicOsy &mo : mesice) {
        // A month name cut by the window's edge ("ul" for Jul) is left out, on screen and in
        // the F8 picture alike; the year and panel labels scroll out whole.
        ui::StitekGrafu nazev = ui::stitekGrafu(mo.x + vm.odsazeni, pn.baze + 2, vm.nazvy[size_t(mo.mesic)], r.pisemMesicu);
        if (mo.mesic % vm.krok == 0 && nazev.ram.left() >= 0 && nazev.ram.right() < vel.width())
            pridej(std::move(nazev));
        if (mo.mesic != 0)
            continue;
        const int v = K == 1 ? 5 : -7;
        const int y = r.tisk ? pn.baze - 11 * r.U * K : pn.baze - (11 * r.U + v) * K;
        const int xRoku = r.tisk ? int(mo.offset + 60 * D - posun) : mo.x;
        const ui::StitekGrafu rok = ui::stitekGrafu(xRoku, y, QString::number(mo.rok), r.pisemRoku);
        QString stitek = stitekPanelu(m.rada, pn.cislo);
        int xStitku = mo.x + (m.rada == RadaDenni::svz ? 70 : 3 * r.U);
        if (r.tisk)
            xStitku = std::max(int(mo.offset + 105 * D - posun), rok.ram.right() + r.pisemRoku);
        else
            stitek += QStringLiteral("   ") + prelozeny(popisDenni(m.rada).titul);
        pridej(rok);
        pridej(ui::stitekGrafu(xStitku, y, stitek, r.pisemRoku));
    }
}

void kresliMesice(QPainter &p, const RozvrhDenni &r, const std::vector<MesicOsy> &mesice, Panel pn, int K)
{
    for (const MesicOsy &mo : mesice) {
        p.setPen(QPen(mo.mesic == 0 ? QColor(Qt::black) : seda, r.tisk ? 3 : 1));
        p.drawLine(mo.x, pn.baze + r.podBazi, mo.x, pn.baze - 10 * r.U * K);
    }
}

// Scale numbers over their lines; every second one when a line's step is lower than the font.
bool kazdaDruha(const RozvrhDenni &r, int K)
{
    return QFontMetrics(ui::pismoGrafu(r.pisemMesicu)).height() > r.U * K;
}

void stitkyMrizky(std::vector<ui::StitekGrafu> &out, const ModelDenni &m, const RozvrhDenni &r, qint64 posun, Panel pn, int K)
{
    const int xStitku = int(r.tisk ? 10 : 10 - posun);
    if (xStitku < -40)
        return;
    const int krok = popisDenni(m.rada).krok;
    const bool druha = kazdaDruha(r, K);
    for (int j = 1; j <= 10; ++j)
        if (!druha || j % 2 == 0)
            out.push_back(ui::stitekZarovnany(xStitku, pn.baze - j * r.U * K - r.nadCarou, QString::number(krok * j), 30, r.pisemMesicu));
}

void kresliMrizku(QPainter &p, const ModelDenni &m, const RozvrhDenni &r, qint64 posun, Panel pn, int K, int sirka)
{
    const qint64 konec = (r.tisk ? sirka : m.osa.posledni()) + 200 - posun;
    for (int j = 0; j <= 10; ++j) {
        const int y = pn.baze - j * r.U * K;
        p.setPen(QPen(j == 0 ? QColor(Qt::black) : seda, r.tisk ? 3 : 1));
        p.drawLine(int(std::max<qint64>(r.x0Mrizky - posun, -10)), y, int(std::min<qint64>(konec, sirka + 10)), y);
    }
}

void napisVse(QPainter &p, const std::vector<ui::StitekGrafu> &stitky)
{
    p.setPen(Qt::black);
    for (const ui::StitekGrafu &s : stitky)
        ui::napis(p, s);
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

void stitkyStupnice(std::vector<ui::StitekGrafu> &out, QSize vel, const ModelDenni &m, const RozvrhDenni &r, Panel pn, int K)
{
    const int krok = popisDenni(m.rada).krok;
    const bool druha = vel.width() < 620 || kazdaDruha(r, K);
    for (int j = 1; j <= 10; ++j)
        if (!druha || j % 2 == 0)
            out.push_back(ui::stitekZarovnany(10, pn.baze - j * r.U * K - r.nadCarou, QString::number(krok * j), 30, r.pisemMesicu));
}

void kresliStupnici(QPainter &p, QSize vel, const ModelDenni &m, const RozvrhDenni &r, Panel pn, int K)
{
    p.fillRect(QRect(QPoint(1, pn.baze - 11 * r.U * K), QPoint(20, pn.baze)), Qt::white);
    std::vector<ui::StitekGrafu> s;
    stitkyStupnice(s, vel, m, r, pn, K);
    napisVse(p, s);
}

ui::StitekGrafu titulStrany(QSize vel, const ModelDenni &m, int K)
{
    const int pismo = bodu300(15);
    const QFontMetrics fm(ui::pismoGrafu(pismo));
    return ui::stitekGrafu(vel.width() / 2 - 300, 250 + 10 * K - fm.height(), prelozeny(popisDenni(m.rada).titul), pismo);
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

// Fonts of a page are sized for the page (points at 300 dpi), whatever D; the three panels
// with their labels share the page's height below the title.
StrankaDenni rozvrhStranky(int sirka, int vyska)
{
    StrankaDenni s;
    sirka = std::max(1, sirka);
    vyska = std::max(1, vyska);
    s.D = std::max(1, sirka / 500);
    RozvrhDenni &r = s.rozvrh;
    r.horniOkraj = 250;
    r.x0Mrizky = 140;
    r.xKrivek = 150;
    r.podBazi = 40;
    r.nadCarou = 20;
    r.pisemMesicu = bodu300(9);
    r.pisemRoku = bodu300(10);
    r.tisk = true;
    r.peroCelku = 10;
    r.tenkePero = 5;
    const int vyskaMesicu = QFontMetrics(ui::pismoGrafu(r.pisemMesicu)).height() + 2;
    const int vyskaGrafu = vyska < sirka ? vyska : std::min(vyska, sirka * 3 / 4);
    const int dolniOkraj = std::max(r.podBazi, vyskaMesicu) + 20;
    // A panel's slot: the base line, the month names under it, then the next panel's year labels 11 U up.
    const int slot = std::max(0, (vyskaGrafu - r.horniOkraj - dolniOkraj) / 3);
    s.U = std::max(1, (slot - vyskaMesicu - 12) / 11);
    r.U = s.U;
    r.P = std::max(11, slot - 25);
    return s;
}

void kresliDenniGraf(QPainter &p, QSize velikost, const ModelDenni &m, const RozvrhDenni &r, const VolbyDenniho &v)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.fillRect(QRect(QPoint(0, 0), velikost), Qt::white);
    const int K = v.typ == TypZobrazeni::Vsechny ? 1 : 3;
    if (r.tisk)
        napisVse(p, {titulStrany(velikost, m, K)});
    const std::vector<MesicOsy> mesice = mesiceOsy(velikost, m, r, v.posun);
    for (const Panel &pn : panely(v.typ, r)) {
        std::vector<ui::StitekGrafu> s;
        kresliMesice(p, r, mesice, pn, K);
        stitkyMesicu(s, velikost, m, r, mesice, v.posun, pn, K);
        napisVse(p, s);
        kresliMrizku(p, m, r, v.posun, pn, K, velikost.width());
        s.clear();
        stitkyMrizky(s, m, r, v.posun, pn, K);
        napisVse(p, s);
        kresliKrivku(p, velikost, m, r, v.posun, pn, K);
        if (v.stupnice)
            kresliStupnici(p, velikost, m, r, pn, K);
    }
    p.restore();
}

std::vector<ui::StitekGrafu> stitkyDenniho(QSize velikost, const ModelDenni &m, const RozvrhDenni &r, const VolbyDenniho &v)
{
    const int K = v.typ == TypZobrazeni::Vsechny ? 1 : 3;
    std::vector<ui::StitekGrafu> s;
    if (r.tisk)
        s.push_back(titulStrany(velikost, m, K));
    const std::vector<MesicOsy> mesice = mesiceOsy(velikost, m, r, v.posun);
    for (const Panel &pn : panely(v.typ, r)) {
        stitkyMesicu(s, velikost, m, r, mesice, v.posun, pn, K);
        if (v.stupnice)
            stitkyStupnice(s, velikost, m, r, pn, K);
        else
            stitkyMrizky(s, m, r, v.posun, pn, K);
    }
    return s;
}

namespace {

// The pieces are Czech in the tables; text gives each in the language wanted.
template <typename Text>
QString titulek(TypZobrazeni typ, RadaDenni rada, Text text)
{
    return text(QString::fromUtf8(QT_TRANSLATE_NOOP("graphs::TForm6", "Graf   "))) + text(textZobrazeni(typ)) +
           text(popisDenni(rada).titul);
}

} // namespace

QString titulekDenniho(TypZobrazeni typ, RadaDenni rada)
{
    return titulek(typ, rada, [](const QString &t) { return prelozeny(t); });
}

QString nazevF8Denniho(TypZobrazeni typ, RadaDenni rada)
{
    return titulek(typ, rada, [](const QString &t) { return t; }).left(20);
}

QString nazevObrazkuDenniho(RadaDenni rada, TypZobrazeni typ)
{
    return popisDenni(rada).obrazek + textZobrazeni(typ).at(0);
}

} // namespace graphs
