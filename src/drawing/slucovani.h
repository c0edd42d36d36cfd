#pragma once

#include "data/recordstore.h"
#include "data/status.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

// Merging the records of another data file into the record store, and the check for days
// entered twice.
namespace drawing {

inline constexpr int nejvicePridanych = 1999;
// Czech here; shown translated (context drawing::TForm2).
inline const QString zpravaMocZaznamu = QString::fromUtf8(QT_TRANSLATE_NOOP("drawing::TForm2", "Lze přidat jen 1999 zakresu !! "));
// The facular merge takes at most this many new days from one file.
inline constexpr int nejviceNovychDnu = 200;

struct SouborZaznamu {
    std::vector<data::TZaznam> zaznamy;
    data::Status status;  // the file could not be read, or it holds too many records
};

// All whole 1774-byte records of a file; more than nejvice records are refused with
// zpravaMocZaznamu (0 for no limit).
SouborZaznamu nactiZaznamy(const QString &cesta, int nejvice);

// One mark per file record whose date equals the date of a store record, and the number of
// such pairs (a file record matching several store records counts each time).
struct Shody {
    std::vector<bool> shodne;
    int pocet = 0;
};
Shody najdiShody(const data::RecordStore &store, const std::vector<data::TZaznam> &zaznamy);

inline QString otazkaShod(int pocet)
{
    return QCoreApplication::translate("drawing::TForm2", "V přidaných datech jsou shodné datumy %1x! Vyloučit je?").arg(pocet);
}

// Appends the file records, in file order, leaving out the marked ones when vynechat is given;
// then sorts by date, sets the first record's radius to 125 with the polar method and selects
// the last record, as one edit of the store, not saved. When the records do not fit into the store's
// capacity, or one of them has a date that cannot be read, nothing changes and the messages
// say why.
data::Ulozeni pripojZaznamy(data::RecordStore &store, const std::vector<data::TZaznam> &zaznamy,
                           const std::vector<bool> *vynechat);

struct SlouceniFakuli {
    bool provedeno = false;  // false when the file was refused and nothing changed
    int pridano = 0;     // records appended for new days
    int upraveno = 0;    // store records that took facular fields from the file
    QStringList zpravy;  // why nothing was merged, or what went wrong while sorting
};

// The facular merge: dates of both in the form "dd.mm.yyyy", the records of days the store
// lacks appended (each once for every time its day occurs among the file's new days), and for
// every pair of records of the same day each facular field whose first vertex differs is taken
// from the file with its facular count, the store record's special text cleared; the last
// record is selected. One edit of the store, not saved. A file with more than nejviceNovychDnu new days, with more than fit into
// the store, or with a new record whose date cannot be read, changes nothing.
SlouceniFakuli slucFakule(data::RecordStore &store, std::vector<data::TZaznam> zaznamy);

inline QString zpravaShodnychDat(const data::TZaznam &z)
{
    return QCoreApplication::translate("drawing::TForm2", "Shodné datumy !     ") + z.datum.text();
}
// Records 2..n−1 whose date equals that of the previous or the next record.
std::vector<int> shodnaData(const data::RecordStore &store);

} // namespace drawing
