/*
 * Collects the distinct observer names as stored bytes, so comparing and sorting go by byte, and
 * decodes them to text only for the returned list.
 */
#include "pozorovatele.h"

#include "data/recordstore.h"

#include <QSet>

#include <algorithm>

namespace app {

QStringList seznamPozorovatelu(const data::RecordStore &store)
{
    std::vector<QByteArray> jmena;
    QSet<QByteArray> videna;
    // Record order decides which names stay once the limit is reached.
    for (int k = 1; k <= store.pocetZaznamu() && jmena.size() < maxPozorovatelu - 1; ++k) {
        const QByteArray j = store.zaznam(k).pozorovatel.bytes().toByteArray();
        if (!videna.contains(j)) {
            videna.insert(j);
            jmena.push_back(j);
        }
    }
    std::sort(jmena.begin(), jmena.end());
    QStringList seznam;
    for (const QByteArray &j : jmena)
        seznam << data::cp1250::decode(j);
    return seznam;
}

} // namespace app
