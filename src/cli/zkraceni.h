#pragma once

#include <QString>

namespace data {
class RecordStore;
}

#include <csignal>

namespace cli {

// While it lives, a SIGBUS that reports a lost page of the store's records (the mapped
// datax.dat shortened by another program while the command reads it) ends the process with a message on standard error and
// exit status 2 instead of a crash; the handler before it comes back afterwards. A file the
// command was writing then is written through a temporary file, so it keeps its previous
// content. The message is made at the start, in the language of the messages, for the
// handler may only write and exit.
class HlidaniZkraceni
{
public:
    HlidaniZkraceni(const QString &soubor, const data::RecordStore &store);
    ~HlidaniZkraceni();
    HlidaniZkraceni(const HlidaniZkraceni &) = delete;
    HlidaniZkraceni &operator=(const HlidaniZkraceni &) = delete;

private:
    struct sigaction predchozi_ {};
};

} // namespace cli
