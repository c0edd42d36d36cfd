#pragma once

#include <QDate>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace data { class RecordStore; }

// Which records the date list shows and which one a row stands for.
namespace entry {

// "%5d" record number and the date as "     dd mm yyyy", at most 24 characters.
QString radekSeznamu(int k, QDate datum);

inline const QString zpravaOpravy = QStringLiteral(QT_TRANSLATE_NOOP("entry::TForm4", "Došlo k chybě zápisu data\rbube automaticky opraven"));

enum class Pohyb { Nahoru, Dolu, StrankaNahoru, StrankaDolu, Zacatek, Konec };

class SeznamDat
{
public:
    explicit SeznamDat(const data::RecordStore &store) : store_(store) {}

    // Rows the list has room for; the window of records then ends at the last record.
    void nastavRadky(int radku);
    int posledniRadek() const { return radku_ - 1; }

    // More records than rows: the scroll bar is in use.
    bool posouvani() const;
    int minimum() const { return radku_; }
    int maximum() const;
    int pozice() const { return posouvani() ? pozice_ : maximum(); }
    void posun(int pozice);

    // Records shown, first to last, and the rows' texts.
    int prvni() const;
    int posledni() const { return pozice(); }
    QStringList radky() const;
    int zaznamRadku(int r) const { return prvni() + r; }
    int radekZaznamu(int k) const;

    // Brings record k into view, at the bottom when it was outside.
    void ukaz(int k);
    // Brings record k into view scrolling as little as needed: to the top row when it lay
    // above the rows shown, to the bottom row when below.
    void ukazBlizko(int k);

    // The record a key of the list makes current instead of record k (1..count), scrolled into
    // view as little as needed: one up or down, a page of rows up or down, the first or the last.
    int pohni(int k, Pohyb pohyb);

private:
    const data::RecordStore &store_;
    int radku_ = 1;
    int pozice_ = 1;
};

} // namespace entry
