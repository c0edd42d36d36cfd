#include "prepocet.h"

#include "geometrie.h"

#include "astro/vypocty.h"
#include "data/jadra.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace drawing {

namespace {

// What the pass computes for one record.
struct Vysledek {
    data::TSouhrn souhrn;
    int plochaFakuli = 0;
};

// Records are handed to the workers in pieces of this many; results come back piece by piece.
constexpr int kusZaznamu = 64;

// The pieces of the store, computed by workers over the machine's cores, each with its own
// facular raster. Only the calling thread writes to the store: it waits for the pieces in
// store order and writes each one's results, so the records and the progress go in that
// order while later pieces are still being computed.
class Pruchod
{
public:
    Pruchod(const data::RecordStore &store, const KresbaFakuli &kresba)
        : store_(store)
        , kresba_(kresba)
        , vysledky_(size_t(store.pocetZaznamu()))
        , kusu_((store.pocetZaznamu() + kusZaznamu - 1) / kusZaznamu)
        , hotovo_(size_t(kusu_), false)
    {
        const int pracovniku = std::clamp(data::pocetJader(), 1, std::max(1, kusu_));
        for (int i = 0; i < pracovniku; ++i)
            pracovnici_.emplace_back([this] { pracuj(); });
    }

    // The results of piece c, once it is computed.
    const Vysledek *pockej(int c)
    {
        std::unique_lock zamek(mutex_);
        hotovoKus_.wait(zamek, [&] { return hotovo_[size_t(c)]; });
        return vysledky_.data() + size_t(c) * kusZaznamu;
    }

    int kusu() const { return kusu_; }

private:
    void pracuj()
    {
        const auto indexy = astro::vypoctyZaznamu().indexy;
        MereniFakuli mereni;
        for (int c; (c = dalsi_.fetch_add(1)) < kusu_;) {
            const int od = c * kusZaznamu + 1;
            const int po = std::min(store_.pocetZaznamu(), od + kusZaznamu - 1);
            for (int k = od; k <= po; ++k) {
                const data::TZaznam &z = store_.zaznam(k);
                vysledky_[size_t(k - 1)] = {data::souhrnSHlavickou(indexy(z), z), mereni.zmer(z, kresba_)};
            }
            {
                const std::lock_guard zamek(mutex_);
                hotovo_[size_t(c)] = true;
            }
            hotovoKus_.notify_one();
        }
    }

    const data::RecordStore &store_;
    const KresbaFakuli kresba_;
    std::vector<Vysledek> vysledky_;
    const int kusu_;
    std::atomic<int> dalsi_ = 0;
    std::mutex mutex_;
    std::condition_variable hotovoKus_;
    std::vector<bool> hotovo_;
    std::vector<std::jthread> pracovnici_;  // last: joined before the rest goes
};

} // namespace

void prepocitejZaznamy(data::RecordStore &store, const KresbaFakuli &kresba, const Prubeh &prubeh)
{
    const int n = store.pocetZaznamu();
    Pruchod pruchod(store, kresba);
    const Vysledek *v = nullptr;
    store.prepisPole(
        [&](int k, data::TZaznam &z) {
            if ((k - 1) % kusZaznamu == 0)
                v = pruchod.pockej((k - 1) / kusZaznamu);
            z.souhrn = v->souhrn;
            if (z.cas == 0)
                z.cas = 1200;
            zapisPlochuFakuli(z, v->plochaFakuli);
            ++v;
            if (prubeh)
                prubeh(k, n);
        },
        data::Ukladani::Pozdeji);
}

} // namespace drawing
