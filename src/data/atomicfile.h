#pragma once

#include "status.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

namespace data {

// The language of the messages of file reading and writing and of the record store, set once
// for the run (helvarek-export sets English, and so does the desktop in English); Czech until
// then. Messages written here only in Czech are QCoreApplication::translate texts of the
// context "data" instead: the desktop's translation gives their English, the companion, which
// loads no translation, keeps them Czech.
void nastavJazykZprav(Jazyk j);
Jazyk jazykZprav();
// The text of a message in that language.
QString vJazyceZprav(const QString &cesky, const QString &anglicky);

// Writes a whole file through a temporary file beside it, flushed and renamed over the old
// one. On failure the previous file stays as it was and the message names the reason. A
// symbolic link at the name is refused with a message naming its target (never written
// through, never replaced); temporary files an interrupted write of the name left are
// removed first.
Status zapisAtomicky(const QString &cesta, QByteArrayView obsah);
// The same with the first bajtu bytes of the open file zdroj, read from its start in pieces.
Status kopirujAtomicky(const QString &cesta, QFile &zdroj, qint64 bajtu);

// Creates a folder with its parents; an existing folder is fine.
Status vytvorAdresar(const QString &cesta);
// The template of the temporary file zapisAtomicky writes cesta through.
QString sablonaDocasneho(const QString &cesta);
// True for the name of a temporary file that zapisAtomicky leaves behind when it is
// interrupted while writing nazev.
bool jeDocasnyZapis(const QString &jmeno, const QString &nazev);
// Removes the temporary files (regular files of exactly that naming) that interrupted writes
// of cesta left beside it; gives their names.
QStringList odstranZbytkyZapisu(const QString &cesta);

// Why a write failed, in words, for the error number of the system.
QString duvodChyby(int cislo);

// Whether something stands under the name, a link to nothing included (it must not be
// written over or taken for a missing file).
bool jeObsazeno(const QString &cesta);

// Opens a file for reading when it is a regular file of at most nejvetsi bytes; anything
// else (a folder, a pipe, a device, a file too large for its format) gives a message and
// nothing is read from it.
Status otevriKCteni(QFile &f, qint64 nejvetsi);

// Reads a whole file; a missing file gives an empty optional without a message.
struct Obsah {
    bool existuje = false;
    QByteArray bajty;
    Status status;
};
// The first nejvic bytes of a regular file of any size.
Obsah nactiSoubor(const QString &cesta, qint64 nejvic);
// A whole regular file of at most nejvetsi bytes; a larger one is refused.
Obsah nactiCelySoubor(const QString &cesta, qint64 nejvetsi);

} // namespace data
