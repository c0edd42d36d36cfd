/*
 * Keeps fixed-size records in one block of memory, numbered from 1, with the day number of record
 * k beside it in dny_[k - 1]; both must change together. nacti comes first: it maps or reads the
 * file, ends the data at the first empty date and leaves the file open when later copies need it.
 * Edits pass through the working record pracovni or come from the caller, and finish in dokonci,
 * which saves or postpones saving and then notifies the listener. Edits of single records leave
 * one step of undo in zpet_, while bulk changes drop it.
 */
#include "recordstore.h"

#include "atomicfile.h"
#include "jadra.h"
#include "smazane.h"
#include "velkestranky.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <numeric>

#include <sys/mman.h>

namespace data {

namespace {

QByteArrayView jakoBajty(const TZaznam *z, int pocet)
{
    return {reinterpret_cast<const char *>(z), qsizetype(pocet) * velikostZaznamu};
}

} // namespace

void RecordStore::UvolniStranky::operator()(TZaznam *z) const
{
    uvolni({z, bajtu});
}

// Replaces the block without carrying its records over, so a caller that still needs them must
// first take the old block out of zaznamy_, as zvetsiKapacitu does.
void RecordStore::alokuj(int kapacita, int naplno)
{
    kapacita_ = kapacita;
    // TZaznam is a plain block of bytes: the memory holds records without constructing them.
    const VelkyBlok blok = alokujVelky(sizeof(TZaznam) * size_t(kapacita), sizeof(TZaznam) * size_t(naplno));
    // The deleter carries the byte count, because releasing the block needs its size as well as
    // its address.
    zaznamy_ = Pamet(static_cast<TZaznam *>(blok.adresa), UvolniStranky {blok.bajtu});
}

bool RecordStore::mapuj(QFile &f, qint64 bajtu)
{
    // MAP_FIXED replaces the reserved pages; the file's last page reads zeros past its end
    // and the reserve after it stays as it was.
    if (bajtu == 0)
        return false;
    // The mapping is private: normalisation and edits change the process's own copies of the pages
    // and do not reach the file through it.
    if (::mmap(zaznamy_.get(), size_t(bajtu), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, f.handle(), 0) != MAP_FAILED)
        return true;
    // A failed MAP_FIXED may have taken the reserved pages with it.
    alokuj(kapacita_, int(bajtu / velikostZaznamu));
    return false;
}

namespace {

// A name beside datax.dat that no file has yet: zaklad + ".dat", then zaklad + "-2.dat" ...
QString volnyNazev(const QString &adresar, const QString &zaklad)
{
    QString nazev = zaklad + QStringLiteral(".dat");
    // With datax-puvodni.dat and datax-puvodni-2.dat taken, the result is datax-puvodni-3.dat, so
    // the name of an earlier copy is not chosen again.
    for (int i = 2; jeObsazeno(adresar + u'/' + nazev); ++i)
        nazev = zaklad + QStringLiteral("-%1.dat").arg(i);
    return nazev;
}

} // namespace

// Returns the number of whole records in the file, counting also those past the first empty date.
// A failure returns 0 with the reason in zprava.status, which tells it apart from an empty file.
int RecordStore::nactiSoubor(QFile &f, const VolbyNacteni &volby, ZpravaNacteni &zprava)
{
    if (Status s = otevriKCteni(f, nejvetsiSoubor); !s) {
        zprava.status = std::move(s);
        return 0;
    }
    const qint64 velikost = f.size();
    const int vSouboru = int(velikost / velikostZaznamu);
    zprava.prebytecneBajty = velikost % velikostZaznamu;
    alokuj(vSouboru + rezerva, vSouboru);
    // Sized before the records are looked over, because day numbers are stored by index, in the
    // mapped case from several threads at once.
    dny_.resize(size_t(vSouboru));
    if (volby.mapovat && mapuj(f, velikost)) {
        projdiNaJadrech(vSouboru, volby, zprava);
        return vSouboru;
    }
    // Read in pieces that stay in the cache while their records are looked over.
    constexpr int kus = 128;
    for (int od = 1; od <= vSouboru; od += kus) {
        const int po = std::min(vSouboru, od + kus - 1);
        const qint64 bajtu = qint64(po - od + 1) * velikostZaznamu;
        // A short read counts as an error too, as the size was taken from the file itself.
        if (f.read(reinterpret_cast<char *>(&zaznam(od)), bajtu) != bajtu) {
            // Nothing of the file is used: forget what its first pieces said.
            zprava.prvniPrazdne = zprava.datovanychZaPrazdnym = 0;
            zprava.nadLimit.clear();
            zprava.puvodniNormalizovanych.clear();
            zprava.status = Status::chyba(vJazyceZprav(QStringLiteral("Chyba při čtení %1: %2"), QStringLiteral("Error reading %1: %2"))
                                              .arg(f.fileName(), f.errorString()));
            return 0;
        }
        projdiNactene(od, po, volby, zprava);
    }
    return vSouboru;
}

// Looks over records od..po, with the progress kept in zprava, so that consecutive calls continue
// one another. For the dates A, B, empty, C, D it normalises records 1 and 2 and fills their day
// numbers, sets prvniPrazdne to 3, counts 2 dated records after it and keeps C as the first of
// them.
void RecordStore::projdiNactene(int od, int po, const VolbyNacteni &volby, ZpravaNacteni &zprava)
{
    for (int k = od; k <= po; ++k) {
        const bool prazdne = zaznam(k).datum.isEmpty();
        if (zprava.prvniPrazdne == 0 && !prazdne) {
            normalizujNacteny(k, volby, zprava);
            dny_[size_t(k - 1)] = denData(zaznam(k).datum.bytes());
        } else if (zprava.prvniPrazdne == 0) {
            zprava.prvniPrazdne = k;
        } else if (!prazdne && zprava.datovanychZaPrazdnym++ == 0) {
            zprava.prvniDatumZaPrazdnym = zaznam(k).datum.text();
        }
    }
}

// The mapped records are first read here, from memory rather than the cache: parts side by
// side, each looked over as if the data went on to its end, joined in record order up to the
// first empty date. What a part after that one normalised lies past the data and is never used.
void RecordStore::projdiNaJadrech(int vSouboru, const VolbyNacteni &volby, ZpravaNacteni &zprava)
{
    std::vector<std::pair<int, ZpravaNacteni>> casti;
    std::mutex zamek;
    // Ranges come zero-based and half-open, records count from 1: 20000 records on two or more
    // cores make two parts, [0, 10000) being records 1..10000. The parts touch separate records
    // and separate entries of dny_, so only the shared list casti needs the lock.
    rozdelNaJadra(vSouboru, 8192, [&](int od, int po) {
        ZpravaNacteni z;
        projdiNactene(od + 1, po, volby, z);
        const std::lock_guard lock(zamek);
        casti.emplace_back(od, std::move(z));
    });
    // Parts are added as they finish, in no fixed order.
    std::sort(casti.begin(), casti.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[od, z] : casti) {
        zprava.nadLimit.insert(zprava.nadLimit.end(), z.nadLimit.begin(), z.nadLimit.end());
        std::move(z.puvodniNormalizovanych.begin(), z.puvodniNormalizovanych.end(), std::back_inserter(zprava.puvodniNormalizovanych));
        if (z.prvniPrazdne > 0) {
            // Set before the recount below, so projdiNactene only counts and normalises nothing
            // more. The part's own count of dated records is left out, otherwise they would be
            // counted twice.
            zprava.prvniPrazdne = z.prvniPrazdne;
            // Counts the dated records after it, the rest of its part and every later part.
            projdiNactene(zprava.prvniPrazdne + 1, vSouboru, volby, zprava);
            break;
        }
    }
}

// Starts by dropping the state of an earlier load, then decides how many records are valid and
// which copies of the file will be needed. The last record ends up selected; when no record is
// usable, a placeholder dated today stands in, which uloz does not write.
ZpravaNacteni RecordStore::nacti(const QString &adresar, QDate dnes, VolbyNacteni volby)
{
    adresar_ = adresar;
    nacteniSelhalo_ = false;
    bocniKopie_.clear();
    nacteny_.reset();
    bajtuZalohy_ = 0;
    ZpravaNacteni zprava;
    pracovni.datum.setText(textData(dnes));

    auto f = std::make_unique<QFile>(adresar + u'/' + nazevSouboru());
    zprava.souborExistuje = jeObsazeno(f->fileName());
    const int vSouboru = zprava.souborExistuje ? nactiSoubor(*f, volby, zprava) : 0;
    pocetNaStartu_ = vSouboru;
    nacteniSelhalo_ = !zprava.status.ok;
    // The data end at the first empty date.
    const int platnych = zprava.prvniPrazdne > 0 ? zprava.prvniPrazdne - 1 : vSouboru;
    // Saving writes only what the store holds: keep the rest of the file first.
    if (zprava.datovanychZaPrazdnym > 0 || zprava.prebytecneBajty > 0) {
        // Only the name is settled here; the copy itself is made by the first uloz that gets to
        // writing.
        bocniKopie_ = volnyNazev(adresar, QStringLiteral("datax-puvodni"));
        zprava.bocniKopie = bocniKopie_;
    }

    nactenych_ = platnych;
    zastupny_ = platnych == 0;
    if (zastupny_) {
        // No usable record: start as without a file, one record dated today.
        if (!zaznamy_)
            alokuj(rezerva, 0);
        TZaznam z = pracovni;
        normalizuj(z);
        pocet_ = 1;
        dny_.resize(1);
        zapis(1, z);
    } else {
        pocet_ = platnych;
        // Cuts off the entries past the data, so that dny_ again has one for each record.
        dny_.resize(size_t(platnych));
        if (volby.zaloha)
            bajtuZalohy_ = qint64(platnych) * velikostZaznamu;
    }
    // This open file is the source of both the backup and the side copy. When neither is wanted it
    // closes with f, which does not end a mapping of it.
    if (f->isOpen() && (bajtuZalohy_ > 0 || !bocniKopie_.isEmpty()))
        nacteny_ = std::move(f);
    vyberZaznam(pocet_);
    return zprava;
}

void RecordStore::normalizujNacteny(int k, const VolbyNacteni &volby, ZpravaNacteni &zprava)
{
    TZaznam &z = zaznam(k);
    // Records over the limit are only reported by number; they are still loaded.
    if (z.pocskupin.raw > maxSlotu || z.pocfakuli.raw > maxSlotu)
        zprava.nadLimit.push_back(k);
    // Only the bytes that change are written: a mapped page stays the file's own.
    TZaznam puvodni;
    if (normalizuj(z, volby.puvodniNormalizovanych ? &puvodni : nullptr) && volby.puvodniNormalizovanych)
        zprava.puvodniNormalizovanych.emplace_back(k, puvodni);
}

QStringList RecordStore::odstranZbytkyUkladani() const
{
    return odstranZbytkyZapisu(QDir(adresar_).filePath(nazevSouboru()));
}

// The order matters: a failed load forbids writing, the side copy must exist before the file is
// replaced, and the method goes into record 1 before the block is written. A failure at any step
// returns before the data file is written.
Status RecordStore::uloz()
{
    if (nacteniSelhalo_)
        return Status::chyba(vJazyceZprav(QStringLiteral("Data se neukládají: soubor %1 se při startu nepodařilo "
                                                         "načíst a jeho obsah se nesmí přepsat."),
                                          QStringLiteral("The data are not saved: file %1 could not be loaded at the start "
                                                         "and its content must not be overwritten."))
                                 .arg(nazevSouboru()));
    // Reports success without writing, so a placeholder alone never replaces the file.
    if (zastupny_)
        return {};
    if (!bocniKopie_.isEmpty()) {
        const Status s = kopirujAtomicky(adresar_ + u'/' + bocniKopie_, *nacteny_, nacteny_->size());
        if (!s)
            return Status::chyba(vJazyceZprav(QStringLiteral("Data se neuložila: soubor %1 se nepodařilo zkopírovat do %2, "
                                                             "bez kopie by se část jeho záznamů ztratila. %3"),
                                              QStringLiteral("The data were not saved: file %1 could not be copied to %2; "
                                                             "without the copy some of its records would be lost. %3"))
                                     .arg(nazevSouboru(), bocniKopie_, s.zprava));
        // Clearing the name makes this a one-time copy. After a failed copy the name stays, so the
        // next save tries again before it writes anything.
        bocniKopie_.clear();
        if (bajtuZalohy_ == 0)
            nacteny_.reset();
    }
    // A zero radius is replaced by 125 here, before it is encoded into record 1.
    if (polomerR == 0 && pocet_ > 0)
        polomerR = 125;
    if (pocet_ > 0)
        zaznam(1).polomer = polomerZMetody(heliograficke, polomerR);
    return zapisAtomicky(adresar_ + u'/' + nazevSouboru(), jakoBajty(zaznamy_.get(), pocet_));
}

// Copies the leading bytes of the file opened by nacti, not the records in memory, so neither
// normalisation nor later edits get into the backup. It ends with the last valid record; what
// follows the first empty date belongs to the side copy.
Status RecordStore::ulozZalohu() const
{
    // Without loaded records there is nothing to keep; an older backup is not emptied.
    if (bajtuZalohy_ == 0)
        return {};
    return kopirujAtomicky(adresar_ + u'/' + nazevZalohy(), *nacteny_, bajtuZalohy_);
}

// Appends pracovni at the end and makes it current, leaving the sorting to the caller. A full
// block is refused before anything changes, and a placeholder is overwritten instead of being
// counted as a record.
Status RecordStore::vlozNovy()
{
    if (pocet_ >= kapacita_)
        return Status::chyba(QCoreApplication::translate("data", "Záznam nelze přidat: místo pro %1 záznamů je plné. "
                                                                 "Ulož data a spusť program znovu.")
                                 .arg(kapacita_));
    if (zastupny_)
        zastupny_ = false;  // the placeholder gives its place to the first entry
    else
        ++pocet_;
    aktualni = pocet_;
    dny_.resize(size_t(pocet_));
    zapis(pocet_, pracovni);
    return {};
}

void RecordStore::zvetsiKapacitu(int kapacita)
{
    if (kapacita <= kapacita_)
        return;
    // The old block must live until the copy below is done, as alokuj assigns a new one to
    // zaznamy_.
    Pamet stare = std::move(zaznamy_);
    alokuj(kapacita, pocet_);
    std::copy(stare.get(), stare.get() + pocet_, zaznamy_.get());
}

void RecordStore::nahrad()
{
    if (aktualni < 1 || aktualni > pocet_)
        return;
    zapis(aktualni, pracovni);
    zastupny_ = false;
}

// Stores a record together with its day number. Here dny_ must already reach k, which is why
// callers that append resize it first; code that changes records directly has to call prectiDny
// afterwards.
void RecordStore::zapis(int k, const TZaznam &z)
{
    zaznam(k) = z;
    dny_[size_t(k - 1)] = denData(z.datum.bytes());
}

void RecordStore::prectiDny()
{
    dny_.resize(size_t(pocet_));
    for (int k = 1; k <= pocet_; ++k)
        dny_[size_t(k - 1)] = denData(zaznam(k).datum.bytes());
}

std::optional<QDate> RecordStore::datumZaznamu(int k) const
{
    return datumDne(den(k));
}

// Returns 0 when the records are in date order, or the number of the first one with an unreadable
// date, in which case nothing moves. It does not adjust aktualni, so callers have to select the
// record again.
int RecordStore::seraditdata()
{
    const auto konec = dny_.begin() + pocet_;
    if (const auto necitelny = std::find(dny_.begin(), konec, bezData); necitelny != konec)
        return int(necitelny - dny_.begin()) + 1;
    const auto neserazeny = std::is_sorted_until(dny_.begin(), konec);
    if (neserazeny == konec)
        return 0;
    // Everything from the first record out of order counts: one late entry at the end of 1000
    // records is inserted, while an early date at position 501 leaves 500 and takes the
    // permutation.
    if (konec - neserazeny <= 16)
        vlozSerazene(int(neserazeny - dny_.begin()));
    else
        seradPermutaci();
    return 0;
}

// Insertion of the few records after a sorted run (the usual case: one record entered):
// each goes after all earlier records of the same date.
void RecordStore::vlozSerazene(int od)
{
    auto &dny = dny_;
    for (int i = od; i < pocet_; ++i) {
        const qint32 d = dny[size_t(i)];
        // For days 3, 5, 5, 9 and a new 5 this gives j = 3: only the 9 moves up, and the new
        // record follows the older two of its date.
        const auto j = int(std::upper_bound(dny.begin(), dny.begin() + i, d) - dny.begin());
        if (j == i)
            continue;
        const TZaznam buffer = zaznamy_[size_t(i)];
        std::copy_backward(zaznamy_.get() + j, zaznamy_.get() + i, zaznamy_.get() + i + 1);
        zaznamy_[size_t(j)] = buffer;
        std::copy_backward(dny.begin() + j, dny.begin() + i, dny.begin() + i + 1);
        dny[size_t(j)] = d;
    }
}

// A stable sort gives the same order as the insertion; the permutation is applied in place,
// cycle by cycle, through one record buffer.
void RecordStore::seradPermutaci()
{
    // odkud[i] is the old index of the record that belongs at i. Days 30, 10, 20 give 1, 2, 0.
    std::vector<int> odkud(static_cast<size_t>(pocet_));
    std::iota(odkud.begin(), odkud.end(), 0);
    std::stable_sort(odkud.begin(), odkud.end(),
                     [this](int a, int b) { return dny_[size_t(a)] < dny_[size_t(b)]; });
    std::vector<qint32> serazene(dny_.size());
    for (size_t i = 0; i < odkud.size(); ++i)
        serazene[i] = dny_[size_t(odkud[i])];
    // Replaced only now, because the comparison above reads the old day numbers.
    dny_ = std::move(serazene);
    std::vector<bool> hotovo(static_cast<size_t>(pocet_), false);
    for (int i = 0; i < pocet_; ++i) {
        if (hotovo[size_t(i)] || odkud[size_t(i)] == i)
            continue;
        // In the example 1, 2, 0 the buffer takes the record of day 30, places 0 and 1 receive
        // days 10 and 20, and the buffer closes the cycle at place 2.
        const TZaznam buffer = zaznamy_[size_t(i)];
        int j = i;
        while (odkud[size_t(j)] != i) {
            zaznamy_[size_t(j)] = zaznamy_[size_t(odkud[size_t(j)])];
            hotovo[size_t(j)] = true;
            j = odkud[size_t(j)];
        }
        zaznamy_[size_t(j)] = buffer;
        hotovo[size_t(j)] = true;
    }
}

// Returns the first record whose date equals that of pracovni, or 0 when there is none.
int RecordStore::najdiPodleData() const
{
    for (int k = 1; k <= pocet_; ++k)
        if (zaznam(k).datum == pracovni.datum)
            return k;
    return 0;
}

void RecordStore::vyberZaznam(int k)
{
    if (k < 1 || k > pocet_)
        return;
    aktualni = k;
    pracovni = zaznam(k);
}

void RecordStore::posledni()
{
    vyberZaznam(pocet_);
}

// Refuses to remove the only record, so the store does not become empty here. pracovni is left as
// it was; callers select a record afterwards.
void RecordStore::odstran(int k)
{
    if (k < 1 || k > pocet_ || pocet_ <= 1)
        return;
    std::copy(zaznamy_.get() + k, zaznamy_.get() + pocet_, zaznamy_.get() + k - 1);
    dny_.erase(dny_.begin() + (k - 1));
    --pocet_;
    // A selection behind the removed record moves down with its record, 4 becoming 3 when 2 is
    // removed. If the removed record was selected, the number now means the one after it, or the
    // last.
    aktualni = std::clamp(aktualni > k ? aktualni - 1 : aktualni, 1, pocet_);
}

void RecordStore::pripravNovy()
{
    vycistiProNovy(pracovni);
    if (pocet_ > 1)
        pracovni.stanice = zaznam(1).stanice;
}

// The common end of the edits, called when records, day numbers and selection already agree, since
// the listener may read them. A failed save only adds a message: the change stays in memory and is
// still announced.
void RecordStore::dokonci(Ukladani ukladani, QStringList &zpravy, Casti zmeneno)
{
    zmenaDat_ = true;
    if (ukladani == Ukladani::Hned)
        if (const Status s = uloz(); !s)
            zpravy << s.zprava;
    if (oznam_)
        oznam_(zmeneno);
}

QStringList RecordStore::serad()
{
    if (const int necitelny = seraditdata())
        return {QCoreApplication::translate("data", "Data nelze seřadit: datum záznamu %1 (\"%2\") není platné.")
                    .arg(necitelny)
                    .arg(zaznam(necitelny).datum.text())};
    return {};
}

// Takes the selection and the working record; the caller adds what its edit removes or inserts.
// For a placeholder there is no undo state, so the first real entry cannot be taken back.
std::optional<RecordStore::Predchozi> RecordStore::predchozi() const
{
    if (zastupny_)
        return std::nullopt;
    Predchozi p;
    p.aktualni = aktualni;
    p.pracovni = pracovni;
    return p;
}

// Tells whether sorting would leave the order of the records other than vyjma alone; 0 leaves none
// out. For days 10, 30, 20 it is true with vyjma = 2 and false with 0.
bool RecordStore::ostatniZustanou(int vyjma) const
{
    qint32 predchozi = bezData;
    for (int k = 1; k <= pocet_; ++k) {
        if (k == vyjma)
            continue;
        if (den(k) == bezData)
            return true;  // a date that cannot be read: the sort moves nothing
        if (den(k) < predchozi)
            return false;
        predchozi = den(k);
    }
    return true;
}

// Foretells where the stable sort will put record k, so it must be called before serad. For days
// 10, 20, 20, 15 and k = 4 only the 10 goes before, which gives 2. Any unreadable date stops the
// sort, hence k itself.
int RecordStore::mistoPoSerazeni(int k) const
{
    const qint32 d = den(k);
    if (d == bezData)
        return k;
    int pred = 0;
    for (int i = 1; i <= pocet_; ++i) {
        if (i == k)
            continue;
        if (den(i) == bezData)
            return k;
        if (den(i) < d || (den(i) == d && i < k))
            ++pred;
    }
    return pred + 1;
}

// Needs k within 1..pocet_ + 1 and a free place after the last record. The copy runs backwards
// because the ranges overlap upwards.
void RecordStore::vlozNaMisto(int k, const TZaznam &z)
{
    std::copy_backward(zaznamy_.get() + k - 1, zaznamy_.get() + pocet_, zaznamy_.get() + pocet_ + 1);
    dny_.insert(dny_.begin() + (k - 1), bezData);
    ++pocet_;
    zapis(k, z);
}

Ulozeni RecordStore::ulozZadany(Rezim rezim, const Vypocty &vypocty)
{
    Ulozeni u;
    // Taken before the ephemerides are written into pracovni, so undo returns the working record
    // as it was before this call.
    std::optional<Predchozi> pred = predchozi();
    if (vypocty.efemeridy)
        vypocty.efemeridy(pracovni);
    const bool oprava = rezim == Rezim::Oprava;
    if (oprava && (aktualni < 1 || aktualni > pocet_)) {
        u.zpravy << QCoreApplication::translate("data", "Není vybrán žádný záznam k opravě.");
        return u;
    }
    // A stable sort moves only the edited record when the others are in date order.
    if (pred && !ostatniZustanou(oprava ? aktualni : 0))
        pred->zaznamy.assign(zaznamy_.get(), zaznamy_.get() + pocet_);
    if (pred && oprava) {
        // The old record has to be kept before nahrad overwrites it.
        pred->mistoOdebraneho = aktualni;
        pred->odebrany = zaznam(aktualni);
    }
    if (oprava) {
        nahrad();
    } else if (Status s = vlozNovy(); !s) {
        u.zpravy << s.zprava;
        return u;
    }
    u.vlozeno = true;

    const TSouhrn souhrn = souhrnSHlavickou(vypocty.indexy ? vypocty.indexy(pracovni) : TSouhrn {}, pracovni);
    zaznam(aktualni).souhrn = souhrn;
    if (pred)
        pred->vlozeny = mistoPoSerazeni(aktualni);
    u.zpravy << serad();
    // Assigned only after the entry is stored: the early returns above keep the undo of the
    // previous edit.
    zpet_ = std::move(pred);
    // Sorting may have moved the record, so its number is looked up again by date.
    if (const int k = najdiPodleData())
        aktualni = k;
    else if (aktualni == 0)
        aktualni = 1;
    dokonci(Ukladani::Hned, u.zpravy);
    return u;
}

// Replaces record k in place without sorting, so it keeps its number even with another date.
Ulozeni RecordStore::nahradZaznam(int k, const TZaznam &z, Ukladani ukladani)
{
    Ulozeni u;
    if (k < 1 || k > pocet_) {
        u.zpravy << QCoreApplication::translate("data", "Záznam %1 není v datech.").arg(k);
        return u;
    }
    zpet_ = predchozi();
    if (zpet_) {
        // Equal places tell vratZpet to write the old record back where it was, without moving
        // others.
        zpet_->vlozeny = zpet_->mistoOdebraneho = k;
        zpet_->odebrany = zaznam(k);
    }
    // Compared before zapis overwrites the old record.
    Casti zmeneno = rozdil(zaznam(k), z);
    zapis(k, z);
    if (k == aktualni) {
        zmeneno.setFlag(Cast::Pracovni, rozdil(pracovni, z) != Casti());
        pracovni = z;
    }
    zastupny_ = false;
    u.vlozeno = true;
    dokonci(ukladani, u.zpravy, zmeneno);
    return u;
}

// Lets zmen change each record directly in the block. There is no undo, and the records are not
// sorted afterwards.
Ulozeni RecordStore::prepisPole(const std::function<void(int k, TZaznam &z)> &zmen, Ukladani ukladani)
{
    Ulozeni u;
    zpet_.reset();
    Casti zmeneno;
    for (int k = 1; k <= pocet_; ++k) {
        const TZaznam pred = zaznam(k);
        zmen(k, zaznam(k));
        zmeneno |= rozdil(pred, zaznam(k));
    }
    // zmen may have changed dates without going through zapis.
    prectiDny();
    if (aktualni >= 1 && aktualni <= pocet_) {
        zmeneno.setFlag(Cast::Pracovni, rozdil(pracovni, zaznam(aktualni)) != Casti());
        pracovni = zaznam(aktualni);
    }
    u.vlozeno = true;
    dokonci(ukladani, u.zpravy, zmeneno);
    return u;
}

std::optional<QString> RecordStore::bezMista(qint64 pridat) const
{
    if (pocet_ + pridat <= kapacita_)
        return std::nullopt;
    return QCoreApplication::translate("data", "Záznamy nelze přidat: místo pro %1 záznamů nestačí na dalších %2. "
                                               "Ulož data a spusť program znovu.")
        .arg(kapacita_)
        .arg(pridat);
}

Ulozeni RecordStore::sluc(const Davka &davka, Ukladani ukladani)
{
    Ulozeni u;
    // Checked before the first change, so a batch that does not fit leaves the store and its undo
    // untouched.
    if (const auto z = bezMista(qint64(davka.pridat.size()))) {
        u.zpravy << *z;
        return u;
    }
    zpet_.reset();
    // The numbers refer to the order before the batch, so replacing must precede adding and
    // sorting. Numbers outside the data are skipped.
    for (const auto &[k, z] : davka.nahradit)
        if (k >= 1 && k <= pocet_)
            zapis(k, z);
    for (const TZaznam &z : davka.pridat) {
        if (zastupny_)
            zastupny_ = false;  // the placeholder gives its place to the first record
        else
            ++pocet_;
        dny_.resize(size_t(pocet_));
        zapis(pocet_, z);
    }
    u.vlozeno = true;
    u.zpravy << serad();
    if (davka.metoda) {
        heliograficke = davka.metoda->heliograficke;
        polomerR = davka.metoda->R;
        // Written after the sort, which may have put another record first.
        zaznam(1).polomer = polomerZMetody(heliograficke, polomerR);
    }
    if (davka.vybrat) {
        pracovni = *davka.vybrat;
        // When no record has the date, the search gives 0 and vyberZaznam changes nothing:
        // pracovni keeps the requested record.
        vyberZaznam(najdiPodleData());
    } else {
        posledni();
    }
    dokonci(ukladani, u.zpravy);
    return u;
}

int RecordStore::opravNecitelnaData()
{
    int odstraneno = 0;
    int k = 1;
    while (k <= pocet_) {
        // After a removal k stays, because the next record has moved into its place. If all dates
        // are unreadable, the last remaining record is kept.
        if (!datumZaznamu(k) && pocet_ > 1) {
            odstran(k);
            ++odstraneno;
        } else {
            ++k;
        }
    }
    if (odstraneno == 0)
        return 0;
    zpet_.reset();
    posledni();
    QStringList zpravy;
    dokonci(Ukladani::Pozdeji, zpravy);
    return odstraneno;
}

Ulozeni RecordStore::smaz(int k, Ukladani ukladani)
{
    Ulozeni u;
    if (k < 1 || k > pocet_ || zastupny_) {
        u.zpravy << QCoreApplication::translate("data", "Záznam %1 není v datech.").arg(k);
        return u;
    }
    if (pocet_ == 1) {
        u.zpravy << QCoreApplication::translate("data", "Jediný záznam dat nelze smazat; opravte jej („Oprava dat“).");
        return u;
    }
    // The record is appended to the deleted ones first; if that fails, it stays in the data.
    if (const Status s = pripojSmazany(adresar_, zaznam(k)); !s) {
        u.zpravy << s.zprava;
        return u;
    }
    zpet_ = predchozi();
    if (zpet_) {
        zpet_->mistoOdebraneho = k;
        zpet_->odebrany = zaznam(k);
    }
    odstran(k);
    // Selects the record that followed the deleted one, or the new last one: deleting 5 of 5
    // selects 4.
    vyberZaznam(std::min(k, pocet_));
    u.vlozeno = true;
    dokonci(ukladani, u.zpravy);
    return u;
}

// Goes back by one of three ways: the whole copy when the sort moved other records, a write in
// place when the record did not move, or else removal and reinsertion. The undo state is used up,
// so a second call finds nothing.
Ulozeni RecordStore::vratZpet()
{
    Ulozeni u;
    if (!zpet_) {
        u.zpravy << QCoreApplication::translate("data", "Není co vrátit zpět.");
        return u;
    }
    Predchozi p = std::move(*zpet_);
    zpet_.reset();
    if (!p.zaznamy.empty()) {
        zvetsiKapacitu(int(p.zaznamy.size()));
        std::copy(p.zaznamy.begin(), p.zaznamy.end(), zaznamy_.get());
        pocet_ = int(p.zaznamy.size());
        prectiDny();
    } else if (p.vlozeny != 0 && p.vlozeny == p.mistoOdebraneho) {
        zapis(p.vlozeny, p.odebrany);
    } else {
        // Removal comes first, as mistoOdebraneho counts without the inserted record. An edit that
        // moved a record from 5 to 2 is undone by removing 2 and inserting the old one at 5.
        if (p.vlozeny != 0)
            odstran(p.vlozeny);  // the edit added it, so at least one other record stays
        if (p.mistoOdebraneho != 0)
            vlozNaMisto(p.mistoOdebraneho, p.odebrany);
    }
    // The records are back in their earlier places, so the old number is right again; it replaces
    // what odstran made of aktualni.
    aktualni = p.aktualni;
    pracovni = p.pracovni;
    u.vlozeno = true;
    dokonci(Ukladani::Hned, u.zpravy);
    return u;
}

} // namespace data
