#include "pozorovatele.h"

#include "data/recordstore.h"

#include <QSet>

#include <algorithm>

namespace data {

namespace {

void seradBajtove(QStringList &jmena)
{
    std::sort(jmena.begin(), jmena.end(), [](const QString &a, const QString &b) {
        return data::cp1250::encode(a) < data::cp1250::encode(b);
    });
}

} // namespace

QStringList seznamPozorovatelu(const data::RecordStore &store)
{
    // Views of the stored names: nothing is allocated per record.
    std::vector<QByteArrayView> jmena;
    QSet<QByteArrayView> videna;
    for (int k = 1; k <= store.pocetZaznamu() && jmena.size() < maxPozorovatelu - 1; ++k) {
        const QByteArrayView j = store.zaznam(k).pozorovatel.bytes();
        if (!videna.contains(j)) {
            videna.insert(j);
            jmena.push_back(j);
        }
    }
    QStringList seznam;
    for (const QByteArrayView j : jmena)
        seznam << data::cp1250::decode(j);
    seradBajtove(seznam);
    return seznam;
}

void pridejPozorovatele(QStringList &pozorovatele, const QString &jmeno)
{
    if (pozorovatele.contains(jmeno))
        return;
    if (pozorovatele.size() < maxPozorovatelu)
        pozorovatele << jmeno;
    else
        pozorovatele.last() = jmeno;
    seradBajtove(pozorovatele);
}

} // namespace data
