#pragma once

#include "castizaznamu.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace data {

class RecordStore;

// The one notice that the records changed (an entry stored, files merged, areas recomputed,
// unreadable dates repaired), with the parts that changed. The store's edits raise it: it
// listens to the store it is made for, as long as it lives. The tables derived from the
// records are kept here for the run: each is built when it is first asked for and from then
// on rebuilt, before any window hears of it, on every notice that changed a part it reads,
// so no table is ever stale, and one that no window has asked for costs neither time at
// start or after an edit nor memory; one that windows hold (Drzeni) is freed when the last of
// them closes. Asked for on the windows' thread.
class ZmenyZaznamu : public QObject
{
    Q_OBJECT

public:
    explicit ZmenyZaznamu(RecordStore &store);
    ~ZmenyZaznamu() override;

    // Keeps the table T that spocti builds from the parts cte of the records (spocti may ask
    // for the tables added before it, and then reads their parts too); it stays at one address
    // for the run. A part left out of cte must be one spocti never reads: the table is kept
    // when only such parts change.
    template <class T>
    void pridejTabulku(std::function<T(const RecordStore &)> spocti, Casti cte = zaznamyCele)
    {
        // Empty until built and again once freed: a table whose empty form already holds
        // memory (fixed-size rows) costs nothing either.
        auto tabulka = std::make_shared<std::optional<T>>();
        auto stav = std::make_shared<StavTabulky>();
        stav->vyprazdni = [tabulka] { tabulka->reset(); };
        tabulky_.push_back({typeid(T), tabulka, [tabulka, spocti = std::move(spocti)](const RecordStore &s) {
                                *tabulka = spocti(s);
                            }, cte | Cast::Zaznamy, std::move(stav)});
    }

    // The table T, built here when it is asked for the first time; nothing when no table T
    // was added.
    template <class T>
    const T *tabulka() const
    {
        for (const Tabulka &t : tabulky_)
            if (t.typ == typeid(T)) {
                if (!t.stav->postavena) {
                    t.prepocti(store_);
                    t.stav->postavena = true;
                }
                return &**static_cast<const std::optional<T> *>(t.hodnota.get());
            }
        return nullptr;
    }

    // What a table shares with those who hold it.
    struct StavTabulky {
        bool postavena = false;
        int drzeni = 0;
        std::function<void()> vyprazdni;  // frees the table and all its memory
    };
    // While one lives, table T stays built; when the last of them goes, T is freed and built
    // again the next time it is asked for. A window holds one of each table it reads, so a
    // table costs memory only while a window that reads it is open. Safe to outlive this.
    class Drzeni
    {
    public:
        Drzeni() = default;
        explicit Drzeni(const std::shared_ptr<StavTabulky> &stav);
        Drzeni(Drzeni &&o) noexcept = default;
        Drzeni &operator=(Drzeni &&o) noexcept;
        ~Drzeni();

    private:
        std::weak_ptr<StavTabulky> stav_;
    };
    // Nothing is held when no table T was added.
    template <class T>
    Drzeni drz() const
    {
        for (const Tabulka &t : tabulky_)
            if (t.typ == typeid(T))
                return Drzeni(t.stav);
        return {};
    }
    // Whether table T is built now (for checks).
    template <class T>
    bool postavena() const
    {
        for (const Tabulka &t : tabulky_)
            if (t.typ == typeid(T))
                return t.stav->postavena;
        return false;
    }

    // The parts the table T reads (every part when no table T was added).
    template <class T>
    Casti cte() const
    {
        for (const Tabulka &t : tabulky_)
            if (t.typ == typeid(T))
                return t.cte;
        return vsechnyCasti;
    }

    // The parts zmeneno of the records changed: rebuilds every table built so far that reads
    // one of them, in the order added, then emits zmeneno when anything changed. The store's
    // edits call it; a test that sets records up by hand calls it itself.
    void oznam(Casti zmeneno = vsechnyCasti);
    // Another record became current (aktualni), the records themselves stayed as they were.
    void oznamVyber() { Q_EMIT vyberZmenen(); }

Q_SIGNALS:
    void zmeneno(data::Casti casti);
    void vyberZmenen();

private:
    struct Tabulka {
        std::type_index typ;
        std::shared_ptr<void> hodnota;
        std::function<void(const RecordStore &)> prepocti;
        Casti cte;
        std::shared_ptr<StavTabulky> stav;  // shared with the holders
    };
    RecordStore &store_;
    std::vector<Tabulka> tabulky_;
};

} // namespace data
