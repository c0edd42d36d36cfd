#include "slucovani.h"

#include "data/atomicfile.h"

#include <QFile>
#include <QHash>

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

QString zpravaPlno(const data::RecordStore &store, int pridat)
{
    return QStringLiteral("Záznamy nelze přidat: místo pro %1 záznamů nestačí na dalších %2. "
                          "Ulož data a spusť program znovu.")
        .arg(store.kapacita())
        .arg(pridat);
}

QString zpravaNeplatneDatum(int i, const data::TZaznam &z)
{
    return QStringLiteral("Záznam %1 přidávaného souboru má neplatné datum \"%2\". Nic nebylo sloučeno.")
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

void pripoj(data::RecordStore &store, const data::TZaznam &z)
{
    store.pracovni = z;
    store.vlozNovy();
}

// Sorts the store by date after records were appended; a message when a date stops it.
QStringList serad(data::RecordStore &store)
{
    if (const int k = store.seraditdata())
        return {QStringLiteral("Data nelze seřadit: datum záznamu %1 (\"%2\") není platné.")
                    .arg(k)
                    .arg(store.zaznam(k).datum.text())};
    return {};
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
    const qint64 pocet = f.size() / data::velikostZaznamu;
    if (nejvice > 0 && pocet > nejvice) {
        s.status = data::Status::chyba(zpravaMocZaznamu);
        return s;
    }
    s.zaznamy.resize(size_t(pocet));
    const qint64 bajtu = pocet * data::velikostZaznamu;
    if (f.read(reinterpret_cast<char *>(s.zaznamy.data()), bajtu) != bajtu) {
        s.zaznamy.clear();
        s.status = data::Status::chyba(QStringLiteral("Chyba při čtení %1: %2").arg(cesta, f.errorString()));
        return s;
    }
    for (data::TZaznam &z : s.zaznamy)
        data::normalizuj(z);
    return s;
}

Shody najdiShody(const data::RecordStore &store, const std::vector<data::TZaznam> &zaznamy)
{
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
    for (int i = 0; i < int(zaznamy.size()); ++i)
        if (!vynechat || !(*vynechat)[size_t(i)])
            vybrane.push_back(i);
    if (store.pocetZaznamu() + int(vybrane.size()) > store.kapacita()) {
        u.zpravy << zpravaPlno(store, int(vybrane.size()));
        return u;
    }
    if (const auto z = neplatneDatum(zaznamy, vybrane)) {
        u.zpravy << *z;
        return u;
    }
    for (const int i : vybrane)
        pripoj(store, zaznamy[size_t(i)]);
    u.vlozeno = true;
    u.zpravy << serad(store);
    store.zaznam(1).polomer = 125;
    store.polomerR = 125;
    store.heliograficke = false;
    store.posledni();
    store.zmenaDat = true;
    return u;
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
        z.datum.setBytes(jednotneDatum(z));
        dnySouboru[datum(z)].push_back(i);
        if (!dnyStore.contains(datum(z))) {
            ++noveDny[datum(z)];
            nove.push_back(i);
        }
    }
    if (nove.size() > size_t(nejviceNovychDnu)) {
        v.zpravy << QStringLiteral("Soubor přináší %1 nových dnů, najednou lze přidat nejvýše %2. "
                                   "Nic nebylo sloučeno.")
                        .arg(nove.size())
                        .arg(nejviceNovychDnu);
        return v;
    }
    int pridat = 0;
    for (const int i : nove)
        pridat += noveDny.value(datum(zaznamy[size_t(i)]));
    if (store.pocetZaznamu() + pridat > store.kapacita()) {
        v.zpravy << zpravaPlno(store, pridat);
        return v;
    }
    if (const auto z = neplatneDatum(zaznamy, nove)) {
        v.zpravy << *z;
        return v;
    }

    v.provedeno = true;
    for (int k = 1; k <= store.pocetZaznamu(); ++k)
        store.zaznam(k).datum.setBytes(jednotneDatum(store.zaznam(k)));
    for (const int i : nove)
        for (int n = noveDny.value(datum(zaznamy[size_t(i)])); n > 0; --n) {
            pripoj(store, zaznamy[size_t(i)]);
            ++v.pridano;
        }
    v.zpravy << serad(store);

    for (int k = 1; k <= store.pocetZaznamu(); ++k) {
        data::TZaznam &s = store.zaznam(k);
        bool upraven = false;
        for (const int i : dnySouboru.value(datum(s))) {
            const data::TZaznam &z = zaznamy[size_t(i)];
            for (int j = 1; j <= data::maxSlotu; ++j) {
                const quint16 prvni = z.fakule(j).vrchol(1);
                if (prvni == 0 || prvni == s.fakule(j).vrchol(1))
                    continue;
                s.fakule(j) = z.fakule(j);
                s.pocfakuli = z.pocfakuli;
                s.zvlastni.clear();
                upraven = true;
            }
        }
        v.upraveno += upraven;
    }
    store.posledni();
    store.zmenaDat = true;
    return v;
}

std::vector<int> shodnaData(const data::RecordStore &store)
{
    std::vector<int> k;
    for (int i = 2; i < store.pocetZaznamu(); ++i) {
        const auto &d = store.zaznam(i).datum;
        if (d == store.zaznam(i - 1).datum || d == store.zaznam(i + 1).datum)
            k.push_back(i);
    }
    return k;
}

} // namespace drawing
