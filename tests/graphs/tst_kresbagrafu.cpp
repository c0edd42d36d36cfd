#include "../support/datovysoubor.h"
#include "../support/tiskpdf.h"

#include "graphs/obrazkygrafu.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>

using namespace graphs;

namespace {

data::TZaznam den(QDate d, int gSever, int gJih)
{
    data::TZaznam z = zkouska::zaznam(d.toString(QStringLiteral("dd.MM.yyyy")).toLatin1().constData());
    z.souhrn.sever.g = quint16(gSever);
    z.souhrn.jih.g = quint16(gJih);
    z.souhrn.sever.r = quint16(10 * gSever);
    z.souhrn.jih.r = quint16(10 * gJih);
    return z;
}

int pocetBarvy(const QImage &obraz, QRgb barva, QRect oblast = {})
{
    const QRect r = oblast.isNull() ? obraz.rect() : oblast;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += obraz.pixel(x, y) == barva;
    return n;
}

const QRgb cervena = qRgb(255, 0, 0);
const QRgb modra = qRgb(0, 0, 255);

} // namespace

class TestKresbaGrafu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jedenZaznamJenOsy();
    void polohyBoduDenniho();
    void stupniceZakryjeOkraj();
    void velkyStoreNaKonci();
    void stranaNaUzkePapire();
    void tiskDoPdf();
    void stitkyStrany_data();
    void stitkyStrany();
    void ulozVsechnyNazvy();
    void vyhlazenyPrumeryAKrivka();
    void vyhlazenyStitky_data();
    void vyhlazenyStitky();
    void vyhlazenaStupniceVedleOsy_data();
    void vyhlazenaStupniceVedleOsy();
    void bruselskySkokSpolecne();
    void chybejiciRokBruseluJeMezera();
    void asymetrieCaryASloupce();
    void asymetrieStitky_data();
    void asymetrieStitky();
    void tabulkaDoSlozky();
    void obrazkyDoAdresareProgramu();
};

// Client 1000 × 450: U = 10, panels of 110 pixels with base lines at 135, 270 and 405.
void TestKresbaGrafu::jedenZaznamJenOsy()
{
    const std::vector<data::TZaznam> z {den(QDate(2024, 1, 1), 3, 3)};
    const QImage obraz = obrazekDenniho(z, astro::polohyZaznamu(z), {}, QSize(1000, 450));
    QCOMPARE(pocetBarvy(obraz, cervena), 0);
    QCOMPARE(pocetBarvy(obraz, modra), 0);
    // Grid lines run from x = 50 to the last position + 200.
    QCOMPARE(obraz.pixel(100, 135), qRgb(0, 0, 0));          // the base line of panel 1
    QCOMPARE(obraz.pixel(100, 135 - 10), qRgb(200, 200, 200));  // its first grid line
    QCOMPARE(obraz.pixel(300, 135), qRgb(255, 255, 255));
}

void TestKresbaGrafu::polohyBoduDenniho()
{
    // North g 3 → 10 pixels, south g 6 → 20 pixels; ten days apart at D = 2: x = 50 and 70.
    const std::vector<data::TZaznam> z {den(QDate(2024, 1, 1), 3, 6), den(QDate(2024, 1, 11), 3, 6)};
    const QImage obraz = obrazekDenniho(z, astro::polohyZaznamu(z), {}, QSize(1000, 450));
    QCOMPARE(obraz.pixel(60, 270 - 10), cervena);
    QCOMPARE(obraz.pixel(60, 405 - 20), modra);
    QCOMPARE(obraz.pixel(60, 135 - 30), qRgb(0, 0, 0));  // the total: 10 + 20
    QCOMPARE(pocetBarvy(obraz, cervena, QRect(71, 0, 929, 450)), 0);

    // One panel magnified three times: the north at 3P = 330, 10 × 3 above it.
    StavDenniho s;
    s.typ = TypZobrazeni::Sever;
    const QImage sever = obrazekDenniho(z, astro::polohyZaznamu(z), s, QSize(1000, 450));
    QCOMPARE(sever.pixel(60, 330 - 30), cervena);
    QCOMPARE(pocetBarvy(sever, modra), 0);
}

void TestKresbaGrafu::stupniceZakryjeOkraj()
{
    const std::vector<data::TZaznam> z {den(QDate(2024, 1, 1), 3, 6), den(QDate(2026, 1, 11), 3, 6)};
    StavDenniho s;
    s.posun = 40;   // the curve starts at x = 10, under the scale
    const QImage bez = obrazekDenniho(z, astro::polohyZaznamu(z), s, QSize(1000, 450));
    s.stupnice = true;
    const QImage se = obrazekDenniho(z, astro::polohyZaznamu(z), s, QSize(1000, 450));
    QVERIFY(pocetBarvy(bez, cervena, QRect(1, 160, 20, 110)) > 0);
    QCOMPARE(pocetBarvy(se, cervena, QRect(1, 160, 2, 110)), 0);
    QCOMPARE(se.copy(45, 0, 955, 450), bez.copy(45, 0, 955, 450));
}

// 20 000 records scrolled to the end: the last points are on the picture.
void TestKresbaGrafu::velkyStoreNaKonci()
{
    std::vector<data::TZaznam> z;
    for (int i = 0; i < 20000; ++i)
        z.push_back(den(QDate(1960, 1, 1).addDays(i), 3, 0));
    StavDenniho s;
    const CasovaOsa osa = casovaOsa(z, s.D);
    s.posun = osa.rozsah() - 1000;
    const QImage obraz = obrazekDenniho(z, astro::polohyZaznamu(z), s, QSize(1000, 450));
    const int xPosledni = int(osa.posledni() - s.posun + 50);
    QCOMPARE(xPosledni, 850);
    QCOMPARE(obraz.pixel(xPosledni - 1, 270 - 10), cervena);
    QCOMPARE(pocetBarvy(obraz, cervena, QRect(xPosledni + 1, 0, 1000 - xPosledni - 1, 450)), 0);
}

void TestKresbaGrafu::stranaNaUzkePapire()
{
    const StrankaDenni s = rozvrhStranky(1, 1);
    QVERIFY(s.D >= 1 && s.U >= 1);
    const StrankaDenni a4 = rozvrhStranky(3508, 2480);  // A4 landscape at 300 dpi
    QCOMPARE(a4.D, 7);
    // Printer pixels beyond 16 bits: values are kept whole.
    const std::vector<data::TZaznam> z {den(QDate(2024, 1, 1), 60000, 0)};
    const CasovaOsa osa = casovaOsa(z, 1);
    QCOMPARE(spoctiDenni(z, astro::polohyZaznamu(z), osa, RadaDenni::g, 500).horni[0], 60000 * 500 / 3);
    QImage maly(30, 30, QImage::Format_RGB32);
    QPainter p(&maly);
    kresliStranuDenniho(p, maly.size(), z, astro::polohyZaznamu(z), {});
    kresliStranuVyhlazeneho(p, maly.size(), {}, {});
}

void TestKresbaGrafu::tiskDoPdf()
{
    QTemporaryDir dir;
    std::vector<data::TZaznam> z;
    for (int i = 0; i < 800; ++i)
        z.push_back(den(QDate(2020, 1, 1).addDays(i), i % 5, i % 3));
    const QString cesta = dir.filePath(QStringLiteral("graf.pdf"));
    {
        QPdfWriter pdf(cesta);
        pdf.setResolution(rozliseniTisku);
        pdf.setPageOrientation(QPageLayout::Landscape);
        QPainter p(&pdf);
        kresliStranuDenniho(p, QSize(pdf.width(), pdf.height()), z, astro::polohyZaznamu(z), {});
    }
    QCOMPARE(zkouska::stranPdf(cesta), 1);
    QVERIFY(QFileInfo(cesta).size() > 1000);
}

void TestKresbaGrafu::stitkyStrany_data()
{
    QTest::addColumn<QSize>("stranka");
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("rada");
    QTest::addColumn<int>("posun");
    const QSize na(3508, 2480), nv(2480, 3508), letter(3300, 2550), a5(2480, 1748);
    QTest::newRow("A4 na šířku, tři panely") << na << int(TypZobrazeni::Vsechny) << int(RadaDenni::g) << 0;
    QTest::newRow("A4 na šířku, posunutý") << na << int(TypZobrazeni::Vsechny) << int(RadaDenni::r) << 1500;
    QTest::newRow("A4 na výšku") << nv << int(TypZobrazeni::Vsechny) << int(RadaDenni::g) << 0;
    QTest::newRow("A4 na šířku, jih") << na << int(TypZobrazeni::Jih) << int(RadaDenni::rb) << 0;
    QTest::newRow("Letter, V-S-Z") << letter << int(TypZobrazeni::Vsechny) << int(RadaDenni::svz) << 0;
    QTest::newRow("A5 na šířku") << a5 << int(TypZobrazeni::Vsechny) << int(RadaDenni::plocha) << 0;
}

// A printed page: no two texts overlap, every text and every panel lies on the page, the
// months are named (thinned, never overprinted) and the scale numbers are there.
void TestKresbaGrafu::stitkyStrany()
{
    QFETCH(QSize, stranka);
    QFETCH(int, typ);
    QFETCH(int, rada);
    QFETCH(int, posun);
    std::vector<data::TZaznam> z;
    for (int i = 0; i < 1100; ++i)
        z.push_back(den(QDate(2021, 1, 1).addDays(i), i % 7, i % 4));
    const StranaDenniho strana = pripravStranuDenniho(stranka, z, astro::polohyZaznamu(z), RadaDenni(rada));
    const VolbyDenniho v {TypZobrazeni(typ), posun, false};
    const std::vector<ui::StitekGrafu> stitky = stitkyDenniho(stranka, strana.model, strana.rozvrh.rozvrh, v);
    QVERIFY(!ui::prekryvaji(stitky));
    int mesicu = 0, cisel = 0;
    for (const ui::StitekGrafu &s : stitky) {
        QVERIFY2(QRect(QPoint(0, 0), stranka).contains(s.ram), qPrintable(s.text));
        mesicu += s.text == QStringLiteral("Led") || s.text == QStringLiteral("Leden") || s.text == QStringLiteral("Čvn")
                  || s.text == QStringLiteral("Čvc") || s.text == QStringLiteral("Červenec") || s.text == QStringLiteral("Červen");
        cisel += s.text.trimmed().toInt() > 0;
    }
    QVERIFY(mesicu >= 2);
    QVERIFY(cisel >= 5);
    // The last panel's base line and month names above the page's bottom edge.
    const RozvrhDenni &r = strana.rozvrh.rozvrh;
    const int dno = r.horniOkraj + 3 * (r.P + 25) + r.podBazi;
    QVERIFY2(dno < stranka.height(), qPrintable(QString::number(dno)));
    // The page is painted from the same boxes: every text is printed.
    QImage obraz(stranka, QImage::Format_RGB32);
    QPainter p(&obraz);
    kresliDenniGraf(p, stranka, strana.model, r, v);
    p.end();
    for (const ui::StitekGrafu &s : stitky)
        QVERIFY2(pocetBarvy(obraz, qRgb(0, 0, 0), s.ram) > 0, qPrintable(s.text));
}

void TestKresbaGrafu::ulozVsechnyNazvy()
{
    QTemporaryDir dir;
    const std::vector<data::TZaznam> z {den(QDate(2024, 1, 1), 3, 6), den(QDate(2024, 1, 11), 3, 6)};
    StavDenniho s;
    s.typ = TypZobrazeni::Sever;
    const UlozeniSerie u = ulozVsechnyDenni(z, astro::polohyZaznamu(z), s, QSize(600, 400), dir.path());
    QVERIFY(u.status);
    const QStringList ocekavane {"Graf_g_S", "Graf_f_S", "Graf_r_S", "Graf_CV_S", "Graf_SN_S", "Graf_RB_S", "Graf_Plo_S", "Graf_Polo_S"};
    QCOMPARE(u.nazvy, ocekavane);
    for (const QString &n : ocekavane)
        QVERIFY2(QFileInfo::exists(dir.filePath(QStringLiteral("Obrázek/") + n + QStringLiteral(".jpg"))), qPrintable(n));

    const UlozeniSerie v = ulozVsechnyVyhlazene(z, {}, {}, QSize(600, 400), dir.path());
    QCOMPARE(v.nazvy, (QStringList {"Vyhl_g", "Vyhl_f", "Vyhl_r", "Vyhl_CV", "Vyhl_SN", "Vyhl_RB", "Vyhl_Plo", "Vyhl_Polo"}));
    ModelAsymetrie m;
    m.typ = TypAsymetrie::Mesicni;
    m.forma = FormaAsymetrie::Rozdilova;
    const UlozeniSerie a = ulozVsechnyAsymetrie(z, m, {}, QSize(600, 400), {}, {}, dir.path());
    QCOMPARE(a.nazvy.first(), QStringLiteral("Asy_g_M_R"));
    QCOMPARE(a.nazvy.last(), QStringLiteral("Asy_Polo_M_R"));

    // A folder that cannot be made is reported, not passed over.
    QFile blok(dir.filePath(QStringLiteral("jinde")));
    QVERIFY(blok.open(QIODevice::WriteOnly));
    blok.close();
    QVERIFY(!ulozVsechnyDenni(z, astro::polohyZaznamu(z), s, QSize(600, 400), blok.fileName()).status);
}

// a = 400 div 45 = 8: rows of 16, base line at 320, month width 8 × 3 div 22 = 1.
void TestKresbaGrafu::vyhlazenyPrumeryAKrivka()
{
    std::vector<data::TZaznam> z;
    for (int m = 0; m < 30; ++m)
        z.push_back(den(QDate(2020, 1, 10).addMonths(m), 3, 3));   // total g 6: two steps of 3
    ModelVyhlazeny model;
    model.hlavni = pripravVyhlazene(z, 1);
    model.Y0 = 2020;
    const QImage obraz = obrazekVyhlazeneho(model, {}, QSize(600, 400));
    // Means: 6 × 8 × 320 div (3 × 80) = 64 above the base line, from (30, 320) to (31, 256);
    // the smoothed curve from June (x = 36) covers them in black where both agree.
    QVERIFY(pocetBarvy(obraz, qRgb(255, 0, 100), QRect(30, 250, 6, 70)) > 10);
    QCOMPARE(obraz.pixel(45, 320 - 64), qRgb(0, 0, 0));
    QCOMPARE(obraz.pixel(45, 320 - 70), qRgb(255, 255, 255));

    QCOMPARE(textRokuOsy(2005, 1), QStringLiteral("05"));
    QCOMPARE(textRokuOsy(2012, 2), QStringLiteral("12"));
    QCOMPARE(textRokuOsy(2012, 3), QStringLiteral("2012"));
    // W = 1: month width 8 div 22 → 1 pixel at the least, the curve still drawn.
    VolbyVyhlazeneho uzky;
    uzky.W = 1;
    QVERIFY(pocetBarvy(obrazekVyhlazeneho(model, uzky, QSize(600, 400)), qRgb(0, 0, 0), QRect(31, 100, 40, 219)) > 0);

    VolbyVyhlazeneho oba;
    oba.H = Cast::SeverAJih;
    const QImage polokoule = obrazekVyhlazeneho(model, oba, QSize(600, 400));
    QVERIFY(pocetBarvy(polokoule, cervena) + pocetBarvy(polokoule, modra) > 0);
    QCOMPARE(pocetBarvy(polokoule, qRgb(255, 0, 100)), 0);
}

// Height 480: rows of 40, zero line at 250.
namespace {

// Monthly values × 8 from month index 0 with a step from 0 to vyska at month index skok.
std::vector<Trojice> skok(int mesicu, int od, qint64 vyska)
{
    std::vector<Trojice> A(static_cast<size_t>(mesicu));
    for (int m = od; m < mesicu; ++m)
        A[size_t(m)] = {vyska, vyska, vyska};
    return A;
}

// Forty years of the observatory's R and the three reference curves from 1990.
ModelVyhlazeny porovnaniCtyricetLet()
{
    ModelVyhlazeny m;
    m.Y0 = 1990;
    Porovnani po;
    RadaVyhlazene r;
    r.rada = 3;
    r.mesicni.Y0 = 1990;
    r.mesicni.mesice.push_back({480, {}});
    r.mesicni.A = skok(481, 61, 800);
    r.S = vyhlaz13(r.mesicni.A);
    po.nasR = r;
    BruselRady b;
    b.prvniRok = 1990;
    b.M = skok(480, 60, 200);
    b.T = vyhlaz13(b.M);
    po.bruselR = b;
    po.bruselPlochy = vyhlaz13(skok(480, 100, 3000));
    po.tok = vyhlaz13(skok(480, 200, 1000));
    m.porovnani = po;
    return m;
}

} // namespace

void TestKresbaGrafu::vyhlazenyStitky_data()
{
    QTest::addColumn<QSize>("velikost");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("W");
    QTest::addColumn<bool>("porovnani");
    QTest::newRow("okno při otevření") << QSize(1200, 800) << faktorObrazovky(800) << 3 << false;
    QTest::newRow("okno 1900, W 9") << QSize(1900, 1000) << faktorObrazovky(1000) << 9 << false;
    QTest::newRow("okno W 1") << QSize(1200, 800) << faktorObrazovky(800) << 1 << false;
    QTest::newRow("strana A4") << QSize(3508, 2480) << faktorStranky(3508) << 3 << false;
    QTest::newRow("porovnání v okně") << QSize(1200, 800) << faktorObrazovky(800) << 3 << true;
    QTest::newRow("porovnání na straně") << QSize(3508, 2480) << faktorStranky(3508) << 3 << true;
}

// Year labels thinned to what fits, the reference curves' scales and legend beside each other:
// no text over another, each on the canvas.
void TestKresbaGrafu::vyhlazenyStitky()
{
    QFETCH(QSize, velikost);
    QFETCH(int, a);
    QFETCH(int, W);
    QFETCH(bool, porovnani);
    ModelVyhlazeny m = porovnaniCtyricetLet();
    if (!porovnani) {
        m.hlavni = *m.porovnani->nasR;
        m.porovnani.reset();
    }
    VolbyVyhlazeneho v;
    v.W = W;
    const std::vector<ui::StitekGrafu> stitky = stitkyVyhlazeneho(velikost, a, m, v);
    QVERIFY(!ui::prekryvaji(stitky));
    int roku = 0;
    for (const ui::StitekGrafu &s : stitky) {
        roku += s.ram.top() > 40 * a;
        if (s.ram.left() < velikost.width())
            QVERIFY2(s.ram.right() < velikost.width() + 100, qPrintable(s.text));
    }
    QVERIFY(roku >= 3);
    if (porovnani)
        for (const char *t : {"Brusel R", "Brusel plochy", "Rádiový tok", "3600", "360"})
            QVERIFY2(std::any_of(stitky.begin(), stitky.end(), [&](const ui::StitekGrafu &s) { return s.text == QString::fromUtf8(t); }), t);
}

void TestKresbaGrafu::vyhlazenaStupniceVedleOsy_data()
{
    QTest::addColumn<QSize>("velikost");
    QTest::addColumn<bool>("strana");
    QTest::addColumn<int>("rada");
    QTest::addColumn<bool>("stupnice");
    for (const auto &[nazev, velikost, strana] : {std::tuple {"okno 1024", QSize(988, 624), false},
                                                  {"okno 1920", QSize(1884, 911), false},
                                                  {"okno 2160", QSize(3800, 1990), false},
                                                  {"A4 na výšku", QSize(2480, 3508), true},
                                                  {"A4 na šířku", QSize(3508, 2480), true}})
        for (int rada : {1, 3, 7})
            for (bool stupnice : {false, true})
                QTest::addRow("%s, řada %d%s", nazev, rada, stupnice ? ", stupnice" : "") << velikost << strana << rada << stupnice;
}

// The scale's numbers stand clear of the value axis: no number's box reaches the axis line's
// columns, each lies on the canvas, and with the fixed scale nothing of the wider numbers
// under it shows beside it.
void TestKresbaGrafu::vyhlazenaStupniceVedleOsy()
{
    QFETCH(QSize, velikost);
    QFETCH(bool, strana);
    QFETCH(int, rada);
    QFETCH(bool, stupnice);
    ModelVyhlazeny m = porovnaniCtyricetLet();
    m.hlavni = *m.porovnani->nasR;
    m.hlavni.rada = rada;
    m.porovnani.reset();
    VolbyVyhlazeneho v;
    v.stupnice = stupnice;
    const int a = strana ? faktorStranky(velikost.width()) : faktorObrazovky(velikost.height());
    QImage obraz(velikost, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        if (strana)
            kresliStranuVyhlazeneho(p, velikost, m, v);
        else
            kresliVyhlazenyGraf(p, velikost, a, m, v);
    }
    // The axis: the first column black from the top grid line down to the base line.
    const int yb = 40 * a;
    int osa = -1;
    for (int x = 0; x < velikost.width() / 4 && osa < 0; ++x) {
        bool cela = true;
        for (int y = 2 * a; y < yb && cela; ++y)
            cela = obraz.pixel(x, y) == qRgb(0, 0, 0);
        if (cela)
            osa = x;
    }
    QVERIFY(osa > 0);
    const int krok = popisVyhlazene(rada).krok;
    int cisel = 0;
    for (const ui::StitekGrafu &s : stitkyVyhlazeneho(velikost, a, m, v)) {
        if (s.ram.top() >= yb || s.text.toInt() % krok != 0)
            continue;   // year labels
        ++cisel;
        QVERIFY2(s.ram.left() >= 0 && s.ram.right() < osa - 1, qPrintable(s.text + QStringLiteral(" at ") + QString::number(s.ram.right())));
    }
    QCOMPARE(cisel, 9);
    if (stupnice) {
        // Right of the fixed scale's band up to the grid, only white and the grid's grey.
        for (int y = 2 * a; y < yb - 2 * a; ++y)
            for (int x = osa + 2; x < osa + 8; ++x)
                QVERIFY2(obraz.pixel(x, y) == qRgb(255, 255, 255) || obraz.pixel(x, y) == qRgb(200, 200, 200) ||
                             qRed(obraz.pixel(x, y)) > 150,
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
}

// A step on the same day in the observatory's R and in Brussels' R is drawn at the same x:
// each curve reaches half its height first in the same pixel column.
void TestKresbaGrafu::bruselskySkokSpolecne()
{
    const ModelVyhlazeny m = porovnaniCtyricetLet();
    VolbyVyhlazeneho v;
    v.posun = 0;
    const QSize vel(1200, 800);
    const int a = faktorObrazovky(vel.height());
    const QImage obraz = obrazekVyhlazeneho(m, v, vel);
    const int yb = 40 * a;
    const auto b = barvaPorovnani(3);
    auto prvniSloupec = [&](QRgb barva, int nad) {
        for (int x = 31; x < vel.width(); ++x)
            for (int y = 0; y < yb - nad; ++y)
                if (obraz.pixel(x, y) == barva)
                    return x;
        return -1;
    };
    // Ours rises to yb / 4, Brussels' (200 × 8 = 1600 against 800) to yb / 2.
    const int nas = prvniSloupec(qRgb(b[0], b[1], b[2]), yb / 8);
    const int brusel = prvniSloupec(qRgb(0, 0, 0), yb / 4);
    QVERIFY(nas > 31);
    QCOMPARE(brusel, nas);
}

// A reference year without its file (its months without a value) is a gap in the Brussels
// curve, not a false minimum: no curve pixel in that year's columns, the curve on both sides.
void TestKresbaGrafu::chybejiciRokBruseluJeMezera()
{
    ModelVyhlazeny m = porovnaniCtyricetLet();
    m.porovnani->bruselPlochy.reset();
    m.porovnani->tok.reset();
    BruselRady &b = *m.porovnani->bruselR;
    for (size_t j = 120; j < 132; ++j)   // 2000
        b.M[j] = {bezHodnoty, bezHodnoty, bezHodnoty};
    b.T = vyhlaz13(b.M);
    const QSize vel(1200, 800);
    const int a = faktorObrazovky(vel.height());
    const QImage obraz = obrazekVyhlazeneho(m, {}, vel);
    const int d = std::max(1, a * 3 / 22);
    auto cernych = [&](int j) {
        const int x = (j + 1) * d + 30;
        int n = 0;
        for (int y = 2 * a; y < 40 * a - 3; ++y)
            n += obraz.pixel(x, y) == qRgb(0, 0, 0);
        return n;
    };
    for (int j = 121; j < 131; ++j)
        QVERIFY2(cernych(j) == 0, qPrintable(QString::number(j)));
    QVERIFY(cernych(110) > 0);
    QVERIFY(cernych(140) > 0);
}

void TestKresbaGrafu::asymetrieCaryASloupce()
{
    const std::vector<data::TZaznam> z {den(QDate(2024, 1, 1), 3, 1), den(QDate(2024, 1, 21), 3, 1),
                                        den(QDate(2024, 2, 10), 0, 0), den(QDate(2024, 3, 1), 1, 2)};
    const ModelAsymetrie m = pripravAsymetrii(z, 1, TypAsymetrie::Zaznamovy, FormaAsymetrie::Podilova, {}, {});
    const QImage obraz = obrazekAsymetrie(m, {4, 0, false}, QSize(800, 480));
    const QRgb fialova = qRgb(100, 0, 100);
    // 21 January: day 21 after the day before 1 January, 50 % → 2.5 rows of 20 %: 100 pixels up.
    const int x = 21 + 50;
    QCOMPARE(obraz.pixel(x, 250 - 50), fialova);
    QCOMPARE(obraz.pixel(x, 250 - 101), qRgb(255, 255, 255));
    QCOMPARE(pocetBarvy(obraz, fialova, QRect(41 + 50, 0, 1, 480)), 0);  // 10 February: N = S = 0
    QCOMPARE(obraz.pixel(61 + 50, 250 + 20), fialova);   // 1 March: 1:2 → −33 %

    auto tabulka = [](int radek, int) { return radek == 2 ? -40.0f : 20.0f; };
    const ModelAsymetrie mm = pripravAsymetrii(z, 1, TypAsymetrie::Mesicni, FormaAsymetrie::Podilova, tabulka, {});
    const QImage sloupce = obrazekAsymetrie(mm, {4, 0, false}, QSize(800, 480));
    // February: from (31 + 29 − 30) div 2 + 50 = 65 to 80, 2 rows down.
    QCOMPARE(sloupce.pixel(72, 250 + 60), modra);
    QCOMPARE(sloupce.pixel(72, 250 - 20), qRgb(255, 255, 255));
}

void TestKresbaGrafu::asymetrieStitky_data()
{
    QTest::addColumn<bool>("anglicky");
    QTest::addColumn<QSize>("velikost");
    QTest::addColumn<int>("Z");
    QTest::addColumn<int>("T");
    QTest::addColumn<int>("rada");
    QTest::addColumn<bool>("stupnice");
    for (bool en : {false, true})
        for (const QSize vel : {QSize(988, 624), QSize(1884, 911), QSize(800, 480)})
            for (int Z : {1, 4, 8, 16})
                for (int T : {1, 2, 3})
                    for (int rada : {1, 8})
                        QTest::addRow("%s %dx%d Z%d T%d řada %d", en ? "en" : "cs", vel.width(), vel.height(), Z, T, rada)
                            << en << vel << Z << T << rada << (Z == 16 && rada == 8);
}

// The asymmetry graph's texts in either language at every zoom: no two boxes meet, month
// numbers keep a gap, every box lies on the canvas, and no year line crosses the title.
void TestKresbaGrafu::asymetrieStitky()
{
    QFETCH(bool, anglicky);
    QFETCH(QSize, velikost);
    QFETCH(int, Z);
    QFETCH(int, T);
    QFETCH(int, rada);
    QFETCH(bool, stupnice);
    QTranslator en;
    if (anglicky) {
        QVERIFY(en.load(QStringLiteral(":/i18n/helvarek_en.qm")));
        QVERIFY(QCoreApplication::installTranslator(&en));
    }
    std::vector<data::TZaznam> z;
    for (int d = 0; d < 9 * 365; d += 3)
        z.push_back(den(QDate(2015, 1, 1).addDays(d), d % 7, d % 5));
    auto mesicni = [](int, int) { return 20.0f; };
    const ModelAsymetrie m = pripravAsymetrii(z, rada, TypAsymetrie(T), FormaAsymetrie::Podilova, mesicni, mesicni);
    const VolbyAsymetrie v {Z, 0, stupnice};
    const std::vector<ui::StitekGrafu> stitky = stitkyAsymetrie(velikost, m, v);
    QVERIFY(!ui::prekryvaji(stitky));
    const ui::StitekGrafu &titul = stitky.front();
    QCOMPARE(titul.text, titulekAsymetrie(rada));
    std::vector<QRect> mesice;
    int roku = 0;
    for (const ui::StitekGrafu &s : stitky) {
        QVERIFY2(QRect(QPoint(0, 0), velikost).contains(s.ram), qPrintable(s.text));
        if (s.ram.top() > velikost.height() / 2 + 10 + 5 * (velikost.height() / 12))   // below the grid
            mesice.push_back(s.ram);
        roku += s.text.size() == 4 && s.text.startsWith(u'2');
    }
    for (size_t i = 1; i < mesice.size(); ++i)
        QVERIFY2(mesice[i].left() - mesice[i - 1].right() > 2, qPrintable(QString::number(mesice[i].left())));
    QVERIFY(T == 3 || mesice.size() >= 6);
    QVERIFY(Z < 4 || roku >= 1);
    const QImage obraz = obrazekAsymetrie(m, v, velikost);
    // The title's box holds the title alone, as written on white.
    QImage samotny(velikost, QImage::Format_RGB32);
    samotny.fill(Qt::white);
    {
        QPainter p(&samotny);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        ui::napis(p, titul);
    }
    QCOMPARE(obraz.copy(titul.ram), samotny.copy(titul.ram));
}

void TestKresbaGrafu::tabulkaDoSlozky()
{
    QTemporaryDir dir;
    const StranaTabulky s = stranaTabulky(2024, 4);
    QVERIFY(ulozObrazekTabulky(s, 16, 0, dir.path()));
    const QImage obraz(dir.filePath(QStringLiteral("Obrázek/Souřadnice 2024 5 - 8.bmp")));
    QCOMPARE(obraz.size(), QSize(900, 1000));
    QCOMPARE(obraz.depth(), 8);
    QCOMPARE(obraz.convertToFormat(QImage::Format_RGB32), obrazekTabulky(s, 16, 0, QSize(900, 1000)).convertToFormat(QImage::Format_Indexed8).convertToFormat(QImage::Format_RGB32));
}

// Pictures go into the program directory, never the current one.
void TestKresbaGrafu::obrazkyDoAdresareProgramu()
{
    QTemporaryDir dir;
    QCOMPARE(nazevJednotliveho(QString()), QStringLiteral("Grafx.bmp"));
    const QImage okno = obrazekDenniho({}, {}, {}, QSize(500, 400));
    QVERIFY(ulozJednotlive(okno, QStringLiteral("500"), dir.path()));
    const QImage bmp(dir.filePath(QStringLiteral("Obrázek/Graf500x500.bmp")));
    QCOMPARE(bmp.size(), QSize(495, 400));
    QCOMPARE(bmp.depth(), 8);

    QVERIFY(ulozVyhlazenouStranku({}, {}, QSize(640, 480), dir.path()));
    QCOMPARE(QImage(dir.filePath(QStringLiteral(" vyhlaS.bmp"))).size(), QSize(640, 480));
    QVERIFY(!QFileInfo::exists(QStringLiteral(" vyhlaS.bmp")));
    QVERIFY(!ulozVyhlazenouStranku({}, {}, QSize(640, 480), dir.filePath(QStringLiteral("neni/tu"))));
}

QTEST_MAIN(TestKresbaGrafu)
#include "tst_kresbagrafu.moc"
