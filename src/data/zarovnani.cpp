/*
 * Pads text on the left by measured width or by character count, and formats one-decimal numbers.
 */
#include "zarovnani.h"

#include <algorithm>

namespace data {

namespace {
constexpr int maxMezer = 15;
}

QString zarovnejVpravo(const QString &text, int sirka, const std::function<int(const QString &)> &sirkaTextu)
{
    const int d = sirka - sirkaTextu(text);
    if (d < 3)
        return text;
    // One space fewer than fits, so 3 to 5 free pixels add none; d = 10 gives 10 / 3 - 1 = 2.
    return QString(std::min(d / 3 - 1, maxMezer), u' ') + text;
}

QString doplnNaDelku(const QString &text, int n)
{
    if (text.size() >= n)
        return text;
    QString r;
    pridejDoplnene(r, text, n);
    return r;
}

void pridejDoplnene(QString &radek, QStringView text, int n)
{
    if (text.size() < n)
        radek.resize(radek.size() + std::min<qsizetype>(n - text.size(), maxMezer), u' ');
    radek.append(text);
}

QString jednoMisto(double v)
{
    // Tested after formatting, since -0.04 becomes "-0.0" only by rounding.
    const QString t = QString::number(v, 'f', 1);
    return t == QLatin1String("-0.0") ? QStringLiteral("0.0") : t;
}

} // namespace data
