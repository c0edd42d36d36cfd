/*
 * Turns a lost page of the mapped records into a readable message and exit status 2. The
 * constructor prepares the message and the pointers the SIGBUS handler reads, then installs the
 * handler; the destructor undoes this. The handler compares the faulting address with the store's
 * memory and passes any other SIGBUS to the earlier handler. That state is file-wide, so only one
 * guard may live at a time.
 */
#include "zkraceni.h"

#include "data/atomicfile.h"
#include "data/recordstore.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace cli {

namespace {

// Written by the constructor before the handler is set, read only by the handler.
char zprava[1024];
size_t delkaZpravy = 0;
struct sigaction *predchozi = nullptr;
const data::RecordStore *hlidany = nullptr;

void priZtrateStranky(int signal, siginfo_t *info, void *kontext)
{
    const auto *adresa = static_cast<const std::byte *>(info->si_addr);
    const std::span<const std::byte> pamet = hlidany ? hlidany->pametZaznamu() : std::span<const std::byte>();
    if (info->si_code != BUS_ADRERR || pamet.empty() || adresa < pamet.data() || adresa >= pamet.data() + pamet.size()) {
        // Not a lost page of the records: what was there before handles it.
        ::sigaction(SIGBUS, predchozi, nullptr);
        (void)kontext;
        ::raise(signal);
        // SIGBUS is blocked while its handler runs, so the raised signal arrives after this return
        // and meets the restored handler.
        return;
    }
    // write may take only part of the message; a failed write ends the loop, and the process still
    // exits.
    for (size_t zapsano = 0; zapsano < delkaZpravy;) {
        const ssize_t n = ::write(STDERR_FILENO, zprava + zapsano, delkaZpravy - zapsano);
        if (n <= 0)
            break;
        zapsano += size_t(n);
    }
    ::_exit(2);
}

} // namespace

HlidaniZkraceni::HlidaniZkraceni(const QString &soubor, const data::RecordStore &store)
{
    const QByteArray text = (QStringLiteral("helvarek-export: ")
                             + data::vJazyceZprav(QStringLiteral("soubor %1 zkrátil jiný program, zatímco ho příkaz četl; příkaz skončil "
                                                                 "a soubor, který právě zapisoval, zůstal beze změny."),
                                                  QStringLiteral("%1 was shortened by another program while the command was reading "
                                                                 "it; the command stopped, and a file it was writing keeps its previous "
                                                                 "content."))
                                   .arg(soubor)
                             + u'\n')
                                .toLocal8Bit();
    // A longer message is cut at 1024 bytes; the handler goes by the length, so no terminating
    // zero is kept.
    delkaZpravy = std::min(size_t(text.size()), sizeof zprava);
    std::memcpy(zprava, text.constData(), delkaZpravy);
    predchozi = &predchozi_;
    hlidany = &store;
    struct sigaction a {};
    a.sa_sigaction = priZtrateStranky;
    a.sa_flags = SA_SIGINFO;
    sigemptyset(&a.sa_mask);
    ::sigaction(SIGBUS, &a, &predchozi_);
}

HlidaniZkraceni::~HlidaniZkraceni()
{
    ::sigaction(SIGBUS, &predchozi_, nullptr);
    // Cleared only after the earlier handler is back, as priZtrateStranky reads both pointers.
    predchozi = nullptr;
    hlidany = nullptr;
}

} // namespace cli
