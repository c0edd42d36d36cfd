/*
 * Paints the result pages with QPainter: the monthly protocol, the certificate and two print
 * layouts. Positions are fixed layout units, multiplied by a zoom or by a unit derived from the
 * page size. The certificate is laid out first, as a list of rectangles with text and font, and
 * then painted from that list; the other pages are painted directly. Text that may outgrow its
 * room in the certificate and the printed protocol tables is narrowed horizontally instead of
 * being cut.
 */
#include "strany.h"

#include "preklad.h"
#include "maska.h"
#include "statistika.h"

#include "ui/pismagrafu.h"

#include <QFontMetrics>
#include <QPainter>

namespace results {

namespace {

// "Ms sans Serif" and "Serifa BT" are Windows fonts; DejaVu faces stand in for them.
enum class Pismo { Sans, Serifa, Pevne };

// A font whose line is about vyska pixels high, as the forms give their text heights.
QFont pismo(Pismo druh, int vyska, bool tucne = false)
{
    QFont f;
    switch (druh) {
    case Pismo::Sans:
        f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
        break;
    case Pismo::Serifa:
        f.setFamilies({QStringLiteral("Serifa BT"), QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("DejaVu Serif")});
        break;
    case Pismo::Pevne:
        f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")});
        // The hint asks for a fixed-pitch substitute when neither family is installed.
        f.setStyleHint(QFont::Monospace);
        break;
    }
    // The pixel size is a truncated 86 % of the line height: 13 gives 11 and 25 gives 21. A height
    // of 1 would give 0, which Qt does not accept as a pixel size.
    f.setPixelSize(std::max(1, vyska * 86 / 100));
    f.setBold(tucne);
    f.setKerning(false);
    return f;
}

using ui::napis;
using ui::napisVpravo;

// The text ending at x within a cell sirka wide: a number longer than the cell is written
// whole, narrowed to the cell, never cut and never over its neighbour.
void napisDoBunky(QPainter &p, int x, int y, int sirka, const QString &text)
{
    // One twelfth of the cell, at least a pixel, stays free on the left as a gap to the
    // neighbouring number.
    const int mezera = std::max(1, sirka / 12);
    const int delka = p.fontMetrics().horizontalAdvance(text);
    if (delka <= sirka - mezera) {
        napisVpravo(p, x, y, text);
        return;
    }
    p.save();
    // The origin moves to the right end of the text first, so that scaling leaves that end at x.
    // In a cell of 60 the room is 55, and a text 110 wide is drawn at scale 0.5.
    p.translate(x, y);
    p.scale(double(sirka - mezera) / delka, 1);
    napisVpravo(p, 0, 0, text);
    p.restore();
}

// Column positions on a page 770 wide: entries 0..23 are the triples of the eight quantities,
// 24..30 the seven header values and 31 the right border. Entry k − 1 therefore belongs to sum k.
const std::array<int, 32> zakladSloupcu = {70,  84,  98,  112, 131, 150, 169, 189, 209, 229, 255,
                                            281, 307, 333, 359, 385, 411, 437, 463, 495, 525, 556,
                                            587, 613, 639, 653, 672, 692, 712, 720, 728, 736};

// The certificate's columns: header and x.
struct Sloupec {
    const char *hlavicka;
    int x;
};
const std::array<Sloupec, 11> sloupceCertifikatu = {{{"DATUM", 70}, {"   UT", 150}, {"  g", 210}, {"   f", 260},
                                                      {"   r", 310}, {" North", 360}, {" South", 410},
                                                      {" Center", 460}, {"   F", 510}, {"    Q", 560},
                                                      {"Autor", 610}}};
// Where the row values of columns 2..11 start.
const std::array<int, 10> hodnotyCertifikatu = {160, 220, 270, 320, 370, 420, 470, 520, 570, 605};
// Where the sums and means of g, f, r, North, South, Center, F, Q and the days stand.
const std::array<int, 9> souctyCertifikatu = {220, 270, 310, 360, 410, 460, 510, 560, 610};

} // namespace

std::array<int, 32> sloupce(int sirka)
{
    std::array<int, 32> s {};
    // Integer scaling: a width of 770 returns the base positions and 1540 doubles them.
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = zakladSloupcu[i] * sirka / 770;
    return s;
}

void kresliProtokol(QPainter &p, const StranaProtokolu &s, const Pristroj &pristroj, int lupa, int sirka)
{
    // The zoom counts in eighths, so lupa = 8 draws one pixel per unit. Columns follow sirka while
    // heights, fonts and the left part follow lupa; the caller must choose the two to match.
    const auto u = [lupa](int x) { return x * lupa / 8; };
    const std::array<int, 32> x = sloupce(sirka);
    p.save();
    p.setPen(Qt::black);

    p.setFont(pismo(Pismo::Sans, u(13)));
    napis(p, u(50), u(50), QCoreApplication::translate("results::TForm9", "Stanice"));
    napis(p, u(100), u(130), QCoreApplication::translate("results::TForm9", "měsíc"));
    napis(p, u(300), u(130), QCoreApplication::translate("results::TForm9", "rok"));
    napis(p, u(100), u(160), QCoreApplication::translate("results::TForm9", "Přístroj"));

    p.setFont(pismo(Pismo::Sans, u(17), true));
    // The protocol takes its station from pristroj[0], the certificate from pristroj[5]; entries 1
    // to 4 are shared by both.
    napis(p, u(95), u(48), pristroj[0]);
    napis(p, u(135), u(128), vJazyce(nazvyMesicu[size_t(s.mesic.mesic)]));
    napis(p, u(330), u(128), QString::number(s.mesic.rok));
    const QString lomitko = QStringLiteral("   /    ");
    napis(p, u(150), u(158), pristroj[1] + lomitko + pristroj[2] + lomitko + pristroj[4] + lomitko +
                                 zvetseniProtokolu(pristroj[4], pristroj[3]) + QStringLiteral(" x"));
    p.setFont(pismo(Pismo::Sans, u(25), true));
    napis(p, u(100), u(90), QCoreApplication::translate("results::TForm9", "PROTOKOL O ZAKRESLOVÁNÍ SLUNEČNÍCH SKVRN"));

    p.setFont(pismo(Pismo::Sans, u(13), true));
    napis(p, u(7), u(215), QCoreApplication::translate("results::TForm9", "den"));
    napis(p, u(38), u(215), QCoreApplication::translate("results::TForm9", "čas"));
    // The code stands over the first column of its triple, the whole disk; the north and south
    // columns carry no heading of their own.
    for (int i = 0; i < 8; ++i)
        napis(p, x[size_t(3 * i)] + u(3), u(215), kodySloupcu[size_t(i)]);
    for (int i = 8; i < 15; ++i)
        napis(p, x[size_t(24 + i - 8)], u(215), kodySloupcu[size_t(i)]);

    p.setFont(pismo(Pismo::Serifa, u(13)));
    const int R = int(s.radky.size());
    for (int i = 1; i <= R; ++i) {
        const RadekProtokolu &r = s.radky[size_t(i - 1)];
        // Row i starts on the grid line drawn at 16 · i + 220 and ends at the next one, so the
        // step of 16 here and in the line loop must stay equal.
        const int y = u(16 * i + 220);
        napis(p, u(10), y, QString::number(r.den));
        napis(p, u(30), y, r.cas);
        // A row may hold at most 32 cells, the number of positions in x.
        for (size_t j = 0; j < r.bunky.size(); ++j)
            napis(p, x[j], y, r.bunky[j]);
    }
    // Neighbouring columns can be only 14 units apart, too narrow for long sums, so even-numbered
    // sums go 15 units lower than odd ones. The means repeat the pattern 34 units further down.
    // Index 0 of both arrays is not drawn.
    const int y0 = u(16 * (R + 1) + 236);
    for (int k = 1; k <= 30; ++k) {
        const bool liche = k % 2 == 1;
        napis(p, x[size_t(k - 1)], liche ? y0 : y0 + u(15), s.soucty[size_t(k)]);
        napis(p, x[size_t(k - 1)] - lupa / 2, liche ? y0 + u(34) : y0 + u(49), s.prumery[size_t(k)]);
    }
    // Sum 31 stands apart from the loop because its mean is shifted right by half of lupa, where
    // the others are shifted left.
    napis(p, x[30], y0, s.soucty[31]);
    napis(p, x[30] + lupa / 2, y0 + u(34), s.prumery[31]);

    // This equals the last horizontal line, i = R + 1, so the vertical lines end exactly on the
    // bottom of the grid.
    const int dole = u(16 * (R + 1) + 220);
    p.drawLine(u(1), u(210), x[31], u(210));
    p.drawLine(u(1), u(210), u(1), dole);
    p.drawLine(u(28), u(210), u(28), dole);
    for (const int sx : x)
        p.drawLine(sx - u(1), u(210), sx - u(1), dole);
    for (int i = 1; i <= R + 1; ++i)
        p.drawLine(1, u(16 * i + 220), x[31], u(16 * i + 220));
    p.restore();
}

namespace {

// The certificate's vertical lines: before each column and after the last.
constexpr std::array<int, 12> caryCertifikatu = {60, 140, 200, 250, 300, 350, 400, 450, 500, 550, 600, 710};

// The line a text starting at x (units) must end before: the first one right of it.
int hraniceVpravo(int x)
{
    // Relies on caryCertifikatu being in ascending order. The comparison is strict, so a text
    // starting on a line gets the next one: 62 gives 140, 200 gives 250. From 710 on the last line
    // is returned.
    for (const int c : caryCertifikatu)
        if (c > x)
            return c;
    return caryCertifikatu.back();
}

// Collects the labels of the certificate. Positions come in as units and are stored as pixels: x
// times V, and y less posun times V.
struct Sazba {
    const QPaintDevice *zarizeni;
    int V;
    int posun;
    std::vector<Popisek> popisky;

    // The text from x to at most the unit konec less a gap, top at y; narrowed when longer.
    const Popisek &pridej(int x, int y, int konec, const QString &text, const QFont &f)
    {
        // Measured for the target device, because the same font can have other widths on a printer
        // than on a screen.
        const QFontMetrics m(f, zarizeni);
        const int zacatek = V * x;
        // With V = 2, x = 160 and konec = 200 the start is 320, the gap 4 and the room 76 pixels.
        // The rectangle takes the natural width of the text when that is smaller, but at least 1,
        // even for an empty text.
        const int misto = std::max(1, V * konec - std::max(1, 2 * V) - zacatek);
        popisky.push_back({QRect(zacatek, V * (y - posun), std::min(misto, std::max(1, m.horizontalAdvance(text))), m.height()),
                           text, f});
        return popisky.back();
    }
    // A label and its value after it: the value at x or, when the label reaches further, a gap
    // after the label, and at most to konec.
    void dvojice(int xPopisu, int yPopisu, const QString &popis, const QFont &fPopisu, int x, int y, int konec,
                 const QString &hodnota, const QFont &f)
    {
        // The reference points into popisky and dies when the vector grows, so the end of the
        // label must be worked out before the second pridej.
        const Popisek &l = pridej(xPopisu, yPopisu, konec, popis, fPopisu);
        // The pixel after the label plus a gap of 4 units, rounded up to whole units. With V = 2 a
        // label at 60 that is 121 pixels wide ends at 241, giving (241 + 8 + 1) / 2 = 125, so a
        // value planned for 120 moves to 125.
        const int zaPopisem = (l.obdelnik.right() + 1 + 4 * V + V - 1) / V;
        pridej(std::max(x, zaPopisem), y, konec, hodnota, f);
    }
};

} // namespace

std::vector<Popisek> rozvrhCertifikatu(const Certifikat &c, const Pristroj &pristroj, int V, int posun,
                                       const QPaintDevice *zarizeni)
{
    Sazba s {zarizeni, V, posun, {}};
    const QFont popis = pismo(Pismo::Sans, 13 * V), hodnota = pismo(Pismo::Sans, 17 * V, true);
    const QString mm = QStringLiteral("  mm");
    // The sixth number is the limit for both label and value; within a line it is the x of the
    // next label, or 710 at the right border.
    s.dvojice(60, 50, QStringLiteral("Station:"), popis, 120, 48, 710, pristroj[5], hodnota);
    s.dvojice(60, 160, QStringLiteral("Instrument:"), popis, 120, 158, 250, pristroj[1], hodnota);
    s.dvojice(250, 160, QStringLiteral("Lens:"), popis, 280, 158, 380, pristroj[2] + mm, hodnota);
    s.dvojice(380, 160, QStringLiteral("Focus lens:"), popis, 440, 158, 550, pristroj[4] + mm, hodnota);
    s.dvojice(550, 160, QStringLiteral("Eyepiece:"), popis, 600, 158, 710, pristroj[3] + mm, hodnota);
    s.dvojice(60, 220, QStringLiteral("Method:"), popis, 110, 218, 500, QStringLiteral("Projection drawing"), hodnota);
    s.dvojice(500, 220, QStringLiteral("Magnification:"), popis, 580, 218, 710,
              zvetseniCertifikatu(pristroj[4], pristroj[3]) + QStringLiteral(" x"), hodnota);
    s.pridej(140, 100, 710, QStringLiteral("CERTIFICATE  OF  DRAWING  SUN  SPOTS"), pismo(Pismo::Sans, 25 * V, true));

    // Day rows start at 286, 16 units apart. Row 31 falls at 766, right above the sums at 782, so
    // c.dny must not hold more than 31 rows.
    for (size_t d = 1; d <= c.dny.size(); ++d) {
        const RadekCertifikatu &r = c.dny[d - 1];
        const int y = 16 * int(d) + 270;
        s.pridej(62, y, hraniceVpravo(62), r.datum, popis);
        // Each row may have at most ten values, one per start position; the date is placed
        // separately above.
        for (size_t i = 0; i < r.hodnoty.size(); ++i)
            s.pridej(hodnotyCertifikatu[i], y, hraniceVpravo(hodnotyCertifikatu[i]), r.hodnoty[i], popis);
    }
    for (size_t i = 0; i < souctyCertifikatu.size(); ++i) {
        const int x = souctyCertifikatu[i];
        s.pridej(x, 782, hraniceVpravo(x), c.soucty[i], popis);
        s.pridej(x, 798, hraniceVpravo(x), c.prumery[i], popis);
    }
    const QFont hlavicka = pismo(Pismo::Sans, 13 * V, true);
    for (const Sloupec &sl : sloupceCertifikatu)
        s.pridej(sl.x, 270, hraniceVpravo(sl.x), QLatin1StringView(sl.hlavicka), hlavicka);
    // A member of a local object is not moved on return by itself; without std::move the whole
    // list would be copied.
    return std::move(s.popisky);
}

void kresliPopisky(QPainter &p, const std::vector<Popisek> &popisky)
{
    for (const Popisek &t : popisky) {
        // Absent values have kept their place in the list up to here and are dropped only when
        // painting.
        if (t.text.isEmpty())
            continue;
        // The font is set before the save, so the painter keeps the last one used;
        // kresliCertifikat restores its own state around the call.
        p.setFont(t.pismo);
        const int delka = p.fontMetrics().horizontalAdvance(t.text);
        p.save();
        // Scaling from the top left corner keeps the start of the text and its height: a text 95
        // wide in a room of 76 is drawn at 0.8 of its width.
        p.translate(t.obdelnik.topLeft());
        if (delka > t.obdelnik.width())  // narrowed to its room, never cut nor over its neighbour
            p.scale(double(t.obdelnik.width()) / delka, 1);
        napis(p, 0, 0, t.text);
        p.restore();
    }
}

void kresliCertifikat(QPainter &p, const Certifikat &c, const Pristroj &pristroj, int V, int posun)
{
    // The same mapping as in Sazba::pridej; if the two differ, the lines no longer match the
    // texts.
    const auto X = [V](int x) { return V * x; };
    const auto Y = [V, posun](int y) { return V * (y - posun); };
    p.save();
    p.setPen(Qt::black);
    // The layout gets the painter's own device so that its widths agree with the ones
    // kresliPopisky measures.
    kresliPopisky(p, rozvrhCertifikatu(c, pristroj, V, posun, p.device()));
    p.setPen(QPen(Qt::black, V));
    for (const int x : caryCertifikatu)
        p.drawLine(X(x), Y(266), X(x), Y(810));
    // The 35 lines run from 266 to 810, the two ends of the vertical lines.
    for (int i = 1; i <= 35; ++i)
        p.drawLine(X(60), Y(16 * i + 250), X(710), Y(16 * i + 250));
    p.restore();
}

void kresliTiskProtokolu(QPainter &p, const Protokol &t, Mesic m, QSize stranka)
{
    // One sixtieth of the width serves as text height, row step and base of the column width. The
    // lower table ends at row 77, so the page has to be about 78 of these units high.
    const int a = std::max(1, stranka.width() / 60);
    p.save();
    p.setPen(Qt::black);
    p.setFont(pismo(Pismo::Pevne, a));
    napis(p, 3 * a, 3 * a, QCoreApplication::translate("results::TForm9", "PROTOKOL O ZAKRESLOVÁNÍ SLUNEČNÍCH SKVRN"));
    napis(p, 5 * a, 4 * a, vJazyce(nazvyMesicu[size_t(m.mesic)]));
    napis(p, 15 * a, 4 * a, QString::number(m.rok));
    // The lower table has wider columns, 3.25 units against 3. On a page 2400 wide a is 40 and w
    // is 130, and column 18 ends at 2340.
    const int w = 13 * a / 4;
    for (int j = 0; j < 35; ++j) {
        // The text ends at the given x, so column i has its right edge at i + 1 cell widths and
        // the first cell starts at 0.
        for (int i = 0; i < 18; ++i)
            napisDoBunky(p, 3 * a * (i + 1), a * (j + 6), 3 * a, vJazyce(t.a[size_t(j)][size_t(i)]));
        for (int i = 0; i < 18; ++i)
            napisDoBunky(p, w * (i + 1), a * (j + 43), w, vJazyce(t.b[size_t(j)][size_t(i)]));
    }
    p.restore();
}

void kresliTiskCv(QPainter &p, const RadkyCv &r, const Popis &popis, Mesic m, QSize stranka)
{
    // The height sets the scale on this page, and a is the matching horizontal unit: 3600 gives h
    // = 60 and a = 83.
    const int h = std::max(1, stranka.height() / 60);
    const int a = h * 50 / 36;
    p.save();
    p.setPen(Qt::black);
    p.setFont(pismo(Pismo::Pevne, h));
    napis(p, 2 * a, a, QStringLiteral("    MONTHLY OBSERVATIONS OF ZÜRICH/McINTOSH-classifications"));

    // Below the title everything is set at 0.8 of the size; with h = 60 and a = 83 the row step is
    // 48 and b is 66.
    const int h2 = qRound(0.8 * h);
    const int b = qRound(0.8 * a);
    const int c = 3 * b;
    const int d = 12 * b;
    p.setFont(pismo(Pismo::Pevne, h2));
    const std::pair<QString, QString> hlavicka[] = {
        {QStringLiteral("Year"), QString::number(m.rok)},
        {QStringLiteral("Month - number"), maska::cislo(m.mesic, u"00") + QStringLiteral(" - ") + popis[1]},
        {QStringLiteral("Observer"), popis[2]},
        {QStringLiteral("Station"), popis[3]},
        {QStringLiteral("Instrument"), popis[4]},
        {QStringLiteral("Method"), popis[5]},
    };
    int y = 3 * h2;
    for (const auto &[popisek, hodnota] : hlavicka) {
        napis(p, c, y, popisek);
        napis(p, d, y, hodnota);
        y += h2;
    }
    napis(p, c + b / 2, 11 * h2, QStringLiteral(" CV "));
    napis(p, 2 * b, 11 * h2, QStringLiteral("Den"));
    napis(p, 5 * b, 11 * h2, QStringLiteral("Time"));
    napis(p, 7 * b, 11 * h2, QStringLiteral("Cound"));
    // Each entry is a whole line of text, so its fields line up only through the fixed-pitch font.
    for (int j = 1; j <= r.dny.size(); ++j)
        napis(p, 2 * b, h2 * (j + 11), r.dny[j - 1]);
    const int N = int(r.dny.size());
    // The last day stands in row N + 11, which leaves one empty row before the average.
    napis(p, c, h2 * (N + 13), QStringLiteral("    AVRG  = ") + r.prumer);
    napis(p, c, h2 * (N + 14), QStringLiteral("    OBS   =  ") + r.pocet);
    p.restore();
}

} // namespace results
