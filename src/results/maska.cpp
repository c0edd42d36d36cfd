#include "maska.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace results::maska {

namespace {

// The digits of |x| with desetin decimals: c[od .. od + bod) the integer digits with their
// leading zeros, then exactly desetin decimals. Rounded as a decimal: first to 15 significant
// digits (the precision a double holds), then half away from zero to desetin decimals, so
// 2.675 gives 2.68 and not the binary 2.67. On the stack: the tables write thousands of these.
struct Cifry {
    QVarLengthArray<char, 64> c;
    qsizetype od = 1;
    qsizetype bod = 0;
};

Cifry rozloz(double x, int desetin)
{
    // Correctly rounded like printf's "%.14e", without its locale and stream machinery.
    char text[32] = {};
    std::to_chars(text, text + sizeof text - 1, std::fabs(x), std::chars_format::scientific, 14);
    // "d.dddddddddddddde±XX"
    const int exponent = std::atoi(text + 17);
    Cifry r;
    r.c.append('0');  // room for a carried digit
    qsizetype bod = exponent + 1;  // digits before the point
    if (bod <= 0) {
        r.c.resize(1 + (1 - bod), '0');
        bod = 1;
    }
    r.c.append(text[0]);
    r.c.append(text + 2, 14);
    if (bod > r.c.size() - 1)
        r.c.resize(1 + bod, '0');
    const qsizetype delka = bod + desetin;
    bool nahoru = false;
    if (r.c.size() - 1 > delka) {
        nahoru = r.c[1 + delka] >= '5';
        r.c.resize(1 + delka);
    } else {
        r.c.resize(1 + delka, '0');
    }
    for (qsizetype i = delka; nahoru && i >= 1; --i) {
        nahoru = r.c[i] == '9';
        r.c[i] = nahoru ? '0' : char(r.c[i] + 1);
    }
    if (nahoru) {
        r.c[0] = '1';
        r.od = 0;
        ++bod;
    }
    r.bod = bod;
    return r;
}

} // namespace

QString cislo(double x, QStringView maska)
{
    if (!std::isfinite(x))
        return QStringLiteral("?");
    const qsizetype tecka = maska.indexOf(u'.');
    const QStringView predTeckou = tecka < 0 ? maska : maska.left(tecka);
    const QStringView zaTeckou = tecka < 0 ? QStringView() : maska.mid(tecka + 1);
    const qsizetype nejmeneCelych = predTeckou.count(u'0');
    const qsizetype desetin = zaTeckou.size();
    const qsizetype nejmeneDesetin = zaTeckou.lastIndexOf(u'0') + 1;

    const Cifry r = rozloz(x, int(desetin));
    const char *cele = r.c.data() + r.od;
    qsizetype celych = r.bod;
    while (celych > 0 && *cele == '0') {
        ++cele;
        --celych;
    }
    const char *desetinne = r.c.data() + r.od + r.bod;
    qsizetype desetinnych = desetin;
    bool nuly = celych == 0;
    for (qsizetype i = 0; nuly && i < desetinnych; ++i)
        nuly = desetinne[i] == '0';
    const bool zaporne = x < 0 && !nuly;
    while (desetinnych > nejmeneDesetin && desetinne[desetinnych - 1] == '0')
        --desetinnych;
    QString vysledek;
    vysledek.reserve(std::max(celych, nejmeneCelych) + desetinnych + 3);
    if (zaporne)
        vysledek += u'-';
    if (celych < nejmeneCelych)
        vysledek.append(QString(nejmeneCelych - celych, u'0'));
    else if (celych == 0 && desetinnych == 0)
        vysledek += u'0';
    vysledek += QLatin1StringView(cele, celych);
    if (desetinnych > 0) {
        vysledek += u'.';
        vysledek += QLatin1StringView(desetinne, desetinnych);
    }
    return vysledek;
}

QString vpravo(const QString &text, int sirka)
{
    return text.size() >= sirka ? text : QString(sirka - text.size(), u' ') + text;
}

} // namespace results::maska
