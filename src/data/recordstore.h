#pragma once

#include "status.h"
#include "zaznam.h"

#include <QDate>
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
    std::vector<int> nadLimit;    // records whose group or facular count is above 40
    Status status;                // an input/output error
};

enum class Rezim { Novy, Zvlastni, Oprava };

// Outcome of storing an entered record.
struct Ulozeni {
    bool vlozeno = false;  // the record is in the store (even when the file could not be written)
    QStringList zpravy;    // what went wrong, for the user
    explicit operator bool() const { return vlozeno && zpravy.isEmpty(); }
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

    // Reads adresar/datax.dat whole; without the file the store holds the empty record of
    // dnes. Cuts the data at the first empty date and normalises every record.
    ZpravaNacteni nacti(const QString &adresar, QDate dnes);

    Status uloz();
    Status ulozZalohu() const;

    int pocetZaznamu() const { return pocet_; }
    int kapacita() const { return kapacita_; }
    int pocetNaStartu() const { return pocetNaStartu_; }
    int pocetZalohy() const { return int(zaloha_.size()); }
    const QString &adresar() const { return adresar_; }

    // Record k = 1..pocetZaznamu.
    TZaznam &zaznam(int k) { return zaznamy_[size_t(k - 1)]; }
    const TZaznam &zaznam(int k) const { return zaznamy_[size_t(k - 1)]; }
    const TZaznam &zalohaZaznam(int k) const { return zaloha_[size_t(k - 1)]; }

    int aktualni = 0;
    TZaznam pracovni {};
    bool zmenaDat = false;
    double polomerR = 125;
    bool heliograficke = false;

    Status vlozNovy();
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
    // Removes record k (an unreadable one); the last record is never removed.
    void odstran(int k);

    // Stores the working record as the entry form confirms it.
    Ulozeni ulozZadany(Rezim rezim, const Vypocty &vypocty);
    // Prepares the working record for a new entry.
    void pripravNovy();
    // True once 198 records have been added in this run.
    bool mnohoNovych() const { return pocet_ > pocetNaStartu_ + 197; }

private:
    void alokuj(int kapacita);
    void vlozSerazene(std::vector<qint64> &dny, int od);
    void seradPermutaci(const std::vector<qint64> &dny);

    QString adresar_;
    std::unique_ptr<TZaznam[]> zaznamy_;
    int pocet_ = 0;
    int kapacita_ = 0;
    int pocetNaStartu_ = 0;
    std::vector<TZaznam> zaloha_;
    bool nacteniSelhalo_ = false;  // never overwrite a datax.dat that could not be read
};

// A "dd.mm.yyyy" text (day, month, year separated by dots) as a calendar date.
std::optional<QDate> ctiDatum(QByteArrayView text);

} // namespace data
