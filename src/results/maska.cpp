#include "maska.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace results::maska {

namespace {

bool jenNuly(const QByteArray &b)
{
    for (char c : b)
        if (c != '0')
            return false;
    return true;
}

// The digits of |x| with desetin decimals: the integer digits without leading zeros (empty
// below 1) and exactly desetin decimals. Rounded as a decimal: first to 15 significant digits (the precision a double holds), then
// half away from zero to desetin decimals, so 2.675 gives 2.68 and not the binary 2.67.
std::pair<QByteArray, QByteArray> rozloz(double x, int desetin)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(x));
    // "d.dddddddddddddde±XX"
    QByteArray cifry;
    cifry.append(text[0]);
    cifry.append(text + 2, 14);
    const int exponent = std::atoi(text + 17);
    int bod = exponent + 1;  // digits before the point
    if (bod <= 0) {
        cifry.prepend(QByteArray(1 - bod, '0'));
        bod = 1;
    }
    if (bod > cifry.size())
        cifry.append(QByteArray(bod - cifry.size(), '0'));
    const qsizetype delka = bod + desetin;
    bool nahoru = false;
    if (cifry.size() > delka) {
        nahoru = cifry[delka] >= '5';
        cifry.truncate(delka);
    } else {
        cifry.append(QByteArray(delka - cifry.size(), '0'));
    }
    for (qsizetype i = delka - 1; nahoru && i >= 0; --i) {
        nahoru = cifry[i] == '9';
        cifry[i] = nahoru ? '0' : char(cifry[i] + 1);
    }
    if (nahoru) {
        cifry.prepend('1');
        ++bod;
    }
    QByteArray cele = cifry.left(bod);
    qsizetype nuly = 0;
    while (nuly < cele.size() && cele[nuly] == '0')
        ++nuly;
    return {cele.mid(nuly), cifry.mid(bod)};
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

    auto [cele, desetinne] = rozloz(x, int(desetin));
    const bool zaporne = x < 0 && !(jenNuly(cele) && jenNuly(desetinne));
    if (cele.size() < nejmeneCelych)
        cele.prepend(QByteArray(nejmeneCelych - cele.size(), '0'));
    while (desetinne.size() > nejmeneDesetin && desetinne.endsWith('0'))
        desetinne.chop(1);
    if (cele.isEmpty() && desetinne.isEmpty())
        cele = "0";
    QString vysledek;
    vysledek.reserve(cele.size() + desetinne.size() + 2);
    if (zaporne)
        vysledek += u'-';
    vysledek += QLatin1StringView(cele);
    if (!desetinne.isEmpty()) {
        vysledek += u'.';
        vysledek += QLatin1StringView(desetinne);
    }
    return vysledek;
}

QString vpravo(const QString &text, int sirka)
{
    return text.size() >= sirka ? text : QString(sirka - text.size(), u' ') + text;
}

} // namespace results::maska
