/*
 * Reads a file of records into memory and merges it into the store, either by appending its
 * records or by taking over facular fields day by day. Both merges do their checks first and on a
 * refusal return a message with the store untouched; otherwise they gather one data::Davka and
 * hand it to store.sluc in a single call. najdiShody marks, in file order, the records whose dates
 * the store already has, and shodnaData lists stored records sharing a date with a neighbour.
 */
#include "slucovani.h"

#include "data/atomicfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <cstring>

namespace drawing {

namespace {

QByteArray datum(const data::TZaznam &z)
{
    return z.datum.bytes().toByteArray();
}

// The date text in the form "dd.mm.yyyy"; a date that cannot be read stays as it is.
QByteArray jednotneDatum(const data::TZaznam &z)
{
    const auto d = data::ctiDatum(z.datum.bytes());
    return d ? data::textData(*d).toLatin1() : datum(z);
}

QString zpravaNeplatneDatum(int i, const data::TZaznam &z)
{
    return QCoreApplication::translate("drawing::TForm2", "Záznam %1 přidávaného souboru má neplatné datum \"%2\". Nic nebylo sloučeno.")
        .arg(i + 1)
        .arg(z.datum.text());
}

// The first of the chosen file records whose date cannot be read.
std::optional<QString> neplatneDatum(const std::vector<data::TZaznam> &zaznamy, const std::vector<int> &vybrane)
{
    for (const int i : vybrane)
        if (!data::ctiDatum(zaznamy[size_t(i)].datum.bytes()))
            return zpravaNeplatneDatum(i, zaznamy[size_t(i)]);
    return std::nullopt;
}

// The facular fields of the file records of s's day whose first vertex differs, taken into s
// with their facular count, its special text cleared; true when any was.
bool prevezmiFakule(data::TZaznam &s, const std::vector<data::TZaznam> &zaznamy, const std::vector<int> &dne)
{
    bool upraven = false;
    for (const int i : dne) {
        const data::TZaznam &z = zaznamy[size_t(i)];
        for (int j = 1; j <= data::maxSlotu; ++j) {
            // Only first vertices are compared: a 0 in the file never erases a field of s, and an
            // equal one leaves that field alone even if later vertices differ. The comparison is
            // with s as already changed, so of several file records of the day the last one to
            // differ wins the slot.
            const quint16 prvni = z.fakule(j).vrchol(1);
            if (prvni == 0 || prvni == s.fakule(j).vrchol(1))
                continue;
            s.fakule(j) = z.fakule(j);
            s.pocfakuli = z.pocfakuli;
            s.zvlastni.clear();
            upraven = true;
        }
    }
    return upraven;
}

} // namespace

SouborZaznamu nactiZaznamy(const QString &cesta, int nejvice)
{
    SouborZaznamu s;
    QFile f(cesta);
    if (data::Status st = data::otevriKCteni(f, data::RecordStore::nejvetsiSoubor); !st) {
        s.status = std::move(st);
        return s;
    }
    // The division drops an incomplete record at the end of the file. The limit is tested before
    // memory is taken; nejvice of 0 or less means no limit.
    const qint64 pocet = f.size() / data::velikostZaznamu;
    if (nejvice > 0 && pocet > nejvice) {
        s.status = data::Status::chyba(QCoreApplication::translate("drawing::TForm2", zpravaMocZaznamu.toUtf8().constData()));
        return s;
    }
    s.zaznamy.resize(size_t(pocet));
    const qint64 bajtu = pocet * data::velikostZaznamu;
    // The bytes go straight into the array, so TZaznam must keep the exact layout and size of a
    // record in the file. A short read discards everything.
    if (f.read(reinterpret_cast<char *>(s.zaznamy.data()), bajtu) != bajtu) {
        s.zaznamy.clear();
        s.status = data::Status::chyba(QCoreApplication::translate("drawing::TForm2", "Chyba při čtení %1: %2").arg(cesta, f.errorString()));
        return s;
    }
    for (data::TZaznam &z : s.zaznamy)
        data::normalizuj(z);
    return s;
}

Shody najdiShody(const data::RecordStore &store, const std::vector<data::TZaznam> &zaznamy)
{
    // Dates are compared byte by byte here, not in the unified form slucFakule uses, so one day
    // written in two ways does not match. pocet counts pairs: a date twice in the store and twice
    // in the file adds 4.
    QHash<QByteArray, int> vStore;
    for (int k = 1; k <= store.pocetZaznamu(); ++k)
        ++vStore[datum(store.zaznam(k))];
    Shody s;
    s.shodne.reserve(zaznamy.size());
    for (const data::TZaznam &z : zaznamy) {
        const int n = vStore.value(datum(z));
        s.shodne.push_back(n > 0);
        s.pocet += n;
    }
    return s;
}

data::Ulozeni pripojZaznamy(data::RecordStore &store, const std::vector<data::TZaznam> &zaznamy,
                            const std::vector<bool> *vynechat)
{
    data::Ulozeni u;
    std::vector<int> vybrane;
    // Without vynechat every record is taken; otherwise it needs an entry for each record of
    // zaznamy.
    for (int i = 0; i < int(zaznamy.size()); ++i)
        if (!vynechat || !(*vynechat)[size_t(i)])
            vybrane.push_back(i);
    if (const auto z = store.bezMista(qint64(vybrane.size()))) {
        u.zpravy << *z;
        return u;
    }
    if (const auto z = neplatneDatum(zaznamy, vybrane)) {
        u.zpravy << *z;
        return u;
    }
    data::Davka davka;
    for (const int i : vybrane)
        davka.pridat.push_back(zaznamy[size_t(i)]);
    davka.metoda = data::Metoda {true, false, 125};
    return store.sluc(davka, data::Ukladani::Pozdeji);
}

SlouceniFakuli slucFakule(data::RecordStore &store, std::vector<data::TZaznam> zaznamy)
{
    SlouceniFakuli v;
    QHash<QByteArray, int> dnyStore;
    for (int k = 1; k <= store.pocetZaznamu(); ++k)
        dnyStore.insert(jednotneDatum(store.zaznam(k)), k);
    QHash<QByteArray, int> noveDny;  // a new day and how often the file brings it
    std::vector<int> nove;
    QHash<QByteArray, std::vector<int>> dnySouboru;
    for (int i = 0; i < int(zaznamy.size()); ++i) {
        data::TZaznam &z = zaznamy[size_t(i)];
        // Dates are unified on both sides before they serve as keys, so different spellings of one
        // day meet. The file records are changed here, which is why they come by value.
        z.datum.setBytes(jednotneDatum(z));
        dnySouboru[datum(z)].push_back(i);
        if (!dnyStore.contains(datum(z))) {
            ++noveDny[datum(z)];
            nove.push_back(i);
        }
    }
    if (nove.size() > size_t(nejviceNovychDnu)) {
        v.zpravy << QCoreApplication::translate("drawing::TForm2", "Soubor přináší %1 nových dnů, najednou lze přidat nejvýše %2. "
                                   "Nic nebylo sloučeno.")
                        .arg(nove.size())
                        .arg(nejviceNovychDnu);
        return v;
    }
    // A new day brought by 3 file records stands 3 times in nove and adds 3 each time, so room is
    // asked for 9. This must agree with the last loop, which adds each of the 3 records 3 times.
    int pridat = 0;
    for (const int i : nove)
        pridat += noveDny.value(datum(zaznamy[size_t(i)]));
    if (const auto z = store.bezMista(pridat)) {
        v.zpravy << *z;
        return v;
    }
    if (const auto z = neplatneDatum(zaznamy, nove)) {
        v.zpravy << *z;
        return v;
    }

    // Each record takes the faculae of its day on its own, so the records are made ready
    // here, in store order and then the new ones, and the store sorts them once.
    data::Davka davka;
    for (int k = 1; k <= store.pocetZaznamu(); ++k) {
        data::TZaznam s = store.zaznam(k);
        s.datum.setBytes(jednotneDatum(s));
        const bool upraven = prevezmiFakule(s, zaznamy, dnySouboru.value(datum(s)));
        v.upraveno += upraven;
        // A record whose date text alone was unified is replaced too, but upraveno leaves it out,
        // as it counts only records that took over faculae.
        if (std::memcmp(&s, &store.zaznam(k), sizeof s) != 0)
            davka.nahradit.emplace_back(k, s);
    }
    for (const int i : nove)
        for (int n = noveDny.value(datum(zaznamy[size_t(i)])); n > 0; --n) {
            data::TZaznam s = zaznamy[size_t(i)];
            v.upraveno += prevezmiFakule(s, zaznamy, dnySouboru.value(datum(s)));
            davka.pridat.push_back(s);
            ++v.pridano;
        }
    const data::Ulozeni u = store.sluc(davka, data::Ukladani::Pozdeji);
    v.provedeno = u.vlozeno;
    v.zpravy << u.zpravy;
    return v;
}

std::vector<int> shodnaData(const data::RecordStore &store)
{
    std::vector<int> k;
    // The bounds keep i - 1 and i + 1 within the store's records, numbered from 1. Only neighbours
    // are compared, so equal dates must stand side by side to be found.
    for (int i = 2; i < store.pocetZaznamu(); ++i) {
        const auto &d = store.zaznam(i).datum;
        if (d == store.zaznam(i - 1).datum || d == store.zaznam(i + 1).datum)
            k.push_back(i);
    }
    return k;
}

} // namespace drawing
