/*
 * Paints the asymmetry graph and reports the texts it contains. pripravAsymetrii gathers the data
 * once into a model; each painting then derives a Mira from the canvas size, the model and the
 * view options, and every coordinate follows from that. rozmisti decides all the texts and the
 * bands they need before anything is drawn. kresliAsymetrii and stitkyAsymetrie both go through
 * it, so the reported labels match the painted ones. The order of painting matters, since later
 * layers cover earlier ones.
 */
#include "grafasymetrie.h"

#include "grafvyhlazeny.h"
#include "ui/pismagrafu.h"
#include "vyhlazene.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace graphs {

namespace {

const QColor seda(200, 200, 200);
const QColor cerna(Qt::black);
constexpr int pismoMesicu = 11;
constexpr int pismoTitulu = 20;
// Blank pixels kept between two numbers of the time axis.
constexpr int mezera = 3;

// r is the height of one grid step, y0 the line of value 0, T the graph type as a number (1
// records, 2 months, 3 years) that also divides the horizontal scale, and posun the scroll offset
// in pixels.
struct Mira {
    int r, y0, T, Z;
    qint64 posun, rozsah;
};

// Day 0 stands at x = 50 when not scrolled. At Z = 4, day 365 is at 365 + 50 = 415 for T = 1 and
// at 121 + 50 = 171 for T = 3. The clamp keeps far-off positions within int.
int xBodu(const Mira &k, qint64 dny) { return int(std::clamp<qint64>(dnynabody(dny, k.Z) / k.T + 50 - k.posun, -100000, 100000)); }
int pismoRoku(int Z) { return Z > 7 ? 25 : Z + 25; }
int horniCara(const Mira &k) { return k.y0 - 5 * k.r; }
int dolniCara(const Mira &k) { return k.y0 + 5 * k.r; }

// Every krok-th month numbered (1, 2, 3, 6 or 12), every krok-th year (1, 2, 5, 10 ...): the
// least step at which a number and its gap fit the shortest span of that many months or years.
int krokMesicu(const Mira &k)
{
    const int w = QFontMetrics(ui::pismoGrafu(pismoMesicu)).horizontalAdvance(QStringLiteral("00")) + mezera;
    // At Z = 16 and T = 1 the steps offer 6, 13, 20 and 41 pixels, so a w of 17 picks every third
    // month. The steps all divide 12, which makes the numbering start again each January.
    for (int krok : {1, 2, 3, 6})
        if (dnynabody(28 * krok, k.Z) / k.T - 1 >= w)
            return krok;
    return 12;
}

int krokRoku(const Mira &k)
{
    // The leading 5 is the distance rozmisti puts between a year's line and its number.
    const int w = 5 + QFontMetrics(ui::pismoGrafu(pismoRoku(k.Z))).horizontalAdvance(QStringLiteral("0000")) + mezera;
    for (int krok : {1, 2, 5, 10, 20, 50})
        if (dnynabody(365 * krok, k.Z) / k.T - 1 >= w)
            return krok;
    return 100;
}

// The texts of the graph, the white band behind the title that hides the year lines there and
// the band of the fixed scale over the left edge (empty without it).
struct Rozmisteni {
    ui::StitekGrafu titul;
    QRect pasTitulu;
    QRect pasStupnice;
    std::vector<ui::StitekGrafu> stupne;   // the grid's scale, or the fixed scale over the left edge
    std::vector<ui::StitekGrafu> mesice;
    std::vector<ui::StitekGrafu> roky;
};

// Texts wholly on the canvas, clear of the title's band and of the fixed scale's band.
Rozmisteni rozmisti(QSize vel, const Mira &k, const ModelAsymetrie &m, bool stupnice, int krok)
{
    Rozmisteni r;
    // The title is placed first, because its frame sets the band that the other labels are tested
    // against.
    r.titul = ui::stitekGrafu(35, 0, titulekAsymetrie(m.rada), pismoTitulu);
    r.pasTitulu = QRect(QPoint(10, r.titul.ram.top()), QPoint(std::max(500, r.titul.ram.right() + 4), std::max(20, r.titul.ram.bottom())));
    const QRect platno(QPoint(0, 0), vel);
    r.pasStupnice = stupnice ? QRect(0, 0, 36, vel.height() - 20) : QRect();
    // The fixed scale's numbers stand on its band; the graph's own keep clear of it.
    auto pridej = [&](std::vector<ui::StitekGrafu> &kam, ui::StitekGrafu s, bool naPasuStupnice = false) {
        // A label that would be cut by the edge or touch a band is dropped whole; nothing is moved
        // to make room.
        if (platno.contains(s.ram) && !s.ram.intersects(r.pasTitulu) && (naPasuStupnice || !s.ram.intersects(r.pasStupnice)))
            kam.push_back(std::move(s));
    };
    for (int j = -5; j <= 5; ++j) {
        const QString cislo = QString::number(j * krok);
        // Both branches give the same height, as y0 is half the canvas height plus 10. The fixed
        // scale ignores posun, while the grid's own numbers scroll away with the graph.
        if (stupnice)
            pridej(r.stupne, ui::stitekGrafu(10, vel.height() / 2 - j * k.r + 3, cislo, (7 * 96 + 36) / 72), true);
        else
            pridej(r.stupne, ui::stitekGrafu(int(10 - k.posun), k.y0 - j * k.r - 7, cislo, pismoMesicu));
    }
    const int poMesicich = krokMesicu(k), poLetech = krokRoku(k);
    const int vyskaRoku = QFontMetrics(ui::pismoGrafu(pismoRoku(k.Z))).height();
    // Year numbers are centred 30 pixels above the grid, but pushed down below the title band when
    // the canvas is low.
    const int yRoku = std::max(horniCara(k) - 30 - vyskaRoku / 2, r.pasTitulu.bottom() + 1);
    for (size_t i = 0; i < m.osa.size(); ++i) {
        const MesicOsy &mo = m.osa[i];
        const int x = xBodu(k, mo.zacatek);
        if (x < -100 || x > vel.width() + 10)
            continue;
        // The yearly graph gets no month numbers.
        if (k.T < 3 && (mo.mesic - 1) % poMesicich == 0)
            pridej(r.mesice, ui::stitekGrafu(x + 10 / k.T, dolniCara(k) + 10, QString::number(mo.mesic), pismoMesicu));
        // The first month of the axis gets no year number even if it is January, just as
        // kresliCasovouOsu draws no year line there.
        if (mo.mesic == 1 && i > 0 && mo.rok % poLetech == 0)
            pridej(r.roky, ui::stitekGrafu(x + 5, yRoku, QString::number(mo.rok), pismoRoku(k.Z)));
    }
    return r;
}

void kresliMrizku(QPainter &p, QSize vel, const Mira &k)
{
    // Both ends are limited to just outside the canvas before the conversion to int, so a long
    // scroll range cannot overflow it.
    const int od = int(std::max<qint64>(50 - k.posun, -10));
    const int konec = int(std::min<qint64>(k.rozsah - k.posun, vel.width() + 10));
    p.setPen(seda);
    for (int j = -5; j <= 5; ++j)
        p.drawLine(od, k.y0 + j * k.r, konec, k.y0 + j * k.r);
    p.setPen(cerna);
    // The vertical axis is drawn only while day 0 is in view, that is for a posun below 60.
    if (50 - k.posun > -10)
        p.drawLine(int(50 - k.posun), dolniCara(k), int(50 - k.posun), horniCara(k));
    p.setPen(QColor(255, 0, 0));
    // Drawn last, so the red zero line covers the grey one of j = 0.
    p.drawLine(od, k.y0, konec, k.y0);
}

// The month lines and the year lines; a year line runs up to its number, a year left without
// one stops at the grid, out of the numbers' row.
void kresliCasovouOsu(QPainter &p, QSize vel, const Mira &k, const ModelAsymetrie &m)
{
    // Must be the step rozmisti uses, or the long year lines would not match the numbered years.
    const int poLetech = krokRoku(k);
    for (size_t i = 0; i < m.osa.size(); ++i) {
        const MesicOsy &mo = m.osa[i];
        const int x = xBodu(k, mo.zacatek);
        if (x < -100 || x > vel.width() + 10)
            continue;
        if (k.T < 3) {
            p.setPen(seda);
            const int xc = xBodu(k, mo.zacatek + 31);
            p.drawLine(xc, dolniCara(k) + 25, xc, horniCara(k));
        }
        if (mo.mesic == 1 && i > 0) {
            p.setPen(QPen(QColor(100, 100, 100), 2));
            p.drawLine(x, dolniCara(k), x, horniCara(k) - (mo.rok % poLetech == 0 ? 50 : 0));
        }
    }
}

void napisVse(QPainter &p, const std::vector<ui::StitekGrafu> &stitky)
{
    p.setPen(cerna);
    for (const ui::StitekGrafu &s : stitky)
        ui::napis(p, s);
}

void kresliCary(QPainter &p, QSize vel, const Mira &k, const ModelAsymetrie &m, int krok)
{
    p.setPen(QPen(QColor(100, 0, 100), 1));
    for (const CaraAsymetrie &c : m.cary) {
        const int x = xBodu(k, c.den);
        // With r = 40 and a step of 20, a value of 50 gives 100 pixels. Positive values go up from
        // y0, negative ones down.
        const int delka = int(qint64(c.hodnota) * k.r / krok);
        // A length of 0 is skipped, as it would still leave a dot on the zero line.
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
        // Clamping happens while the value is still a double, because converting one beyond the
        // range of int is undefined.
        const int y = k.y0 - int(std::clamp<double>(std::trunc(double(k.r) * s.hodnota / krok), -100000, 100000));
        // min and max put the corners in order for bars below the zero line, where y is greater
        // than y0.
        p.drawRect(QRect(QPoint(x1, std::min(y, k.y0)), QPoint(x2, std::max(y, k.y0))));
    }
    p.setBrush(Qt::NoBrush);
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
    // Without a date span the model keeps its empty lists, and painting it gives just the grid,
    // scale and title.
    if (!m.rozpeti)
        return m;
    m.osa = mesiceOsy(m.rozpeti->prvni, m.rozpeti->posledni);
    // Only one of cary and sloupce is filled, which lets kresliAsymetrii call both drawing
    // functions without asking for the type.
    if (typ == TypAsymetrie::Zaznamovy)
        m.cary = caryAsymetrie(zaznamy, rada, forma);
    else
        m.sloupce = sloupceAsymetrie(m.osa, typ, rada, forma, typ == TypAsymetrie::Mesicni ? mesicni : rocni);
    return m;
}

int krokAsymetrie(const ModelAsymetrie &m)
{
    // Five steps of 20 reach ±100 %, the limits of the ratio for counts that are not negative.
    return m.forma == FormaAsymetrie::Podilova ? 20 : popisVyhlazene(m.rada).krok;
}

qint64 rozsahAsymetrie(const ModelAsymetrie &m, int Z)
{
    const qint64 dnu = m.rozpeti ? m.rozpeti->dnu() : 0;
    // The 150 · Z days always come out as 600 spare pixels: 3650 days at Z = 4 and T = 1 give 3650
    // + 600 = 4250.
    return dnynabody(dnu / int(m.typ) + 150 * Z, Z);
}

QString titulekAsymetrie(int rada)
{
    return QCoreApplication::translate("graphs::TForm8", "Asymetrie  sever-jih   graf  -  ") + titulVyhlazene(rada);
}

namespace {

Mira miraAsymetrie(QSize velikost, const ModelAsymetrie &m, const VolbyAsymetrie &v)
{
    // A height of 600 gives r = 50 and y0 = 310, so the grid runs from 60 to 560 with room for the
    // labels. The lower limit of 1 keeps r and the divisor Z usable on tiny canvases.
    return {std::max(1, velikost.height() / 12), velikost.height() / 2 + 10, int(m.typ), std::max(1, v.Z), v.posun,
            rozsahAsymetrie(m, v.Z)};
}

} // namespace

void kresliAsymetrii(QPainter &p, QSize velikost, const ModelAsymetrie &m, const VolbyAsymetrie &v)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.fillRect(QRect(QPoint(0, 0), velikost), Qt::white);
    const Mira k = miraAsymetrie(velikost, m, v);
    const int krok = krokAsymetrie(m);
    const Rozmisteni r = rozmisti(velikost, k, m, v.stupnice, krok);
    kresliMrizku(p, velikost, k);
    kresliCasovouOsu(p, velikost, k, m);
    // The scrolling scale lies under the data. The fixed one has to wait until the data are drawn,
    // because its white band must cover them at the left edge.
    if (!v.stupnice)
        napisVse(p, r.stupne);
    napisVse(p, r.mesice);
    napisVse(p, r.roky);
    kresliCary(p, velikost, k, m, krok);
    kresliSloupce(p, velikost, k, m, krok);
    if (v.stupnice) {
        p.fillRect(r.pasStupnice, Qt::white);
        napisVse(p, r.stupne);
    }
    // The title comes last, over the year lines that reach up into its band.
    p.fillRect(r.pasTitulu, Qt::white);
    napisVse(p, {r.titul});
    p.restore();
}

std::vector<ui::StitekGrafu> stitkyAsymetrie(QSize velikost, const ModelAsymetrie &m, const VolbyAsymetrie &v)
{
    Rozmisteni r = rozmisti(velikost, miraAsymetrie(velikost, m, v), m, v.stupnice, krokAsymetrie(m));
    std::vector<ui::StitekGrafu> out {r.titul};
    // The title stays first, followed by the scale, the months and the years.
    for (auto *cast : {&r.stupne, &r.mesice, &r.roky})
        out.insert(out.end(), cast->begin(), cast->end());
    return out;
}

} // namespace graphs
