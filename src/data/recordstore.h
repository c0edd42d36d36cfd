#pragma once

#include "castizaznamu.h"
#include "dny.h"
#include "status.h"
#include "zaznam.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace data {

// What loading datax.dat met, for the messages shown at start and for checks.
struct ZpravaNacteni {
    bool souborExistuje = false;
    qint64 prebytecneBajty = 0;   // bytes after the last whole record, ignored
    int prvniPrazdne = 0;         // number of the first record with an empty date, 0 when none
    int datovanychZaPrazdnym = 0; // records with a date after the first empty one, not used
    QString prvniDatumZaPrazdnym; // the date of the first of them
    QString bocniKopie;           // file name the file is copied to before the first save, or empty
    std::vector<int> nadLimit;    // records whose group or facular count is above 40
    // With VolbyNacteni::puvodniNormalizovanych: the records normalisation changed, as they are
    // in the file (record number, record).
    std::vector<std::pair<int, TZaznam>> puvodniNormalizovanych;
    Status status;                // an input/output error
};

struct VolbyNacteni {
    // Keep the loaded file open for the closing backup (the desktop program); without it
    // nothing but the records stays in memory.
    bool zaloha = true;
    // Keep the few records normalisation changed as they were loaded.
    bool puvodniNormalizovanych = false;
    // Map datax.dat privately instead of reading it (the companion): its pages are read where
    // a command touches them, and an edit copies only the pages it writes. Another program
    // that shortens the file while it is mapped makes the next touch of a lost page a SIGBUS,
    // so only a short run that handles that signal maps; a file that cannot be mapped is read.
    bool mapovat = false;
};

enum class Rezim { Novy, Zvlastni, Oprava };

// Outcome of an edit of the records.
struct Ulozeni {
    bool vlozeno = false;  // the edit is in the store (even when the file could not be written)
    QStringList zpravy;    // what went wrong, for the user
    explicit operator bool() const { return vlozeno && zpravy.isEmpty(); }
};

// When an edit is written to datax.dat: at once, or by a later save (a question of the
// caller's, the closing save).
enum class Ukladani { Hned, Pozdeji };

// Records merged into the store in one edit.
struct Davka {
    std::vector<std::pair<int, TZaznam>> nahradit;  // record k becomes the record, in place
    std::vector<TZaznam> pridat;  // appended in this order; the first takes the placeholder's place
    std::optional<Metoda> metoda; // the coordinate method the store takes with them
    // Selected afterwards: the first record of this one's date; without it the last record.
    std::optional<TZaznam> vybrat;
};

// The computations done when an entered record is stored: the ephemeris fields of the record
// and its block of indices.
struct Vypocty {
    std::function<void(TZaznam &)> efemeridy;
    std::function<TSouhrn(const TZaznam &)> indexy;
};

// All daily records in memory, the current record and the working copy.
class RecordStore
{
public:
    static constexpr int rezerva = 2000;
    static QString nazevSouboru() { return QStringLiteral("datax.dat"); }
    static QString nazevZalohy() { return QStringLiteral("datax-zaloha.dat"); }
    // The largest datax.dat the store reads: far more records than any observing programme holds.
    static constexpr qint64 nejvetsiSoubor = qint64(1) << 30;

    // Reads adresar/datax.dat whole; without the file the store holds the empty record of
    // dnes. Cuts the data at the first empty date and normalises every record.
    // When saving would drop records or bytes of the file that the store does not hold, the
    // file is first copied, once, to ZpravaNacteni::bocniKopie.
    // The backup is later copied from the loaded file itself, kept open: a save renames a new
    // file over the name, so the loaded bytes stay readable through it.
    ZpravaNacteni nacti(const QString &adresar, QDate dnes, VolbyNacteni volby = {});
    // Removes the temporary files that an interrupted save of datax.dat left beside it; gives
    // their names.
    QStringList odstranZbytkyUkladani() const;

    // Writes records 1..pocetZaznamu; the placeholder record of a store without data is never
    // written.
    Status uloz();
    // Writes the records as loaded to datax-zaloha.dat; nothing when none were loaded or the
    // store was loaded without a backup.
    Status ulozZalohu() const;

    int pocetZaznamu() const { return pocet_; }
    int kapacita() const { return kapacita_; }
    int pocetNaStartu() const { return pocetNaStartu_; }
    int pocetZalohy() const { return int(bajtuZalohy_ / velikostZaznamu); }
    // The store holds only the record dated today that stands in for missing data; the first
    // stored entry takes its place.
    bool jenZastupny() const { return zastupny_; }
    // Records added since the load (entered or merged); the placeholder is none of them.
    int novychVBehu() const { return pocet_ - nactenych_ - (zastupny_ ? 1 : 0); }
    const QString &adresar() const { return adresar_; }

    // Record k = 1..pocetZaznamu. A date is changed only through the edits below, which keep
    // the record's day number.
    TZaznam &zaznam(int k) { return zaznamy_[size_t(k - 1)]; }
    const TZaznam &zaznam(int k) const { return zaznamy_[size_t(k - 1)]; }
    // Record k's date as a day number, read when the record entered the store; bezData when
    // it cannot be read.
    qint32 den(int k) const { return dny_[size_t(k - 1)]; }
    // Every record with its day number.
    // The memory of every record there is room for; a mapped datax.dat lies at its start.
    std::span<const std::byte> pametZaznamu() const
    {
        return {reinterpret_cast<const std::byte *>(zaznamy_.get()), size_t(kapacita_) * sizeof(TZaznam)};
    }
    Zaznamy zaznamy() const { return {std::span<const TZaznam>(zaznamy_.get(), size_t(pocet_)), dny_}; }

    int aktualni = 0;
    TZaznam pracovni {};
    double polomerR = 125;
    bool heliograficke = false;

    // The steps the edits below are made of (tests and benchmarks set stores up with them):
    // they neither mark the change nor raise the notice, so the program's writers use the
    // edits.
    Status vlozNovy();
    // The message when pridat more records do not fit into the capacity; nothing when they do.
    std::optional<QString> bezMista(qint64 pridat) const;
    // Makes room for at least kapacita records, keeping the records as they are.
    void zvetsiKapacitu(int kapacita);
    void nahrad();
    // Sorts by calendar date, stable. Returns the number of the first record whose date
    // cannot be read (nothing is moved then), or 0.
    int seraditdata();
    int najdiPodleData() const;
    void vyberZaznam(int k);
    void posledni();
    std::optional<QDate> datumZaznamu(int k) const;

    // The edits of the records. Each one, in this order: changes the records, sorts them by
    // date where it says so, marks the store as changed, saves it in the caller's mode and
    // raises the notice that the records changed. An edit refused (no room, a date that cannot
    // be read) changes nothing, raises nothing and says why.

    // Inserts the working record (Novy, Zvlastni) or replaces the current one with it (Oprava),
    // as the entry form confirms it, with the computations; sorts, finds it again by date and
    // saves at once.
    Ulozeni ulozZadany(Rezim rezim, const Vypocty &vypocty);
    // Replaces record k, the working copy too when k is the current record; a placeholder
    // replaced becomes a record that is saved. Not sorted: the date is the record's own.
    Ulozeni nahradZaznam(int k, const TZaznam &z, Ukladani ukladani);
    // Rewrites fields of every record in store order (zmen is called with k = 1..n); the dates
    // stay, so nothing is sorted. The working copy is the current record again afterwards.
    Ulozeni prepisPole(const std::function<void(int k, TZaznam &z)> &zmen, Ukladani ukladani);
    // Replaces and appends the records of davka, sorts, takes its method and selects.
    // Refused when the records to append do not fit (bezMista).
    Ulozeni sluc(const Davka &davka, Ukladani ukladani);
    // Removes every record whose date cannot be read, never the last one, and selects the
    // last record when any went; their number. Not saved.
    int opravNecitelnaData();
    // Removes record k on purpose: it is first appended to datax-smazane.dat, so that it can be
    // merged back; when that fails nothing is removed. The next record is selected. The only
    // record of the store is never removed.
    Ulozeni smaz(int k, Ukladani ukladani);

    // One level of "Zpět": the records as they were before the last entry, correction,
    // measurement or removal of this run (ulozZadany, nahradZaznam, smaz), saved at once, so
    // datax.dat has its previous bytes again. A merge or a rewrite of fields in between leaves
    // nothing to undo, and so does the first entry of a store without data.
    bool lzeVratit() const { return zpet_.has_value(); }
    Ulozeni vratZpet();

    // An edit was made since the load: the closing save writes the data.
    bool zmenaDat() const { return zmenaDat_; }
    // The one listener the edits notify (ZmenyZaznamu), with the parts they changed: those
    // that differ in the records replaced or rewritten (nahradZaznam, prepisPole; nothing when
    // the bytes stayed), every part after the other edits; nothing without it.
    void nastavOznameni(std::function<void(Casti zmeneno)> oznam) { oznam_ = std::move(oznam); }

    // Prepares the working record for a new entry.
    void pripravNovy();
    // True once 198 records have been added in this run.
    bool mnohoNovych() const { return novychVBehu() > 197; }

private:
    // Removes record k (an unreadable one); the last record is never removed.
    void odstran(int k);
    // The end of every edit: the mark, the save in the mode asked and the notice.
    void dokonci(Ukladani ukladani, QStringList &zpravy, Casti zmeneno = vsechnyCasti);
    // Sorts; the message when a date stops it.
    QStringList serad();
    // Room for kapacita records, the first naplno of which are written right away.
    void alokuj(int kapacita, int naplno);
    // Reads the whole records of an existing datax.dat and looks them over; their number, 0 on
    // failure.
    int nactiSoubor(QFile &f, const VolbyNacteni &volby, ZpravaNacteni &zprava);
    // Maps the bajtu bytes of f privately over the start of the records; false when it cannot.
    bool mapuj(QFile &f, qint64 bajtu);
    void projdiNactene(int od, int po, const VolbyNacteni &volby, ZpravaNacteni &zprava);
    void projdiNaJadrech(int vSouboru, const VolbyNacteni &volby, ZpravaNacteni &zprava);
    // The load-time corrections of record k, with what the load reports of them.
    void normalizujNacteny(int k, const VolbyNacteni &volby, ZpravaNacteni &zprava);
    void vlozSerazene(int od);
    void seradPermutaci();
    // Writes record k and its day number.
    void zapis(int k, const TZaznam &z);
    // Reads every record's day number again, after an edit that may have rewritten them all.
    void prectiDny();

    QString adresar_;
    // On whole huge pages (data::alokujVelky): the kernel copies a file into them at nearly
    // memory speed. A mapped datax.dat lies over the start of the same block.
    struct UvolniStranky {
        size_t bajtu;  // zero in an empty Pamet, whose deleter is value-initialised
        void operator()(TZaznam *z) const;
    };
    using Pamet = std::unique_ptr<TZaznam[], UvolniStranky>;
    Pamet zaznamy_;
    std::vector<qint32> dny_;  // the day number of each record, beside it
    int pocet_ = 0;
    int kapacita_ = 0;
    int pocetNaStartu_ = 0;
    int nactenych_ = 0;
    std::unique_ptr<QFile> nacteny_; // datax.dat as loaded, for the backup and the side copy
    qint64 bajtuZalohy_ = 0;         // its leading bytes the backup holds
    bool nacteniSelhalo_ = false;  // never overwrite a datax.dat that could not be read
    bool zastupny_ = false;
    QString bocniKopie_;           // still to be made before the next save
    // What the last edit "Zpět" undoes changed: the record it left at vlozeny is taken out and
    // odebrany goes back to its place (0: none of either), and the current record and the
    // working copy come back. A copy of every record only where an entry sorted records that
    // were out of date order among themselves, which a copy alone can put back.
    struct Predchozi {
        int vlozeny = 0;
        int mistoOdebraneho = 0;
        TZaznam odebrany {};
        std::vector<TZaznam> zaznamy;
        int aktualni = 0;
        TZaznam pracovni {};
    };
    std::optional<Predchozi> zpet_;
    // Nothing for the placeholder store, whose first entry cannot be undone.
    std::optional<Predchozi> predchozi() const;
    // Whether sorting leaves the records other than vyjma (0: every record) in their order.
    bool ostatniZustanou(int vyjma) const;
    // Where the stable sort by date takes record k when the others stay in their order.
    int mistoPoSerazeni(int k) const;
    void vlozNaMisto(int k, const TZaznam &z);
    bool zmenaDat_ = false;
    std::function<void(Casti)> oznam_;
};

} // namespace data
