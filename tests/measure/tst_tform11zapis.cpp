/*
 * Tests what reaches the record store and its file when a picture is measured, comparing results
 * as numbers with a tolerance or as raw bytes. The main test closes a loop: a record is drawn into
 * a picture by the program's own drawing code, the picture is measured with clicks, and the new
 * record must match the first. The others work on a plain white picture and look largely at what
 * must stay unchanged. Facular outlines reach the store with konec; groups go with zapskvrnu into
 * the window's table and only with konskvr into the record.
 */
#include "oknomereni.h"

#include "astro/indexy.h"
#include "drawing/fakule.h"
#include "drawing/geometrie.h"
#include "drawing/zakres.h"
#include "measure/tform11.h"
#include "measure/tform12.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

using namespace measure;
using namespace oknomereni;

namespace {

// Counted in sixteenths of a pixel: 48 / 16 = 3. The 750 pixels stand for 125 mm, so one
// millimetre is 6 pixels.
constexpr quint16 S = 48;  // the rendered drawing: 3 pixels per logical unit, disk radius 750 px

// Angle and distance are whole numbers in tenths: uhel 450 is 45.0 degrees and vzd 600 is 60.0 mm.
// Fields not set here stay zero through the empty braces.
data::TSkupina skupina(const char *typ, quint16 uhel, quint16 vzd, quint16 plocha, quint16 cislorot)
{
    data::TSkupina s {};
    s.typ.setBytes(typ);
    s.pocet = 4;
    s.uhel = uhel;
    s.vzd = vzd;
    s.plocha = plocha;
    s.cislorot = cislorot;
    return s;
}

// The day of the drawing: three groups and one large facular field.
data::TZaznam denZakresu()
{
    data::TZaznam z = zkouska::zaznam("02.03.2024");
    z.cas = 930;
    z.pocskupin = 3;
    // Type, direction, distance and rotation number differ from group to group, so two groups
    // written in each other's place cannot pass.
    z.skupiny(1) = skupina("Dkc", 450, 600, 300, 11);
    z.skupiny(2) = skupina("Cso", 1237, 900, 200, 12);
    z.skupiny(3) = skupina("Hsx", 2900, 300, 250, 13);
    z.pocfakuli = 1;
    data::TFakule &f = z.fakule(1);
    // The corners go round the field in turn and are clicked in the same order later, so the
    // outline does not cross itself.
    f.vrchol(1) = data::zakodujVrchol(200, 50);
    f.vrchol(2) = data::zakodujVrchol(230, 50);
    f.vrchol(3) = data::zakodujVrchol(230, 100);
    f.vrchol(4) = data::zakodujVrchol(200, 100);
    return z;
}

// The same day as the store holds it before the measurement: the header only.
data::TZaznam bezMereni(data::TZaznam z)
{
    // z is a copy, so the caller's record keeps its measurements. The slots are cleared along with
    // the counts, so that what the test finds in them later can only come from the measuring.
    z.pocskupin = 0;
    z.pocfakuli = 0;
    for (data::TSlot &s : z.slot)
        s = {};
    return z;
}

QImage vykresli(const data::TZaznam &z)
{
    // 2400 × 2100 pixels. The width stays under the 2800 to which wide pictures are reduced, so a
    // position computed here is the same position in the window.
    QImage o(800 * S / 16, 700 * S / 16, QImage::Format_RGB32);
    o.fill(Qt::white);
    QPainter p(&o);
    drawing::VolbyKresby v;
    v.meritko = S;
    v.ovaly = false;
    v.tisk = true;
    drawing::kresliZakres(p, z, v);
    return o;
}

QPointF naPixely(QPointF logicky)
{
    return logicky * S / 16.0;
}

// The centre of the pixels of colour barva within 40 pixels of kolem.
QPointF stredBarvy(const QImage &o, QPointF kolem, QColor barva)
{
    // Adding 0.5 takes the middle of a pixel instead of its corner. The colour has to match
    // exactly, which works on the rendered image but would not on its JPEG copy, where the
    // compression shifts colours.
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = int(kolem.y()) - 40; y <= int(kolem.y()) + 40; ++y)
        for (int x = int(kolem.x()) - 40; x <= int(kolem.x()) + 40; ++x)
            if (o.valid(x, y) && o.pixelColor(x, y) == barva) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
    // Twenty pixels or fewer count as not found, so a few stray ones cannot pass for a marker. The
    // null point returned then is what the caller tests with isNull.
    return n > 20 ? QPointF(sx / n, sy / n) : QPointF();
}

// The darkest pixel of the column through x between y od and do_: the drawn limb.
QPointF nejtmavsi(const QImage &o, int x, int od, int po)
{
    // The comparison is strict, so among equally dark pixels the topmost wins: on a line several
    // pixels thick this is its upper edge. Both od and po must lie inside the image.
    int nej = od;
    for (int y = od; y <= po; ++y)
        if (qGray(o.pixel(x, y)) < qGray(o.pixel(x, nej)))
            nej = y;
    return {x + 0.5, nej + 0.5};
}

void nastavBunku(QTableWidget *t, int sloupec, const QString &text)
{
    // Selecting the cell comes first because it also leaves the previous one, and on leaving the
    // type cell the window puts the type into the table's spelling.
    t->setCurrentCell(1, sloupec);
    t->item(1, sloupec)->setText(text);
}

QByteArray bajty(const data::TZaznam &z)
{
    // The raw bytes of a record as they stand in the file, for comparing with a slice of
    // p.soubor().
    return QByteArray(reinterpret_cast<const char *>(&z), data::velikostZaznamu);
}

} // namespace

// What the measurement window writes into the record: facular outlines and their removal,
// groups through the table and the area window, and what it refuses to write.
class TestTForm11Zapis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void measuresRenderedDrawingBackIntoTheRecord();
    void verticesBeyondTheLimbNotStored();
    void konecWithoutOutlineChangesNothing();
    void outlineKeepsTheOtherFieldsRemovalAsks();
    void changedSelectionBeforeKonecWritesNothing();
    void badCellNamesItsColumnAndWritesNothing();
    void recordSurvivesAGroupCycle();
    void areaWindowWritesItsAreaOrNothing();
    void keysIgnoredWhileTyping();
};

void TestTForm11Zapis::measuresRenderedDrawingBackIntoTheRecord()
{
    const data::TZaznam den = denZakresu();
    const QImage kresba = vykresli(den);
    Program p;
    // The day measured is the middle one of three, so a write to the wrong place in the file would
    // show.
    p.spust({bezMereni(zkouska::zaznam("01.03.2024")), bezMereni(den), bezMereni(zkouska::zaznam("03.03.2024"))});
    // Selected before the window opens, because the window measures the record selected at that
    // time.
    p.okno->store().vyberZaznam(2);
    TForm11 *m = p.otevri();
    QVERIFY(m);
    otevriObrazek(p, m, ulozJpeg(kresba, p.cesta(QStringLiteral("zakres.jpg"))));
    QCOMPARE(m->puvodni().size(), kresba.size());

    // The centre as drawn, north where the limb crosses the column above it.
    const QPointF stred = naPixely({drawing::stredDisku, drawing::stredDisku}) + QPointF(0.5, 0.5);
    // Searched in the rendered image, not in the JPEG, and only in rows 80 to 140, so that the
    // letter above the limb is not taken for it.
    const QPointF sever = nejtmavsi(kresba, int(stred.x()), 80, 140);  // below the "N"
    stiskni(m, "param");
    kalibruj(m, stred, sever);
    QVERIFY(m->kalibrace().platna());
    // Rp should be the drawn radius of 750 pixels; 2 pixels either way are a third of a
    // millimetre.
    QVERIFY2(std::abs(m->kalibrace().Rp - 750) <= 2, qPrintable(QString::number(m->kalibrace().Rp)));

    // The facular field: a right click on its first corner, left clicks on the others.
    const data::TFakule &f = den.fakule(1);
    for (int i = 1; i <= 4; ++i) {
        // A logical unit covers 3 × 3 pixels, so 1.5 leads to the middle of its block.
        const QPointF roh = naPixely(drawing::polohaVrcholu(f.vrchol(i), 1, 1)) + QPointF(1.5, 1.5);
        klikni(m, roh, i == 1 ? Qt::RightButton : Qt::LeftButton);
    }
    QCOMPARE(int(m->obrysy()[0].size()), 4);
    stiskni(m, "konec");
    const data::TZaznam &poFakulich = p.okno->store().zaznam(2);
    QCOMPARE(int(poFakulich.pocfakuli), 1);
    drawing::MereniFakuli mereni;
    // Both areas come from the same routine, one from the drawn record and one from the measured
    // one, so only the error of the clicks is compared: at most 6 percent.
    const int puvodniPlocha = mereni.zmer(den, {});
    const int zmerena = mereni.zmer(poFakulich, {});
    QVERIFY2(std::abs(zmerena - puvodniPlocha) <= puvodniPlocha * 0.06,
             qPrintable(QStringLiteral("%1 / %2").arg(zmerena).arg(puvodniPlocha)));

    // The groups: each clicked at the centre of its drawn marker.
    stiskni(m, "paramskvr");
    auto *jinak = dite<QTableWidget>(m, "jinak");
    auto *SpinEdit2 = dite<QSpinBox>(m, "SpinEdit2");
    const astro::PolohySkupin polohy = astro::polohySkupin(den, 1, 1);
    for (int k = 1; k <= 3; ++k) {
        SpinEdit2->setValue(k);
        QVERIFY(jinak->isVisible());
        // Typed in lower case on purpose; the type read back from the store must have its proper
        // spelling again.
        nastavBunku(jinak, 1, den.skupiny(k).typ.text().toLower());
        nastavBunku(jinak, 9, QString::number(den.skupiny(k).cislorot));
        // The click on the picture fills in the position only while a position cell is current, so
        // the cell is chosen just before it.
        jinak->setCurrentCell(1, 4);
        const astro::Znacka &z = polohy[size_t(k - 1)];
        // x and y are a corner of the marker and c is half its size, so adding c gives the middle.
        // That is only where the search starts; the click goes to the centre of the grey pixels
        // actually drawn.
        const QPointF znacka = stredBarvy(kresba, naPixely(QPointF(z.x + z.c, z.y + z.c)), QColor(125, 125, 125));
        QVERIFY(!znacka.isNull());
        klikni(m, znacka);
        stiskni(m, "zapskvrnu");
        QCOMPARE(dite<QPushButton>(m, "zapskvrnu")->text(), QStringLiteral("Zapsano"));
    }
    stiskni(m, "konskvr");
    QCOMPARE(p.odpovedi.texty(), QStringList {});

    const data::TZaznam &ulozeny = p.okno->store().zaznam(2);
    QCOMPARE(int(ulozeny.pocskupin), 3);
    for (int k = 1; k <= 3; ++k) {
        const data::TSkupina &a = den.skupiny(k);
        const data::TSkupina &b = ulozeny.skupiny(k);
        QCOMPARE(b.typ.text(), a.typ.text());
        // The drawing places a marker to a logical unit (0.5 mm): the measurement is as close.
        QVERIFY2(std::abs(b.vzd - a.vzd) <= 6, qPrintable(QStringLiteral("vzd %1 / %2").arg(b.vzd).arg(a.vzd)));
        // The same shift turns a group near the centre by a larger angle. With 0.7 mm, the
        // diagonal of a half-millimetre square, the limit at vzd 300 is atan(0.7 / 30) = 1.3
        // degrees, or 13 tenths; at vzd 900 it is about 4.
        const double dovolenyUhel = std::atan(0.7 / (a.vzd / 10.0)) * 1800 / M_PI;
        QVERIFY2(std::abs(b.uhel - a.uhel) <= dovolenyUhel,
                 qPrintable(QStringLiteral("uhel %1 / %2").arg(b.uhel).arg(a.uhel)));
    }
    // In the file at once, and the index block of the record's own day.
    QCOMPARE(p.soubor().mid(data::velikostZaznamu, data::velikostZaznamu), bajty(ulozeny));
    // The groups of the northern and southern halves add up to the three written, which shows that
    // the summary was worked out again with them.
    QCOMPARE(ulozeny.souhrn.sever.g + ulozeny.souhrn.jih.g, 3);
    QCOMPARE(p.okno->store().pracovni.pocskupin.raw, quint8(3));
}

void TestTForm11Zapis::verticesBeyondTheLimbNotStored()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *m = naBilemObrazku(p, "param");
    klikni(m, {800, 400}, Qt::RightButton);
    // 130 mm from the centre by the 125-mm scale: 520 pixels with Rp 500.
    klikni(m, {800 + 520, 600});
    QCOMPARE(int(m->obrysy()[0].size()), 1);
    QCOMPARE(p.odpovedi.texty(), QStringList {QStringLiteral("Pozice přesahuje poloměr zákresu, změnit")});
    // 490 pixels are 122.5 mm, inside the 125. The refused click did not end the outline, so this
    // one becomes its second vertex.
    klikni(m, {800 + 490, 600});
    QCOMPARE(int(m->obrysy()[0].size()), 2);
}

void TestTForm11Zapis::konecWithoutOutlineChangesNothing()
{
    Program p;
    data::TZaznam z = zkouska::zaznam("01.03.2024");
    z.pocfakuli = 2;
    z.fakule(1) = zkouska::obdelnikFakule();
    z.fakule(2) = zkouska::obdelnikFakule();
    p.spust({z});
    // Read before the window opens, to prove at the end that konec without an outline writes no
    // byte and leaves the two stored fields alone.
    const QByteArray soubor = p.soubor();
    TForm11 *m = naBilemObrazku(p, "param");
    stiskni(m, "konec");
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QCOMPARE(int(p.okno->store().zaznam(1).pocfakuli), 2);
    QCOMPARE(p.soubor(), soubor);
    QVERIFY(dite<QPushButton>(m, "paramskvr")->isEnabled());
}

// Outlining field 2 of a day with three stored fields leaves fields 1 and 3 byte for byte;
// removing field 3 takes "Smazat pole" and a yes to its question.
void TestTForm11Zapis::outlineKeepsTheOtherFieldsRemovalAsks()
{
    Program p;
    data::TZaznam z = zkouska::zaznam("01.03.2024");
    z.pocfakuli = 3;
    for (int k = 1; k <= 3; ++k) {
        z.fakule(k) = zkouska::obdelnikFakule();
        // The three rectangles would otherwise be identical, and fields exchanged or copied over
        // one another would go unnoticed. The fifth vertex makes them differ.
        z.fakule(k).vrchol(5) = data::zakodujVrchol(20 * k, 2 * k);
    }
    p.spust({z});
    // Looks into the store at the time of the call and returns a copy of the bytes, so the values
    // kept in prvni, druhe and treti do not change with the record.
    const auto pole = [&p](int k) {
        const data::TFakule &f = p.okno->store().zaznam(1).fakule(k);
        return QByteArray(reinterpret_cast<const char *>(&f), sizeof f);
    };
    const QByteArray prvni = pole(1), druhe = pole(2), treti = pole(3);
    TForm11 *m = naBilemObrazku(p, "param");
    dite<QSpinBox>(m, "SpinEdit1")->setValue(2);
    klikni(m, {900, 500}, Qt::RightButton);
    klikni(m, {950, 500});
    klikni(m, {925, 560});
    stiskni(m, "konec");
    QCOMPARE(pole(1), prvni);
    QVERIFY(pole(2) != druhe);
    QCOMPARE(pole(3), treti);
    QCOMPARE(int(p.okno->store().zaznam(1).pocfakuli), 3);
    // With a single record in the store the whole file must equal that record.
    QCOMPARE(p.soubor(), bajty(p.okno->store().zaznam(1)));

    stiskni(m, "param");
    dite<QSpinBox>(m, "SpinEdit1")->setValue(3);
    // Answers to the two questions to come, in order: no to the first smazpole, yes to the second.
    p.odpovedi.dotazy = {false, true};
    stiskni(m, "smazpole");  // "Ne": nothing marked
    stiskni(m, "konec");
    QCOMPARE(pole(3), treti);
    stiskni(m, "param");
    dite<QSpinBox>(m, "SpinEdit1")->setValue(3);
    stiskni(m, "smazpole");
    QVERIFY(p.odpovedi.texty().join(u'|').contains(QStringLiteral("Smazat fakulové pole 3 záznamu ze dne 01.03.2024?")));
    // The yes only marks the field; konec carries out the removal. The count falls to 2 and the
    // place of field 3 is filled with zeros.
    stiskni(m, "konec");
    QCOMPARE(int(p.okno->store().zaznam(1).pocfakuli), 2);
    QCOMPARE(pole(3), QByteArray(sizeof(data::TFakule), '\0'));
    QCOMPARE(pole(1), prvni);
    QCOMPARE(p.soubor(), bajty(p.okno->store().zaznam(1)));
}

void TestTForm11Zapis::changedSelectionBeforeKonecWritesNothing()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024"), zkouska::zaznam("02.03.2024"), zkouska::zaznam("03.03.2024")});
    p.okno->store().vyberZaznam(2);
    const QByteArray soubor = p.soubor();
    TForm11 *m = naBilemObrazku(p, "param");
    klikni(m, {900, 500}, Qt::RightButton);
    // The selection moves to another day while the outline belongs to 02.03.2024. Writing by the
    // current selection would put it into the wrong record, so konec refuses and names both dates.
    p.okno->store().vyberZaznam(3);
    stiskni(m, "konec");
    const QStringList texty = p.odpovedi.texty();
    QCOMPARE(texty.size(), 1);
    QVERIFY(texty[0].contains(QStringLiteral("02.03.2024")) && texty[0].contains(QStringLiteral("03.03.2024")));
    QCOMPARE(p.soubor(), soubor);
    QCOMPARE(int(p.okno->store().zaznam(3).pocfakuli), 0);
    // The outline stays; with the right day selected again it is written.
    QCOMPARE(int(m->obrysy()[0].size()), 1);
    p.okno->store().vyberZaznam(2);
    // The mode button is not pressed again: the refused konec has left the outline and the mode as
    // they were.
    stiskni(m, "konec");
    QCOMPARE(int(p.okno->store().zaznam(2).pocfakuli), 1);
    QCOMPARE(p.soubor().mid(data::velikostZaznamu, data::velikostZaznamu), bajty(p.okno->store().zaznam(2)));
}

void TestTForm11Zapis::badCellNamesItsColumnAndWritesNothing()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *m = naBilemObrazku(p, "paramskvr");
    dite<QSpinBox>(m, "SpinEdit2")->setValue(1);
    auto *jinak = dite<QTableWidget>(m, "jinak");
    nastavBunku(jinak, 1, QStringLiteral("dkc"));
    nastavBunku(jinak, 9, QStringLiteral("5"));
    // The cell takes degrees, and 400 is more than a full circle. The type and rotation number are
    // valid, so the message can only be about this column.
    nastavBunku(jinak, 4, QStringLiteral("400"));
    stiskni(m, "zapskvrnu");
    QCOMPARE(p.odpovedi.texty().size(), 1);
    QVERIFY(p.odpovedi.texty()[0].contains(QStringLiteral("„úhel“")));
    QCOMPARE(jinak->currentColumn(), 4);
    // Index 0 is group 1. An empty type shows that the valid cells were not taken over either.
    QVERIFY(data::TSkupina(m->tabulka()[0]).typ.isEmpty());
    // Leaving the type cell gives the table's spelling.
    QCOMPARE(jinak->item(1, 1)->text(), QStringLiteral("Dkc"));
    // A group typed in, then the value mended, is written.
    nastavBunku(jinak, 4, QStringLiteral("40"));
    stiskni(m, "zapskvrnu");
    // 40 degrees in the cell become 400 tenths in the table.
    QCOMPARE(quint16(m->tabulka()[0].uhel), quint16(400));
}

void TestTForm11Zapis::recordSurvivesAGroupCycle()
{
    Program p;
    data::TZaznam z = denZakresu();
    // Values that could suffer on the way through the cells and back: an angle with a decimal
    // place, a larger area, an auxiliary vertex with its own area, and a radius of 100 instead of
    // 125.
    z.skupiny(1).uhel = 1237;
    z.skupiny(2).plocha = 1000;
    z.skupiny(3).pomocna1 = data::zakodujVrchol(45, 30);
    z.skupiny(3).plocha1 = 61;
    z.polomer = 100;
    // Worked out last, from the finished record. konskvr computes the summary again, and the bytes
    // could not match at the end if the record did not start with the right one.
    z.souhrn = data::souhrnSHlavickou(astro::vypoctiIndexy(z, *astro::efemeridyZaznamu(z)), z);
    p.spust({z});
    QCOMPARE(p.okno->store().polomerR, 100.0);
    // A copy and not a reference, which would change along with the store and make the final
    // comparison empty.
    const data::TZaznam pred = p.okno->store().zaznam(1);
    TForm11 *m = naBilemObrazku(p, "paramskvr");
    for (int k = 1; k <= 3; ++k) {
        dite<QSpinBox>(m, "SpinEdit2")->setValue(k);
        stiskni(m, "zapskvrnu");
    }
    stiskni(m, "konskvr");
    QCOMPARE(p.odpovedi.texty(), QStringList {});
    QCOMPARE(bajty(p.okno->store().zaznam(1)), bajty(pred));
}

void TestTForm11Zapis::areaWindowWritesItsAreaOrNothing()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *m = naBilemObrazku(p, "paramskvr");
    dite<QSpinBox>(m, "SpinEdit2")->setValue(1);
    auto *jinak = dite<QTableWidget>(m, "jinak");
    jinak->setCurrentCell(1, 4);
    // 100 pixels right of the centre and 100 above it, so the angle is 45.0.
    klikni(m, {900, 500});
    QCOMPARE(jinak->item(1, 4)->text(), QStringLiteral("45.0"));
    jinak->setCurrentCell(1, 6);

    // Esc: nothing written, the window back to measuring.
    p.odpovedi.kroky.push_back([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); });
    stiskni(m, "merplochy");
    QCOMPARE(p.odpovedi.pocet(QStringLiteral("Form12")), 1);
    QCOMPARE(jinak->item(1, 6)->text(), QString());
    QCOMPARE(dite<QPushButton>(m, "merplochy")->text(), QStringLiteral("Měřeni plochy skupiny"));
    QVERIFY(dite<QPushButton>(m, "zapskvrnu")->isEnabled());
    QVERIFY(!dite<QGroupBox>(m, "GroupBox1")->isHidden());

    // Painted: a stroke of 16 × 16 pixels with the 16 brush, then "Ukončit vyplnění".
    double cekana = 0;
    p.odpovedi.kroky.push_back([&](QDialog &d) {
        auto &okno = static_cast<TForm12 &>(d);
        okno.findChild<QAbstractButton *>(QStringLiteral("sila16"))->click();
        // The press and release at one point leave a single 16 × 16 print of the brush, 256 raster
        // pixels.
        const QPoint bod = okno.oblastVyrezu().topLeft() + QPoint(400, 300);
        QTest::mousePress(&okno, Qt::RightButton, {}, bod);
        QTest::mouseRelease(&okno, Qt::RightButton, {}, bod);
        cekana = okno.prubezna();
        QVERIFY(!okno.findChild<QScrollBar *>(QStringLiteral("ScrollBar1"))->isEnabled());
        okno.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
    });
    stiskni(m, "merplochy");
    // The excerpt shows the picture at double size, so Rp 500 becomes 1000 raster pixels for 125
    // mm. One of them is 0.125 mm wide, and 256 × 0.125² = 4 mm²; the cell then reads 4.0.
    QCOMPARE(cekana, 256 * std::pow(125.0 / 1000, 2));
    QCOMPARE(jinak->item(1, 6)->text(), QString::number(cekana, 'f', 1));
    QVERIFY(!dite<QPushButton>(m, "merplochy")->isEnabled());
}

void TestTForm11Zapis::keysIgnoredWhileTyping()
{
    Program p;
    p.spust({zkouska::zaznam("01.03.2024")});
    TForm11 *m = naBilemObrazku(p, "paramskvr");
    auto *SpinEdit1 = dite<QSpinBox>(m, "SpinEdit1");
    QCOMPARE(SpinEdit1->value(), 1);
    // D and the keypad 4 each move SpinEdit1 on by one. The tests send releases, since the window
    // acts on the release of a key.
    QTest::keyRelease(m, Qt::Key_D);
    QCOMPARE(SpinEdit1->value(), 2);
    QTest::keyRelease(m, Qt::Key_4, Qt::KeypadModifier);
    QCOMPARE(SpinEdit1->value(), 3);

    dite<QSpinBox>(m, "SpinEdit2")->setValue(1);
    auto *jinak = dite<QTableWidget>(m, "jinak");
    jinak->setCurrentCell(1, 1);
    // Qt reports a focus widget only in the active window; without this line the cell editor could
    // not be found below.
    QApplication::setActiveWindow(p.okno.get());
    jinak->editItem(jinak->item(1, 1));
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit *>(editor));
    // keyClick sends the press and the release, so the release that would move SpinEdit1 does
    // occur, but in the editor. The value staying at 3 shows that it was taken as typing.
    QTest::keyClick(editor, Qt::Key_D);
    QCOMPARE(SpinEdit1->value(), 3);
}

QTEST_MAIN(TestTForm11Zapis)
#include "tst_tform11zapis.moc"
