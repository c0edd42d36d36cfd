/*
 * Renders graphs and the yearly table into images or onto a page, and saves images to disk. Each
 * picture starts white, gets its size factor or layout from the target size, has its scroll
 * position limited to the resulting range, and is then painted by the routine for that graph. The
 * series savers repeat this for each index and collect the results through pridej, so one failed
 * picture does not stop the rest.
 */
#include "obrazkygrafu.h"

#include "data/atomicfile.h"
#include "drawing/obrazokna.h"
#include "drawing/pametobrazku.h"
#include "drawing/serie.h"

namespace graphs {

namespace {

QImage bilyObrazek(QSize velikost)
{
    QImage obraz = drawing::novyObrazek(velikost);
    obraz.fill(Qt::white);
    return obraz;
}

void pridej(UlozeniSerie &u, const QString &nazev, data::Status st)
{
    // A status converts to true on success. A failure is stored only while u.status is still good,
    // so later failures do not replace it and later successes do not clear it.
    if (st) {
        u.nazvy << nazev;
        u.soubory << st.zapsano;
    }
    else if (u.status)
        u.status = st;
}

} // namespace

QImage obrazekDenniho(Zaznamy zaznamy, const astro::PolohyVsech &polohy, const StavDenniho &s, QSize klient)
{
    QImage obraz = bilyObrazek(klient);
    // The order matters: the layout yields U, the series is computed for that U, and only the
    // finished model knows the range that limits the scroll position.
    const RozvrhDenni r = rozvrhObrazovky(klient.height(), s.D);
    const ModelDenni m = pripravDenni(zaznamy, polohy, s.rada, s.D, r.U);
    QPainter p(&obraz);
    kresliDenniGraf(p, klient, m, r, {s.typ, omezPosun(s.posun, m.osa.rozsah(), klient.width()), s.stupnice});
    return obraz;
}

StranaDenniho pripravStranuDenniho(QSize stranka, Zaznamy zaznamy, const astro::PolohyVsech &polohy, RadaDenni rada)
{
    StranaDenniho s;
    s.rozvrh = rozvrhStranky(stranka.width(), stranka.height());
    s.model = pripravDenni(zaznamy, polohy, rada, s.rozvrh.D, s.rozvrh.U);
    return s;
}

void kresliStranuDenniho(QPainter &p, QSize stranka, const StranaDenniho &strana, const StavDenniho &s)
{
    // strana must have been prepared for the same page size. s gives only typ and posun here, the
    // series being already in the model: posun 300 at D = 5 becomes 750.
    const qint64 posun = omezPosun(s.posun * strana.rozvrh.D / 2, strana.model.osa.rozsah(), stranka.width());
    kresliDenniGraf(p, stranka, strana.model, strana.rozvrh.rozvrh, {s.typ, posun, false});
}

void kresliStranuDenniho(QPainter &p, QSize stranka, Zaznamy zaznamy, const astro::PolohyVsech &polohy, const StavDenniho &s)
{
    kresliStranuDenniho(p, stranka, pripravStranuDenniho(stranka, zaznamy, polohy, s.rada), s);
}

UlozeniSerie ulozVsechnyDenni(Zaznamy zaznamy, const astro::PolohyVsech &polohy, StavDenniho s, QSize klient,
                              const QString &adresar)
{
    UlozeniSerie u;
    s.D = 1;
    s.stupnice = true;
    // Relies on RadaDenni being numbered without gaps from 1 to plochak. Type and scroll position
    // stay as the caller set them.
    for (int i = 1; i <= int(RadaDenni::plochak); ++i) {
        s.rada = RadaDenni(i);
        const QString nazev = nazevObrazkuDenniho(s.rada, s.typ);
        pridej(u, nazev, drawing::ulozOknoJpg(obrazekDenniho(zaznamy, polohy, s, klient), nazev, adresar));
    }
    return u;
}

QString nazevJednotliveho(const QString &velikostText)
{
    // The text is used for both sides: "2" gives "Graf2x2.bmp".
    return QStringLiteral("Graf") + velikostText + u'x' + velikostText + QStringLiteral(".bmp");
}

data::Status ulozJednotlive(const QImage &obrazek, const QString &velikostText, const QString &adresar)
{
    const QString slozka = adresar + u'/' + drawing::slozkaObrazku;
    if (const data::Status st = data::vytvorAdresar(slozka); !st)
        return st;
    return drawing::ulozObrazekZakresu(drawing::obrazekOkna(obrazek), slozka + u'/' + nazevJednotliveho(velikostText),
                                       drawing::FormatSerie::Bmp, 0);
}

QImage obrazekVyhlazeneho(const ModelVyhlazeny &m, VolbyVyhlazeneho v, QSize klient)
{
    QImage obraz = bilyObrazek(klient);
    QPainter p(&obraz);
    // The range depends on both a and W, so a has to be known before the scroll position is
    // limited. A height of 900 gives a = 20.
    const int a = faktorObrazovky(klient.height());
    v.posun = omezPosun(v.posun, rozsahVyhlazeneho(m, a, v.W), klient.width());
    kresliVyhlazenyGraf(p, klient, a, m, v);
    return obraz;
}

void kresliStranuVyhlazeneho(QPainter &p, QSize stranka, const ModelVyhlazeny &m, VolbyVyhlazeneho v)
{
    const int a = faktorStranky(stranka.width());
    // Multiplied before dividing to keep precision: a page 2000 wide has a = 31, so position 200
    // becomes 6200 / 11 = 563.
    v.posun = omezPosun(v.posun * a / 11, rozsahVyhlazeneho(m, a, v.W), stranka.width());
    v.celaMrizka = true;
    v.vpravo = 0;   // a page has no coefficient bar
    kresliVyhlazenyGraf(p, stranka, a, m, v);
}

data::Status ulozVyhlazenouStranku(const ModelVyhlazeny &m, VolbyVyhlazeneho v, QSize stranka, const QString &adresar)
{
    QImage obraz = bilyObrazek(stranka);
    {
        // The inner block ends the painter before the image is handed over for saving.
        QPainter p(&obraz);
        v.celaMrizka = true;
        v.vpravo = 0;
        kresliVyhlazenyGraf(p, stranka, faktorStranky(stranka.width()), m, v);
    }
    return drawing::ulozObrazekZakresu(obraz, adresar + u'/' + nazevVyhlazeneStranky, drawing::FormatSerie::Bmp, 0);
}

QImage obrazekAsymetrie(const ModelAsymetrie &m, VolbyAsymetrie v, QSize klient)
{
    QImage obraz = bilyObrazek(klient);
    QPainter p(&obraz);
    v.posun = omezPosun(v.posun, rozsahAsymetrie(m, v.Z), klient.width());
    kresliAsymetrii(p, klient, m, v);
    return obraz;
}

void kresliStranuAsymetrie(QPainter &p, QSize stranka, const QImage &okno)
{
    const QImage bezOkraje = okno.copy(0, 0, std::max(1, okno.width() - drawing::orezVpravo), okno.height());
    // The height keeps the proportions of the uncropped window: 1000 × 700 on a page 2000 wide
    // gives h = 1400 and the corner (40, 56). The lower bound of 1 prevents a division by zero.
    const qint64 h = qint64(stranka.width()) * okno.height() / std::max(1, okno.width());
    p.drawImage(QRect(QPoint(int(h / 35), int(h / 25)), QPoint(stranka.width(), int(h))), bezOkraje);
}

UlozeniSerie ulozVsechnyVyhlazene(Zaznamy zaznamy, const ModelVyhlazeny &m, VolbyVyhlazeneho v, QSize klient,
                                  const QString &adresar)
{
    UlozeniSerie u;
    v.stupnice = true;
    v.celaMrizka = true;
    ModelVyhlazeny jedna = m;
    // With a comparison left in the model, hlavni would not be the series shown, so the copy drops
    // it. Y0 stays that of m.
    jedna.porovnani.reset();
    for (int rada = 1; rada <= pocetRadVyhlazene; ++rada) {
        jedna.hlavni = pripravVyhlazene(zaznamy, rada);
        const QString nazev = nazevObrazkuVyhlazeneho(rada);
        pridej(u, nazev, drawing::ulozOknoJpg(obrazekVyhlazeneho(jedna, v, klient), nazev, adresar));
    }
    return u;
}

UlozeniSerie ulozVsechnyAsymetrie(Zaznamy zaznamy, ModelAsymetrie m, VolbyAsymetrie v, QSize klient,
                                  const CtiTabulku &mesicni, const CtiTabulku &rocni, const QString &adresar)
{
    UlozeniSerie u;
    v.stupnice = true;
    for (int rada = 1; rada <= pocetRadVyhlazene; ++rada) {
        // m is both source and result: typ and forma come from the model of the previous pass, so
        // pripravAsymetrii has to hand them on for the next series and its file name.
        m = pripravAsymetrii(zaznamy, rada, m.typ, m.forma, mesicni, rocni);
        const QString nazev = nazevObrazkuAsymetrie(rada, m.typ, m.forma);
        pridej(u, nazev, drawing::ulozOknoJpg(obrazekAsymetrie(m, v, klient), nazev, adresar));
    }
    return u;
}

QImage obrazekTabulky(const StranaTabulky &s, int k, int a, QSize velikost)
{
    QImage obraz = bilyObrazek(velikost);
    QPainter p(&obraz);
    kresliTabulku(p, s, k, a);
    return obraz;
}

data::Status ulozObrazekTabulky(const StranaTabulky &s, int k, int a, const QString &adresar)
{
    const QString slozka = adresar + u'/' + drawing::slozkaObrazku;
    if (const data::Status st = data::vytvorAdresar(slozka); !st)
        return st;
    // The canvas does not follow k: at k = 16 one table unit is one pixel, while at k = 32 the
    // last columns fall outside it.
    const QImage obraz = obrazekTabulky(s, k, a, QSize(900, 1000));
    return drawing::ulozObrazekZakresu(obraz, slozka + u'/' + nazevObrazkuTabulky(s.rok, s.offset), drawing::FormatSerie::Bmp, 0);
}

} // namespace graphs
