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
    // A programme has a few observers: their names are compared in turn, and a set of them is
    // made only when there are many.
    constexpr size_t bezMnoziny = 16;
    QSet<QByteArrayView> videna;
    for (int k = 1; k <= store.pocetZaznamu() && jmena.size() < maxPozorovatelu - 1; ++k) {
        const QByteArrayView j = store.zaznam(k).pozorovatel.bytes();
        const bool nove = jmena.size() < bezMnoziny ? std::find(jmena.begin(), jmena.end(), j) == jmena.end() : !videna.contains(j);
        if (!nove)
            continue;
        jmena.push_back(j);
        if (jmena.size() == bezMnoziny)
            videna = QSet<QByteArrayView>(jmena.begin(), jmena.end());
        else if (jmena.size() > bezMnoziny)
            videna.insert(j);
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
