/*
 * Turns one record, its ephemeris and its computed indices into strings with fixed logical
 * positions; nothing is painted here. textyZakresu fills the heading list and then appends labels,
 * table headings, values and index rows to one block. The kind of record found by druhZaznamu
 * decides how many index rows and columns there are. Labels and values are built by separate
 * functions and meet only through equal y coordinates, so a change of order or spacing in one has
 * to be repeated in the others.
 */
#include "textzakresu.h"

#include <QCoreApplication>
#include <QTime>

#include <array>

namespace drawing {

namespace {

constexpr int sirkaHodnoty = 50;
constexpr int sirkaIndexu = 28;

QString dveMista(double v)
{
    return QString::number(v, 'f', 2);
}

void popisky(std::vector<Napis> &blok)
{
    // The order is shared with two other lists: the first 12 labels stand beside the values of
    // hodnoty, the last 8 beside the rows of poleIndexu.
    static constexpr std::array<const char *, 20> texty = {
        QT_TRANSLATE_NOOP("drawing::TForm2", "Čas UT"), QT_TRANSLATE_NOOP("drawing::TForm2", "Podmínky"),
        QT_TRANSLATE_NOOP("drawing::TForm2", "Obraz"), QT_TRANSLATE_NOOP("drawing::TForm2", "Kvalita"),
        QT_TRANSLATE_NOOP("drawing::TForm2", "Rotace"), QT_TRANSLATE_NOOP("drawing::TForm2", "Lt"),
        QT_TRANSLATE_NOOP("drawing::TForm2", "Bo"), QT_TRANSLATE_NOOP("drawing::TForm2", "P"),
        QT_TRANSLATE_NOOP("drawing::TForm2", "gc"), QT_TRANSLATE_NOOP("drawing::TForm2", "fc"),
        QT_TRANSLATE_NOOP("drawing::TForm2", "rc"), QT_TRANSLATE_NOOP("drawing::TForm2", "F"),
        QT_TRANSLATE_NOOP("drawing::TForm2", "g"), QT_TRANSLATE_NOOP("drawing::TForm2", "f"),
        QT_TRANSLATE_NOOP("drawing::TForm2", "r"), QT_TRANSLATE_NOOP("drawing::TForm2", "CV"),
        QT_TRANSLATE_NOOP("drawing::TForm2", "SN"), QT_TRANSLATE_NOOP("drawing::TForm2", "RB"),
        QT_TRANSLATE_NOOP("drawing::TForm2", "Plocha"), QT_TRANSLATE_NOOP("drawing::TForm2", "Polokoule"),
    };
    for (size_t i = 0; i < texty.size(); ++i)
        blok.push_back({{570, 100 + 18 * int(i + 1)}, QCoreApplication::translate("drawing::TForm2", texty[i])});
}

void nadpisyTabulky(std::vector<Napis> &blok)
{
    blok.push_back({{20, 540}, QCoreApplication::translate("drawing::TForm2", "Typ")});
    blok.push_back({{20, 560}, QStringLiteral("b")});
    blok.push_back({{20, 580}, QStringLiteral("l")});
    blok.push_back({{10, 600}, QCoreApplication::translate("drawing::TForm2", "p.skv.")});
    blok.push_back({{10, 630}, QCoreApplication::translate("drawing::TForm2", "č. sku.")});
}

void hodnoty(std::vector<Napis> &blok, const data::TZaznam &z, const astro::Efemeridy &e)
{
    const std::array<QString, 12> texty = {
        casUT(z.cas), QString::number(z.pp), QString::number(z.obr), QString::number(z.q),
        QString::number(e.rotaceC), dveMista(e.L0), dveMista(e.B0), dveMista(e.P),
        QString::number(z.gc), QString::number(z.fc), QString::number(z.rc), QString::number(z.fpole),
    };
    // The first value is at y 118, the height of the first label (100 + 18 · 1); the twelfth is at
    // 118 + 18 · 11 = 316, so the index rows go on from 334.
    for (size_t i = 0; i < texty.size(); ++i)
        blok.push_back({{678, 118 + 18 * int(i)}, texty[i], sirkaHodnoty});
}

using Pole = quint16_le data::TPolokoule::*;
// Same order as the last eight labels. The first six, g to rb, are the ones special records show
// too, so the two areas have to stay at the end.
constexpr std::array<Pole, 8> poleIndexu = {
    &data::TPolokoule::g, &data::TPolokoule::f, &data::TPolokoule::r, &data::TPolokoule::cv,
    &data::TPolokoule::sn, &data::TPolokoule::rb, &data::TPolokoule::plocha, &data::TPolokoule::plochak,
};

void radkyIndexu(std::vector<Napis> &blok, DruhZaznamu druh, const data::TSouhrn &s)
{
    const int radku = druh == DruhZaznamu::Obycejny ? 8 : 6;
    for (int i = 0; i < radku; ++i) {
        const Pole pole = poleIndexu[size_t(i)];
        const int sever = s.sever.*pole;
        // Widened to int before adding, so two large 16-bit halves do not wrap in the sum.
        const int jih = s.jih.*pole;
        const int y = 334 + 18 * i;
        blok.push_back({{650, y}, QString::number(sever + jih), sirkaIndexu});
        if (druh != DruhZaznamu::Zvlastni) {
            blok.push_back({{699, y}, QString::number(sever), sirkaIndexu});
            blok.push_back({{750, y}, QString::number(jih), sirkaIndexu});
        }
    }
}

} // namespace

DruhZaznamu druhZaznamu(const data::TZaznam &z)
{
    if (!data::jeZvlastni(z))
        return DruhZaznamu::Obycejny;
    // The count is tested first, so group 1 is looked at only when the record has a group.
    if (z.pocskupin >= 1 && data::jenPolokoule(z.skupiny(1)) != data::Polokoule::Neznama)
        return DruhZaznamu::ZvlastniPolokoule;
    return DruhZaznamu::Zvlastni;
}

QString casUT(quint16 cas)
{
    // For example 1234 gives 12 · 60 + 34 = 754 minutes and the text "12:34:00"; 2430 gives 1470
    // minutes, which QTime wraps to "0:30:00".
    const int minut = cas / 100 * 60 + cas % 100;
    // The end of the day (NOAA's 00:00 stored on the day before) is not the start of that day.
    if (minut == 24 * 60)
        return QStringLiteral("24:00:00");
    return QTime(0, 0).addSecs(minut * 60).toString(QStringLiteral("H:mm:ss"));
}

TextyZakresu textyZakresu(const data::TZaznam &z, const astro::Efemeridy &e,
                          const data::TSouhrn &souhrn, int plochaFakuli)
{
    TextyZakresu t;
    t.hlavicka = {
        {{540, 20}, QCoreApplication::translate("drawing::TForm2", "Datum :             ") + z.datum.text()},
        {{540, 45}, QCoreApplication::translate("drawing::TForm2", "Pozorovatel :   ") + z.pozorovatel.text()},
        {{540, 70}, QCoreApplication::translate("drawing::TForm2", "Stanice :           ") + z.stanice.text()},
    };
    popisky(t.blok);
    nadpisyTabulky(t.blok);
    hodnoty(t.blok, z, e);
    const DruhZaznamu druh = druhZaznamu(z);
    radkyIndexu(t.blok, druh, souhrn);
    if (druh != DruhZaznamu::Zvlastni) {
        // y 478 is the row right after the eight index rows (334 + 18 · 8), and x 699 is the
        // column of the northern values.
        t.blok.push_back({{570, 478}, QCoreApplication::translate("drawing::TForm2", "Plocha fakulí")});
        t.blok.push_back({{699, 478}, QString::number(plochaFakuli)});
    }
    return t;
}

} // namespace drawing
