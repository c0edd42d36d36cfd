#include "grafvyhlazeny.h"

#include "ui/pismagrafu.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPolygon>

namespace graphs {

namespace {

const QColor seda(200, 200, 200);

struct Mira {
    int a, r, yb, d;
    qint64 posun;
    int x0 = 30;        // the value axis: the scale's numbers stand left of it, month 0 at it
    qint64 konec = 0;   // grid lines and the time axis end there
};

int pismoStitku(int a) { return std::max(1, a * 12 / 16); }

// The largest scale step the graph writes: the series', or every series' in the comparison.
int nejvetsiKrok(const ModelVyhlazeny &m)
{
    if (!m.porovnani)
        return popisVyhlazene(m.hlavni.rada).krok;
    int krok = popisVyhlazene(1).krok;
    for (const RadaVyhlazene &rv : m.porovnani->rady)
        krok = std::max(krok, popisVyhlazene(rv.rada).krok);
    if (m.porovnani->nasR)
        krok = std::max(krok, popisVyhlazene(m.porovnani->nasR->rada).krok);
    return krok;
}

// Pixels between a scale number's right edge and the axis line (2 px wide, left of x0 + 1).
constexpr int mezeraOsy = 3;

// The axis at 30, or further right where the widest scale number (9 steps) needs it.
int xOsy(int pismo, int krok)
{
    const int w = QFontMetrics(ui::pismoGrafu(pismo)).horizontalAdvance(QString::number(9 * krok));
    return std::max(30, 1 + w + mezeraOsy + 1);
}

Mira mira(int a, int W, qint64 posun, const ModelVyhlazeny &m)
{
    a = std::max(1, a);
    Mira k {a, 2 * a, 40 * a, std::max(1, a * W / 22), posun};
    k.x0 = xOsy(pismoStitku(a), nejvetsiKrok(m));
    return k;
}

// Year labels as many as fit between two year lines: four digits, two digits, then every
// second, fifth, tenth ... year.
struct VolbaRoku {
    bool dveCislice;
    int krok;
};
VolbaRoku volbaRoku(const QFontMetrics &fm, int d, int W)
{
    const int mezi = 12 * d - fm.horizontalAdvance(u' ');
    const bool dve = W <= 2;
    if (!dve && fm.horizontalAdvance(QStringLiteral("0000")) <= mezi)
        return {false, 1};
    for (int krok : {1, 2, 5, 10, 20, 50, 100})
        if (fm.horizontalAdvance(QStringLiteral("00")) <= mezi * krok - fm.horizontalAdvance(u' ') * (krok - 1))
            return {true, krok};
    return {true, 100};
}

// The year lines' x and the labels written at them.
struct RokOsy {
    int x;
    std::optional<ui::StitekGrafu> stitek;
};
std::vector<RokOsy> rokyOsy(QSize vel, const Mira &k, int Y0, int W, int pismo)
{
    const QFontMetrics fm(ui::pismoGrafu(pismo));
    const VolbaRoku vr = volbaRoku(fm, k.d, W);
    std::vector<RokOsy> out;
    const qint64 roku = std::max<qint64>(100, (k.konec - k.x0) / (12 * k.d) + 1);
    for (qint64 j = 0; j <= roku; ++j) {
        const qint64 x = qint64(12) * k.d * j + k.x0 - k.posun;
        if (x < -200 || x > vel.width() + 10)
            continue;
        const int rok = Y0 + int(j);
        RokOsy ro {int(x), std::nullopt};
        if (rok % vr.krok == 0)
            ro.stitek = ui::stitekGrafu(int(x) + k.d, k.yb + 5, textRokuOsy(rok, vr.dveCislice ? 1 : W), pismo);
        out.push_back(ro);
    }
    return out;
}

int pismoStitku(const Mira &k) { return pismoStitku(k.a); }

int yPrumeru(const Mira &k, qint64 v, int krok) { return int(k.yb - v * k.yb / (qint64(krok) * 80)); }
int yVyhlazene(const Mira &k, qint64 S, int krok) { return int(k.yb - S * k.yb / (qint64(krok) * 1920)); }
int xMesice(const Mira &k, qint64 m) { return int(std::clamp<qint64>(m * k.d + k.x0 - k.posun, -100000, 100000)); }

// The scale's numbers right-aligned clear of the axis line, in the font of pixel size pismo.
std::vector<ui::StitekGrafu> stitkyStupne(const Mira &k, int krok, int pismo)
{
    std::vector<ui::StitekGrafu> out;
    for (int j = 1; j <= 9; ++j)
        out.push_back(ui::stitekVpravo(k.x0 - 1 - mezeraOsy, k.yb - 2 * j * k.r - 8, QString::number(j * krok), pismo));
    return out;
}

void kresliStitky(QPainter &p, const Mira &k, int krok)
{
    p.setPen(Qt::black);
    for (const ui::StitekGrafu &st : stitkyStupne(k, krok, pismoStitku(k)))
        ui::napis(p, st);
}

// The grid, the labels of one scale step, the year lines, the axes and the title (S2 to S5).
void kresliMrizku(QPainter &p, QSize vel, const Mira &k, int krok, const QString &titul, const VolbyVyhlazeneho &v, int Y0)
{
    const qint64 konec = std::min<qint64>(k.konec - k.posun, vel.width() + 10);
    p.setPen(seda);
    for (int j = 1; j <= 20; ++j)
        p.drawLine(int(std::max<qint64>(10 - k.posun, -10)), j * k.r, int(konec), j * k.r);
    // Each pass writes its own step's labels; the column is cleared so that they stay readable.
    p.fillRect(QRect(0, 0, k.x0, k.yb), Qt::white);
    kresliStitky(p, k, krok);
    const int dole = 42 * k.a - 15;
    for (const RokOsy &ro : rokyOsy(vel, k, Y0, v.W, pismoStitku(k))) {
        p.setPen(seda);
        p.drawLine(ro.x, k.r, ro.x, dole);
        p.setPen(Qt::black);
        if (ro.stitek)
            ui::napis(p, *ro.stitek);
    }
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(int(std::max<qint64>(k.x0 - k.posun, -10)), k.yb, int(konec), k.yb);
    const qint64 osa = k.x0 - k.posun;
    if (osa > -10)
        p.drawLine(int(osa), k.r, int(osa), dole);
    p.setPen(Qt::black);
    p.setFont(ui::pismoGrafu(std::max(1, 18 * k.a / 11)));
    ui::napis(p, 30, 2, titul);
}

void kresliPrumery(QPainter &p, const Mira &k, const MesicniRady &mr, int c, int krok)
{
    QPolygon cara;
    cara << QPoint(int(k.x0 - k.posun), k.yb);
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
void kresliReferenci(QPainter &p, QSize vel, const Mira &k, const Vyhlazena &S, qint64 posunIndexu, Cast H, QColor barva, Y vyska,
                     const std::vector<bool> &carkovane = {})
{
    if (H == Cast::SeverAJih) {
        kresliSoucty(p, vel, k, S, posunIndexu, Sever, barva, vyska, carkovane);
        kresliSoucty(p, vel, k, S, posunIndexu, Jih, barva, vyska, carkovane);
    } else {
        kresliSoucty(p, vel, k, S, posunIndexu, int(H) - 1, barva, vyska, carkovane);
    }
}

const QColor barvaBruselR(Qt::black);
const QColor barvaPloch(0, 140, 0);
const QColor barvaToku(150, 75, 0);

// The scale of a reference curve in its colour, in its own column from the right edge, so
// that no scale writes over another.
std::vector<ui::StitekGrafu> stitkyReference(QSize vel, const Mira &k, int krok, int sloupec)
{
    const int pismo = pismoStitku(k);
    const int sirka = QFontMetrics(ui::pismoGrafu(pismo)).horizontalAdvance(QStringLiteral("00000"));
    std::vector<ui::StitekGrafu> out;
    for (int j = 1; j <= 9; ++j)
        out.push_back(ui::stitekVpravo(vel.width() - 4 - sloupec * sirka, k.yb - 2 * j * k.r - 8, QString::number(j * krok), pismo));
    return out;
}

// The legend of the reference curves: their names in their colours, top right, left of the scales.
std::vector<ui::StitekGrafu> legenda(QSize vel, const Mira &k, const std::vector<QString> &nazvy, int sloupcu)
{
    const int pismo = pismoStitku(k);
    const QFontMetrics fm(ui::pismoGrafu(pismo));
    const int x = vel.width() - 8 - sloupcu * fm.horizontalAdvance(QStringLiteral("00000"));
    std::vector<ui::StitekGrafu> out;
    for (size_t i = 0; i < nazvy.size(); ++i)
        out.push_back(ui::stitekVpravo(x, k.r + 4 + int(i) * fm.height(), nazvy[i], pismo));
    return out;
}

struct Reference {
    QString nazev;
    QColor barva;
    int krok = 0;   // its own scale's step; 0 for the observatory's scale
};
std::vector<Reference> reference(const Porovnani &po)
{
    std::vector<Reference> out;
    if (po.bruselR && po.nasR)
        out.push_back({QCoreApplication::translate("graphs::TForm8", "Brusel R"), barvaBruselR, 0});
    if (po.bruselPlochy)
        out.push_back({QCoreApplication::translate("graphs::TForm8", "Brusel plochy"), barvaPloch, 400});
    if (po.tok)
        out.push_back({QCoreApplication::translate("graphs::TForm8", "Rádiový tok"), barvaToku, 40});
    return out;
}

// The legend and the scales of the reference curves, with their colours, left of the right
// edge's free strip.
std::vector<std::pair<ui::StitekGrafu, QColor>> stitkyPorovnani(QSize vel, const Mira &k, const Porovnani &po, int vpravo)
{
    vel.rwidth() -= vpravo;
    const std::vector<Reference> ref = reference(po);
    std::vector<std::pair<ui::StitekGrafu, QColor>> out;
    int sloupec = 0;
    for (const Reference &r : ref)
        if (r.krok > 0) {
            for (ui::StitekGrafu &st : stitkyReference(vel, k, r.krok, sloupec))
                out.emplace_back(std::move(st), r.barva);
            ++sloupec;
        }
    std::vector<QString> nazvy;
    for (const Reference &r : ref)
        nazvy.push_back(r.nazev);
    const std::vector<ui::StitekGrafu> l = legenda(vel, k, nazvy, sloupec);
    for (size_t i = 0; i < l.size(); ++i)
        out.emplace_back(l[i], ref[i].barva);
    return out;
}

void kresliPorovnani(QPainter &p, QSize vel, const Mira &k, const Porovnani &po, const VolbyVyhlazeneho &v, int Y0)
{
    kresliMrizku(p, vel, k, popisVyhlazene(1).krok, QString(), v, Y0);
    for (const RadaVyhlazene &rv : po.rady)
        kresliRadu(p, vel, k, rv, v, false, barvaRady(rv.rada), Y0, QString());
    if (po.bruselR && po.nasR) {
        kresliRadu(p, vel, k, *po.nasR, v, false, barvaRady(3), Y0, QString());
        // Brussels' month 0 is a January, the observatory's January is month 1.
        const qint64 B = qint64(po.bruselR->prvniRok - Y0) * 12 + 1;
        kresliReferenci(p, vel, k, po.bruselR->T, B, v.H, barvaBruselR,
                        [&](qint64 T) { return int(k.yb - std::nearbyint(double(T * k.yb / 9600) * po.c)); },
                        po.bruselR->predbezny);
    }
    if (po.bruselPlochy)
        kresliReferenci(p, vel, k, *po.bruselPlochy, 0, v.H, barvaPloch, [&](qint64 T) { return int(k.yb - T * k.yb / (400 * 240)); });
    if (po.tok)
        kresliReferenci(p, vel, k, *po.tok, 0, v.H, barvaToku, [&](qint64 T) { return int(k.yb - T * k.yb / (40 * 2400)); });
    // Each text on white, readable where a curve passes under it.
    for (const auto &[st, barva] : stitkyPorovnani(vel, k, po, v.vpravo)) {
        p.fillRect(st.ram, Qt::white);
        p.setPen(barva);
        ui::napis(p, st);
    }
}

// The fixed scale over the left edge, as wide as the scale column it covers.
void kresliStupnici(QPainter &p, QSize vel, const Mira &k, int krok, const QString &titul)
{
    p.fillRect(QRect(0, 0, k.x0 + 6, vel.height()), Qt::white);
    p.setPen(Qt::black);
    p.setFont(ui::pismoGrafu(std::max(1, 18 * k.a / 11)));
    ui::napis(p, 35, 2, titul);
    for (const ui::StitekGrafu &st : stitkyStupne(k, krok, std::max(1, (7 * 96 + 36) / 72)))
        ui::napis(p, st);
    p.drawLine(k.x0, k.r, k.x0, k.yb);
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
    Mira k = mira(a, v.W, v.posun, m);
    k.konec = rozsahVyhlazeneho(m, a, v.W);
    if (v.celaMrizka)
        k.konec = std::max<qint64>(k.konec, 10000);
    const QString titul = m.porovnani ? QString() : titulVyhlazene(m.hlavni.rada);
    if (m.porovnani)
        kresliPorovnani(p, velikost, k, *m.porovnani, v, m.Y0);
    else
        kresliRadu(p, velikost, k, m.hlavni, v, true, std::nullopt, m.Y0, titul);
    if (v.stupnice)
        kresliStupnici(p, velikost, k, popisVyhlazene(m.hlavni.rada).krok, titul);
    p.restore();
}

std::vector<ui::StitekGrafu> stitkyVyhlazeneho(QSize velikost, int a, const ModelVyhlazeny &m, const VolbyVyhlazeneho &v)
{
    Mira k = mira(a, v.W, v.posun, m);
    k.konec = rozsahVyhlazeneho(m, a, v.W);
    const int krok = popisVyhlazene(m.porovnani ? 1 : m.hlavni.rada).krok;
    std::vector<ui::StitekGrafu> out = stitkyStupne(k, krok, pismoStitku(k));
    for (const RokOsy &ro : rokyOsy(velikost, k, m.Y0, v.W, pismoStitku(k)))
        if (ro.stitek)
            out.push_back(*ro.stitek);
    if (m.porovnani)
        for (const auto &st : stitkyPorovnani(velikost, k, *m.porovnani, v.vpravo))
            out.push_back(st.first);
    return out;
}

// The last month any curve of the graph reaches, one year more, in pixels.
qint64 rozsahVyhlazeneho(const ModelVyhlazeny &m, int a, int W)
{
    qint64 posledni = m.hlavni.mesicni.posledni();
    if (m.porovnani) {
        const Porovnani &po = *m.porovnani;
        for (const RadaVyhlazene &rv : po.rady)
            posledni = std::max<qint64>(posledni, rv.mesicni.posledni());
        if (po.nasR)
            posledni = std::max<qint64>(posledni, po.nasR->mesicni.posledni());
        if (po.bruselR)
            posledni = std::max<qint64>(posledni, qint64(po.bruselR->prvniRok - m.Y0) * 12 + qint64(po.bruselR->M.size()));
        for (const auto &S : {po.bruselPlochy, po.tok})
            if (S)
                posledni = std::max<qint64>(posledni, qint64(S->od) + qint64(S->S.size()));
    }
    const Mira k = mira(a, W, 0, m);
    return (posledni + 12) * k.d + k.x0;
}

QString titulVyhlazene(int rada)
{
    return QCoreApplication::translate("graphs::TForm8", popisVyhlazene(rada).titul.toUtf8().constData());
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
