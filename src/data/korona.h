#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// The corona store: daily intensities of the corona around the limb from the yearly files
// "KoronaX/HR" + year + ".csv", read once at start and kept for the run.
namespace data {

class KoronaData
{
public:
    static constexpr int bajtuDne = 78;     // one block per day
    static constexpr int hodnotDne = 72;    // values around the limb, value i at byte 5 + i
    static constexpr int prvniRok = 1940;   // block 0 is 1 January of this year
    static constexpr int nejvicRoku = 101;  // 1940..2040
    static QDate prvniDen() { return QDate(prvniRok, 1, 1); }

    KoronaData() = default;
    explicit KoronaData(QByteArray bloky) : bloky_(std::move(bloky)) {}

    // Byte k of the block of day den (days counted from 1 January 1940). The position is
    // linear, so byte 78 of a day is byte 0 of the next; anything outside the loaded days
    // reads 0. Every view of the store reads through here.
    quint8 bajt(qint64 den, qint64 k) const
    {
        const qint64 i = den * bajtuDne + k;
        return i >= 0 && i < bloky_.size() ? quint8(bloky_[i]) : 0;
    }

    qint64 delka() const { return bloky_.size(); }  // bytes
    qint64 dnu() const { return bloky_.size() / bajtuDne; }
    bool prazdna() const { return bloky_.isEmpty(); }
    // Day number counted from 1 January 1940.
    static qint64 cisloDne(QDate d) { return prvniDen().daysTo(d); }

    QString popis;        // the first file's path and "     kolik souboru =" + the number of files
    QStringList zpravy;   // what loading met, for the start-up messages
    int souboru = 0;

private:
    QByteArray bloky_;
};

// Reads the consecutive yearly files from 1940 (names matched without regard to case) of the
// program directory adresar. Each line (ended by CR, LF or CR LF) goes to the block of its
// own date; lines that cannot be read are skipped with one message, days without a line stay
// 0. A year that stops the files before later ones (missing, a pipe, a folder) is named.
KoronaData nactiKoronu(const QString &adresar);

} // namespace data
