#include "pohledy.h"

#include "pohlednamerena.h"
#include "pohledvyhlazena.h"

#include <map>

namespace results {

namespace {

template <typename T>
std::unique_ptr<PohledVysledku> vytvor()
{
    return std::make_unique<T>();
}

const std::map<int, std::unique_ptr<PohledVysledku> (*)()> &tabulka()
{
    static const std::map<int, std::unique_ptr<PohledVysledku> (*)()> t = {
        {5, vytvor<PohledNamerena>},
        {6, vytvor<PohledVyhlazena>},
    };
    return t;
}

} // namespace

std::unique_ptr<PohledVysledku> vytvorPohled(int cislo)
{
    const auto i = tabulka().find(cislo);
    return i == tabulka().end() ? nullptr : i->second();
}

const std::vector<PrikazPohledu> &prikazyPohledu()
{
    static const std::vector<PrikazPohledu> p = {};
    return p;
}

bool pohledExistuje(int cislo)
{
    return tabulka().count(cislo) > 0;
}

} // namespace results
