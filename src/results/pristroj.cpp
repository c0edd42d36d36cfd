/*
 * Works on the instrument lines as plain values: picks the observatory line, merges the panel's
 * fields, forms the magnification texts and encodes the lines for the file. Showing and saving
 * both ask radekObservatore, so the panel writes to the line it read from.
 */
#include "pristroj.h"

#include "maska.h"

#include "data/textfile.h"
#include "data/zaznam.h"

#include <QStringList>

namespace results {

int radekObservatore(int pohled)
{
    return pohled == 1 ? 1 : 6;
}

QString poleObservatore(const Pristroj &p, int pohled, const QString &stanicePosledniho)
{
    // Line numbers count from 1 and array places from 0, hence the - 1.
    const QString &radek = p[size_t(radekObservatore(pohled) - 1)];
    return radek.isEmpty() ? stanicePosledniho : radek;
}

Pristroj potvrdPristroj(Pristroj p, int pohled, const PolePristroje &pole)
{
    p[size_t(radekObservatore(pohled) - 1)] = pole.observator;
    p[1] = pole.pristroj;
    p[2] = pole.prumer;
    p[3] = pole.okular;
    p[4] = pole.ohnisko;
    return p;
}

QString zvetseniProtokolu(const QString &ohnisko, const QString &okular)
{
    bool ohniskoOk = false, okularOk = false;
    const double f = ohnisko.trimmed().toDouble(&ohniskoOk);
    const double o = okular.trimmed().toDouble(&okularOk);
    if (!ohniskoOk || !okularOk || o == 0)
        return maska::vpravo(QStringLiteral("?"), 3);
    // A focal length of 1000 and an eyepiece of 12.5 give 80, padded on the left to three
    // characters.
    return maska::vpravo(QString::number(data::zaokrouhli(f / o)), 3);
}

QString zvetseniCertifikatu(const QString &ohnisko, const QString &okular)
{
    bool ohniskoOk = false, okularOk = false;
    // Only whole numbers parse here, so an eyepiece of 12.5 gives "?", and 1000 / 30 is cut to 33.
    const qint64 f = ohnisko.trimmed().toLongLong(&ohniskoOk);
    const qint64 o = okular.trimmed().toLongLong(&okularOk);
    if (!ohniskoOk || !okularOk || o == 0)
        return maska::vpravo(QStringLiteral("?"), 5);
    return maska::vpravo(QString::number(f / o), 5);
}

QByteArray souborPristroje(const Pristroj &p)
{
    return data::textfile::zakoduj(QStringList(p.begin(), p.end()));
}

} // namespace results
