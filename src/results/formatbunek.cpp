/*
 * Formats numbers and months as cell texts, with no state kept between calls.
 */
#include "formatbunek.h"

#include <cstdlib>

namespace results {

// Works in integers: (7, 2, 2) scales to 700, then (1400 + 2) / 4 = 350 gives "3.50". jmenovatel
// must not be 0, and twice the scaled numerator plus jmenovatel must fit in qint64.
QString podil(qint64 citatel, qint64 jmenovatel, int desetin, int sirka)
{
    if (jmenovatel < 0) {
        citatel = -citatel;
        jmenovatel = -jmenovatel;
    }
    qint64 mocnina = 1;
    for (int i = 0; i < desetin; ++i)
        mocnina *= 10;
    const bool zaporne = citatel < 0;
    const qint64 a = std::llabs(citatel) * mocnina;
    const qint64 zaokrouhleno = (2 * a + jmenovatel) / (2 * jmenovatel);
    QString text = QString::number(zaokrouhleno / mocnina);
    if (desetin > 0)
        text += u'.' + QString::number(zaokrouhleno % mocnina).rightJustified(desetin, u'0');
    // A negative value rounded to zero gets no sign: -1/1000 with two decimals is "0.00".
    if (zaporne && zaokrouhleno != 0)
        text.prepend(u'-');
    return text.rightJustified(sirka, u' ');
}

QString popisMesice(int rok, int mesic)
{
    return QStringLiteral(" %1.%2").arg(mesic, 2, 10, QLatin1Char('0')).arg(rok, 4, 10, QLatin1Char('0'));
}

QString maskaStran(double x)
{
    QString text = QString::number(x, 'f', 1);
    // Cutting ".0" first lets zero shrink to "0" and then to nothing.
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    if (text.startsWith(QLatin1String("0")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0")))
        text.remove(1, 1);
    return text;
}

} // namespace results
