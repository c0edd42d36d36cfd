/*
 * Saves files so that the name holds either the old content or the complete new one, and reads
 * files with checks on their kind and size. Both ways of saving pass a writing function to
 * zapisPresDocasny, which fills a temporary file, flushes it and renames it over the target.
 * Helpers below return plain error numbers, and duvodChyby turns them into words for the Status.
 * Reading goes through nacti, which opens by way of otevriKCteni. The message language is one
 * variable shared by the whole file.
 */
#include "atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace data {

namespace {

// Shared by sablonaDocasneho and jeDocasnyZapis, so the names created and the names recognised as
// leftovers stay the same.
const QString priponaDocasneho = QStringLiteral(".ukladani-");

Jazyk zvolenyJazyk = Jazyk::Cesky;

// A path as the messages show it: "./datax.dat" as "datax.dat".
QString proZpravu(const QString &cesta)
{
    return QDir::toNativeSeparators(QDir::cleanPath(cesta));
}

// Writes all bytes to a descriptor; the error number or 0.
int zapisVse(int fd, QByteArrayView obsah)
{
    const char *p = obsah.data();
    qsizetype zbyva = obsah.size();
    // write may accept fewer bytes than asked, so the pointer and the rest move by what was taken.
    // Empty content skips the loop and succeeds.
    while (zbyva > 0) {
        const ssize_t n = ::write(fd, p, size_t(zbyva));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += n;
        zbyva -= n;
    }
    return 0;
}

// Copies bajtu bytes from offset 0 of zdroj to fd; the error number or 0. A source shorter
// than at loading (cut by another program) gives ENODATA.
int kopirujVse(int fd, int zdroj, qint64 bajtu)
{
    constexpr qsizetype kus = 1 << 20;
    const std::unique_ptr<char[]> buffer(new char[kus]);
    for (qint64 od = 0; od < bajtu;) {
        // pread takes an explicit offset, so the position of the source descriptor neither matters
        // nor changes. The last piece is shorter: 2,621,440 bytes are copied as 1,048,576 twice
        // and then 524,288.
        const ssize_t n = ::pread(zdroj, buffer.get(), size_t(std::min<qint64>(kus, bajtu - od)), od);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENODATA;
        if (const int c = zapisVse(fd, QByteArrayView(buffer.get(), n)))
            return c;
        od += n;
    }
    return 0;
}

// A new file gets the permissions of the one it replaces, or those of any new file.
void nastavPrava(int fd, const QByteArray &cil)
{
    // mkostemp creates the file for its owner alone, so without this step a save would take away
    // the access others had to the old file. The mask 07777 keeps the permission bits of st_mode
    // and drops the file type.
    struct stat st {};
    if (::stat(cil.constData(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
        return;
    }
    // The mask can be read only by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 a new file gets 0666 & ~022 = 0644.
    const mode_t maska = ::umask(0);
    ::umask(maska);
    ::fchmod(fd, 0666 & ~maska);
}

Status chybaZapisu(const QString &cesta, bool bylSoubor, int cislo)
{
    // Only a file that stood there before the write can be said to keep its content, so a new name
    // gets the shorter message.
    if (bylSoubor)
        return Status::chyba(vJazyceZprav(QStringLiteral("Soubor %1 nebyl uložen, předchozí obsah zůstal beze změny: %2."),
                                          QStringLiteral("File %1 was not saved, its previous content is unchanged: %2."))
                                 .arg(proZpravu(cesta), duvodChyby(cislo)));
    return Status::chyba(vJazyceZprav(QStringLiteral("Soubor %1 nebyl uložen: %2."), QStringLiteral("File %1 was not saved: %2."))
                             .arg(proZpravu(cesta), duvodChyby(cislo)));
}

} // namespace

void nastavJazykZprav(Jazyk j)
{
    zvolenyJazyk = j;
}

Jazyk jazykZprav()
{
    return zvolenyJazyk;
}

// Callers apply arg() to whichever text comes back, so both texts need the same placeholders.
QString vJazyceZprav(const QString &cesky, const QString &anglicky)
{
    return zvolenyJazyk == Jazyk::Cesky ? cesky : anglicky;
}

QString duvodChyby(int cislo)
{
    switch (cislo) {
    case ENOSPC:
    case EDQUOT:
        return vJazyceZprav(QStringLiteral("na disku není volné místo"), QStringLiteral("no space left on the disk"));
    case EROFS:
        return vJazyceZprav(QStringLiteral("disk je jen pro čtení"), QStringLiteral("the disk is read-only"));
    case EACCES:
    case EPERM:
        return vJazyceZprav(QStringLiteral("do složky nelze zapisovat (chybí oprávnění)"),
                            QStringLiteral("the folder does not allow saving (permission denied)"));
    case ENOENT:
    case ENOTDIR:
        return vJazyceZprav(QStringLiteral("složka neexistuje"), QStringLiteral("the folder does not exist"));
    case EFBIG:
        return vJazyceZprav(QStringLiteral("soubor by překročil největší povolenou velikost"),
                            QStringLiteral("the file would exceed the largest size allowed"));
    case EISDIR:
        return vJazyceZprav(QStringLiteral("na místě souboru je složka"), QStringLiteral("a folder stands at the file's name"));
    // Besides the system's own use, kopirujVse returns this number when the source ends before the
    // requested count.
    case ENODATA:
        return vJazyceZprav(QStringLiteral("načtený soubor mezitím zkrátil jiný program"),
                            QStringLiteral("another program shortened the loaded file meanwhile"));
    default:
        return QString::fromLocal8Bit(std::strerror(cislo));
    }
}

namespace {

// The temporary file beside cesta gets its bytes from zapis (which gives an error number or
// 0), is flushed to the disk and renamed over cesta.
template <typename Zapis>
Status zapisPresDocasny(const QString &cesta, Zapis &&zapis)
{
    // A link at the name is neither written through (it may lead anywhere) nor replaced (a
    // store shared through it would fork unseen): the write is refused and names the target.
    if (const QFileInfo info(cesta); info.isSymLink())
        return Status::chyba(vJazyceZprav(QStringLiteral("Soubor %1 nebyl uložen: je to odkaz na %2%3; přes odkazy se nezapisuje "
                                                         "a odkaz zůstal beze změny."),
                                          QStringLiteral("File %1 was not saved: it is a link to %2%3; nothing is saved through "
                                                         "links and the link is unchanged."))
                                 .arg(proZpravu(cesta), proZpravu(info.symLinkTarget()),
                                      info.exists() ? QString()
                                                    : vJazyceZprav(QStringLiteral(" (cíl neexistuje)"),
                                                                   QStringLiteral(" (the target does not exist)"))));
    // Has to run before the new temporary file is made, because that file's name fits the same
    // pattern and would be removed too.
    odstranZbytkyZapisu(cesta);
    // Plain system calls on the encoded name: a relative path stays relative, so a folder
    // whose name is not valid text is never decoded.
    const QByteArray cil = QFile::encodeName(cesta);
    // Noted before anything is written, for the wording of a later failure message.
    const bool bylSoubor = QFileInfo::exists(cesta);
    // mkostemp replaces the six X in this array in place, so afterwards docasny holds the real
    // name that rename and unlink use.
    QByteArray docasny = QFile::encodeName(sablonaDocasneho(cesta));
    const int fd = ::mkostemp(docasny.data(), O_CLOEXEC);
    if (fd < 0)
        return chybaZapisu(cesta, bylSoubor, errno);
    nastavPrava(fd, cil);
    // From here cislo keeps the first error, and each later step runs only while it is 0, except
    // close, which must always run to release the descriptor.
    int cislo = zapis(fd);
    // The bytes must reach the disk before the rename; otherwise a power failure could leave the
    // new name with incomplete content.
    if (cislo == 0 && ::fsync(fd) != 0)
        cislo = errno;
    if (::close(fd) != 0 && cislo == 0)
        cislo = errno;
    // The temporary file lies in the target's folder, so the rename stays within one file system
    // and replaces the old file in one step.
    if (cislo == 0 && ::rename(docasny.constData(), cil.constData()) != 0)
        cislo = errno;
    if (cislo == 0)
        return Status::zapsan(cesta);
    ::unlink(docasny.constData());
    // The number was saved in cislo, so the unlink above cannot change the reported reason by
    // setting errno.
    return chybaZapisu(cesta, bylSoubor, cislo);
}

} // namespace

Status zapisAtomicky(const QString &cesta, QByteArrayView obsah)
{
    return zapisPresDocasny(cesta, [obsah](int fd) { return zapisVse(fd, obsah); });
}

Status kopirujAtomicky(const QString &cesta, QFile &zdroj, qint64 bajtu)
{
    return zapisPresDocasny(cesta, [&zdroj, bajtu](int fd) { return kopirujVse(fd, zdroj.handle(), bajtu); });
}

QString sablonaDocasneho(const QString &cesta)
{
    return cesta + priponaDocasneho + QStringLiteral("XXXXXX");
}

// Checked by hand, as the names are listed without a filter: a regular expression or a name
// filter (one too) would load the expression library into the desktop at every start.
bool jeDocasnyZapis(const QString &jmeno, const QString &nazev)
{
    const QString zacatek = nazev + priponaDocasneho;
    const auto nahodny = [](QChar c) {
        const char16_t z = c.unicode();
        return (z >= u'0' && z <= u'9') || (z >= u'A' && z <= u'Z') || (z >= u'a' && z <= u'z');
    };
    // The length is compared first, so the iterator past the prefix stays inside the name. For
    // datax.dat the prefix has 19 characters and a match has 25, such as
    // datax.dat.ukladani-aB3x9Z.
    return jmeno.size() == zacatek.size() + 6 && jmeno.startsWith(zacatek)
        && std::all_of(jmeno.begin() + zacatek.size(), jmeno.end(), nahodny);
}

QStringList odstranZbytkyZapisu(const QString &cesta)
{
    QStringList odstranene;
    const QFileInfo cil(cesta);
    const QDir slozka = cil.dir();
    const QString nazev = cil.fileName();
    // Hidden entries are listed too, since the temporary file of a name starting with a dot is
    // itself hidden.
    const QStringList jmena = slozka.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &jmeno : jmena) {
        // QDir::Files also lists links to files, hence the separate link test. A leftover that
        // cannot be removed is left out of the result without an error.
        const QFileInfo zbytek(slozka.filePath(jmeno));
        if (jeDocasnyZapis(jmeno, nazev) && zbytek.isFile() && !zbytek.isSymLink() && QFile::remove(zbytek.filePath()))
            odstranene << jmeno;
    }
    return odstranene;
}

Status otevriKCteni(QFile &f, qint64 nejvetsi)
{
    const QFileInfo info(f.fileName());
    // exists() follows the link, so this pair is true only for a link whose target is gone. A link
    // to a regular file goes on and is read.
    if (info.isSymLink() && !info.exists())
        return Status::chyba(vJazyceZprav(QStringLiteral("Položka %1 je odkaz na neexistující %2, nic se z ní nečte."),
                                          QStringLiteral("Entry %1 is a link to %2, which does not exist; nothing is read from it."))
                                 .arg(proZpravu(f.fileName()), proZpravu(info.symLinkTarget())));
    if (!info.isFile())
        return Status::chyba(vJazyceZprav(QStringLiteral("Položka %1 není obyčejný soubor (je to složka, roura nebo zařízení), "
                                                         "nic se z ní nečte a nic se do ní nezapíše."),
                                          QStringLiteral("Entry %1 is not a regular file (it is a folder, a pipe or a device); "
                                                         "nothing is read from it or saved to it."))
                                 .arg(proZpravu(f.fileName())));
    // Checked before opening, so an oversized file is refused without reading a byte.
    if (info.size() > nejvetsi)
        return Status::chyba(vJazyceZprav(QStringLiteral("Soubor %1 je příliš velký (%2 bajtů, nejvýše %3), nepoužije se."),
                                          QStringLiteral("File %1 is too large (%2 bytes, at most %3); it is not used."))
                                 .arg(proZpravu(f.fileName()))
                                 .arg(info.size())
                                 .arg(nejvetsi));
    if (!f.open(QIODevice::ReadOnly))
        return Status::chyba(vJazyceZprav(QStringLiteral("Soubor %1 nelze otevřít: %2"), QStringLiteral("File %1 cannot be opened: %2"))
                                 .arg(proZpravu(f.fileName()), f.errorString()));
    return {};
}

Status vytvorAdresar(const QString &cesta)
{
    std::error_code chyba;
    std::filesystem::create_directories(std::filesystem::path(cesta.toStdU16String()), chyba);
    // The error code decides, not the returned bool, which is false also when the folder was
    // already there.
    if (chyba)
        return Status::chyba(vJazyceZprav(QStringLiteral("Adresář %1 nelze vytvořit: %2"), QStringLiteral("Folder %1 cannot be created: %2"))
                                       .arg(QDir::toNativeSeparators(cesta),
                                            QString::fromStdString(chyba.message())));
    return {};
}

bool jeObsazeno(const QString &cesta)
{
    // exists() alone is false for a link to a missing target, so the link itself is asked about as
    // well.
    return QFileInfo::exists(cesta) || QFileInfo(cesta).isSymLink();
}

namespace {

Obsah nacti(const QString &cesta, qint64 nejvetsi, qint64 nejvic)
{
    Obsah o;
    QFile f(cesta);
    // A missing file returns with existuje false and a default status. A dangling link counts as
    // present and gets its message from otevriKCteni.
    if (!jeObsazeno(cesta))
        return o;
    o.existuje = true;
    if (Status s = otevriKCteni(f, nejvetsi); !s) {
        o.status = std::move(s);
        return o;
    }
    // The request is capped by the file's size, so a large nejvic does not ask for more than the
    // file holds.
    o.bajty = f.read(std::min(nejvic, f.size()));
    if (f.error() != QFileDevice::NoError)
        o.status = Status::chyba(vJazyceZprav(QStringLiteral("Chyba při čtení %1: %2"), QStringLiteral("Error reading %1: %2"))
                                     .arg(cesta, f.errorString()));
    return o;
}

} // namespace

Obsah nactiSoubor(const QString &cesta, qint64 nejvic)
{
    // The largest qint64 as the size limit means no file is refused for its size; only the amount
    // read is bounded.
    return nacti(cesta, std::numeric_limits<qint64>::max(), nejvic);
}

Obsah nactiCelySoubor(const QString &cesta, qint64 nejvetsi)
{
    // One number serves as both limits, so a file that passes the size check is not cut by the
    // reading limit.
    return nacti(cesta, nejvetsi, nejvetsi);
}

} // namespace data
