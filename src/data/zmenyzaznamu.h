#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace data {

class RecordStore;

// The one notice that the records changed (an entry stored, files merged, areas recomputed,
// unreadable dates repaired). The store's edits raise it: it listens to the store it is made
// for, as long as it lives. The tables derived from the records are kept here for the run:
// each is built when it is first asked for and from then on rebuilt on every notice before
// any window hears of it, so no table is ever stale, and one that no window has asked for
// costs neither time at start or after an edit nor memory; one that windows hold (Drzeni) is
// freed when the last of them closes. Asked for on the windows' thread.
class ZmenyZaznamu : public QObject
{
    Q_OBJECT

public:
    explicit ZmenyZaznamu(RecordStore &store);
    ~ZmenyZaznamu() override;

    // Keeps the table T that spocti builds from the records (spocti may ask for the tables
    // added before it); it stays at one address for the run.
    template <class T>
    void pridejTabulku(std::function<T(const RecordStore &)> spocti)
    {
        auto tabulka = std::make_shared<T>();
        auto stav = std::make_shared<StavTabulky>();
        stav->vyprazdni = [tabulka] { *tabulka = T {}; };
        tabulky_.push_back({typeid(T), tabulka, [tabulka, spocti = std::move(spocti)](const RecordStore &s) {
                                *tabulka = spocti(s);
                            }, std::move(stav)});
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
                return static_cast<const T *>(t.hodnota.get());
            }
        return nullptr;
    }

    // What a table shares with those who hold it.
    struct StavTabulky {
        bool postavena = false;
        int drzeni = 0;
        std::function<void()> vyprazdni;  // frees the table's memory, leaving an empty one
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

    // The records changed: rebuilds every table built so far, in the order added, then emits
    // zmeneno. The store's edits call it; a test that sets records up by hand calls it itself.
    void oznam();
    // Another record became current (aktualni), the records themselves stayed as they were.
    void oznamVyber() { Q_EMIT vyberZmenen(); }

Q_SIGNALS:
    void zmeneno();
    void vyberZmenen();

private:
    struct Tabulka {
        std::type_index typ;
        std::shared_ptr<void> hodnota;
        std::function<void(const RecordStore &)> prepocti;
        std::shared_ptr<StavTabulky> stav;  // shared with the holders
    };
    RecordStore &store_;
    std::vector<Tabulka> tabulky_;
};

} // namespace data
