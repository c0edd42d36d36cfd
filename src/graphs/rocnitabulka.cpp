/*
 * Computes a page of the yearly table as plain data, without painting, and checks the numbers
 * typed for it. stranaTabulky calls mesic for four consecutive months; mesic takes the ephemeris
 * of each day and finds the rotation starts by comparing L0 with the day before. The two parsers
 * answer bad input with an empty optional and leave any message to the caller.
 */
#include "rocnitabulka.h"

#include "astro/efemeridy.h"
#include "data/zarovnani.h"

#include <QCoreApplication>
#include <QDate>

namespace graphs {

namespace {

constexpr int dnuMesicu[12] {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const char *const nazvyMesicu[12] {
    QT_TRANSLATE_NOOP("graphs::TForm10", "leden"), QT_TRANSLATE_NOOP("graphs::TForm10", "únor"),
    QT_TRANSLATE_NOOP("graphs::TForm10", "březen"), QT_TRANSLATE_NOOP("graphs::TForm10", "duben"),
    QT_TRANSLATE_NOOP("graphs::TForm10", "květen"), QT_TRANSLATE_NOOP("graphs::TForm10", "červen"),
    QT_TRANSLATE_NOOP("graphs::TForm10", "červenec"), QT_TRANSLATE_NOOP("graphs::TForm10", "srpen"),
    QT_TRANSLATE_NOOP("graphs::TForm10", "září"), QT_TRANSLATE_NOOP("graphs::TForm10", "říjen"),
    QT_TRANSLATE_NOOP("graphs::TForm10", "listopad"), QT_TRANSLATE_NOOP("graphs::TForm10", "prosinec")};

MesicTabulky mesic(int rok, int m, int j, bool sPrestupnym)
{
    MesicTabulky t;
    t.mesic = m;
    t.nazev = QString::fromUtf8(nazvyMesicu[m - 1]);
    const int dnu = dnuMesicu[m - 1] + (sPrestupnym ? 1 : 0);
    double pamet = 0;
    for (int n = 1; n <= dnu; ++n) {
        const astro::Efemeridy e = astro::efemeridy(quint16(rok), quint16(m), quint16(n), 0);
        t.dny.push_back({n, data::jednoMisto(e.L0), data::jednoMisto(e.B0), data::jednoMisto(e.P)});
        // Listed only when day n opens a rotation: with L0 at 5° on day 12 and about 352° on day
        // 13, the entry is day 13 with that day's rotation number. A start after the 27th goes 20
        // units lower, clear of one early in the same month.
        const QString text = QString::number(n) + QStringLiteral("- ") + QString::number(e.rotaceC);
        if (n == 1) {
            // Day 1 has no previous value to compare. An L0 above 347 means that 0° was passed
            // less than about 13° ago, within the last day, so the start is listed here.
            if (e.L0 > 347) {
                t.rotace.push_back({text, 200 * j - 130, 880});
                pamet = 347;
            } else {
                pamet = e.L0;
            }
            continue;
        }
        // L0 falls by about 13° a day; a rise means the central meridian passed 0° again.
        if (pamet < e.L0)
            t.rotace.push_back({text, 200 * j - 50, n > 27 ? 900 : 880});
        pamet = e.L0;
    }
    return t;
}

} // namespace

StranaTabulky stranaTabulky(int rok, int offset)
{
    StranaTabulky s;
    s.rok = rok;
    s.offset = offset;
    for (int j = 1; j <= 4; ++j) {
        // The offset must lie in 0..8, as m indexes the twelve-month arrays; offset 4 with j = 2
        // gives June in the second column.
        const int m = offset + j;
        // 29 February belongs to the leap year's page, rotation check included.
        s.mesice.push_back(mesic(rok, m, j, m == 2 && QDate::isLeapYear(rok)));
    }
    return s;
}

std::optional<int> rokTabulky(const QString &text)
{
    bool ok = false;
    // Empty text or trailing letters leave ok false.
    const int r = text.trimmed().toInt(&ok);
    return ok && r >= 1 && r <= 9999 ? std::optional<int>(r) : std::nullopt;
}

std::optional<int> meritkoTabulky(const QString &text)
{
    bool ok = false;
    const int k = text.trimmed().toInt(&ok);
    return ok && k >= 1 && k <= 160 ? std::optional<int>(k) : std::nullopt;
}

QString nazevObrazkuTabulky(int rok, int offset)
{
    return QStringLiteral("Souřadnice %1 %2 - %3.bmp").arg(rok).arg(offset + 1).arg(offset + 4);
}

} // namespace graphs
