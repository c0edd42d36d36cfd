/*
 * Reads three small files of a program directory: a percentage for the interface scale, six
 * instrument lines and a block of raw bytes. The readers start from a result that already holds
 * defaults and replace them after a successful read, so the caller gets usable values together
 * with the status. A missing scale file is created by nactiZvetseni, while ctiZvetseni leaves the
 * directory as it is.
 */
#include "startfiles.h"

#include "data/atomicfile.h"
#include "data/textfile.h"
#include "data/zaznam.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace app {

namespace {
const QString zvetsitZve = QStringLiteral("Zvetsit.zve");
}

Zvetseni ctiZvetseni(const QString &adresar)
{
    Zvetseni z;
    const data::Obsah obsah = data::nactiSoubor(adresar + u'/' + zvetsitZve, 256);
    if (!obsah.existuje)
        return z;
    if (!obsah.status) {
        z.status = obsah.status;
        return z;
    }
    // Only the first line counts: a note written under the number does not undo it.
    bool ok = false;
    // value(0) gives an empty text for an empty file, so toInt fails and 1.2 stays. "150" gives
    // 1.5; "150 %" is not a whole number and is refused.
    const int procenta = data::textfile::dekoduj(obsah.bajty).value(0).trimmed().toInt(&ok);
    if (ok && procenta >= 101 && procenta <= 199)
        z.faktorZvetseni = float(procenta) / 100;
    return z;
}

Zvetseni nactiZvetseni(const QString &adresar)
{
    const QString cesta = adresar + u'/' + zvetsitZve;
    if (!QFileInfo::exists(cesta)) {
        Zvetseni z;
        z.status = data::zapisAtomicky(cesta, "120");
        return z;
    }
    return ctiZvetseni(adresar);
}

int skalaPro(int vyskaObrazovky, float faktorZvetseni)
{
    // The height is divided in integers first: 1080 with 1.2 gives 108 * 1.2 = 129.6 before
    // rounding. A height of 600 would give 72 and is raised to 100.
    return std::max(100, data::zaokrouhli(double(vyskaObrazovky / 10) * double(faktorZvetseni)));
}

Pristroj vychoziPristroj()
{
    return {QString(), QStringLiteral("Přístroj"), QStringLiteral("80"), QStringLiteral("18"),
            QStringLiteral("1350"), QString()};
}

NactenyPristroj nactiPristroj(const QString &adresar)
{
    NactenyPristroj n;
    const data::textfile::Text t = data::textfile::nactiText(adresar + QStringLiteral("/pristroj.dat"), 64 * 1024);
    if (!t.existuje || !t.status) {
        n.status = t.status;
        return n;
    }
    const QStringList &radky = t.radky;
    // Once the file has been read, a missing line becomes empty, not the default; lines after the
    // sixth are ignored.
    for (size_t i = 0; i < n.pristroj.size(); ++i)
        n.pristroj[i] = qsizetype(i) < radky.size() ? radky[qsizetype(i)] : QString();
    return n;
}

DoplnkovaData nactiDoplnkovaData(const QString &adresar)
{
    DoplnkovaData d;
    const data::Obsah obsah =
        data::nactiSoubor(adresar + QStringLiteral("/Motfakul.dat"), velikostDoplnkovychDat);
    d.status = obsah.status;
    // Replacing as many bytes as are put in keeps the block's length: a 3-byte file leaves 24 997
    // zeros behind it.
    if (obsah.status)
        d.doplnkovaData.replace(0, obsah.bajty.size(), obsah.bajty);
    return d;
}

} // namespace app
