// Another data file merged into a small store: "Slučování dataxů" (with and without leaving
// out equal dates) or the facular merge, chosen by the first byte. Whatever the file holds,
// the store keeps at least its own records, stays sorted when the merge says it was done, and
// is never grown beyond its capacity.
#include "fuzz.h"

#include "drawing/slucovani.h"

#include <QDate>

namespace {

QByteArray malySklad()
{
    QByteArray b;
    for (int k = 0; k < 5; ++k) {
        data::TZaznam z = data::prazdnyZaznam(QDate(2024, 1, 1).addDays(k * 2));
        z.pozorovatel.setBytes("Alfa");
        z.cas = 800;
        z.polomer = 125;
        b.append(reinterpret_cast<const char *>(&z), sizeof z);
    }
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QByteArray sklad = malySklad();
    fuzz::Vstup v(data, size);
    const uint8_t volba = v.bajt();
    fuzz::zapis(QStringLiteral("datax.dat"), sklad);
    fuzz::zapis(QStringLiteral("jiny.dat"), v.zbytek());

    data::RecordStore store;
    store.nacti(fuzz::slozka(), QDate(2026, 12, 31), {.zaloha = false});
    const int predtim = store.pocetZaznamu();
    drawing::SouborZaznamu s = drawing::nactiZaznamy(fuzz::slozka() + QStringLiteral("/jiny.dat"), drawing::nejvicePridanych);
    if (!s.status)
        return 0;
    fuzz::over(qsizetype(s.zaznamy.size()) * data::velikostZaznamu <= v.zbytek().size(), "more records than the file holds");
    if (volba % 3 == 2) {
        const drawing::SlouceniFakuli f = drawing::slucFakule(store, std::move(s.zaznamy));
        fuzz::over(f.provedeno || store.pocetZaznamu() == predtim, "a refused facular merge changed the count");
    } else {
        const drawing::Shody shody = drawing::najdiShody(store, s.zaznamy);
        const data::Ulozeni u = drawing::pripojZaznamy(store, s.zaznamy, volba % 3 == 1 ? &shody.shodne : nullptr);
        fuzz::over(u.vlozeno || store.pocetZaznamu() == predtim, "a refused merge changed the count");
    }
    fuzz::over(store.pocetZaznamu() >= predtim && store.pocetZaznamu() <= store.kapacita(), "store size");
    drawing::shodnaData(store);
    return 0;
}
